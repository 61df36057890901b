#!/usr/bin/env bash
# Renders every interface image on one page, each with its name and pixel size, to docs/art.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/tools/art/deps.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/tools/art/contact_sheet.py" "$root" "$tmp/sheet.svg"
mkdir -p "$root/docs"
rsvg-convert --unlimited "$tmp/sheet.svg" -o "$tmp/art.png"
optipng -quiet -o2 "$tmp/art.png"
mv "$tmp/art.png" "$root/docs/art.png"
echo "contact sheet: docs/art.png"
