#!/usr/bin/env bash
# The browser test, when this machine has built the WebAssembly libraries and installed the
# browser driver before: building them from nothing takes minutes that a small CI machine does
# not have, and needs the network. scripts/web-test.sh runs it by hand, from nothing. $1 is the
# test build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! bash "$root/scripts/web/libraries.sh" --check >/dev/null 2>&1 ||
   ! bash "$root/scripts/web/driver.sh" --check >/dev/null 2>&1; then
  echo "web: skipped, the WebAssembly libraries or the browser driver are not on this machine" \
       "(scripts/web-test.sh installs and builds them)"
  exit 0
fi
exec bash "$root/scripts/web-test.sh" --desktop "$1"
