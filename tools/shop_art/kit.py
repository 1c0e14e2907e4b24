"""Shared drawing helpers: the palette, colour steps and file writing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "dressup_art"))
from svgkit import f, shade, tint, hexrgb, rgbhex, sym, poly  # noqa: E402,F401

BLUSH, ROSE, PLUM, CREAM, GOLD = "#F7C6D9", "#E85D9A", "#6B2D5C", "#FFF6EC", "#E8B64C"
MINT, LAVENDER, INK, WHITE = "#8FD3C1", "#B9A7E8", "#3A2E39", "#FFFFFF"
PALETTE = [BLUSH, ROSE, PLUM, CREAM, GOLD, MINT, LAVENDER, INK, WHITE]


def line(c):
    """The outline one shade darker than its fill."""
    return shade(c, 0.72)


def doc(x, y, w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">\n{d}{body}\n</svg>\n')


def vgrad(gid, c, light=0.35, dark=0.88):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{tint(c, light)}"/><stop offset="1" stop-color="{shade(c, dark)}"/>'
            f'</linearGradient>')


def heart(cx, cy, s, fill, stroke=None, sw=1.5):
    d = (f"M{f(cx)} {f(cy + 0.7 * s)} C{f(cx - 1.2 * s)} {f(cy - 0.1 * s)} {f(cx - 1.1 * s)} {f(cy - 1.15 * s)} "
         f"{f(cx)} {f(cy - 0.6 * s)} C{f(cx + 1.1 * s)} {f(cy - 1.15 * s)} {f(cx + 1.2 * s)} {f(cy - 0.1 * s)} "
         f"{f(cx)} {f(cy + 0.7 * s)} Z")
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}/>'


def star(cx, cy, r, fill, stroke=None, points=5, inner=0.45, sw=1.5, rot=-90):
    import math
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))} {f(cy + rr * math.sin(a))}")
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}"{st}/>'


class Out:
    """Writes files under the repository, remembering what it wrote."""

    def __init__(self, root):
        self.root = root
        self.written = 0

    def svg(self, rel, text):
        path = os.path.join(self.root, "assets", "art", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
        self.written += 1
        return rel
