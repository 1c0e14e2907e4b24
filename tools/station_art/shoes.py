"""The Shoes station's shoes: three types by six forms, each form cut into three parts, each
part in the form's five designs. Side view, toe to the right, the ground at y = 70.

A form is its upper (the outline parts 1 and 2 share), how the upper splits between parts 1
and 2 (clip regions plus extra pieces), the sole and heel (part 3) and the lines drawn over
the upper (laces, stitching). Part 1 of every type is what the upper mostly shows (sneaker
body, boot shaft, heel's vamp), part 2 the pieces that set it off (toe cap and heel counter,
boot foot, heel's back and straps), part 3 the sole (with the heel)."""
from kit import COLOURS, f, outline, pattern, poly, shade, tint, lum, motif_def, use, WHITE, INK
from svgkit import bbox_of

TYPES = ["sneakers", "boots", "heels"]
TYPE_NAMES = ["Sneakers", "Boots", "Heels"]
PART_NAMES = [["Upper", "Trims", "Sole"], ["Shaft", "Foot", "Sole"], ["Front", "Back", "Heel"]]
LIST_STEMS = ["level_shoes_adidas", "level_shoes_boots", "level_shoes_heels"]

# Each theme's accepted (type + 1, form + 1), as the level holds them.
ACCEPTED = [[(1, 4), (1, 5)], [(3, 4), (3, 5), (2, 6)], [(3, 1), (3, 5), (2, 3)], [(3, 4), (3, 6)],
            [(3, 2), (3, 3)], [(1, 1), (1, 3)], [(1, 2), (1, 6), (3, 6), (2, 1)],
            [(1, 1), (3, 3), (3, 4), (2, 4), (2, 5)], [(3, 2), (3, 2)], [(3, 1), (3, 5), (2, 2), (2, 3)]]


def form_themes(t, fm):
    return sorted({th for th, pairs in enumerate(ACCEPTED) if (t + 1, fm + 1) in pairs})


def rev(nodes):
    """The same path walked backwards (for running along an edge the other way)."""
    pts = [n[-2:] for n in nodes]
    out = [pts[-1]]
    for i in range(len(nodes) - 1, 0, -1):
        n = nodes[i]
        out.append((n[0], n[1], pts[i - 1][0], pts[i - 1][1]) if len(n) == 4 else pts[i - 1])
    return out


# ------------------------------------------------------------------------------- sneakers

def _sneaker_sole(ys, chunky=False):
    if chunky:
        return poly([(-134, ys - 2), (150, ys - 2), (162, ys, 160, ys + 14), (156, 70), (100, 72, 60, 66),
                     (20, 72, -20, 66), (-60, 72, -100, 66), (-134, 72), (-146, 70, -144, ys + 12),
                     (-144, ys - 2, -134, ys - 2)])
    return poly([(-136, ys - 2), (146, ys - 2), (158, ys, 156, ys + 10), (150, 70), (-136, 70),
                 (-146, 70, -145, ys + 8), (-145, ys - 2, -136, ys - 2)])


def _laces(a, b, n=4):
    (x0, y0), (x1, y1) = a, b
    out = []
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out.append(f"M{f(x - 6)} {f(y - 8)}L{f(x + 6)} {f(y + 8)}M{f(x + 6)} {f(y - 8)}L{f(x - 6)} {f(y + 8)}")
    return "".join(out)


SNEAKERS = [
    dict(name="runner", ys=48,
         upper=[(-130, 48), (-142, 10, -128, -22), (-100, -30, -70, -18), (-56, -12), (-50, -40), (-36, -44),
                (-28, -30), (30, -4), (92, 14, 128, 26), (146, 34, 144, 48)],
         regions=["M96 -60H170V80H96Z", "M-160 -60H-102V80H-160Z"],
         pieces=["M-96 40Q-30 38 44 2L54 14Q-16 48 -96 48Z"],
         lines=[_laces((-40, -32), (22, -8))]),
    dict(name="high-top", ys=48,
         upper=[(-130, 48), (-138, -20, -126, -92), (-96, -100, -66, -92), (-58, -70), (-52, -100),
                (-38, -102), (-30, -80), (-22, -40, 24, -8), (90, 14, 128, 26), (146, 34, 144, 48)],
         regions=["M100 -60H170V80H100Z", "M-160 -120H-104V80H-160Z"],
         pieces=["M-100 -46a22 22 0 1 0 44 0a22 22 0 1 0 -44 0Z"],
         lines=[_laces((-36, -84), (14, -12), 6)]),
    dict(name="slip-on", ys=52,
         upper=[(-130, 52), (-140, 14, -126, -18), (-60, -22, 0, -18), (40, -14, 80, 2), (126, 18, 144, 36),
                (148, 50, 142, 52)],
         regions=["M-160 -60H170V14H-160Z"],
         pieces=["M-30 -20L-6 -20L-18 6Z", "M-126 -16Q-60 -12 0 -14L6 -4Q-60 -2 -128 -6Z"],
         lines=["M-120 30H130"]),
    dict(name="chunky", ys=34,
         upper=[(-128, 34), (-138, 0, -124, -30), (-96, -38, -72, -28), (-60, -20), (-52, -48), (-38, -50),
                (-30, -34), (30, -6), (96, 10, 130, 20), (146, 26, 144, 34)],
         regions=["M92 -60H170V80H92Z", "M-160 -60H-98V80H-160Z"],
         pieces=["M-90 10L40 0L50 14L-90 26Z"],
         lines=[_laces((-42, -36), (22, -10))]),
    dict(name="court", ys=54,
         upper=[(-132, 54), (-140, 24, -128, -4), (-100, -12, -74, -6), (-60, -2), (-54, -22), (-42, -24),
                (-36, -12), (30, 8), (96, 22, 130, 32), (148, 40, 144, 54)],
         regions=["M-160 -60H-96V80H-160Z", "M102 -60H170V80H102Z"],
         pieces=["M-80 26H60V36H-80Z"],
         lines=[_laces((-44, -14), (22, 6))]),
    dict(name="sock runner", ys=50,
         upper=[(-130, 50), (-132, -10, -120, -60), (-90, -72, -56, -62), (-30, -50, 0, -28), (50, 2, 110, 16),
                (146, 28, 144, 50)],
         regions=["M-160 -90H170V-40H-160Z", "M-160 20H170V80H-160Z"],
         pieces=[],
         lines=["M-116 -30Q-60 -40 -20 -24M-110 0Q-40 -6 30 6"]),
]

# ------------------------------------------------------------------------------- boots


def _boot_sole(yb, toe_x=146, thick=False):
    y = 58 if thick else 61
    return poly([(-132, yb - 2), (-60, yb + 4, 20, y), (toe_x, y), (toe_x + 10, y + 1, toe_x + 6, y + 7),
                 (toe_x, 70), (30, 70), (-40, 70, -80, yb + 10), (-84, 70), (-126, 70), (-132, yb + 8)])


def _boot(yb, body, toe=146):
    return body + [(toe, 61), (20, 61), (-60, yb + 4, -128, yb)]


BOOTS = [
    dict(name="ankle boot", yb=40,
         upper=_boot(40, [(-128, 40), (-134, -10, -124, -64), (-96, -70, -66, -64), (-62, -20, -30, 4),
                          (40, 14, 100, 22), (140, 30, 146, 48)]),
         split="M-170 -100H170V-6H-170Z", pieces=["M-126 -64L-112 -64L-114 -40L-126 -42Z"],
         lines=["M-128 -6Q-80 -2 -34 4"]),
    dict(name="knee boot", yb=38,
         upper=_boot(38, [(-124, 38), (-132, -60, -120, -170), (-92, -178, -58, -170), (-60, -80, -40, -10),
                          (-20, 6, 60, 16), (130, 26, 146, 48)]),
         split="M-170 -200H170V-24H-170Z", pieces=[],
         lines=["M-126 -24Q-90 -20 -48 -24", "M-118 -160Q-90 -166 -62 -160"]),
    dict(name="chelsea", yb=46,
         upper=_boot(46, [(-126, 46), (-132, 0, -122, -56), (-96, -62, -64, -56), (-58, -14, -24, 6),
                          (50, 16, 110, 24), (146, 34, 146, 56)]),
         split="M-170 -100H170V-10H-170Z",
         pieces=["M-108 -58L-80 -58L-88 4L-100 4Z", "M-124 -56L-110 -56L-110 -76Q-117 -82 -124 -76Z"],
         lines=[]),
    dict(name="lace-up", yb=42,
         upper=_boot(42, [(-126, 42), (-132, -40, -124, -110), (-94, -116, -62, -108), (-60, -40, -34, 0),
                          (40, 14, 104, 22), (144, 30, 146, 56)]),
         split="M-170 -140H170V-14H-170Z", pieces=["M90 -40H170V80H90Z"],
         lines=[_laces((-72, -100), (-40, -6), 6)]),
    dict(name="cowboy boot", yb=28, toe=152,
         upper=_boot(28, [(-122, 28), (-128, -60, -112, -128), (-96, -118, -84, -132), (-70, -120, -56, -130),
                          (-56, -60, -36, -6), (40, 10, 110, 26), (160, 44, 152, 58)], toe=152),
         split="M-170 -160H170V-16H-170Z", pieces=["M96 -40H180V80H96Z"],
         lines=["M-116 -100Q-100 -60 -112 -30M-90 -110Q-80 -70 -92 -30"]),
    dict(name="rain boot", yb=48, thick=True,
         upper=_boot(48, [(-128, 48), (-134, -30, -126, -100), (-92, -106, -58, -100), (-60, -30, -30, 0),
                          (50, 14, 110, 22), (148, 32, 146, 56)]),
         split="M-170 -140H170V-2H-170Z", pieces=["M-130 -100H-54V-86H-130Z"],
         lines=[]),
]

# ------------------------------------------------------------------------------- heels


def _bed(yh):
    """The top of the sole from the heel seat down to the ball and the toe."""
    return [(-124, yh), (-66, yh + 4, -20, 30), (10, 60, 60, 63), (146, 63)]


def _heel_sole(yh, heel):
    bed = _bed(yh)
    low = [(146, 63), (156, 64, 152, 68), (146, 70), (60, 70), (8, 68, -22, 38), (-66, yh + 12, -124, yh + 8)]
    strip = poly(bed + low[1:])
    return strip + heel


def _stiletto(yh):
    return poly([(-126, yh + 4), (-98, yh + 8), (-104, 30, -106, 70), (-114, 70), (-118, 20, -128, yh + 6)])


def _block(yh, w=30, flare=4):
    return poly([(-128, yh + 4), (-128 + w, yh + 8), (-128 + w - flare, 70), (-124 + flare, 70)])


def _upper_on_bed(yh, top):
    """An upper whose bottom runs along the bed from the toe back to the heel seat."""
    return top + rev(_bed(yh))[1:]


HEELS = [
    dict(name="pump", yh=-20, heel=_stiletto(-20),
         upper=_upper_on_bed(-20, [(-126, -20), (-134, -50, -120, -74), (-92, -72, -50, -30), (-10, 4, 40, 18),
                                   (100, 20, 134, 40), (152, 52, 146, 63)]),
         split="M-170 -100H-30V80H-170Z", pieces=[], lines=["M-118 -68Q-90 -64 -56 -34"]),
    dict(name="strappy sandal", yh=-24, heel=_stiletto(-24),
         upper=_upper_on_bed(-24, [(-126, -24), (-130, -40, -122, -54), (-110, -56), (-108, -30),
                                   (-90, -10, -60, 10), (40, 20), (60, 22), (72, 54), (96, 24), (112, 26),
                                   (130, 34, 146, 63)]),
         split="M-170 -100H0V80H-170Z",
         pieces=["M-112 -80L-56 -62L-60 -50L-112 -66Z"], lines=[]),
    dict(name="mary jane", yh=14, heel=_block(14, 34, 3),
         upper=_upper_on_bed(14, [(-126, 14), (-132, -8, -120, -24), (-90, -20, -40, 6), (20, 20, 80, 26),
                                  (140, 30, 150, 50), (150, 60, 146, 63)]),
         split="M-170 -100H-10V80H-170Z",
         pieces=["M-20 -8L10 -8L28 40L6 46Z"], lines=[]),
    dict(name="peep-toe", yh=-26, heel=_stiletto(-26),
         upper=_upper_on_bed(-26, [(-126, -26), (-134, -54, -120, -78), (-92, -76, -50, -34), (-10, 2, 40, 16),
                                   (100, 18, 126, 36), (136, 44, 128, 52), (140, 56, 146, 63)]),
         split="M-170 -100H-36V80H-170Z", pieces=[], lines=["M128 52Q134 48 140 52"]),
    dict(name="slingback", yh=-4, heel=_block(-4, 18, 6),
         upper=_upper_on_bed(-4, [(-126, -4), (-124, -14), (-116, -22), (-60, 8), (-20, 16), (40, 14),
                                  (100, 18, 134, 38), (152, 52, 146, 63)]),
         split="M-170 -100H-40V80H-170Z", pieces=["M-124 -30L-112 -34L-52 6L-62 14Z"], lines=[]),
    dict(name="platform", yh=-36, heel=_block(-36, 44, 2),
         upper=_upper_on_bed(-36, [(-126, -36), (-134, -62, -120, -84), (-92, -82, -50, -40), (-10, -8, 40, 6),
                                   (100, 8, 136, 26), (156, 40, 146, 63)]),
         split="M-170 -110H-30V80H-170Z", pieces=[], lines=["M20 44Q80 40 146 44"]),
]

FORMS = [SNEAKERS, BOOTS, HEELS]

# ------------------------------------------------------------------------------- drawing

# The five designs of a form: a colour for each part and a print. The forms of a type rotate
# the palette so the 30 items of a type all differ.
PRINTS = ["plain", "stripes", "dots", "checks", "zigzag"]


def design(t, fm, d):
    k = (fm * 5 + d * 3 + t * 4) % len(COLOURS)
    main = COLOURS[k]
    trim = COLOURS[(k + 5 + d) % len(COLOURS)]
    if abs(lum(trim) - lum(main)) < 35:
        trim = INK if lum(main) > 120 else "#FFF6EC"
    sole = ["#FFF6EC", "#3A2E39", shade(main, 0.6), "#E8B64C", tint(trim, 0.3)][(d + fm) % 5]
    if t == 2 and d % 2 == 1:  # heels: a gold heel now and then
        sole = "#E8B64C"
    return {"main": main, "trim": trim, "sole": sole, "print": PRINTS[(d + fm) % 5]}


def _fill(pid, colour, style, d, clip=None):
    defs = [f'<linearGradient id="{pid}g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{tint(colour, 0.3)}"/><stop offset="1" stop-color="{shade(colour, 0.9)}"/>'
            '</linearGradient>']
    body = [f'<path d="{d}" fill="url(#{pid}g)"/>']
    if style != "plain":
        defs.append(pattern(f"{pid}p", style, colour))
        body.append(f'<path d="{d}" fill="url(#{pid}p)"/>')
    body.append(f'<path d="{d}" fill="none" stroke="{outline(colour)}" stroke-width="2.5" '
                'stroke-linejoin="round"/>')
    g = "".join(body)
    if clip:
        g = f'<g clip-path="url(#{clip})">{g}</g>'
    return defs, g


def part_art(t, fm, p, dz, pid):
    """(defs, body) of part p of form fm in design dz, in the shoe's space."""
    F = FORMS[t][fm]
    up = poly(F["upper"])
    defs, body = [], []
    if p == 0:
        if t == 0:
            # the sneaker body: the upper minus nothing (trims sit on top as part 2)
            d_, b_ = _fill(pid, dz["main"], dz["print"], up)
        elif t == 1:
            defs.append(f'<clipPath id="{pid}c"><path d="{F["split"]}"/></clipPath>')
            d_, b_ = _fill(pid, dz["main"], dz["print"], up, clip=f"{pid}c")
        else:
            defs.append(f'<clipPath id="{pid}c"><path d="{F["split"]}M-170 -220H170V90H-170Z" '
                        'clip-rule="evenodd"/></clipPath>')
            d_, b_ = _fill(pid, dz["main"], dz["print"], up, clip=f"{pid}c")
        defs += d_
        body.append(b_)
        lines = "".join(F.get("lines", []))
        if lines:
            col = WHITE if lum(dz["main"]) < 150 else shade(dz["main"], 0.55)
            body.append(f'<path d="{lines}" fill="none" stroke="{col}" stroke-width="3" '
                        'stroke-linecap="round" stroke-dasharray="1 0"/>')
    elif p == 1:
        style = "plain" if dz["print"] in ("stripes", "checks") else "dots" if dz["print"] == "plain" else "plain"
        if t == 0:
            regions = "".join(F["regions"])
            defs.append(f'<clipPath id="{pid}c"><path d="{up}"/></clipPath>')
            shape = regions + "".join(F["pieces"])
            d_, b_ = _fill(pid, dz["trim"], style, shape, clip=f"{pid}c")
        elif t == 1:
            defs.append(f'<clipPath id="{pid}c"><path d="{F["split"]}M-170 -220H170V90H-170Z" '
                        'clip-rule="evenodd"/></clipPath>')
            d_, b_ = _fill(pid, dz["trim"], style, up, clip=f"{pid}c")
            if F["pieces"]:
                d2, b2 = _fill(pid + "x", dz["trim"], "plain", "".join(F["pieces"]), clip=f"{pid}k")
                defs.append(f'<clipPath id="{pid}k"><path d="{up}"/></clipPath>')
                defs += d2
                b_ += b2
        else:
            defs.append(f'<clipPath id="{pid}c"><path d="{F["split"]}"/></clipPath>')
            d_, b_ = _fill(pid, dz["trim"], style, up, clip=f"{pid}c")
            if F["pieces"]:
                d2, b2 = _fill(pid + "x", dz["trim"], "plain", "".join(F["pieces"]))
                defs += d2
                b_ += b2
        defs += d_
        body.append(b_)
    else:
        sole = _sole(t, F)
        d_, b_ = _fill(pid, dz["sole"], "plain", sole)
        defs += d_
        body.append(b_)
        if t == 0:
            ys = F["ys"]
            body.append(f'<path d="M-130 {f(ys + 8)}H148" stroke="{shade(dz["sole"], 0.75)}" stroke-width="2" '
                        'stroke-dasharray="6 5"/>')
    return "".join(defs), "".join(body)


def _sole(t, F):
    if t == 0:
        return _sneaker_sole(F["ys"], chunky=F["name"] == "chunky")
    if t == 1:
        return _boot_sole(F["yb"], F.get("toe", 146), F.get("thick", False))
    return _heel_sole(F["yh"], F["heel"])


def ghost(t, fm):
    """The bare form: a pale silhouette the parts are laid on, so the form reads before they are."""
    F = FORMS[t][fm]
    return (f'<path d="{poly(F["upper"])}" fill="#FFFFFF" fill-opacity="0.55" stroke="#B9A7E8" '
            'stroke-width="2.5" stroke-dasharray="7 5" stroke-linejoin="round"/>'
            f'<path d="{_sole(t, F)}" fill="#FFFFFF" fill-opacity="0.45" stroke="#B9A7E8" '
            'stroke-width="2.5" stroke-dasharray="7 5" stroke-linejoin="round"/>')


# Where a form's theme motifs sit: on the side of the upper, clear of the laces.
BADGE_AT = [
    [(-96, 12), (-98, -52), (-70, 20), (-94, -4), (-100, 22), (-92, -24)],
    [(-96, -36), (-94, -110), (-92, -20), (-94, -70), (-86, -84), (-96, -58)],
    [(-86, -40), (-90, -40), (-92, -6), (-88, -44), (10, 28), (-86, -52)],
]


def motifs(t, fm, size=26, prefix="m"):
    """Defs and badges of the themes the form fits: a player matches the card by eye."""
    themes = form_themes(t, fm)
    bx, by = BADGE_AT[t][fm]
    defs = "".join(motif_def(th, f"{prefix}{th}") for th in themes)
    body = ""
    for i, th in enumerate(themes):
        x, y = bx + i * (size + 4), by
        body += (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.62)}" fill="#FFFFFF" stroke="#E8B64C" '
                 f'stroke-width="2"/>' + use(f"{prefix}{th}", x, y, size))
    return defs, body


def bbox(t):
    return [(-150, -110, 165, 75), (-150, -185, 165, 75), (-150, -90, 165, 75)][t]


# The item card's fill where a shoe stands on it (kit.card's gradient, a little below its top).
CARD_FILL = "#FDF4EA"
# Height over width of the room a card gives its picture (generate.SHOE_ROOM).
CARD_ASPECT = 84 / 112


def extent(t, fm):
    """The box round form fm's shoe and its theme badges, outline included: an item card frames
    this, so a low sneaker fills its card as well as a high boot does."""
    F = FORMS[t][fm]
    x0, y0, x1, y1 = bbox_of([poly(F["upper"]), _sole(t, F)] + (F["pieces"] if t == 2 else []))
    n = len(form_themes(t, fm))
    if n:
        bx, by = BADGE_AT[t][fm]
        r = 26 * 0.62 + 1
        x0, y0, x1, y1 = min(x0, bx - r), min(y0, by - r), max(x1, bx + (n - 1) * 30 + r), max(y1, by + r)
    return x0 - 2, y0 - 2, x1 + 2, y1 + 2


def pair(t, fm, body, front=""):
    """A card's picture: a pair of the shoe, its fellow standing behind it a little up and
    towards the toe, as a shop shows shoes. A flat shoe alone leaves most of a card empty; a
    tall boot fills its card alone. `front` (the badges) is drawn on the near shoe only.
    Returns the picture and the box round it."""
    x0, y0, x1, y1 = extent(t, fm)
    w, h = x1 - x0, y1 - y0
    dx = round(0.08 * w)
    # The far shoe stands as high as the card's room lets the pair keep the near shoe's size,
    # up to a little over half the shoe's height; where that is not a quarter of it (a tall
    # boot), the shoe fills its card alone.
    lift = min(0.55 * h, CARD_ASPECT * (w + dx) - h)
    if lift < 0.25 * h:
        return body + front, (x0, y0, x1, y1)
    dy = -round(lift)
    F = FORMS[t][fm]
    outline_d = poly(F["upper"]) + _sole(t, F)
    # The far shoe a shade darker, so the two read as near and far rather than as one shape.
    far = (f'<g transform="translate({dx} {dy})">{body}'
           f'<path d="{outline_d}" fill="{INK}" opacity="0.1"/></g>')
    # The near shoe stands on a card-coloured silhouette of itself, so where a card draws parts
    # faint (a part's list) the far shoe never shows through the near one.
    backing = f'<path d="{outline_d}" fill="{CARD_FILL}"/>'
    return far + backing + body + front, (x0, y0 + dy, x1 + dx, y1)


def full_shoe(t, fm, d, prefix="s"):
    """Every part in design d, with the form's motifs: the item's card picture, a pair (see
    pair()). Returns defs, body and the box round the body."""
    dz = design(t, fm, d)
    defs, body = [], []
    for p in (2, 0, 1):
        dd, bb = part_art(t, fm, p, dz, f"{prefix}{p}")
        defs.append(dd)
        body.append(bb)
    md, mb = motifs(t, fm)
    pic, box = pair(t, fm, "".join(body), mb)
    return "".join(defs) + md, pic, box


# The other parts of a part's card: pale and flat, so the card shows where the part sits on
# the shoe without the part getting lost among the other parts' colours.
_PALE = {"main": "#CFC3D8", "trim": "#CFC3D8", "sole": "#CFC3D8", "print": "plain"}


def part_thumb(t, fm, d, p, prefix="q"):
    """Part p in design d over the rest of the shoe in pale, ringed in rose as the part buttons
    mark it, so even a white part reads: the card of that part's list, a pair (see pair()). The
    part is drawn last, so no pale piece covers any of it. Returns defs, body and its box."""
    dz = design(t, fm, d)
    defs, body = [], []
    for q in [q for q in (2, 0, 1) if q != p]:
        dd, bb = part_art(t, fm, q, _PALE, f"{prefix}{q}")
        defs.append(dd)
        body.append(f'<g opacity="0.4">{bb}</g>')
    rose = {"main": "#E85D9A", "trim": "#E85D9A", "sole": "#E85D9A", "print": "plain"}
    dd, bb = part_art(t, fm, p, rose, f"{prefix}h")
    defs.append(dd)
    halo = bb.replace('stroke-width="2.5"', 'stroke-width="16"')
    body.append(f'<g opacity="0.6">{halo}</g>')
    dd, bb = part_art(t, fm, p, dz, f"{prefix}{p}")
    defs.append(dd)
    body.append(bb)
    pic, box = pair(t, fm, "".join(body))
    return "".join(defs), pic, box
