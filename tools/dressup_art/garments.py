"""Silhouettes of every category, drawn in model space (origin at the model's centre).

Each silhouette returns a list of parts, back to front:
  ("cloth", d)             fabric: gradient, base print, motif print, outline
  ("trim", d, colour)      a solid piece (band, sole, collar)
  ("line", d, colour, w)   a stitched or drawn detail
  ("dot", x, y, r, colour) buttons and studs
Colour tokens: F fabric, D fabric outline, L light fabric, K dark fabric, A accent.
"""
import math

from svgkit import f, sym, poly, mirror_nodes

# ---------------------------------------------------------------- sleeves
_ARM = [(44, -138), (58, -62), (72, -2)]


def _arm_at(t):
    a, b = (_ARM[0], _ARM[1]) if t <= 1 else (_ARM[1], _ARM[2])
    u = t if t <= 1 else t - 1
    p = (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    return p, (dx / ln, dy / ln)


def sleeve(t_end, hw=12.0, puff=0.0):
    """A sleeve along the right arm from the shoulder to arm position t_end (1 = elbow)."""
    ts = [0.0] + ([1.0] if t_end > 1 else []) + [t_end]
    outer, inner = [], []
    for i, t in enumerate(ts):
        (x, y), (dx, dy) = _arm_at(t)
        nx, ny = dy, -dx
        w = hw - (2.5 if t > 1 else 0)
        if i == 0:
            x, y = x - dx * 7, y - dy * 7
        outer.append((x + nx * w, y + ny * w))
        inner.append((x - nx * w, y - ny * w))
    nodes = [(30, -150), outer[0]]
    if puff:
        (mx, my), (dx, dy) = _arm_at(t_end / 2)
        nodes.append((mx + dy * (hw + puff), my - dx * (hw + puff), outer[-1][0], outer[-1][1]))
    else:
        nodes += outer[1:]
    nodes += inner[::-1][:-1] + [(38, -116)]
    return poly(nodes)


def both(d_right):
    """The same piece for the left side (mirror the right-hand path)."""
    return d_right, mirror_path(d_right)


def mirror_path(d):
    out, num, i = [], "", 0
    tokens = []
    for ch in d:
        if ch.isalpha():
            if num:
                tokens.append(num)
                num = ""
            tokens.append(ch)
        elif ch in " ":
            if num:
                tokens.append(num)
            num = ""
        elif ch == "-" and num:
            tokens.append(num)
            num = "-"
        else:
            num += ch
    if num:
        tokens.append(num)
    cmd = ""
    for tk in tokens:
        if tk.isalpha():
            cmd = tk
            i = 0
            out.append(tk)
            continue
        v = float(tk)
        if cmd in "MLQCmlqc" and i % 2 == 0:
            v = -v
        elif cmd in "Hh":
            v = -v
        out.append(f(v) if not out[-1].isalpha() else f(v))
        i += 1
    s = ""
    for tk in out:
        if tk[0].isalpha():
            s += tk
        else:
            s += ("" if s[-1].isalpha() or tk.startswith("-") else " ") + tk
    return s


def pair(parts_right):
    """Mirror every right-hand part to the left and keep both."""
    res = []
    for p in parts_right:
        res.append(p)
        if p[0] in ("cloth", "trim", "line"):
            res.append((p[0], mirror_path(p[1])) + tuple(p[2:]))
        elif p[0] == "dot":
            res.append(("dot", -p[1]) + tuple(p[2:]))
    return res


# ---------------------------------------------------------------- tops and bodices
NECKS = {
    "crew": [(0, -141), (11, -141, 13, -151)],
    "v": [(0, -121), (14, -151)],
    "scoop": [(0, -133), (12, -133, 15, -150)],
    "square": [(0, -136), (15, -136), (15, -150)],
    "boat": [(0, -146), (15, -146, 20, -151)],
}


def bodice(neck, hem, straps=False, hemx=35):
    """Right-half nodes of a top from the neck to the hem at y = hem."""
    nodes = list(NECKS[neck])
    if straps:
        nodes += [(28, -150), (30, -128, 43, -117)]
    else:
        nodes += [(40, -147), (48, -144, 47, -131), (43, -117)]
    nodes += [(33, -78, 31, -42)]
    if hem is not None:
        nodes += [(33.5, -27, hemx, hem), (hemx / 2, hem + 3, 0, hem + 2)]
    return nodes


def tops(sil):
    P = []
    if sil == "tee":
        P += pair([("cloth", sleeve(0.5))]) + [("cloth", sym(bodice("crew", -12)))]
        P += [("line", "M-12 -149Q0 -135 12 -149", "D", 2.5)]
        P += pair([("line", "M46 -101L58 -103", "D", 1.5)])
    elif sil == "tank":
        P += [("cloth", sym(bodice("scoop", -12, straps=True)))]
        P += [("line", "M-32 -20Q0 -15 32 -20", "L", 2)]
    elif sil == "blouse":
        P += pair([("cloth", sleeve(1.87, 12)), ("trim", _cuff(1.87), "A")])
        P += [("cloth", sym(bodice("v", -10, hemx=36)))]
        P += pair([("trim", "M0 -121L14 -151L24 -147L12 -127Z", "A")])
        P += [("line", "M0 -120L0 -12", "D", 1.2)] + [("dot", 0, y, 2, "A") for y in (-104, -82, -60, -38)]
    elif sil == "puff":
        P += pair([("cloth", sleeve(0.55, 13, puff=9))])
        P += [("cloth", sym(bodice("square", -12)))]
        P += pair([("line", "M52 -99Q58 -96 64 -101", "D", 1.5)])
        P += [("trim", "M-4 -118L-14 -126L-14 -110ZM4 -118L14 -126L14 -110Z", "A"), ("dot", 0, -118, 3.5, "A")]
    elif sil == "hoodie":
        P += pair([("cloth", sleeve(1.7, 13.5)), ("trim", _cuff(1.7, 11.5), "K")])
        P += [("trim", sym([(0, -140), (16, -139, 26, -152), (32, -160, 20, -162), (2, -163, 0, -163)]), "K")]
        P += [("cloth", sym(bodice("crew", -22, hemx=38)))]
        P += [("trim", sym([(0, -21), (38, -22), (38, -8), (19, -6, 0, -6)]), "K")]
        P += [("trim", sym([(0, -64), (16, -64), (24, -36), (0, -36)]), "L")]
        P += pair([("line", "M7 -141L9 -118", "A", 2.5), ("dot", 9, -116, 2.5, "A")])
    elif sil == "polo":
        P += pair([("cloth", sleeve(0.45, 12)), ("trim", _cuff(0.45, 12), "A")])
        P += [("cloth", sym(bodice("crew", -12)))]
        P += pair([("trim", "M0 -139L13 -151L22 -146L8 -130Z", "A")])
        P += [("line", "M0 -139L0 -112", "D", 1.2)] + [("dot", 0, y, 2, "A") for y in (-132, -122, -112)]
    elif sil == "crop":
        # boxy and short: it stops above the waist
        P += pair([("cloth", sleeve(0.4, 12.5))])
        P += [("cloth", sym(list(NECKS["boat"]) + [(40, -147), (48, -144, 47, -131), (43, -117), (40, -90, 38, -58),
                                                  (18, -55, 0, -56)]))]
        P += [("trim", sym([(0, -67), (38.5, -67), (38, -58), (18, -55, 0, -56)]), "K")]
        return P, [(0, -104, 26), (-18, -80, 16), (18, -80, 16)]
    elif sil == "knit":
        # long sleeves with ribbed cuffs and hem, a ribbed neck
        P += pair([("cloth", sleeve(1.87, 13.5)), ("trim", _cuff(1.87, 11.5), "K")])
        P += [("cloth", sym(bodice("crew", -10, hemx=37)))]
        P += [("trim", sym([(0, -24), (37, -24), (37, -10), (18, -8, 0, -8)]), "K")]
        P += [("line", "".join(f"M{x} -22L{x} -10" for x in range(-32, 33, 8)), "D", 1.1)]
        P += [("trim", sym([(0, -141), (11, -141, 13, -151), (17, -150), (15, -135, 0, -134)]), "K")]
    elif sil == "wrap":
        P += pair([("cloth", sleeve(1.45, 12)), ("trim", _cuff(1.45, 12), "A")])
        P += [("cloth", sym(bodice("v", -12)))]
        P += [("line", "M-14 -151L24 -40M14 -151L8 -132", "D", 1.8)]
        P += [("trim", "M24 -40L40 -28L36 -22L22 -34Z", "A"), ("dot", 24, -38, 3.5, "A")]
    return P, [(0, -96, 28), (-18, -48, 22), (18, -48, 22)]


def _cuff(t, hw=12.0):
    (x, y), (dx, dy) = _arm_at(t)
    nx, ny = dy, -dx
    w = hw - (2.5 if t > 1 else 0) + 1
    a = (x - dx * 7, y - dy * 7)
    return poly([(a[0] + nx * w, a[1] + ny * w), (x + nx * w, y + ny * w),
                 (x - nx * w, y - ny * w), (a[0] - nx * w, a[1] - ny * w)])


# ---------------------------------------------------------------- dresses
def dresses(sil):
    P = []
    slots = [(0, -98, 34), (-25, 50, 40), (25, 50, 40)]
    if sil == "sheath":
        P += pair([("cloth", sleeve(0.5))])
        P += [("cloth", sym(bodice("crew", None) + [(44, -5, 44, 30), (41, 100), (20, 103, 0, 102)]))]
        P += [("line", "M-30 -40Q0 -34 30 -40", "D", 1.5), ("line", "M28 70L30 100", "D", 1.5)]
    elif sil == "aline":
        P += [("cloth", sym(bodice("scoop", None, straps=True) + [(40, -20, 58, 95), (29, 101, 0, 100)]))]
        P += [("trim", sym([(0, -44), (31, -46), (30, -34), (0, -32)]), "A")]
    elif sil == "flare":
        P += [("cloth", sym(bodice("boat", None, straps=True) + [
            (50, -20, 72, 78), (66, 88, 58, 82), (48, 92, 38, 86), (26, 94, 14, 88), (6, 94, 0, 90)]))]
        P += [("trim", sym([(0, -46), (32, -46), (31, -34), (0, -32)]), "A"), ("dot", 0, -40, 4, "A")]
        P += pair([("line", "M14 -30L30 80M26 -30L54 72", "D", 1.2)])
    elif sil == "shirt":
        P += pair([("cloth", sleeve(1.87, 12)), ("trim", _cuff(1.87), "A")])
        P += [("cloth", sym(bodice("v", None) + [(46, -5, 48, 40), (50, 108), (25, 112, 0, 111)]))]
        P += pair([("trim", "M0 -121L14 -151L24 -147L12 -127Z", "A")])
        P += [("trim", sym([(0, -44), (31, -45), (32, -33), (0, -32)]), "K")]
        P += [("line", "M0 -120L0 110", "D", 1.2)] + [("dot", 0, y, 2.2, "A") for y in (-104, -80, -58, -10, 20, 50)]
    elif sil == "wrap":
        P += pair([("cloth", sleeve(1.45, 12)), ("trim", _cuff(1.45, 12), "A")])
        P += [("cloth", sym(bodice("v", None) + [(48, -5, 56, 116), (28, 122, 0, 118)]))]
        P += [("line", "M-14 -151L30 -38Q44 40 52 114M14 -151L8 -132", "D", 1.8)]
        P += [("trim", "M30 -40L48 -22L42 -16L28 -32Z", "A"), ("dot", 30, -38, 4, "A")]
    elif sil == "empire":
        P += pair([("cloth", sleeve(0.5, 13, puff=9))])
        P += [("cloth", sym(bodice("square", None) + [(36, -60, 48, 20), (64, 132), (32, 136, 0, 134)]))]
        P += [("trim", sym([(0, -104), (38, -104), (36, -94), (0, -94)]), "A")]
        P += [("trim", "M0 -99L-12 -108L-12 -90ZM0 -99L12 -108L12 -90Z", "A")]
        P += pair([("line", "M14 -92L26 128M28 -92L48 126", "D", 1.2)])
        slots = [(0, -122, 22), (-26, 40, 40), (26, 40, 40)]
    elif sil == "tiered":
        P += [("cloth", sym(bodice("square", None, straps=True) + [
            (34, -10, 40, 20), (48, 22), (52, 68), (60, 70), (66, 122), (33, 126, 0, 124)]))]
        P += [("line", "M-40 20Q0 26 40 20M-52 68Q0 76 52 68M-62 118Q0 128 62 118", "K", 2)]
        P += [("line", "M-40 22L-48 22M40 22L48 22", "D", 2)]
    elif sil == "slip":
        # bias-cut on thin straps, the hem dipping at one side
        P += [("cloth", sym(bodice("v", None, straps=True) + [(40, -10, 44, 40), (46, 118), (20, 124, 0, 122)]))]
        P += [("line", "M-28 -116Q0 -100 28 -116", "L", 1.6), ("line", "M-20 -60Q-30 40 -34 116", "D", 1.2),
              ("line", "M14 -40Q22 40 30 118", "D", 1.2)]
        slots = [(0, -84, 24), (-20, 60, 34), (20, 60, 34)]
    elif sil == "ballgown":
        # fitted bodice, a sash, and a full skirt to the floor
        P += [("cloth", sym(bodice("boat", None, straps=True) + [
            (40, -30, 78, 96), (84, 122), (58, 130, 40, 124), (20, 132, 0, 128)]))]
        P += [("trim", sym([(0, -48), (33, -48), (32, -34), (0, -32)]), "A"),
              ("trim", "M6 -40L20 -26L12 -22L2 -36ZM-6 -40L-20 -26L-12 -22L-2 -36Z", "A"), ("dot", 0, -40, 4.5, "A")]
        P += pair([("line", "M12 -30Q22 40 30 126M24 -30Q48 40 62 122", "D", 1.2)])
        slots = [(0, -94, 30), (-36, 70, 40), (36, 70, 40)]
    elif sil == "sweater":
        P += pair([("cloth", sleeve(1.87, 13.5)), ("trim", _cuff(1.87, 11.5), "K")])
        P += [("cloth", sym(bodice("crew", None) + [(45, -5, 46, 30), (44, 92), (22, 95, 0, 94)]))]
        P += [("trim", sym([(0, 80), (44, 78), (44, 92), (22, 95, 0, 94)]), "K")]
        P += [("trim", sym([(0, -141), (11, -141, 13, -151), (17, -150), (15, -135, 0, -134)]), "K")]
    return P, slots


# ---------------------------------------------------------------- pants
def pants(sil):
    top = [(0, -17), (34, -17), (46, -2, 46, 20)]
    legs = {
        "straight": [(42, 120, 35, 212), (9, 212), (6, 110, 1, 48)],
        "wide": [(49, 120, 53, 212), (4, 212), (3, 110, 1, 48)],
        "skinny": [(37, 110, 27, 212), (11, 212), (7, 110, 1, 48)],
        "flared": [(38, 90, 33, 130), (38, 180, 46, 212), (5, 212), (9, 160, 9, 130), (6, 80, 1, 48)],
        "jogger": [(44, 130, 31, 197), (12, 197), (6, 110, 1, 48)],
        "cargo": [(44, 120, 37, 212), (8, 212), (5, 110, 1, 48)],
        "paperbag": [(48, 120, 47, 212), (6, 212), (4, 110, 1, 48)],
        "shorts": [(47, 78), (5, 78), (3, 60, 1, 48)],
        "bermuda": [(46, 60, 42, 102), (8, 102), (4, 70, 1, 48)],
        "culotte": [(52, 90, 57, 150), (3, 150), (2, 90, 1, 48)],
        "capri": [(39, 110, 30, 168), (10, 168), (7, 110, 1, 48)],
        "pbshorts": [(52, 50, 53, 80), (4, 80), (2, 60, 1, 48)],
    }[sil]
    P = [("cloth", sym(top + legs))]
    P += [("line", "M0 -14L0 40M0 40Q-4 44 -6 50", "D", 1.3)]
    P += pair([("line", "M34 -14Q28 4 22 8", "D", 1.3)])
    hem = legs[-2]
    hy = hem[1]
    ox = [n for n in legs if len(n) in (2, 4)][-3]
    if sil == "jogger":
        P += pair([("trim", "M11 196L32 196L30 212L13 212Z", "K")])
    if sil == "cargo":
        P += pair([("trim", "M36 70L48 70L47 100L34 100Z", "K"), ("line", "M35 78L47.6 78", "D", 1.2)])
    if sil in ("flared", "wide", "straight", "skinny", "paperbag", "cargo"):
        P += pair([("line", f"M{f(ox[-2] - 2)} {f(hy - 7)}L{f(hem[0] + 2)} {f(hy - 7)}", "L", 1.5)])
    if sil in ("shorts", "bermuda", "capri"):
        xo = {"shorts": 47, "bermuda": 42, "capri": 30}[sil]
        P += pair([("trim", f"M{f(hem[0] - 1)} {f(hy - 9)}L{f(xo + 1)} {f(hy - 9)}L{f(xo + 1)} {f(hy)}"
                             f"L{f(hem[0] - 1)} {f(hy)}Z", "K")])
    band = "A" if sil in ("paperbag", "pbshorts") else "K"
    if sil in ("paperbag", "pbshorts"):
        P += [("trim", sym([(0, -32), (20, -34, 36, -30), (34, -17), (0, -17)]), "F")]
    P += [("trim", sym([(0, -26), (33, -26), (34, -16), (0, -16)]), band)]
    if sil in ("paperbag", "pbshorts"):
        P += [("trim", "M-4 -20L-14 -10L-10 -6L-2 -16ZM4 -20L14 -10L10 -6L2 -16Z", "A"), ("dot", 0, -21, 4, "A")]
    else:
        P += pair([("line", "M16 -26L16 -16M30 -26L30 -16", "D", 1.5)]) + [("dot", 0, -21, 2.5, "A")]
    return P, [(-24, 34, 32), (24, 34, 32)]


# ---------------------------------------------------------------- skirts
def skirts(sil):
    P = []
    slots = [(-25, 22, 26), (25, 22, 26), (0, 42, 20)]
    w0 = [(0, -21), (33, -21)]
    if sil == "aline":
        P += [("cloth", sym(w0 + [(46, 0, 60, 78), (30, 84, 0, 84)]))]
        P += pair([("line", "M18 -18L28 78", "D", 1.2)])
    elif sil == "pencil":
        P += [("cloth", sym(w0 + [(46, -2, 46, 18), (45, 60, 40, 108), (20, 110, 0, 110)]))]
        P += [("line", "M20 86L22 109", "D", 2)] + [("dot", 12, y, 2.2, "A") for y in (-6, 14, 34)]
        slots = [(-22, 24, 26), (22, 24, 26), (0, 62, 22)]
    elif sil == "pleated":
        P += [("cloth", sym(w0 + [(62, 62), (31, 66, 0, 66)]))]
        P += [("line", "".join(f"M{f(x * 0.52)} -19L{x} {f(64 + abs(x) * 0.03)}"
                               for x in (-48, -32, -16, 16, 32, 48)), "K", 1.6)]
    elif sil == "skater":
        P += [("cloth", sym(w0 + [(48, 0, 70, 56), (60, 64, 50, 58), (38, 66, 25, 60), (12, 66, 0, 60)]))]
        P += [("line", "M-50 56Q-40 20 -25 -14M50 56Q40 20 25 -14", "D", 1.2)]
    elif sil == "tiered":
        P += [("cloth", sym(w0 + [(42, 0, 44, 22), (50, 24), (54, 58), (62, 60), (66, 96), (33, 100, 0, 100)]))]
        P += [("line", "M-44 22Q0 28 44 22M-54 58Q0 66 54 58", "K", 2.2)]
        slots = [(-22, 6, 20), (22, 6, 20), (-30, 40, 24), (30, 40, 24)]
    elif sil == "tutu":
        P += [("trim", sym(w0 + [(62, 0, 79, 44), (70, 58, 60, 52), (50, 62, 40, 54), (28, 62, 16, 56),
                                  (8, 62, 0, 58)]), "L")]
        P += [("cloth", sym(w0 + [(58, 0, 72, 38), (64, 50, 54, 44), (44, 54, 34, 46), (24, 54, 14, 48),
                                   (6, 54, 0, 50)]))]
        slots = [(-24, 16, 24), (24, 16, 24), (0, 34, 18)]
    elif sil == "midi":
        P += [("cloth", sym(w0 + [(48, 10, 66, 114), (33, 120, 0, 118)]))]
        P += [("line", "M-20 -18Q-10 50 26 116", "D", 1.8)] + [("dot", -16, y, 2.4, "A") for y in (0, 22)]
    P += [("trim", sym([(0, -30), (32, -30), (33, -19), (0, -19)]), "K")]
    return P, slots


# ---------------------------------------------------------------- hats (brim at the hairline, y -220)
def hats(sil):
    P = []
    slots = [(0, -242, 22), (-20, -236, 16), (20, -236, 16)]
    if sil == "sunhat":
        P += [("cloth", "M-82 -220Q-80 -236 -40 -236L40 -236Q80 -236 82 -220Q80 -204 0 -203Q-80 -204 -82 -220Z")]
        P += [("cloth", sym([(0, -264), (38, -264, 39, -224), (20, -219, 0, -219)]))]
        P += [("trim", sym([(0, -236), (39, -236), (39, -225), (20, -221, 0, -221)]), "A")]
        P += [("trim", "M30 -236L44 -244L44 -218Z", "A")]
        slots = [(0, -248, 20), (-58, -220, 14), (58, -220, 14)]
    elif sil == "beret":
        P += [("trim", sym([(0, -230), (36, -230), (36, -220), (18, -218, 0, -218)]), "K")]
        P += [("cloth", "M-46 -232Q-52 -258 4 -258Q60 -258 58 -236Q54 -222 6 -224Q-40 -222 -46 -232Z")]
        P += [("trim", "M4 -258L6 -266L10 -257Z", "K")]
        slots = [(4, -242, 22), (-26, -240, 16), (34, -242, 16)]
    elif sil == "cap":
        P += [("trim", "M16 -226Q64 -234 80 -216Q64 -206 18 -214Z", "K")]
        P += [("cloth", sym([(0, -264), (40, -264, 40, -222), (20, -216, 0, -216)]))]
        P += [("line", "M0 -262L0 -218M-14 -262Q-24 -240 -22 -218M14 -262Q24 -240 22 -218", "D", 1.2)]
        P += [("dot", 0, -264, 4, "K")]
    elif sil == "beanie":
        P += [("dot", 0, -262, 9, "A")]
        P += [("cloth", sym([(0, -260), (44, -260, 44, -222), (0, -222)]))]
        P += [("trim", sym([(0, -226), (46, -226), (46, -209), (23, -207, 0, -207)]), "K")]
        P += [("line", "".join(f"M{x} -224L{x} -210" for x in range(-40, 41, 8)), "D", 1.2)]
        slots = [(0, -242, 22), (-22, -236, 14), (22, -236, 14)]
    elif sil == "fedora":
        P += [("trim", "M-64 -220Q-72 -230 -56 -227Q0 -214 56 -227Q72 -230 64 -220Q0 -202 -64 -220Z", "K")]
        P += [("cloth", sym([(0, -254), (8, -262, 20, -260), (35, -258, 35, -224), (17, -219, 0, -219)]))]
        P += [("trim", sym([(0, -235), (35, -235), (35, -225), (17, -220, 0, -220)]), "A")]
        P += [("line", "M0 -254L0 -240", "D", 1.5)]
        slots = [(-16, -246, 16), (16, -246, 16), (0, -212, 12)]
    elif sil == "cloche":
        P += [("cloth", sym([(0, -262), (44, -262, 46, -222), (54, -212, 48, -206), (24, -212, 0, -212)]))]
        P += [("line", "M-46 -218Q0 -224 46 -218", "D", 1.5)]
        P += [("dot", 34, -226, 7, "A"), ("dot", 34, -226, 3, "K")]
        slots = [(0, -240, 22), (-24, -232, 14)]
    elif sil == "bucket":
        P += [("cloth", "M-38 -232L38 -232L60 -210Q0 -198 -60 -210Z")]
        P += [("cloth", sym([(0, -258), (30, -258), (36, -256, 38, -230), (0, -230)]))]
        P += [("line", "M-52 -212Q0 -203 52 -212M-36 -238L36 -238", "D", 1.2)]
        slots = [(0, -246, 18), (-30, -214, 12), (30, -214, 12)]
    elif sil == "boater":
        P += [("cloth", "M-64 -222Q-64 -232 0 -232Q64 -232 64 -222Q64 -212 0 -212Q-64 -212 -64 -222Z")]
        P += [("cloth", sym([(0, -254), (36, -254), (38, -224), (19, -221, 0, -221)]))]
        P += [("trim", sym([(0, -238), (37, -238), (38, -227), (19, -224, 0, -224)]), "A")]
        slots = [(0, -246, 14), (-48, -222, 12), (48, -222, 12)]
    return P, slots


# ---------------------------------------------------------------- bags (hand at 79, 10)
def bags(sil):
    P = []
    slots = [(72, 48, 20), (95, 48, 20)]
    if sil == "tote":
        P += [("line", "M66 26Q68 -4 80 -4Q92 -4 98 26", "K", 4)]
        P += [("cloth", "M58 24L108 24L114 72L52 72Z")]
        P += [("trim", "M58 24L108 24L109 31L57 31Z", "K")]
    elif sil == "clutch":
        P += [("cloth", "M55 0L115 0Q120 0 120 5L120 30Q120 35 115 35L55 35Q50 35 50 30L50 5Q50 0 55 0Z")]
        P += [("trim", "M51 2L85 21L119 2Z", "K"), ("dot", 85, 20, 3.5, "A")]
        slots = [(66, 25, 15), (104, 25, 15), (85, 8, 10)]
    elif sil == "satchel":
        P += [("line", "M60 32Q60 -8 80 -6Q100 -8 106 32", "A", 2.5)]
        P += [("cloth", "M60 28L106 28Q112 28 112 34L112 66Q112 72 106 72L60 72Q54 72 54 66L54 34Q54 28 60 28Z")]
        P += [("trim", "M56 30L110 30L110 46Q83 56 56 46Z", "K"), ("trim", "M80 46L86 46L86 56L80 56Z", "A")]
        slots = [(68, 61, 14), (98, 61, 14), (83, 37, 12)]
    elif sil == "bucket":
        P += [("line", "M64 24Q80 -16 102 24", "K", 3)]
        P += [("cloth", "M60 22L106 22Q113 50 104 73L62 73Q53 50 60 22Z")]
        P += [("trim", "M60 18Q83 12 106 18L106 24Q83 30 60 24Z", "K")]
        P += [("line", "M72 26L70 34M94 26L96 34", "A", 2), ("dot", 70, 35, 2.5, "A"), ("dot", 96, 35, 2.5, "A")]
    elif sil == "backpack":
        P += [("line", "M76 6Q80 -6 86 6", "K", 3.5)]
        P += [("cloth", "M58 16Q58 4 70 4L98 4Q110 4 110 16L112 66Q112 74 102 74L68 74Q56 74 56 66Z")]
        P += [("trim", "M64 44Q64 40 68 40L100 40Q104 40 104 44L104 64Q104 68 100 68L68 68Q64 68 64 64Z", "K")]
        P += [("line", "M66 10Q84 2 102 10", "A", 2)]
        slots = [(74, 24, 15), (94, 24, 15), (84, 55, 13)]
    elif sil == "round":
        P += [("line", "M64 24Q80 -12 102 24", "A", 3)]
        P += [("cloth", "M54 44a29 29 0 1 0 58 0a29 29 0 1 0 -58 0Z")]
        P += [("line", "M59 34Q83 24 107 34", "D", 1.5), ("dot", 83, 29, 3, "A")]
        slots = [(72, 50, 18), (94, 50, 18)]
    elif sil == "duffel":
        P += [("line", "M66 28Q70 -4 80 -2Q90 -4 100 28", "K", 3.5)]
        P += [("cloth", "M52 66Q50 26 83 24Q116 26 114 66Z")]
        P += [("trim", "M52 66Q50 46 56 36L62 40Q58 50 60 66Z", "K"), ("trim", "M114 66Q116 46 110 36L104 40Q108 50 106 66Z", "K")]
        P += [("line", "M60 34Q83 26 106 34", "A", 1.5)]
        slots = [(74, 50, 17), (92, 50, 17)]
    elif sil == "kelly":
        P += [("line", "M68 31Q70 2 80 1Q92 2 98 31", "K", 4)]
        P += [("cloth", "M56 30L110 30L114 72L52 72Z")]
        P += [("trim", "M56 30L110 30L108 46L58 46Z", "K"), ("trim", "M78 42L88 42L88 52L78 52Z", "A")]
        slots = [(68, 60, 16), (98, 60, 16)]
    return P, slots


# ---------------------------------------------------------------- shoes (right foot; the left is its mirror)
def shoes(sil):
    P = []
    slot = [(32, 243, 10)]
    if sil == "flat":
        P += [("cloth", "M10 242Q14 236 26 237Q34 234 40 235Q50 238 49 245Q48 250 41 250L14 250Q9 249 10 242Z")]
        P += [("trim", "M38 236L46 232L46 240Z", "A"), ("line", "M10 249.5L48 249.5", "K", 1.5)]
        slot = [(26, 244, 9), (40, 244, 8)]
    elif sil == "pump":
        P += [("trim", "M10 246L16 246L14 253L11 253Z", "K")]
        P += [("cloth", "M9 240Q14 235 26 238Q38 232 46 236Q54 240 53 246Q52 250 44 250L10 250Q8 245 9 240Z")]
        slot = [(24, 244, 9), (40, 243, 9)]
    elif sil == "sneaker":
        P += [("cloth", "M11 222L25 222Q28 230 38 234Q50 238 50 244L9 244Q7 232 11 222Z")]
        P += [("trim", "M8 243L51 243Q53 250 47 251L12 251Q7 250 8 243Z", "A")]
        P += [("line", "M25 228L30 226M28 232L33 230M31 236L36 234", "A", 1.8),
              ("line", "M40 236Q44 240 50 241", "D", 1.2)]
        slot = [(17, 234, 10), (30, 239, 8), (42, 240, 7)]
    elif sil == "boot":
        P += [("cloth", "M9 206L27 206Q25 222 28 230Q40 234 48 239Q52 244 49 248L9 248Q7 226 9 206Z")]
        P += [("trim", "M8 204L28 204L28 211L8 211Z", "K"), ("trim", "M9 247L18 247L17 253L10 253Z", "K"),
              ("trim", "M18 248L50 248Q51 251 48 252L18 252Z", "K")]
        slot = [(18, 220, 11), (18, 237, 10), (38, 242, 8)]
    elif sil == "sandal":
        P += [("trim", "M9 246L47 246Q51 248 47 251L11 251Q8 249 9 246Z", "A")]
        P += [("cloth", "M29 236Q38 232 45 237L47 243Q38 239 30 243Z"),
              ("cloth", "M10 224L25 224L25 231L10 231Z"), ("cloth", "M16 231L22 231L31 238L27 242Z")]
        slot = [(38, 239, 9), (17, 227, 8)]
    elif sil == "wedge":
        P += [("trim", "M8 236L20 236L48 246L50 251L10 252Q7 244 8 236Z", "A")]
        P += [("line", "M10 240L24 240M10 245L36 246", "D", 1)]
        P += [("cloth", "M20 233Q34 232 42 236Q50 239 49 245L20 245Z"), ("cloth", "M10 223L25 223L25 229L10 229Z")]
        slot = [(33, 240, 9), (17, 226, 7)]
    elif sil == "maryjane":
        P += [("trim", "M10 249L17 249L16 253L11 253Z", "K")]
        P += [("cloth", "M10 240Q16 236 28 237Q38 233 45 236Q52 240 51 246Q50 250 43 250L10 250Q8 245 10 240Z")]
        P += [("trim", "M16 229L30 233L29 238L15 234Z", "K"), ("dot", 27, 235, 2, "A")]
        slot = [(24, 244, 9), (40, 243, 8)]
    elif sil == "loafer":
        P += [("trim", "M10 249L18 249L17 253L11 253Z", "K")]
        P += [("cloth", "M10 236Q20 231 30 234Q44 233 49 240Q52 246 48 250L11 250Q8 244 10 236Z")]
        P += [("trim", "M24 236L40 236L40 241L24 241Z", "K"), ("line", "M28 238.5L36 238.5", "A", 1.5)]
        slot = [(18, 244, 8), (40, 245, 7)]
    elif sil == "hightop":
        P += [("cloth", "M9 207L27 207Q26 224 30 232Q44 236 50 240L50 244L8 244Q6 226 9 207Z")]
        P += [("trim", "M8 243L51 243Q53 250 47 251L12 251Q7 250 8 243Z", "A")]
        P += [("dot", 18, 218, 4, "A"), ("line", "M26 220L31 219M27 226L32 225", "A", 1.8)]
        slot = [(18, 230, 10), (36, 240, 8)]
    return P, slot


def mirror_slots(slots):
    return [(-x, y, s) for x, y, s in slots]
