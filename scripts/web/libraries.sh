#!/usr/bin/env bash
# Builds the C libraries the game links (zlib, libpng, FreeType, HarfBuzz, FriBidi, SDL2,
# SDL2_mixer) to static WebAssembly libraries, from Debian's own sources of the versions this
# machine has installed, into a cache folder outside the repository, beside the header-only
# libraries it uses. Prints the folder.
#
# The folder's name holds the emcc version, the source versions and a digest of this script,
# so a change of any of them builds a new one; a complete folder is reused as it is.
#   libraries.sh [--check]   --check prints the folder only when it is complete, else fails.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Debian's source package of each library, named by the -dev package whose version we match.
sources=(
  "zlib:zlib1g-dev"
  "libpng1.6:libpng-dev"
  "freetype:libfreetype-dev"
  "harfbuzz:libharfbuzz-dev"
  "fribidi:libfribidi-dev"
  "libsdl2:libsdl2-dev"
  "libsdl2-mixer:libsdl2-mixer-dev"
)
# Header-only, copied as they are.
headers=(nlohmann-json3-dev libhowardhinnant-date-dev)

source_version() {  # dev package → version of its source
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null
}

emcc_version=$(emcc --version 2>/dev/null | head -n1 | sed -n 's/.* \([0-9][0-9.]*\) .*/\1/p')
[ -n "$emcc_version" ] || { echo "web: emcc is not installed" >&2; exit 1; }
key="emcc-$emcc_version"
for entry in "${sources[@]}"; do
  version=$(source_version "${entry#*:}")
  [ -n "$version" ] || { echo "web: ${entry#*:} is not installed" >&2; exit 1; }
  key+=" ${entry%%:*}=$version"
done
for package in "${headers[@]}"; do
  key+=" $package=$(dpkg-query -W -f='${Version}' "$package")"
done
key+=" recipe=$(sha256sum "$here/libraries.sh" | cut -c1-12)"
digest=$(printf '%s' "$key" | sha256sum | cut -c1-16)
cache_root=${TILWAN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tilwan-web}
prefix="$cache_root/libs-$digest"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
[ "${1:-}" = "--check" ] && exit 1

# Emscripten's own tools run on Node; one from outside Debian does not see Debian's modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Node 18 and later have a built-in fetch that emscripten 3.1.6's output and some configure
# checks mistake for a browser's.
node_no_fetch() {
  if node --no-experimental-fetch -e 0 >/dev/null 2>&1; then
    NODE_OPTIONS="${NODE_OPTIONS:-} --no-experimental-fetch" "$@"
  else
    "$@"
  fi
}

jobs=$(nproc)
work="$cache_root/work-$digest"
# Builds of other versions, and unfinished ones, are of no further use.
rm -rf "$cache_root"/work-* "$cache_root"/libs-*
mkdir -p "$work/src" "$prefix"
log="$work/build.log"
echo "web: building the WebAssembly libraries into $prefix (log: $log)" >&2

# Some security-update versions are not kept in the source archive: fall back to the main
# suite's version of that package.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
fetch() {  # source package, version → unpacked folder
  local package=$1 version=$2 dir
  (
    cd "$work/src"
    apt-get source -qq --download-only "$package=$version" >>"$log" 2>&1 ||
      apt-get source -qq --download-only "$package/$codename" >>"$log" 2>&1 ||
      { echo "web: cannot fetch the source of $package" >&2; exit 1; }
    local dsc
    dsc=$(ls -t "${package}"_*.dsc | head -n1)
    dpkg-source -q --no-check -x "$dsc" >>"$log" 2>&1
  )
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n1)
  [ -n "$dir" ] || { echo "web: the source of $package did not unpack" >&2; exit 1; }
  echo "$dir"
}

cmake_build() {  # source folder, cmake arguments...
  local dir=$1; shift
  node_no_fetch emcmake cmake -S "$dir" -B "$dir/build-wasm" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$dir/build-wasm" -j "$jobs" >>"$log" 2>&1
  cmake --install "$dir/build-wasm" >>"$log" 2>&1
}

step() { echo "web:   $1" >&2; }
on_error() { echo "web: building the libraries failed; the end of $log:" >&2; tail -n 30 "$log" >&2; }
trap on_error ERR

declare -A dir
for entry in "${sources[@]}"; do
  package=${entry%%:*}
  dir[$package]=$(fetch "$package" "$(source_version "${entry#*:}")")
done

step zlib
(
  cd "${dir[zlib]}"
  node_no_fetch emconfigure ./configure --static --prefix="$prefix" >>"$log" 2>&1
  node_no_fetch emmake make -j "$jobs" libz.a >>"$log" 2>&1
  node_no_fetch emmake make install >>"$log" 2>&1
)

step libpng
cmake_build "${dir[libpng1.6]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step FreeType
# With zlib named, so that FreeType does not build its own copy beside it.
cmake_build "${dir[freetype]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step HarfBuzz
cmake_build "${dir[harfbuzz]}" -DHB_HAVE_FREETYPE=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF

step FriBidi
(
  cd "${dir[fribidi]}"
  # The Unicode tables ship generated; only the library is built.
  node_no_fetch emconfigure ./configure --prefix="$prefix" \
    --disable-shared --enable-static >>"$log" 2>&1
  node_no_fetch emmake make -C lib -j "$jobs" >>"$log" 2>&1
  node_no_fetch emmake make -C lib install >>"$log" 2>&1
  install -m 644 fribidi.pc "$prefix/lib/pkgconfig/fribidi.pc"
)

step SDL2
# No threads in this build; the browser gives the audio and the video.
cmake_build "${dir[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_ASSEMBLY=OFF

step SDL2_mixer
# Only the bundled mp3 decoder and wave files: the game's sounds are mp3.
cmake_build "${dir[libsdl2-mixer]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
# Its CMake build writes no pkg-config file for this platform; the game finds every library so.
[ -f "$prefix/lib/pkgconfig/SDL2_mixer.pc" ] || cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_mixer
Description: mixer library for Simple DirectMedia Layer
Version: $(source_version libsdl2-mixer-dev | sed 's/+.*//')
Requires: sdl2
Libs: -L\${libdir} -lSDL2_mixer
Cflags: -I\${includedir}/SDL2
EOF

step "nlohmann/json and date (headers only)"
# Copied from Debian's packages so that no host header folder goes on the wasm include path.
cp -r /usr/include/nlohmann /usr/include/date "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

trap - ERR
printf '%s\n' "$key" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
