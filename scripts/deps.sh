#!/usr/bin/env bash
# Installs the Debian packages Tilwan needs to build, play and test, when they are missing.
# Quick when everything is present; names the package it could not install otherwise.
# Packages named as arguments are installed too (the asset tools pass their own).
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-mixer-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libpng-dev
  libcurl4-openssl-dev ca-certificates
  nlohmann-json3-dev libhowardhinnant-date-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 iproute2
  clang libclang-rt-14-dev
  librsvg2-bin sox lame
  fonts-noto-core fonts-lemonada
  libpango1.0-dev
  libhunspell-dev hunspell-ar
)
# The bank tools run on Node.js; a machine that has its own node keeps it.
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "deps: not root and no sudo; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || echo "deps: apt-get update failed, trying with the lists we have" >&2
if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  for p in "${missing[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1 \
        || { echo "deps: could not install the Debian package '$p'" >&2; exit 1; }
    fi
  done
fi
