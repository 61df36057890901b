#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine: installs what is missing (the
# Debian packages, the libraries' Debian sources, the browser test's driver), builds the
# WebAssembly libraries once into a cache outside the repository, builds the game into
# build/web/site and serves it on 127.0.0.1 at the address it prints.
#   web.sh [--build-only] [--port N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=1
port=8000
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    *) echo "usage: web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash "$root/scripts/deps.sh" emscripten chromium dpkg-dev
if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi

# The libraries are built from Debian's own sources, which need deb-src entries for the archive
# the packages came from.
if [ -z "$(apt-cache showsrc zlib 2>/dev/null | sed -n '/^Package:/p')" ]; then
  echo "web: adding deb-src entries for Debian's archive"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tilwan-deb-src.sources >/dev/null
  else
    grep -h '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tilwan-deb-src.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi

prefix=$(bash "$root/scripts/web/libraries.sh")
bash "$root/scripts/web/driver.sh" >/dev/null

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build="$root/build/web"
site="$build/site"
# A build made against other libraries keeps their paths in its cache: start it again.
if [ "$(cat "$build/libraries" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$prefix" >"$build/libraries"
fi
# Only the wasm libraries, never the machine's own, are found by pkg-config and CMake.
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" NODE_OPTIONS="--no-experimental-fetch" \
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILWAN_TESTS=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -Dnlohmann_json_DIR="$prefix/share/cmake/nlohmann_json" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tilwan

# The site: the page, the game, and its data in two packages. Everything but the clue pictures
# comes before the first frame; the pictures (res/x) come after it.
rm -rf "$site"
mkdir -p "$site"
cp "$root/web/index.html" "$root/web/page.js" "$build/tilwan.js" "$build/tilwan.wasm" "$site/"
packager=/usr/share/emscripten/tools/file_packager.py
core=()
for entry in "$root"/res/*; do
  name=$(basename "$entry")
  [ "$name" = x ] && continue
  core+=("$entry@/res/$name")
done
python3 "$packager" "$site/game-data.data" --preload "${core[@]}" --exclude '*.md' \
  --js-output="$site/game-data.js" --no-node >/dev/null
python3 "$packager" "$site/pictures.data" --preload "$root/res/x@/res/x" \
  --js-output="$site/pictures.js" --no-node >/dev/null
for file in "$site"/*; do
  gzip -9 -n -k "$file"
  # Kept only where it saves something worth the browser's work.
  if [ $(($(stat -c %s "$file.gz") * 10)) -gt $(($(stat -c %s "$file") * 9)) ]; then rm "$file.gz"; fi
done

echo "web: built $site"
for file in "$site"/*; do
  case $file in *.gz) continue ;; esac
  sent=$file
  [ -f "$file.gz" ] && sent=$file.gz
  printf '  %-16s %9d bytes, %9d sent\n' "$(basename "$file")" "$(stat -c %s "$file")" "$(stat -c %s "$sent")"
done

[ "$serve" -eq 1 ] || exit 0
echo "web: serving on 127.0.0.1 (Ctrl-C stops)"
exec python3 "$root/scripts/web/serve.py" "$site" --port "$port"
