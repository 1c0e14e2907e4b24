"""The 25 Wedding materials: five weaves (one per cut of dress) in five bridal colours. The
weave of material i is i // 5 and its colour i % 5, the same on the list's card, the board's
swatch, the pattern pieces, the finished pieces and the dress on the customer."""
from kit import f, shade, tint

COLOURS = ["#FFFDF8", "#F7C6D9", "#F6D98A", "#B9A7E8", "#8FD3C1"]  # ivory, blush, gold, lavender, mint
COLOUR_NAMES = ["ivory", "blush", "champagne", "lavender", "mint"]
WEAVES = ["satin", "lace", "roses", "damask", "tulle"]


def colour(i):
    return COLOURS[i % 5]


def defs(i, pid):
    """The material's fill: a sheen gradient `{pid}g` and its weave `{pid}w`."""
    c = colour(i)
    deep = shade(c, 0.86)
    line = shade(c, 0.7) if i % 5 else "#E3D3BC"
    light = tint(c, 0.6)
    g = (f'<linearGradient id="{pid}g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/>'
         f'<stop offset="0.45" stop-color="{c}"/><stop offset="0.7" stop-color="{tint(c, 0.35)}"/>'
         f'<stop offset="1" stop-color="{deep}"/></linearGradient>')
    w = i // 5
    if w == 0:  # satin: long soft sheen stripes
        body = (f'<rect width="24" height="24" fill="none"/><path d="M-4 20L20 -4M8 32L32 8" stroke="{light}" '
                f'stroke-width="5" opacity="0.7"/>')
        size = 24
    elif w == 1:  # lace: scalloped rings
        body = (f'<circle cx="9" cy="9" r="6" fill="none" stroke="{line}" stroke-width="1.4"/>'
                f'<circle cx="9" cy="9" r="2" fill="{line}"/><circle cx="0" cy="0" r="2.5" fill="none" '
                f'stroke="{line}" stroke-width="1"/><circle cx="18" cy="18" r="2.5" fill="none" stroke="{line}" '
                'stroke-width="1"/>')
        size = 18
    elif w == 2:  # small roses
        body = (f'<circle cx="10" cy="10" r="4.5" fill="{tint(line, 0.3)}"/><path d="M7.5 10a2.5 2.5 0 1 1 5 0" '
                f'fill="none" stroke="{line}" stroke-width="1.3"/><path d="M4 15q3 -1 4 -3M16 15q-3 -1 -4 -3" '
                f'stroke="{shade("#8FD3C1", 0.8)}" stroke-width="1.4" fill="none"/>')
        size = 20
    elif w == 3:  # damask diamonds
        body = (f'<path d="M11 1L21 11L11 21L1 11Z" fill="none" stroke="{line}" stroke-width="1.3"/>'
                f'<path d="M11 7L15 11L11 15L7 11Z" fill="{line}" opacity="0.7"/>')
        size = 22
    else:  # tulle: a fine net with a few sequins
        body = (f'<path d="M0 0L16 16M16 0L0 16" stroke="{line}" stroke-width="0.8" opacity="0.8"/>'
                f'<circle cx="8" cy="8" r="1.6" fill="{tint(line, 0.2)}"/>')
        size = 16
    pat = (f'<pattern id="{pid}w" patternUnits="userSpaceOnUse" width="{size}" height="{size}">'
           f'{body}</pattern>')
    return g + pat


def fill(shape_d, pid, stroke=None, width=2.5):
    """The shape filled with the material of the defs made under `pid`."""
    s = f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round"' if stroke else ""
    return (f'<path d="{shape_d}" fill="url(#{pid}g)"{s}/>'
            f'<path d="{shape_d}" fill="url(#{pid}w)"/>')


def edge(i):
    c = colour(i)
    return shade(c, 0.72) if i % 5 else "#D9C6AA"
