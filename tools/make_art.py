#!/usr/bin/env python3
"""Writes the game's pictures as SVG files under assets/.

Every picture is generated here from a few templates, so the families (pawns, player
buttons, 60 building pictures, die faces, icons) stay consistent and can be made again:

    python3 tools/make_art.py            # writes into assets/
    python3 tools/make_art.py --check    # exits 1 when a file differs from what it writes

The window rasterises the SVG files at the size they are drawn (SDL2_image), so only
shapes the rasteriser knows are used: paths, rectangles, circles, ellipses, polygons,
linear and radial gradients. No text, no <use>, no filters.
"""

import argparse
import math
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

INK = "#1d2129"
WHITE = "#ffffff"
COLORS = {
    "RED": ("#db2828", "#8f1414", "#f7b3b3"),
    "BLUE": ("#2166db", "#113a85", "#b5cdf5"),
    "GREEN": ("#1fa647", "#0f5e26", "#b2e6c0"),
    "YELLOW": ("#f5c71a", "#9a7a05", "#fbe9a6"),
}


def svg(width, height, body, aspect=None):
    keep = f' preserveAspectRatio="{aspect}"' if aspect else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{keep}>\n{body}</svg>\n')


def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def star(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Pawns ------------------------------------------------------------------------------------

def pawn_classic(fill, dark, light):
    return svg(100, 100, f'''  <ellipse cx="50" cy="91" rx="30" ry="6" fill="#000" fill-opacity="0.25"/>
  <path d="M26 88 Q26 76 38 72 L42 52 Q30 46 32 33 Q34 14 50 13 Q66 14 68 33 Q70 46 58 52 L62 72 Q74 76 74 88 Z" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="43" cy="28" rx="7" ry="9" fill="{light}" fill-opacity="0.7"/>
  <rect x="30" y="80" width="40" height="6" rx="3" fill="{dark}" fill-opacity="0.6"/>
''')


def pawn_indicator(fill, dark, light):
    return svg(100, 100, f'''  <ellipse cx="50" cy="93" rx="18" ry="5" fill="#000" fill-opacity="0.25"/>
  <path d="M50 92 C40 74 20 58 20 38 C20 20 34 7 50 7 C66 7 80 20 80 38 C80 58 60 74 50 92 Z" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="50" cy="38" r="15" fill="{WHITE}" stroke="{dark}" stroke-width="3"/>
  <circle cx="50" cy="38" r="6" fill="{dark}"/>
''')


def pawn_vasteria(fill, dark, light):
    return svg(100, 100, f'''  <ellipse cx="50" cy="92" rx="28" ry="6" fill="#000" fill-opacity="0.25"/>
  <path d="M22 14 L78 14 L78 50 Q78 76 50 90 Q22 76 22 50 Z" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M50 22 L50 80 M30 42 L70 42" stroke="{light}" stroke-width="7" stroke-linecap="round"/>
  <path d="M22 14 L36 4 L50 14 L64 4 L78 14" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
''')


# Player buttons (235 x 130 cards) -------------------------------------------------------

def house_mark(x, y, s, color, opacity):
    return (f'  <path d="M{fmt(x)} {fmt(y + s * 0.45)} L{fmt(x + s / 2)} {fmt(y)} '
            f'L{fmt(x + s)} {fmt(y + s * 0.45)} L{fmt(x + s * 0.86)} {fmt(y + s * 0.45)} '
            f'L{fmt(x + s * 0.86)} {fmt(y + s)} L{fmt(x + s * 0.14)} {fmt(y + s)} '
            f'L{fmt(x + s * 0.14)} {fmt(y + s * 0.45)} Z" fill="{color}" '
            f'fill-opacity="{opacity}"/>\n')


def person_mark(x, y, s, color, opacity):
    return (f'  <circle cx="{fmt(x + s / 2)}" cy="{fmt(y + s * 0.25)}" r="{fmt(s * 0.22)}" '
            f'fill="{color}" fill-opacity="{opacity}"/>\n'
            f'  <path d="M{fmt(x + s * 0.1)} {fmt(y + s)} Q{fmt(x + s * 0.1)} {fmt(y + s * 0.5)} '
            f'{fmt(x + s / 2)} {fmt(y + s * 0.5)} Q{fmt(x + s * 0.9)} {fmt(y + s * 0.5)} '
            f'{fmt(x + s * 0.9)} {fmt(y + s)} Z" fill="{color}" fill-opacity="{opacity}"/>\n')


def home_button(style, fill, dark, light, active):
    mark = house_mark if style == "CLASSIC" else person_mark
    body = f'''  <rect x="2" y="4" width="231" height="124" rx="18" fill="#000" fill-opacity="0.18"/>
  <rect x="2" y="2" width="231" height="122" rx="18" fill="{fill}" stroke="{INK}" stroke-width="3"/>
  <rect x="86" y="9" width="140" height="108" rx="12" fill="{"#fff6d6" if active else "#fdfcf8"}"/>
  <circle cx="45" cy="63" r="33" fill="{WHITE}" stroke="{dark}" stroke-width="3"/>
'''
    body += mark(176, 52, 46, fill, 0.18)
    if active:
        # The active seat: a heavy gold frame and a star, not colour alone.
        body += f'''  <rect x="4.5" y="4.5" width="226" height="117" rx="16" fill="none" stroke="#f2b705" stroke-width="7"/>
  <rect x="1.5" y="1.5" width="232" height="123" rx="19" fill="none" stroke="{INK}" stroke-width="3"/>
  <polygon points="{points(star(17, 18, 15, 6.5))}" fill="#f2b705" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
'''
    return svg(235, 130, body)


# Buildings --------------------------------------------------------------------------------

def plate(body):
    return svg(100, 100, f'''  <rect x="3" y="3" width="94" height="94" rx="18" fill="{WHITE}" stroke="{INK}" stroke-width="4"/>
{body}''')


def house(x, y, w, h, fill, dark):
    roof = h * 0.45
    return (f'  <path d="M{fmt(x)} {fmt(y + roof)} L{fmt(x + w / 2)} {fmt(y)} L{fmt(x + w)} '
            f'{fmt(y + roof)} L{fmt(x + w * 0.9)} {fmt(y + roof)} L{fmt(x + w * 0.9)} '
            f'{fmt(y + h)} L{fmt(x + w * 0.1)} {fmt(y + h)} L{fmt(x + w * 0.1)} {fmt(y + roof)} Z" '
            f'fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <rect x="{fmt(x + w * 0.4)}" y="{fmt(y + h * 0.66)}" width="{fmt(w * 0.2)}" '
            f'height="{fmt(h * 0.34)}" fill="{dark}"/>\n')


def block(x, y, w, h, floors, fill, dark, roof=None):
    out = (f'  <rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="2" '
           f'fill="{fill}" stroke="{INK}" stroke-width="3"/>\n')
    cols = 2 if w < 40 else 3
    fh = h / (floors + 0.6)
    for f in range(floors):
        for c in range(cols):
            wx = x + w * (c + 0.5) / cols - w / (cols * 4)
            wy = y + fh * (f + 0.35)
            out += (f'  <rect x="{fmt(wx)}" y="{fmt(wy)}" width="{fmt(w / (cols * 2))}" '
                    f'height="{fmt(fh * 0.5)}" fill="{WHITE}" fill-opacity="0.85"/>\n')
    if roof:
        out += roof
    return out


def buildings_classic(kind, fill, dark):
    if kind == "mustakil":
        return plate(house(25, 20, 50, 62, fill, dark))
    if kind == "dubleks":
        return plate(house(10, 28, 38, 50, fill, dark) + house(52, 28, 38, 50, fill, dark))
    if kind == "tripleks":
        return plate(house(8, 40, 28, 40, fill, dark) + house(36, 22, 28, 40, fill, dark) +
                     house(64, 40, 28, 40, fill, dark))
    if kind == "apartman":
        return plate(house(12, 12, 34, 36, fill, dark) + house(54, 12, 34, 36, fill, dark) +
                     house(12, 52, 34, 36, fill, dark) + house(54, 52, 34, 36, fill, dark))
    # A hotel: one wide building with a flag on top.
    return plate(block(14, 34, 72, 52, 3, fill, dark) +
                 f'  <path d="M50 34 L50 12 L66 17 L50 22" fill="{fill}" stroke="{INK}" '
                 f'stroke-width="3" stroke-linejoin="round"/>\n')


def buildings_new(kind, fill, dark):
    floors = {"mustakil": 1, "dubleks": 2, "tripleks": 3, "apartman": 4, "otel": 5}[kind]
    if kind == "otel":
        return plate(block(22, 12, 56, 76, 5, fill, dark) +
                     f'  <polygon points="{points(star(50, 20, 7, 3))}" fill="{WHITE}"/>\n')
    h = 18 + floors * 15
    w = 36 if floors < 3 else 44
    return plate(block(50 - w / 2, 88 - h, w, h, floors, fill, dark,
                       f'  <rect x="{fmt(50 - w / 2 - 4)}" y="{fmt(84 - h)}" width="{fmt(w + 8)}" '
                       f'height="6" rx="2" fill="{dark}"/>\n'))


def tower(x, y, w, h, fill, dark):
    teeth = ""
    step = w / 5
    for i in range(3):
        teeth += (f'  <rect x="{fmt(x + step * 2 * i)}" y="{fmt(y - 8)}" width="{fmt(step)}" '
                  f'height="9" fill="{fill}" stroke="{INK}" stroke-width="2.5"/>\n')
    return (teeth + f'  <rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M{fmt(x + w * 0.3)} {fmt(y + h)} L{fmt(x + w * 0.3)} {fmt(y + h * 0.6)} '
            f'Q{fmt(x + w / 2)} {fmt(y + h * 0.4)} {fmt(x + w * 0.7)} {fmt(y + h * 0.6)} '
            f'L{fmt(x + w * 0.7)} {fmt(y + h)} Z" fill="{dark}"/>\n')


def buildings_vasteria(kind, fill, dark):
    thatch = "#c89b4a"
    if kind == "mustakil":
        # A hut with a thatched roof.
        return plate(f'  <rect x="28" y="50" width="44" height="34" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
                     f'  <path d="M20 54 L50 22 L80 54 Z" fill="{thatch}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
                     f'  <rect x="44" y="66" width="12" height="18" fill="{dark}"/>\n')
    if kind == "dubleks":
        return plate(f'  <rect x="16" y="46" width="68" height="38" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
                     f'  <path d="M10 50 L30 24 L70 24 L90 50 Z" fill="{thatch}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n'
                     f'  <rect x="30" y="64" width="12" height="20" fill="{dark}"/>\n'
                     f'  <rect x="58" y="58" width="14" height="12" fill="{WHITE}" fill-opacity="0.85"/>\n')
    if kind == "tripleks":
        return plate(tower(58, 30, 26, 56, fill, dark) +
                     f'  <rect x="14" y="50" width="44" height="36" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n'
                     f'  <path d="M9 54 L36 30 L60 54 Z" fill="{thatch}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>\n')
    if kind == "apartman":
        return plate(tower(14, 30, 24, 56, fill, dark) + tower(62, 30, 24, 56, fill, dark) +
                     f'  <rect x="36" y="46" width="28" height="40" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n')
    # A castle: keep between two towers, with a banner.
    return plate(tower(10, 36, 22, 50, fill, dark) + tower(68, 36, 22, 50, fill, dark) +
                 tower(33, 26, 34, 60, fill, dark) +
                 f'  <path d="M50 18 L50 4 L64 8 L50 12" fill="{fill}" stroke="{INK}" stroke-width="2.5"/>\n')


def mortgage():
    return svg(100, 100, f'''  <rect x="3" y="3" width="94" height="94" rx="18" fill="#b71c1c" stroke="{INK}" stroke-width="4"/>
  <path d="M34 46 L34 34 Q34 18 50 18 Q66 18 66 34 L66 46" fill="none" stroke="{WHITE}" stroke-width="8"/>
  <rect x="24" y="44" width="52" height="40" rx="6" fill="{WHITE}"/>
  <circle cx="50" cy="60" r="6" fill="#b71c1c"/>
  <rect x="47" y="62" width="6" height="12" fill="#b71c1c"/>
''')


# Dice -----------------------------------------------------------------------------------

PIPS = {1: [(50, 50)], 2: [(28, 28), (72, 72)], 3: [(27, 27), (50, 50), (73, 73)],
        4: [(28, 28), (72, 28), (28, 72), (72, 72)],
        5: [(27, 27), (73, 27), (50, 50), (27, 73), (73, 73)],
        6: [(28, 25), (72, 25), (28, 50), (72, 50), (28, 75), (72, 75)]}


def die(n, pip="#1d2129", face="#fffdf7"):
    body = (f'  <rect x="4" y="7" width="92" height="90" rx="18" fill="#000" fill-opacity="0.25"/>\n'
            f'  <rect x="3" y="3" width="92" height="90" rx="18" fill="{face}" stroke="{INK}" stroke-width="4"/>\n')
    for x, y in PIPS[n]:
        color = "#c62828" if n == 1 else pip
        body += f'  <circle cx="{x - 1}" cy="{y - 2}" r="{11 if n == 1 else 8.5}" fill="{color}"/>\n'
    return svg(100, 100, body)


def roll_icon():
    def small(x, y, angle, pips):
        body = f'  <g transform="translate({x} {y}) rotate({angle})">\n'
        body += '    <rect x="-26" y="-26" width="52" height="52" rx="11" fill="#ffffff" stroke="#0b2a5c" stroke-width="3"/>\n'
        for px, py in pips:
            body += f'    <circle cx="{px}" cy="{py}" r="5" fill="#1a4fa8"/>\n'
        return body + '  </g>\n'
    return svg(120, 100, small(38, 56, -14, [(-12, -12), (0, 0), (12, 12)]) +
               small(84, 44, 12, [(-12, -12), (12, -12), (-12, 12), (12, 12)]))


# Cards ----------------------------------------------------------------------------------

def question(cx, cy, s, color):
    return (f'  <path d="M{fmt(cx - s * 0.5)} {fmt(cy - s * 0.45)} Q{fmt(cx - s * 0.5)} '
            f'{fmt(cy - s)} {fmt(cx)} {fmt(cy - s)} Q{fmt(cx + s * 0.55)} {fmt(cy - s)} '
            f'{fmt(cx + s * 0.55)} {fmt(cy - s * 0.5)} Q{fmt(cx + s * 0.55)} {fmt(cy - s * 0.15)} '
            f'{fmt(cx)} {fmt(cy + s * 0.05)} L{fmt(cx)} {fmt(cy + s * 0.35)}" fill="none" '
            f'stroke="{color}" stroke-width="{fmt(s * 0.28)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'  <circle cx="{fmt(cx)}" cy="{fmt(cy + s * 0.8)}" r="{fmt(s * 0.17)}" fill="{color}"/>\n')


def chest_shape(cx, cy, s, fill, band):
    w, h = s * 1.6, s * 1.1
    x, y = cx - w / 2, cy - h / 2
    return (f'  <path d="M{fmt(x)} {fmt(y + h * 0.4)} Q{fmt(x)} {fmt(y)} {fmt(cx)} {fmt(y)} '
            f'Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + h * 0.4)} Z" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{fmt(s * 0.07)}"/>\n'
            f'  <rect x="{fmt(x)}" y="{fmt(y + h * 0.4)}" width="{fmt(w)}" height="{fmt(h * 0.6)}" '
            f'fill="{fill}" stroke="{INK}" stroke-width="{fmt(s * 0.07)}"/>\n'
            f'  <rect x="{fmt(cx - s * 0.12)}" y="{fmt(y)}" width="{fmt(s * 0.24)}" height="{fmt(h)}" '
            f'fill="{band}"/>\n'
            f'  <rect x="{fmt(cx - s * 0.16)}" y="{fmt(y + h * 0.32)}" width="{fmt(s * 0.32)}" '
            f'height="{fmt(s * 0.3)}" rx="{fmt(s * 0.05)}" fill="{INK}"/>\n')


def card(kind):
    head, paper = ("#ef7d1a", "#fff7ea") if kind == "chance" else ("#2a8c8c", "#eefaf8")
    body = f'''  <rect x="4" y="8" width="592" height="438" rx="30" fill="#000" fill-opacity="0.2"/>
  <rect x="3" y="3" width="594" height="440" rx="30" fill="{paper}" stroke="{INK}" stroke-width="5"/>
  <path d="M3 96 L3 33 Q3 3 33 3 L567 3 Q597 3 597 33 L597 96 Z" fill="{head}" stroke="{INK}" stroke-width="5"/>
  <rect x="20" y="112" width="560" height="310" rx="18" fill="none" stroke="{head}" stroke-width="3" stroke-opacity="0.5"/>
'''
    for x in (70, 530):
        if kind == "chance":
            body += question(x, 50, 34, WHITE)
        else:
            body += chest_shape(x, 50, 40, "#b8742a", "#f2c14e")
    return svg(600, 446, body)


# Deed buttons (white icons on the blue buttons) -----------------------------------------

def icon(body):
    return svg(100, 100, body)


STROKE = f'fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'


def deed_icons():
    return {
        "buy": icon(f'  <path d="M22 38 L78 38 L72 88 L28 88 Z" fill="{WHITE}"/>\n'
                    f'  <path d="M36 42 L36 28 Q36 12 50 12 Q64 12 64 28 L64 42" {STROKE}/>\n'),
        "auction": icon(f'  <rect x="14" y="24" width="46" height="24" rx="6" fill="{WHITE}" transform="rotate(-35 37 36)"/>\n'
                        f'  <path d="M46 50 L84 86" {STROKE}/>\n'
                        f'  <rect x="10" y="82" width="46" height="10" rx="4" fill="{WHITE}"/>\n'),
        "build": icon(house_mark(10, 18, 62, WHITE, 1) +
                      f'  <circle cx="74" cy="72" r="20" fill="{WHITE}"/>\n'
                      f'  <path d="M74 62 L74 82 M64 72 L84 72" stroke="#2a6ccc" stroke-width="6" stroke-linecap="round"/>\n'),
        "rent": icon(f'  <rect x="10" y="26" width="80" height="48" rx="8" fill="{WHITE}"/>\n'
                     f'  <circle cx="50" cy="50" r="13" fill="#2a6ccc"/>\n'
                     f'  <circle cx="22" cy="50" r="5" fill="#2a6ccc"/>\n'
                     f'  <circle cx="78" cy="50" r="5" fill="#2a6ccc"/>\n'),
        "trade": icon(f'  <path d="M16 34 L80 34 M64 18 L80 34 L64 50" {STROKE}/>\n'
                      f'  <path d="M84 68 L20 68 M36 52 L20 68 L36 84" {STROKE}/>\n'),
        "sell": icon(house_mark(10, 18, 62, WHITE, 1) +
                     f'  <circle cx="74" cy="72" r="20" fill="{WHITE}"/>\n'
                     f'  <path d="M64 72 L84 72" stroke="#c62828" stroke-width="6" stroke-linecap="round"/>\n'),
        "mortgage": icon(f'  <path d="M32 46 L32 32 Q32 14 50 14 Q68 14 68 32 L68 46" {STROKE}/>\n'
                         f'  <rect x="20" y="44" width="60" height="44" rx="8" fill="{WHITE}"/>\n'
                         f'  <circle cx="50" cy="64" r="7" fill="#2a6ccc"/>\n'),
        "redeem": icon(f'  <path d="M32 46 L32 30 Q32 12 50 12 Q66 12 68 26" {STROKE}/>\n'
                       f'  <rect x="20" y="44" width="60" height="44" rx="8" fill="{WHITE}"/>\n'
                       f'  <circle cx="50" cy="64" r="7" fill="#2a6ccc"/>\n'),
        "cancel": icon(f'  <path d="M24 24 L76 76 M76 24 L24 76" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round"/>\n'),
    }


# Owner markers: one shape per seat, white with a dark edge, tinted by the player's colour --

def owner_marks():
    edge = f'fill="{WHITE}" stroke="{INK}" stroke-width="9" stroke-linejoin="round"'
    return {
        "1": svg(100, 100, f'  <circle cx="50" cy="50" r="42" {edge}/>\n'),
        "2": svg(100, 100, f'  <rect x="9" y="9" width="82" height="82" rx="6" {edge}/>\n'),
        "3": svg(100, 100, f'  <polygon points="50,6 95,90 5,90" {edge}/>\n'),
        "4": svg(100, 100, f'  <polygon points="50,4 96,50 50,96 4,50" {edge}/>\n'),
    }


# Square pictures --------------------------------------------------------------------------

def square_icons():
    return {
        "start": svg(100, 100, '  <path d="M88 50 L52 16 L52 34 L12 34 L12 66 L52 66 L52 84 Z" fill="#d62f2f" stroke="#1d2129" stroke-width="5" stroke-linejoin="round"/>\n'),
        "jail": svg(100, 100, '  <rect x="10" y="12" width="80" height="78" rx="6" fill="#f5a623" stroke="#1d2129" stroke-width="5"/>\n'
                    + "".join(f'  <rect x="{x}" y="12" width="7" height="78" fill="#1d2129"/>\n' for x in (26, 42, 58, 74))
                    + '  <rect x="10" y="44" width="80" height="7" fill="#1d2129"/>\n'),
        "park": svg(100, 100, '  <rect x="44" y="58" width="12" height="34" fill="#7a4a1e" stroke="#1d2129" stroke-width="3"/>\n'
                    '  <circle cx="50" cy="38" r="30" fill="#2e9e4f" stroke="#1d2129" stroke-width="4"/>\n'
                    '  <circle cx="38" cy="30" r="8" fill="#7fd08f" fill-opacity="0.7"/>\n'),
        "gojail": svg(100, 100, '  <path d="M50 6 L88 20 L84 58 Q78 82 50 94 Q22 82 16 58 L12 20 Z" fill="#1f4fa8" stroke="#1d2129" stroke-width="5" stroke-linejoin="round"/>\n'
                      f'  <polygon points="{points(star(50, 48, 24, 10))}" fill="#f2c14e" stroke="#1d2129" stroke-width="3" stroke-linejoin="round"/>\n'),
        "chance": svg(100, 100, '  <rect x="12" y="6" width="76" height="88" rx="12" fill="#ef7d1a" stroke="#1d2129" stroke-width="5"/>\n'
                      + question(50, 48, 26, WHITE)),
        "chest": svg(100, 100, chest_shape(50, 52, 46, "#b8742a", "#f2c14e")),
        "tax": svg(100, 100, '  <ellipse cx="50" cy="74" rx="36" ry="12" fill="#c9a227" stroke="#1d2129" stroke-width="4"/>\n'
                   '  <ellipse cx="50" cy="58" rx="36" ry="12" fill="#e2bc3c" stroke="#1d2129" stroke-width="4"/>\n'
                   '  <ellipse cx="50" cy="42" rx="36" ry="12" fill="#f2d35b" stroke="#1d2129" stroke-width="4"/>\n'
                   '  <path d="M50 12 L50 32 M40 22 L50 32 L60 22" fill="none" stroke="#c62828" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n'),
        "mall": svg(100, 100, '  <path d="M14 40 L86 40 L80 90 L20 90 Z" fill="#6d5fd3" stroke="#1d2129" stroke-width="5" stroke-linejoin="round"/>\n'
                    '  <path d="M34 44 L34 28 Q34 10 50 10 Q66 10 66 28 L66 44" fill="none" stroke="#1d2129" stroke-width="6" stroke-linecap="round"/>\n'
                    '  <rect x="30" y="56" width="40" height="8" rx="4" fill="#ffffff" fill-opacity="0.8"/>\n'),
        "bridge": svg(100, 100, '  <path d="M6 62 Q50 18 94 62" fill="none" stroke="#1d2129" stroke-width="7"/>\n'
                      '  <rect x="4" y="60" width="92" height="10" fill="#5f6f7a" stroke="#1d2129" stroke-width="3"/>\n'
                      + "".join(f'  <rect x="{x}" y="{y}" width="4" height="{62 - y}" fill="#1d2129"/>\n' for x, y in ((22, 44), (36, 36), (48, 33), (60, 36), (74, 44)))
                      + '  <path d="M4 84 Q18 76 32 84 Q46 92 60 84 Q74 76 96 84" fill="none" stroke="#3a8fd6" stroke-width="5"/>\n'),
    }


# Board backgrounds ----------------------------------------------------------------------

def board_world():
    body = '''  <rect width="1000" height="1000" fill="#dfeee7"/>
  <radialGradient id="glow" cx="500" cy="500" r="420" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#f4fbf7"/>
    <stop offset="1" stop-color="#cfe5da"/>
  </radialGradient>
  <rect x="130" y="130" width="740" height="740" fill="url(#glow)"/>
  <circle cx="500" cy="500" r="300" fill="none" stroke="#9cc3b2" stroke-width="6"/>
  <ellipse cx="500" cy="500" rx="120" ry="300" fill="none" stroke="#b5d4c6" stroke-width="4"/>
  <ellipse cx="500" cy="500" rx="220" ry="300" fill="none" stroke="#b5d4c6" stroke-width="4"/>
  <path d="M200 500 L800 500 M228 380 L772 380 M228 620 L772 620 M300 270 L700 270 M300 730 L700 730" stroke="#b5d4c6" stroke-width="4"/>
'''
    return svg(1000, 1000, body)


def board_vasteria():
    body = '''  <rect width="1000" height="1000" fill="#eadcb8"/>
  <radialGradient id="glow" cx="500" cy="500" r="430" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#f8efd6"/>
    <stop offset="1" stop-color="#e2cf9f"/>
  </radialGradient>
  <rect x="130" y="130" width="740" height="740" fill="url(#glow)"/>
  <path d="M150 860 L300 640 L390 760 L520 520 L640 720 L720 610 L850 860 Z" fill="#d6c193" stroke="#b9a06a" stroke-width="4" stroke-linejoin="round"/>
  <path d="M520 520 L560 590 L540 580 L520 610 L500 578 L480 590 Z" fill="#f8efd6"/>
'''
    body += f'  <polygon points="{points(star(500, 500, 290, 40, 8, -90))}" fill="none" stroke="#c7ae78" stroke-width="4"/>\n'
    body += '  <circle cx="500" cy="500" r="300" fill="none" stroke="#c7ae78" stroke-width="6"/>\n'
    return svg(1000, 1000, body)


# ------------------------------------------------------------------------------------------

def all_files():
    files = {}
    pawn_styles = {"CLASSIC": pawn_classic, "INDICATOR": pawn_indicator, "VASTERIA": pawn_vasteria}
    for style, make in pawn_styles.items():
        for color, (fill, dark, light) in COLORS.items():
            files[f"Textures/Player/{style}/{color}.svg"] = make(fill, dark, light)
    for style in ("CLASSIC", "NEW"):
        for color, (fill, dark, light) in COLORS.items():
            files[f"Textures/Home/{style}/cl_home_{color}.svg"] = home_button(style, fill, dark, light, False)
            files[f"Textures/Home/{style}/cl_home_{color}_active.svg"] = home_button(style, fill, dark, light, True)
    styles = {"CLASSIC": buildings_classic, "NEW": buildings_new, "VASTERIA": buildings_vasteria}
    for style, make in styles.items():
        for kind in ("mustakil", "dubleks", "tripleks", "apartman", "otel"):
            for color, (fill, dark, _) in COLORS.items():
                files[f"Textures/gfx/{style}/cl_{kind}_{color.lower()}.svg"] = make(kind, fill, dark)
    files["Textures/gfx/mortgage.svg"] = mortgage()
    for n in range(1, 7):
        files[f"DiceSides/{n}.svg"] = die(n)
    files["Textures/UI/roll.svg"] = roll_icon()
    files["Textures/Cards/chance.svg"] = card("chance")
    files["Textures/Cards/chest.svg"] = card("chest")
    for name, text in deed_icons().items():
        files[f"Textures/Deed/{name}.svg"] = text
    for name, text in owner_marks().items():
        files[f"Textures/Owner/{name}.svg"] = text
    for name, text in square_icons().items():
        files[f"Textures/Squares/{name}.svg"] = text
    files["Textures/Board/world.svg"] = board_world()
    files["Textures/Board/vasteria.svg"] = board_vasteria()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with the files")
    parser.add_argument("--out", default=ASSETS, help="assets folder (default: the repo's)")
    args = parser.parse_args()
    stale = []
    for rel, text in sorted(all_files().items()):
        path = os.path.join(args.out, rel)
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current == text:
            continue
        stale.append(rel)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path + ".tmp", "w", encoding="utf-8") as out:
                out.write(text)
            os.replace(path + ".tmp", path)
    if args.check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    if not args.check:
        print(f"{len(stale)} picture(s) written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
