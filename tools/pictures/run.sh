#!/usr/bin/env bash
# Regenerates the clue pictures (res/x/) and res-src/bank/pictures.json from scratch: Debian
# tools, then the open-licensed sets exactly as package-lock.json pins them, then the build.
# Arguments go to build.js (for example: --only map).
set -euo pipefail
cd "$(dirname "$0")"
bash deps.sh
npm ci --no-audit --no-fund --loglevel=error
node build.js "$@"
