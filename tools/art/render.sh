#!/usr/bin/env bash
# Renders every SVG source under res-src/ui/ to its PNG under res/ui/ (same relative path) and to a
# twice as large NAME@2x.png beside it, with the
# text set in the fonts shipped in res/fonts/ only. The share picture goes to the resource root as
# "share_icon.png.txt", the name under which the game ships it.
#   tools/art/render.sh            regenerate the SVGs from draw_ui.py, then render them all
#   tools/art/render.sh NAME...    render only these sources (paths relative to res-src/ui, no .svg)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
src="$root/res-src/ui"
out="$root/res/ui"
"$root/tools/art/deps.sh"

# A fontconfig setup that sees nothing but the shipped fonts, so a missing font shows up as a
# wrong rendering here instead of silently falling back to a system font.
fc_dir="$(mktemp -d)"
trap 'rm -rf "$fc_dir"' EXIT
cat >"$fc_dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$root/res/fonts</dir><cachedir>$fc_dir/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE="$fc_dir/fonts.conf"

if [ $# -eq 0 ]; then
    python3 "$root/tools/art/draw_ui.py" "$src"
    mapfile -t names < <(cd "$src" && find . -name '*.svg' | sed 's|^\./||; s|\.svg$||' | sort)
else
    names=("$@")
fi

for name in "${names[@]}"; do
    if [ "$name" = share_icon ]; then
        target="$root/share_icon.png.txt"
    else
        target="$out/$name.png"
    fi
    mkdir -p "$(dirname "$target")"
    rsvg-convert "$src/$name.svg" -o "$target.tmp"
    optipng -quiet -o2 "$target.tmp"
    mv "$target.tmp" "$target"
    # The same art at twice the pixels for dense screens; the game prefers it and draws it at half
    # its size. The share picture is not drawn by the game.
    if [ "$name" != share_icon ]; then
        rsvg-convert -z 2 "$src/$name.svg" -o "$out/$name@2x.png.tmp"
        optipng -quiet -o2 "$out/$name@2x.png.tmp"
        mv "$out/$name@2x.png.tmp" "$out/$name@2x.png"
    fi
done
echo "render: ${#names[@]} images"
