#!/usr/bin/env python3
"""Writes the Wedding station's pictures and their manifest `assets/library/levelwedding.json`:
the bridal atelier, the customer in her slip with her 25 dresses, the swipe hint and the two
tape measures, the 25 material cards and their list, the cutting board with its chalk,
swatch, arrows, scissors and the ten pattern pieces, the steam and the star steam.

Deterministic: the same run always writes the same bytes. Run from anywhere:
    python3 tools/wedding_art/generate.py [REPO_ROOT]
then python3 tools/manifest_sizes.py to write the pictures' sizes into the manifest.
"""
import json
import math
import os
import shutil
import sys

sys.dont_write_bytecode = True  # leave no caches beside the tools

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "station_art"))
sys.path.insert(0, os.path.join(HERE, "..", "dressup_art"))

import kit  # noqa: E402
from kit import child, doc, f, frame, shade, tint, write  # noqa: E402
from kit import BLUSH, ROSE, PLUM, CREAM, GOLD, MINT, LAVENDER, INK, WHITE  # noqa: E402
from kit import ROSE_DARK, PLUM_DARK, GOLD_DARK, GOLD_LIGHT, MINT_DARK, BLUSH_DARK  # noqa: E402
import fabric  # noqa: E402
import figure  # noqa: E402  (the Dressup tools' customers)
import pieces  # noqa: E402
from svgkit import sym  # noqa: E402

ART = "levelwedding"
SYM = {}
# The seven scissors runs, in frames; piece k of the ten takes run k mod 7.
SCISSORS_FRAMES = [110, 120, 112, 103, 95, 130, 125]


def art(rel, svg):
    return write(f"{ART}/{rel}", svg)


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ------------------------------------------------------------------------------- the atelier

def background():
    b = [vgrad("wall", "#FFF6EC", "#FBE3EA"), vgrad("floor", "#E9CDBE", "#D9B39F"),
         vgrad("glass", "#DDEFF5", "#F5FBFD"), vgrad("curt", BLUSH, "#EFA9C4")]
    d = "<defs>" + "".join(b) + "</defs>"
    body = ['<rect width="1024" height="600" fill="url(#wall)"/>']
    # damask stripes on the wall
    body += [f'<rect x="{x}" y="0" width="22" height="430" fill="{WHITE}" opacity="0.35"/>' for x in range(20, 1024, 64)]
    body.append('<rect y="430" width="1024" height="170" fill="url(#floor)"/>')
    body += [f'<path d="M{x} 430L{x - 120} 600" stroke="#CFA58F" stroke-width="2" opacity="0.5"/>'
             for x in range(60, 1200, 110)]
    body.append(f'<rect y="418" width="1024" height="14" fill="{BLUSH_DARK}"/>')
    # arched window with curtains, top right
    body.append(f'<path d="M720 330V120Q720 40 800 40Q880 40 880 120V330Z" fill="url(#glass)" stroke="{GOLD_DARK}" stroke-width="6"/>')
    body.append(f'<path d="M800 44V330M720 190H880" stroke="{GOLD}" stroke-width="4"/>')
    for s in (-1, 1):
        cx = 800 + s * 95
        body.append(f'<path d="M{cx - 28} 30Q{cx} 180 {cx - 10 * s} 350H{cx + 28}Q{cx + 14 * s} 180 {cx + 28} 30Z" '
                    f'fill="url(#curt)" stroke="{ROSE_DARK}" stroke-width="2.5"/>')
    body.append(f'<rect x="680" y="22" width="240" height="12" rx="6" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    # a tall mirror with a gold frame, left
    body.append(f'<ellipse cx="70" cy="250" rx="52" ry="140" fill="url(#glass)" stroke="{GOLD}" stroke-width="10"/>')
    body.append(f'<path d="M45 170Q60 150 80 160" stroke="{WHITE}" stroke-width="6" fill="none" stroke-linecap="round" opacity="0.8"/>')
    # garland of hearts over the room
    for k in range(12):
        x = 40 + k * 56
        y = 26 + 14 * math.sin(k * 0.9)
        body.append(f'<path d="M{f(x)} {f(y + 5)}c-9 -7 -5 -14 0 -9c5 -5 9 2 0 9z" fill="{ROSE if k % 2 else GOLD}"/>')
    body.append('<path d="M10 20Q200 60 360 30T700 30" stroke="#E3A3BE" stroke-width="2" fill="none"/>')
    # a spool rack and a dress form on the far wall
    body.append(f'<rect x="520" y="70" width="150" height="10" rx="4" fill="{PLUM}"/>')
    for k, c in enumerate(fabric.COLOURS):
        body.append(f'<rect x="{530 + k * 28}" y="80" width="20" height="30" rx="4" fill="{c}" stroke="{shade(c, 0.7)}" stroke-width="2"/>')
    body.append(f'<g opacity="0.5" fill="{LAVENDER}" stroke="#9D89D4" stroke-width="3">'
                '<path d="M936 170Q930 140 960 136Q980 140 1000 136Q1030 140 1024 170Q1016 210 1020 240Q1034 290 1010 320'
                'H950Q926 290 940 240Q944 210 936 170Z"/><rect x="974" y="320" width="12" height="100"/></g>')
    return art("bg.svg", doc((0, 0, 1024, 600), d + "".join(body)))


# ------------------------------------------------------------------------------ the customer

BOX = (-120, -250, 240, 500)
POSES = {
    # the shoulder, elbow and hand of the right arm; the left mirrors it
    1: [(44, -138), (58, -62), (72, -2)],
    2: [(44, -138), (110, -150), (178, -150)],   # arms out for the tape across
    3: [(44, -138), (84, -196), (64, -250)],     # arms up for the tape down
}


def skin_pose(i, pose):
    look = figure.LOOKS[i]
    skin, line = look["skin"], look["sl"]
    arm = POSES[pose]
    d = "".join(f"M{s * arm[0][0]} {arm[0][1]}L{s * arm[1][0]} {arm[1][1]}L{s * arm[2][0]} {arm[2][1]}" for s in (1, -1))
    hands = "".join(f'<circle cx="{s * arm[2][0]}" cy="{arm[2][1]}" r="9" fill="{skin}" stroke="{line}" stroke-width="2.5"/>'
                    for s in (1, -1))
    parts = ['<ellipse cx="0" cy="247" rx="58" ry="3" fill="#3A2E39" opacity="0.16"/>',
             f'<path d="{d}" fill="none" stroke="{line}" stroke-width="17" stroke-linecap="round" stroke-linejoin="round"/>',
             f'<path d="{d}" fill="none" stroke="{skin}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',
             hands,
             f'<path d="{sym(figure._BODY)}" fill="{skin}" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>']
    x0, y0, w, h = BOX
    return doc((x0 - 70, y0 - 10, w + 140, h + 10), "".join(parts))


def slip():
    slip_d = sym([(0, -128), (12, -126, 18, -132), (30, -130, 40, -118), (31, -80, 30, -40), (44, -12, 43, 22),
                  (46, 60, 40, 100), (0, 104)])
    return art("pers/slip.svg", doc(BOX, f'<path d="{slip_d}" fill="{CREAM}" stroke="#DCC7AE" stroke-width="2"/>'
                                          f'<path d="M-8 -124q8 5 16 0" fill="none" stroke="{BLUSH}" stroke-width="2.5"/>'))


# The five cuts of dress, as right halves from the neckline down (sym mirrors them).
DRESS_CUTS = [
    # 1 ball gown
    [(0, -126), (14, -124, 22, -136), (32, -130, 40, -118), (31, -80, 30, -48), (70, 40, 104, 236), (60, 246, 0, 244)],
    # 2 mermaid halter
    [(0, -150), (10, -150), (40, -118), (31, -80, 30, -40), (52, 30, 38, 130), (90, 210, 110, 240), (0, 242)],
    # 3 sweetheart A-line
    [(0, -120), (18, -136, 38, -124), (31, -80, 30, -48), (80, 236), (0, 240)],
    # 4 empire, off the shoulder
    [(0, -122), (30, -128, 52, -134), (44, -112, 36, -96), (34, -80), (70, 60, 112, 238), (0, 242)],
    # 5 tiered V neck
    [(0, -96), (16, -140), (24, -140), (40, -118), (31, -80, 30, -40), (58, 30), (86, 110), (112, 238), (0, 242)],
]


def dress(i):
    cut = i // 5
    pid = "d"
    d = sym(DRESS_CUTS[cut])
    extra = ""
    if cut == 4:
        extra = "".join(f'<path d="M{-50 - k * 24} {30 + k * 80}Q0 {44 + k * 80} {50 + k * 24} {30 + k * 80}" '
                        f'fill="none" stroke="{fabric.edge(i)}" stroke-width="2.5"/>' for k in range(3))
    elif cut == 0:
        extra = f'<path d="M-30 -48Q0 -38 30 -48" stroke="{GOLD}" stroke-width="5" fill="none"/>'
    elif cut == 1:
        extra = f'<path d="M-34 130Q0 146 34 130" stroke="{fabric.edge(i)}" stroke-width="3" fill="none"/>'
    elif cut == 2:
        extra = f'<circle cx="0" cy="-104" r="6" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>'
    else:
        extra = f'<path d="M-36 -96Q0 -86 36 -96" stroke="{ROSE}" stroke-width="4" fill="none"/>'
    body = f"<defs>{fabric.defs(i, pid)}</defs>" + fabric.fill(d, pid, fabric.edge(i), 2.5) + extra
    return art(f"pers/dress_{i + 1}.svg", doc(BOX, body))


def customer():
    x0, y0, _, _ = BOX
    for pose in POSES:
        SYM[f"WdSkin_{pose}"] = {"frames": [frame(art(f"pers/skin_{pose}_{i + 1}.svg", skin_pose(i, pose)),
                                                  [x0 - 70, y0 - 10]) for i in range(5)]}
    SYM["WdSlip"] = {"frames": [frame(slip(), [x0, y0])]}
    # The skin is a child of each pose; the level gives it the customer's look after a change.
    SYM["WdCorp"] = {"frames": [frame(children=[child("mcSkin", f"WdSkin_{p}"), child("mcUnder", "WdSlip")])
                                for p in POSES]}
    SYM["WdDress"] = {"frames": [frame(dress(i), [x0, y0]) for i in range(25)]}
    SYM["WdPers"] = {"frames": [frame(children=[
        child("mcCorp", "WdCorp", touch=False),
        child("mcRochie", "WdDress", alpha=0, touch=False),
        child("mcCap", "DressCap", 0, -195, touch=False)])]}


# ------------------------------------------------------------------------- measuring

def hand():
    return art("swipe/hand.svg", doc((-22, -8, 50, 70),
        f'<path d="M0 0Q-6 0 -6 8V34Q-16 26 -18 34Q-18 44 -6 54Q4 62 16 60Q26 58 26 44V24Q26 18 20 18Q16 18 14 22'
        f'Q14 14 8 14Q4 14 4 18V8Q4 0 0 0Z" fill="{WHITE}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>'))


def swipe():
    target = art("swipe/target.svg", doc((-37, -37, 74, 74),
        f'<circle r="34" fill="{ROSE}" opacity="0.25"/><circle r="24" fill="none" stroke="{ROSE}" stroke-width="4"/>'
        f'<circle r="9" fill="{ROSE}"/>'))
    arrow = art("swipe/arrow.svg", doc((30, -26, 150, 52),
        f'<path d="M40 -8H140V-22L176 0L140 22V8H40Z" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="3" '
        'stroke-linejoin="round" opacity="0.9"/>'))
    SYM["WdTarget"] = {"frames": [frame(target, [-37, -37])]}
    SYM["WdHand"] = {"frames": [frame(hand(), [-22, -8])]}
    # The target stays still while the hand slides along the arrow and back.
    SYM["animSwipe"] = {"autoplay": True, "loop": True, "frames": [
        frame(arrow, [30, -26], children=[child("p_0", "WdTarget"),
                                          child("mcHand", "WdHand", 0, 6, touch=False, to={"x": 130, "y": 6})], span=40),
        frame(arrow, [30, -26], children=[child("p_0", "WdTarget"),
                                          child("mcHand", "WdHand", 130, 6, touch=False, alpha=0.6,
                                                to={"x": 0, "y": 6, "alpha": 1})], span=15)]}


def tape_case():
    return (f'<circle r="26" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="3"/>'
            f'<circle r="10" fill="{BLUSH}" stroke="{ROSE_DARK}" stroke-width="2"/>'
            f'<circle r="3" fill="{ROSE_DARK}"/>')


def tape_strip(length, vertical):
    """A yellow tape from the case, with its marks, `length` points long."""
    if length <= 0:
        return ""
    marks = "".join(f'<path d="M{26 + k} -9V{-9 + (8 if k % 50 == 0 else 4)}" stroke="{INK}" stroke-width="1.5"/>'
                    for k in range(10, int(length), 10))
    numbers = ""
    body = (f'<rect x="20" y="-10" width="{f(length)}" height="20" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
            f'{marks}{numbers}<rect x="{f(18 + length)}" y="-13" width="8" height="26" rx="2" fill="{GOLD_DARK}"/>')
    if vertical:
        body = f'<g transform="rotate(90)">{body}</g>'
    return body


def tapes():
    across = []
    for k in range(8):
        length = k * 30
        svg = doc((-30, -30, 60 + 330, 60), tape_strip(length, False) + tape_case())
        across.append(frame(art(f"tape/across_{k + 1}.svg", svg), [-30, -30]))
    across[-1].update({"signal": "finalMetru", "stop": True})
    SYM["mcMetruO"] = {"loop": False, "frames": across}
    down = []
    for k in range(19):
        length = k * 14
        svg = doc((-30, -30, 60, 60 + 290), tape_strip(length, True) + tape_case())
        down.append(frame(art(f"tape/down_{k + 1}.svg", svg), [-30, -30]))
    down[-1].update({"signal": "finalMetru", "stop": True})
    SYM["mcMetruV"] = {"loop": False, "frames": down}


# ------------------------------------------------------------------------- materials

def material_card(i):
    pid = "m"
    cloth = "M22 30Q50 20 78 28Q100 22 110 34L104 96Q80 104 58 96Q36 104 18 94Z"
    fold = "M78 28Q72 60 80 100"
    body = (f'<rect x="3" y="4" width="124" height="124" rx="16" fill="{INK}" opacity="0.1"/>'
            f'<rect x="2" y="2" width="124" height="124" rx="16" fill="url(#tc)" stroke="#E9CDBE" stroke-width="2.5"/>'
            + fabric.fill(cloth, pid, fabric.edge(i), 2.5)
            + f'<path d="{fold}" stroke="{fabric.edge(i)}" stroke-width="2" fill="none" opacity="0.7"/>'
            f'<path d="M18 94Q40 84 58 96" stroke="{WHITE}" stroke-width="3" fill="none" opacity="0.6"/>')
    defs = ('<linearGradient id="tc" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFDF8"/>'
            '<stop offset="1" stop-color="#FBE9DC"/></linearGradient>' + fabric.defs(i, pid))
    return art(f"materials/card_{i + 1}.svg", doc((0, 0, 130, 130), f"<defs>{defs}</defs>{body}"))


def materials():
    lock = art("materials/lock.svg", doc((-20, -24, 40, 46),
        f'<path d="M-9 -4V-11A9 9 0 0 1 9 -11V-4" fill="none" stroke="{PLUM}" stroke-width="5"/>'
        f'<rect x="-15" y="-5" width="30" height="24" rx="5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
        f'<circle cy="5" r="3.5" fill="{PLUM}"/>'))
    video = art("materials/video.svg", doc((-20, -16, 40, 32),
        f'<rect x="-17" y="-13" width="34" height="26" rx="7" fill="{ROSE}" stroke="{ROSE_DARK}" stroke-width="2.5"/>'
        f'<path d="M-5 -7L8 0L-5 7Z" fill="{WHITE}"/>'))
    SYM["WdLock"] = {"frames": [frame(lock, [-20, -24])]}
    SYM["WdVideoSign"] = {"frames": [frame(video, [-20, -16])]}
    SYM["WdWatch"] = {"frames": [frame(children=[child("mcSign", "WdVideoSign", touch=False)])]}
    # The tag stays the card's first child: the coin pop-up shows the price there.
    # The list shows the padlock or the video sign; the coin pop-up shows neither.
    kids = [child("mc", "LdPriceTag", 65, 112, touch=False),
            child("mcLacat", "WdLock", 104, 28, visible=False, touch=False),
            child("btWatch", "WdWatch", 28, 26, visible=False, touch=False)]
    SYM["WdMatCard"] = {"frames": [frame(material_card(i), children=[dict(k) for k in kids]) for i in range(25)]}
    SYM["level_wedding_materiale"] = {"frames": [frame(children=[
        child(f"bt_{k}", "WdMatCard", 10 + (k % 2) * 140, 10 + (k // 2) * 140, state=k + 1) for k in range(25)])]}
    # For the coin pop-up: the station's one material list.
    SYM["WdBuyWedding"] = {"frames": [frame(children=[child("mcItem", "WdMatCard", -84, -84, scale=1.3)])
                                      for _ in range(2)]}


# ------------------------------------------------------------------------- the board

def board_art():
    d = "<defs>" + vgrad("tb", "#F3DCC6", "#E2BFA4") + "</defs>"
    body = (f'<rect x="-316" y="-226" width="640" height="460" rx="26" fill="{INK}" opacity="0.2"/>'
            f'<rect x="-320" y="-232" width="640" height="456" rx="26" fill="url(#tb)" stroke="#B98F76" stroke-width="5"/>'
            '<rect x="-296" y="-210" width="592" height="412" rx="16" fill="#8FCBB7" stroke="#5FAF9B" stroke-width="3"/>')
    grid = "".join(f'<path d="M{x} -206V198" stroke="#A9DCCB" stroke-width="1.5"/>' for x in range(-280, 300, 40))
    grid += "".join(f'<path d="M-292 {y}H292" stroke="#A9DCCB" stroke-width="1.5"/>' for y in range(-190, 200, 40))
    ruler = (f'<rect x="-296" y="176" width="330" height="22" fill="{GOLD_LIGHT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
             + "".join(f'<path d="M{x} 176V{184 if (x + 296) % 50 else 192}" stroke="{INK}" stroke-width="1.5"/>'
                       for x in range(-286, 34, 10)))
    return art("board/board.svg", doc((-324, -236, 652, 468), d + body + grid + ruler))


def chalk():
    return art("board/chalk.svg", doc((-22, -70, 50, 84),
        f'<g transform="rotate(20)"><rect x="-9" y="-66" width="18" height="64" rx="4" fill="{WHITE}" stroke="#B7A9C9" stroke-width="2.5"/>'
        f'<rect x="-9" y="-40" width="18" height="16" fill="{LAVENDER}"/>'
        f'<path d="M-9 -4L0 8L9 -4Z" fill="{WHITE}" stroke="#B7A9C9" stroke-width="2.5" stroke-linejoin="round"/></g>'))


def scissors_svg(opened):
    a = 18 if opened else 4
    blade = lambda s: (f'<g transform="rotate({s * a})"><path d="M0 0L44 -5L48 0L44 4Z" fill="{SILVER}" '
                       f'stroke="{SILVER_DARK}" stroke-width="2" stroke-linejoin="round"/>'
                       f'<ellipse cx="-20" cy="{s * 8}" rx="13" ry="9" fill="none" stroke="{ROSE}" stroke-width="6"/></g>')
    return doc((-38, -26, 92, 52), blade(1) + blade(-1) + f'<circle r="4" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5"/>')


SILVER, SILVER_DARK = kit.SILVER, kit.SILVER_DARK


def arrow_svg():
    # Hangs below its origin and points down at what it shows, 70 points under it.
    return doc((-22, -2, 44, 58),
               f'<path d="M-9 2H9V30H20L0 52L-20 30H-9Z" fill="{ROSE}" stroke="{WHITE}" stroke-width="3" '
               'stroke-linejoin="round"/>')


def point_svg(glow):
    if glow:
        return doc((-14, -14, 28, 28), f'<circle r="13" fill="{GOLD_LIGHT}" opacity="0.7"/>'
                                        f'<circle r="9" fill="{ROSE}" stroke="{WHITE}" stroke-width="3"/>')
    return doc((-11, -11, 22, 22), f'<circle r="9" fill="{PLUM}" stroke="{WHITE}" stroke-width="3"/>')


def piece_symbols():
    SYM["WdPoint"] = {"loop": True, "frames": [
        frame(art("board/point.svg", point_svg(False)), [-11, -11], span=7),
        frame(art("board/point_glow.svg", point_svg(True)), [-14, -14], span=7)]}
    SYM["WdArrow"] = {"loop": True, "frames": [
        frame(art("board/arrow.svg", arrow_svg()), [-22, -2], span=12),
        frame("levelwedding/board/arrow.svg", [-22, 6], span=12)]}
    SYM["WdScissorsIdle"] = {"frames": [frame(art("board/scissors_closed.svg", scissors_svg(False)), [-38, -26])]}
    SYM["WdScissorsOpen"] = {"frames": [frame(art("board/scissors_open.svg", scissors_svg(True)), [-38, -26])]}
    for top in (True, False):
        side = "top" if top else "bot"
        states = []
        for p in range(1, 6):
            pts = pieces.points(top, p)
            d = pieces.path(pts)
            x0, y0, x1, y1 = pieces.box(top, p, 12)
            vb = (x0, y0, x1 - x0, y1 - y0)
            o = [x0, y0]
            k = (0 if top else 5) + p - 1
            # the printed paper the piece is drawn on, its outline, the cut shape's six looks
            paper = art(f"pieces/{side}{p}_paper.svg", doc(vb,
                f'<path d="{d}" fill="#FFFDF5" stroke="#D9C6AA" stroke-width="2" stroke-linejoin="round" opacity="0.85"/>'))
            linii = art(f"pieces/{side}{p}_outline.svg", doc(vb,
                f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="2.5" stroke-dasharray="10 7" stroke-linejoin="round"/>'))
            SYM[f"WdLinii_{side}{p}"] = {"frames": [frame(linii, o)]}
            cut = [frame(art(f"pieces/{side}{p}_cut_paper.svg", doc(vb,
                f'<path d="{d}" fill="{WHITE}" stroke="#C8B69A" stroke-width="2.5" stroke-linejoin="round"/>')), o)]
            for c in range(5):
                i = (p - 1) * 5 + c
                cut.append(frame(art(f"pieces/{side}{p}_cut_{c + 1}.svg", doc(vb,
                    f"<defs>{fabric.defs(i, 'c')}</defs>" + fabric.fill(d, "c", fabric.edge(i), 3))), o))
            SYM[f"WdCut_{side}{p}"] = {"frames": cut}
            mats = []
            for i in range(25):
                mats.append(frame(art(f"pieces/{side}{p}_mat_{i + 1}.svg", doc(vb,
                    f"<defs>{fabric.defs(i, 'f')}</defs>" + fabric.fill(d, "f"))), o))
            SYM[f"WdMat_{side}{p}"] = {"frames": mats}
            # the scissors run once round the outline, opening and closing as they go
            total = SCISSORS_FRAMES[k % 7]
            n = len(pts)
            loop = pts + [pts[0]]
            seglen = [math.dist(loop[j], loop[j + 1]) for j in range(n)]
            whole = sum(seglen)
            run = [frame(children=[child("mcS", "WdScissorsIdle", pts[0][0], pts[0][1], touch=False)])]
            left = total - 2
            spans = [max(1, round(left * s / whole)) for s in seglen]
            spans[-1] += left - sum(spans)
            for j in range(n):
                (ax, ay), (bx, by) = loop[j], loop[j + 1]
                ang = round(math.degrees(math.atan2(by - ay, bx - ax)), 1)
                run.append(frame(children=[child("mcS", "WdScissorsOpen" if j % 2 == 0 else "WdScissorsIdle", ax, ay,
                                                 rotation=ang, touch=False, to={"x": bx, "y": by, "rotation": ang})],
                                 span=max(1, spans[j])))
            run.append(frame(children=[child("mcS", "WdScissorsIdle", pts[0][0], pts[0][1], touch=False)],
                             signal="finalFoarfeca", stop=True))
            SYM[f"WdFoarfeca_{side}{p}"] = {"loop": False, "frames": run}
            kids = [child("mcMaterial", f"WdMat_{side}{p}", alpha=0, touch=False),
                    child("mc", f"WdCut_{side}{p}", alpha=0, touch=False),
                    child("mcLinii", f"WdLinii_{side}{p}", touch=False),
                    child("mcFoarfeca", f"WdFoarfeca_{side}{p}", visible=False, touch=False)]
            if top:
                kids.append(child("mcSageata", "WdArrow", pts[0][0], pts[0][1] - 70, visible=False, touch=False))
            kids += [child(f"p_{j}{p}", "WdPoint", x, y) for j, (x, y) in enumerate(pts)]
            states.append(frame(paper, o, children=kids))
        SYM[f"WdPiece_{side}"] = {"frames": states}


def board():
    SYM["WdChalkHit"] = {"frames": [frame(art("board/chalk_hit.svg", doc((-8, -8, 16, 16),
                                                  '<rect x="-8" y="-8" width="16" height="16" fill="#FFFFFF" opacity="0.01"/>')),
                                          [-8, -8])]}
    SYM["WdChalk"] = {"frames": [frame(chalk(), [-22, -70], children=[child("mcHit", "WdChalkHit", touch=False)])]}
    swatch = []
    for i in range(25):
        pid = "s"
        sw = (f"<defs>{fabric.defs(i, pid)}</defs>"
              + fabric.fill("M-46 -34Q0 -44 46 -34L40 34Q0 44 -42 34Z", pid, fabric.edge(i), 2.5)
              + f'<path d="M-46 -34Q-30 -20 -42 34" stroke="{WHITE}" stroke-width="3" fill="none" opacity="0.5"/>')
        swatch.append(frame(art(f"board/swatch_{i + 1}.svg", doc((-50, -48, 100, 96), sw)), [-50, -48]))
    SYM["WdSwatch"] = {"frames": swatch}
    piece_symbols()
    SYM["WdBoard"] = {"frames": [frame(board_art(), [-324, -236], children=[
        child("mcMaterial", "WdSwatch", -236, 140, touch=False),
        child("mcFoarfeca", "WdScissorsIdle", -236, -170, touch=False),
        child("mcSus", "WdPiece_top", 0, -70),
        child("mcJos", "WdPiece_bot", 0, -70, visible=False),
        child("mcSageata", "WdArrow", 240, 10, visible=False, touch=False),
        child("mcCreta", "WdChalk", 240, 150)])]}


# ------------------------------------------------------------------------- steam

def puff_svg(c, r):
    return doc((-r - 2, -r - 2, 2 * r + 4, 2 * r + 4),
               f'<circle r="{r}" fill="{c}" opacity="0.85"/><circle cx="{-r * 0.3}" cy="{-r * 0.3}" r="{r * 0.45}" '
               f'fill="{WHITE}" opacity="0.7"/>')


PUFFS = [(-40, 10), (0, -20), (40, 8), (-18, 34), (22, 36), (0, 4)]


def steam():
    SYM["WdPuff"] = {"frames": [frame(art("steam/puff.svg", puff_svg("#F4F1F8", 30)), [-32, -32])]}
    SYM["WdPuffPink"] = {"frames": [frame(art("steam/puff_pink.svg", puff_svg("#FBE3EE", 26)), [-28, -28])]}

    def puffs(a0, a1, rise0, rise1, spread0, spread1):
        return [child(f"mcPuff{k}", "WdPuff" if k % 2 == 0 else "WdPuffPink", round(x * spread0, 1),
                      round(y - rise0, 1), alpha=a0, touch=False,
                      to={"x": round(x * spread1, 1), "y": round(y - rise1, 1), "alpha": a1})
                for k, (x, y) in enumerate(PUFFS)]

    def held(a, rise, spread):
        return [child(f"mcPuff{k}", "WdPuff" if k % 2 == 0 else "WdPuffPink", round(x * spread, 1),
                      round(y - rise, 1), alpha=a, touch=False) for k, (x, y) in enumerate(PUFFS)]

    SYM["mcFumAnim"] = {"autoplay": True, "loop": False, "frames": [
        frame(children=puffs(0.2, 1, 0, 10, 0.5, 1.1), span=14),
        frame(children=held(1, 10, 1.1), signal="updateFum"),
        frame(children=puffs(1, 0, 10, 40, 1.1, 1.5), span=13),
        frame(children=held(0, 40, 1.5), signal="finalFum", stop=True)]}

    def stars(a0, a1, r0, r1):
        syms = ["LdTwinkleGold", "LdTwinkleWhite", "LdTwinkleRose"]
        out = []
        for k in range(8):
            ang = k * math.pi / 4
            out.append(child(f"mcStar{k}", syms[k % 3], round(math.cos(ang) * r0, 1), round(math.sin(ang) * r0, 1),
                             alpha=a0, touch=False,
                             to={"x": round(math.cos(ang) * r1, 1), "y": round(math.sin(ang) * r1, 1), "alpha": a1}))
        return out

    big = [(x * 2.2, y * 3) for x, y in PUFFS]

    def cloud(a0, a1, s0, s1):
        return [child(f"mcPuff{k}", "WdPuff" if k % 2 == 0 else "WdPuffPink", round(x * s0, 1), round(y * s0, 1),
                      alpha=a0, touch=False, to={"x": round(x * s1, 1), "y": round(y * s1, 1), "alpha": a1})
                for k, (x, y) in enumerate(big)]

    SYM["animFumStelute"] = {"autoplay": True, "loop": False, "frames": [
        frame(children=cloud(0.2, 1, 0.4, 1) + stars(0, 1, 30, 110), span=14),
        frame(children=cloud(1, 1, 1, 1) + stars(1, 1, 110, 110), signal="updateFumFinal"),
        frame(children=cloud(1, 0, 1, 1.3) + stars(1, 0, 110, 150), span=14),
        frame(children=cloud(0, 0, 1.3, 1.3) + stars(0, 0, 150, 150), signal="finalAnim", stop=True)]}


# ------------------------------------------------------------------------- the layout

def layout():
    SYM["WdBackground"] = {"frames": [frame(background())]}
    SYM["level_wedding"] = {"frames": [frame(children=[
        child("mcBg", "WdBackground"),
        child("mcPers", "WdPers", 295, 330),
        child("mcMetruV", "mcMetruV", 1300, 380),
        child("mcMetruO", "mcMetruO", 1300, 150),
        child("mcPopM", "WdBoard", 640, 320, visible=False),
        child("mcShopLevel", "LdShopPanel", 1350, 70, visible=False),
        child("bt_cont", "LdBtContinue", 460, 545, visible=False),
        child("btModify", "StBtModify", 730, 548, visible=False),
        child("animSwipe", "animSwipe", 435, 250)])]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
    kit.OUT_DIR = os.path.join(root, "assets", "art")
    out = os.path.join(kit.OUT_DIR, ART)
    if os.path.isdir(out):
        shutil.rmtree(out)  # only what this run draws stays
    customer()
    swipe()
    tapes()
    materials()
    board()
    steam()
    layout()
    with open(os.path.join(root, "assets", "library", "later", "levelwedding.json"), "w", encoding="utf-8", newline="\n") as fh:
        json.dump({"symbols": SYM}, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


if __name__ == "__main__":
    main()
