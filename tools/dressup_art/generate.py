#!/usr/bin/env python3
"""Writes the dressup items, thumbnails, model, theme cards and their manifest.

Deterministic: the same run always writes the same bytes. Run from anywhere:
    python3 tools/dressup_art/generate.py [REPO_ROOT]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figure  # noqa: E402
import garments as G  # noqa: E402
from motifs import CATEGORIES, COUNTS, THEME_NAMES, motif_def, theme_fits, use  # noqa: E402
from svgkit import _NUM, bbox_of, doc, f, grad, outline, shade, tint, lum  # noqa: E402

PLUM, INK, CREAM, GOLD, ROSE = "#6B2D5C", "#3A2E39", "#FFF6EC", "#E8B64C", "#E85D9A"

# anchor and box of every category clip inside the model
BOXES = {"bag": (95, 20, 90, 110), "dress": (0, -10, 170, 290), "hat": (0, -222, 170, 100),
         "pants": (0, 95, 130, 240), "skirt": (0, 45, 160, 150), "top": (0, -80, 170, 150),
         "shoes": (0, 228, 120, 50)}
CLIPS = ["mcGeanta", "mcRochie", "mcPalarie", "mcPantalon", "mcFusta", "mcBluza", "mcPantofi"]
LISTS = ["level_dressup_genti", "level_dressup_rochii", "level_dressup_palarii",
         "level_dressup_pantaloni", "level_dressup_fuste", "level_dressup_bluze", "level_dressup_shoes"]

SILS = {
    "bag": ["tote", "clutch", "round", "satchel", "bucket", "backpack", "duffel", "kelly"],
    "dress": ["sheath", "aline", "flare", "shirt", "wrap", "empire", "tiered", "sweater", "slip", "ballgown"],
    "hat": ["sunhat", "beret", "cap", "beanie", "fedora", "cloche", "bucket", "boater"],
    "skirt": ["aline", "pencil", "pleated", "skater", "tiered", "tutu", "midi"],
    "top": ["tee", "tank", "blouse", "puff", "hoodie", "polo", "wrap", "crop", "knit"],
    "shoes": ["flat", "pump", "sneaker", "boot", "sandal", "wedge", "maryjane", "loafer"],
}
SHORT_PANTS = ["shorts", "bermuda", "culotte", "capri", "pbshorts"]
LONG_PANTS = ["straight", "wide", "skinny", "flared", "jogger", "cargo", "paperbag"]
DRAW = {"bag": G.bags, "dress": G.dresses, "hat": G.hats, "pants": G.pants, "skirt": G.skirts,
        "top": G.tops, "shoes": G.shoes}

FABRICS = ["#E85D9A", "#6B9BD9", "#8FD3C1", "#E8B64C", "#B9A7E8", "#F28C5B", "#2F4C7A",
           "#5FA36A", "#D94A4A", "#F4A9C8", "#3FA9A2", "#8E4A80", "#9B6A43"]
BASIC = "#FFFBF4"
# pattern cell per category: motifs stay about 9 px or more on the 130 px thumbnail
CELL = {"bag": 17, "dress": 44, "hat": 22, "pants": 38, "skirt": 24, "top": 27, "shoes": 12.5}
# height of a border band along the garment's hem, per category
BAND = {"bag": 18, "dress": 44, "hat": 15, "pants": 28, "skirt": 30, "top": 26, "shoes": 0}
MODES = {1: ["print", "border", "applique"], 2: ["print", "border"]}
BASES = ["plain", "stripes", "dots", "plain", "checks", "diag"]


def silhouette(cat, n, themes):
    if cat == "pants":
        short = n <= 8 or 21 <= n <= 24
        k = (n - 1) if n <= 8 else (n - 21 + 8 if short else (n - 9 if n <= 20 else n - 25 + 12))
        return (SHORT_PANTS if short else LONG_PANTS)[k % (5 if short else 7)]
    sils = SILS[cat]
    s = sils[(n - 1) % len(sils)]
    # open shoes have too little upper to carry a busy print
    if cat == "shoes" and ((s == "sandal" and len(themes) > 2) or (s == "wedge" and len(themes) > 3)):
        s = "hightop"
    return s


def fabric(c, n):
    return BASIC if n == 1 else FABRICS[((n - 1) * 5 + c * 3) % len(FABRICS)]


def accent(fab, n):
    if fab == BASIC:
        return "#E8B64C"
    choices = ["#FFF6EC", "#E8B64C", "#3A2E39", "#FFFFFF", tint(fab, 0.55)]
    a = choices[(n * 3) % len(choices)]
    if abs(lum(a) - lum(fab)) < 40:
        a = "#3A2E39" if lum(fab) > 130 else "#FFF6EC"
    return a


def resolve(tok, fab, acc):
    return {"F": fab, "D": outline(fab), "L": tint(fab, 0.45), "K": shade(fab, 0.72),
            "A": acc}.get(tok, tok)


def motif_pattern(pid, themes, cell, shift=0.0):
    n = len(themes)
    cols = {1: 1, 2: 2, 3: 3, 4: 2, 5: 3, 6: 3, 7: 4}[n]
    rows = 2
    w, h = cols * cell, rows * cell
    size = cell * 0.74
    uses = []
    for r in range(rows):
        for i in range(cols):
            k = (i + r) % n if n <= 3 else (r * cols + i) % n
            x = (i + 0.5) * cell + (cell / 2 if r % 2 else 0)
            y = (r + 0.5) * cell
            for xx in (x, x - w):
                if -size / 2 < xx + size / 2 and xx - size / 2 < w:
                    uses.append(use(f"n{themes[k]}", xx, y, size))
    tr = f' patternTransform="translate({f(shift)} 0)"' if shift else ""
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{f(w)}" height="{f(h)}"{tr}>'
            + "".join(uses) + "</pattern>")


def base_pattern(style, fab):
    c = shade(fab, 0.8) if lum(fab) > 110 else tint(fab, 0.3)
    if style == "stripes":
        body, w, h, tr = f'<rect width="10" height="4.5" fill="{c}"/>', 10, 10, ""
    elif style == "diag":
        body, w, h, tr = f'<rect width="4" height="10" fill="{c}"/>', 10, 10, ' patternTransform="rotate(35)"'
    elif style == "dots":
        body = f'<circle cx="3" cy="3" r="1.8" fill="{c}"/><circle cx="9" cy="9" r="1.8" fill="{c}"/>'
        w, h, tr = 12, 12, ""
    else:  # checks
        body = (f'<rect width="6" height="12" fill="{c}" opacity="0.5"/>'
                f'<rect width="12" height="6" fill="{c}" opacity="0.5"/>')
        w, h, tr = 12, 12, ""
    return (f'<pattern id="b" patternUnits="userSpaceOnUse" width="{w}" height="{h}"{tr}>{body}</pattern>')


class Item:
    """One item's drawing: defs and body strings in model space, plus its drawn extent."""

    def __init__(self, c, n, fits):
        self.cat = CATEGORIES[c]
        self.themes = fits[c][n]
        self.sil = silhouette(self.cat, n, self.themes)
        self.fab = fabric(c, n)
        self.acc = accent(self.fab, n)
        self.base = "plain" if n == 1 else BASES[(n + 2 * c + (n - 1) // 7) % len(BASES)]
        # A theme shows as fashion shows a motif: an all-over print, a border along the hem
        # (two themes alternate in it) or one placed applique; more themes than that print.
        modes = MODES.get(len(self.themes), ["print"])
        self.mode = modes[n % len(modes)]
        if self.cat == "shoes" and self.mode == "border":
            self.mode = "print"  # a shoe has no hem to carry a band
        parts, slots = DRAW[self.cat](self.sil)
        self.parts, self.slots = parts, slots
        self.key = (self.sil, self.fab, self.base, self.mode)

    def bbox(self):
        ds = [p[1] for p in self.parts if p[0] in ("cloth", "trim", "line") and "a" not in p[1]]
        if self.cat == "bag" and self.sil == "round":
            ds.append("M54 15L112 73")
        x0, y0, x1, y1 = bbox_of(ds)
        if self.cat == "shoes":
            x0 = -x1
        return x0, y0, x1, y1

    def _last_cloth(self):
        return max(k for k, p in enumerate(self.parts) if p[0] == "cloth")

    def _decoration(self, slot_index=0):
        """The border band or the applique, clipped to the main piece so it never crosses an edge."""
        if self.mode == "border":
            x0, y0, x1, y1 = bbox_of([self.parts[self._last_cloth()][1]])
            bh = BAND[self.cat]
            band = "#F7C6D9" if lum(self.fab) > 225 else CREAM
            size = bh * 0.74
            step = size * 1.5
            count = max(1, int((x1 - x0) // step))
            start = (x0 + x1) / 2 - step * (count - 1) / 2
            cy = y1 - bh / 2 - 1
            xs = [start + i * step for i in range(count)]
            if self.cat == "pants":
                # one motif on each leg's hem, sized to the leg
                nums = [float(v) for v in _NUM.findall(self.parts[self._last_cloth()][1])]
                hem = sorted(abs(x) for x, y in zip(nums[0::2], nums[1::2]) if y >= y1 - 0.5)
                inner, outer = hem[0], hem[-1]
                size = min(size, (outer - inner) * 0.8)
                xs = [-(inner + outer) / 2, (inner + outer) / 2]
            row = "".join(use(f"n{self.themes[i % len(self.themes)]}", x, cy, size)
                          for i, x in enumerate(xs))
            stitch = outline(band)
            return (f'<g clip-path="url(#k)"><rect x="{f(x0 - 4)}" y="{f(y1 - bh - 2)}" width="{f(x1 - x0 + 8)}" '
                    f'height="{f(bh + 8)}" fill="{band}"/>'
                    f'<path d="M{f(x0 - 4)} {f(y1 - bh - 2)}H{f(x1 + 4)}M{f(x0 - 4)} {f(y1 - bh + 1.5)}H{f(x1 + 4)}" '
                    f'stroke="{stitch}" stroke-width="1.2" stroke-dasharray="3 2" fill="none"/>{row}</g>')
        if self.mode == "applique" and self.slots:
            x, y, s = self.slots[min(slot_index, len(self.slots) - 1)]
            return f'<g clip-path="url(#k)">{use(f"m{self.themes[0]}", x, y, s * 1.2)}</g>'
        return ""

    def _draw_parts(self, pat):
        fab, acc = self.fab, self.acc
        ol = "#D8C6AE" if fab == BASIC else outline(fab)
        out = []
        last = self._last_cloth()
        for k, p in enumerate(self.parts):
            if p[0] == "cloth":
                cid = f"c{k}"
                out.append(f'<use xlink:href="#{cid}" fill="url(#g)"/>')
                if self.base != "plain":
                    out.append(f'<use xlink:href="#{cid}" fill="url(#b)"/>')
                if pat:
                    out.append(f'<use xlink:href="#{cid}" fill="url(#{pat})"/>')
                if k == last:
                    out.append(self._decoration())
                    # the band may run under the sleeves' edges: draw them again on top
                    out += [f'<use xlink:href="#c{j}" fill="none" stroke="{ol}" stroke-width="2.2"/>'
                            for j, q in enumerate(self.parts[:k]) if q[0] == "cloth" and self.mode == "border"]
                out.append(f'<use xlink:href="#{cid}" fill="none" stroke="{ol}" stroke-width="2.2"/>')
            elif p[0] == "trim":
                col = resolve(p[2], fab, acc)
                out.append(f'<path d="{p[1]}" fill="{col}" stroke="{outline(col)}" stroke-width="1.8"/>')
            elif p[0] == "line":
                col = resolve(p[2], fab, acc)
                out.append(f'<path d="{p[1]}" fill="none" stroke="{col}" stroke-width="{f(p[3])}"/>')
            elif p[0] == "dot":
                col = resolve(p[4], fab, acc)
                out.append(f'<circle cx="{f(p[1])}" cy="{f(p[2])}" r="{f(p[3])}" fill="{col}" '
                           f'stroke="{outline(col)}" stroke-width="1.2"/>')
        return '<g stroke-linejoin="round" stroke-linecap="round">' + "".join(out) + "</g>"

    def defs(self):
        d = [grad("g", self.fab)]
        if self.mode == "applique":
            d += [motif_def(t, f"m{t}") for t in self.themes]
        else:
            d += [motif_def(t, f"n{t}", halo=False) for t in self.themes]
        d += [f'<path id="c{k}" d="{p[1]}"/>' for k, p in enumerate(self.parts) if p[0] == "cloth"]
        if self.mode in ("border", "applique"):
            d.append(f'<clipPath id="k"><use xlink:href="#c{self._last_cloth()}"/></clipPath>')
        if self.base != "plain":
            d.append(base_pattern(self.base, self.fab))
        if self.mode == "print":
            cell = CELL[self.cat]
            d.append(motif_pattern("p", self.themes, cell))
            if self.cat == "shoes":
                d.append(motif_pattern("q", self.themes, cell, shift=cell * 1.5))
        return "<defs>" + "".join(d) + "</defs>"

    def body(self, gap=0.0):
        pat = "p" if self.mode == "print" else None
        if self.cat != "shoes":
            return self._draw_parts(pat)
        right = self._draw_parts(pat)
        left = self._draw_parts("q" if pat else None)
        tr = f' transform="translate({f(-gap)} 0)"' if gap else ""
        tl = f"translate({f(gap)} 0) " if gap else ""
        return f'<g{tr}>{right}</g><g transform="{tl}scale(-1 1)">{left}</g>'


def item_svg(it):
    ax, ay, w, h = BOXES[it.cat]
    return doc((ax - w / 2, ay - h / 2, w, h), it.defs() + it.body())


def card_defs():
    return ('<linearGradient id="tc" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFDF8"/>'
            '<stop offset="1" stop-color="#FBE9DC"/></linearGradient>')


def thumb_svg(it):
    x0, y0, x1, y1 = it.bbox()
    gap = 0.0
    if it.cat == "shoes":
        # the pair stands closer on the card so the shoes themselves read larger
        gap = 4.0
        x0, x1 = x0 + gap, x1 - gap
    x0, y0, x1, y1 = x0 - 2, y0 - 2, x1 + 2, y1 + 2
    s = min(105 / (x1 - x0), 94 / (y1 - y0), 1.6)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    card = ('<rect x="3" y="4" width="124" height="124" rx="16" fill="#3A2E39" opacity="0.1"/>'
            '<rect x="2" y="2" width="124" height="124" rx="16" fill="url(#tc)" stroke="#E9CDBE" '
            'stroke-width="2.5"/>')
    art = (f'<g transform="translate(65 51) scale({round(s, 4)}) translate({f(-cx)} {f(-cy)})">'
           f'{it.body(gap)}</g>')
    defs = it.defs().replace("<defs>", "<defs>" + card_defs())
    return doc((0, 0, 130, 130), defs + card + art)


def tag_svgs():
    coin = ('<circle cx="-28" cy="0" r="9.5" fill="#F5D06A" stroke="#B8862A" stroke-width="2"/>'
            '<circle cx="-28" cy="0" r="5.5" fill="none" stroke="#B8862A" stroke-width="1.5"/>'
            '<path d="M-31 -5q3 -2 6 0" fill="none" stroke="#FFF" stroke-width="1.5" opacity="0.7" '
            'stroke-linecap="round"/>')

    def tag(fill, line, top, inner):
        return doc((-43, -15, 86, 30),
                   f'<defs><linearGradient id="tg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                   f'stop-color="{top}"/><stop offset="1" stop-color="{fill}"/></linearGradient></defs>'
                   f'<rect x="-41.5" y="-13" width="83" height="26" rx="13" fill="url(#tg)" stroke="{line}" '
                   f'stroke-width="2.5"/><path d="M-34 -7q30 -6 68 0" fill="none" stroke="#FFF" '
                   f'stroke-width="2" opacity="0.35" stroke-linecap="round"/>{inner}')

    play = ('<circle cx="-28" cy="0" r="9" fill="#FFF" opacity="0.25"/>'
            '<path d="M-31.5 -5.5L-22.5 0L-31.5 5.5Z" fill="#FFF" stroke="#FFF" stroke-width="1.5" '
            'stroke-linejoin="round"/>')
    return {"tag_1.svg": tag("#E8B64C", "#B8862A", "#F7DA8E", coin),
            "tag_4.svg": tag("#E85D9A", "#B8407A", "#F49BC2", play),
            "tag_5.svg": tag("#B9AFB6", "#8C8189", "#D6CFD3", play.replace("#FFF", "#EFEAEE"))}


def worn_svg():
    """A soft rose glow inside the card's edge and a small tick: she wears this one."""
    return doc((0, 0, 130, 130),
               '<rect x="3.5" y="3.5" width="121" height="121" rx="15" fill="none" stroke="#E85D9A" '
               'stroke-width="5" opacity="0.85"/>'
               '<rect x="8" y="8" width="112" height="112" rx="12" fill="none" stroke="#F7C6D9" '
               'stroke-width="5" opacity="0.7"/>'
               '<circle cx="111" cy="19" r="11" fill="#E85D9A" stroke="#FFF" stroke-width="2.5"/>'
               '<path d="M105.5 19.5L109.5 23.5L117 15" fill="none" stroke="#FFF" stroke-width="3" '
               'stroke-linecap="round" stroke-linejoin="round"/>')


def theme_card_svg(t):
    tints = ["#FFE3CF", "#E4F5DA", "#DDF0FA", "#E6DDF7", "#FFF2BF", "#FCDDE6", "#E3F0D3",
             "#E8DDF2", "#DCE6F7", "#FBE0E0"]
    body = (f'<defs><linearGradient id="cg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFDF8"/>'
            f'<stop offset="1" stop-color="#FBE9DC"/></linearGradient>{motif_def(t, "m")}</defs>'
            f'<rect x="-91" y="-49" width="184" height="102" rx="18" fill="#3A2E39" opacity="0.14"/>'
            f'<rect x="-93" y="-53" width="186" height="104" rx="18" fill="url(#cg)" stroke="#D9A7BF" '
            f'stroke-width="3"/>'
            f'<circle cx="-50" cy="-1" r="40" fill="{tints[t]}" stroke="#FFF" stroke-width="3"/>'
            f'{use("m", -50, -1, 62)}'
            f'<path d="M-2 -36L-2 34" stroke="#F0D6C8" stroke-width="2" stroke-linecap="round"/>')
    return doc((-95, -55, 190, 110), body)


WISHES = [
    "I'm off to the beach! Find me something sunny.",
    "A garden party today! Something fresh and flowery, please.",
    "It's a winter walk for me. Keep me cosy and snowy-chic!",
    "Night out tonight! Make me sparkle like a star.",
    "Sports day is here! Something quick and sporty, please.",
    "I have a romantic date! Dress me up with lots of love.",
    "Safari time! I need an outfit ready for adventure.",
    "Rock concert tonight! Give me a look that really rocks.",
    "We're going sailing! Dress me for a breezy day at sea.",
    "Picnic in the park! Something sweet and cheerful, please.",
]


def text(name, x, y, txt, size, colour, w, h, bold=False, multiline=False):
    t = {"text": txt, "size": size, "colour": colour, "align": "centre", "width": w, "height": h}
    if multiline:
        t["multiline"] = True
    if bold:
        t["bold"] = True
    return {"name": name, "x": x, "y": y, "touch": False, "text": t}


# names that fit one line of the card's right half; the others wrap onto two
ONE_LINE = {3, 6, 9}


def tema_text(t):
    if t in ONE_LINE:
        # kept clear of the card's edge; a name a little too long shrinks rather than touch it
        one = text("txtTema", 1, -15, THEME_NAMES[t], 20, PLUM, 86, 28, bold=True)
        one["text"]["fitMin"] = 16
        return one
    return text("txtTema", -2, -28, THEME_NAMES[t], 20, PLUM, 94, 56, bold=True, multiline=True)


def manifest():
    S = {}
    for c, cat in enumerate(CATEGORIES):
        ax, ay, w, h = BOXES[cat]
        S[f"DressModel_{c}"] = {"frames": [{"art": f"leveldressup/items/{cat}/{n}.svg",
                                            "origin": [-w / 2, -h / 2]} for n in range(1, COUNTS[c] + 1)]}
    # The skin is the same child in every state, so the look the game gives it survives
    # dressing and undressing; the underwear is a child too, as a frame's own art sits behind
    # its children and would vanish under the skin.
    skin = {"name": "mcSkin", "symbol": "DressSkin"}
    under = {"name": "mcUnder", "symbol": "DressUnder"}
    S["DressSkin"] = {"frames": [{"art": f"leveldressup/model/skin_{i}.svg", "origin": [-120, -250]}
                                 for i in range(1, 6)]}
    S["DressUnder"] = {"frames": [{"art": "leveldressup/model/underwear.svg", "origin": [-120, -250]}]}
    S["DressCorp"] = {"frames": [{"children": [dict(skin), dict(under)]} for _ in range(3)]
                      + [{"children": [dict(skin)]}]}
    S["DressCap"] = {"frames": [{"art": f"leveldressup/model/cap_{i}.svg", "origin": [-65, -65]}
                                for i in range(1, 6)]}
    kids = [{"name": "mcCorp", "symbol": "DressCorp"}]
    for clip, c in (("mcPantofi", 6), ("mcPantalon", 3), ("mcFusta", 4), ("mcRochie", 1),
                    ("mcBluza", 5), ("mcGeanta", 0)):
        ax, ay, _, _ = BOXES[CATEGORIES[c]]
        kids.append({"name": clip, "symbol": f"DressModel_{c}", "x": ax, "y": ay, "visible": False})
    kids.append({"name": "mcCap", "symbol": "DressCap", "x": 0, "y": -195})
    kids.append({"name": "mcPalarie", "symbol": "DressModel_2", "x": 0, "y": -222, "visible": False})
    for k in kids:
        if k.get("x") == 0:
            del k["x"]
    S["LdPers"] = {"frames": [{"children": kids}]}
    tag_child = {"name": "mc", "symbol": "LdPriceTag", "x": 65, "y": 112}
    # The mark of what she wears now: a child of its own, so the card's states stay the level's;
    # the price tag stays the first child, where the item pop-ups look for it.
    worn_child = {"name": "mcWorn", "symbol": "LdWornMark", "visible": False, "touch": False}
    S["LdWornMark"] = {"frames": [{"art": "leveldressup/thumbs/worn.svg", "origin": [0, 0]}]}
    for c, cat in enumerate(CATEGORIES):
        S[f"DressThumb_{c}"] = {"frames": [{"art": f"leveldressup/thumbs/{cat}/{n}.svg", "origin": [0, 0],
                                            "children": [dict(tag_child), dict(worn_child)]}
                                           for n in range(1, COUNTS[c] + 1)]}
    pret = text("txtPret", -18, -12, "", 18, INK, 58, 24)
    watch = text("txtPret", -18, -11, "Watch", 16, "#FFFFFF", 58, 22, bold=True)
    watch_dim = text("txtPret", -18, -11, "Watch", 16, "#8C8189", 58, 22, bold=True)
    S["LdPriceTag"] = {"frames": [
        {"art": "leveldressup/thumbs/tag_1.svg", "origin": [-43, -15], "children": [pret]},
        {},
        {"art": "leveldressup/thumbs/tag_1.svg", "origin": [-43, -15], "children": [dict(pret)]},
        {"art": "leveldressup/thumbs/tag_4.svg", "origin": [-43, -15], "children": [watch]},
        {"art": "leveldressup/thumbs/tag_5.svg", "origin": [-43, -15], "children": [watch_dim]}]}
    for c, sym_name in enumerate(LISTS):
        S[sym_name] = {"frames": [{"children": [
            {"name": f"bt_{k}", "symbol": f"DressThumb_{c}", "x": 10 + (k % 2) * 140,
             "y": 10 + (k // 2) * 140, "state": k + 1} for k in range(COUNTS[c])]}]}
    S["LdTemaCard"] = {"frames": [{"art": f"leveldressup/themes/tema_{t}.svg", "origin": [-95, -55],
                                   "children": [tema_text(t)]} for t in range(10)]}
    # The wish beside its theme's picture, as the Shoes and Jewelry wishes show theirs.
    S["LdDialogText"] = {"frames": [{"art": f"leveldressup/themes/wish_{t}.svg", "origin": [60, -60],
                                     "children": [text("txtWish", WISH_TEXT[0], WISH_TEXT[1], WISHES[t], 20, INK,
                                                       WISH_TEXT[2], WISH_TEXT[3], multiline=True)]}
                                    for t in range(10)]}
    return {"symbols": S}


CHECK = {"on": False, "stale": []}


def write(path, textdata):
    if CHECK["on"]:
        # --check writes nothing: it proves the committed pictures are what the generator draws
        try:
            with open(path, encoding="utf-8") as fh:
                same = fh.read() == textdata
        except OSError:
            same = False
        if not same:
            CHECK["stale"].append(path)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(textdata)


# The wish's text box (x, y, width, height) left of its picture, which is centred at (120, 0).
WISH_TEXT = (-155, -48, 210, 96)


def wish_svg(t):
    """The theme's motif in a soft round frame: the picture beside a customer's wish."""
    return doc((-60, -60, 120, 120),
               f'<defs>{motif_def(t, "w")}</defs>'
               f'<circle r="54" fill="#FFF1F6" stroke="#E3A3BE" stroke-width="3"/>{use("w", 0, 0, 72)}')


def main():
    args = sys.argv[1:]
    if args and args[0] == "--check":
        CHECK["on"] = True
        args = args[1:]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..")
    art = os.path.join(root, "assets", "art", "leveldressup")
    fits = theme_fits()
    seen = {}
    for c, cat in enumerate(CATEGORIES):
        for n in range(1, COUNTS[c] + 1):
            it = Item(c, n, fits)
            # Distinct at a glance: no two items of a category share cut, colourway, base print,
            # motif treatment and themes.
            key = (cat,) + it.key + (tuple(it.themes),)
            if key in seen:
                raise SystemExit(f"{cat} {n} looks like {seen[key]}")
            seen[key] = n
            write(os.path.join(art, "items", cat, f"{n}.svg"), item_svg(it))
            write(os.path.join(art, "thumbs", cat, f"{n}.svg"), thumb_svg(it))
    write(os.path.join(art, "thumbs", "worn.svg"), worn_svg())
    for name, svg in tag_svgs().items():
        write(os.path.join(art, "thumbs", name), svg)
    write(os.path.join(art, "model", "underwear.svg"), figure.underwear_svg())
    for i in range(5):
        write(os.path.join(art, "model", f"skin_{i + 1}.svg"), figure.skin_svg(i))
        write(os.path.join(art, "model", f"cap_{i + 1}.svg"), figure.head_svg(i))
    for t in range(10):
        write(os.path.join(art, "themes", f"tema_{t}.svg"), theme_card_svg(t))
        write(os.path.join(art, "themes", f"wish_{t}.svg"), wish_svg(t))
    if not CHECK["on"]:
        write(os.path.join(root, "assets", "library", "leveldressup_items.json"),
              json.dumps(manifest(), indent=1) + "\n")
    # (the manifest is left out of --check: manifest_sizes.py adds the pictures' sizes to it)
    if CHECK["stale"]:
        raise SystemExit("pictures differ from what the generator draws (run generate.py):\n  "
                         + "\n  ".join(CHECK["stale"][:10]))


if __name__ == "__main__":
    main()
