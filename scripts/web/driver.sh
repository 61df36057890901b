#!/usr/bin/env bash
# Installs the browser test's driver (npm's playwright-core, which drives Debian's Chromium)
# into the web cache outside the repository, once per version. Prints its node_modules folder.
#   driver.sh [--check]   --check installs nothing and fails when it is not there.
set -euo pipefail
version=1.66.1
cache_root=${TILWAN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilwan-web}
folder="$cache_root/driver-$version"
if [ ! -f "$folder/node_modules/playwright-core/package.json" ]; then
  [ "${1:-}" = "--check" ] && exit 1
  echo "web: installing playwright-core $version" >&2
  rm -rf "$cache_root"/driver-*
  mkdir -p "$folder"
  npm install --prefix "$folder" --no-save --no-audit --no-fund --loglevel=error \
    "playwright-core@$version" >&2
fi
echo "$folder/node_modules"
