#!/usr/bin/env bash
# The content checker on the shipped puzzles and pictures, with the tool of the test build
# folder ($1); fails on any problem.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?the test build folder}
cmake --build "$build" --target tilwan_content >/dev/null
"$build/tools/content/tilwan_content" check --root "$root"
