#!/usr/bin/env bash
# Synthesises every sound effect into res/sounds/ (mono MP3). All of them are built from the same
# few voices (a soft pluck, a bell made of sines, filtered noise) on one pentatonic scale in C, so
# that they sit well together; each is normalised, the frequent small ones a little quieter.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/res/sounds"
"$root/tools/art/deps.sh"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
rate=44100

# Frequency of a note given in semitones from A4.
hz() { awk -v s="$1" 'BEGIN { printf "%.2f", 440 * 2 ^ (s / 12) }'; }
# Semitones from A4 of the notes used.
C4=-9 E4=-5 G4=-2 A4=0 C5=3 D5=5 E5=7 G5=10 A5=12 C6=15 D6=17 E6=19 G6=22 A6=24 C7=27

# pluck NAME SEMITONES SECONDS: a soft plucked note.
pluck() { sox -n -r $rate -c 1 "$tmp/$1.wav" synth "$3" pluck "$(hz "$2")" fade q 0.003 "$3" "$(awk -v d="$3" 'BEGIN{print d*0.6}')"; }
# bell NAME SEMITONES SECONDS: a sine with a quiet octave above, decaying.
bell() {
    local f; f="$(hz "$2")"
    sox -n -r $rate -c 1 "$tmp/$1.wav" synth "$3" sine "$f" synth "$3" sine mix "$(awk -v f="$f" 'BEGIN{print f*2}')" \
        fade q 0.004 "$3" "$(awk -v d="$3" 'BEGIN{print d*0.85}')"
}
# seq NAME GAP PARTS...: plays the parts one after another, each GAP seconds after the last starts.
seq_mix() {
    local name="$1" gap="$2"; shift 2
    local args=() i=0
    for p in "$@"; do
        sox "$tmp/$p.wav" "$tmp/pad_$i.wav" pad "$(awk -v g="$gap" -v i="$i" 'BEGIN{print g*i}')" 0
        args+=("$tmp/pad_$i.wav"); i=$((i + 1))
    done
    if [ ${#args[@]} -eq 1 ]; then cp "${args[0]}" "$tmp/$name.wav"; else sox -m "${args[@]}" "$tmp/$name.wav"; fi
}
# finish NAME FILE LEVEL_DB: normalise to LEVEL_DB, trim the tail, encode.
finish() {
    sox "$tmp/$1.wav" "$tmp/$1_n.wav" norm "$3" reverse silence 1 0.005 -60d reverse
    lame --quiet -m m -b 96 --resample 44.1 "$tmp/$1_n.wav" "$out/$2"
}

# Taps and clicks.
sox -n -r $rate -c 1 "$tmp/tap.wav" synth 0.05 sine 1500-700 fade q 0.001 0.05 0.045
finish tap tap1.mp3 -6
sox -n -r $rate -c 1 "$tmp/back.wav" synth 0.06 sine 1100-500 fade q 0.001 0.06 0.05
finish back backTap.mp3 -6
sox -n -r $rate -c 1 "$tmp/kc1.wav" synth 0.06 triangle 900-380 fade q 0.001 0.06 0.05
sox -n -r $rate -c 1 "$tmp/kc2.wav" synth 0.02 brownnoise vol 0.5 fade q 0.001 0.02 0.018 lowpass 3000
sox -m "$tmp/kc1.wav" "$tmp/kc2.wav" "$tmp/keyclick.wav"
finish keyclick key_click2.mp3 -3

# Letter placed into answer slot k: one step up the scale per slot.
k=1
for n in $C5 $D5 $E5 $G5 $A5 $C6 $D6 $E6 $G6 $A6; do
    pluck "a$k" "$n" 0.22
    finish "a$k" "a$k.mp3" -5
    k=$((k + 1))
done

# Answers.
for n in C5 E5 G5 C6; do bell "c_$n" "${!n}" 0.3; done
seq_mix correct 0.07 c_C5 c_E5 c_G5 c_C6
finish correct correctAnswer2.mp3 -3
sox -n -r $rate -c 1 "$tmp/w1.wav" synth 0.16 square "$(hz -17)" lowpass 900 fade q 0.005 0.16 0.05
sox -n -r $rate -c 1 "$tmp/w2.wav" synth 0.22 square "$(hz -21)" lowpass 800 fade q 0.005 0.22 0.12
seq_mix wrong 0.15 w1 w2
finish wrong wrongAnswer2.mp3 -8

# Level finished: a short fanfare ending on a held chord.
for n in C5 E5 G5; do bell "f_$n" "${!n}" 0.25; done
bell f_C6 $C6 0.9; bell f_E6 $E6 0.9; bell f_G5b $G5 0.9
seq_mix fan 0.11 f_C5 f_E5 f_G5
sox "$tmp/f_C6.wav" "$tmp/f_E6.wav" "$tmp/f_G5b.wav" -m "$tmp/chord.wav"
sox "$tmp/chord.wav" "$tmp/chord_p.wav" pad 0.33 0
sox -m "$tmp/fan.wav" "$tmp/chord_p.wav" "$tmp/win.wav"
finish win game_win2.mp3 -2

# Main menu intro: a slow, gentle arpeggio.
for n in C5 G5 E6 D6 G6; do pluck "i_$n" "${!n}" 0.5; done
seq_mix intro 0.1 i_C5 i_G5 i_E6 i_D6 i_G6
finish intro intro.mp3 -4

# Questions appear: a rising swish, with a bell for pictures.
sox -n -r $rate -c 1 "$tmp/swish.wav" synth 0.28 pinknoise vol 0.5 bandpass 2500 1.5q fade q 0.08 0.28 0.16 \
    tremolo 18 20
bell q_G5 $G5 0.25
sox "$tmp/q_G5.wav" "$tmp/q_G5p.wav" pad 0.08 0
sox -m "$tmp/swish.wav" "$tmp/q_G5p.wav" "$tmp/qimg.wav"
finish qimg showQImg.mp3 -5
sox -n -r $rate -c 1 "$tmp/qtxt.wav" synth 0.25 pinknoise vol 0.5 bandpass 1800 2q fade q 0.06 0.25 0.15
finish qtxt showQTxt.mp3 -6

# Stars card: a glittering run upwards.
for n in C6 D6 E6 G6 A6 C7; do bell "s_$n" "${!n}" 0.35; done
seq_mix stars 0.06 s_C6 s_D6 s_E6 s_G6 s_A6 s_C7
finish stars starsAchieve1.mp3 -4

# New pack, daily gift, progress restored: a bright three-note rise.
for n in G4 C5 E5; do bell "g_$n" "${!n}" 0.3; done
bell g_G5 $G5 0.45
seq_mix group 0.08 g_G4 g_C5 g_E5 g_G5
finish group groupOpened.mp3 -3

# New level open: two notes.
bell u1 $G5 0.2; bell u2 $C6 0.3
seq_mix unlock 0.09 u1 u2
finish unlock unlock_level.mp3 -4

# A dialog opens: a soft pop.
sox -n -r $rate -c 1 "$tmp/dlg.wav" synth 0.12 sine 300-900 fade q 0.004 0.12 0.09
finish dlg dialog_appear.mp3 -6

# Camera: the lens ratchets, the shutter fires.
for i in 0 1 2 3 4 5; do
    sox -n -r $rate -c 1 "$tmp/r$i.wav" synth 0.018 whitenoise vol 0.5 highpass 2000 fade q 0.001 0.018 0.015
done
seq_mix focus 0.055 r0 r1 r2 r3 r4 r5
finish focus camFocus.mp3 -6
sox -n -r $rate -c 1 "$tmp/sh1.wav" synth 0.03 whitenoise vol 0.5 highpass 1500 fade q 0.001 0.03 0.025
sox -n -r $rate -c 1 "$tmp/sh2.wav" synth 0.05 whitenoise vol 0.5 bandpass 1200 1q fade q 0.001 0.05 0.045
sox -n -r $rate -c 1 "$tmp/sh3.wav" synth 0.25 sine 2600-3600 fade q 0.02 0.25 0.2 vol 0.25
seq_mix flash 0.06 sh1 sh2 sh3
finish flash camFlash.mp3 -4

# Hints: a sparkle for a revealed letter, a downward whoosh for removed letters.
for n in E6 G6 C7; do bell "h_$n" "${!n}" 0.22; done
seq_mix expose 0.05 h_E6 h_G6 h_C7
finish expose hintExpose2.mp3 -5
sox -n -r $rate -c 1 "$tmp/rm0.wav" synth 0.3 pinknoise vol 0.5 lowpass 2500 fade q 0.01 0.3 0.2
sox -n -r $rate -c 1 "$tmp/rm9.wav" synth 0.3 sine 1400-300 fade q 0.01 0.3 0.2 vol 0.5
sox -m "$tmp/rm0.wav" "$tmp/rm9.wav" "$tmp/rm1.wav"
bell rm2 $E5 0.2
sox "$tmp/rm2.wav" "$tmp/rm2p.wav" pad 0.1 0
sox -m "$tmp/rm1.wav" "$tmp/rm2p.wav" "$tmp/remove.wav"
finish remove hintRemove2.mp3 -5

# A coin from a rewarded video.
sox -n -r $rate -c 1 "$tmp/coin1.wav" synth 0.07 square "$(hz 14)" lowpass 5000 fade q 0.002 0.07 0.01
sox -n -r $rate -c 1 "$tmp/coin2.wav" synth 0.28 square "$(hz 19)" lowpass 5000 fade q 0.002 0.28 0.24
seq_mix coin 0.07 coin1 coin2
finish coin correct_coin.mp3 -9

# Local notification: a two-note chime.
bell n1 $E5 0.35; bell n2 $C6 0.5
seq_mix noti 0.16 n1 n2
finish noti noti.mp3 -3

echo "sounds: $(ls "$out" | wc -l) files in res/sounds"
