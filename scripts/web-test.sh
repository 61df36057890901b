#!/usr/bin/env bash
# The browser test: builds the browser build (scripts/web.sh, which installs what is missing),
# serves it on 127.0.0.1 and plays it in headless Chromium (tests/web/browser_test.js), against
# a packs screen taken from the desktop game's headless run.
#   web-test.sh [--desktop BUILD_DIR] [--screens DIR]
# BUILD_DIR holds a desktop build of tilwan (else build/release is built); with --screens the
# browser's screenshots are left in DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
desktop=""
screens=()
while [ $# -gt 0 ]; do
  case $1 in
    --desktop) desktop=$2; shift ;;
    --screens) screens=(--screens "$(cd "$2" && pwd)"); shift ;;
    *) echo "usage: web-test.sh [--desktop BUILD_DIR] [--screens DIR]" >&2; exit 2 ;;
  esac
  shift
done

bash "$root/scripts/web.sh" --build-only
if [ -z "$desktop" ]; then
  desktop="$root/build/release"
  cmake -S "$root" -B "$desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILWAN_TESTS=OFF >/dev/null
  cmake --build "$desktop" --target tilwan
fi
node_modules=$(bash "$root/scripts/web/driver.sh")

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

python3 "$root/scripts/web/serve.py" "$root/build/web/site" >"$work/address" &
server=$!
for _ in $(seq 50); do
  [ -s "$work/address" ] && break
  sleep 0.1
done
address=$(head -n1 "$work/address")
[ -n "$address" ] || { echo "web-test: the server did not start" >&2; exit 1; }

# The desktop's packs screen, from a fresh install, with the network time of the same server.
cat >"$work/packs.txt" <<SCRIPT
wait 3000
tapName button_play
wait 800
tapName house_ad_close
wait 2500
screenshot $work/desktop_packs.png
SCRIPT
(unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
 "$desktop/tilwan" --headless --data-dir "$work/desktop" --clock-url "$address" \
   --script "$work/packs.txt" >"$work/desktop.log" 2>&1) ||
  { cat "$work/desktop.log" >&2; echo "web-test: the desktop packs screen failed" >&2; exit 1; }

NODE_PATH="$node_modules" node "$root/tests/web/browser_test.js" "$address" "$work/desktop_packs.png" "${screens[@]}"
