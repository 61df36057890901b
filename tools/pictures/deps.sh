#!/usr/bin/env bash
# Installs the Debian packages the clue-picture scripts need (renderer, compressor, fonts,
# spelling list), when they are missing. Node.js 20 and npm are expected on the machine.
set -euo pipefail

packages=(
  librsvg2-bin
  pngquant optipng
  fonts-noto-core
  hunspell hunspell-ar
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "pictures deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "pictures deps: not root and no sudo; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || echo "pictures deps: apt-get update failed, trying with the lists we have" >&2
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
