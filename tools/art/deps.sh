#!/usr/bin/env bash
# Installs the Debian packages the art scripts use (renderer, audio tools, source fonts, PNG optimiser).
set -euo pipefail

packages=(librsvg2-bin sox lame optipng fonts-lemonada fonts-noto-core fontconfig)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || echo "art deps: apt-get update failed, trying with the lists we have" >&2
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
