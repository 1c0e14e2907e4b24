#!/usr/bin/env python3
"""Draws the minigames' art (menu, cost pop-up, bonus announcement, win pop-up, coin rain, spin
wheel, scratch card, lucky cards, quick-time event) and writes its manifest.

Run from anywhere: python3 tools/minigames_art/make_minigames_art.py
Writes assets/art/minigames/*.svg, assets/library/later/minigames.json and (the level games)
assets/library/later/levelgames.json, then run
tools/manifest_sizes.py so the manifest carries every picture's size.
The output is committed; the script is deterministic so a re-run only changes what was edited.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_games_art  # noqa: E402  (the level games' screens, in their own manifest)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART_DIR = os.path.join(ROOT, "assets", "art", "minigames")
# Read when the first minigame screen is made, not at start (see Library::loadLater).
MANIFEST = os.path.join(ROOT, "assets", "library", "later", "minigames.json")
ART_REF = "minigames/"

BLUSH, ROSE, PLUM, CREAM = "#F7C6D9", "#E85D9A", "#6B2D5C", "#FFF6EC"
GOLD, MINT, LAVENDER, INK, WHITE = "#E8B64C", "#8FD3C1", "#B9A7E8", "#3A2E39", "#FFFFFF"
ROSE_LIGHT, ROSE_DARK = "#F28DB8", "#B8407A"
PLUM_LIGHT, PLUM_DARK = "#8E4A80", "#4F1F44"
GOLD_DARK, GOLD_LIGHT = "#C9953A", "#F6D98A"
MINT_LIGHT, MINT_DARK = "#BDEBDF", "#5FAF9B"
LAV_LIGHT, LAV_DARK = "#D9CFF5", "#8F7CC8"
BLUSH_DARK, CREAM_DARK = "#E3A3BE", "#EAD5C4"
SILVER, SILVER_LIGHT, SILVER_DARK = "#C9C3CF", "#ECE8F0", "#9A93A3"

FONT = 'font-family="Quicksand" font-weight="bold"'

written = []
symbols = {}


def n(v):
    """Short, stable number text."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


def num(v):
    """A manifest number: short and stable."""
    v = round(v, 3)
    return int(v) if v == int(v) else v


def svg(x, y, w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" '
            f'viewBox="{n(x)} {n(y)} {n(w)} {n(h)}">\n{d}{body}\n</svg>\n')


def save(name, text):
    os.makedirs(ART_DIR, exist_ok=True)
    with open(os.path.join(ART_DIR, name), "w", encoding="utf-8") as f:
        f.write(text)
    written.append(name)
    return ART_REF + name


def vgrad(gid, top, bottom, mid=None):
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def rgrad(gid, colour, inner=1.0, outer=0.0, r="0.5"):
    return (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="{r}">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{outer}"/></radialGradient>')


def svg_text(x, y, s, size, fill=PLUM, anchor="middle", stroke=None, sw=0):
    s = s.replace("&", "&amp;")
    st = f' stroke="{stroke}" stroke-width="{n(sw)}" paint-order="stroke" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{n(x)}" y="{n(y)}" text-anchor="{anchor}" {FONT} font-size="{n(size)}" '
            f'fill="{fill}"{st}>{s}</text>')


# ----------------------------------------------------------------------------------------
# Manifest helpers

def text(name, x, y, w, h, s, size, colour=PLUM, bold=True, align="centre"):
    return {"name": name, "x": x, "y": y, "touch": False,
            "text": {"text": s, "size": size, "colour": colour, "align": align, "width": w,
                     "height": h, "bold": bold}}


def centred_text(name, cx, cy, w, s, size, colour=PLUM):
    h = round(size * 1.35)
    return text(name, cx - w / 2, round(cy - size * 0.68), w, h, s, size, colour)


def child(name, symbol, x=0, y=0, **extra):
    c = {"name": name, "symbol": symbol}
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(extra)
    return c


def frame(art=None, origin=None, children=None, **extra):
    f = {}
    if art:
        f["art"] = art
    if origin is not None and list(origin) != [0, 0]:
        f["origin"] = list(origin)
    if children:
        f["children"] = children
    f.update(extra)
    return f


# ----------------------------------------------------------------------------------------
# Shared shapes

def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{n(cx + r*math.cos(a))} {n(cy + r*math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, fill=GOLD, stroke=GOLD_DARK):
    return (f'<path d="{star_path(cx, cy, r, r*0.45)}" fill="{fill}" stroke="{stroke}" '
            'stroke-width="1.5" stroke-linejoin="round"/>')


def twinkle_path(r, waist=0.18):
    w = r * waist
    return (f"M0 {n(-r)} Q{n(w)} {n(-w)} {n(r)} 0 Q{n(w)} {n(w)} 0 {n(r)} "
            f"Q{n(-w)} {n(w)} {n(-r)} 0 Q{n(-w)} {n(-w)} 0 {n(-r)} Z")


def coin(cx, cy, r=13):
    return (f'<g transform="translate({n(cx)} {n(cy)})"><circle r="{n(r)}" fill="{GOLD}" '
            f'stroke="{GOLD_DARK}" stroke-width="{n(max(2, r*0.14))}"/><circle r="{n(r*0.66)}" fill="none" '
            f'stroke="{GOLD_LIGHT}" stroke-width="{n(max(1.5, r*0.12))}"/>'
            f'<path d="{star_path(0, r*0.03, r*0.4, r*0.18)}" fill="{GOLD_DARK}"/>'
            f'<ellipse cx="{n(-r*0.35)}" cy="{n(-r*0.45)}" rx="{n(r*0.3)}" ry="{n(r*0.16)}" '
            f'fill="{WHITE}" opacity="0.6"/></g>')


def coin_stack(cx, cy, s=1.0):
    out = []
    for i in range(3):
        y = cy + 10 * s - i * 7 * s
        out.append(f'<ellipse cx="{n(cx)}" cy="{n(y)}" rx="{n(16*s)}" ry="{n(6*s)}" fill="{GOLD}" '
                   f'stroke="{GOLD_DARK}" stroke-width="2"/>')
    out.append(coin(cx + 10 * s, cy - 8 * s, 11 * s))
    return "".join(out)


def scratch_ticket(cx, cy, s=1.0, rot=0):
    return (f'<g transform="translate({n(cx)} {n(cy)}) rotate({n(rot)}) scale({n(s)})">'
            f'<rect x="-22" y="-15" width="44" height="30" rx="5" fill="{LAVENDER}" stroke="{LAV_DARK}" '
            'stroke-width="2.5"/>'
            f'<rect x="-16" y="-9" width="32" height="18" rx="3" fill="{SILVER}" stroke="{SILVER_DARK}" '
            'stroke-width="1.5"/>'
            f'<path d="M-12 4 Q-4 -8 4 2 T14 -3" fill="none" stroke="{SILVER_LIGHT}" stroke-width="3" '
            'stroke-linecap="round"/>'
            f'<path d="{star_path(15, -11, 5, 2.2)}" fill="{GOLD}"/></g>')


def panel(x, y, w, h, gid, header_h=0, r=30, dim=True):
    """A cream panel with its shadow (and a blush header band), on a dimmed stage."""
    defs = vgrad(gid, WHITE, CREAM)
    body = ""
    if dim:
        body += f'<rect x="0" y="0" width="1024" height="600" fill="{INK}" opacity="0.5"/>'
    body += (f'<rect x="{n(x+8)}" y="{n(y+12)}" width="{n(w)}" height="{n(h)}" rx="{r}" '
             f'fill="{INK}" opacity="0.3"/>'
             f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{r}" '
             f'fill="url(#{gid})" stroke="{ROSE}" stroke-width="3"/>')
    if header_h:
        hy = y + header_h
        body += (f'<path d="M{n(x+1.5)} {n(hy)} V{n(y+r)} Q{n(x+1.5)} {n(y+1.5)} {n(x+r)} {n(y+1.5)} '
                 f'H{n(x+w-r)} Q{n(x+w-1.5)} {n(y+1.5)} {n(x+w-1.5)} {n(y+r)} V{n(hy)} Z" '
                 f'fill="{BLUSH}"/>'
                 f'<line x1="{n(x+1.5)}" y1="{n(hy)}" x2="{n(x+w-1.5)}" y2="{n(hy)}" stroke="{ROSE}" '
                 'stroke-width="2"/>')
    return defs, body


def pill(w, h, top, bottom, stroke, gid):
    r = h / 2
    defs = vgrad(gid, top, bottom)
    body = (f'<rect x="{n(-w/2+4)}" y="{n(-h/2+6)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'fill="{INK}" opacity="0.22"/>'
            f'<rect x="{n(-w/2)}" y="{n(-h/2)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'fill="url(#{gid})" stroke="{stroke}" stroke-width="3"/>'
            f'<rect x="{n(-w/2+20)}" y="{n(-h/2+4)}" width="{n(w-40)}" height="{n(h*0.2)}" '
            f'rx="{n(h*0.1)}" fill="{WHITE}" opacity="0.3"/>')
    return defs, body


def button(file, w, h, top, bottom, stroke, gid, extra=""):
    d, b = pill(w, h, top, bottom, stroke, gid)
    return frame(save(file, svg(-w / 2 - 3, -h / 2 - 3, w + 10, h + 12, b + extra, d)),
                 [-w / 2 - 3, -h / 2 - 3])


def transparent(file, w, h):
    """An unseen box: what a hit area or a reveal spot needs is its size."""
    return frame(save(file, svg(-w / 2, -h / 2, w, h,
                                f'<rect x="{n(-w/2)}" y="{n(-h/2)}" width="{n(w)}" height="{n(h)}" '
                                'fill="#FFFFFF" fill-opacity="0"/>')), [-w / 2, -h / 2])


# ----------------------------------------------------------------------------------------
# The close button, shared by every screen

def close_button():
    body = (f'<circle cx="3" cy="5" r="26" fill="{INK}" opacity="0.25"/>'
            f'<circle r="26" fill="url(#cx)" stroke="{PLUM_DARK}" stroke-width="3"/>'
            f'<path d="M-9 -9 L9 9 M9 -9 L-9 9" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="-7" cy="-14" rx="10" ry="5" fill="{WHITE}" opacity="0.3"/>')
    return frame(save("bt_close.svg", svg(-30, -30, 62, 64, body, vgrad("cx", ROSE_LIGHT, ROSE_DARK))),
                 [-30, -30])


# ----------------------------------------------------------------------------------------
# Menu: six game tiles

def tile_picture(k):
    """The game's picture, in a box of about 120 x 100 centred on (0, -18)."""
    if k == 0:  # spin wheel: a little slot cabinet with its lever
        return (f'<rect x="-42" y="-62" width="76" height="86" rx="14" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="3"/>'
                f'<rect x="-32" y="-44" width="56" height="44" rx="6" fill="{CREAM}" stroke="{ROSE_DARK}" stroke-width="2"/>'
                + coin(-4, -22, 13) +
                f'<path d="M-32 -22 h-6 M24 -22 h6" stroke="{GOLD_DARK}" stroke-width="4" stroke-linecap="round"/>'
                f'<rect x="42" y="-46" width="6" height="50" rx="3" fill="{SILVER_DARK}"/>'
                f'<circle cx="45" cy="-50" r="10" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
                f'<rect x="-34" y="8" width="60" height="8" rx="4" fill="{ROSE_DARK}"/>')
    if k == 1:  # scratch card
        return (f'<g transform="rotate(-8)"><rect x="-50" y="-58" width="100" height="72" rx="10" fill="{LAVENDER}" stroke="{LAV_DARK}" stroke-width="3"/>'
                f'<rect x="-40" y="-48" width="80" height="52" rx="6" fill="{SILVER}" stroke="{SILVER_DARK}" stroke-width="2"/>'
                f'<path d="M-34 -6 Q-20 -34 -4 -14 T28 -30" fill="none" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>'
                f'<path d="{star_path(-4, -16, 10, 4)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5"/></g>'
                + coin(40, 2, 15))
    if k == 2:  # memory: two cards, one face up
        return (f'<g transform="rotate(-10 -20 -18)"><rect x="-52" y="-60" width="56" height="78" rx="8" fill="{PLUM}" stroke="{PLUM_DARK}" stroke-width="3"/>'
                f'<path d="M-24 -40 L-12 -21 L-24 -2 L-36 -21 Z" fill="none" stroke="{BLUSH}" stroke-width="3"/></g>'
                f'<g transform="rotate(8 22 -18)"><rect x="-6" y="-60" width="56" height="78" rx="8" fill="{WHITE}" stroke="{ROSE}" stroke-width="3"/>'
                f'<path d="M22 -8 C2 -22 8 -42 22 -32 C36 -42 42 -22 22 -8 Z" fill="{ROSE}"/></g>')
    if k == 3:  # pawns: two pawns on a board
        pawn = lambda x, c, e: (f'<g transform="translate({x} 0)"><circle cx="0" cy="-44" r="11" fill="{c}" stroke="{e}" stroke-width="2.5"/>'
                                f'<path d="M-8 -34 Q0 -30 8 -34 L12 -2 H-12 Z" fill="{c}" stroke="{e}" stroke-width="2.5" stroke-linejoin="round"/>'
                                f'<rect x="-18" y="-4" width="36" height="10" rx="4" fill="{c}" stroke="{e}" stroke-width="2.5"/></g>')
        board = "".join(f'<rect x="{-54 + 18*i}" y="8" width="18" height="12" fill="{CREAM if i % 2 else BLUSH_DARK}"/>' for i in range(6))
        return board + pawn(-22, MINT, MINT_DARK) + pawn(24, ROSE, ROSE_DARK)
    if k == 4:  # catch: a basket and falling goodies
        return (f'<path d="M-44 -12 H44 L34 24 H-34 Z" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M-38 0 H38 M-28 -12 L-22 24 M0 -12 V24 M28 -12 L22 24" stroke="{GOLD_DARK}" stroke-width="2"/>'
                f'<path d="M-32 -12 Q0 -40 32 -12" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
                f'<path d="M-10 -72 q-8 8 0 14 q8 -6 0 -14 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2"/>'
                + star(22, -58, 11) + coin(-30, -50, 10))
    # hide-and-seek: a magnifying glass over a dress
    return (f'<path d="M-30 -60 Q-20 -54 -10 -60 L-8 -44 L6 0 Q-20 8 -46 0 L-32 -44 Z" fill="{LAVENDER}" stroke="{LAV_DARK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="16" cy="-30" r="26" fill="{WHITE}" fill-opacity="0.55" stroke="{PLUM}" stroke-width="6"/>'
            f'<path d="M34 -12 L52 8" stroke="{PLUM}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M4 -42 Q10 -48 18 -46" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>')


GAME_NAMES = ("Lucky Spin", "Scratch", "Memory", "Pawns", "Catch", "Hide & Seek")
TILE_FILLS = ((BLUSH, ROSE), (LAV_LIGHT, LAV_DARK), (MINT_LIGHT, MINT_DARK), (BLUSH, ROSE),
              (GOLD_LIGHT, GOLD_DARK), (LAV_LIGHT, LAV_DARK))


def game_tile(k):
    top, edge = TILE_FILLS[k]
    defs = vgrad(f"t{k}", WHITE, top)
    # 160 wide with 60 between: a seat of the hall behind the menu falls between two tiles.
    body = (f'<rect x="-77" y="-84" width="160" height="180" rx="24" fill="{INK}" opacity="0.2"/>'
            f'<rect x="-80" y="-90" width="160" height="180" rx="24" fill="url(#t{k})" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="0" cy="-22" rx="62" ry="56" fill="{WHITE}" opacity="0.55"/>'
            + tile_picture(k) +
            f'<rect x="-70" y="40" width="140" height="40" rx="20" fill="{edge}"/>'
            + svg_text(0, 67, GAME_NAMES[k], 20, WHITE))
    if k >= 2:  # the four level games charge 200 coins to play
        body += (f'<rect x="14" y="-82" width="62" height="26" rx="13" fill="{WHITE}" stroke="{edge}" stroke-width="2"/>'
                 + coin(29, -69, 9) + svg_text(55, -63, "200", 15, PLUM))
    return frame(save(f"tile_{k}.svg", svg(-83, -93, 170, 194, body, defs)), [-83, -93])


# ----------------------------------------------------------------------------------------
# Bonus announcement

def bonus_rays():
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        b = math.radians(i * 22.5 + 11)
        rays.append(f'<path d="M0 0 L{n(420*math.cos(a))} {n(420*math.sin(a))} L{n(420*math.cos(b))} '
                    f'{n(420*math.sin(b))} Z" fill="{GOLD_LIGHT if i % 2 else BLUSH}" opacity="0.55"/>')
    body = "".join(rays) + '<circle r="420" fill="url(#rg)"/>'
    return frame(save("bonus_rays.svg", svg(-420, -420, 840, 840, body, rgrad("rg", WHITE, 0.7, 0.0))), [-420, -420])


def bonus_banner():
    defs = vgrad("bb", ROSE_LIGHT, ROSE_DARK)
    body = (f'<path d="M-300 -20 L-250 -40 L-250 60 L-300 40 L-270 10 Z" fill="{ROSE_DARK}"/>'
            f'<path d="M300 -20 L250 -40 L250 60 L300 40 L270 10 Z" fill="{ROSE_DARK}"/>'
            f'<rect x="-262" y="-62" width="524" height="124" rx="28" fill="{INK}" opacity="0.25" transform="translate(6 10)"/>'
            f'<rect x="-262" y="-62" width="524" height="124" rx="28" fill="url(#bb)" stroke="{PLUM}" stroke-width="4"/>'
            f'<rect x="-240" y="-54" width="480" height="20" rx="10" fill="{WHITE}" opacity="0.25"/>'
            + svg_text(0, 28, "BONUS!", 76, GOLD_LIGHT, stroke=PLUM, sw=8)
            + star(-205, 0, 20) + star(205, 0, 20))
    return frame(save("bonus_banner.svg", svg(-305, -66, 610, 142, body, defs)), [-305, -66])


def trumpet(flip):
    s = -1 if flip else 1
    body = (f'<g transform="scale({s} 1)">'
            f'<path d="M-90 -8 H20 L80 -44 Q92 0 80 44 L20 8 H-90 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="-100" y="-12" width="16" height="24" rx="5" fill="{GOLD_DARK}"/>'
            f'<rect x="-40" y="-22" width="10" height="16" rx="3" fill="{GOLD_DARK}"/><rect x="-20" y="-22" width="10" height="16" rx="3" fill="{GOLD_DARK}"/>'
            f'<ellipse cx="80" cy="0" rx="10" ry="44" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="3"/>'
            f'<path d="M-80 -3 H14" stroke="{WHITE}" stroke-width="3" opacity="0.5" stroke-linecap="round"/>'
            f'<path d="M-10 10 Q0 40 -30 50" fill="none" stroke="{ROSE}" stroke-width="6"/>'
            f'<path d="M-36 44 L-20 66 L-30 48 L-44 66 Z" fill="{ROSE}"/></g>')
    return frame(save(f"trumpet_{'l' if not flip else 'r'}.svg", svg(-105, -70, 210, 140, body)), [-105, -70])


def bonus_anim_frames():
    """150 frames: the banner bursts in, the trumpets blow, the stars twinkle, and the last
    frame says it is over."""
    def kids(t0, t1, grow0, grow1):
        def lerp(a, b, t):
            return a + (b - a) * t
        out = [
            {"name": "mcDim", "symbol": "MgBonusDim", "x": -512, "y": -300, "touch": False},
            {"name": "mcRays", "symbol": "MgBonusRays", "rotation": num(t0 * 90), "scale": num(lerp(0.4, 1, min(1, t0 * 4))),
             "touch": False, "to": {"rotation": num(t1 * 90), "scale": num(lerp(0.4, 1, min(1, t1 * 4)))}},
        ]
        for side, sx in (("mcTrumpetL", -330), ("mcTrumpetR", 330)):
            wob0 = 6 * math.sin(t0 * 40)
            wob1 = 6 * math.sin(t1 * 40)
            out.append({"name": side, "symbol": "MgTrumpetL" if sx < 0 else "MgTrumpetR",
                        "x": sx, "y": -120, "rotation": num((-12 if sx < 0 else 12) + wob0), "scale": num(grow0),
                        "touch": False, "to": {"x": sx, "y": -120, "rotation": num((-12 if sx < 0 else 12) + wob1),
                                               "scale": num(grow1)}})
        out.append({"name": "mcBanner", "symbol": "MgBonusBanner", "y": 40, "scale": num(grow0), "touch": False,
                    "to": {"y": 40, "scale": num(grow1)}})
        for j in range(8):
            a = math.radians(j * 45 + 20)
            r = 250 + 30 * (j % 2)
            tw0 = abs(math.sin(t0 * 12 + j))
            tw1 = abs(math.sin(t1 * 12 + j))
            out.append({"name": f"mcStar{j}", "symbol": "MgBonusStar", "x": num(r * math.cos(a)),
                        "y": num(40 + 0.7 * r * math.sin(a)), "scale": num(0.4 + 0.8 * tw0 * min(1, grow0)),
                        "touch": False, "to": {"x": num(r * math.cos(a)), "y": num(40 + 0.7 * r * math.sin(a)),
                                               "scale": num(0.4 + 0.8 * tw1 * min(1, grow1))}})
        return out

    plan = [(10, 0.0, 1.15), (10, 1.15, 0.95), (10, 0.95, 1.0)] + [(10, 1.0, 1.0)] * 11 + [(9, 1.0, 1.0), (1, 1.0, 1.0)]
    frames = []
    t = 0
    total = sum(p[0] for p in plan)
    assert total == 150
    for i, (span, g0, g1) in enumerate(plan):
        f = {"span": span, "children": kids(t / total, (t + span - 1) / total, g0, g1)}
        if i == len(plan) - 1:
            f["signal"] = "finalAnim"
            f["stop"] = True
        frames.append(f)
        t += span
    return frames


# ----------------------------------------------------------------------------------------
# Spin wheel

SPIN_CELLS = [(True, 10), (False, 5000), (False, 100), (False, 1000), (True, 5), (False, 1500),
              (False, 250), (False, 3000), (True, 1), (False, 150), (False, 500), (False, 50),
              (False, 200)]
CELL = 65
REST = -805


def prize_icon(cards, amount, cx, cy, s=1.0):
    if cards:
        return scratch_ticket(cx, cy, s * 0.9, -8)
    if amount >= 1000:
        return coin_stack(cx, cy + 2, s * 0.95)
    return coin(cx, cy, 15 * s)


def prize_words(cards, amount):
    if cards:
        return f"{amount} card" + ("s" if amount > 1 else "")
    return str(amount)


def spin_strip():
    """Cells c = -3 … 16 (mod 13): cell c's centre at y = 805 - 65 c, so that the strip at
    y = -805 + 65 c puts cell c on the pointer line, and a full turn (y = 40) shows what y = -805
    shows: the strip wraps without a seam."""
    out = []
    for c in range(-3, 17):
        k = c % 13
        cards, amount = SPIN_CELLS[k]
        cy = -REST - CELL * c
        fill = (CREAM, BLUSH, LAV_LIGHT)[k % 3]
        out.append(f'<rect x="-112" y="{n(cy-30)}" width="224" height="60" rx="12" fill="{fill}" '
                   f'stroke="{BLUSH_DARK}" stroke-width="2"/>')
        out.append(prize_icon(cards, amount, -66, cy))
        big = amount >= 1000 and not cards
        out.append(svg_text(18, cy + 10, prize_words(cards, amount), 28 if not cards else 24,
                            ROSE_DARK if big else PLUM))
    top = -REST - CELL * 16 - 33
    bottom = -REST + CELL * 3 + 33
    return frame(save("spin_strip.svg", svg(-115, top, 230, bottom - top, "".join(out))), [-115, top])


SPIN_WIN_W, SPIN_WIN_H = 236, 196


def spin_window_back():
    w, h = SPIN_WIN_W, SPIN_WIN_H
    return frame(save("spin_window.svg", svg(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8,
        f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="16" fill="{PLUM_DARK}"/>')),
        [-w / 2 - 4, -h / 2 - 4])


def spin_window_glass():
    w, h = SPIN_WIN_W, SPIN_WIN_H
    defs = ('<linearGradient id="sh" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{PLUM_DARK}" stop-opacity="0.75"/>'
            f'<stop offset="0.3" stop-color="{PLUM_DARK}" stop-opacity="0"/>'
            f'<stop offset="0.7" stop-color="{PLUM_DARK}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{PLUM_DARK}" stop-opacity="0.75"/></linearGradient>')
    body = (f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="16" fill="url(#sh)"/>'
            f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="16" fill="none" stroke="{GOLD}" stroke-width="8"/>'
            f'<rect x="{-w/2+6}" y="{-h/2+6}" width="{w-12}" height="{h-12}" rx="12" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2"/>'
            f'<rect x="{-w/2+4}" y="-33" width="{w-8}" height="66" fill="none" stroke="{ROSE}" stroke-width="3" stroke-dasharray="10 6"/>'
            f'<path d="M{-w/2+20} {-h/2+12} L{-w/2+70} {-h/2+12} L{-w/2+30} {h/2-12} L{-w/2+14} {h/2-12} Z" fill="{WHITE}" opacity="0.12"/>')
    return frame(save("spin_glass.svg", svg(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, body, defs)),
                 [-w / 2 - 6, -h / 2 - 6])


def lever(state):
    """The lever's knob slides down its slot, one step a state; the pivot is the origin.

    The lever takes one state a frame while the finger goes down by more than 5 points, so a
    step of 12 keeps the knob under a finger drawn down at an ordinary pace instead of running
    far ahead of it."""
    ky = -70 + 12 * (state - 1)
    body = (f'<rect x="-20" y="-112" width="40" height="250" rx="20" fill="{PLUM}" stroke="{PLUM_DARK}" stroke-width="3"/>'
            f'<rect x="-6" y="-100" width="12" height="226" rx="6" fill="{PLUM_DARK}"/>'
            f'<rect x="-7" y="{n(min(ky, 0))}" width="14" height="{n(abs(ky) + 4)}" rx="6" fill="{SILVER}" stroke="{SILVER_DARK}" stroke-width="2"/>'
            f'<circle cx="0" cy="0" r="16" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>'
            f'<circle cx="3" cy="{n(ky+5)}" r="33" fill="{INK}" opacity="0.25"/>'
            f'<circle cx="0" cy="{n(ky)}" r="33" fill="url(#kn)" stroke="{ROSE_DARK}" stroke-width="3"/>'
            f'<ellipse cx="-9" cy="{n(ky-12)}" rx="12" ry="7" fill="{WHITE}" opacity="0.55"/>')
    return frame(save(f"lever_{state}.svg", svg(-46, -120, 92, 270, body,
                                                  '<radialGradient id="kn" cx="0.4" cy="0.35" r="0.7">'
                                                  f'<stop offset="0" stop-color="{ROSE_LIGHT}"/><stop offset="1" stop-color="{ROSE}"/></radialGradient>')),
                 [-46, -120])


def spin_arrow(state):
    rot = {1: 0, 2: -22, 3: -12, 4: 8, 5: -6, 6: 0}[state]
    body = (f'<g transform="rotate({rot} -24 0)">'
            f'<path d="M-30 -18 L22 0 L-30 18 Q-22 0 -30 -18 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="-24" cy="0" r="8" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2.5"/></g>')
    f = frame(save(f"arrow_{state}.svg", svg(-40, -32, 72, 64, body)), [-40, -32])
    if state == 6:
        f["stop"] = True
    return f


def spin_background():
    defs = (vgrad("sb", "#FCE6EE", "#F3C9DA") + vgrad("cab", ROSE_LIGHT, ROSE_DARK)
            + rgrad("sl", "#FFE9B0", 0.7, 0.0))
    b = [f'<rect x="0" y="0" width="1024" height="600" fill="url(#sb)"/>',
         '<ellipse cx="580" cy="250" rx="420" ry="300" fill="url(#sl)"/>']
    for i in range(18):
        x = 30 + i * 58
        b.append(f'<circle cx="{x}" cy="{76 + (i % 2) * 8}" r="6" fill="{GOLD_LIGHT if i % 2 else WHITE}" stroke="{GOLD}" stroke-width="1.5"/>')
    # The prize list's panel, left.
    b.append(f'<rect x="34" y="116" width="286" height="380" rx="26" fill="{INK}" opacity="0.18" transform="translate(6 8)"/>'
             f'<rect x="34" y="116" width="286" height="380" rx="26" fill="{CREAM}" stroke="{ROSE}" stroke-width="3"/>'
             f'<rect x="48" y="170" width="258" height="310" rx="14" fill="{WHITE}" stroke="{BLUSH_DARK}" stroke-width="2"/>')
    # The cabinet.
    b.append(f'<rect x="406" y="124" width="356" height="420" rx="40" fill="{INK}" opacity="0.2" transform="translate(8 10)"/>'
             f'<rect x="406" y="124" width="356" height="420" rx="40" fill="url(#cab)" stroke="{PLUM}" stroke-width="4"/>'
             f'<rect x="426" y="142" width="316" height="30" rx="15" fill="{WHITE}" opacity="0.22"/>'
             f'<rect x="440" y="440" width="280" height="70" rx="22" fill="{PLUM}" opacity="0.85"/>')
    for i in range(7):
        x = 440 + i * 47
        b.append(f'<circle cx="{x}" cy="196" r="7" fill="{GOLD_LIGHT if i % 2 == 0 else WHITE}" stroke="{GOLD_DARK}" stroke-width="1.5"/>')
    # The lever's mount: an arm from the cabinet's side into the lever's slot (the lever, drawn
    # over it, hides its end), so the lever stands on the machine and not beside it.
    b.append(f'<rect x="748" y="306" width="104" height="48" rx="14" fill="{PLUM}" stroke="{PLUM_DARK}" stroke-width="3"/>'
             f'<rect x="758" y="314" width="84" height="10" rx="5" fill="{WHITE}" opacity="0.18"/>')
    b.append(svg_text(584, 110, "Lucky Spin", 40, ROSE_DARK, stroke=WHITE, sw=6))
    b.append(svg_text(177, 154, "Prizes", 26, PLUM))
    b.append(svg_text(860, 520, "Pull!", 24, PLUM))
    return save("spin_bg.svg", svg(0, 0, 1024, 600, "".join(b), defs))


def prize_list():
    order = sorted(range(13), key=lambda k: (SPIN_CELLS[k][0], SPIN_CELLS[k][1]))
    out = []
    for i, k in enumerate(order):
        cards, amount = SPIN_CELLS[k]
        y = 26 + i * 48
        out.append(f'<rect x="6" y="{y-21}" width="238" height="42" rx="12" fill="{(BLUSH, CREAM)[i % 2]}"/>')
        out.append(prize_icon(cards, amount, 36, y, 0.8))
        out.append(svg_text(82, y + 8, prize_words(cards, amount) + ("" if cards else " coins"), 20, PLUM, "start"))
    h = 26 + 13 * 48
    return frame(save("spin_list.svg", svg(0, 0, 250, h, "".join(out))))


# ----------------------------------------------------------------------------------------
# Scratch card

SCRATCH_PRIZES = (50, 100, 150, 300, 500, 1000, 1500, 2000, 2500, 5000)


def fashion_symbol(s, scale=1.0):
    """Ten fashion symbols, centred on 0, about 70 across."""
    g = f'<g transform="scale({n(scale)})">'
    if s == 1:  # lipstick
        g += (f'<rect x="-14" y="-4" width="28" height="36" rx="4" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
              f'<rect x="-10" y="-20" width="20" height="18" rx="2" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
              f'<path d="M-9 -20 V-36 L9 -30 V-20 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2.5" stroke-linejoin="round"/>')
    elif s == 2:  # bow
        g += (f'<path d="M0 0 L-32 -20 Q-38 0 -32 20 Z" fill="{ROSE_LIGHT}" stroke="{ROSE_DARK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M0 0 L32 -20 Q38 0 32 20 Z" fill="{ROSE_LIGHT}" stroke="{ROSE_DARK}" stroke-width="2.5" stroke-linejoin="round"/>'
              f'<path d="M-4 4 L-14 30 M4 4 L14 30" stroke="{ROSE}" stroke-width="6" stroke-linecap="round"/>'
              f'<circle r="8" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2.5"/>')
    elif s == 3:  # ring
        g += (f'<circle cx="0" cy="10" r="22" fill="none" stroke="{GOLD}" stroke-width="8"/>'
              f'<circle cx="0" cy="10" r="22" fill="none" stroke="{GOLD_DARK}" stroke-width="2" opacity="0.6"/>'
              f'<path d="M-12 -14 L0 -30 L12 -14 L0 -4 Z" fill="{MINT_LIGHT}" stroke="{MINT_DARK}" stroke-width="2.5" stroke-linejoin="round"/>')
    elif s == 4:  # handbag
        g += (f'<path d="M-14 -10 Q-14 -32 0 -32 Q14 -32 14 -10" fill="none" stroke="{PLUM}" stroke-width="5" stroke-linecap="round"/>'
              f'<path d="M-30 -10 H30 L34 26 Q34 32 28 32 H-28 Q-34 32 -34 26 Z" fill="{LAVENDER}" stroke="{LAV_DARK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<rect x="-7" y="2" width="14" height="10" rx="3" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    elif s == 5:  # high heel
        g += (f'<path d="M-34 4 Q-34 -8 -24 -10 Q-12 -12 -2 2 Q8 14 22 14 L30 14 Q35 14 35 21 L35 26 '
              f'L-2 26 Q-12 26 -16 16 L-20 12 L-25 30 L-31 30 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M-20 12 L-25 30 L-31 30 L-29 10 Z" fill="{GOLD}" stroke="{ROSE_DARK}" stroke-width="2" stroke-linejoin="round"/>')
    elif s == 6:  # sunglasses
        g += (f'<path d="M-36 -6 H36" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
              f'<path d="M-34 -6 H-6 Q-6 18 -20 18 Q-34 18 -34 -6 Z" fill="{PLUM}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M34 -6 H6 Q6 18 20 18 Q34 18 34 -6 Z" fill="{PLUM}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M-28 -1 L-20 -1 M12 -1 L20 -1" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    elif s == 7:  # perfume
        g += (f'<rect x="-8" y="-32" width="16" height="12" rx="3" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>'
              f'<rect x="-26" y="-20" width="52" height="50" rx="14" fill="{MINT_LIGHT}" stroke="{MINT_DARK}" stroke-width="3"/>'
              f'<path d="M-14 -10 Q-18 6 -12 20" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
              f'<path d="M20 -36 l6 -4 M22 -28 l8 0" stroke="{MINT_DARK}" stroke-width="2.5" stroke-linecap="round"/>')
    elif s == 8:  # tiara
        g += (f'<path d="M-34 20 L-28 -10 L-14 6 L0 -26 L14 6 L28 -10 L34 20 Z" fill="{SILVER_LIGHT}" stroke="{SILVER_DARK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<circle cx="0" cy="-6" r="6" fill="{ROSE}"/><circle cx="-20" cy="8" r="4" fill="{LAVENDER}"/><circle cx="20" cy="8" r="4" fill="{LAVENDER}"/>')
    elif s == 9:  # diamond
        g += (f'<path d="M-30 -10 L-16 -26 H16 L30 -10 L0 30 Z" fill="#BFE6F5" stroke="#5E9CB8" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M-30 -10 H30 M-16 -26 L-8 -10 L0 30 L8 -10 L16 -26" fill="none" stroke="#5E9CB8" stroke-width="2"/>'
              f'<path d="M-20 -14 L-12 -22" stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>')
    else:  # a golden crown
        g += (f'<path d="M-34 22 L-34 -16 L-18 2 L0 -28 L18 2 L34 -16 L34 22 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<rect x="-36" y="18" width="72" height="12" rx="4" fill="{GOLD_DARK}"/>'
              f'<circle cx="0" cy="-28" r="5" fill="{ROSE}"/><circle cx="-34" cy="-16" r="4" fill="{ROSE}"/><circle cx="34" cy="-16" r="4" fill="{ROSE}"/>'
              f'<circle cx="0" cy="8" r="6" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2"/>')
    return g + "</g>"


FIELD_W, FIELD_H = 108, 112


def scratch_field(s):
    w, h = FIELD_W, FIELD_H
    body = (f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="16" fill="{WHITE}" stroke="{BLUSH_DARK}" stroke-width="3"/>'
            f'<circle r="40" fill="{BLUSH}" opacity="0.5"/>' + fashion_symbol(s))
    return frame(save(f"field_{s}.svg", svg(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, body)), [-w / 2 - 2, -h / 2 - 2])


def scratch_cover():
    w, h = FIELD_W, FIELD_H
    defs = vgrad("cv", SILVER_LIGHT, SILVER)
    swirl = "".join(f'<path d="M{-w/2+10} {y} q14 -10 28 0 t28 0 t28 0" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.45"/>'
                    for y in (-30, -6, 18, 42))
    body = (f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="16" fill="url(#cv)" stroke="{SILVER_DARK}" stroke-width="3"/>'
            + swirl + f'<path d="{star_path(0, 0, 22, 9)}" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2" stroke-linejoin="round"/>')
    return frame(save("cover.svg", svg(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, body, defs)), [-w / 2 - 2, -h / 2 - 2])


def field_mark():
    w, h = FIELD_W, FIELD_H
    body = (f'<rect x="{-w/2+1}" y="{-h/2+1}" width="{w-2}" height="{h-2}" rx="15" fill="none" stroke="{GOLD}" stroke-width="7"/>'
            f'<rect x="{-w/2+7}" y="{-h/2+7}" width="{w-14}" height="{h-14}" rx="11" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2"/>'
            + star(w / 2 - 10, -h / 2 + 10, 14))
    return [frame(), frame(save("field_mark.svg", svg(-w / 2 - 4, -h / 2 - 8, w + 12, h + 12, body)), [-w / 2 - 4, -h / 2 - 8])]


def field_effect():
    parts = [f'<circle r="58" fill="url(#fe)"/>']
    for j in range(6):
        a = math.radians(j * 60 + 15)
        parts.append(f'<path d="{twinkle_path(11)}" transform="translate({n(44*math.cos(a))} {n(44*math.sin(a))})" '
                     f'fill="{WHITE}" stroke="{GOLD}" stroke-width="1.5"/>')
    body = "".join(parts)
    return [frame(), frame(save("field_effect.svg", svg(-60, -60, 120, 120, body, rgrad("fe", "#FFF2C4", 0.8, 0.0))), [-60, -60])]


def scraper():
    body = coin(0, 0, 28).replace('<g transform="translate(0 0)">', '<g>')
    body = f'<circle cx="3" cy="5" r="28" fill="{INK}" opacity="0.25"/>' + body
    return frame(save("scraper.svg", svg(-31, -31, 66, 68, body)), [-31, -31],
                 children=[child("hitMc", "MgScraperHit", touch=False)])


def scratch_background():
    defs = vgrad("scb", "#EFE7FB", "#DCCFF3") + vgrad("card", WHITE, CREAM)
    b = [f'<rect x="0" y="0" width="1024" height="600" fill="url(#scb)"/>']
    for i in range(14):
        x = 40 + i * 74
        y = 560 + (i % 3) * 10
        b.append(f'<path d="{star_path(x, y, 9, 4)}" fill="{WHITE}" opacity="0.6"/>')
    # Left panel: the title and the card count.
    b.append(f'<rect x="30" y="120" width="200" height="330" rx="24" fill="{CREAM}" stroke="{LAV_DARK}" stroke-width="3"/>')
    b.append(scratch_ticket(130, 270, 2.6, -6))
    # The card.
    b.append(f'<rect x="262" y="146" width="496" height="404" rx="30" fill="{INK}" opacity="0.2" transform="translate(6 8)"/>'
             f'<rect x="262" y="146" width="496" height="404" rx="30" fill="url(#card)" stroke="{ROSE}" stroke-width="4"/>'
             f'<rect x="276" y="160" width="468" height="376" rx="22" fill="none" stroke="{BLUSH_DARK}" stroke-width="2" stroke-dasharray="8 6"/>')
    b.append(svg_text(510, 120, "Scratch & Win", 40, ROSE_DARK, stroke=WHITE, sw=6))
    b.append(svg_text(130, 160, "Match 3", 24, PLUM))
    b.append(svg_text(130, 188, "to win!", 24, PLUM))
    # Right panel: behind the prizes and the play button.
    b.append(f'<rect x="786" y="120" width="210" height="430" rx="24" fill="{CREAM}" stroke="{LAV_DARK}" stroke-width="3"/>')
    return save("scratch_bg.svg", svg(0, 0, 1024, 600, "".join(b), defs))


def scratch_info():
    out = [svg_text(0, -178, "Prizes", 26, PLUM)]
    for i, prize in enumerate(SCRATCH_PRIZES):
        y = -146 + i * 36
        out.append(f'<rect x="-96" y="{y-17}" width="192" height="34" rx="10" fill="{(BLUSH, WHITE)[i % 2]}"/>')
        out.append(f'<g transform="translate(-70 {y})">{fashion_symbol(i + 1, 0.38)}</g>')
        out.append(svg_text(-48, y + 7, "×3", 18, PLUM, "start"))
        out.append(svg_text(86, y + 7, str(prize), 20, ROSE_DARK, "end"))
    return frame(save("scratch_info.svg", svg(-100, -200, 200, 400, "".join(out))), [-100, -200])


# ----------------------------------------------------------------------------------------
# Lucky cards

LUCKY_PRIZES = (10, 20, 30, 50, 100, 200)
CARD_W, CARD_H = 150, 200


def lucky_face(state):
    w, h = CARD_W, CARD_H
    amount = LUCKY_PRIZES[state - 1]
    defs = vgrad("lf", WHITE, (CREAM, BLUSH, LAV_LIGHT, MINT_LIGHT, GOLD_LIGHT, BLUSH)[state - 1])
    coins = min(state, 4)
    stack = "".join(coin(-18 * (coins - 1) / 2 + 18 * i, -28 - (i % 2) * 8, 18) for i in range(coins))
    body = (f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="18" fill="url(#lf)" stroke="{GOLD_DARK}" stroke-width="3"/>'
            f'<rect x="{-w/2+8}" y="{-h/2+8}" width="{w-16}" height="{h-16}" rx="12" fill="none" stroke="{GOLD}" stroke-width="2"/>'
            + stack + svg_text(0, 50, str(amount), 44, ROSE_DARK, stroke=WHITE, sw=4)
            + svg_text(0, 80, "coins", 20, PLUM))
    return frame(save(f"lucky_face_{state}.svg", svg(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, body, defs)),
                 [-w / 2 - 2, -h / 2 - 2], children=[child("mc", "MgLuckyPick", touch=False)])


def lucky_pick():
    w, h = CARD_W, CARD_H
    body = (f'<rect x="{-w/2-6}" y="{-h/2-6}" width="{w+12}" height="{h+12}" rx="22" fill="none" stroke="{ROSE}" stroke-width="8"/>'
            + star(w / 2 - 6, -h / 2 + 4, 20) + star(-w / 2 + 8, h / 2 - 8, 14))
    return [frame(), frame(save("lucky_pick.svg", svg(-w / 2 - 14, -h / 2 - 26, w + 40, h + 46, body)),
                           [-w / 2 - 14, -h / 2 - 26])]


def lucky_back():
    w, h = CARD_W, CARD_H
    defs = vgrad("lb", ROSE_LIGHT, PLUM)
    diamonds = "".join(f'<path d="M{x} {y-12} L{x+10} {y} L{x} {y+12} L{x-10} {y} Z" fill="{BLUSH}" opacity="0.35"/>'
                       for x in range(-50, 60, 25) for y in range(-75, 90, 30))
    body = (f'<rect x="{-w/2+4}" y="{-h/2+8}" width="{w}" height="{h}" rx="18" fill="{INK}" opacity="0.25"/>'
            f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="18" fill="url(#lb)" stroke="{PLUM_DARK}" stroke-width="3"/>'
            + diamonds +
            f'<rect x="{-w/2+10}" y="{-h/2+10}" width="{w-20}" height="{h-20}" rx="12" fill="none" stroke="{GOLD_LIGHT}" stroke-width="3"/>'
            f'<circle r="34" fill="{CREAM}" stroke="{GOLD}" stroke-width="4"/>'
            + svg_text(0, 16, "?", 48, ROSE_DARK))
    return frame(save("lucky_back.svg", svg(-w / 2 - 2, -h / 2 - 2, w + 10, h + 14, body, defs)),
                 [-w / 2 - 2, -h / 2 - 2])


def lucky_bg():
    defs = vgrad("lg", "#3F1A3A", PLUM) + rgrad("lgl", ROSE_LIGHT, 0.45, 0.0)
    b = [f'<rect x="0" y="0" width="1024" height="600" fill="url(#lg)"/>',
         '<ellipse cx="512" cy="330" rx="460" ry="280" fill="url(#lgl)"/>']
    for i in range(24):
        x = (i * 173) % 1000 + 12
        y = 80 + (i * 97) % 500
        b.append(f'<path d="{star_path(x, y, 5 + i % 3 * 2, 2 + i % 3)}" fill="{GOLD_LIGHT}" opacity="0.5"/>')
    b.append(svg_text(512, 108, "Pick a card!", 36, GOLD_LIGHT, stroke=PLUM_DARK, sw=6))
    return frame(save("lucky_bg.svg", svg(0, 0, 1024, 600, "".join(b), defs)))


def lucky_intro():
    defs = vgrad("li", GOLD_LIGHT, GOLD)
    body = (f'<circle r="150" fill="url(#lg2)"/>'
            f'<rect x="-200" y="-52" width="400" height="104" rx="52" fill="url(#li)" stroke="{GOLD_DARK}" stroke-width="4"/>'
            + svg_text(0, 18, "Lucky Cards", 50, PLUM, stroke=WHITE, sw=5)
            + star(-170, -46, 18) + star(170, 46, 18) + star(150, -56, 12) + star(-150, 58, 12))
    return frame(save("lucky_intro.svg", svg(-205, -155, 410, 310, body, defs + rgrad("lg2", "#FFF2C4", 0.9, 0.0))),
                 [-205, -155])


# ----------------------------------------------------------------------------------------
# Quick-time event

def qte_background():
    defs = vgrad("sky", "#BFE3F2", "#FCE6EE") + rgrad("sun", "#FFF2C4", 0.9, 0.0)
    b = [f'<rect x="0" y="0" width="1024" height="600" fill="url(#sky)"/>',
         '<circle cx="880" cy="130" r="150" fill="url(#sun)"/>']
    for cx, cy, s in ((150, 170, 1.0), (470, 110, 0.7), (720, 260, 0.85), (300, 380, 0.6), (900, 430, 0.9)):
        b.append(f'<g transform="translate({cx} {cy}) scale({s})" fill="{WHITE}" opacity="0.85">'
                 '<ellipse cx="0" cy="0" rx="70" ry="28"/><ellipse cx="-34" cy="-14" rx="36" ry="28"/>'
                 '<ellipse cx="22" cy="-22" rx="42" ry="34"/></g>')
    b.append(f'<path d="M0 560 Q256 520 512 556 T1024 548 V600 H0 Z" fill="{MINT}" opacity="0.8"/>')
    return save("qte_bg.svg", svg(0, 0, 1024, 600, "".join(b), defs))


BALLOON_RX, BALLOON_RY = 48, 58


def balloon_body(colour, edge, light):
    return (f'<path d="M0 {BALLOON_RY} Q-4 {BALLOON_RY+14} 2 {BALLOON_RY+30} Q8 {BALLOON_RY+46} 0 {BALLOON_RY+70}" '
            f'fill="none" stroke="{SILVER_DARK}" stroke-width="2"/>'
            f'<ellipse cx="0" cy="0" rx="{BALLOON_RX}" ry="{BALLOON_RY}" fill="{colour}" stroke="{edge}" stroke-width="3"/>'
            f'<path d="M-6 {BALLOON_RY-2} L6 {BALLOON_RY-2} L3 {BALLOON_RY+6} L-3 {BALLOON_RY+6} Z" fill="{edge}"/>'
            f'<ellipse cx="-18" cy="-24" rx="12" ry="20" fill="{light}" opacity="0.7" transform="rotate(-20 -18 -24)"/>')


def burst_frames():
    """balon1_1355: frame 1 is the whole balloon; 2 to 8 its burst, ending empty."""
    frames = [frame(save("balloon_1.svg", svg(-56, -66, 112, 210, balloon_body(ROSE, ROSE_DARK, WHITE))), [-56, -66])]
    for k in range(2, 9):
        t = (k - 1) / 7
        parts = []
        if k == 2:
            parts.append(f'<ellipse rx="{BALLOON_RX*1.1}" ry="{BALLOON_RY*1.05}" fill="{ROSE_LIGHT}" stroke="{ROSE_DARK}" stroke-width="3"/>')
        r = 30 + 70 * t
        for j in range(10):
            a = math.radians(j * 36 + k * 7)
            x, y = r * math.cos(a), r * math.sin(a)
            size = 14 * (1 - t * 0.8)
            parts.append(f'<path d="M{n(x)} {n(y)} l{n(size)} {n(size*0.4)} l{n(-size*0.6)} {n(size)} Z" fill="{ROSE}" opacity="{n(1 - t*0.9)}"/>')
        if k <= 5:
            parts.append(f'<path d="{star_path(0, 0, 40 + 20*t, 18 + 8*t, 8)}" fill="{GOLD_LIGHT}" opacity="{n(1 - t)}"/>')
        if not parts:
            parts.append('<circle r="1" fill="#FFFFFF" fill-opacity="0"/>')
        f = frame(save(f"balloon_{k}.svg", svg(-110, -110, 220, 220, "".join(parts))), [-110, -110])
        if k == 8:
            f["stop"] = True
            f["signal"] = "finalBalon"
        frames.append(f)
    return frames


def gift_box(cut):
    body = ""
    if not cut:
        body += f'<path d="M0 -60 V-28" stroke="{SILVER_DARK}" stroke-width="2"/>'
    else:
        body += f'<path d="M0 -34 L4 -28" stroke="{SILVER_DARK}" stroke-width="2"/>'
    body += (f'<rect x="-30" y="-28" width="60" height="52" rx="6" fill="{LAVENDER}" stroke="{LAV_DARK}" stroke-width="3"/>'
             f'<rect x="-34" y="-32" width="68" height="14" rx="4" fill="{LAV_LIGHT}" stroke="{LAV_DARK}" stroke-width="2.5"/>'
             f'<path d="M0 -32 V24" stroke="{ROSE}" stroke-width="8"/>'
             f'<path d="M0 -32 Q-18 -48 -10 -34 Z M0 -32 Q18 -48 10 -34 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2"/>')
    if cut:
        body = f'<g transform="rotate(14)">{body}</g>'
    return frame(save(f"box_{2 if cut else 1}.svg", svg(-44, -64, 88, 96, body)), [-44, -64])


def balloon_ring(state):
    op = 0.55 if state == 1 else 1
    col = SILVER_LIGHT if state == 1 else GOLD
    body = (f'<circle r="68" fill="none" stroke="{col}" stroke-width="5" opacity="{op}" stroke-dasharray="14 8"/>')
    return frame(save(f"balloon_ring_{state}.svg", svg(-72, -72, 144, 144, body)), [-72, -72])


def target_circle(state):
    lit = state == 2
    body = (f'<circle r="70" fill="{GOLD_LIGHT if lit else WHITE}" fill-opacity="{0.45 if lit else 0.25}" '
            f'stroke="{GOLD if lit else ROSE}" stroke-width="{8 if lit else 5}" stroke-dasharray="{"" if lit else "16 10"}"/>'
            f'<circle r="52" fill="none" stroke="{GOLD_DARK if lit else ROSE_LIGHT}" stroke-width="2"/>')
    if lit:
        body += "".join(star(62 * math.cos(math.radians(a)), 62 * math.sin(math.radians(a)), 9) for a in (-60, 60, 180))
    return frame(save(f"circle_{state}.svg", svg(-76, -76, 152, 152, body)), [-76, -76],
                 children=[child("mcHit", "MgCircleHit", touch=False)])


def flash_art():
    pts = []
    for i in range(9):
        x = -150 + i * 37.5
        y = (-18 if i % 2 else 18) if 0 < i < 8 else 0
        pts.append(f"{n(x)} {n(y)}")
    path = "M" + " L".join(pts)
    body = (f'<path d="{path}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="22" stroke-linejoin="round" opacity="0.5"/>'
            f'<path d="{path}" fill="none" stroke="{GOLD}" stroke-width="10" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linejoin="round"/>')
    return frame(save("flash.svg", svg(-160, -36, 320, 72, body)), [-160, -36])


def touch_target():
    body = (f'<circle cx="3" cy="5" r="44" fill="{INK}" opacity="0.22"/>'
            f'<circle r="44" fill="url(#tt)" stroke="{PLUM}" stroke-width="4"/>'
            f'<circle r="30" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.7"/>'
            f'<path d="M-10 8 Q-10 -16 0 -16 Q10 -16 10 8 Q10 18 0 18 Q-10 18 -10 8 Z" fill="{WHITE}" opacity="0.85"/>')
    return frame(save("target.svg", svg(-48, -48, 100, 102, body,
                                        '<radialGradient id="tt" cx="0.4" cy="0.35" r="0.7">'
                                        f'<stop offset="0" stop-color="{ROSE_LIGHT}"/><stop offset="1" stop-color="{ROSE}"/></radialGradient>')),
                 [-48, -48], children=[child("mcCerc", "MgTargetRing", touch=False)])


def target_ring_frames():
    """The ring pulses: its glow grows and fades over four spans, and starts again."""
    out = []
    for k in range(4):
        s0, s1 = 0.7 + 0.1 * k, 0.8 + 0.1 * k
        out.append({"span": 6, "children": [{"name": "mcGlow", "symbol": "MgRingGlow", "scale": num(s0),
                                             "alpha": num(1 - 0.2 * k), "touch": False,
                                             "to": {"scale": num(s1), "alpha": num(0.8 - 0.2 * k)}}]})
    return out


def hint_arrow(state):
    body = (f'<path d="M0 -40 L26 -6 H10 V40 H-10 V-6 H-26 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3" '
            f'stroke-linejoin="round" opacity="{1 if state == 1 else 0.6}"/>')
    return frame(save(f"hint_arrow_{state}.svg", svg(-30, -44, 60, 88, body)), [-30, -44])


def hint_swipe(state):
    body = (f'<path d="M-60 10 Q0 -30 60 10" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" '
            f'stroke-dasharray="{"14 10" if state == 1 else "6 12"}"/>'
            f'<circle cx="{-60 if state == 1 else 60}" cy="10" r="12" fill="{ROSE}" stroke="{WHITE}" stroke-width="3"/>')
    return frame(save(f"hint_swipe_{state}.svg", svg(-76, -40, 152, 70, body)), [-76, -40])


# ----------------------------------------------------------------------------------------

def build():
    S = symbols
    S["MgBtX"] = {"frames": [close_button()]}

    # --- the menu ------------------------------------------------------------------------
    for k in range(6):
        S[f"MgGameTile_{k}"] = {"frames": [game_tile(k)]}
    d, b = panel(150, 76, 724, 500, "pg", header_h=74)
    b += star(190, 113, 14) + star(834, 113, 14)
    menu = [centred_text("txtTitle", 512, 113, 500, "Minigames", 36, PLUM)]
    for k in range(6):
        menu.append(child(f"bt_{k}", f"MgGameTile_{k}", 292 + 220 * (k % 3), 258 + 206 * (k // 3)))
    menu.append(child("btX", "MgBtX", 846, 104))
    S["popGames"] = {"frames": [frame(save("pop_games.svg", svg(0, 0, 1024, 600, b, d)), children=menu)]}

    # --- the cost pop-up -----------------------------------------------------------------
    d, b = panel(282, 96, 460, 440, "pc", header_h=70)
    rows = []
    for i in range(4):
        y = 222 + i * 58
        b += (f'<rect x="330" y="{y-24}" width="364" height="48" rx="16" fill="{(BLUSH, WHITE)[i % 2]}" '
              f'stroke="{BLUSH_DARK}" stroke-width="2"/>' + coin(640, y, 15))
        rows.append(text(f"txtLevel_{i}", 350, y - 14, 160, 28, f"Level {i + 1}", 22, PLUM, align="left"))
        rows.append(text(f"txtL{i + 1}", 500, y - 14, 120, 28, "0", 24, ROSE_DARK, align="right"))
    cost = [centred_text("txtTitle", 512, 131, 400, "Play for 200 coins?", 28, PLUM),
            centred_text("txtWin", 512, 184, 400, "Win at every level:", 22, PLUM)] + rows
    play = button("bt_play.svg", 210, 64, MINT_LIGHT, MINT, MINT_DARK, "bp", coin(-70, 0, 16))
    play["children"] = [centred_text("txtLabel", 18, 0, 150, "Play  200", 26, PLUM)]
    S["MgBtPlay"] = {"frames": [play]}
    cost += [child("btPlay", "MgBtPlay", 512, 482), child("btX", "MgBtX", 716, 122)]
    S["popCostGames"] = {"frames": [frame(save("pop_cost.svg", svg(0, 0, 1024, 600, b, d)), children=cost)]}

    # --- the bonus announcement ------------------------------------------------------------
    S["MgBonusDim"] = {"frames": [frame(save("bonus_dim.svg", svg(0, 0, 1024, 600,
        f'<rect width="1024" height="600" fill="{INK}" opacity="0.55"/>')))]}
    S["MgBonusRays"] = {"frames": [bonus_rays()]}
    S["MgBonusBanner"] = {"frames": [bonus_banner()]}
    S["MgTrumpetL"] = {"frames": [trumpet(False)]}
    S["MgTrumpetR"] = {"frames": [trumpet(True)]}
    S["MgBonusStar"] = {"frames": [frame(save("bonus_star.svg", svg(-24, -24, 48, 48,
        f'<path d="{twinkle_path(22)}" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
        f'<circle r="4" fill="{WHITE}"/>')), [-24, -24])]}
    S["MgBonusAnim"] = {"autoplay": True, "loop": False, "frames": bonus_anim_frames()}
    S["animBonus"] = {"frames": [frame(children=[child("mc", "MgBonusAnim", 512, 300, touch=False)])]}

    # --- the win pop-up, the coins ----------------------------------------------------------
    S["MgWinPrize"] = {"frames": [
        frame(save("win_cards.svg", svg(-80, -60, 160, 120,
                                        '<circle r="58" fill="url(#wg)"/>' + scratch_ticket(-18, 6, 1.6, -12)
                                        + scratch_ticket(20, -6, 1.6, 10),
                                        rgrad("wg", "#FFF2C4", 0.9, 0.0))), [-80, -60], label="cards"),
        frame(save("win_coins.svg", svg(-80, -60, 160, 120,
                                        '<circle r="58" fill="url(#wg)"/>' + coin(-26, 10, 26) + coin(24, 12, 24)
                                        + coin(0, -14, 28), rgrad("wg", "#FFF2C4", 0.9, 0.0))), [-80, -60],
              label="coins")]}
    collect = button("bt_collect.svg", 200, 62, ROSE_LIGHT, ROSE, ROSE_DARK, "bcl")
    collect["children"] = [centred_text("txtLabel", 0, 0, 170, "Collect", 26, WHITE)]
    S["MgBtCollect"] = {"frames": [collect]}
    d, b = panel(-210, -170, 420, 340, "pw", header_h=64)
    b = b.replace('<rect x="0" y="0" width="1024" height="600"', '<rect x="-512" y="-300" width="1024" height="600"')
    b += star(-170, -138, 13) + star(170, -138, 13)
    S["popUpWin"] = {"frames": [frame(save("pop_win.svg", svg(-512, -300, 1024, 600, b, d)), [-512, -300], children=[
        centred_text("txtTitle", 0, -138, 360, "You won!", 34, PLUM),
        child("mc", "MgWinPrize", 0, -30, touch=False),
        centred_text("txtT", 0, 60, 320, "x 0", 36, ROSE_DARK),
        child("btX", "MgBtCollect", 0, 122)])]}
    S["banMc"] = {"frames": [frame(save("rain_coin.svg", svg(-20, -20, 40, 40, coin(0, 0, 18))), [-20, -20])]}
    S["mcAnimBan"] = {"frames": [frame(save("fly_coin.svg", svg(-30, -30, 60, 60,
        '<circle r="28" fill="url(#fg)"/>' + coin(0, 0, 20), rgrad("fg", "#FFF2C4", 0.9, 0.0))), [-30, -30])]}

    # --- the spin wheel ---------------------------------------------------------------------
    S["MgSpinStrip"] = {"frames": [spin_strip()]}
    S["MgSpinWinArea"] = {"frames": [transparent("spin_window_area.svg", SPIN_WIN_W, SPIN_WIN_H)]}
    S["MgSpinGlass"] = {"frames": [spin_window_glass()]}
    back = spin_window_back()
    back["children"] = [child("mcWin", "MgSpinWinArea", touch=False), child("mc", "MgSpinStrip", 0, REST, touch=False),
                        child("mcGlass", "MgSpinGlass", touch=False)]
    S["MgSpinWindow"] = {"frames": [back]}
    S["maneta"] = {"frames": [lever(s) for s in range(1, 10)]}
    S["sageata"] = {"autoplay": False, "loop": False, "frames": [spin_arrow(s) for s in range(1, 7)]}
    S["SpinPrizeList"] = {"frames": [prize_list()]}
    S["spinMc"] = {"frames": [frame(spin_background(), children=[
        {"name": "mcScrollPrize", "x": 50, "y": 172},
        child("mcPrize", "MgSpinWindow", 584, 316),
        child("sageata", "sageata", 446, 316, touch=False),
        child("maneta", "maneta", 860, 330),
        centred_text("txtT", 580, 476, 260, "Spins: 0", 30, WHITE),
        child("btX", "MgBtX", 976, 104)])]}

    # --- the scratch card -------------------------------------------------------------------
    S["MgFieldMark"] = {"frames": field_mark()}
    S["MgFieldEffect"] = {"frames": field_effect()}
    S["MgScratchCover"] = {"frames": [scratch_cover()]}
    S["MgRevealSpot"] = {"frames": [transparent("reveal_spot.svg", 24, 24)]}
    S["MgScraperHit"] = {"frames": [transparent("scraper_hit.svg", 30, 30)]}
    field_kids = [child("mc", "MgFieldMark", touch=False), child("mcEffect", "MgFieldEffect", touch=False),
                  child("p_0", "MgRevealSpot", touch=False), child("mcPeste", "MgScratchCover")]
    fields = []
    for s in range(1, 11):
        f = scratch_field(s)
        f["children"] = field_kids
        fields.append(f)
    S["MgScratchField"] = {"frames": fields}
    S["MgScraper"] = {"frames": [scraper()]}
    S["MgScratchInfo"] = {"frames": [scratch_info()]}
    new_card = button("bt_new_card.svg", 180, 64, MINT_LIGHT, MINT, MINT_DARK, "bnc")
    new_card["children"] = [centred_text("txtLabel", 0, 0, 160, "New card", 26, PLUM)]
    S["MgBtNewCard"] = {"frames": [new_card]}
    scratch = []
    for k in range(12):
        scratch.append(child(f"mc_{k}", "MgScratchField", 330 + 120 * (k % 4), 222 + 126 * (k // 4)))
    how = text("txtHow", 40, 400, 180, 40, "Win scratchers on the Lucky Spin", 15, PLUM_LIGHT)
    how["text"]["multiline"] = True
    how["visible"] = False
    scratch += [centred_text("txtT", 130, 382, 190, "Scratchers: 0", 20, PLUM), how,
                child("info", "MgScratchInfo", 891, 336, touch=False),
                child("btPlay", "MgBtNewCard", 891, 336),
                child("btX", "MgBtX", 976, 104),
                child("mcBan", "MgScraper", 1200, 300, touch=False)]
    S["scratchMc"] = {"frames": [frame(scratch_background(), children=scratch)]}

    # --- the lucky cards ----------------------------------------------------------------------
    S["MgLuckyPick"] = {"frames": lucky_pick()}
    S["MgLuckyFace"] = {"frames": [lucky_face(s) for s in range(1, 7)]}
    S["MgLuckyBack"] = {"frames": [lucky_back()]}
    S["MgLuckyBg"] = {"frames": [lucky_bg()]}
    S["MgLuckyIntro"] = {"frames": [lucky_intro()]}
    lucky = [child("mcBg", "MgLuckyBg", alpha=0)]
    for k in range(1, 7):
        x, y = 332 + 180 * ((k - 1) % 3), 240 + 226 * ((k - 1) // 3)
        lucky.append(child(f"mc_{k}", "MgLuckyFace", x, y, touch=False))
    for k in range(1, 7):
        x, y = 332 + 180 * ((k - 1) % 3), 240 + 226 * ((k - 1) // 3)
        lucky.append(child(f"peste_{k}", "MgLuckyBack", x, y, alpha=0))
    lucky.append(child("mcIntro", "MgLuckyIntro", 512, 300, alpha=0, scale=0.2, touch=False))
    S["luckyGame"] = {"frames": [frame(children=lucky)]}

    # --- the quick-time event -------------------------------------------------------------------
    S["MgHintArrow"] = {"frames": [hint_arrow(1), hint_arrow(2)]}
    S["MgHintSwipeMc"] = {"frames": [hint_swipe(1), hint_swipe(2)]}
    S["MgHintSwipe"] = {"frames": [frame(children=[child("mc", "MgHintSwipeMc")]), frame(children=[child("mc", "MgHintSwipeMc")])]}
    S["mcQuickTime"] = {"frames": [frame(qte_background(), children=[
        child("mcSageata", "MgHintArrow", 512, 300, visible=False, touch=False),
        child("animSwipe", "MgHintSwipe", 512, 300, visible=False, touch=False)])]}
    S["balon1_1355"] = {"autoplay": False, "loop": False, "frames": burst_frames()}
    S["MgBalloonHit"] = {"frames": [transparent("balloon_hit.svg", 90, 104)]}
    S["MgBoxHit"] = {"frames": [transparent("box_hit.svg", 90, 80)]}
    S["MgCircleHit"] = {"frames": [transparent("circle_hit.svg", 50, 50)]}
    S["MgGiftBox"] = {"frames": [gift_box(False), gift_box(True)]}
    S["MgBox"] = {"frames": [frame(children=[child("mc", "MgGiftBox"), child("mcHit", "MgBoxHit", 0, -8, touch=False)])]}
    S["MgBalloonRing"] = {"frames": [balloon_ring(1), balloon_ring(2)]}
    S["mcBalon"] = {"frames": [frame(children=[
        child("mcHit", "MgBalloonHit", touch=False),
        child("mcCutie", "MgBox", 0, 230),
        child("mc", "balon1_1355"),
        child("mcCerc", "MgBalloonRing", touch=False)])]}
    S["mcCerc"] = {"frames": [target_circle(1), target_circle(2)]}
    S["MgFlash"] = {"frames": [flash_art()]}
    S["MgRingGlow"] = {"frames": [frame(save("ring_glow.svg", svg(-70, -70, 140, 140,
        f'<circle r="64" fill="none" stroke="{GOLD}" stroke-width="6"/>'
        f'<circle r="56" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2"/>')), [-70, -70])]}
    S["MgTargetRing"] = {"autoplay": False, "loop": True, "frames": target_ring_frames()}
    S["MgTouchTarget"] = {"frames": [touch_target()]}
    S["mcFulgere"] = {"frames": [frame(children=[
        child("mcF", "MgFlash", touch=False),
        child("mc1", "MgTouchTarget", -171, 0),
        child("mc2", "MgTouchTarget", 171, 0)])]}


def main():
    build()
    level_games = level_games_art.build(sys.modules[__name__])
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump({"symbols": symbols}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    # Drop art this script no longer draws, so the folder holds only what the manifest uses.
    for name in sorted(os.listdir(ART_DIR)):
        if name.endswith(".svg") and name not in written:
            os.remove(os.path.join(ART_DIR, name))
    print(f"{len(written)} pictures, {len(symbols)} symbols, {level_games} level-game symbols")


if __name__ == "__main__":
    main()
