#!/usr/bin/env bash
# Plays the game headless on a tall and a short iPhone and writes the screens of the settings
# panel and the desktop game network into docs/screens/: the settings panel (and with the sound
# off), the leaderboard (a short one, and a long one with three-digit ranks and a long name), the
# achievements, the restore's dialogs (intro, waiting, restored, unchanged, not found, error) and
# the completion card with the rank line.
#   tools/screens/gamenet.sh [BUILD_DIR] [PROFILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
shift || true
profiles=("$@")
[ ${#profiles[@]} -gt 0 ] || profiles=(iphone-x iphone-4)
out="$root/docs/screens"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# The clock and the remote configuration (the restore row listed) from a loopback server.
printf '{"enableRestore": "true"}' >"$work/config.json"
python3 "$root/tests/support/loopback_server.py" --config "$work/config.json" >"$work/port" &
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
server="http://127.0.0.1:$(head -1 "$work/port")"
tilwan="$work/tilwan"
printf '#!/bin/sh\nexec "%s" --clock-url %s/clock --config-url %s/config "$@"\n' "$build/tilwan" "$server" "$server" >"$tilwan"
chmod +x "$tilwan"

folder() {  # name, then level=stars pairs: a data folder past the levels' sign-in invitation
    local dir="$work/$device-$1"; shift
    mkdir -p "$dir"
    python3 - "$dir" "$@" <<'PY'
import json, sys
folder, pairs = sys.argv[1], sys.argv[2:]
# Seen the sign-in invitation and the stars cards up to here, so no card comes between the screens.
json.dump({"popedShouldLogin": True, "starsShared": 40}, open(f"{folder}/settings", "w"))
if pairs:
    json.dump({p.split("=")[0]: int(p.split("=")[1]) for p in pairs}, open(f"{folder}/level_stars", "w"))
PY
    echo "$dir"
}
run() {  # data folder, --leaderboard seed (or ""), then the script on standard input
    local dir=$1 seed=$2
    local args=(--headless --device "$device" --data-dir "$dir" --script -)
    [ -n "$seed" ] && args+=(--leaderboard "$seed")
    (cd "$out" && "$tilwan" "${args[@]}" >/dev/null 2>>"$work/$device.log") ||
        { echo "gamenet screens: a script failed on $device:" >&2; tail -3 "$work/$device.log" >&2; exit 1; }
}
restore() {  # folder, seed, the name of the result's screen, how long it takes to come (ms)
    run "$1" "$2" <<SCRIPT
wait 3000
tapName button_settings
wait 800
tapName settings_restore
wait 1000
tapName popup_positive
wait ${4:-1200}
screenshot gamenet_restore_$3_$device.png
SCRIPT
}

others='[{"name": "سارة", "score": 60}, {"name": "خالد", "score": 30}, {"name": "منى", "score": 52}]'
long=$(python3 -c '
import json
players = [{"name": "لاعب %d" % n, "score": 400 - n} for n in range(1, 130)]
players[121] = {"name": "عبد الرحمن بن عبد العزيز الهاشمي", "score": 400 - 122}
print(json.dumps({"score": 277, "signedIn": True, "players": players}, ensure_ascii=False))')

for device in "${profiles[@]}"; do
    run "$(folder settings)" "" <<SCRIPT
wait 2500
tapName button_settings
wait 800
screenshot settings_$device.png
tapName settings_sound_on
wait 300
screenshot settings_sound_off_$device.png
SCRIPT
    run "$(folder leaderboard)" "{\"score\": 45, \"signedIn\": true, \"players\": $others}" <<SCRIPT
wait 3000
tapName button_leaderboards
wait 600
screenshot gamenet_leaderboard_$device.png
SCRIPT
    run "$(folder leaderboard_long)" "$long" <<SCRIPT
wait 3000
tapName button_leaderboards
wait 600
screenshot gamenet_leaderboard_long_$device.png
SCRIPT
    # Achievements earned while signed out arrive at the sign-in the achievements button asks for.
    run "$(folder achievements 1=3 2=3 3=3 4=3 5=3 6=3 7=3 8=3 9=3 10=3 11=2)" "" <<SCRIPT
wait 3000
tapName button_play
wait 1500
key back
wait 300
key back
wait 1500
tapName button_achievements
wait 600
tapName popup_positive
wait 2500
screenshot gamenet_achievements_$device.png
SCRIPT
    # The restore of a saved score of 31 stars: the intro, the waiting dialog, the result.
    run "$(folder restore)" '{"score": 31, "signedIn": true}' <<SCRIPT
wait 3000
tapName button_settings
wait 800
tapName settings_restore
wait 1000
screenshot gamenet_restore_intro_$device.png
tapName popup_positive
wait 420
screenshot gamenet_restore_waiting_$device.png
wait 1200
screenshot gamenet_restored_$device.png
SCRIPT
    restore "$(folder unchanged 1=3 2=3 3=3 4=1)" '{"score": 13, "signedIn": true}' unchanged
    restore "$(folder notfound)" '{"score": 3, "signedIn": true}' notfound
    # Never signed in: the prompt replaces the waiting dialog and goes unanswered, and the score
    # read that follows it is refused.
    restore "$(folder error)" "" error 3000
    mkdir -p "$work/$device-rank-screens"
    python3 "$root/tests/scripts/play_level1.py" "$tilwan" "$work/$device-rank" --device "$device" --rank 123 \
        --screens "$work/$device-rank-screens" >/dev/null
    cp "$work/$device-rank-screens/play_rank_card.png" "$out/gamenet_rank_card_$device.png"
done
echo "gamenet screens: written to $out"
