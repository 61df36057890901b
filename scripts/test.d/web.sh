#!/usr/bin/env bash
# The browser test, when this machine has built the WebAssembly libraries before: building
# them from nothing takes minutes that a small CI machine does not have. scripts/web-test.sh
# runs it by hand, from nothing. $1 is the test build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! bash "$root/scripts/web/libraries.sh" --check >/dev/null 2>&1; then
  echo "web: skipped, no WebAssembly libraries built on this machine (scripts/web-test.sh builds them)"
  exit 0
fi
exec bash "$root/scripts/web-test.sh" --desktop "$1"
