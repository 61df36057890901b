#!/usr/bin/env python3
"""Writes an SVG page that shows every PNG under res/ui/ (and the shared picture) with its name.

Usage: contact_sheet.py ROOT OUT.svg [FIRST COUNT COLUMNS]   (the optional part makes a smaller page
of COUNT images from the FIRST, for a closer look)
"""
import base64
import html
import os
import struct
import sys

CELL_W, CELL_H, BOX_H, COLS = 230, 230, 180, 8


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def _b64(path):
    # Embedded, because the renderer refuses files outside the page's own folder.
    with open(path, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def main():
    root, out = sys.argv[1], sys.argv[2]
    ui = os.path.join(root, "res", "ui")
    files = sorted(os.path.relpath(os.path.join(d, f), ui)
                   for d, _, fs in os.walk(ui) for f in fs if f.endswith(".png"))
    entries = [(name, os.path.join(ui, name)) for name in files]
    entries.append(("share_icon.png.txt", os.path.join(root, "share_icon.png.txt")))
    cols = COLS
    if len(sys.argv) > 3:
        first, count, cols = (int(v) for v in sys.argv[3:6])
        entries = entries[first:first + count]
    rows = (len(entries) + cols - 1) // cols
    w, h = cols * CELL_W, rows * CELL_H + 60
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}">',
             '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#A9B6BC"/><rect width="8" height="8" fill="#BFCACF"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#BFCACF"/></pattern></defs>',
             f'<rect width="{w}" height="{h}" fill="#24343B"/>',
             f'<text x="20" y="38" font-family="DejaVu Sans" font-size="24" fill="#FFFFFF">'
             f'res/ui — {len(entries)} images (pixel size under each name)</text>']
    for i, (name, path) in enumerate(entries):
        x, y = (i % cols) * CELL_W, 60 + (i // cols) * CELL_H
        pw, ph = png_size(path)
        parts.append(f'<rect x="{x + 6}" y="{y + 4}" width="{CELL_W - 12}" height="{BOX_H + 4}" rx="6" fill="url(#chk)"/>')
        parts.append(f'<image x="{x + 10}" y="{y + 6}" width="{CELL_W - 20}" height="{BOX_H}" '
                     f'preserveAspectRatio="xMidYMid meet" xlink:href="data:image/png;base64,{_b64(path)}"/>')
        label = name[:-4] if name.endswith(".png") else name
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + BOX_H + 24}" font-family="DejaVu Sans" font-size="13" '
                     f'fill="#FFFFFF" text-anchor="middle">{html.escape(label)}</text>')
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + BOX_H + 40}" font-family="DejaVu Sans" font-size="11" '
                     f'fill="#9FB3BB" text-anchor="middle">{pw} × {ph}</text>')
    parts.append("</svg>")
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
