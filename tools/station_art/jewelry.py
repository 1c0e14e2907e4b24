"""The Jewelry station's jewels in one space, centred on 0, 0: type B is a bracelet (a bangle
seen from a little above), type R a ring seen from the front with its setting on top. Each
part (accessory, decoration, model) is drawn where it sits on the jewel, so the three clips all
stand at the jewel's origin. Type R decorations 0-4 come again large (states 11-15) for the
large type R models 10-14, whose setting is bigger."""
import math

from kit import f, outline, shade, tint, lum, WHITE, INK, GOLD, GOLD_DARK, SILVER, SILVER_DARK, ROSEGOLD, \
    ROSE, MINT, LAVENDER, PLUM

PART_NAMES = ["Charms", "Jewel", "Band"]
TYPE_NAMES = ["Bracelet", "Ring"]
COUNT_B = [20, 10, 18]
COUNT_R = [25, 10, 15]

METALS = [(GOLD, GOLD_DARK), (SILVER, SILVER_DARK), (ROSEGOLD, "#B9725A")]
GEMS = ["#D9263F", "#2F6FD1", "#2FA36A", "#8E4AC0", "#F2B632", "#DDF3FF", "#F27BB0", "#3FC1C9",
        "#F28C5B", "#6B2D5C"]

# The bracelet: a bangle seen from a little above, about as wide as the ring, its band's outer
# side showing below the front arc; the ring: a round band with its setting at the top.
B_RX, B_RY, B_CY = 88, 40, 0
B_SIDE = 9  # how much of the band's outer side shows under its top edge
R_R, R_CY = 78, 40
SMALL_SET, LARGE_SET = (0, -44), (0, -50)


def _metal_grad(gid, metal):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{tint(metal, 0.55)}"/>'
            f'<stop offset="0.45" stop-color="{metal}"/><stop offset="1" stop-color="{shade(metal, 0.75)}"/>'
            '</linearGradient>')


def _ellipse_ring(rx, ry, cy, w):
    o = f"M{-rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"
    irx, iry = rx - w, ry - w * 0.75
    i = f"M{-irx} {cy}a{irx} {iry} 0 1 1 {2 * irx} 0a{irx} {iry} 0 1 1 {-2 * irx} 0Z"
    return o + i


def _on_b(t):
    """A point on the bracelet's front arc, t from -1 (left) to 1 (right)."""
    a = math.radians(90 - 80 * t)
    return B_RX * math.cos(a) * -1 if False else B_RX * math.sin(math.radians(80 * t)), B_CY + B_RY * math.cos(
        math.radians(80 * t))


def _gem(x, y, r, colour, cut, pid):
    hl = tint(colour, 0.6)
    edge = shade(colour, 0.6) if lum(colour) > 60 else tint(colour, 0.3)
    if cut == "round":
        d = f"M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0Z"
    elif cut == "oval":
        d = f"M{f(x - r * 0.75)} {f(y)}a{f(r * 0.75)} {f(r)} 0 1 0 {f(1.5 * r)} 0a{f(r * 0.75)} {f(r)} 0 1 0 {f(-1.5 * r)} 0Z"
    elif cut == "heart":
        d = (f"M{f(x)} {f(y + r)}C{f(x - r * 1.5)} {f(y)} {f(x - r)} {f(y - r * 1.1)} {f(x)} {f(y - r * 0.45)}"
             f"C{f(x + r)} {f(y - r * 1.1)} {f(x + r * 1.5)} {f(y)} {f(x)} {f(y + r)}Z")
    elif cut == "square":
        d = f"M{f(x - r * 0.85)} {f(y - r * 0.85)}h{f(r * 1.7)}v{f(r * 1.7)}h{f(-r * 1.7)}Z"
    elif cut == "pear":
        d = f"M{f(x)} {f(y - r * 1.1)}Q{f(x + r)} {f(y)} {f(x + r * 0.8)} {f(y + r * 0.4)}A{f(r * 0.8)} {f(r * 0.8)} 0 0 1 {f(x - r * 0.8)} {f(y + r * 0.4)}Q{f(x - r)} {f(y)} {f(x)} {f(y - r * 1.1)}Z"
    elif cut == "marquise":
        d = f"M{f(x)} {f(y - r * 1.15)}Q{f(x + r * 1.2)} {f(y)} {f(x)} {f(y + r * 1.15)}Q{f(x - r * 1.2)} {f(y)} {f(x)} {f(y - r * 1.15)}Z"
    elif cut == "emerald":
        k = r * 0.35
        d = (f"M{f(x - r + k)} {f(y - r)}H{f(x + r - k)}L{f(x + r)} {f(y - r + k)}V{f(y + r - k)}L{f(x + r - k)} {f(y + r)}"
             f"H{f(x - r + k)}L{f(x - r)} {f(y + r - k)}V{f(y - r + k)}Z")
    elif cut == "triangle":
        d = f"M{f(x)} {f(y - r)}L{f(x + r * 1.05)} {f(y + r * 0.75)}L{f(x - r * 1.05)} {f(y + r * 0.75)}Z"
    elif cut == "star":
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            rr = r * (1.15 if i % 2 == 0 else 0.5)
            pts.append(f"{f(x + rr * math.cos(a))} {f(y + rr * math.sin(a))}")
        d = "M" + "L".join(pts) + "Z"
    else:  # flower cluster
        d = "".join(f"M{f(x + r * 0.6 * math.cos(math.radians(a)) - r * 0.45)} {f(y + r * 0.6 * math.sin(math.radians(a)))}"
                    f"a{f(r * 0.45)} {f(r * 0.45)} 0 1 0 {f(r * 0.9)} 0a{f(r * 0.45)} {f(r * 0.45)} 0 1 0 {f(-r * 0.9)} 0Z"
                    for a in range(-90, 270, 60))
    return (f'<radialGradient id="{pid}" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="{hl}"/>'
            f'<stop offset="1" stop-color="{colour}"/></radialGradient>',
            f'<path d="{d}" fill="url(#{pid})" stroke="{edge}" stroke-width="{f(max(1.5, r * 0.1))}" '
            'stroke-linejoin="round"/>'
            f'<path d="M{f(x - r * 0.45)} {f(y - r * 0.2)}l{f(r * 0.25)} {f(-r * 0.3)}" stroke="#FFFFFF" '
            f'stroke-width="{f(max(1.5, r * 0.14))}" stroke-linecap="round" opacity="0.85"/>')


# ------------------------------------------------------------------------------- models

B_STYLES = ["chain", "rope", "beads", "cuff", "cord", "enamel"]
R_STYLES = ["plain", "twist", "pave", "double", "engraved"]
R_LARGE = ["halo", "petals", "crown", "bezel", "cluster"]


def model(t, i, pid="mo"):
    if t == 0:
        style, (metal, edge) = B_STYLES[i // 3], METALS[i % 3]
        w = {"cuff": 30, "cord": 10, "chain": 12, "rope": 14, "beads": 16, "enamel": 20}[style]
        ring = _ellipse_ring(B_RX, B_RY, B_CY, w)
        defs = _metal_grad(pid + "g", metal)
        # the band's outer side, darker, shows under the front arc: the bangle has depth
        side = _ellipse_ring(B_RX, B_RY, B_CY + B_SIDE, w)
        body = [f'<path d="{side}" fill="{shade(metal, 0.7)}" fill-rule="evenodd" stroke="{edge}" stroke-width="2.5"/>',
                f'<path d="{ring}" fill="url(#{pid}g)" fill-rule="evenodd" stroke="{edge}" stroke-width="2.5"/>']
        if style == "chain":
            body.append(f'<ellipse cx="0" cy="{B_CY}" rx="{B_RX - 6}" ry="{B_RY - 4.5}" fill="none" stroke="{edge}" '
                        'stroke-width="5" stroke-dasharray="9 5"/>')
        elif style == "rope":
            body.append(f'<ellipse cx="0" cy="{B_CY}" rx="{B_RX - 7}" ry="{B_RY - 5}" fill="none" stroke="{tint(metal, 0.6)}" '
                        'stroke-width="4" stroke-dasharray="3 6"/>')
        elif style == "beads":
            for k in range(22):
                a = math.radians(k * 360 / 22)
                body.append(f'<circle cx="{f((B_RX - 6) * math.cos(a))}" cy="{f(B_CY + (B_RY - 4.5) * math.sin(a))}" r="6" '
                            f'fill="{tint(metal, 0.3)}" stroke="{edge}" stroke-width="1.5"/>')
        elif style == "cuff":
            body.append(f'<ellipse cx="0" cy="{B_CY}" rx="{B_RX - 15}" ry="{B_RY - 11}" fill="none" stroke="{edge}" '
                        'stroke-width="2" stroke-dasharray="2 7"/>')
        elif style == "cord":
            body.append(f'<path d="{_ellipse_ring(B_RX - 16, B_RY - 12, B_CY, 8)}" fill="{["#9B6A43", "#3A2E39", "#B8407A"][i % 3]}" '
                        'fill-rule="evenodd" stroke="#3A2E39" stroke-width="1.5"/>')
        else:
            body.append(f'<ellipse cx="0" cy="{B_CY}" rx="{B_RX - 10}" ry="{B_RY - 7.5}" fill="none" '
                        f'stroke="{[ROSE, MINT, LAVENDER][i % 3]}" stroke-width="9"/>')
        return defs, "".join(body)
    large = i >= 10
    metal, edge = METALS[(i % 2) * 2 if not large else i % 3]
    w = 24 if large else 16
    cx, cy = 0, R_CY
    band = (f"M{cx - R_R} {cy}a{R_R} {R_R} 0 1 0 {2 * R_R} 0a{R_R} {R_R} 0 1 0 {-2 * R_R} 0Z"
            f"M{cx - R_R + w} {cy}a{R_R - w} {R_R - w} 0 1 1 {2 * (R_R - w)} 0a{R_R - w} {R_R - w} 0 1 1 {-2 * (R_R - w)} 0Z")
    defs = _metal_grad(pid + "g", metal)
    body = [f'<path d="{band}" fill="url(#{pid}g)" fill-rule="evenodd" stroke="{edge}" stroke-width="2.5"/>']
    sx, sy = LARGE_SET if large else SMALL_SET
    if not large:
        style = R_STYLES[i // 2]
        if style == "twist":
            body.append(f'<circle cx="0" cy="{cy}" r="{R_R - w / 2}" fill="none" stroke="{edge}" stroke-width="2" '
                        'stroke-dasharray="6 6"/>')
        elif style == "pave":
            for k in range(18):
                a = math.radians(40 + k * 280 / 17)
                body.append(f'<circle cx="{f((R_R - w / 2) * math.sin(a))}" cy="{f(cy - (R_R - w / 2) * math.cos(a))}" '
                            f'r="3" fill="{WHITE}" stroke="{edge}" stroke-width="1"/>')
        elif style == "double":
            body.append(f'<circle cx="0" cy="{cy}" r="{R_R - w / 2}" fill="none" stroke="{edge}" stroke-width="2.5"/>')
        elif style == "engraved":
            body.append(f'<circle cx="0" cy="{cy}" r="{R_R - w / 2}" fill="none" stroke="{tint(metal, 0.6)}" '
                        'stroke-width="3" stroke-dasharray="1 5" stroke-linecap="round"/>')
        # a small four-prong setting
        body.append(f'<path d="M{sx - 16} {sy + 16}L{sx - 10} {sy - 12}M{sx + 16} {sy + 16}L{sx + 10} {sy - 12}" '
                    f'stroke="{edge}" stroke-width="4" stroke-linecap="round"/>'
                    f'<path d="M{sx - 20} {sy + 14}Q{sx} {sy + 30} {sx + 20} {sy + 14}L{sx + 12} {sy + 24}Q{sx} {sy + 32} '
                    f'{sx - 12} {sy + 24}Z" fill="url(#{pid}g)" stroke="{edge}" stroke-width="2"/>')
    else:
        style = R_LARGE[i - 10]
        if style == "halo":
            for k in range(14):
                a = math.radians(k * 360 / 14)
                body.append(f'<circle cx="{f(sx + 40 * math.cos(a))}" cy="{f(sy + 40 * math.sin(a))}" r="6" fill="{WHITE}" '
                            f'stroke="{edge}" stroke-width="1.5"/>')
        elif style == "petals":
            for k in range(6):
                a = k * 60
                body.append(f'<ellipse cx="{sx}" cy="{sy - 32}" rx="12" ry="20" transform="rotate({a} {sx} {sy})" '
                            f'fill="url(#{pid}g)" stroke="{edge}" stroke-width="2"/>')
        elif style == "crown":
            body.append(f'<path d="M{sx - 44} {sy + 30}L{sx - 48} {sy - 20}L{sx - 24} {sy}L{sx} {sy - 40}L{sx + 24} {sy}'
                        f'L{sx + 48} {sy - 20}L{sx + 44} {sy + 30}Z" fill="url(#{pid}g)" stroke="{edge}" stroke-width="2.5" '
                        'stroke-linejoin="round"/>')
        elif style == "bezel":
            body.append(f'<rect x="{sx - 42}" y="{sy - 42}" width="84" height="84" rx="14" fill="url(#{pid}g)" '
                        f'stroke="{edge}" stroke-width="3"/>')
        else:
            for k, (dx, dy) in enumerate(((-30, 10), (30, 10), (0, -32), (-24, -22), (24, -22))):
                body.append(f'<circle cx="{sx + dx}" cy="{sy + dy}" r="11" fill="{[ROSE, MINT, LAVENDER, GOLD, WHITE][k]}" '
                            f'stroke="{edge}" stroke-width="1.5"/>')
        body.append(f'<circle cx="{sx}" cy="{sy}" r="36" fill="url(#{pid}g)" stroke="{edge}" stroke-width="2.5"/>')
    return defs, "".join(body)


# ------------------------------------------------------------------------------- decorations

CHARMS = ["heart", "star", "flower", "clover", "moon", "key", "butterfly", "shell", "crown", "drop"]
CUTS = ["round", "oval", "heart", "square", "pear", "marquise", "emerald", "triangle", "star", "flower"]


def _charm(kind, x, y, metal, edge, colour, pid):
    ring = (f'<circle cx="{x}" cy="{y - 26}" r="6" fill="none" stroke="{edge}" stroke-width="3"/>')
    g = f'url(#{pid}g)'
    if kind in ("heart", "star", "flower", "drop"):
        cut = {"heart": "heart", "star": "star", "flower": "flower", "drop": "pear"}[kind]
        d, b = _gem(x, y, 20, colour, cut, pid + "c")
        return _metal_grad(pid + "g", metal) + d, ring + b
    if kind == "clover":
        leaves = "".join(f'<circle cx="{f(x + 11 * math.cos(math.radians(a)))}" cy="{f(y + 11 * math.sin(math.radians(a)))}" '
                         f'r="10" fill="#5FA36A" stroke="#2E6B24" stroke-width="2"/>' for a in (-90, 0, 90, 180))
        return "", ring + leaves + f'<circle cx="{x}" cy="{y}" r="4" fill="{GOLD}"/>'
    if kind == "moon":
        d = f"M{x + 4} {y - 22}A22 22 0 1 0 {x + 4} {y + 22}A17 17 0 1 1 {x + 4} {y - 22}Z"
        return (_metal_grad(pid + "g", metal),
                ring + f'<path d="{d}" fill="{g}" stroke="{edge}" stroke-width="2.5"/>'
                f'<circle cx="{x + 12}" cy="{y - 8}" r="4" fill="{colour}"/>')
    if kind == "key":
        return (_metal_grad(pid + "g", metal),
                ring + f'<circle cx="{x}" cy="{y - 8}" r="11" fill="none" stroke="{g}" stroke-width="6"/>'
                f'<path d="M{x} {y + 2}V{y + 28}M{x} {y + 18}h9M{x} {y + 26}h7" stroke="{edge}" stroke-width="6" '
                'stroke-linecap="round"/>'
                f'<circle cx="{x}" cy="{y - 8}" r="4" fill="{colour}"/>')
    if kind == "butterfly":
        wings = "".join(f'<ellipse cx="{x + s * 12}" cy="{y - 6}" rx="12" ry="14" fill="{colour}" stroke="{edge}" '
                        f'stroke-width="2"/><ellipse cx="{x + s * 10}" cy="{y + 12}" rx="9" ry="9" '
                        f'fill="{tint(colour, 0.4)}" stroke="{edge}" stroke-width="2"/>' for s in (-1, 1))
        return "", ring + wings + f'<rect x="{x - 3}" y="{y - 18}" width="6" height="36" rx="3" fill="{edge}"/>'
    if kind == "shell":
        d = (f"M{x} {y + 20}L{x - 22} {y - 2}Q{x - 20} {y - 16} {x - 10} {y - 20}Q{x} {y - 26} {x + 10} {y - 20}"
             f"Q{x + 20} {y - 16} {x + 22} {y - 2}Z")
        return (_metal_grad(pid + "g", metal),
                ring + f'<path d="{d}" fill="{tint(colour, 0.5)}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M{x} {y + 18}L{x - 14} {y - 10}M{x} {y + 18}L{x} {y - 20}M{x} {y + 18}L{x + 14} {y - 10}" '
                f'stroke="{edge}" stroke-width="1.5"/>')
    # crown
    d = f"M{x - 22} {y + 14}L{x - 24} {y - 14}L{x - 10} {y}L{x} {y - 20}L{x + 10} {y}L{x + 24} {y - 14}L{x + 22} {y + 14}Z"
    return (_metal_grad(pid + "g", metal),
            ring + f'<path d="{d}" fill="{g}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="{x}" cy="{y + 4}" r="5" fill="{colour}"/>')


def decoration(t, state, pid="de"):
    """Decoration by its clip state (item + 1; type R states 11-15 are the large variants)."""
    if t == 0:
        i = state - 1
        # a link round the band's lowest point, and the charm's own ring caught in it
        bb = B_CY + B_RY + B_SIDE
        link = (f'<ellipse cx="0" cy="{bb - 1}" rx="5" ry="9" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>'
                f'<ellipse cx="0" cy="{bb - 1}" rx="5" ry="9" fill="none" stroke="{GOLD}" stroke-width="2"/>')
        d, b = _charm(CHARMS[i], 0, bb + 32, GOLD, GOLD_DARK, GEMS[i], pid)
        return d, link + b
    large = state > 10
    i = state - 11 if large else state - 1
    sx, sy = LARGE_SET if large else SMALL_SET
    r = 30 if large else 17
    return _gem(sx, sy, r, GEMS[(i * 3) % 10], CUTS[i], pid)


# ------------------------------------------------------------------------------- accessories

def accessory(t, i, pid="ac"):
    defs, body = [], []
    if t == 0:
        kind, c = i // 5, [ROSE, MINT, LAVENDER, GOLD, "#6B9BD9"][i % 5]
        spots = [-0.85, -0.62, -0.38, 0.38, 0.62, 0.85]
        for k, tt in enumerate(spots):
            a = math.radians(90 + 78 * tt)
            x, y = B_RX * 0.96 * math.cos(a) * -1, B_CY + B_RY * 0.96 * math.sin(a)
            if kind == 0:  # beads on the band
                body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="{c}" stroke="{shade(c, 0.6)}" stroke-width="2"/>'
                            f'<circle cx="{f(x - 3)}" cy="{f(y - 3)}" r="2.5" fill="#FFFFFF" opacity="0.8"/>')
            elif kind == 1:  # pearls
                body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="8" fill="#FFF9F0" stroke="#CDBBA5" stroke-width="2"/>'
                            f'<circle cx="{f(x - 2.5)}" cy="{f(y - 2.5)}" r="2.5" fill="{tint(c, 0.5)}"/>')
            elif kind == 2 and k % 2 == 0:  # dangling stars
                body.append(f'<path d="M{f(x)} {f(y)}V{f(y + 18)}" stroke="{GOLD_DARK}" stroke-width="2"/>')
                d, b = _gem(x, y + 26, 9, c, "star", f"{pid}{k}")
                defs.append(d)
                body.append(b)
            elif kind == 3 and k % 2 == 1:  # tassels
                body.append(f'<path d="M{f(x)} {f(y)}l-6 30M{f(x)} {f(y)}l0 32M{f(x)} {f(y)}l6 30" stroke="{c}" '
                            'stroke-width="3" stroke-linecap="round"/>'
                            f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5"/>')
            elif kind == 4:  # set crystals
                d, b = _gem(x, y, 7, c, "square" if k % 2 else "round", f"{pid}{k}")
                defs.append(d)
                body.append(b)
        return "".join(defs), "".join(body)
    kind, c = i // 5, GEMS[(i * 7) % 10]
    # on the band's shoulders, either side of the setting
    for s in (-1, 1):
        for k, deg in enumerate((38, 58) if kind != 4 else (30, 46, 62)):
            a = math.radians(deg)
            x, y = s * R_R * 0.9 * math.sin(a), R_CY - R_R * 0.9 * math.cos(a)
            if kind == 0:
                d, b = _gem(x, y, 8 - k, c, "round", f"{pid}{s}{k}")
            elif kind == 1:
                d, b = "", (f'<circle cx="{f(x)}" cy="{f(y)}" r="{8 - k}" fill="#FFF9F0" stroke="#CDBBA5" stroke-width="2"/>')
            elif kind == 2:
                d, b = _gem(x, y, 9 - k, c, "heart", f"{pid}{s}{k}")
            elif kind == 3:
                d, b = _gem(x, y, 8 - k, c, "marquise", f"{pid}{s}{k}")
            else:
                d, b = _gem(x, y, 6, c, "square", f"{pid}{s}{k}")
            defs.append(d)
            body.append(b)
    return "".join(defs), "".join(body)


def part(t, p, state, pid):
    if p == 0:
        return accessory(t, state - 1, pid)
    if p == 1:
        return decoration(t, state, pid)
    return model(t, state - 1, pid)


def states(t, p):
    """The clip states a type's part has: type R decorations add 11-15."""
    n = (COUNT_B if t == 0 else COUNT_R)[p]
    out = list(range(1, n + 1))
    if t == 1 and p == 1:
        out += list(range(11, 16))
    return out


BOX = (-140, -110, 140, 140)
