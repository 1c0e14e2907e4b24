"""What the three stations' pictures share: the palette, fabric patterns, the item card, the
check mark and the writer. Builds on the Dressup tools' SVG helpers and theme motifs."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dressup_art"))

from svgkit import doc, f, grad, hexrgb, lum, outline, poly, rgbhex, shade, sym, tint  # noqa: E402,F401
from motifs import THEME_NAMES, motif_def, use  # noqa: E402,F401

BLUSH, ROSE, PLUM, CREAM = "#F7C6D9", "#E85D9A", "#6B2D5C", "#FFF6EC"
GOLD, MINT, LAVENDER, INK, WHITE = "#E8B64C", "#8FD3C1", "#B9A7E8", "#3A2E39", "#FFFFFF"
ROSE_DARK, PLUM_DARK, GOLD_DARK, GOLD_LIGHT = "#B8407A", "#4F1F44", "#C9953A", "#F6D98A"
MINT_DARK, BLUSH_DARK = "#5FAF9B", "#E3A3BE"
SILVER, SILVER_DARK, ROSEGOLD = "#D9DDE3", "#8E97A3", "#E9A98B"

# Fabric and leather colours, from the palette and a few deeper tones that read on a card.
COLOURS = ["#E85D9A", "#6B9BD9", "#8FD3C1", "#E8B64C", "#B9A7E8", "#F28C5B", "#2F4C7A",
           "#5FA36A", "#D94A4A", "#F4A9C8", "#3FA9A2", "#8E4A80", "#9B6A43", "#FFF6EC", "#3A2E39"]

OUT_DIR = None  # set by generate.py


def pattern(pid, style, fab, scale=1.0):
    """A small repeating print in a shade of the fabric; "plain" gives none."""
    c = shade(fab, 0.78) if lum(fab) > 110 else tint(fab, 0.4)
    s = scale
    if style == "stripes":
        body, w, h, tr = f'<rect width="{f(12 * s)}" height="{f(5 * s)}" fill="{c}"/>', 12 * s, 12 * s, ""
    elif style == "diag":
        body, w, h, tr = (f'<rect width="{f(5 * s)}" height="{f(12 * s)}" fill="{c}"/>', 12 * s, 12 * s,
                          ' patternTransform="rotate(35)"')
    elif style == "dots":
        body = (f'<circle cx="{f(3.5 * s)}" cy="{f(3.5 * s)}" r="{f(2.3 * s)}" fill="{c}"/>'
                f'<circle cx="{f(10.5 * s)}" cy="{f(10.5 * s)}" r="{f(2.3 * s)}" fill="{c}"/>')
        w, h, tr = 14 * s, 14 * s, ""
    elif style == "checks":
        body = (f'<rect width="{f(7 * s)}" height="{f(14 * s)}" fill="{c}" opacity="0.55"/>'
                f'<rect width="{f(14 * s)}" height="{f(7 * s)}" fill="{c}" opacity="0.55"/>')
        w, h, tr = 14 * s, 14 * s, ""
    elif style == "zigzag":
        body = (f'<path d="M0 {f(9 * s)}L{f(4 * s)} {f(4 * s)}L{f(8 * s)} {f(9 * s)}L{f(12 * s)} {f(4 * s)}" '
                f'fill="none" stroke="{c}" stroke-width="{f(2.4 * s)}"/>')
        w, h, tr = 8 * s, 12 * s, ""
    elif style == "hearts":
        body = (f'<path d="M{f(7 * s)} {f(11 * s)}C{f(-1 * s)} {f(5 * s)} {f(3 * s)} {f(0)} {f(7 * s)} {f(4 * s)}'
                f'C{f(11 * s)} 0 {f(15 * s)} {f(5 * s)} {f(7 * s)} {f(11 * s)}Z" fill="{c}"/>')
        w, h, tr = 16 * s, 14 * s, ""
    elif style == "leopard":
        body = "".join(f'<ellipse cx="{f(x * s)}" cy="{f(y * s)}" rx="{f(2.8 * s)}" ry="{f(2 * s)}" '
                       f'fill="none" stroke="{shade(fab, 0.45)}" stroke-width="{f(1.6 * s)}"/>'
                       for x, y in ((4, 4), (13, 9), (6, 14)))
        w, h, tr = 18 * s, 18 * s, ""
    else:
        return ""
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{f(w)}" height="{f(h)}"{tr}>'
            f'{body}</pattern>')


def card(art_body, defs, box, fill=0.8, room=None):
    """The 130 x 130 item card: the picture fills about three quarters of it, above the tag.
    `room` (width, height) gives the picture's largest size outright, for a picture framed
    tightly on what it shows."""
    x0, y0, x1, y1 = box
    rw, rh = room if room else (106 * fill / 0.8, 92 * fill / 0.8)
    s = min(rw / (x1 - x0), rh / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    base = ('<linearGradient id="tc" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFDF8"/>'
            '<stop offset="1" stop-color="#FBE9DC"/></linearGradient>')
    frame = ('<rect x="3" y="4" width="124" height="124" rx="16" fill="#3A2E39" opacity="0.1"/>'
             '<rect x="2" y="2" width="124" height="124" rx="16" fill="url(#tc)" stroke="#E9CDBE" '
             'stroke-width="2.5"/>')
    art = (f'<g transform="translate(65 52) scale({round(s, 4)}) translate({f(-cx)} {f(-cy)})">'
           f'{art_body}</g>')
    return doc((0, 0, 130, 130), f"<defs>{base}{defs}</defs>{frame}{art}")


def check_svg():
    return doc((-17, -17, 34, 34),
               f'<circle r="15" fill="{MINT}" stroke="{MINT_DARK}" stroke-width="2.5"/>'
               f'<path d="M-7 0l5 6l10 -12" fill="none" stroke="{WHITE}" stroke-width="4" '
               'stroke-linecap="round" stroke-linejoin="round"/>')


def write(rel, text):
    path = os.path.join(OUT_DIR, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)
    return rel


def text(name, x, y, w, h, s, size, colour=PLUM, bold=True, align="centre", multiline=False):
    t = {"text": s, "size": size, "colour": colour, "align": align, "width": w, "height": h, "bold": bold}
    if multiline:
        t["multiline"] = True
    return {"name": name, "x": x, "y": y, "touch": False, "text": t}


def child(name, symbol, x=0, y=0, **extra):
    c = {"name": name, "symbol": symbol}
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(extra)
    return c


def frame(art=None, origin=None, children=None, **extra):
    fr = {}
    if art:
        fr["art"] = art
    if origin is not None and list(origin) != [0, 0]:
        fr["origin"] = [round(v, 2) for v in origin]
    if children:
        fr["children"] = children
    fr.update(extra)
    return fr
