"""Small helpers for writing compact, deterministic SVG text."""
import re


def f(v):
    """One decimal at most, no trailing zeros: keeps files small and stable."""
    s = f"{round(v, 1):.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(x))) for x in (r, g, b))


def shade(c, k):
    """Darker by factor k (0..1 keeps k of each channel)."""
    r, g, b = hexrgb(c)
    return rgbhex(r * k, g * k, b * k)


def tint(c, k):
    """Lighter: mixes k of white in."""
    r, g, b = hexrgb(c)
    return rgbhex(r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k)


def lum(c):
    r, g, b = hexrgb(c)
    return 0.299 * r + 0.587 * g + 0.114 * b


def outline(c):
    return shade(c, 0.72) if lum(c) > 60 else tint(c, 0.35)


def sym(nodes):
    """Closed path symmetric about x = 0 from its right half.

    nodes run from the top centre down the right side to the bottom centre; each is
    (x, y) for a line or (cx, cy, x, y) for a quadratic curve."""
    pts = [((n[0], n[1]) if len(n) == 4 else None, (n[-2], n[-1])) for n in nodes]
    d = [f"M{f(pts[0][1][0])} {f(pts[0][1][1])}"]
    for ctrl, p in pts[1:]:
        d.append(seg(ctrl, p))
    for i in range(len(pts) - 1, 0, -1):
        ctrl = pts[i][0]
        prev = pts[i - 1][1]
        d.append(seg((-ctrl[0], ctrl[1]) if ctrl else None, (-prev[0], prev[1])))
    return "".join(d) + "Z"


def seg(ctrl, p):
    if ctrl is None:
        return f"L{f(p[0])} {f(p[1])}"
    return f"Q{f(ctrl[0])} {f(ctrl[1])} {f(p[0])} {f(p[1])}"


def poly(nodes, close=True):
    """Open or closed path through nodes ((x, y) or (cx, cy, x, y))."""
    d = f"M{f(nodes[0][0])} {f(nodes[0][1])}"
    for n in nodes[1:]:
        d += seg((n[0], n[1]) if len(n) == 4 else None, (n[-2], n[-1]))
    return d + ("Z" if close else "")


def mirror_nodes(nodes):
    return [tuple(-v if i % 2 == 0 else v for i, v in enumerate(n)) for n in nodes]


_NUM = re.compile(r"-?\d+(?:\.\d+)?")


def bbox_of(ds):
    """Extent of the coordinates of absolute M/L/Q/C paths (control points count)."""
    xs, ys = [], []
    for d in ds:
        nums = [float(x) for x in _NUM.findall(d)]
        xs += nums[0::2]
        ys += nums[1::2]
    return (min(xs), min(ys), max(xs), max(ys))


def grad(gid, c):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{tint(c, 0.35)}"/>'
            f'<stop offset="0.5" stop-color="{c}"/>'
            f'<stop offset="1" stop-color="{shade(c, 0.86)}"/></linearGradient>')


def doc(box, body):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">\n{body}\n</svg>\n')
