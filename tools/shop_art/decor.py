"""The hall's decorations: 20 flowers, 24 statues, 10 paintings (placed in slots), and the
styles of the reception, chairs, entrance, floor and walls."""
import math
import re

from kit import (BLUSH, CREAM, GOLD, INK, LAVENDER, MINT, PLUM, ROSE, WHITE, doc, f, heart, line,
                 shade, star, tint, vgrad)

# --- flowers: a pot and a plant, 80 x 80 around the slot's centre -----------------------------

POT_COLOURS = [ROSE, MINT, GOLD, LAVENDER, PLUM, CREAM, BLUSH, WHITE, "#D98C5F", INK]


def pot(kind, c):
    o = line(c)
    if kind == 0:  # round bowl
        return (f'<path d="M-20 14 H20 Q20 36 0 36 Q-20 36 -20 14 Z" fill="url(#pg)" stroke="{o}" stroke-width="2.5"/>'
                f'<rect x="-23" y="10" width="46" height="7" rx="3.5" fill="{tint(c, 0.3)}" stroke="{o}" stroke-width="2"/>')
    if kind == 1:  # tall vase
        return (f'<path d="M-9 4 Q-18 14 -14 28 Q-11 37 0 37 Q11 37 14 28 Q18 14 9 4 Z" fill="url(#pg)" stroke="{o}" stroke-width="2.5"/>'
                f'<path d="M-8 20 H8" stroke="{WHITE}" stroke-width="2" opacity="0.6"/>')
    if kind == 2:  # square planter
        return (f'<path d="M-19 12 H19 L16 36 H-16 Z" fill="url(#pg)" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M-13 18 V31 M-5 18 V31 M5 18 V31 M13 18 V31" stroke="{shade(c, 0.85)}" stroke-width="2"/>')
    if kind == 3:  # urn on a foot
        return (f'<path d="M-18 10 Q-20 26 -6 30 L-8 36 H8 L6 30 Q20 26 18 10 Z" fill="url(#pg)" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M-18 14 q-7 2 -5 9 M18 14 q7 2 5 9" fill="none" stroke="{o}" stroke-width="2.5"/>')
    # woven basket
    return (f'<path d="M-21 12 H21 L17 36 H-17 Z" fill="url(#pg)" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M-19 20 H19 M-18 28 H18" stroke="{o}" stroke-width="1.5"/>'
            f'<path d="M-12 12 L-10 36 M0 12 V36 M12 12 L10 36" stroke="{o}" stroke-width="1.5"/>')


def leaves(c=MINT):
    o = line(c)
    return (f'<path d="M0 12 Q-4 -4 -2 -18" fill="none" stroke="{o}" stroke-width="3"/>'
            f'<path d="M-2 2 Q-16 -2 -20 -12 Q-8 -10 -2 2 Z" fill="{c}" stroke="{o}" stroke-width="2"/>'
            f'<path d="M0 6 Q14 0 18 -10 Q6 -8 0 6 Z" fill="{c}" stroke="{o}" stroke-width="2"/>')


def bloom(kind, c, cx, cy, s=1.0):
    o = line(c)
    if kind == 0:  # tulip
        return (f'<path d="M{f(cx - 7 * s)} {f(cy - 6 * s)} Q{f(cx - 8 * s)} {f(cy + 8 * s)} {f(cx)} {f(cy + 8 * s)} '
                f'Q{f(cx + 8 * s)} {f(cy + 8 * s)} {f(cx + 7 * s)} {f(cy - 6 * s)} L{f(cx + 3.5 * s)} {f(cy - 1 * s)} '
                f'L{f(cx)} {f(cy - 8 * s)} L{f(cx - 3.5 * s)} {f(cy - 1 * s)} Z" fill="{c}" stroke="{o}" stroke-width="2" stroke-linejoin="round"/>')
    if kind == 1:  # rose: a round bloom with a spiral
        return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(8 * s)}" fill="{c}" stroke="{o}" stroke-width="2"/>'
                f'<path d="M{f(cx)} {f(cy)} m-{f(4 * s)} 0 a{f(4 * s)} {f(4 * s)} 0 1 1 {f(4 * s)} {f(4 * s)} '
                f'a{f(2.5 * s)} {f(2.5 * s)} 0 1 1 -{f(2.5 * s)} -{f(2.5 * s)}" fill="none" stroke="{o}" stroke-width="1.5"/>')
    if kind == 2:  # daisy
        petals = "".join(
            f'<ellipse cx="{f(cx + 7 * s * math.cos(a))}" cy="{f(cy + 7 * s * math.sin(a))}" rx="{f(4 * s)}" ry="{f(2.4 * s)}" '
            f'transform="rotate({f(math.degrees(a))} {f(cx + 7 * s * math.cos(a))} {f(cy + 7 * s * math.sin(a))})" '
            f'fill="{c}" stroke="{o}" stroke-width="1.2"/>' for a in [i * math.pi / 4 for i in range(8)])
        return petals + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(3.6 * s)}" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="1.2"/>'
    # lavender spike: stacked buds
    return "".join(f'<ellipse cx="{f(cx + (1.6 if i % 2 else -1.6) * s)}" cy="{f(cy + 5 * s - i * 4 * s)}" rx="{f(2.8 * s)}" '
                   f'ry="{f(3.4 * s)}" fill="{c}" stroke="{o}" stroke-width="1.2"/>' for i in range(5))


FLOWER_COLOURS = [ROSE, GOLD, LAVENDER, "#F28DB8", WHITE, "#FF8A6B", PLUM, BLUSH, "#F5D25E", MINT]


def flower(k):
    half = k // 10  # the second ten repeat no pot, bloom and colour of the first
    potk = k % 5
    plant = (k // 5 + k + half) % 4
    pc = POT_COLOURS[(k * 3 + half * 5) % len(POT_COLOURS)]
    bc = FLOWER_COLOURS[(k * 7 + 2 + half * 3) % len(FLOWER_COLOURS)]
    if bc == pc:
        bc = FLOWER_COLOURS[(k * 7 + 3 + half * 3) % len(FLOWER_COLOURS)]
    stems = ""
    heads = ""
    spots = [(-12, -20), (0, -30), (12, -20)] if (k + half) % 2 == 0 else [(-10, -26), (10, -26), (0, -14)]
    for i, (x, y) in enumerate(spots):
        stems += f'<path d="M0 10 Q{f(x * 0.4)} {f(y * 0.5)} {f(x)} {f(y + 6)}" fill="none" stroke="{line(MINT)}" stroke-width="2.5"/>'
        heads += bloom(plant, bc if i != 1 or k % 3 else tint(bc, 0.35), x, y, 1.0 if i == 1 else 0.9)
    body = (f'<ellipse cx="0" cy="36" rx="22" ry="4" fill="{INK}" opacity="0.15"/>'
            + stems + leaves() + heads + pot(potk, pc))
    return doc(-40, -40, 80, 80, body, vgrad("pg", pc))


# --- statues: a figure on a pedestal, 100 x 140 ------------------------------------------------

MATERIALS = [("#F4EEE8", "#CFC2B6"), (GOLD, "#B88A2A"), ("#F2B8CF", "#C97A9C")]


def figure(kind, c, o):
    st = f'fill="url(#mg)" stroke="{o}" stroke-width="2.5" stroke-linejoin="round"'
    if kind == 0:  # bust
        return (f'<path d="M-26 28 Q-26 4 -10 0 L-8 -8 H8 L10 0 Q26 4 26 28 Z" {st}/>'
                f'<ellipse cx="0" cy="-24" rx="15" ry="18" {st}/><path d="M-15 -30 Q0 -48 15 -30 Q8 -38 0 -38 Q-8 -38 -15 -30 Z" {st}/>')
    if kind == 1:  # sphere on a stand
        return (f'<path d="M-6 28 L-4 8 H4 L6 28 Z" {st}/><circle cx="0" cy="-14" r="22" {st}/>'
                f'<path d="M-22 -14 Q0 -4 22 -14 M0 -36 Q-10 -14 0 8" fill="none" stroke="{o}" stroke-width="1.8"/>')
    if kind == 2:  # heart
        return (f'<path d="M-4 28 H4 V14 H-4 Z" {st}/>'
                f'<path d="M0 16 C-30 -2 -28 -34 0 -22 C28 -34 30 -2 0 16 Z" {st}/>')
    if kind == 3:  # swan
        return (f'<path d="M-26 20 Q-28 2 -8 4 Q10 6 24 -6 Q20 22 -4 26 Q-20 28 -26 20 Z" {st}/>'
                f'<path d="M10 4 Q2 -14 8 -30 Q14 -42 22 -34 Q16 -32 14 -24 Q12 -12 18 0" {st}/>')
    if kind == 4:  # sitting cat
        return (f'<path d="M-18 28 Q-22 0 -10 -12 L-12 -30 L-4 -22 H4 L12 -30 L10 -12 Q22 0 18 28 Z" {st}/>'
                f'<path d="M18 24 Q32 16 26 2" fill="none" stroke="{o}" stroke-width="4" stroke-linecap="round"/>'
                f'<circle cx="-5" cy="-12" r="2" fill="{o}"/><circle cx="5" cy="-12" r="2" fill="{o}"/>')
    if kind == 5:  # star on a rod
        return f'<path d="M-3 28 V0 H3 V28 Z" {st}/>' + star(0, -16, 24, "url(#mg)", o, sw=2.5)
    if kind == 6:  # ribbon loop
        return (f'<path d="M-4 28 Q-20 10 -18 -10 Q-16 -34 0 -34 Q16 -34 18 -10 Q20 10 4 28 Q12 4 8 -12 '
                f'Q4 -24 0 -24 Q-4 -24 -8 -12 Q-12 4 -4 28 Z" {st}/>')
    # dancer: an arm up, a flared skirt
    return (f'<circle cx="0" cy="-30" r="8" {st}/><path d="M-4 -22 H4 L6 -4 L22 24 H-22 L-6 -4 Z" {st}/>'
            f'<path d="M4 -18 Q16 -30 20 -42 M-4 -18 Q-16 -12 -20 -2" fill="none" stroke="{o}" stroke-width="3.5" stroke-linecap="round"/>')


def statue(k):
    fig = k % 8
    mat = k // 8
    c, o = MATERIALS[mat]
    pedestal_c = [PLUM, MINT, LAVENDER][(k + mat) % 3]
    po = line(pedestal_c)
    body = (f'<ellipse cx="0" cy="66" rx="34" ry="5" fill="{INK}" opacity="0.15"/>'
            f'<path d="M-26 36 H26 L22 62 H-22 Z" fill="url(#pd)" stroke="{po}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<rect x="-30" y="28" width="60" height="10" rx="3" fill="{tint(pedestal_c, 0.3)}" stroke="{po}" stroke-width="2.5"/>'
            f'<rect x="-28" y="58" width="56" height="8" rx="3" fill="{tint(pedestal_c, 0.2)}" stroke="{po}" stroke-width="2.5"/>'
            + (heart(0, 48, 6, WHITE, po) if k % 3 == 0 else star(0, 48, 7, GOLD, line(GOLD)) if k % 3 == 1
               else f'<circle cx="0" cy="48" r="5" fill="{WHITE}" stroke="{po}" stroke-width="1.5"/>')
            + f'<g transform="translate(0 -2)">{figure(fig, c, o)}</g>')
    defs = vgrad("mg", c, 0.5, 0.86) + vgrad("pd", pedestal_c)
    return doc(-50, -70, 100, 140, body, defs)


# --- paintings: a frame and its picture, 90 x 100 ---------------------------------------------

FRAMES = [GOLD, PLUM, MINT, CREAM, ROSE]


def scene(k):
    if k == 0:  # hills and a sun
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="#CDEBF5"/><circle cx="14" cy="-18" r="8" fill="{GOLD}"/>'
                f'<path d="M-30 14 Q-10 -8 8 10 Q20 0 30 8 V28 H-30 Z" fill="{MINT}" stroke="{line(MINT)}" stroke-width="1.5"/>')
    if k == 1:  # a vase of flowers
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="{BLUSH}"/><path d="M-8 8 Q-12 26 0 26 Q12 26 8 8 Z" fill="{LAVENDER}" stroke="{line(LAVENDER)}" stroke-width="1.5"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="{line(c)}" stroke-width="1.2"/>'
                          for x, y, c in [(-10, -6, ROSE), (0, -14, GOLD), (10, -6, WHITE)]))
    if k == 2:  # a lady's profile
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="{LAVENDER}"/>'
                f'<path d="M-6 28 Q-20 28 -18 12 Q-22 -4 -10 -16 Q0 -26 10 -16 Q12 -10 8 -6 L12 0 L8 2 Q10 8 4 10 Q4 18 12 28 Z" fill="{PLUM}"/>'
                f'<path d="M-10 -16 Q-2 -30 12 -20" fill="none" stroke="{ROSE}" stroke-width="4" stroke-linecap="round"/>')
    if k == 3:  # abstract circles
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="{CREAM}"/>'
                f'<circle cx="-10" cy="-12" r="14" fill="{ROSE}" opacity="0.85"/><circle cx="8" cy="2" r="16" fill="{MINT}" opacity="0.8"/>'
                f'<circle cx="12" cy="-20" r="7" fill="{GOLD}"/>')
    if k == 4:  # hearts
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="#FFE4EE"/>'
                + heart(-8, -10, 12, ROSE, line(ROSE)) + heart(12, 10, 8, PLUM, line(PLUM)) + heart(-14, 16, 6, GOLD, line(GOLD)))
    if k == 5:  # city at night
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="{PLUM}"/>' + star(18, -24, 5, GOLD)
                + "".join(f'<rect x="{x}" y="{y}" width="12" height="{28 - y}" fill="{c}"/>' for x, y, c in
                          [(-28, -4, LAVENDER), (-16, -16, BLUSH), (-4, 2, LAVENDER), (8, -10, BLUSH), (20, 4, LAVENDER)])
                + "".join(f'<rect x="{x}" y="{y}" width="3" height="3" fill="{GOLD}"/>' for x, y in [(-12, -10), (-12, -2), (11, -4), (-25, 4), (2, 8)]))
    if k == 6:  # the sea
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="#DDF1FA"/>'
                f'<path d="M-30 0 Q-22 -6 -15 0 T0 0 T15 0 T30 0 V28 H-30 Z" fill="#7FC4E0"/>'
                f'<path d="M-30 12 Q-22 6 -15 12 T0 12 T15 12 T30 12" fill="none" stroke="{WHITE}" stroke-width="2"/>'
                f'<path d="M-4 -4 L6 -24 L6 -4 Z" fill="{WHITE}" stroke="{INK}" stroke-width="1"/>')
    if k == 7:  # starry night
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="#2F3160"/><circle cx="-12" cy="-18" r="9" fill="{GOLD}"/>'
                f'<circle cx="-8" cy="-21" r="8" fill="#2F3160"/>'
                + "".join(star(x, y, 3.5, WHITE) for x, y in [(10, -24), (18, -8), (0, -4), (-20, 6), (14, 14)]))
    if k == 8:  # rainbow
        return (f'<rect x="-30" y="-36" width="60" height="64" fill="#EAF6FF"/>'
                + "".join(f'<path d="M{-24 + 5 * i} 24 A{24 - 5 * i} {24 - 5 * i} 0 0 1 {24 - 5 * i} 24" fill="none" stroke="{c}" stroke-width="5"/>'
                          for i, c in enumerate([ROSE, GOLD, MINT, LAVENDER])))
    # a dress sketch
    return (f'<rect x="-30" y="-36" width="60" height="64" fill="{WHITE}"/>'
            f'<path d="M-6 -26 H6 L8 -12 L18 22 H-18 L-8 -12 Z" fill="{ROSE}" stroke="{line(ROSE)}" stroke-width="1.5"/>'
            f'<path d="M-8 -12 H8" stroke="{GOLD}" stroke-width="2.5"/>')


def painting(k):
    fc = FRAMES[k % 5]
    o = line(fc)
    body = (f'<rect x="-40" y="-46" width="80" height="86" rx="5" fill="url(#fr)" stroke="{o}" stroke-width="3"/>'
            f'<clipPath id="cv"><rect x="-30" y="-36" width="60" height="64"/></clipPath>'
            f'<g clip-path="url(#cv)">{scene(k)}</g>'
            f'<rect x="-30" y="-36" width="60" height="64" fill="none" stroke="{o}" stroke-width="2"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{tint(fc, 0.5)}" stroke="{o}" stroke-width="1"/>'
                      for x, y in [(-35, -41), (35, -41), (-35, 35), (35, 35)])
            + f'<path d="M-30 -36 L-22 -28 M30 -36 L22 -28" stroke="{WHITE}" stroke-width="1" opacity="0.5"/>')
    return doc(-45, -50, 90, 100, body, vgrad("fr", fc, 0.4, 0.85))


# --- slot markers and the delete marker ---------------------------------------------------------

def marker_ring(w, h):
    return doc(-w / 2, -h / 2, w, h,
               f'<rect x="{f(-w / 2 + 3)}" y="{f(-h / 2 + 3)}" width="{f(w - 6)}" height="{f(h - 6)}" rx="12" fill="{ROSE}" '
               f'fill-opacity="0.12" stroke="{ROSE}" stroke-width="3" stroke-dasharray="8 6"/>')


def del_button():
    return doc(-18, -18, 36, 36,
               f'<circle cx="0" cy="1" r="15" fill="{INK}" opacity="0.2"/>'
               f'<circle cx="0" cy="0" r="15" fill="url(#db)" stroke="{line(ROSE)}" stroke-width="2.5"/>'
               f'<path d="M-6 -6 L6 6 M6 -6 L-6 6" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>',
               vgrad("db", ROSE))


# --- styles from the first style's drawing ------------------------------------------------------

# Colour families: each style repaints the first style's rose, wood and plum in its own.
FAMILIES = {
    "rose": ["#E85D9A", "#F28DB8", "#B8407A", "#F7C6D9", "#E29BB8"],
    "wood": ["#E9B892", "#C99570"],
    "plum": ["#6B2D5C", "#4F1F44", "#8E4A80", "#5A3A4E", "#3E2535"],
    "gold": ["#E8B64C", "#B88A2A"],
}

STYLE_SWAPS = [
    {},  # the first style as drawn
    {"rose": [MINT, "#B5E3D6", "#5FAF9B", "#D4F0E8", "#9ED8C8"], "gold": [ROSE, "#B8407A"]},
    {"rose": [LAVENDER, "#D0C4F0", "#8F7CC4", "#E4DCF7", "#B3A3E0"], "plum": [INK, "#2A2029", "#574556", "#4A3B48", "#2A2029"]},
    {"rose": [GOLD, "#F0CD7E", "#B88A2A", "#F6E2B0", "#D9AE52"], "wood": ["#FFFFFF", "#D8CFC8"], "gold": [PLUM, "#4F1F44"]},
    {"rose": [PLUM, "#8E4A80", "#4F1F44", "#B37AA6", "#7A3A6C"], "plum": [ROSE, "#B8407A", "#F28DB8", "#B8407A", "#8E3060"],
     "gold": [MINT, "#5FAF9B"]},
]


def restyle(svg, style, extra=""):
    swaps = STYLE_SWAPS[style]
    table = {}
    for fam, new in swaps.items():
        for old, nc in zip(FAMILIES[fam], new):
            table[old.upper()] = nc
    out = re.sub(r"#[0-9A-Fa-f]{6}", lambda m: table.get(m.group(0).upper(), m.group(0)), svg)
    if extra:
        out = out.replace("\n</svg>", extra + "\n</svg>")
    return out


# The chairs' front layer: just the arms of the row's first style, which the hall draws over
# the seated customers. Its box is the arms' with room for their outline.
CHAIR_FRONT_ORIGIN = [-276, -92]
CHAIR_ARM = re.compile(r'<rect x="-?\d+" y="-88" width="16" height="56" rx="8"[^>]*/>')


def chair_front(first):
    arms = CHAIR_ARM.findall(first)
    assert len(arms) == 10, "the first chair row has two arms on each of its five chairs"
    x, y = CHAIR_FRONT_ORIGIN
    return doc(x, y, -2 * x, 64, "".join(arms))


def style_ornament(kind, style):
    """One distinct touch per style, drawn over the repainted first style."""
    if style == 0:
        return ""
    if kind == "receptie":
        spots = {1: star(-120, -44, 10, GOLD, line(GOLD)) + star(120, 50, 8, GOLD, line(GOLD)),
                 2: "".join(heart(x, 50, 7, WHITE, line(LAVENDER)) for x in (-90, -60, 60, 90)),
                 3: f'<path d="M-140 62 H140" stroke="{PLUM}" stroke-width="4" stroke-dasharray="10 8"/>',
                 4: "".join(f'<circle cx="{x}" cy="8" r="5" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="1.5"/>' for x in range(-110, 120, 44))}
        return spots[style]
    if kind == "usa":
        spots = {1: heart(-7, -116, 8, WHITE, line(MINT)),
                 2: star(-7, -70, 9, GOLD, line(GOLD)),
                 3: f'<path d="M-44 114 Q-7 96 30 112" fill="none" stroke="{PLUM}" stroke-width="4"/>',
                 4: "".join(f'<circle cx="-50" cy="{y}" r="4" fill="{ROSE}" stroke="{line(ROSE)}" stroke-width="1.2"/>' for y in range(-90, 110, 40))}
        return spots[style]
    # chairs
    spots = {1: "".join(heart(x, -120, 7, WHITE, line(MINT)) for x in (-300, -150, 0, 150, 300)),
             2: "".join(star(x, -122, 8, GOLD, line(GOLD)) for x in (-300, -150, 0, 150, 300)),
             3: f'<path d="M-400 -10 H300" stroke="{PLUM}" stroke-width="4" stroke-dasharray="12 10"/>',
             4: "".join(f'<circle cx="{x}" cy="-118" r="6" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="1.5"/>' for x in (-300, -150, 0, 150, 300))}
    return spots[style]


# --- floors: the first floor's drawing with another tile pattern --------------------------------

def floor_pattern(style):
    """The <pattern id="tiles"> of floor style 2-12 (style index 1-11)."""
    a, b, c = [
        (CREAM, "#F3E2F0", LAVENDER), ("#F5EDE4", "#E9D3BE", "#C99570"), ("#FFFFFF", "#DCEFEA", MINT),
        ("#FDF3E1", "#F6E2B0", GOLD), ("#FBE3EE", "#F7C6D9", ROSE), ("#EFEAF9", "#D9D0F2", LAVENDER),
        ("#F6F1EA", "#E6DCCF", "#B9A48F"), ("#FFF6EC", "#F2D4C2", "#D98C5F"), ("#EAF6F2", "#CBE9DF", "#5FAF9B"),
        ("#F8EEF4", "#E8CFE0", PLUM), ("#FFFDF5", "#EFE6D0", "#B88A2A"),
    ][style - 1]
    head = '<pattern id="tiles" width="{w}" height="{h}" patternUnits="userSpaceOnUse" x="-1280" y="-880">'
    kind = (style - 1) % 6
    if kind == 0:  # diamonds
        body = (f'<rect width="120" height="120" fill="{a}"/><path d="M60 0 L120 60 L60 120 L0 60 Z" fill="{b}" stroke="{c}" stroke-width="2"/>'
                f'<circle cx="60" cy="60" r="6" fill="{c}" opacity="0.6"/>')
        return head.format(w=120, h=120) + body + "</pattern>"
    if kind == 1:  # planks
        body = (f'<rect width="160" height="80" fill="{a}"/><rect y="0" width="160" height="40" fill="{b}"/>'
                f'<path d="M0 40 H160 M0 80 H160 M100 0 V40 M40 40 V80" stroke="{c}" stroke-width="2.5"/>'
                f'<path d="M10 20 Q40 14 70 20 M60 60 Q100 54 140 60" fill="none" stroke="{c}" stroke-width="1.2" opacity="0.5"/>')
        return head.format(w=160, h=80) + body + "</pattern>"
    if kind == 2:  # hexagons
        body = (f'<rect width="104" height="120" fill="{a}"/>'
                f'<path d="M52 0 L104 30 V90 L52 120 L0 90 V30 Z" fill="{b}" stroke="{c}" stroke-width="2.5"/>')
        return head.format(w=104, h=120) + body + "</pattern>"
    if kind == 3:  # herringbone
        body = (f'<rect width="80" height="80" fill="{a}"/><path d="M0 0 L40 40 L0 80 M40 0 L80 40 L40 80" fill="none" stroke="{c}" stroke-width="3"/>'
                f'<path d="M20 0 L60 40 L20 80 M60 0 L80 20 M60 80 L80 60" fill="none" stroke="{b}" stroke-width="6"/>')
        return head.format(w=80, h=80) + body + "</pattern>"
    if kind == 4:  # quatrefoil
        body = (f'<rect width="100" height="100" fill="{a}"/>'
                f'<path d="M50 14 Q70 14 70 34 Q86 34 86 50 Q86 66 70 66 Q70 86 50 86 Q30 86 30 66 Q14 66 14 50 Q14 34 30 34 Q30 14 50 14 Z" '
                f'fill="{b}" stroke="{c}" stroke-width="2.5"/>')
        return head.format(w=100, h=100) + body + "</pattern>"
    # checks with a small star
    body = (f'<rect width="120" height="120" fill="{a}"/><rect width="60" height="60" fill="{b}"/><rect x="60" y="60" width="60" height="60" fill="{b}"/>'
            + star(30, 30, 9, c) + star(90, 90, 9, c) + f'<path d="M0 0 H120 V120" fill="none" stroke="{c}" stroke-width="1.5" opacity="0.5"/>')
    return head.format(w=120, h=120) + body + "</pattern>"


def restyle_floor(svg, style):
    return re.sub(r'<pattern id="tiles".*?</pattern>', lambda _: floor_pattern(style), svg, count=1, flags=re.S)


def floor_swatch(style, first_pattern):
    pat = first_pattern if style == 0 else floor_pattern(style)
    pat = pat.replace('x="-1280" y="-880"', 'x="0" y="0"').replace('id="tiles"', 'id="sw" patternTransform="scale(0.55)"')
    return doc(0, 0, 100, 100,
               f'<rect x="3" y="3" width="94" height="94" rx="12" fill="url(#sw)" stroke="{line(CREAM)}" stroke-width="3"/>'
               f'<path d="M10 12 H60" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>', pat)


# --- walls: the first walls with another paper ----------------------------------------------------

WALL_PAPERS = [("#FBE3EE", "#F5CFE0"), ("#E6F5F0", "#CBE9DF"), ("#EFEAF9", "#DCD3F3"), ("#FDF3E1", "#F6E2B0")]


def wall_motif(style):
    """Style index 1-19: a paper colour and a motif."""
    paper = WALL_PAPERS[style % 4]
    kind = (style // 4) % 5
    ink = [ROSE, "#5FAF9B", "#8F7CC4", "#B88A2A"][style % 4]
    if kind == 0:  # wide stripes
        p = f'<pattern id="wm" width="48" height="40" patternUnits="userSpaceOnUse"><rect width="18" height="40" fill="{ink}" opacity="0.18"/></pattern>'
    elif kind == 1:  # dots
        p = (f'<pattern id="wm" width="40" height="40" patternUnits="userSpaceOnUse"><circle cx="10" cy="10" r="5" fill="{ink}" opacity="0.35"/>'
             f'<circle cx="30" cy="30" r="5" fill="{ink}" opacity="0.35"/></pattern>')
    elif kind == 2:  # diamonds
        p = (f'<pattern id="wm" width="48" height="56" patternUnits="userSpaceOnUse"><path d="M24 4 L42 28 L24 52 L6 28 Z" fill="none" '
             f'stroke="{ink}" stroke-width="2" opacity="0.45"/><circle cx="24" cy="28" r="3" fill="{ink}" opacity="0.45"/></pattern>')
    elif kind == 3:  # hearts
        p = (f'<pattern id="wm" width="56" height="56" patternUnits="userSpaceOnUse">{heart(14, 16, 7, ink)}{heart(42, 44, 7, ink)}</pattern>'
             ).replace(f'fill="{ink}"', f'fill="{ink}" opacity="0.35"')
    else:  # waves
        p = (f'<pattern id="wm" width="60" height="30" patternUnits="userSpaceOnUse"><path d="M0 15 Q15 3 30 15 T60 15" fill="none" '
             f'stroke="{ink}" stroke-width="2.5" opacity="0.4"/></pattern>')
    return paper, p


def restyle_wall(svg, style):
    if style == 0:
        return svg
    (top, bottom), motif = wall_motif(style)
    out = re.sub(r'(<linearGradient id="wp".*?</linearGradient>)',
                 lambda _: (f'<linearGradient id="wp" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>{motif}'), svg, count=1, flags=re.S)
    side = shade(bottom, 0.95)
    out = re.sub(r'(<linearGradient id="lw".*?</linearGradient>)',
                 lambda _: (f'<linearGradient id="lw" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{bottom}"/>'
                            f'<stop offset="1" stop-color="{side}"/></linearGradient>'), out, count=1, flags=re.S)
    out = re.sub(r'(<linearGradient id="rw".*?</linearGradient>)',
                 lambda _: (f'<linearGradient id="rw" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{side}"/>'
                            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'), out, count=1, flags=re.S)
    # The first walls' pale stripes give way to the motif, laid over every papered face.
    out = re.sub(r'<rect [^>]*fill="#FFFFFF" opacity="0.35"/>', "", out)

    def overlay(m):
        el = m.group(0)
        return el + el.replace(m.group(1), 'url(#wm)')
    out = re.sub(r'<(?:rect|path|polygon)[^>]*fill="(url\(#(?:wp|lw|rw)\))"[^>]*/>', overlay, out)
    return out


def wall_swatch(style):
    if style == 0:
        top, bottom, motif = "#FBE3EE", "#F5CFE0", ('<pattern id="wm" width="64" height="40" patternUnits="userSpaceOnUse">'
                                                      '<rect x="26" width="12" height="40" fill="#FFFFFF" opacity="0.35"/></pattern>')
    else:
        (top, bottom), motif = wall_motif(style)
    return doc(0, 0, 100, 100,
               f'<rect x="3" y="3" width="94" height="94" rx="12" fill="url(#wg)" stroke="{line(bottom)}" stroke-width="3"/>'
               f'<rect x="3" y="3" width="94" height="94" rx="12" fill="url(#wm)"/>'
               f'<rect x="3" y="74" width="94" height="10" fill="{CREAM}" stroke="{line(CREAM)}" stroke-width="2"/>',
               f'<linearGradient id="wg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
               f'<stop offset="1" stop-color="{bottom}"/></linearGradient>' + motif)
