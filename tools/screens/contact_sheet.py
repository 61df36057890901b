#!/usr/bin/env python3
"""Writes an SVG page showing every PNG of a folder of screenshots side by side, each with its name.

usage: contact_sheet.py FOLDER OUT.svg TITLE
"""
import base64
import html
import os
import struct
import sys

CELL_W, COLS, GAP, LABEL_H = 300, 6, 16, 32


def png_size(path):
    with open(path, "rb") as f:
        return struct.unpack(">II", f.read(24)[16:24])


def main():
    folder, out, title = sys.argv[1], sys.argv[2], sys.argv[3]
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    cells = []
    row_h = 0
    for name in names:
        w, h = png_size(os.path.join(folder, name))
        row_h = max(row_h, CELL_W * h / w)
    row_h += LABEL_H + GAP
    for i, name in enumerate(names):
        w, h = png_size(os.path.join(folder, name))
        x = GAP + (i % COLS) * (CELL_W + GAP)
        y = 60 + (i // COLS) * row_h
        with open(os.path.join(folder, name), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        cells.append(f'<text x="{x}" y="{y + 24}" font-family="sans-serif" font-size="20">{html.escape(name)}</text>'
                     f'<image x="{x}" y="{y + LABEL_H}" width="{CELL_W}" height="{CELL_W * h / w:.1f}" '
                     f'href="data:image/png;base64,{data}"/>')
    rows = (len(names) + COLS - 1) // COLS
    width = GAP + COLS * (CELL_W + GAP)
    height = 60 + rows * row_h
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height:.0f}">'
                f'<rect width="100%" height="100%" fill="white"/>'
                f'<text x="{GAP}" y="40" font-family="sans-serif" font-size="28">{html.escape(title)}</text>'
                + "".join(cells) + "</svg>")


if __name__ == "__main__":
    main()
