#!/usr/bin/env bash
# Screenshots of the news and the house ads on a tall and a short phone, into docs/screens/:
# news_card, news_picture, packs_house_ads, packs_house_panel and completion_house_ads, each as
# NAME-iphone-x.png and NAME-iphone-4.png. Every web answer comes from a server on 127.0.0.1.
#   tools/screens/news_and_house_ads.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${2:-$root/docs/screens}" && cd "${2:-$root/docs/screens}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"; kill $(jobs -p) 2>/dev/null || true' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# A loopback server for one configuration (SERVER in it stands for the server's own address); the
# variable gets its address. It serves until this script ends.
serve() {  # variable, configuration (JSON)
  local variable=$1 config=$2 port
  printf '%s\n' "$config" >"$work/$variable.json"
  python3 "$root/tests/support/loopback_server.py" --config "$work/$variable.json" \
    --file "/promo.png=$root/share_icon.png.txt" >"$work/$variable.port" &
  for _ in $(seq 200); do [ -s "$work/$variable.port" ] && break; sleep 0.05; done
  port=$(head -1 "$work/$variable.port")
  printf '%s\n' "${config//SERVER/http://127.0.0.1:$port}" >"$work/$variable.json"
  printf -v "$variable" 'http://127.0.0.1:%s' "$port"
}
# The game against that server, the desktop's full-screen ads switched off so none covers a shot.
play() {  # server, device, data folder, script
  "$build/tilwan" --headless --house-ads fullscreen:fail --clock-url "$1/clock" --config-url "$1/config" \
    --device "$2" --data-dir "$3" --script "$4"
}
# The first launch fetches the configuration; the news it announces shows from the next one.
news_shot() {  # server, device, name, script lines...
  local server=$1 device=$2 name=$3; shift 3
  rm -rf "$work/data"
  printf 'wait 300\nquit\n' >"$work/fetch.txt"
  play "$server" "$device" "$work/data" "$work/fetch.txt"
  printf '%s\n' "$@" "screenshot $out/$name-$device.png" >"$work/shot.txt"
  play "$server" "$device" "$work/data" "$work/shot.txt"
}

serve card '{"promoUpdates": 1, "promoType": "text", "promoShowHeader": true,
  "promoContent": "مراحل جديدة كل أسبوع، العب الآن واجمع النجوم!"}'
serve picture '{"promoUpdates": 1, "promoType": "image", "promoContent": "SERVER/promo.png"}'
serve plain '{"crossLevelRate": 1}'
scroll='drag 400 1300 400 100 5'
for device in iphone-x iphone-4; do
  news_shot "$card" "$device" news_card 'wait 3000'
  news_shot "$picture" "$device" news_picture 'wait 1500' 'tapName news_logo_image' 'wait 2600'
  rm -rf "$work/data"
  printf '%s\n' 'wait 2500' 'tapName button_play' 'wait 1500' 'drag 400 1200 400 300 20' 'wait 800' \
    "screenshot $out/packs_house_ads-$device.png" "$scroll" "$scroll" "$scroll" "$scroll" "$scroll" "$scroll" \
    "$scroll" "$scroll" 'wait 3000' "screenshot $out/packs_house_panel-$device.png" >"$work/packs.txt"
  play "$plain" "$device" "$work/data" "$work/packs.txt"
  # The completion card of level 1 carries the banner with a configured crossLevelRate of 1.
  printf '#!/bin/sh\nexec "%s" --house-ads fullscreen:fail --clock-url %s/clock --config-url %s/config "$@"\n' \
    "$build/tilwan" "$plain" "$plain" >"$work/tilwan"
  chmod +x "$work/tilwan"
  rm -rf "$work/data" "$work/shots" && mkdir "$work/shots"
  python3 "$root/tests/scripts/play_level1.py" "$work/tilwan" "$work/data" --device "$device" --screens "$work/shots"
  cp "$work/shots/play_completion.png" "$out/completion_house_ads-$device.png"
done
echo "news_and_house_ads: 10 screens in $out"
