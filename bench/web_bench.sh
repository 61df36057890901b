#!/usr/bin/env bash
# Builds the browser build (scripts/web.sh), serves it on 127.0.0.1 and measures it in headless
# Chromium (bench/web_bench.js).   web_bench.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/web.sh" --build-only >/dev/null
node_modules=$(bash "$root/scripts/web/driver.sh")
address_file=$(mktemp)
python3 "$root/scripts/web/serve.py" "$root/build/web/site" >"$address_file" &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$address_file"' EXIT
for _ in $(seq 50); do
  [ -s "$address_file" ] && break
  sleep 0.1
done
NODE_PATH="$node_modules" node "$root/bench/web_bench.js" "$(head -n1 "$address_file")" "${1:-5}"
