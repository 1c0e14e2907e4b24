"""The Watches station's watch, face on, centred on 0, 0: 25 straps, 25 frames (the case and
its bezel), 18 dials, 5 sets of hands and the glass. The dial (radius 68) sits inside every
frame's opening (radius 72); the strap runs from under the case up and down."""
import math

from kit import COLOURS, f, outline, pattern, shade, tint, lum, WHITE, INK, GOLD, GOLD_DARK, SILVER, \
    SILVER_DARK, ROSEGOLD, ROSE, PLUM, MINT, LAVENDER, motif_def, use

PART_NAMES = ["Hands", "Strap", "Dial", "Frame"]
COUNTS = [5, 25, 18, 25]
DIAL_R = 68
OPEN_R = 72

METALS = [(GOLD, GOLD_DARK), (SILVER, SILVER_DARK), (ROSEGOLD, "#B9725A"), ("#3A2E39", "#1E171D"),
          ("#E85D9A", "#B8407A")]


def _grad(gid, c, horizontal=False):
    x2, y2 = ("1", "0") if horizontal else ("0", "1")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{tint(c, 0.4)}"/><stop offset="0.5" stop-color="{c}"/>'
            f'<stop offset="1" stop-color="{shade(c, 0.8)}"/></linearGradient>')


# ------------------------------------------------------------------------------- straps

STRAP_KINDS = ["leather", "links", "mesh", "stripes", "rubber"]
STRAP_COLOURS = [
    ["#9B6A43", "#3A2E39", "#E85D9A", "#6B9BD9", "#B9A7E8"],
    [GOLD, SILVER, ROSEGOLD, "#3A2E39", "#8FD3C1"],
    [SILVER, GOLD, ROSEGOLD, "#6B2D5C", "#2F4C7A"],
    ["#2F4C7A", "#E85D9A", "#5FA36A", "#F28C5B", "#B9A7E8"],
    ["#8FD3C1", "#F4A9C8", "#3A2E39", "#E8B64C", "#D94A4A"],
]
STRIPE_ACCENT = ["#FFF6EC", "#FFF6EC", "#E8B64C", "#2F4C7A", "#FFF6EC"]


def strap(n, pid="st"):
    kind, k = STRAP_KINDS[n // 5], n % 5
    c = STRAP_COLOURS[n // 5][k]
    w0, w1 = 66, 56  # at the case, at the ends
    top = f"M{-w0 / 2} -60L{-w1 / 2} -226Q0 -234 {w1 / 2} -226L{w0 / 2} -60Z"
    bot = f"M{-w0 / 2} 60L{-w1 / 2} 226Q0 234 {w1 / 2} 226L{w0 / 2} 60Z"
    both = top + bot
    defs = [_grad(pid + "g", c, horizontal=True)]
    body = [f'<path d="{both}" fill="url(#{pid}g)"/>']
    line = outline(c)
    if kind == "leather":
        body.append(f'<path d="{both}" fill="none" stroke="{tint(c, 0.55)}" stroke-width="2" '
                    'stroke-dasharray="5 4" transform="scale(0.82 0.985)"/>')
        body += [f'<circle cx="0" cy="{y}" r="3.5" fill="{shade(c, 0.55)}"/>' for y in (150, 170, 190)]
        body.append(f'<rect x="-30" y="86" width="60" height="10" rx="4" fill="none" stroke="{GOLD_DARK}" '
                    'stroke-width="3"/>')
    elif kind == "links":
        for y in list(range(-210, -60, 24)) + list(range(66, 226, 24)):
            body.append(f'<rect x="-27" y="{y}" width="54" height="20" rx="6" fill="none" '
                        f'stroke="{shade(c, 0.7)}" stroke-width="2.5"/>')
            body.append(f'<path d="M-9 {y}V{y + 20}M9 {y}V{y + 20}" stroke="{shade(c, 0.7)}" stroke-width="2"/>')
    elif kind == "mesh":
        defs.append(pattern(pid + "p", "checks" if k % 2 else "diag", c, 0.5))
        body.append(f'<path d="{both}" fill="url(#{pid}p)"/>')
        body.append(f'<path d="M-26 -200H26M-26 200H26" stroke="{shade(c, 0.7)}" stroke-width="4"/>')
    elif kind == "stripes":
        a = STRIPE_ACCENT[k]
        body.append(f'<path d="M-8 -228V-60M8 -228V-60M-8 60V228M8 60V228" stroke="{a}" stroke-width="7"/>')
        body.append(f'<rect x="-30" y="120" width="60" height="12" rx="4" fill="{SILVER}" stroke="{SILVER_DARK}" '
                    'stroke-width="2"/>')
    else:  # rubber
        for y in list(range(-206, -70, 20)) + list(range(80, 220, 20)):
            body.append(f'<rect x="-20" y="{y}" width="40" height="7" rx="3.5" fill="{shade(c, 0.78)}"/>')
    body.append(f'<path d="{both}" fill="none" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>')
    return "".join(defs), "".join(body)


# ------------------------------------------------------------------------------- frames

FRAME_SHAPES = ["round", "square", "octagon", "cushion", "oval"]


def _outer(shape, r=94):
    if shape == "round":
        return f"M{-r} 0a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"
    if shape == "square":
        s = r - 6
        return f"M{-s + 22} {-s}H{s - 22}Q{s} {-s} {s} {-s + 22}V{s - 22}Q{s} {s} {s - 22} {s}H{-s + 22}" \
               f"Q{-s} {s} {-s} {s - 22}V{-s + 22}Q{-s} {-s} {-s + 22} {-s}Z"
    if shape == "octagon":
        pts = [(r * math.cos(math.radians(22.5 + 45 * i)), r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
        return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in pts) + "Z"
    if shape == "cushion":
        s = r - 4
        return (f"M0 {-s}Q{s} {-s} {s} 0Q{s} {s} 0 {s}Q{-s} {s} {-s} 0Q{-s} {-s} 0 {-s}Z"
                .replace(f"Q{s} {-s} {s} 0", f"C{s * 0.9} {-s} {s} {-s * 0.9} {s} 0")
                .replace(f"Q{s} {s} 0 {s}", f"C{s} {s * 0.9} {s * 0.9} {s} 0 {s}")
                .replace(f"Q{-s} {s} {-s} 0", f"C{-s * 0.9} {s} {-s} {s * 0.9} {-s} 0")
                .replace(f"Q{-s} {-s} 0 {-s}", f"C{-s} {-s * 0.9} {-s * 0.9} {-s} 0 {-s}"))
    return f"M{-r + 8} 0a{r - 8} {r + 8} 0 1 0 {2 * (r - 8)} 0a{r - 8} {r + 8} 0 1 0 {-2 * (r - 8)} 0Z"


def frame(n, pid="fr"):
    shape = FRAME_SHAPES[n // 5]
    metal, edge = METALS[n % 5]
    hole = f"M{-OPEN_R} 0a{OPEN_R} {OPEN_R} 0 1 1 {2 * OPEN_R} 0a{OPEN_R} {OPEN_R} 0 1 1 {-2 * OPEN_R} 0Z"
    ring = _outer(shape) + hole
    defs = [_grad(pid + "g", metal)]
    body = [
        # lugs and crown, under the case
        f'<path d="M-34 -64L-30 -104H30L34 -64ZM-34 64L-30 104H30L34 64Z" fill="url(#{pid}g)" stroke="{edge}" '
        'stroke-width="2.5" stroke-linejoin="round"/>',
        f'<rect x="90" y="-12" width="16" height="24" rx="4" fill="url(#{pid}g)" stroke="{edge}" stroke-width="2.5"/>',
        f'<path d="{ring}" fill="url(#{pid}g)" fill-rule="evenodd" stroke="{edge}" stroke-width="3"/>',
        f'<circle r="{OPEN_R + 3}" fill="none" stroke="{tint(metal, 0.5)}" stroke-width="2"/>',
    ]
    deco = (n + n // 5) % 4
    if deco == 1:  # diver's ticks
        for i in range(12):
            a = math.radians(i * 30)
            body.append(f'<path d="M{f(78 * math.sin(a))} {f(-78 * math.cos(a))}L{f(86 * math.sin(a))} '
                        f'{f(-86 * math.cos(a))}" stroke="{WHITE if lum(metal) < 120 else edge}" stroke-width="3" '
                        'stroke-linecap="round"/>')
    elif deco == 2:  # set stones
        for i in range(16):
            a = math.radians(i * 22.5)
            body.append(f'<circle cx="{f(82 * math.sin(a))}" cy="{f(-82 * math.cos(a))}" r="3.8" fill="{WHITE}" '
                        f'stroke="{edge}" stroke-width="1.2"/>')
    elif deco == 3:  # a bright enamel ring
        body.append(f'<circle r="82" fill="none" stroke="{[ROSE, MINT, LAVENDER, GOLD, "#6B9BD9"][n % 5]}" '
                    'stroke-width="6" opacity="0.85"/>')
    return "".join(defs), "".join(body)


# ------------------------------------------------------------------------------- dials

DIAL_FACES = ["#FFF6EC", "#FFFFFF", "#2F4C7A", "#3A2E39", "#F7C6D9", "#8FD3C1"]
DIAL_MARKS = ["bars", "dots", "motif"]
DIAL_MOTIFS = [3, 5, 1, 2, 9, 8]


def dial(n, pid="di"):
    face = DIAL_FACES[n % 6]
    marks = DIAL_MARKS[n // 6]
    ink = WHITE if lum(face) < 120 else PLUM
    defs = [f'<radialGradient id="{pid}g" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="{tint(face, 0.35)}"/>'
            f'<stop offset="1" stop-color="{shade(face, 0.88)}"/></radialGradient>']
    body = [f'<circle r="{DIAL_R}" fill="url(#{pid}g)" stroke="{outline(face)}" stroke-width="2"/>']
    if n % 3 == 1:  # a sunburst
        body += [f'<path d="M0 0L{f(66 * math.sin(math.radians(a)))} {f(-66 * math.cos(math.radians(a)))}" '
                 f'stroke="{tint(face, 0.25) if lum(face) < 120 else shade(face, 0.94)}" stroke-width="1.5"/>'
                 for a in range(0, 360, 10)]
    if n % 3 == 2:  # a small seconds dial
        body.append(f'<circle cx="0" cy="30" r="14" fill="none" stroke="{ink}" stroke-width="1.8"/>'
                    f'<path d="M0 30L0 20" stroke="{ink}" stroke-width="2" stroke-linecap="round"/>')
    for i in range(12):
        a = math.radians(i * 30)
        sx, cy = math.sin(a), -math.cos(a)
        if marks == "bars":
            L = 14 if i % 3 == 0 else 8
            body.append(f'<path d="M{f(60 * sx)} {f(60 * cy)}L{f((60 - L) * sx)} {f((60 - L) * cy)}" stroke="{ink}" '
                        f'stroke-width="{4 if i % 3 == 0 else 2.5}" stroke-linecap="round"/>')
        elif marks == "dots":
            body.append(f'<circle cx="{f(54 * sx)}" cy="{f(54 * cy)}" r="{5 if i % 3 == 0 else 3}" fill="{ink}"/>')
        elif i % 3 == 0:
            th = DIAL_MOTIFS[n % 6]
            body.append(use(f"{pid}m", 50 * sx, 50 * cy, 20))
        else:
            body.append(f'<circle cx="{f(54 * sx)}" cy="{f(54 * cy)}" r="2.5" fill="{ink}"/>')
    if marks == "motif":
        defs.append(motif_def(DIAL_MOTIFS[n % 6], f"{pid}m"))
    return "".join(defs), "".join(body)


# ------------------------------------------------------------------------------- hands

HAND_COLOURS = [INK, GOLD_DARK, "#B8407A", "#2F4C7A", SILVER_DARK]


def _hand(kind, length, width, angle, colour, pid):
    a = angle
    if kind == 0:  # baton
        d = f"M{-width / 2} 8L{-width / 2} {-length}L{width / 2} {-length}L{width / 2} 8Z"
    elif kind == 1:  # leaf
        d = f"M0 10Q{width * 1.3} {-length * 0.45} 0 {-length}Q{-width * 1.3} {-length * 0.45} 0 10Z"
    elif kind == 2:  # sword
        d = f"M{-width / 2} 8L{-width / 2} {-length + 14}L0 {-length}L{width / 2} {-length + 14}L{width / 2} 8Z"
    elif kind == 3:  # open skeleton
        d = (f"M{-width * 0.7} 6L{-width * 0.7} {-length * 0.7}L0 {-length}L{width * 0.7} {-length * 0.7}"
             f"L{width * 0.7} 6Z")
        return (f'<path d="{d}" transform="rotate({a})" fill="none" stroke="{colour}" stroke-width="3" '
                'stroke-linejoin="round"/>')
    else:  # heart tip
        d = (f"M{-width / 3} 6L{-width / 3} {-length + 12}L{width / 3} {-length + 12}L{width / 3} 6Z"
             f"M0 {-length + 16}C{-14} {-length + 6} {-10} {-length - 8} 0 {-length}C10 {-length - 8} 14 "
             f"{-length + 6} 0 {-length + 16}Z")
    return (f'<path d="{d}" transform="rotate({a})" fill="{colour}" stroke="{outline(colour)}" stroke-width="1.5" '
            'stroke-linejoin="round"/>')


def hands(n, pid="ha"):
    c = HAND_COLOURS[n]
    body = [_hand(n, 40, 8, -60, c, pid), _hand(n, 58, 6, 60, c, pid),
            f'<path d="M0 12L0 -60" transform="rotate(200)" stroke="{ROSE}" stroke-width="2" stroke-linecap="round"/>',
            f'<circle r="6" fill="{c}" stroke="{WHITE}" stroke-width="2"/>']
    return "", "".join(body)


def glass():
    return doc_free(
        f'<defs><linearGradient id="gl" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFFFFF" '
        'stop-opacity="0.55"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.06"/>'
        '<stop offset="1" stop-color="#DDEBFF" stop-opacity="0.25"/></linearGradient></defs>'
        f'<circle r="{OPEN_R}" fill="url(#gl)"/>'
        f'<path d="M-50 -34A60 60 0 0 1 -10 -60" fill="none" stroke="#FFFFFF" stroke-width="7" '
        'stroke-linecap="round" opacity="0.75"/>'
        '<path d="M-56 -12A60 60 0 0 1 -52 -24" fill="none" stroke="#FFFFFF" stroke-width="5" '
        'stroke-linecap="round" opacity="0.6"/>')


def doc_free(body):
    from kit import doc
    return doc((-OPEN_R - 2, -OPEN_R - 2, 2 * OPEN_R + 4, 2 * OPEN_R + 4), body)


DRAW = [hands, strap, dial, frame]
BOXES = [(-70, -70, 70, 70), (-36, -236, 36, 236), (-70, -70, 70, 70), (-96, -106, 110, 106)]
# The clip-space box each part's picture is written in (with a margin).
ART_BOX = (-110, -240, 220, 480)
