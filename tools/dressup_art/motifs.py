"""The theme table and each theme's motif, drawn in a 20 x 20 box centred on 0, 0."""
import math

from svgkit import f

THEME_NAMES = ["Beach Day", "Garden Party", "Winter Walk", "Night Out", "Sports Day",
               "Romantic Date", "Safari", "Rock Concert", "Sailing Trip", "Picnic"]

CATEGORIES = ["bag", "dress", "hat", "pants", "skirt", "top", "shoes"]
COUNTS = [40, 40, 40, 32, 40, 40, 40]

# Rows are themes, columns follow CATEGORIES; "-" means the theme does not use the category.
_TABLE = """\
13-16, 33-36 | - | 9-12, 29-32 | 13-16, 29-32 | 13-20, 33-40 | 1-4, 9-12, 21-24, 29-32 | 1-6, 21-26
5-8, 25-28 | 5-12, 25-32 | - | 1-4, 9-12, 17-20, 25-28 | 13-16, 33-36 | 17-19, 37-39 | 12-13, 17-20, 32-33, 37-40
9-12, 29-32 | 1-5, 8, 13, 16, 21-25, 28, 33, 36 | - | - | 1-4, 21-24 | 5-8, 25-28 | 13-17, 20, 33-37, 40
1-2, 6-7, 21-22, 26-27 | 1, 4, 17-21, 24, 37-40 | - | - | 1-4, 21-24 | 5-8, 25-28 | 13-20, 33-40
1-2, 9, 11, 21-22, 29, 31 | - | - | 5-8, 21-24 | 9-12, 29-32 | 5-8, 13-16, 25-28, 33-36 | 13-17, 20, 33-37, 40
17-20, 37-40 | - | 1-4, 21-24 | - | 5-8, 25-28 | 1-4, 9-12, 21-24, 29-32 | 1-6, 21-26
5, 8, 10, 12, 25, 28, 30, 32 | - | 3-4, 9, 12, 23-24, 29, 32 | 13-16, 29-32 | 13-20, 33-40 | 9-12, 17-20, 29-32, 37-40 | 7-12, 27-32
3, 10, 15, 20, 23, 30, 35, 40 | 1-4, 13-16, 21-24, 33-36 | 13-16, 33-36 | 1-4, 9-20, 25-32 | - | 17-20, 37-40 | 7-13, 18-20, 27-33, 38-40
3-4, 9, 11, 23-24, 29, 31 | - | - | 5-8, 21-24 | 9-12, 29-32 | 5-8, 13-16, 25-28, 33-36 | 13-17, 20, 33-37, 40
6-7, 10, 12, 26-27, 30, 32 | 1-4, 13-24, 33-40 | 5-8, 17-20, 25-28, 37-40 | - | - | - | 13-20, 33-40"""


def _numbers(cell):
    out = set()
    for part in cell.split(","):
        part = part.strip()
        a, _, b = part.partition("-")
        out.update(range(int(a), int(b or a) + 1))
    return out


def theme_fits():
    """fits[cat][n] = sorted list of the themes item n of category cat belongs to."""
    fits = [[[] for _ in range(COUNTS[c] + 1)] for c in range(7)]
    for t, line in enumerate(_TABLE.splitlines()):
        for c, cell in enumerate(x.strip() for x in line.split("|")):
            if cell == "-":
                continue
            for n in sorted(_numbers(cell)):
                fits[c][n].append(t)
    return fits


def _circle(cx, cy, r):
    return (f"M{f(cx - r)} {f(cy)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0"
            f"a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0Z")


def _star(r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{f(r * math.cos(a))} {f(r * math.sin(a))}")
    return "M" + "L".join(pts) + "Z"


def _daisy():
    d = ""
    for i in range(8):
        a = math.radians(i * 45)
        d += _circle(5.6 * math.cos(a), 5.6 * math.sin(a), 3.7)
    return d


def _snow():
    d = ""
    for i in range(6):
        a = math.radians(90 + i * 60)
        ca, sa = math.cos(a), math.sin(a)
        d += f"M0 0L{f(9 * ca)} {f(-9 * sa)}"
        for side in (-1, 1):
            b = a + side * math.radians(40)
            d += (f"M{f(5.2 * ca)} {f(-5.2 * sa)}"
                  f"l{f(3.6 * math.cos(b))} {f(-3.6 * math.sin(b))}")
    return d


# Each motif: list of ("fill", d, colour, outline) or ("line", d, colour, width).
MOTIFS = [
    # 0 seashell
    [("fill", "M0 9L-9.5 -1Q-9 -5 -6 -7Q-4.5 -9.5 -2 -9Q0 -10.5 2 -9Q4.5 -9.5 6 -7Q9 -5 9.5 -1Z",
      "#F9A57A", "#B4552F"),
     ("fill", "M-3.5 8L3.5 8L2.5 10.5L-2.5 10.5Z", "#F9A57A", "#B4552F"),
     ("line", "M0 8L-6.5 -5.5M0 8L-2.2 -8.5M0 8L2.2 -8.5M0 8L6.5 -5.5", "#B4552F", 1.2)],
    # 1 daisy
    [("fill", _daisy(), "#FFFFFF", "#A88C4E"),
     ("fill", _circle(0, 0, 3.6), "#F7C531", "#B88A12")],
    # 2 snowflake
    [("line", _snow(), "#2767A8", 3.4), ("line", _snow(), "#BFE6FA", 1.6)],
    # 3 star
    [("fill", _star(10, 4.3), "#FFD23F", "#B07A08")],
    # 4 lightning bolt
    [("fill", "M2.5 -10.5L-7.5 1.5L-1 1.5L-3.5 10.5L7.5 -2.5L1 -2.5Z", "#FFE03D", "#B77C00")],
    # 5 heart
    [("fill", "M0 9C-13 0 -9.5 -10 -4.5 -9C-2 -8.5 -0.5 -6.5 0 -5C0.5 -6.5 2 -8.5 4.5 -9"
      "C9.5 -10 13 0 0 9Z", "#EC3B55", "#9C1430")],
    # 6 leaf
    [("fill", "M-8.5 8.5Q-10 -7 9 -9.5Q10 7 -8.5 8.5Z", "#5DB34A", "#2E6B24"),
     ("line", "M-8.5 8.5L4 -4", "#2E6B24", 1.3)],
    # 7 music note
    [("fill", "M-1 -9.5L1.8 -9.5Q3 -5 8 -3.5Q8.5 0 6 0Q4 -3 1.8 -3.5L1.8 5.5"
      "Q2 10 -3.5 10Q-8 10 -7.5 6.5Q-7 3 -1 3.6Z", "#3B2A5C", "#1B1230")],
    # 8 anchor
    [("line", "M0 -4.5L0 9M-4.5 -1.5L4.5 -1.5M-8 2Q-7 9 0 9Q7 9 8 2" + _circle(0, -7, 2.6),
      "#1F3A6B", 2.6)],
    # 9 cherries
    [("line", "M-4 1Q-2 -6 3 -9.5M4.5 0Q4 -5 3 -9.5", "#3E8E3A", 1.6),
     ("fill", "M3 -9.5Q8 -11.5 9.5 -6.5Q5.5 -5.5 3 -9.5Z", "#5DB34A", "#2E6B24"),
     ("fill", _circle(-4, 5, 4.4), "#D9263F", "#841025"),
     ("fill", _circle(4.5, 4, 4.4), "#D9263F", "#841025"),
     ("fill", _circle(-5.4, 3.4, 1.1) + _circle(3.1, 2.4, 1.1), "#FFFFFF", "none")],
]


def motif_def(t, gid, halo=True):
    """Motif t with a white sticker halo so it reads on any fabric; each outline is written once."""
    parts = MOTIFS[t]
    geo = "".join(f'<path id="{gid}{k}" d="{p[1]}"/>' for k, p in enumerate(parts)
                  if not (k > 0 and p[1] == parts[k - 1][1]))
    ref = {}
    for k, p in enumerate(parts):
        ref[k] = ref[k - 1] if k > 0 and p[1] == parts[k - 1][1] else f"{gid}{k}"
    halos, body = [], []
    for k, (kind, d, col, extra) in enumerate(parts):
        h = f'<use xlink:href="#{ref[k]}" '
        if kind == "fill":
            if extra != "none":
                halos.append(h + 'fill="#FFF" stroke="#FFF" stroke-width="4"/>')
            stroke = "" if extra == "none" else f' stroke="{extra}" stroke-width="1.3"'
            body.append(h + f'fill="{col}"{stroke}/>')
        else:
            if k == 0 or parts[k - 1][1] != d:
                halos.append(h + f'fill="none" stroke="#FFF" stroke-width="{f(extra + 3.2)}"/>')
            body.append(h + f'fill="none" stroke="{col}" stroke-width="{f(extra)}"/>')
    if not halo:
        halos = []  # printed on the cloth, not stuck on it
    return (geo + f'<g id="{gid}" stroke-linejoin="round" stroke-linecap="round">'
            + "".join(halos + body) + "</g>")


def use(gid, x, y, size):
    return (f'<use xlink:href="#{gid}" transform="translate({f(x)} {f(y)}) '
            f'scale({round(size / 20, 3)})"/>')
