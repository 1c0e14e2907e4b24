#!/usr/bin/env python3
"""Draws the Dressup station's screen and pop-up art and writes its manifest.

Run from anywhere: python3 tools/dressup_ui_art/make_ui_art.py
Writes assets/art/leveldressup/ui/*.svg and assets/library/leveldressup_ui.json.
The output is committed; the script is deterministic so a re-run only changes what was edited.
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART_DIR = os.path.join(ROOT, "assets", "art", "leveldressup", "ui")
MANIFEST = os.path.join(ROOT, "assets", "library", "leveldressup_ui.json")
ART_REF = "leveldressup/ui/"

BLUSH, ROSE, PLUM, CREAM = "#F7C6D9", "#E85D9A", "#6B2D5C", "#FFF6EC"
GOLD, MINT, LAVENDER, INK, WHITE = "#E8B64C", "#8FD3C1", "#B9A7E8", "#3A2E39", "#FFFFFF"
ROSE_LIGHT, ROSE_DARK = "#F28DB8", "#B8407A"
PLUM_LIGHT, PLUM_DARK = "#8E4A80", "#4F1F44"
GOLD_DARK, GOLD_LIGHT = "#C9953A", "#F6D98A"
MINT_LIGHT, MINT_DARK = "#BDEBDF", "#5FAF9B"
BLUSH_DARK, CREAM_DARK = "#E3A3BE", "#EAD5C4"
GREY, GREY_LIGHT, GREY_DARK = "#B9B1B7", "#D8D2D6", "#8F868D"
GOOD, POOR = "#008000", "#FF0000"

written = []


def n(v):
    """Short, stable number text."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else str(v)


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


def rgrad(gid, colour, inner=1.0, outer=0.0, cx="0.5", cy="0.5", r="0.5"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{inner}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{outer}"/></radialGradient>')


# ----------------------------------------------------------------------------------------
# Manifest helpers

def text(name, x, y, w, h, s, size, colour=PLUM, bold=True, align="centre", multiline=False):
    t = {"text": s, "size": size, "colour": colour, "align": align, "width": w, "height": h,
         "bold": bold}
    if multiline:
        t["multiline"] = True
    return {"name": name, "x": x, "y": y, "touch": False, "text": t}


def centred_text(name, cx, cy, w, s, size, colour=PLUM, bold=True):
    # The face draws from the top of its box; a line is about 1.3 x size tall.
    h = round(size * 1.35)
    return text(name, cx - w / 2, round(cy - size * 0.68), w, h, s, size, colour, bold)


def child(name, symbol, x=0, y=0, **extra):
    c = {"name": name, "symbol": symbol}
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(extra)
    return c


symbols = {}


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

def pill(w, h, top, bottom, stroke, gid):
    """A raised pill button centred on 0, with its shadow and top shine."""
    r = h / 2
    defs = vgrad(gid, top, bottom)
    body = (f'<rect x="{n(-w/2+4)}" y="{n(-h/2+6)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'fill="{INK}" opacity="0.22"/>'
            f'<rect x="{n(-w/2)}" y="{n(-h/2)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'fill="url(#{gid})" stroke="{stroke}" stroke-width="3"/>'
            f'<rect x="{n(-w/2+20)}" y="{n(-h/2+4)}" width="{n(w-40)}" height="{n(h*0.2)}" '
            f'rx="{n(h*0.1)}" fill="{WHITE}" opacity="0.3"/>')
    return defs, body


def play_icon(cx, cy, tint=ROSE, frame_stroke=ROSE_DARK):
    return (f'<g transform="translate({n(cx)} {n(cy)})"><rect x="-17" y="-12" width="34" '
            f'height="24" rx="6" fill="{WHITE}" stroke="{frame_stroke}" stroke-width="2"/>'
            f'<path d="M-5 -7 L8 0 L-5 7 Z" fill="{tint}"/></g>')


def coin(cx, cy, r=13):
    return (f'<g transform="translate({n(cx)} {n(cy)})"><circle r="{n(r)}" fill="{GOLD}" '
            f'stroke="{GOLD_DARK}" stroke-width="2.5"/><circle r="{n(r*0.62)}" fill="none" '
            f'stroke="{GOLD_LIGHT}" stroke-width="2"/>'
            f'<path d="M{n(-r*0.2)} {n(-r*0.35)} h{n(r*0.4)} M0 {n(-r*0.45)} v{n(r*0.9)}" '
            f'stroke="{GOLD_DARK}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<ellipse cx="{n(-r*0.35)}" cy="{n(-r*0.45)}" rx="{n(r*0.3)}" ry="{n(r*0.16)}" '
            f'fill="{WHITE}" opacity="0.6"/></g>')


def check_mark(cx, cy, s=1.0, colour=WHITE):
    return (f'<path d="M{n(cx-11*s)} {n(cy)} l{n(8*s)} {n(9*s)} l{n(15*s)} {n(-18*s)}" fill="none" '
            f'stroke="{colour}" stroke-width="{n(6*s)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{n(cx + r*math.cos(a))} {n(cy + r*math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def twinkle_path(r, waist=0.18):
    w = r * waist
    return (f"M0 {n(-r)} Q{n(w)} {n(-w)} {n(r)} 0 Q{n(w)} {n(w)} 0 {n(r)} "
            f"Q{n(-w)} {n(w)} {n(-r)} 0 Q{n(-w)} {n(-w)} 0 {n(-r)} Z")


def popup_panel(x, y, w, h, header_h, gid):
    """Dim full-stage backdrop, shadow, cream panel and blush title band (stage centred on 0)."""
    r = 30
    defs = vgrad(gid, WHITE, CREAM)
    hy = y + header_h
    body = (f'<rect x="-512" y="-300" width="1024" height="600" fill="{INK}" opacity="0.45"/>'
            f'<rect x="{n(x+8)}" y="{n(y+12)}" width="{n(w)}" height="{n(h)}" rx="{r}" '
            f'fill="{INK}" opacity="0.3"/>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{r}" '
            f'fill="url(#{gid})" stroke="{ROSE}" stroke-width="3"/>'
            f'<path d="M{n(x+1.5)} {n(hy)} V{n(y+r)} Q{n(x+1.5)} {n(y+1.5)} {n(x+r)} {n(y+1.5)} '
            f'H{n(x+w-r)} Q{n(x+w-1.5)} {n(y+1.5)} {n(x+w-1.5)} {n(y+r)} V{n(hy)} Z" '
            f'fill="{BLUSH}"/>'
            f'<line x1="{n(x+1.5)}" y1="{n(hy)}" x2="{n(x+w-1.5)}" y2="{n(hy)}" stroke="{ROSE}" '
            f'stroke-width="2"/>')
    return defs, body


# ----------------------------------------------------------------------------------------
# Background: a warm boutique dressing room

def background():
    defs = (vgrad("wall", "#FCE6EE", "#F6D2DF")
            + '<pattern id="paper" x="0" y="0" width="64" height="64" patternUnits="userSpaceOnUse">'
            '<path d="M32 4 L60 32 L32 60 L4 32 Z" fill="none" stroke="#EDB9CD" stroke-width="1.5"/>'
            '<g fill="#EFBFD2"><circle cx="32" cy="26" r="3"/><circle cx="32" cy="38" r="3"/>'
            '<circle cx="26" cy="32" r="3"/><circle cx="38" cy="32" r="3"/></g>'
            '<circle cx="32" cy="32" r="2.2" fill="#F7DCA6"/>'
            '<circle cx="0" cy="0" r="2" fill="#EFBFD2"/><circle cx="64" cy="0" r="2" fill="#EFBFD2"/>'
            '<circle cx="0" cy="64" r="2" fill="#EFBFD2"/><circle cx="64" cy="64" r="2" fill="#EFBFD2"/>'
            '</pattern>'
            + vgrad("floor", "#EBCBA9", "#D8AC86")
            + vgrad("wains", "#FFF6EE", "#F9E8DC")
            + rgrad("warm", "#FFE0A0", 0.55, 0.0)
            + rgrad("lamp", "#FFE7B0", 0.9, 0.0)
            + '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#F4F3FC"/><stop offset="0.55" stop-color="#E3DDF3"/>'
            '<stop offset="1" stop-color="#D4CBEB"/></linearGradient>'
            + '<linearGradient id="frameg" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{GOLD_DARK}"/><stop offset="0.35" stop-color="{GOLD_LIGHT}"/>'
            f'<stop offset="0.65" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/>'
            '</linearGradient>'
            + rgrad("vign", "#B97A98", 0.0, 0.22, r="0.75")
            + rgrad("rugg", "#F9CFDF", 1.0, 1.0))
    b = []
    # Wall with its quiet wallpaper, and a warm light falling from above.
    b.append('<rect x="0" y="0" width="1024" height="470" fill="url(#wall)"/>')
    b.append('<rect x="0" y="0" width="1024" height="470" fill="url(#paper)" opacity="0.55"/>')
    b.append('<ellipse cx="560" cy="-20" rx="620" ry="420" fill="url(#warm)"/>')
    # Crown moulding.
    b.append(f'<rect x="0" y="0" width="1024" height="16" fill="{CREAM}"/>'
             f'<rect x="0" y="16" width="1024" height="5" fill="{CREAM_DARK}"/>')
    # Wainscot with panels, and the skirting board.
    b.append('<rect x="0" y="392" width="1024" height="78" fill="url(#wains)"/>')
    b.append(f'<rect x="0" y="386" width="1024" height="10" fill="#F6E3D6" stroke="{CREAM_DARK}" '
             'stroke-width="2"/>')
    for px in range(14, 1024, 126):
        b.append(f'<rect x="{px}" y="406" width="104" height="50" rx="6" fill="none" '
                 f'stroke="#EFD9CA" stroke-width="2.5"/>')
    b.append('<rect x="0" y="462" width="1024" height="12" fill="#EAD0BE"/>')
    # Wooden floor.
    b.append('<rect x="0" y="474" width="1024" height="126" fill="url(#floor)"/>')
    for i, fy in enumerate((500, 530, 564)):
        b.append(f'<line x1="0" y1="{fy}" x2="1024" y2="{fy}" stroke="#C99D77" stroke-width="2" '
                 'opacity="0.45"/>')
        top = (474, 500, 530)[i]
        for sx in range(60 + i * 70, 1024, 210):
            b.append(f'<line x1="{sx}" y1="{top}" x2="{sx}" y2="{fy}" stroke="#C99D77" '
                     'stroke-width="2" opacity="0.4"/>')
    b.append('<line x1="0" y1="598" x2="1024" y2="598" stroke="#C99D77" stroke-width="2" '
             'opacity="0.3"/>')

    # Clothes rails at the back wall, right: muted so the item panel stands out.
    def rail(x0, x1, garments):
        out = [f'<g opacity="0.78">']
        out.append(f'<ellipse cx="{(x0+x1)/2}" cy="478" rx="{(x1-x0)/2+16}" ry="8" fill="{INK}" '
                   'opacity="0.1"/>')
        for ux in (x0, x1):
            out.append(f'<rect x="{ux-4}" y="150" width="8" height="322" rx="3" fill="#D7B270" '
                       f'stroke="{GOLD_DARK}" stroke-width="1.5"/>'
                       f'<rect x="{ux-20}" y="468" width="40" height="7" rx="3.5" fill="#D7B270" '
                       f'stroke="{GOLD_DARK}" stroke-width="1.5"/>')
        out.append(f'<rect x="{x0-10}" y="146" width="{x1-x0+20}" height="9" rx="4.5" '
                   f'fill="#DDB978" stroke="{GOLD_DARK}" stroke-width="1.5"/>')
        for gx, kind, fill, edge in garments:
            out.append(f'<path d="M{gx} 151 q0 -7 6 -7 M{gx} 151 v6 M{gx-16} 170 L{gx} 157 '
                       f'L{gx+16} 170" fill="none" stroke="#A8987F" stroke-width="2" '
                       'stroke-linecap="round"/>')
            if kind == "dress":
                d = (f"M{gx-13} 166 Q{gx} 172 {gx+13} 166 L{gx+15} 214 L{gx+34} 330 "
                     f"Q{gx} 342 {gx-34} 330 L{gx-15} 214 Z")
            elif kind == "top":
                d = (f"M{gx-16} 166 Q{gx} 174 {gx+16} 166 L{gx+30} 184 L{gx+22} 196 L{gx+17} 190 "
                     f"L{gx+18} 250 Q{gx} 256 {gx-18} 250 L{gx-17} 190 L{gx-22} 196 L{gx-30} 184 Z")
            elif kind == "coat":
                d = (f"M{gx-16} 166 Q{gx} 172 {gx+16} 166 L{gx+32} 186 L{gx+30} 300 "
                     f"Q{gx} 308 {gx-30} 300 L{gx-32} 186 Z")
            else:  # skirt on a clip hanger
                d = (f"M{gx-16} 172 L{gx+16} 172 L{gx+30} 262 Q{gx} 270 {gx-30} 262 Z")
            out.append(f'<path d="{d}" fill="{fill}" stroke="{edge}" stroke-width="2" '
                       'stroke-linejoin="round"/>')
            if kind == "coat":
                out.append(f'<line x1="{gx}" y1="172" x2="{gx}" y2="302" stroke="{edge}" '
                           'stroke-width="1.5"/>')
        out.append('</g>')
        return "".join(out)

    b.append(rail(462, 688, [(492, "dress", "#D9CDEF", "#B3A3D6"), (538, "top", "#CDEBE2", "#9CCDBE"),
                             (584, "coat", "#F3DDB2", "#D8BC86"), (632, "dress", "#F5CCDB", "#DDA2BA"),
                             (664, "skirt", "#D9CDEF", "#B3A3D6")]))
    b.append(rail(742, 1000, [(774, "top", "#F5CCDB", "#DDA2BA"), (818, "dress", "#CDEBE2", "#9CCDBE"),
                              (866, "skirt", "#F3DDB2", "#D8BC86"), (912, "coat", "#D9CDEF", "#B3A3D6"),
                              (962, "dress", "#F5CCDB", "#DDA2BA")]))
    # Wall sconces either side of the mirror, with their warm pools of light.
    for lx in (126, 434):
        b.append(f'<circle cx="{lx}" cy="200" r="62" fill="url(#lamp)" opacity="0.8"/>'
                 f'<path d="M{lx-6} 236 h12 l-2 -22 h-8 Z" fill="#D7B270" stroke="{GOLD_DARK}" '
                 'stroke-width="1.5"/>'
                 f'<path d="M{lx-15} 214 L{lx-10} 190 L{lx+10} 190 L{lx+15} 214 Z" fill="#FFF3D9" '
                 f'stroke="#E6C98C" stroke-width="2" stroke-linejoin="round"/>'
                 f'<rect x="{lx-9}" y="236" width="18" height="6" rx="3" fill="#D7B270"/>')
    # The tall standing mirror behind the model.
    b.append('<ellipse cx="280" cy="512" rx="150" ry="10" fill="#3A2E39" opacity="0.12"/>')
    b.append('<path d="M160 505 V206 A120 120 0 0 1 400 206 V505 Z" fill="url(#glass)" '
             f'stroke="url(#frameg)" stroke-width="14"/>')
    b.append('<path d="M160 505 V206 A120 120 0 0 1 400 206 V505 Z" fill="none" '
             f'stroke="{GOLD_DARK}" stroke-width="2" transform="translate(0 0)"/>')
    b.append('<path d="M174 505 V208 A106 106 0 0 1 386 208 V505" fill="none" stroke="#FFFFFF" '
             'stroke-width="2" opacity="0.7"/>')
    b.append('<path d="M196 300 L290 140 L320 140 L214 330 Z" fill="#FFFFFF" opacity="0.35"/>'
             '<path d="M206 420 L352 170 L366 178 L222 430 Z" fill="#FFFFFF" opacity="0.25"/>')
    b.append(f'<circle cx="280" cy="90" r="9" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    for fx in (172, 388):
        b.append(f'<path d="M{fx-14} 503 h28 l-6 14 h-16 Z" fill="{GOLD}" stroke="{GOLD_DARK}" '
                 'stroke-width="2" stroke-linejoin="round"/>')
    # A potted plant at the left wall (clear of the Done button's corner).
    b.append('<g opacity="0.9"><ellipse cx="60" cy="478" rx="34" ry="6" fill="#3A2E39" opacity="0.12"/>'
             '<path d="M40 400 Q20 360 34 320 Q48 352 52 396 Z" fill="#A9D2AE" stroke="#82B489" stroke-width="2"/>'
             '<path d="M62 398 Q58 340 84 300 Q90 352 72 400 Z" fill="#9CCAA2" stroke="#82B489" stroke-width="2"/>'
             '<path d="M52 398 Q40 350 58 296 Q72 350 62 398 Z" fill="#B5DABA" stroke="#82B489" stroke-width="2"/>'
             '<path d="M70 402 Q92 380 104 350 Q106 384 80 406 Z" fill="#A9D2AE" stroke="#82B489" stroke-width="2"/>'
             f'<path d="M30 398 h60 l-8 78 h-44 Z" fill="#FFF1E2" stroke="{CREAM_DARK}" stroke-width="3" '
             'stroke-linejoin="round"/>'
             f'<rect x="26" y="394" width="68" height="12" rx="5" fill="#F7E3CF" stroke="{CREAM_DARK}" '
             'stroke-width="2.5"/></g>')
    # The round rug the model stands on.
    b.append('<ellipse cx="282" cy="586" rx="172" ry="34" fill="#3A2E39" opacity="0.1"/>')
    b.append(f'<ellipse cx="280" cy="580" rx="168" ry="32" fill="url(#rugg)" stroke="{BLUSH_DARK}" '
             'stroke-width="3"/>')
    b.append('<ellipse cx="280" cy="580" rx="146" ry="24" fill="none" stroke="#FFF6EC" '
             'stroke-width="3" stroke-dasharray="10 8" opacity="0.9"/>')
    b.append(f'<ellipse cx="280" cy="580" rx="118" ry="17" fill="#F6BDD2" opacity="0.7"/>')
    # A soft warm vignette keeps the eye in the middle.
    b.append('<rect x="0" y="0" width="1024" height="600" fill="url(#vign)"/>')
    return svg(0, 0, 1024, 600, "".join(b), defs)


# ----------------------------------------------------------------------------------------
# Category icons, drawn in a box of about 60 x 60 centred on 0

OUT = f'stroke="{PLUM}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def icon(i):
    if i == 0:  # bag
        return (f'<path d="M-12 -8 Q-12 -26 0 -26 Q12 -26 12 -8" fill="none" stroke="{PLUM}" '
                'stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M-22 -8 H22 L26 20 Q26 26 20 26 H-20 Q-26 26 -26 20 Z" fill="{GOLD}" {OUT}/>'
                f'<path d="M-24 4 H24" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
                f'<rect x="-6" y="0" width="12" height="9" rx="2.5" fill="{ROSE}" {OUT}/>'
                f'<path d="M-16 -4 H4" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    if i == 1:  # dress
        return (f'<path d="M-9 -28 L-8 -18 M9 -28 L8 -18" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>'
                f'<path d="M-10 -20 Q0 -14 10 -20 L12 -4 L28 26 Q0 34 -28 26 L-12 -4 Z" fill="{LAVENDER}" {OUT}/>'
                f'<path d="M-12 -5 Q0 0 12 -5" fill="none" stroke="{ROSE}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M-6 4 L-14 24 M6 4 L12 22" stroke="#9D89D4" stroke-width="2.2" stroke-linecap="round"/>'
                f'<path d="M-6 -14 Q-4 -8 -5 -4" stroke="{WHITE}" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.6"/>')
    if i == 2:  # hat
        return (f'<ellipse cx="0" cy="10" rx="30" ry="11" fill="{GOLD_LIGHT}" {OUT}/>'
                f'<path d="M-16 8 Q-18 -22 0 -22 Q18 -22 16 8 Q0 14 -16 8 Z" fill="{GOLD_LIGHT}" {OUT}/>'
                f'<path d="M-16.5 1 Q0 7 16.5 1 L16 7 Q0 13 -16 7 Z" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="1.5"/>'
                f'<circle cx="12" cy="4" r="4.5" fill="{WHITE}" stroke="{ROSE_DARK}" stroke-width="1.5"/>'
                f'<path d="M-8 -14 Q-4 -19 2 -19" stroke="{WHITE}" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.7"/>')
    if i == 3:  # pants
        return (f'<path d="M-17 -26 H17 L20 28 H5 L0 -4 L-5 28 H-20 Z" fill="#9DBDE8" {OUT}/>'
                f'<path d="M-17 -18 H17" stroke="{PLUM}" stroke-width="2.5"/>'
                f'<path d="M-9 -18 Q-9 -10 -15 -8 M9 -18 Q9 -10 15 -8" fill="none" stroke="#6F8FC0" stroke-width="2"/>'
                f'<circle cx="0" cy="-22" r="2" fill="{GOLD}"/>'
                f'<path d="M-13 -12 L-15 20" stroke="{WHITE}" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>')
    if i == 4:  # skirt
        return (f'<rect x="-14" y="-22" width="28" height="8" rx="2" fill="{ROSE}" {OUT}/>'
                f'<path d="M-14 -14 H14 L28 22 Q0 30 -28 22 Z" fill="{MINT}" {OUT}/>'
                f'<path d="M-5 -12 L-12 24 M5 -12 L11 24 M0 -12 V26" stroke="{MINT_DARK}" stroke-width="2.2" stroke-linecap="round"/>'
                f'<path d="M-10 -8 L-18 16" stroke="{WHITE}" stroke-width="2.5" stroke-linecap="round" opacity="0.55"/>')
    if i == 5:  # top
        return (f'<path d="M-10 -24 Q0 -16 10 -24 L26 -14 L20 0 L14 -4 L14 24 Q0 28 -14 24 L-14 -4 '
                f'L-20 0 L-26 -14 Z" fill="{WHITE}" {OUT}/>'
                f'<path d="M-10 -24 Q0 -12 10 -24" fill="none" stroke="{ROSE}" stroke-width="3.5" stroke-linecap="round"/>'
                f'<path d="M-14 14 Q0 18 14 14" fill="none" stroke="{ROSE}" stroke-width="3"/>'
                f'<circle cx="0" cy="0" r="3" fill="{ROSE}"/><circle cx="0" cy="8" r="2.2" fill="{ROSE}"/>')
    # shoe: a high-heeled pump
    return (f'<path d="M-28 4 Q-28 -6 -20 -8 Q-10 -10 -2 2 Q6 12 18 12 L26 12 Q30 12 30 18 L30 22 '
            f'L-2 22 Q-10 22 -14 14 L-18 10 L-22 24 L-27 24 Z" fill="{PLUM}" stroke="{PLUM_DARK}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-18 10 L-22 24 L-27 24 L-25 8 Z" fill="{GOLD}" stroke="{PLUM_DARK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-20 -3 Q-12 -4 -6 4" fill="none" stroke="{ROSE_LIGHT}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M4 16 Q14 19 26 17" fill="none" stroke="{WHITE}" stroke-width="2" stroke-linecap="round" opacity="0.5"/>'
            f'<circle cx="6" cy="8" r="3.5" fill="{GOLD}" stroke="{PLUM_DARK}" stroke-width="1.5"/>')


def cat_button(i, chosen):
    if chosen:
        defs = vgrad(f"cb{i}", ROSE_LIGHT, ROSE) + rgrad(f"cg{i}", "#FFF0B8", 0.9, 0.0)
        body = (f'<circle cx="0" cy="0" r="56" fill="url(#cg{i})"/>'
                f'<circle cx="3" cy="6" r="46" fill="{INK}" opacity="0.25"/>'
                f'<circle cx="0" cy="0" r="46" fill="{WHITE}" stroke="{ROSE_DARK}" stroke-width="2"/>'
                f'<circle cx="0" cy="0" r="39" fill="url(#cb{i})" stroke="{ROSE_DARK}" stroke-width="2.5"/>'
                f'<ellipse cx="0" cy="-22" rx="22" ry="8" fill="{WHITE}" opacity="0.35"/>')
    else:
        defs = vgrad(f"cb{i}", CREAM, BLUSH)
        body = (f'<circle cx="3" cy="6" r="44" fill="{INK}" opacity="0.2"/>'
                f'<circle cx="0" cy="0" r="44" fill="url(#cb{i})" stroke="{BLUSH_DARK}" stroke-width="3"/>'
                f'<circle cx="0" cy="0" r="37" fill="none" stroke="{WHITE}" stroke-width="2" opacity="0.8"/>'
                f'<ellipse cx="0" cy="-24" rx="22" ry="8" fill="{WHITE}" opacity="0.5"/>')
    art = icon(i) if i != 6 else f'<g transform="translate(1 -2) scale(0.9)">{icon(i)}</g>'
    return svg(-58, -58, 118, 120, body + art, defs)


# ----------------------------------------------------------------------------------------

def shop_panel():
    defs = vgrad("sp", CREAM, "#FCE3EC") + vgrad("spi", "#FCE9F0", "#F9DCE7")
    body = (f'<rect x="6" y="8" width="306" height="452" rx="24" fill="{INK}" opacity="0.2"/>'
            f'<rect x="1.5" y="1.5" width="307" height="455" rx="24" fill="url(#sp)" stroke="{PLUM}" '
            'stroke-width="3"/>'
            f'<rect x="8" y="9" width="296" height="441" rx="17" fill="url(#spi)" stroke="{BLUSH_DARK}" '
            'stroke-width="2"/>'
            f'<path d="M30 4.5 H280" stroke="{WHITE}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>')
    return svg(0, 0, 314, 462, body, defs)


def dialog_box():
    defs = vgrad("db", WHITE, CREAM) + vgrad("dbb", WHITE, "#FFF9F3")
    body = (f'<rect x="-272" y="-113" width="560" height="250" rx="34" fill="{INK}" opacity="0.25"/>'
            f'<rect x="-280" y="-125" width="560" height="250" rx="34" fill="url(#db)" stroke="{ROSE}" '
            'stroke-width="3"/>'
            f'<rect x="-272" y="-117" width="544" height="234" rx="27" fill="none" stroke="{BLUSH}" '
            'stroke-width="3"/>'
            # The wish bubble, its tail pointing at the customer's face.
            f'<path d="M-92 -108 H230 Q262 -108 262 -76 V76 Q262 108 230 108 H-70 Q-100 108 -100 78 '
            f'V20 L-124 8 L-100 -6 V-78 Q-100 -108 -70 -108 Z" fill="url(#dbb)" stroke="{BLUSH_DARK}" '
            'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M-60 -74 H200" stroke="{BLUSH}" stroke-width="2" stroke-dasharray="2 6" '
            'stroke-linecap="round"/>'
            + "".join(f'<path d="{star_path(x, y, r, r*0.45)}" fill="{GOLD}" stroke="{GOLD_DARK}" '
                      'stroke-width="1.5" stroke-linejoin="round"/>'
                      for x, y, r in ((-248, -92, 9), (-130, 96, 7), (-238, 92, 6))))
    return svg(-282, -127, 572, 268, body, defs)


# ----------------------------------------------------------------------------------------
# Grading panel (drawn in stage coordinates)

ROWS = (("Style", 250), ("Flair", 370), ("Overall", 490))


def final_panel():
    defs = vgrad("fp", WHITE, CREAM) + vgrad("fr", "#FDEDF3", "#FBE2EB")
    b = [f'<rect x="478" y="122" width="520" height="450" rx="32" fill="{INK}" opacity="0.25"/>',
         f'<rect x="470" y="110" width="520" height="450" rx="32" fill="url(#fp)" stroke="{ROSE}" '
         'stroke-width="3"/>',
         f'<path d="M471.5 178 V142 Q471.5 111.5 502 111.5 H958 Q988.5 111.5 988.5 142 V178 Z" '
         f'fill="{BLUSH}"/>',
         f'<line x1="471.5" y1="178" x2="988.5" y2="178" stroke="{ROSE}" stroke-width="2"/>']
    for x in (560, 900):
        b.append(f'<path d="{star_path(x, 145, 12, 5.5)}" fill="{GOLD}" stroke="{GOLD_DARK}" '
                 'stroke-width="2" stroke-linejoin="round"/>')
    for k, (_, cy) in enumerate(ROWS):
        b.append(f'<rect x="494" y="{cy-52}" width="472" height="104" rx="24" fill="url(#fr)" '
                 f'stroke="{BLUSH_DARK}" stroke-width="2"/>')
        ix, iy = 532, cy
        b.append(f'<circle cx="{ix}" cy="{iy}" r="22" fill="{WHITE}" stroke="{BLUSH_DARK}" '
                 'stroke-width="2.5"/>')
        if k == 0:  # style: a little dress
            b.append(f'<g transform="translate({ix} {iy}) scale(0.55)">{icon(1)}</g>')
        elif k == 1:  # flair: a sparkle
            b.append(f'<g transform="translate({ix} {iy})"><path d="{twinkle_path(15, 0.22)}" '
                     f'fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2" stroke-linejoin="round"/>'
                     f'<path d="{twinkle_path(6)}" transform="translate(10 -10)" fill="{ROSE}"/></g>')
        else:  # overall: a crown
            b.append(f'<g transform="translate({ix} {iy})"><path d="M-15 9 L-17 -9 L-8 -1 L0 -13 L8 -1 '
                     f'L17 -9 L15 9 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2" '
                     'stroke-linejoin="round"/><circle cx="0" cy="3" r="3" fill="{ROSE}"/></g>'
                     .replace("{ROSE}", ROSE))
    return svg(466, 106, 538, 472, "".join(b), defs)


def nota_box(state):
    """130 x 80 note box: 1 waiting, 2 being revealed, 3 good, 4 poor."""
    defs = vgrad("nb", WHITE, CREAM)
    shadow = f'<rect x="-62" y="-35" width="130" height="80" rx="18" fill="{INK}" opacity="0.18"/>'
    box = '<rect x="-65" y="-40" width="130" height="80" rx="18" fill="url(#nb)" '
    if state == 1:
        body = shadow + box + f'stroke="{BLUSH_DARK}" stroke-width="3" stroke-dasharray="9 6"/>'
    elif state == 2:
        defs += rgrad("ng", "#FFE79A", 0.95, 0.0)
        body = (f'<ellipse cx="0" cy="0" rx="98" ry="68" fill="url(#ng)"/>'
                f'<rect x="-71" y="-46" width="142" height="92" rx="23" fill="none" stroke="{GOLD_LIGHT}" '
                'stroke-width="5" opacity="0.7"/>'
                + box + f'stroke="{GOLD}" stroke-width="4"/>'
                + "".join(f'<path d="{twinkle_path(r)}" transform="translate({x} {y})" fill="{WHITE}" '
                          f'stroke="{GOLD}" stroke-width="1.5" stroke-linejoin="round"/>'
                          for x, y, r in ((-62, -38, 11), (64, 34, 9), (58, -42, 7))))
    else:
        c = GOOD if state == 3 else POOR
        light = "#E6F4E6" if state == 3 else "#FFE8E8"
        body = (shadow + box + f'stroke="{c}" stroke-width="4.5"/>'
                f'<rect x="-58" y="-33" width="116" height="66" rx="13" fill="{light}" opacity="0.55"/>'
                # A ribbon rosette on the top-right corner.
                f'<path d="M50 -30 L42 -4 L50 -9 L55 -1 L58 -26 Z" fill="{c}"/>'
                f'<path d="M58 -30 L70 -6 L62 -8 L60 1 L52 -24 Z" fill="{c}" opacity="0.85"/>'
                f'<circle cx="54" cy="-36" r="12" fill="{c}" stroke="{WHITE}" stroke-width="2.5"/>'
                f'<circle cx="54" cy="-36" r="5" fill="{WHITE}" opacity="0.85"/>')
    return svg(-100, -70, 200, 140, body, defs)


# ----------------------------------------------------------------------------------------
# Sparkle burst shown when an item goes on

def twinkle_art(fill, stroke, r=18):
    return svg(-r - 2, -r - 2, 2 * r + 4, 2 * r + 4,
               f'<path d="{twinkle_path(r)}" fill="{fill}" stroke="{stroke}" stroke-width="2" '
               f'stroke-linejoin="round"/><circle r="{n(r*0.18)}" fill="{WHITE}"/>')


def stelute_frames():
    sparks = []
    kinds = ("LdTwinkleGold", "LdTwinkleWhite", "LdTwinkleRose")
    for j in range(9):
        a = math.radians(j * 40 + 10)
        radius = (50, 70, 60)[j % 3]
        sparks.append((f"mcStar{j}", kinds[j % 3], a, radius, j * 0.37 % 1.0, 1.0 + 0.3 * (j % 2)))
    dots = [(f"mcDot{j}", math.radians(j * 60 + 30), 34 + 8 * (j % 2), (j * 0.29 + 0.5) % 1.0)
            for j in range(6)]
    span, segments = 4, 12
    total = span * segments

    def env(t, phase):
        return max(0.0, math.sin(math.pi * ((t + phase) % 1.0)))

    def at(t, kind, item):
        if kind == "glow":
            e = 0.5 + 0.5 * math.sin(2 * math.pi * t)
            return {"scale": round(0.85 + 0.15 * e, 3), "alpha": round(0.35 + 0.25 * e, 3)}
        if kind == "star":
            _, _, a, radius, phase, size = item
            e = env(t, phase)
            r = radius * (0.85 + 0.25 * e)
            return {"x": round(r * math.cos(a), 2), "y": round(r * math.sin(a), 2),
                    "scale": round(size * (0.15 + 0.85 * e), 3),
                    "alpha": round(e, 3)}
        _, a, radius, phase = item
        e = env(t * 2, phase)
        return {"x": round(radius * math.cos(a), 2), "y": round(radius * math.sin(a), 2),
                "scale": round(0.3 + 0.7 * e, 3), "alpha": round(e, 3)}

    def placed(name, symbol, p, q):
        c = {"name": name, "symbol": symbol}
        c.update(p)
        c["touch"] = False
        c["to"] = q
        return c

    frames = []
    for k in range(segments):
        t0 = k * span / total
        t1 = (k * span + span - 1) / total
        kids = [placed("mcGlow", "LdTwinkleGlow", at(t0, "glow", None), at(t1, "glow", None))]
        for d in dots:
            kids.append(placed(d[0], "LdTwinkleDot", at(t0, "dot", d), at(t1, "dot", d)))
        for s in sparks:
            kids.append(placed(s[0], s[1], at(t0, "star", s), at(t1, "star", s)))
        frames.append({"span": span, "children": kids})
    return frames


# ----------------------------------------------------------------------------------------
# Buttons

BTN_W, BTN_H = 172, 62


def button_art(top, bottom, stroke, gid, extra=""):
    d, b = pill(BTN_W, BTN_H, top, bottom, stroke, gid)
    return svg(-BTN_W / 2 - 3, -BTN_H / 2 - 3, BTN_W + 10, BTN_H + 12, b + extra, d)


def label(s, cx=0, w=150, size=24, colour=WHITE):
    return centred_text("txtLabel", cx, 0, w, s, size, colour)


BTN_ORIGIN = [-BTN_W / 2 - 3, -BTN_H / 2 - 3]


# ----------------------------------------------------------------------------------------

def build():
    S = symbols

    # Layout and background
    S["LdBackground"] = {"frames": [frame(save("background.svg", background()))]}
    layout = [child("mcBg", "LdBackground", touch=True),
              child("mcPers", "LdPers", 280, 335, visible=False),
              child("mcTema", "LdTemaCard", 115, 150, visible=False)]
    for i in range(7):
        layout.append(child(f"bt_{i}", f"LdCatBtn_{i}", 560 + 125 * (i % 4), 230 + 150 * (i // 4),
                            visible=False))
    layout += [child("mcShopLevel", "LdShopPanel", 1350, 130),
               child("mcFinal", "LdFinal", 0, 0, visible=False),
               child("mcDialogBox", "LdDialogBox", 512, 300, visible=True)]
    S["level_dressup"] = {"frames": [frame(children=layout)]}

    for i in range(7):
        S[f"LdCatBtn_{i}"] = {"frames": [
            frame(save(f"cat_{i}_1.svg", cat_button(i, False)), [-58, -58], label="normal"),
            frame(save(f"cat_{i}_2.svg", cat_button(i, True)), [-58, -58], label="chosen")]}

    S["LdShopPanel"] = {"frames": [frame(save("shop_panel.svg", shop_panel()),
                                         children=[{"name": "scrollDressup", "x": 11, "y": 12}])]}

    S["LdFete"] = {"frames": [frame(f"lobby/popup/fata_{k}.svg", [-75, -75]) for k in range(1, 6)]}
    S["LdDialogBox"] = {"frames": [frame(save("dialog_box.svg", dialog_box()), [-282, -127], children=[
        child("mcFete", "LdFete", -190, 0),
        centred_text("txtTitle", 81, -88, 320, "Today I wish...", 22, PLUM),
        child("mcDialog", "LdDialogText", 70, 0)])]}

    # Grading
    S["LdNotaBox"] = {"frames": [
        frame(save(f"nota_{s}.svg", nota_box(s)), [-100, -70], children=[
            text("txtNota", -60, -23, 120, 46, "", 34, INK)],
            label=("waiting", "reveal", "good", "poor")[s - 1])
        for s in range(1, 5)]}
    final_kids = [centred_text("txtTitle", 730, 144, 300, "Your look", 32, PLUM)]
    for k, (word, cy) in enumerate(ROWS):
        final_kids.append(text(f"txtLabel_{k}", 568, cy - 22, 200, 44, word, 30, PLUM))
        final_kids[-1]["text"]["align"] = "left"
        final_kids.append(child(f"mcNota_{k}", "LdNotaBox", 870, cy))
    S["LdFinal"] = {"frames": [frame(save("final.svg", final_panel()), [466, 106],
                                     children=final_kids)]}

    # Sparkles
    S["LdTwinkleGold"] = {"frames": [frame(save("twinkle_gold.svg", twinkle_art(GOLD_LIGHT, GOLD_DARK)),
                                           [-20, -20])]}
    S["LdTwinkleWhite"] = {"frames": [frame(save("twinkle_white.svg", twinkle_art(WHITE, GOLD_DARK)),
                                            [-20, -20])]}
    S["LdTwinkleRose"] = {"frames": [frame(save("twinkle_rose.svg", twinkle_art(ROSE_LIGHT, ROSE_DARK)),
                                           [-20, -20])]}
    S["LdTwinkleDot"] = {"frames": [frame(save("twinkle_dot.svg", svg(-8, -8, 16, 16,
        f'<circle r="7" fill="{WHITE}" opacity="0.55"/><circle r="4" fill="{WHITE}"/>'
        f'<circle r="2" fill="{GOLD_LIGHT}"/>')), [-8, -8])]}
    S["LdTwinkleGlow"] = {"frames": [frame(save("twinkle_glow.svg", svg(-75, -75, 150, 150,
        '<circle r="74" fill="url(#tg)"/>', rgrad("tg", "#FFF2C4", 0.9, 0.0))), [-75, -75])]}
    S["mcStelute"] = {"autoplay": True, "loop": True, "frames": stelute_frames()}

    # Buttons
    S["BtDone"] = {"frames": [frame(save("bt_done.svg", svg(-78, -34, 160, 74,
        pill(150, 62, MINT_LIGHT, MINT, MINT_DARK, "bd")[1]
        + f'<circle cx="-44" cy="0" r="19" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2.5"/>'
        + check_mark(-44, 1, 0.8),
        pill(150, 62, MINT_LIGHT, MINT, MINT_DARK, "bd")[0])), [-78, -34],
        children=[centred_text("txtLabel", 18, 0, 100, "Done", 26, PLUM)])]}

    S["LdBtBuy"] = {"frames": [frame(save("bt_buy.svg", button_art(ROSE_LIGHT, ROSE, ROSE_DARK, "bb",
                                                                     coin(-48, 0, 15))),
                                     BTN_ORIGIN, children=[label("Buy", 16, 110)])]}
    S["LdBtClose"] = {"frames": [frame(save("bt_close.svg", button_art(PLUM_LIGHT, PLUM, PLUM_DARK, "bc")),
                                       BTN_ORIGIN, children=[label("Close")])]}
    S["LdBtCancel"] = {"frames": [frame(ART_REF + "bt_close.svg", BTN_ORIGIN,
                                        children=[label("Cancel")])]}
    S["LdBtContinue"] = {"frames": [frame(save("bt_continue.svg",
                                               button_art(MINT_LIGHT, MINT, MINT_DARK, "bn")),
                                          BTN_ORIGIN, children=[label("Continue", colour=PLUM)])]}
    S["LdBtWatch"] = {"frames": [
        frame(save("bt_watch_1.svg", button_art(ROSE_LIGHT, ROSE, ROSE_DARK, "bw", play_icon(-50, 0))),
              BTN_ORIGIN, children=[label("Watch", 18, 110)], label="live"),
        frame(save("bt_watch_2.svg", button_art(GREY_LIGHT, GREY, GREY_DARK, "bx")),
              BTN_ORIGIN, children=[label("No video yet", 0, 166, 22, "#5E565C")], label="dimmed")]}
    S["LdBtShareWatch"] = {"frames": [frame(save("bt_share_watch.svg", button_art(
        ROSE_LIGHT, ROSE, ROSE_DARK, "bs", play_icon(-52, 0) + coin(50, 0, 14))),
        BTN_ORIGIN, children=[label("+100", -2, 70, 26)])]}

    # Pop-ups
    def station(name, inner):
        # By station index: each station's categories come from that station's own art.
        inners = [inner, "StBuyShoes", "StBuyWatches", "StBuyJewelry", "WdBuyWedding"]
        S[name] = {"frames": [frame(children=[child("mc", i)]) for i in inners]}

    S["LdBuyDressup"] = {"frames": [frame(children=[child("mcItem", f"DressThumb_{c}", -84, -84,
                                                          scale=1.3)]) for c in range(7)]}
    station("LdBuyStation", "LdBuyDressup")

    def small_pop(file, title, title_size, yes_name, yes_symbol, no_name, no_symbol):
        d, b = popup_panel(-215, -165, 430, 330, 58, "pp")
        b += (f'<circle cx="0" cy="-15" r="104" fill="url(#pg)"/>'
              + "".join(f'<path d="{star_path(x, y, r, r*0.45)}" fill="{GOLD}" stroke="{GOLD_DARK}" '
                        'stroke-width="1.5" stroke-linejoin="round"/>'
                        for x, y, r in ((-150, -40, 10), (150, 10, 9), (-136, 40, 6), (140, -60, 6))))
        d += rgrad("pg", "#FBD3E2", 0.95, 0.0)
        art = save(file, svg(-512, -300, 1024, 600, b, d))
        return {"frames": [frame(art, [-512, -300], children=[
            centred_text("txtTitle", 0, -136, 410, title, title_size, PLUM),
            child("mc", "LdBuyStation", 0, -15, touch=False),
            child(yes_name, yes_symbol, -100, 115),
            child(no_name, no_symbol, 100, 115)])]}

    S["popUpBuy"] = small_pop("pop_buy.svg", "Unlock this item?", 28, "bt_0", "LdBtBuy",
                              "bt_1", "LdBtClose")
    S["popVideo"] = small_pop("pop_video.svg", "Watch a video to unlock this item?", 22,
                              "btYes", "LdBtWatch", "btCancel", "LdBtCancel")

    S["LdShareErr"] = {"frames": [frame(save("share_err.svg", svg(-24, -24, 50, 52,
        f'<circle cx="2" cy="4" r="20" fill="{INK}" opacity="0.2"/>'
        f'<circle r="20" fill="#E0455E" stroke="#A82A40" stroke-width="3"/>'
        f'<rect x="-3.5" y="-12" width="7" height="15" rx="3.5" fill="{WHITE}"/>'
        f'<circle cx="0" cy="10" r="4" fill="{WHITE}"/>')), [-24, -24])]}

    def share_art(k):
        # The panel starts below the ad banner, which sits over the stage's top 60 points.
        d, b = popup_panel(-260, -232, 520, 517, 62, "ps")
        d += (rgrad("sf", "#FFF1C9", 0.95, 0.0)
              + '<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">'
              '<stop offset="0" stop-color="#FFF4D2" stop-opacity="0.15"/>'
              '<stop offset="1" stop-color="#FFE9B0" stop-opacity="0.75"/></linearGradient>'
              + rgrad("sb", "#FBD3E2", 0.8, 0.0))
        b += ('<ellipse cx="0" cy="10" rx="230" ry="200" fill="url(#sb)"/>'
              '<path d="M-52 -160 L52 -160 L150 192 L-150 192 Z" fill="url(#beam)"/>'
              '<ellipse cx="0" cy="192" rx="150" ry="26" fill="url(#sf)"/>'
              f'<ellipse cx="0" cy="192" rx="112" ry="16" fill="none" stroke="{GOLD}" stroke-width="2.5" '
              'opacity="0.6"/>'
              f'<path d="M-58 -162 H58" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>'
              + "".join(f'<path d="{star_path(x, y, r, r*0.45)}" fill="{GOLD}" stroke="{GOLD_DARK}" '
                        'stroke-width="1.5" stroke-linejoin="round"/>'
                        for x, y, r in ((-205, -150, 11), (200, -90, 9), (-190, 60, 7), (210, 110, 10),
                                        (-160, -150, 6), (170, -140, 6))))
        if k > 5:  # a station without its own model: an empty dress form waits in the light
            b += (f'<g opacity="0.55" fill="{LAVENDER}" stroke="#9D89D4" stroke-width="3" '
                  'stroke-linejoin="round">'
                  '<path d="M-44 -110 Q-50 -140 -20 -146 Q0 -140 20 -146 Q50 -140 44 -110 Q36 -70 40 -40 '
                  'Q54 10 30 40 H-30 Q-54 10 -40 -40 Q-36 -70 -44 -110 Z"/>'
                  '<rect x="-6" y="40" width="12" height="120" rx="4"/>'
                  '<path d="M-50 186 Q0 160 50 186 Z"/>'
                  '<rect x="-12" y="-166" width="24" height="20" rx="8"/></g>')
        return save(f"pop_share_{k}.svg", svg(-512, -300, 1024, 600, b, d))

    share_frames = []
    for k in range(1, 6):
        kids = [centred_text("txtTitle", 0, -201, 460, "Looking fabulous!", 30, PLUM)]
        if k == 1:
            kids.append(child("mc", "LdPers", 0, 28, scale=0.66, touch=False))
        elif k == 2:  # the shoe, as the Shoes level builds it
            kids.append(child("mcShoes", "LsShoe", 0, 60, scale=1.15, touch=False))
        elif k == 3:
            kids.append(child("mc", "LwCeas", 0, 10, scale=0.72, touch=False))
        elif k == 4:
            kids.append(child("mc1", "LjBijuterie", 0, 20, scale=1.35, touch=False))
        elif k == 5:  # the customer in her dress, as the Wedding level shows her
            kids.append(child("mcPers", "WdPers", 0, 40, scale=0.62, touch=False))
        kids += [child("mcErr", "LdShareErr", -182, 164, visible=False, touch=False),
                 child("btWatch", "LdBtShareWatch", -110, 225),
                 child("bt_cont", "LdBtContinue", 110, 225)]
        share_frames.append(frame(share_art(k), [-512, -300], children=kids))
    S["popUpShare"] = {"frames": share_frames}


def main():
    build()
    with open(MANIFEST, "w", encoding="utf-8") as f:
        json.dump({"symbols": symbols}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    # Drop art this script no longer draws, so the folder holds only what the manifest uses.
    for name in sorted(os.listdir(ART_DIR)):
        if name.endswith(".svg") and name not in written:
            os.remove(os.path.join(ART_DIR, name))
    print(f"{len(written)} pictures, {len(symbols)} symbols")


if __name__ == "__main__":
    main()
