#!/usr/bin/env bash
# The clue bank: every entry of res-src/bank/ against the house rules, and the verse
# completions against the verified text they were taken from.
set -euo pipefail
cd "$(dirname "$0")/../../tools/bank"
[ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error
node check.js
node --test test/
