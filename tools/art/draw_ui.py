#!/usr/bin/env python3
"""Writes the SVG sources of every interface image into res-src/ui/.

All images share one palette and one construction (flat faces, a darker lip under pressable
things, a soft shadow), so the set stays coherent when one of them changes. Each SVG carries its
output pixel size: images that the game stretches to a given size are drawn at twice their design
size; images the game shows at their natural size are drawn at 1x, because their pixel size is
their size on screen. tools/art/render.sh turns the SVGs into the PNGs under res/ui/.

Usage: draw_ui.py [OUTPUT_DIR]   (default: res-src/ui next to this repository's tools/)
"""
import math
import os
import random
import sys

# Palette.
NEW_BLUE = "#1AC1E3"
DARK_BLUE = "#0C99B6"
DEEP_BLUE = "#087C94"
NAVY = "#07586B"
LIGHT_FACE = "#3ACFEC"
GOLD_LIGHT = "#FFD95A"
GOLD = "#FFC234"
GOLD_DARK = "#F6AB00"
GOLD_EDGE = "#C98500"
ORANGE = "#FFA726"
ORANGE_DARK = "#F08A00"
ORANGE_EDGE = "#B96400"
GREEN_LIGHT = "#5CCB45"
GREEN = "#3DA428"
GREEN_EDGE = "#2A7A1B"
CORAL_LIGHT = "#FF7A57"
CORAL = "#EE5A36"
CORAL_EDGE = "#B53A1C"
STEEL_LIGHT = "#A7BDC8"
STEEL = "#8AA3B0"
STEEL_EDGE = "#667F8C"
YELLOW_LIGHT = "#FFEA7F"
YELLOW = "#FEE15E"
YELLOW_EDGE = "#D9B52A"
INDIGO = "#34418F"
INDIGO_EDGE = "#222C66"
INK = "#0163A2"
WHITE = "#FFFFFF"
FONT = "Lemonada"

NETWORKS = {
    # name: (colour, darker shade, Arabic initial or None for a picture glyph)
    "facebook": ("#1877F2", "#0F5BC0", "ف"),
    "twitter": ("#1DA1F2", "#0C7CC0", "ت"),
    "instagram": ("#C13584", "#8E2461", None),  # a picture glyph
    "whatsapp": ("#25C364", "#17924A", "و"),
}


class Svg:
    def __init__(self, w, h, scale=2):
        self.w, self.h, self.scale = w, h, scale
        self.defs = []
        self.body = []
        self.ids = 0

    def _id(self, prefix):
        self.ids += 1
        return f"{prefix}{self.ids}"

    def lin(self, *stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("g")
        s = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
            for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, *stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        s = "".join(
            f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
            for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def shadow(self, dy=3, blur=3, opacity=0.3):
        fid = self._id("s")
        self.defs.append(
            f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="170%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}" result="b"/>'
            f'<feFlood flood-color="#00303c" flood-opacity="{opacity}"/><feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return f"url(#{fid})"

    def clip(self, inner):
        cid = self._id("c")
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def text(self, x, y, s, size, fill=WHITE, weight=700, stroke=None, stroke_w=0, extra=""):
        st = (f' stroke="{stroke}" stroke-width="{stroke_w}" stroke-linejoin="round" paint-order="stroke"'
              if stroke else "")
        self.body.append(
            f'<text x="{x}" y="{y}" font-family="{FONT}" font-weight="{weight}" font-size="{size}" '
            f'fill="{fill}" text-anchor="middle"{st} {extra}>{s}</text>')
        return self

    def render(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{_n(self.w * self.scale)}" '
            f'height="{_n(self.h * self.scale)}" viewBox="0 0 {_n(self.w)} {_n(self.h)}">\n'
            f'<defs>{"".join(self.defs)}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")


def _stops(stops):
    out = []
    n = len(stops)
    for i, st in enumerate(stops):
        if isinstance(st, tuple):
            if len(st) == 3:
                out.append(st)
            else:
                out.append((st[0], st[1], 1))
        else:
            out.append((round(i / max(1, n - 1), 3), st, 1))
    return out


def _n(v):
    return int(v) if float(v).is_integer() else round(v, 2)


def rpath(x, y, w, h, tl, tr, br, bl):
    """A rectangle path with its own radius per corner."""
    return (f"M{x + tl},{y} H{x + w - tr} A{tr},{tr} 0 0 1 {x + w},{y + tr} V{y + h - br} "
            f"A{br},{br} 0 0 1 {x + w - br},{y + h} H{x + bl} A{bl},{bl} 0 0 1 {x},{y + h - bl} "
            f"V{y + tl} A{tl},{tl} 0 0 1 {x + tl},{y} Z")


def star_points(cx, cy, R, r=None, n=5, rot=-90):
    r = R * 0.5 if r is None else r
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return " ".join(pts)


def star(svg, cx, cy, R, filled=True, lip=None):
    """The game's star: gold with a lighter upper half, or an empty socket."""
    pts = star_points(cx, cy, R, R * 0.52)
    if filled:
        edge = star_points(cx, cy + R * 0.06, R, R * 0.52)
        svg.add(f'<polygon points="{edge}" fill="{GOLD_EDGE}" stroke="{GOLD_EDGE}" stroke-width="{R * 0.16:.2f}" '
                f'stroke-linejoin="round"/>')
        svg.add(f'<polygon points="{pts}" fill="{svg.lin(GOLD_LIGHT, GOLD, GOLD_DARK)}" stroke="{GOLD_DARK}" '
                f'stroke-width="{R * 0.12:.2f}" stroke-linejoin="round"/>')
        shine = star_points(cx - R * 0.05, cy - R * 0.12, R * 0.5, R * 0.26)
        svg.add(f'<polygon points="{shine}" fill="#FFFFFF" fill-opacity="0.35" stroke-linejoin="round"/>')
    else:
        svg.add(f'<polygon points="{pts}" fill="#00394A" fill-opacity="0.28" stroke="#FFFFFF" stroke-opacity="0.55" '
                f'stroke-width="{R * 0.1:.2f}" stroke-linejoin="round"/>')


def button(svg, x, y, w, h, r, face, edge, lip, pressed=False, corners=None, shadow=True, highlight=True):
    """A pressable face with a darker lip under it; pressed, the face sinks onto the lip."""
    c = corners or (r, r, r, r)
    sink = lip * 0.75 if pressed else 0
    fh = h - lip
    filt = f' filter="{svg.shadow(2, 2.5, 0.28)}"' if shadow and not pressed else ""
    svg.add(f'<path d="{rpath(x, y + lip, w, fh, *c)}" fill="{edge}"{filt}/>')
    svg.add(f'<path d="{rpath(x, y + sink, w, fh, *c)}" fill="{face}"/>')
    if highlight:
        hl = svg.lin(("0", "#FFFFFF", 0.35), ("0.55", "#FFFFFF", 0.0))
        svg.add(f'<path d="{rpath(x, y + sink, w, fh, *c)}" fill="{hl}"/>')
    if pressed:
        svg.add(f'<path d="{rpath(x, y + sink, w, fh, *c)}" fill="#000000" fill-opacity="0.10"/>')
    return sink


def face_grad(svg, top, bottom):
    return svg.lin(top, bottom)


# ---------------------------------------------------------------- glyphs (white, in a 100 box)

def glyph(name, x, y, size, fill=WHITE, stroke_bg=None):
    """One of the app's pictograms drawn in a size x size box at (x, y)."""
    k = size / 100.0
    g = GLYPHS[name](fill)
    return f'<g transform="translate({x:.2f},{y:.2f}) scale({k:.4f})">{g}</g>'


def _gear(f):
    teeth = "".join(f'<rect x="42" y="3" width="16" height="22" rx="4" fill="{f}" transform="rotate({i * 45} 50 50)"/>'
                    for i in range(8))
    return teeth + f'<circle cx="50" cy="50" r="24" fill="none" stroke="{f}" stroke-width="17"/>'


def _share(f):
    return (f'<path d="M30,50 L70,26 M30,50 L70,74" stroke="{f}" stroke-width="9" stroke-linecap="round"/>'
            f'<circle cx="28" cy="50" r="14" fill="{f}"/><circle cx="72" cy="25" r="14" fill="{f}"/>'
            f'<circle cx="72" cy="75" r="14" fill="{f}"/>')


def _trophy(f):
    return (f'<path d="M28,14 H72 V38 C72,56 62,64 50,64 C38,64 28,56 28,38 Z" fill="{f}"/>'
            f'<path d="M28,22 H14 C14,40 22,46 32,46 M72,22 H86 C86,40 78,46 68,46" fill="none" stroke="{f}" '
            f'stroke-width="7" stroke-linecap="round"/>'
            f'<rect x="44" y="62" width="12" height="14" fill="{f}"/><rect x="30" y="76" width="40" height="11" rx="4" fill="{f}"/>')


def _podium(f):
    return (f'<rect x="36" y="40" width="28" height="48" rx="4" fill="{f}"/>'
            f'<rect x="8" y="58" width="26" height="30" rx="4" fill="{f}" fill-opacity="0.85"/>'
            f'<rect x="66" y="66" width="26" height="22" rx="4" fill="{f}" fill-opacity="0.85"/>'
            f'<polygon points="{star_points(50, 21, 15, 7)}" fill="{f}" stroke="{f}" stroke-width="3" stroke-linejoin="round"/>')


def _medal(f):
    return (f'<path d="M30,6 L44,40 L56,40 L42,6 Z M70,6 L56,40 L44,40 L58,6 Z" fill="{f}" fill-opacity="0.8"/>'
            f'<circle cx="50" cy="62" r="30" fill="{f}"/>'
            f'<polygon points="{star_points(50, 63, 17, 8)}" fill="#000" fill-opacity="0.18"/>')


def _play(f):
    return f'<path d="M32,18 Q32,10 40,14 L82,44 Q88,50 82,56 L40,86 Q32,90 32,82 Z" fill="{f}"/>'


def _lock(f):
    return (f'<path d="M30,44 V32 C30,8 70,8 70,32 V44" fill="none" stroke="{f}" stroke-width="10"/>'
            f'<rect x="18" y="40" width="64" height="52" rx="10" fill="{f}"/>')


def _speaker(f):
    return f'<path d="M10,36 H28 L52,14 V86 L28,64 H10 Z" fill="{f}" stroke="{f}" stroke-width="4" stroke-linejoin="round"/>'


def _sound_on(f):
    return (_speaker(f) + f'<path d="M64,34 Q74,50 64,66 M74,24 Q92,50 74,76" fill="none" stroke="{f}" '
            f'stroke-width="8" stroke-linecap="round"/>')


def _sound_off(f):
    return (_speaker(f) + f'<path d="M64,36 L90,64 M90,36 L64,64" stroke="{f}" stroke-width="9" stroke-linecap="round"/>')


def _grid4(f):
    return "".join(f'<rect x="{x}" y="{y}" width="36" height="36" rx="9" fill="{f}"/>'
                   for x, y in ((10, 10), (54, 10), (10, 54), (54, 54)))


def _heart(f):
    return f'<path d="M50,88 C18,64 6,48 6,32 C6,16 18,8 30,8 C40,8 46,14 50,22 C54,14 60,8 70,8 C82,8 94,16 94,32 C94,48 82,64 50,88 Z" fill="{f}"/>'


def _restore(f):
    return (f'<path d="M78,50 A28,28 0 1 1 66,27" fill="none" stroke="{f}" stroke-width="10" stroke-linecap="round"/>'
            f'<polygon points="56,10 84,20 64,42" fill="{f}" stroke="{f}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M50,36 V52 L60,60" fill="none" stroke="{f}" stroke-width="7" stroke-linecap="round"/>')


def _person_plus(f):
    return (f'<circle cx="40" cy="30" r="17" fill="{f}"/><path d="M8,86 C8,62 22,54 40,54 C58,54 72,62 72,86 Z" fill="{f}"/>'
            f'<path d="M82,30 V58 M68,44 H96" stroke="{f}" stroke-width="9" stroke-linecap="round"/>')


def _video(f):
    return (f'<rect x="8" y="20" width="84" height="60" rx="14" fill="none" stroke="{f}" stroke-width="8"/>'
            f'<path d="M40,36 L64,50 L40,64 Z" fill="{f}" stroke="{f}" stroke-width="5" stroke-linejoin="round"/>')


def _download(f):
    return (f'<path d="M50,10 V58" stroke="{f}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M28,40 L50,62 L72,40" fill="none" stroke="{f}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M12,66 V84 H88 V66" fill="none" stroke="{f}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')


def _close(f):
    return f'<path d="M24,24 L76,76 M76,24 L24,76" stroke="{f}" stroke-width="15" stroke-linecap="round"/>'


def _back(f):
    return f'<path d="M64,12 L26,50 L64,88" fill="none" stroke="{f}" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>'


def _magnifier(f):
    return (f'<circle cx="42" cy="42" r="27" fill="none" stroke="{f}" stroke-width="10"/>'
            f'<path d="M62,62 L86,86" stroke="{f}" stroke-width="14" stroke-linecap="round"/>'
            f'<text x="42" y="49" font-family="{FONT}" font-weight="700" font-size="32" fill="{f}" text-anchor="middle">ب</text>')


def _eraser(f):
    return (f'<g transform="rotate(-40 50 50)"><rect x="14" y="32" width="72" height="36" rx="8" fill="{f}"/>'
            f'<rect x="14" y="32" width="28" height="36" rx="8" fill="#000" fill-opacity="0.22"/></g>'
            f'<path d="M44,88 H90" stroke="{f}" stroke-width="7" stroke-linecap="round"/>')


def _aperture(f):
    hexagon = [(50 + 16 * math.cos(math.radians(a)), 50 + 16 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    cuts = "".join(f'<path d="M{x:.1f},{y:.1f} L{50 + 42 * math.cos(math.radians(a + 75)):.1f},'
                   f'{50 + 42 * math.sin(math.radians(a + 75)):.1f}" stroke="#000" stroke-opacity="0.35" '
                   f'stroke-width="4" stroke-linecap="round"/>'
                   for (x, y), a in zip(hexagon, range(0, 360, 60)))
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in hexagon)
    return (f'<circle cx="50" cy="50" r="44" fill="{f}"/>' + cuts +
            f'<polygon points="{pts}" fill="#000" fill-opacity="0.35"/>')


def _photo(f):
    return (f'<rect x="10" y="16" width="80" height="68" rx="12" fill="none" stroke="{f}" stroke-width="8"/>'
            f'<path d="M20,76 L40,50 L54,64 L64,54 L80,76 Z" fill="{f}"/><circle cx="66" cy="36" r="8" fill="{f}"/>')


def _two_pictures(f):
    return (f'<rect x="30" y="10" width="60" height="50" rx="8" fill="{f}" fill-opacity="0.6"/>'
            f'<rect x="10" y="36" width="62" height="52" rx="8" fill="{f}"/>'
            f'<path d="M16,80 L34,58 L46,70 L54,62 L66,80 Z" fill="#000" fill-opacity="0.25"/>'
            f'<circle cx="56" cy="50" r="6" fill="#000" fill-opacity="0.25"/>')


def _palette(f):
    return (f'<path d="M50,8 C24,8 6,28 6,50 C6,74 26,92 46,92 C56,92 58,84 54,78 C50,72 54,64 62,64 H74 '
            f'C86,64 94,56 94,44 C94,24 74,8 50,8 Z" fill="{f}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="#000" fill-opacity="0.28"/>'
                      for x, y in ((28, 48), (36, 28), (58, 22), (76, 36))))


def _radar(f):
    return (f'<circle cx="50" cy="50" r="40" fill="none" stroke="{f}" stroke-width="7"/>'
            f'<circle cx="50" cy="50" r="22" fill="none" stroke="{f}" stroke-width="6"/>'
            f'<path d="M50,50 L50,10 A40,40 0 0 1 84.6,30 Z" fill="{f}" fill-opacity="0.7"/>'
            f'<circle cx="50" cy="50" r="7" fill="{f}"/><circle cx="68" cy="64" r="6" fill="{f}"/>')


def _bulb(f):
    rays = "".join(f'<path d="M50,4 V14" stroke="{f}" stroke-width="6" stroke-linecap="round" '
                   f'transform="rotate({a} 50 42)"/>' for a in (-70, -35, 0, 35, 70))
    return (rays + f'<path d="M50,20 C34,20 24,32 24,46 C24,56 30,62 36,68 V74 H64 V68 C70,62 76,56 76,46 '
            f'C76,32 66,20 50,20 Z" fill="{f}"/><rect x="37" y="78" width="26" height="7" rx="3" fill="{f}"/>'
            f'<rect x="40" y="88" width="20" height="7" rx="3" fill="{f}"/>')


def _bubble(f):
    return (f'<path d="M14,16 H86 Q94,16 94,24 V62 Q94,70 86,70 H44 L24,88 V70 H14 Q6,70 6,62 V24 Q6,16 14,16 Z" fill="{f}"/>'
            + "".join(f'<circle cx="{x}" cy="43" r="7" fill="#000" fill-opacity="0.3"/>' for x in (30, 50, 70)))


def _info(f):
    return (f'<circle cx="50" cy="26" r="9" fill="{f}"/><rect x="41" y="42" width="18" height="44" rx="7" fill="{f}"/>')


def _sparkle(f):
    return (f'<path d="M50,6 C54,36 64,46 94,50 C64,54 54,64 50,94 C46,64 36,54 6,50 C36,46 46,36 50,6 Z" fill="{f}"/>')


GLYPHS = {
    "gear": _gear, "share": _share, "trophy": _trophy, "podium": _podium, "medal": _medal, "play": _play,
    "lock": _lock, "sound_on": _sound_on, "sound_off": _sound_off, "grid4": _grid4, "heart": _heart,
    "restore": _restore, "person_plus": _person_plus, "video": _video, "download": _download,
    "close": _close, "back": _back, "magnifier": _magnifier, "eraser": _eraser, "aperture": _aperture,
    "two_pictures": _two_pictures, "palette": _palette, "radar": _radar, "bulb": _bulb, "bubble": _bubble,
    "info": _info, "sparkle": _sparkle, "photo": _photo,
}


# ---------------------------------------------------------------- images

IMAGES = {}  # relative output name (without .svg) -> function returning an Svg


def image(name):
    def reg(fn):
        IMAGES[name] = fn
        return fn
    return reg


# Backgrounds.

def _letters_pattern(svg, w, h, colour, opacity, count, seed, size=(40, 90)):
    rnd = random.Random(seed)
    letters = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        s = rnd.uniform(*size)
        rot = rnd.uniform(-25, 25)
        svg.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-weight="700" font-size="{s:.0f}" '
                f'fill="{colour}" fill-opacity="{opacity}" text-anchor="middle" '
                f'transform="rotate({rot:.0f} {x:.1f} {y:.1f})">{rnd.choice(letters)}</text>')


def _squares_pattern(svg, w, h, colour, opacity, count, seed):
    rnd = random.Random(seed)
    for _ in range(count):
        s = rnd.uniform(30, 80)
        x, y = rnd.uniform(-20, w), rnd.uniform(-20, h)
        svg.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{s:.1f}" height="{s:.1f}" rx="{s * 0.2:.1f}" fill="{colour}" '
                f'fill-opacity="{opacity * rnd.uniform(0.5, 1):.3f}" transform="rotate({rnd.uniform(-12, 12):.0f} '
                f'{x + s / 2:.1f} {y + s / 2:.1f})"/>')


@image("background_new")
def background_new():
    s = Svg(800, 1422)
    s.add(f'<rect width="800" height="1422" fill="{s.lin("#F2FCFF", "#DDF5FB", "#C9EEF7")}"/>')
    _squares_pattern(s, 800, 1422, WHITE, 0.55, 70, 11)
    _letters_pattern(s, 800, 1422, NEW_BLUE, 0.07, 40, 12)
    return s


@image("mainmenu_bg")
def mainmenu_bg():
    s = Svg(800, 1422)
    s.add(f'<rect width="800" height="1422" fill="{s.rad(("0", "#3FD6F1", 1), ("0.55", NEW_BLUE, 1), ("1", DARK_BLUE, 1), cy=0.4, r=0.75)}"/>')
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11.25)
        R = 1800
        cx, cy = 400, 569
        rays.append(f"M{cx},{cy} L{cx + R * math.cos(a0):.0f},{cy + R * math.sin(a0):.0f} "
                    f"L{cx + R * math.cos(a1):.0f},{cy + R * math.sin(a1):.0f} Z")
    s.add(f'<path d="{" ".join(rays)}" fill="{WHITE}" fill-opacity="0.06"/>')
    _letters_pattern(s, 800, 1422, WHITE, 0.08, 55, 21, (50, 120))
    s.add(f'<rect width="800" height="1422" fill="{s.rad(("0.6", "#000", 0), ("1", "#00384A", 0.35), cy=0.45, r=0.8)}"/>')
    return s


@image("mainmenu_bgtile")
def mainmenu_bgtile():
    s = Svg(120, 120)
    s.add(f'<rect x="2" y="2" width="116" height="116" rx="22" fill="{WHITE}"/>')
    s.add(f'<rect x="10" y="10" width="100" height="100" rx="16" fill="none" stroke="{NEW_BLUE}" stroke-opacity="0.25" stroke-width="3"/>')
    return s


# Main menu buttons: square canvases of 142 holding a 124 face, so that they stand a little
# larger than the 120 decorative tiles beside them.

def _menu_button(glyph_name, pressed, face=(WHITE, "#E4F5FA"), edge="#A9D6E3", ink=DARK_BLUE, size=142):
    s = Svg(size, size)
    m = size * 9 / 142
    lip = size * 8 / 142
    sink = button(s, m, m * 0.6, size - 2 * m, size - 2 * m + lip * 0.4, size * 0.17, face_grad(s, *face), edge, lip, pressed)
    g = size * 0.52
    s.add(glyph(glyph_name, (size - g) / 2, (size - g) / 2 - lip * 0.3 + sink, g, ink))
    return s


for _name, _glyph in (("button_settings", "gear"), ("button_sharegame", "share"),
                      ("button_leaderboards", "podium"), ("button_achievements", "medal")):
    IMAGES[_name] = (lambda g: lambda: _menu_button(g, False))(_glyph)
    IMAGES[_name + "_down"] = (lambda g: lambda: _menu_button(g, True))(_glyph)


def _play_button(pressed):
    s = Svg(262, 262)
    sink = button(s, 14, 8, 234, 240, 44, face_grad(s, GOLD_LIGHT, GOLD_DARK), GOLD_EDGE, 14, pressed)
    s.add(f'<g filter="{s.shadow(3, 2, 0.25)}">' + glyph("play", 83, 36 + sink, 106, WHITE) + "</g>")
    s.text(131, 205 + sink, "العب", 54, WHITE, 700, GOLD_EDGE, 6)
    return s


IMAGES["button_play"] = lambda: _play_button(False)
IMAGES["button_play_down"] = lambda: _play_button(True)


def _ramadan(pressed):
    s = Svg(142, 142)
    sink = button(s, 9, 5, 124, 128, 24, face_grad(s, "#4654B0", INDIGO), INDIGO_EDGE, 8, pressed)
    y = sink
    # Crescent, a small star and a hanging lantern.
    s.add(f'<circle cx="62" cy="{62 + y}" r="34" fill="{GOLD}"/><circle cx="76" cy="{54 + y}" r="30" fill="#3F4CA4"/>')
    s.add(f'<polygon points="{star_points(96, 38 + y, 9, 4)}" fill="{GOLD_LIGHT}"/>')
    s.add(f'<path d="M104,{14 + y} V{64 + y}" stroke="{GOLD_LIGHT}" stroke-width="2.5"/>'
          f'<path d="M96,{68 + y} H112 L116,{80 + y} Q104,{100 + y} 92,{80 + y} Z" fill="{GOLD}"/>'
          f'<rect x="99" y="{62 + y}" width="10" height="7" rx="2" fill="{GOLD_DARK}"/>'
          f'<ellipse cx="104" cy="{82 + y}" rx="5" ry="7" fill="#FFF3C4"/>')
    return s


IMAGES["ramadan1"] = lambda: _ramadan(False)
IMAGES["ramadan2"] = lambda: _ramadan(True)


# Logotypes: the name of the game, joined and right to left, from the shipped font.

def _tiles_row(s, cx, y, size, colours):
    n = len(colours)
    gap = size * 0.18
    x0 = cx - (n * size + (n - 1) * gap) / 2
    for i, c in enumerate(colours):
        s.add(f'<rect x="{x0 + i * (size + gap):.1f}" y="{y:.1f}" width="{size}" height="{size}" rx="{size * 0.25:.1f}" fill="{c}"/>')


@image("mainmenu_logotype")
def mainmenu_logotype():
    s = Svg(640, 330, 1)
    s.add(f'<g filter="{s.shadow(8, 6, 0.35)}">')
    s.add(f'<rect x="70" y="40" width="500" height="230" rx="60" fill="{s.lin(WHITE, "#E6F7FB")}"/>')
    s.add("</g>")
    s.add(f'<rect x="86" y="56" width="468" height="198" rx="48" fill="none" stroke="{NEW_BLUE}" stroke-opacity="0.35" stroke-width="4"/>')
    s.text(320, 200, "تلوان", 150, DARK_BLUE, 700, WHITE, 4)
    _tiles_row(s, 320, 262, 34, (GOLD, NEW_BLUE, GREEN_LIGHT, CORAL_LIGHT, GOLD))
    return s


@image("LogoLine")
def logo_line():
    s = Svg(330, 80, 1)
    s.add(f'<path d="M10,42 H92 M238,42 H320" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>')
    s.add(f'<polygon points="{star_points(96, 42, 9, 4)}" fill="{GOLD_LIGHT}"/><polygon points="{star_points(234, 42, 9, 4)}" fill="{GOLD_LIGHT}"/>')
    s.text(165, 60, "تلوان", 54, WHITE, 700, DEEP_BLUE, 3)
    return s


@image("tilwanLog2")
def tilwan_logo2():
    s = Svg(280, 96, 1)
    s.add(f'<rect x="196" y="12" width="72" height="72" rx="18" fill="{s.lin(LIGHT_FACE, DARK_BLUE)}"/>')
    s.add(glyph("sparkle", 210, 26, 44, WHITE))
    s.text(98, 70, "تلوان", 54, INK, 700)
    return s


@image("congTilwan")
def cong_tilwan():
    s = Svg(300, 110, 1)
    s.text(150, 82, "تلوان", 80, WHITE, 700, GOLD_DARK, 5)
    return s


@image("logoPromotion2")
def logo_promotion():
    """The maker's mark: an abstract sparkle on a rounded tile."""
    s = Svg(130, 130, 1)
    s.add(f'<g filter="{s.shadow(3, 3, 0.3)}"><rect x="8" y="6" width="114" height="114" rx="30" '
          f'fill="{s.lin("#FFFFFF", "#E8F7FB")}"/></g>')
    s.add(f'<rect x="16" y="14" width="98" height="98" rx="24" fill="{s.lin(LIGHT_FACE, DARK_BLUE)}"/>')
    s.add(glyph("sparkle", 33, 31, 64, WHITE))
    s.add(f'<circle cx="92" cy="36" r="6" fill="{GOLD_LIGHT}"/><circle cx="40" cy="92" r="4" fill="{GOLD_LIGHT}"/>')
    return s


# Headers.

@image("Back-Button")
def back_button():
    s = Svg(46, 46, 1)
    s.add(f'<g filter="{s.shadow(1.5, 1, 0.25)}">' + glyph("back", 6, 5, 34, WHITE) + "</g>")
    return s


@image("Coins-icon")
def coins_icon():
    s = Svg(64, 64, 1)
    s.add(f'<g filter="{s.shadow(1.5, 1.5, 0.3)}"><circle cx="32" cy="32" r="27" fill="{GOLD_EDGE}"/></g>')
    s.add(f'<circle cx="32" cy="30" r="26" fill="{s.lin(GOLD_LIGHT, GOLD_DARK)}"/>')
    s.add(f'<circle cx="32" cy="30" r="19" fill="none" stroke="{GOLD_EDGE}" stroke-opacity="0.5" stroke-width="3"/>')
    s.add(glyph("bulb", 19, 17, 26, WHITE))
    return s


# Stars.

@image("starFilled")
def star_filled():
    s = Svg(53, 51, 1)
    star(s, 26.5, 27, 23)
    return s


@image("starFilled_fly")
def star_filled_fly():
    """The header star as it flies in from ten times its size: the same drawing at 10x the pixels."""
    s = Svg(53, 51, 10)
    star(s, 26.5, 27, 23)
    return s


@image("starEmpty")
def star_empty():
    s = Svg(53, 51, 1)
    star(s, 26.5, 27, 23, filled=False)
    return s


@image("star_100")
def star_100():
    s = Svg(100, 100)
    star(s, 50, 52, 44)
    return s


@image("starFilled_huge")
def star_huge():
    s = Svg(180, 180)
    s.add(f'<circle cx="90" cy="92" r="84" fill="{s.rad(("0", GOLD_LIGHT, 0.55), ("1", GOLD_LIGHT, 0))}"/>')
    star(s, 90, 94, 76)
    return s


@image("pack_star")
def pack_star():
    s = Svg(56, 54, 1)
    star(s, 28, 28, 24)
    return s


@image("pack_3stars")
def pack_3stars():
    s = Svg(124, 62, 1)
    star(s, 24, 38, 20)
    star(s, 100, 38, 20)
    star(s, 62, 30, 27)
    return s


# Packs.

def _pack_bg(locked, pressed):
    s = Svg(774, 169)
    face = face_grad(s, STEEL_LIGHT, STEEL) if locked else face_grad(s, LIGHT_FACE, "#14B2D4")
    edge = STEEL_EDGE if locked else DEEP_BLUE
    sink = button(s, 6, 4, 762, 161, 36, face, edge, 11, pressed)
    # Beds for the icon (left) and the star count (right).
    s.add(f'<circle cx="93" cy="{79 + sink}" r="56" fill="#FFFFFF" fill-opacity="0.16"/>')
    s.add(f'<rect x="636" y="{16 + sink}" width="122" height="126" rx="26" fill="#003A4A" fill-opacity="0.14"/>')
    return s


for _locked in (False, True):
    for _pressed in (False, True):
        _n_ = "pack_bg" + ("_locked" if _locked else "") + ("_down" if _pressed else "")
        IMAGES[_n_] = (lambda l, p: lambda: _pack_bg(l, p))(_locked, _pressed)


@image("pack_play")
def pack_play():
    s = Svg(96, 96, 1)
    s.add(f'<g filter="{s.shadow(2, 2, 0.3)}"><circle cx="48" cy="46" r="40" fill="{WHITE}"/></g>')
    s.add(glyph("play", 28, 24, 44, DARK_BLUE))
    return s


@image("pack_lock")
def pack_lock():
    s = Svg(96, 96, 1)
    s.add(f'<g filter="{s.shadow(2, 2, 0.3)}"><circle cx="48" cy="46" r="40" fill="{WHITE}"/></g>')
    s.add(glyph("lock", 27, 24, 42, STEEL_EDGE))
    s.add(f'<circle cx="48" cy="{24 + 42 * 0.62:.1f}" r="4.5" fill="{WHITE}"/>')
    return s


@image("New-pack")
def new_pack():
    s = Svg(520, 180, 1)
    s.add(f'<g filter="{s.shadow(5, 5, 0.35)}">')
    # Ribbon tails behind the banner.
    s.add(f'<path d="M40,70 H110 V150 H40 L62,110 Z" fill="{GOLD_EDGE}"/><path d="M480,70 H410 V150 H480 L458,110 Z" fill="{GOLD_EDGE}"/>')
    s.add(f'<rect x="70" y="40" width="380" height="100" rx="26" fill="{s.lin(GOLD_LIGHT, GOLD_DARK)}"/>')
    s.add("</g>")
    s.add(f'<rect x="80" y="50" width="360" height="80" rx="20" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="3" stroke-dasharray="10 8"/>')
    s.text(260, 110, "مجموعة جديدة!", 46, WHITE, 700, GOLD_EDGE, 5)
    for x, y, r in ((70, 34, 14), (452, 30, 12), (250, 22, 10)):
        s.add(f'<polygon points="{star_points(x, y, r, r * 0.45)}" fill="{WHITE}"/>')
    return s


# Levels.

def _level_tile(pressed):
    s = Svg(213, 216)
    sink = button(s, 4, 3, 205, 210, 32, face_grad(s, LIGHT_FACE, "#13AFD2"), DEEP_BLUE, 9, pressed)
    # The strip that carries the three stars.
    s.add(f'<rect x="16" y="{128 + sink}" width="181" height="62" rx="22" fill="#003A4A" fill-opacity="0.16"/>')
    return s


IMAGES["Level icon_big"] = lambda: _level_tile(False)
IMAGES["Level icon_big_down"] = lambda: _level_tile(True)


@image("new_lock")
def new_lock():
    s = Svg(80, 102)
    s.add(f'<g filter="{s.shadow(2, 2, 0.3)}">')
    s.add(f'<path d="M20,46 V32 C20,4 60,4 60,32 V46" fill="none" stroke="{WHITE}" stroke-width="10"/>')
    s.add(f'<rect x="6" y="42" width="68" height="56" rx="14" fill="{s.lin(WHITE, "#DDEFF5")}"/>')
    s.add("</g>")
    s.add(f'<circle cx="40" cy="64" r="8" fill="{DARK_BLUE}"/><rect x="36" y="66" width="8" height="18" rx="3" fill="{DARK_BLUE}"/>')
    return s


# Board and letter tiles (stretched to the cell size).

def _tile(face, edge, pressed=False, lip=7):
    s = Svg(100, 100)
    button(s, 3, 3, 94, 94, 16, face(s), edge, lip, pressed, shadow=False)
    return s


IMAGES["board_piece_empty_v4"] = lambda: _board_empty()


def _board_empty():
    s = Svg(100, 100)
    s.add(f'<path d="{rpath(3, 9, 94, 88, 16, 16, 16, 16)}" fill="#C9DEE6"/>')
    s.add(f'<path d="{rpath(3, 3, 94, 88, 16, 16, 16, 16)}" fill="{s.lin(WHITE, "#F3F8FA")}"/>')
    s.add(f'<path d="{rpath(4.5, 4.5, 91, 85, 14.5, 14.5, 14.5, 14.5)}" fill="none" stroke="#D7E7ED" stroke-width="2"/>')
    return s


IMAGES["board_piece_filled"] = lambda: _tile(lambda s: s.lin("#16B3D5", DARK_BLUE), DEEP_BLUE)
IMAGES["board_piece_yellow_filled"] = lambda: _tile(lambda s: s.lin(YELLOW_LIGHT, YELLOW), YELLOW_EDGE)
IMAGES["letter_button"] = lambda: _tile(lambda s: s.lin(LIGHT_FACE, "#12B0D3"), "#0A88A3")


@image("letter_button_white")
def letter_button_white():
    s = Svg(100, 100)
    s.add(f'<path d="{rpath(3, 10, 94, 87, 16, 16, 16, 16)}" fill="{WHITE}"/>')
    s.add(f'<path d="{rpath(3, 3, 94, 87, 16, 16, 16, 16)}" fill="{WHITE}"/>')
    return s


@image("finger")
def finger():
    """A pointing hand whose fingertip lies a little above the image centre."""
    s = Svg(120, 140, 1)
    hand = ("M52,22 C52,14 66,14 66,22 V70 C66,64 80,64 80,71 V76 C80,70 93,70 93,78 V84 C93,78 106,78 106,86 "
            "V108 C106,126 92,136 74,136 H66 C52,136 44,130 36,120 L18,96 C13,89 21,81 29,87 L52,104 Z")
    s.add(f'<g filter="{s.shadow(3, 3, 0.35)}"><path d="{hand}" fill="{WHITE}" stroke="{DARK_BLUE}" '
          f'stroke-width="5" stroke-linejoin="round"/></g>')
    s.add(f'<path d="M66,74 V92 M80,78 V94 M93,86 V98" stroke="{DARK_BLUE}" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.6"/>')
    return s


# Question frame.

@image("Title-Rectangle2")
def title_rectangle2():
    s = Svg(618, 90)
    s.add(f'<path d="{rpath(0, 0, 618, 90, 26, 26, 0, 0)}" fill="{s.lin(LIGHT_FACE, NEW_BLUE, "#15B4D6")}"/>')
    s.add(f'<path d="{rpath(0, 0, 618, 44, 26, 26, 0, 0)}" fill="#FFFFFF" fill-opacity="0.14"/>')
    s.add(f'<rect x="0" y="84" width="618" height="6" fill="{DEEP_BLUE}" fill-opacity="0.55"/>')
    return s


@image("Title-Rectangle")
def title_rectangle():
    s = Svg(618, 96)
    s.add(f'<path d="{rpath(0, 0, 618, 96, 20, 20, 0, 0)}" fill="{s.lin(LIGHT_FACE, NEW_BLUE, "#15B4D6")}"/>')
    s.add(f'<path d="{rpath(0, 0, 618, 46, 20, 20, 0, 0)}" fill="#FFFFFF" fill-opacity="0.14"/>')
    s.add(f'<rect x="0" y="90" width="618" height="6" fill="{DEEP_BLUE}" fill-opacity="0.55"/>')
    # Inward enough that the stars card's close button, 40 in from the corner, leaves them clear.
    for x in (150, 468):
        s.add(f'<polygon points="{star_points(x, 48, 13, 6)}" fill="{GOLD_LIGHT}"/>')
    return s


@image("question_mask")
def question_mask():
    """White where the picture shows, transparent elsewhere."""
    s = Svg(469, 350, 1)
    s.add(f'<rect x="2" y="2" width="465" height="346" rx="18" fill="{WHITE}"/>')
    return s


@image("delete")
def delete_icon():
    s = Svg(40, 40)
    s.add(f'<path d="M13,6 H34 Q38,6 38,10 V30 Q38,34 34,34 H13 L2,20 Z" fill="{CORAL}" stroke="{CORAL_EDGE}" stroke-width="1.5" stroke-linejoin="round"/>')
    s.add(f'<path d="M18,14 L29,26 M29,14 L18,26" stroke="{WHITE}" stroke-width="3.6" stroke-linecap="round"/>')
    return s


# Camera clue: lens frame and iris blade. Both are drawn as 1.1 x the picture box width, centred on
# the picture; the lens hole is a circle of radius 0.29 of the image side, and the ring and its
# marks end within 0.33 of the side, inside the picture box (about 0.75 as high as wide).

CAM = 660


@image("cam")
def cam():
    s = Svg(CAM, CAM)
    c = CAM / 2
    hole = 0.29 * CAM
    body = s.rad(("0", "#4A5A63", 1), ("0.7", "#2D3A41", 1), ("1", "#1E282D", 1), r=0.7)
    s.add(f'<path d="M0,0 H{CAM} V{CAM} H0 Z M{c - hole},{c} A{hole},{hole} 0 1 0 {c + hole},{c} '
          f'A{hole},{hole} 0 1 0 {c - hole},{c} Z" fill="{body}" fill-rule="evenodd"/>')
    ring = s.lin("#E3EBEF", "#8797A0", "#CFD9DE", "#6F7F88", x1=0, y1=0, x2=1, y2=1)
    s.add(f'<circle cx="{c}" cy="{c}" r="{hole + 6}" fill="none" stroke="{ring}" stroke-width="12"/>')
    s.add(f'<circle cx="{c}" cy="{c}" r="{hole + 1.5}" fill="none" stroke="#11181C" stroke-width="4"/>')
    s.add(f'<circle cx="{c}" cy="{c}" r="{hole + 14}" fill="none" stroke="#11181C" stroke-opacity="0.6" stroke-width="3"/>')
    for a in range(0, 360, 15):
        x1 = c + (hole + 18) * math.cos(math.radians(a))
        y1 = c + (hole + 18) * math.sin(math.radians(a))
        x2 = c + (hole + 25) * math.cos(math.radians(a))
        y2 = c + (hole + 25) * math.sin(math.radians(a))
        s.add(f'<path d="M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}" stroke="#8FA0A8" stroke-width="3" stroke-linecap="round"/>')
    # A red recording light in a corner that stays inside the picture box.
    s.add(f'<circle cx="{CAM * 0.1:.0f}" cy="{CAM * 0.22:.0f}" r="9" fill="#FF3B30"/>'
          f'<circle cx="{CAM * 0.1 - 3:.0f}" cy="{CAM * 0.22 - 3:.0f}" r="3" fill="#FFFFFF" fill-opacity="0.7"/>')
    return s


@image("shutter")
def shutter():
    """One iris blade. The game rotates it about (0.25, 0.15) of the image; closed, the lens centre
    sits at (0.5015, 0.582) of the image and the blade covers the half-plane on the upper-right
    side of the line through the pivot and that centre, reaching a little past the centre."""
    s = Svg(CAM, CAM)
    ox, oy = 0.5015 * CAM, 0.582 * CAM
    nx, ny = 0.864, -0.503   # normal pointing into the blade
    tx, ty = 0.503, 0.864    # direction of the cutting edge
    ov = 0.07 * CAM
    bx, by = ox - nx * ov, oy - ny * ov  # a point on the cutting edge
    far = 3 * CAM
    p1 = (bx - tx * far, by - ty * far)
    p2 = (bx + tx * far, by + ty * far)
    p3 = (p2[0] + nx * far, p2[1] + ny * far)
    p4 = (p1[0] + nx * far, p1[1] + ny * far)
    poly = " ".join(f"{x:.1f},{y:.1f}" for x, y in (p1, p2, p3, p4))
    clip = s.clip(f'<rect x="0" y="0" width="{CAM}" height="{CAM}"/>')
    metal = s.lin("#56666F", "#3A4850", "#26323A", x1=0, y1=1, x2=1, y2=0)
    s.add(f'<g clip-path="{clip}"><polygon points="{poly}" fill="{metal}"/>')
    e1 = (bx - tx * far, by - ty * far)
    e2 = (bx + tx * far, by + ty * far)
    s.add(f'<path d="M{e1[0]:.1f},{e1[1]:.1f} L{e2[0]:.1f},{e2[1]:.1f}" stroke="#8A9BA4" stroke-width="5"/>')
    s.add(f'<path d="M{e1[0] + nx * 9:.1f},{e1[1] + ny * 9:.1f} L{e2[0] + nx * 9:.1f},{e2[1] + ny * 9:.1f}" '
          f'stroke="#000" stroke-opacity="0.25" stroke-width="6"/></g>')
    return s


# Hint bar.

def _hint_button(side, pressed):
    s = Svg(302, 102)
    corners = (12, 12, 34, 12) if side == "R" else (12, 12, 12, 34)
    face = face_grad(s, "#FFB74D", ORANGE_DARK) if not pressed else face_grad(s, ORANGE, "#E07A00")
    sink = button(s, 2, 0, 298, 100, 12, face, ORANGE_EDGE, 8, pressed, corners=corners)
    s.add(f'<circle cx="252" cy="{44 + sink}" r="36" fill="#7A3A00" fill-opacity="0.18"/>')
    return s


for _side in ("R", "L"):
    IMAGES["Hint-" + _side] = (lambda sd: lambda: _hint_button(sd, False))(_side)
    IMAGES["Hint-used-" + _side] = (lambda sd: lambda: _hint_button(sd, True))(_side)


def _hint_icon(glyph_name):
    s = Svg(64, 64)
    s.add(glyph(glyph_name, 4, 4, 56, WHITE))
    return s


for _name, _glyph in (("hint-reveal", "magnifier"), ("hint-erase", "eraser"), ("hint-shutter", "aperture"),
                      ("hint-sec-img", "two_pictures"), ("hint-color", "palette"), ("hint-map", "radar"),
                      ("hint-light", "bulb"), ("hint-tell", "bubble")):
    IMAGES[_name] = (lambda g: lambda: _hint_icon(g))(_glyph)


# Dialog parts (stretched to the dialog's width).

@image("dialog_big_top")
def dialog_big_top():
    s = Svg(762, 85)
    s.add(f'<path d="{rpath(0, 0, 762, 85, 30, 30, 0, 0)}" fill="{s.lin(LIGHT_FACE, NEW_BLUE)}"/>')
    s.add(f'<path d="{rpath(0, 0, 762, 40, 30, 30, 0, 0)}" fill="#FFFFFF" fill-opacity="0.14"/>')
    s.add(f'<rect x="0" y="80" width="762" height="5" fill="{DEEP_BLUE}" fill-opacity="0.6"/>')
    return s


@image("dialog_big_mid1px")
def dialog_big_mid():
    s = Svg(762, 1)
    s.add(f'<rect x="0" y="0" width="762" height="1" fill="{DARK_BLUE}"/>')
    s.add(f'<rect x="0" y="0" width="4" height="1" fill="{DEEP_BLUE}"/><rect x="758" y="0" width="4" height="1" fill="{DEEP_BLUE}"/>')
    return s


@image("dialog_big_bott")
def dialog_big_bott():
    s = Svg(762, 41)
    s.add(f'<path d="{rpath(0, 0, 762, 41, 0, 0, 30, 30)}" fill="{DEEP_BLUE}"/>')
    s.add(f'<path d="{rpath(0, 0, 762, 34, 0, 0, 28, 28)}" fill="{DARK_BLUE}"/>')
    s.add(f'<rect x="0" y="0" width="4" height="20" fill="{DEEP_BLUE}"/><rect x="758" y="0" width="4" height="20" fill="{DEEP_BLUE}"/>')
    return s


def _dialog_row(pressed):
    s = Svg(718, 169)
    sink = button(s, 4, 2, 710, 165, 34, face_grad(s, LIGHT_FACE, "#14B2D4"), NAVY, 12, pressed)
    s.add(f'<circle cx="647" cy="{77 + sink}" r="52" fill="#FFFFFF" fill-opacity="0.18"/>')
    return s


IMAGES["dialog_big_button"] = lambda: _dialog_row(False)
IMAGES["dialog_big_button_down"] = lambda: _dialog_row(True)


def _gift_confirm(pressed):
    s = Svg(762, 102)
    button(s, 40, 2, 682, 98, 34, face_grad(s, GREEN_LIGHT, GREEN), GREEN_EDGE, 10, pressed)
    return s


IMAGES["dialog_gift_confirm"] = lambda: _gift_confirm(False)
IMAGES["dialog_gift_confirm_down"] = lambda: _gift_confirm(True)


def _gift_tile(highlighted):
    s = Svg(220, 228)
    face = face_grad(s, "#0E7F99", "#0A667C") if highlighted else face_grad(s, "#0B6F86", "#095A6D")
    button(s, 6, 8, 208, 214, 30, face, "#053F4D", 9, False)
    if highlighted:
        s.add(f'<path d="{rpath(8, 10, 204, 201, 28, 28, 28, 28)}" fill="none" stroke="{GOLD}" stroke-width="6"/>')
    else:
        s.add(f'<path d="{rpath(9, 11, 202, 199, 27, 27, 27, 27)}" fill="none" stroke="{NEW_BLUE}" stroke-opacity="0.45" stroke-width="3"/>')
    # A bow on the top edge: the tile is a wrapped present.
    bow = GOLD if highlighted else "#5FC9DE"
    s.add(f'<ellipse cx="94" cy="14" rx="20" ry="11" fill="{bow}" transform="rotate(-20 94 14)"/>'
          f'<ellipse cx="126" cy="14" rx="20" ry="11" fill="{bow}" transform="rotate(20 126 14)"/>'
          f'<circle cx="110" cy="16" r="8" fill="{bow}"/>')
    return s


IMAGES["dialog_gift_button"] = lambda: _gift_tile(True)
IMAGES["dialog_gift_button_down"] = lambda: _gift_tile(False)


def _ok_button(pressed):
    """The full-width bottom button of a dialog (618 wide, shown at its own size)."""
    s = Svg(618, 102, 1)
    button(s, 0, 0, 618, 102, 20, face_grad(s, GREEN_LIGHT, GREEN), GREEN_EDGE, 10, pressed,
           corners=(10, 10, 22, 22), shadow=False)
    return s


IMAGES["ok-Rectangle-1"] = lambda: _ok_button(False)
IMAGES["ok-Rectangle-2"] = lambda: _ok_button(True)


def _answer_button(side, pressed, face, edge, label=None, icon=None):
    """Half of a dialog's bottom: the left (negative) or right (positive) button, 309 x 102."""
    s = Svg(309, 102, 1)
    x = 2 if side == "right" else 0
    corners = (8, 10, 22, 8) if side == "right" else (10, 8, 8, 22)
    sink = button(s, x, 0, 307, 102, 20, face_grad(s, *face), edge, 10, pressed, corners=corners, shadow=False)
    if label:
        s.text(134, 58 + sink, label, 34, WHITE, 700, edge, 4)
        s.add(glyph(icon, 236, 24 + sink, 42, WHITE))
    return s


_POSITIVE = ((GREEN_LIGHT, GREEN), GREEN_EDGE)
_NEGATIVE = ((CORAL_LIGHT, CORAL), CORAL_EDGE)
_LATER = ((STEEL_LIGHT, STEEL), STEEL_EDGE)
IMAGES["dialog_answer_right"] = lambda: _answer_button("right", False, *_POSITIVE)
IMAGES["dialog_answer_right_down"] = lambda: _answer_button("right", True, *_POSITIVE)
IMAGES["dialog_answer_left"] = lambda: _answer_button("left", False, *_NEGATIVE)
IMAGES["dialog_answer_left_down"] = lambda: _answer_button("left", True, *_NEGATIVE)
IMAGES["dialog_answer_likev2"] = lambda: _answer_button("right", False, *_POSITIVE, "أعجبتني", "heart")
IMAGES["dialog_answer_likev2_down"] = lambda: _answer_button("right", True, *_POSITIVE, "أعجبتني", "heart")
IMAGES["dialog_answer_later"] = lambda: _answer_button("left", False, *_LATER, "لاحقًا", "restore")
IMAGES["dialog_answer_later_down"] = lambda: _answer_button("left", True, *_LATER, "لاحقًا", "restore")


# Close marks.

def _close_disc(size, face=(CORAL_LIGHT, CORAL), edge=CORAL_EDGE):
    s = Svg(size, size, 1)
    c = size / 2
    r = size * 0.42
    s.add(f'<g filter="{s.shadow(2, 1.5, 0.3)}"><circle cx="{c}" cy="{c + 1}" r="{r}" fill="{edge}"/></g>')
    s.add(f'<circle cx="{c}" cy="{c - 1}" r="{r}" fill="{s.lin(*face)}" stroke="{WHITE}" stroke-width="{size * 0.06:.1f}"/>')
    g = size * 0.44
    s.add(glyph("close", c - g / 2, c - 1 - g / 2, g, WHITE))
    return s


IMAGES["Exit"] = lambda: _close_disc(60)
IMAGES["settings_close"] = lambda: _close_disc(72)


@image("popup-close")
def popup_close():
    s = Svg(48, 48, 1)
    s.add(f'<circle cx="24" cy="24" r="20" fill="none" stroke="{WHITE}" stroke-width="4"/>')
    s.add(glyph("close", 13, 13, 22, WHITE))
    return s


# Round icons of the get-hints rows (shown 70 x 70).

def _round_icon(glyph_name, face, edge, gsize=0.5):
    s = Svg(70, 70)
    s.add(f'<circle cx="35" cy="37" r="31" fill="{edge}"/>')
    s.add(f'<circle cx="35" cy="34" r="31" fill="{s.lin(*face)}" stroke="{WHITE}" stroke-width="3"/>')
    g = 70 * gsize
    s.add(glyph(glyph_name, 35 - g / 2, 34 - g / 2, g, WHITE))
    return s


IMAGES["share-1-icon"] = lambda: _round_icon("share", (GREEN_LIGHT, GREEN), GREEN_EDGE)
IMAGES["insta_circle"] = lambda: _round_icon("person_plus", ("#D9579E", "#C13584"), "#8E2461")
IMAGES["play-video-icon"] = lambda: _round_icon("video", (CORAL_LIGHT, CORAL), CORAL_EDGE)
IMAGES["download-icon"] = lambda: _round_icon("download", (GOLD_LIGHT, GOLD_DARK), GOLD_EDGE)


# Settings dialog.

@image("dialog_settings_top")
def dialog_settings_top():
    s = Svg(534, 85, 1)
    button(s, 0, 0, 534, 85, 30, face_grad(s, LIGHT_FACE, NEW_BLUE), DEEP_BLUE, 7, False, shadow=False)
    return s


@image("dialog_settings_bott")
def dialog_settings_bott():
    s = Svg(534, 50, 1)
    s.add(f'<path d="{rpath(0, 0, 534, 50, 0, 0, 28, 28)}" fill="{DEEP_BLUE}"/>')
    s.add(f'<path d="{rpath(0, 0, 534, 43, 0, 0, 26, 26)}" fill="{DARK_BLUE}"/>')
    return s


def _settings_row(pressed, face=(LIGHT_FACE, "#14B2D4"), edge=NAVY, glyph_name=None):
    s = Svg(470, 116, 1)
    sink = button(s, 2, 2, 466, 112, 30, face_grad(s, *face), edge, 10, pressed)
    s.add(f'<circle cx="408" cy="{52 + sink}" r="40" fill="#FFFFFF" fill-opacity="0.18"/>')
    if glyph_name:
        s.add(glyph(glyph_name, 383, 27 + sink, 50, WHITE))
    return s


IMAGES["settings_button"] = lambda: _settings_row(False)
IMAGES["settings_button_down"] = lambda: _settings_row(True)
IMAGES["settings_sound_on"] = lambda: _settings_row(False, (GREEN_LIGHT, GREEN), GREEN_EDGE, "sound_on")
IMAGES["settings_sound_on_down"] = lambda: _settings_row(True, (GREEN_LIGHT, GREEN), GREEN_EDGE, "sound_on")
IMAGES["settings_sound_off"] = lambda: _settings_row(False, (STEEL_LIGHT, STEEL), STEEL_EDGE, "sound_off")
IMAGES["settings_sound_off_down"] = lambda: _settings_row(True, (STEEL_LIGHT, STEEL), STEEL_EDGE, "sound_off")


def _settings_icon(glyph_name):
    s = Svg(76, 76, 1)
    s.add(f'<g filter="{s.shadow(1.5, 1, 0.25)}">' + glyph(glyph_name, 12, 12, 52, WHITE) + "</g>")
    return s


for _name, _glyph in (("settings_icon_moregames", "grid4"), ("settings_icon_followus", "heart"),
                      ("settings_icon_sharegame", "share"), ("settings_icon_restore", "restore")):
    IMAGES[_name] = (lambda g: lambda: _settings_icon(g))(_glyph)


@image("loading")
def loading():
    """Two opposite arcs, so that the spinner's half turn loops without a jump."""
    s = Svg(90, 90, 1)
    s.add(f'<circle cx="45" cy="45" r="34" fill="none" stroke="{WHITE}" stroke-opacity="0.2" stroke-width="10"/>')
    for rot in (0, 180):
        s.add(f'<path d="M45,11 A34,34 0 0 1 79,45" fill="none" stroke="{WHITE}" stroke-width="10" '
              f'stroke-linecap="round" transform="rotate({rot} 45 45)"/>')
    return s


# Extra-information panel and news.

def _ink_icon(glyph_name, size=60):
    s = Svg(size, size, 1)
    c = size / 2
    s.add(f'<circle cx="{c}" cy="{c}" r="{size * 0.44}" fill="{s.lin("#1C86C8", INK)}"/>')
    g = size * 0.5
    s.add(glyph(glyph_name, c - g / 2, c - g / 2, g, WHITE))
    return s


IMAGES["infoLink"] = lambda: _ink_icon("info")
IMAGES["share"] = lambda: _ink_icon("share")


@image("white_card")
def white_card():
    s = Svg(780, 180, 1)
    s.add(f'<g filter="{s.shadow(5, 6, 0.3)}"><rect x="12" y="8" width="756" height="156" rx="28" fill="{WHITE}"/></g>')
    s.add(f'<rect x="300" y="18" width="180" height="8" rx="4" fill="{NEW_BLUE}" fill-opacity="0.5"/>')
    return s


@image("badge")
def badge():
    s = Svg(90, 90)
    s.add(f'<g filter="{s.shadow(2, 2, 0.3)}"><circle cx="45" cy="44" r="38" fill="{s.lin("#FF6B5E", "#E53935")}" '
          f'stroke="{WHITE}" stroke-width="6"/></g>')
    return s


# Question sharing: tabs that peek out of the question frame's right edge; only their right part
# (from x = 15) shows.

def _tab(size, face, edge, pressed, content):
    s = Svg(size, size, 1)
    sink = button(s, 2, 4, size - 4, size - 8, size * 0.24, face_grad(s, *face), edge, 6, pressed,
                  corners=(8, size * 0.3, size * 0.3, 8))
    s.add(content(s, sink))
    return s


def _network_tab(net, pressed):
    colour, dark, letter = NETWORKS[net]
    def content(s, sink):
        if letter is None:
            return glyph("photo", 34, 24 + sink, 40, WHITE)
        return (f'<text x="55" y="{59 + sink}" font-family="{FONT}" font-weight="700" font-size="40" '
                f'fill="{WHITE}" text-anchor="middle">{letter}</text>')
    return _tab(90, (colour, dark) if not pressed else (dark, dark), _darker(dark), pressed, content)


def _share_tab(pressed):
    def content(s, sink):
        return glyph("share", 34, 24 + sink, 38, WHITE)
    return _tab(88, (GOLD_LIGHT, GOLD_DARK) if not pressed else (GOLD, GOLD_DARK), GOLD_EDGE, pressed, content)


def _darker(hex_colour, k=0.75):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


def _network_icon(net, active):
    """Share icon of a network: a disc in its colour with its Arabic initial (145 x 145)."""
    colour, dark, letter = NETWORKS[net]
    s = Svg(145, 145, 1)
    s.add(f'<g filter="{s.shadow(3, 3, 0.3)}"><circle cx="72.5" cy="70" r="62" fill="{_darker(dark)}"/></g>')
    face = s.lin(dark, _darker(dark, 0.85)) if active else s.lin(colour, dark)
    s.add(f'<circle cx="72.5" cy="66" r="62" fill="{face}"/>')
    if active:
        s.add(f'<circle cx="72.5" cy="66" r="54" fill="none" stroke="{WHITE}" stroke-width="5"/>')
    else:
        s.add(f'<path d="M18,56 A56,56 0 0 1 127,56" fill="none" stroke="{WHITE}" stroke-opacity="0.25" stroke-width="6" stroke-linecap="round"/>')
    if letter is None:
        s.add(glyph("photo", 40.5, 34, 64, WHITE))
    else:
        s.text(72.5, 94, letter, 66, WHITE, 700)
    return s


for _net in NETWORKS:
    IMAGES[f"share/{_net}-q-1"] = (lambda n: lambda: _network_tab(n, False))(_net)
    IMAGES[f"share/{_net}-q-2"] = (lambda n: lambda: _network_tab(n, True))(_net)
    IMAGES[f"share/{_net}-icon-1"] = (lambda n: lambda: _network_icon(n, False))(_net)
    IMAGES[f"share/{_net}-icon-2"] = (lambda n: lambda: _network_icon(n, True))(_net)
IMAGES["share/share-icon-Que-1"] = lambda: _share_tab(False)
IMAGES["share/share-icon-Que-2"] = lambda: _share_tab(True)


# The picture shared with the join text (shipped as "share_icon.png.txt" at the resource root).

@image("share_icon")
def share_icon():
    s = Svg(1200, 630, 1)
    s.add(f'<rect width="1200" height="630" fill="{s.rad(("0", "#3FD6F1", 1), ("0.6", NEW_BLUE, 1), ("1", DARK_BLUE, 1), r=0.8)}"/>')
    _letters_pattern(s, 1200, 630, WHITE, 0.1, 40, 31, (60, 130))
    s.add(f'<g filter="{s.shadow(10, 10, 0.35)}"><rect x="330" y="90" width="540" height="280" rx="70" fill="{s.lin(WHITE, "#E6F7FB")}"/></g>')
    s.text(600, 300, "تلوان", 170, DARK_BLUE, 700, WHITE, 4)
    _tiles_row(s, 600, 392, 40, (GOLD, NEW_BLUE, GREEN_LIGHT, CORAL_LIGHT, GOLD))
    s.text(600, 530, "لعبة كلمات متقاطعة", 64, WHITE, 700, DEEP_BLUE, 6)
    return s


# The icons of the maker's other games in the house ads (190 x 190, drawn 184 wide on a phone).

def _house_icon(face, edge, draw):
    s = Svg(190, 190, 1)
    s.add(f'<g filter="{s.shadow(4, 4, 0.3)}"><rect x="10" y="10" width="170" height="170" rx="38" fill="{edge}"/></g>')
    s.add(f'<rect x="10" y="6" width="170" height="168" rx="38" fill="{s.lin(*face)}"/>')
    s.add(f'<path d="M30,40 Q95,8 160,40" fill="none" stroke="{WHITE}" stroke-opacity="0.25" stroke-width="8" stroke-linecap="round"/>')
    draw(s)
    return s


def _house_tiles(s, letters, colours):
    size, gap = 44, 8
    x0 = 95 - (len(letters) * size + (len(letters) - 1) * gap) / 2
    for i, (letter, colour) in enumerate(zip(letters, colours)):
        x = x0 + i * (size + gap)
        s.add(f'<rect x="{x:.1f}" y="118" width="{size}" height="{size}" rx="10" fill="{WHITE}"/>')
        s.text(x + size / 2, 150, letter, 26, colour, 700)


IMAGES["house/kalimat_alsir"] = lambda: _house_icon(
    (GOLD_LIGHT, GOLD_DARK), GOLD_EDGE,
    lambda s: (s.text(95, 98, "كلمة", 46, WHITE, 700, GOLD_EDGE, 4), _house_tiles(s, "رس", (GOLD_EDGE, GOLD_EDGE))))
IMAGES["house/huroof"] = lambda: _house_icon(
    (GREEN_LIGHT, GREEN), GREEN_EDGE,
    lambda s: (s.text(95, 98, "حروف", 42, WHITE, 700, GREEN_EDGE, 4), _house_tiles(s, "فرح", (CORAL, NEW_BLUE, GOLD_DARK))))
IMAGES["house/sual"] = lambda: _house_icon(
    (CORAL_LIGHT, CORAL), CORAL_EDGE, lambda s: s.text(95, 140, "؟", 130, WHITE, 700, CORAL_EDGE, 5))
IMAGES["house/fennaro"] = lambda: _house_icon(
    (NEW_BLUE, DEEP_BLUE), NAVY, lambda s: s.text(95, 135, "فنارو", 52, WHITE, 700, NAVY, 4))
IMAGES["house/tilwan_islamic"] = lambda: _house_icon(
    ("#4FC3A1", "#1E8C6E"), "#136650",
    lambda s: (s.add(f'<path d="M118,40 A40,40 0 1 0 118,112 A32,32 0 1 1 118,40 Z" fill="{GOLD_LIGHT}"/>'),
               s.text(95, 160, "تلوان", 44, WHITE, 700, "#136650", 4)))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "res-src", "ui")
    for name, fn in sorted(IMAGES.items()):
        path = os.path.join(out, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(fn().render())
    print(f"draw_ui: {len(IMAGES)} sources in {out}")


if __name__ == "__main__":
    main()
