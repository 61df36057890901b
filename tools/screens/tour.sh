#!/usr/bin/env bash
# Plays the game headless on every device profile (or the ones named) and writes the screens a
# player meets: Android's notification question, the main menu, the settings panel, the
# full-screen ad, the packs (top and the long names further down), the rating question, the
# levels of pack 1 and pack 12, the locked-pack and hints-earned dialogs, a board, a text and a
# picture clue, the camera clue of level 2 with the get-hints dialog over it, and the completion
# card. Each profile gets a contact sheet contact_PROFILE.png in docs/screens/ (or in the folder
# TOUR_OUT names); with KEEP_SCREENS=1 the single screens stay in docs/screens/PROFILE/ too.
#   tools/screens/tour.sh [BUILD_DIR] [PROFILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
shift || true
profiles=("$@")
[ ${#profiles[@]} -gt 0 ] || profiles=(simulator iphone-8 iphone-x iphone-4 ipad android-tall android android-small)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tour never asks a public site for the time: its clock address is a loopback port where
# nothing listens, so every screen shows as it does offline.
tilwan="$work/tilwan"
printf '#!/bin/sh\nexec "%s" --clock-url http://127.0.0.1:9/ "$@"\n' "$build/tilwan" >"$tilwan"
chmod +x "$tilwan"
"$root/tools/screens/deps.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# A player with 290 coins who has seen the one-time messages, three stars on each level below
# the one given and that level reached: far into the game (levels 1 to 99, 297 stars, packs 11
# and 12 open) or early, with pack 1 in view.
seed() {  # data folder, first unplayed level
    mkdir -p "$1"
    python3 - "$1" "$2" <<'PY'
import json, sys, time
folder, level = sys.argv[1], int(sys.argv[2])
json.dump({str(played): 3 for played in range(1, level)}, open(f"{folder}/level_stars", "w"))
json.dump({"coins": 290, "maxSolvedLevelKey": level + 1, "appRatingAskedOn": 105, "popedShouldLogin": True,
           "popHintsForStars": True, "sceneCurrentPackKey": (level - 1) // 9 + 1, "notiAsked3": True},
          open(f"{folder}/settings", "w"))
# A full-screen ad showed a moment ago, so none comes between the screens of this player.
json.dump({"fullscreenAdShown": int(time.time()), "fullscreenAdShown_n": 1}, open(f"{folder}/EventRecorder", "w"))
PY
}

for device in "${profiles[@]}"; do
    out="$work/screens/$device"
    mkdir -p "$out"
    run() {  # data folder, then the script on standard input
        (cd "$out" && "$tilwan" --headless --device "$device" --data-dir "$1" --script - >/dev/null 2>>"$work/$device.log") ||
            { echo "tour: a script failed on $device:" >&2; tail -2 "$work/$device.log" >&2; }
    }
    # Android 13 and later (the android and android-tall profiles) ask once for the notification
    # permission at the first start; the other runs start from folders where it has been answered.
    if [[ $device == android || $device == android-tall ]]; then
        run "$work/$device-first" <<'SCRIPT'
wait 3000
screenshot notification_permission.png
SCRIPT
    fi
    answered() { mkdir -p "$1" && printf '{"notiAsked3": true}' >"$1/settings"; }
    # A fresh install: the menu, the packs, pack 1 with its toast, a locked pack, a locked level.
    answered "$work/$device-fresh"
    run "$work/$device-fresh" <<'SCRIPT'
wait 3000
screenshot main_menu.png
tapName button_settings
wait 800
screenshot settings.png
key back
wait 600
tapName button_play
wait 800
screenshot fullscreen_ad.png
tapName house_ad_close
wait 400
screenshot packs.png
tapName pack_2
wait 600
screenshot dialog_locked_pack.png
key back
wait 400
tapName pack_1
wait 700
screenshot rating_prompt.png
tapName popup_negative
wait 700
screenshot levels_toast.png
wait 3000
screenshot levels.png
SCRIPT
    seed "$work/$device-far" 100
    run "$work/$device-far" <<'SCRIPT'
wait 3000
tapName button_play
wait 1500
drag 400 1100 400 700
wait 600
screenshot packs_far.png
tapName pack_12
wait 900
screenshot levels_pack12.png
tapName level_100
wait 1200
screenshot board_level100.png
SCRIPT
    # The camera clue of level 2 (its one word down from row 7, column 8) and the get-hints
    # dialog over it, opened from the coin counter.
    seed "$work/$device-early" 12
    run "$work/$device-early" <<'SCRIPT'
wait 3000
tapName button_play
wait 1500
tapName pack_1
wait 900
tapName level_2
wait 1600
tapName cell_7_8
wait 2500
screenshot clue_camera.png
tapName puzzle_coins
wait 800
screenshot get_hints.png
SCRIPT
    answered "$work/$device-play"
    python3 "$root/tests/scripts/play_level1.py" "$tilwan" "$work/$device-play" --device "$device" \
        --screens "$out" >/dev/null 2>>"$work/$device.log" || echo "tour: the level 1 play failed on $device" >&2
    python3 "$root/tools/screens/contact_sheet.py" "$out" "$work/$device.svg" "$device"
    sheet="${TOUR_OUT:-$root/docs/screens}/contact_$device.png"
    rsvg-convert --unlimited "$work/$device.svg" -o "$sheet"
    # Reduced to a palette: a sheet is for looking at the screens, not for their exact pixels.
    pngquant --quality 70-95 --speed 1 --force --output "$sheet" "$sheet"
    echo "tour: $device: $(ls "$out" | wc -l) screens"
    if [ "${KEEP_SCREENS:-0}" = 1 ]; then rm -rf "$root/docs/screens/$device" && cp -r "$out" "$root/docs/screens/$device"; fi
done
