#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it in a window. Extra arguments go to
# the game (for example --device iphone-x).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILWAN_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target tilwan
exec "$root/build/release/tilwan" "$@"
