"""The four level games' art (memory, pawns, hide-and-seek, catch), drawn with the minigames'
own helpers and palette. Called by make_minigames_art.py, which hands itself over as `m`; the
pictures go with the other minigames' art and the symbols to assets/library/later/levelgames.json,
which the game reads when a level game first opens.
"""
import json
import math
import os

LATER = ("assets", "library", "later", "levelgames.json")

# Where the side panel, the play area and the close button sit on every level-game screen.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 24, 84, 204, 486
CLOSE_AT = (976, 104)
PLAY_CX = 618

# Memory
CARD_W, CARD_H, CARD_GAP = 100, 130, 18
MEMO_CY = 340
MEMO_COLS = (3, 4, 5, 6)

# Pawns
RING_CX, RING_CY, RING_R = 618, 338, 176

# Hide-and-seek
CUP_X = (453, 618, 783)
CUP_Y = 400
CUP_LIFT = 110

# Catch
LANES = tuple(330 + 52 * k for k in range(10))
ITEM_REST_Y = -40
CART_X, CART_Y = 562, 528
CATEGORY_PICTURES = (20, 12, 30, 30, 30)

# Colours the goods come in (fill, edge): all from the palette.
def goods_colours(m):
    return ((m.ROSE, m.ROSE_DARK), (m.LAVENDER, m.LAV_DARK), (m.MINT, m.MINT_DARK), (m.GOLD, m.GOLD_DARK),
            (m.PLUM_LIGHT, m.PLUM_DARK), (m.BLUSH, m.BLUSH_DARK), (m.ROSE_LIGHT, m.ROSE), (m.LAV_LIGHT, m.LAV_DARK),
            (m.MINT_LIGHT, m.MINT_DARK), (m.GOLD_LIGHT, m.GOLD_DARK))


# ----------------------------------------------------------------------------------------
# What every level-game screen shares

def screen_background(m, file, title, top, bottom, play="", side=""):
    """The whole stage, opaque, so no press reaches what lies beneath; the side panel."""
    defs = m.vgrad("sbg", top, bottom) + m.vgrad("spn", m.WHITE, m.CREAM)
    b = [f'<rect x="0" y="0" width="1024" height="600" fill="url(#sbg)"/>']
    for i in range(16):
        x = 250 + (i * 131) % 760
        y = 90 + (i * 83) % 480
        b.append(f'<path d="{m.star_path(x, y, 6 + i % 3 * 2, 2.5 + i % 3)}" fill="{m.WHITE}" opacity="0.35"/>')
    b.append(play)
    b.append(f'<rect x="{PANEL_X + 6}" y="{PANEL_Y + 8}" width="{PANEL_W}" height="{PANEL_H}" rx="26" fill="{m.INK}" opacity="0.2"/>'
             f'<rect x="{PANEL_X}" y="{PANEL_Y}" width="{PANEL_W}" height="{PANEL_H}" rx="26" fill="url(#spn)" '
             f'stroke="{m.ROSE}" stroke-width="3"/>')
    b.append(m.svg_text(PANEL_X + PANEL_W / 2, PANEL_Y + 44, title, 28, m.ROSE_DARK))
    b.append(m.svg_text(PANEL_X + PANEL_W / 2, PANEL_Y + 84, "Levels", 20, m.PLUM))
    b.append(side)
    return m.frame(m.save(file, m.svg(0, 0, 1024, 600, "".join(b), defs)))


def level_marks(m):
    """l_0 … l_3 in a two-by-two grid on the panel, faded until their level is won."""
    out = []
    for i in range(4):
        x = PANEL_X + 62 + 80 * (i % 2)
        y = PANEL_Y + 130 + 70 * (i // 2)
        out.append(m.child(f"l_{i}", "LgLevelMark", x, y, state=i + 1, alpha=0.3, touch=False))
    return out


def level_mark(m, k):
    body = (f'<circle r="30" fill="{m.GOLD_LIGHT}" stroke="{m.GOLD_DARK}" stroke-width="3"/>'
            f'<path d="{m.star_path(0, 2, 25, 11)}" fill="{m.GOLD}" stroke="{m.GOLD_DARK}" stroke-width="2" stroke-linejoin="round"/>'
            + m.svg_text(0, 10, str(k), 20, m.PLUM, stroke=m.WHITE, sw=4))
    return m.frame(m.save(f"lg_mark_{k}.svg", m.svg(-32, -32, 64, 64, body)), [-32, -32])


def heart(m, alive):
    path = "M0 22 C-30 2 -26 -22 -10 -22 C-4 -22 0 -16 0 -12 C0 -16 4 -22 10 -22 C26 -22 30 2 0 22 Z"
    fill, edge = (m.ROSE, m.ROSE_DARK) if alive else (m.SILVER_LIGHT, m.SILVER_DARK)
    body = (f'<path d="{path}" fill="{fill}" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="-10" cy="-12" rx="6" ry="4" fill="{m.WHITE}" opacity="{0.6 if alive else 0.3}"/>')
    return m.frame(m.save(f"lg_heart_{'alive' if alive else 'lost'}.svg", m.svg(-28, -26, 56, 52, body)), [-28, -26])


def lives(m):
    out = []
    for v in range(3):
        out.append(m.child(f"v_{v}", "LgHeart", PANEL_X + 44 + 58 * v, PANEL_Y + 330, state=2, touch=False))
    return out


def lives_label(m):
    return m.svg_text(PANEL_X + PANEL_W / 2, PANEL_Y + 290, "Lives", 20, m.PLUM)


def countdown(m):
    """The countdown panel's texts; its box is part of the background."""
    cx, cy = PANEL_X + PANEL_W / 2, PANEL_Y + 350
    return [m.centred_text("txt_Min", cx - 38, cy, 64, "01", 34, m.PLUM),
            m.centred_text("txt_Colon", cx, cy - 2, 20, ":", 34, m.PLUM),
            m.centred_text("txt_Sec", cx + 38, cy, 64, "00", 34, m.PLUM)]


def countdown_box(m):
    cx, cy = PANEL_X + PANEL_W / 2, PANEL_Y + 350
    return (m.svg_text(cx, PANEL_Y + 290, "Time", 20, m.PLUM)
            + f'<rect x="{cx - 80}" y="{cy - 32}" width="160" height="64" rx="20" fill="{m.BLUSH}" stroke="{m.ROSE}" stroke-width="3"/>'
            f'<g transform="translate({cx} {cy + 72})"><circle r="22" fill="{m.WHITE}" stroke="{m.PLUM}" stroke-width="4"/>'
            f'<path d="M0 -13 V0 L9 6" fill="none" stroke="{m.PLUM}" stroke-width="4" stroke-linecap="round"/></g>')


# ----------------------------------------------------------------------------------------
# Memory

def memo_face(m, p):
    w, h = CARD_W, CARD_H
    body = (f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="14" fill="{m.WHITE}" stroke="{m.ROSE}" stroke-width="3"/>'
            f'<circle cy="-4" r="38" fill="{m.BLUSH}" opacity="0.55"/>'
            f'<g transform="translate(0 -4)">{m.fashion_symbol(p, 0.95)}</g>'
            f'<path d="{m.star_path(-34, 48, 6, 2.6)}" fill="{m.GOLD}"/><path d="{m.star_path(34, -48, 6, 2.6)}" fill="{m.GOLD}"/>')
    return m.frame(m.save(f"lg_memo_face_{p}.svg", m.svg(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, body)), [-w / 2 - 2, -h / 2 - 2])


def memo_cover(m):
    w, h = CARD_W, CARD_H
    defs = m.vgrad("mcv", m.PLUM_LIGHT, m.PLUM_DARK)
    diamonds = "".join(
        f'<path d="M{x} {y - 9} L{x + 9} {y} L{x} {y + 9} L{x - 9} {y} Z" fill="none" stroke="{m.BLUSH}" stroke-width="1.5" opacity="0.45"/>'
        for x in range(-30, 31, 20) for y in range(-45, 46, 18))
    body = (f'<rect x="{-w/2 + 3}" y="{-h/2 + 5}" width="{w}" height="{h}" rx="14" fill="{m.INK}" opacity="0.25"/>'
            f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="14" fill="url(#mcv)" stroke="{m.PLUM_DARK}" stroke-width="3"/>'
            f'<rect x="{-w/2 + 8}" y="{-h/2 + 8}" width="{w - 16}" height="{h - 16}" rx="9" fill="none" stroke="{m.GOLD_LIGHT}" stroke-width="2"/>'
            + diamonds + f'<circle r="20" fill="{m.ROSE}" stroke="{m.GOLD_LIGHT}" stroke-width="3"/>'
            + m.svg_text(0, 8, "?", 26, m.WHITE))
    return m.frame(m.save("lg_memo_cover.svg", m.svg(-w / 2 - 2, -h / 2 - 2, w + 8, h + 10, body, defs)), [-w / 2 - 2, -h / 2 - 2])


def memo_table(m):
    frames = []
    for layout, cols in enumerate(MEMO_COLS, start=1):
        count = cols * 2
        faces, covers = [], []
        width = cols * CARD_W + (cols - 1) * CARD_GAP
        for k in range(1, count + 1):
            col, row = (k - 1) % cols, (k - 1) // cols
            x = PLAY_CX - width / 2 + CARD_W / 2 + col * (CARD_W + CARD_GAP)
            y = MEMO_CY - (CARD_H + CARD_GAP) / 2 + row * (CARD_H + CARD_GAP)
            faces.append(m.child(f"mc_{k}{layout}", "LgMemoFace", m.num(x), m.num(y)))
            covers.append(m.child(f"peste_{k}{layout}", "LgMemoCover", m.num(x), m.num(y)))
        frames.append(m.frame(children=faces + covers, label=f"layout{layout}"))
    return frames


# ----------------------------------------------------------------------------------------
# Pawns

def ring_point(k):
    a = math.radians(-90 + 72 * k)
    return RING_CX + RING_R * math.cos(a), RING_CY + RING_R * math.sin(a)


def pawn_board(m):
    pts = [ring_point(k) for k in range(5)]
    links = []
    for k in range(5):
        x1, y1 = pts[k]
        x2, y2 = pts[(k + 1) % 5]
        links.append(f'<line x1="{m.n(x1)}" y1="{m.n(y1)}" x2="{m.n(x2)}" y2="{m.n(y2)}"/>')
        links.append(f'<line x1="{RING_CX}" y1="{RING_CY}" x2="{m.n(x1)}" y2="{m.n(y1)}"/>')
    b = (f'<circle cx="{RING_CX}" cy="{RING_CY}" r="{RING_R + 80}" fill="{m.CREAM}" stroke="{m.BLUSH_DARK}" stroke-width="3" opacity="0.9"/>'
         f'<g stroke="{m.ROSE_DARK}" stroke-width="16" stroke-linecap="round" opacity="0.25">{"".join(links)}</g>'
         f'<g stroke="{m.ROSE}" stroke-width="8" stroke-linecap="round">{"".join(links)}</g>')
    for k, (x, y) in enumerate(pts):
        b += (f'<circle cx="{m.n(x)}" cy="{m.n(y)}" r="40" fill="{m.BLUSH}" stroke="{m.ROSE_DARK}" stroke-width="3"/>'
              f'<circle cx="{m.n(x)}" cy="{m.n(y)}" r="30" fill="none" stroke="{m.WHITE}" stroke-width="2" stroke-dasharray="5 4"/>')
        # The goal: the number that belongs on this place, just outside the ring.
        a = math.radians(-90 + 72 * k)
        gx, gy = RING_CX + (RING_R + 64) * math.cos(a), RING_CY + (RING_R + 64) * math.sin(a)
        b += (f'<circle cx="{m.n(gx)}" cy="{m.n(gy)}" r="15" fill="{m.WHITE}" stroke="{PAWN_COLOURS(m)[k][1]}" stroke-width="2.5"/>'
              + m.svg_text(gx, gy + 6, str(k + 1), 17, PAWN_COLOURS(m)[k][1]))
    b += (f'<circle cx="{RING_CX}" cy="{RING_CY}" r="46" fill="{m.LAV_LIGHT}" stroke="{m.LAV_DARK}" stroke-width="3"/>'
          f'<circle cx="{RING_CX}" cy="{RING_CY}" r="34" fill="none" stroke="{m.WHITE}" stroke-width="2" stroke-dasharray="5 4"/>')
    return b


def PAWN_COLOURS(m):
    return ((m.ROSE, m.ROSE_DARK), (m.GOLD, m.GOLD_DARK), (m.MINT, m.MINT_DARK), (m.LAVENDER, m.LAV_DARK),
            (m.PLUM_LIGHT, m.PLUM_DARK))


def pawn(m, number):
    fill, edge = PAWN_COLOURS(m)[number - 1]
    defs = m.vgrad(f"pw{number}", m.WHITE, fill)
    body = ('<g transform="translate(0 8)">'
            f'<ellipse cx="2" cy="30" rx="30" ry="9" fill="{m.INK}" opacity="0.25"/>'
            f'<path d="M-26 28 Q-26 16 -16 14 L-10 -6 Q-20 -12 -20 -24 A20 20 0 1 1 20 -24 Q20 -12 10 -6 L16 14 Q26 16 26 28 Z" '
            f'fill="url(#pw{number})" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cy="-24" r="15" fill="{m.WHITE}" stroke="{edge}" stroke-width="2"/>'
            + m.svg_text(0, -17, str(number), 20, edge)
            + f'<path d="M-12 -34 Q-8 -40 -2 -40" fill="none" stroke="{m.WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/></g>')
    return m.frame(m.save(f"lg_pawn_{number}.svg", m.svg(-30, -40, 62, 90, body, defs)), [-30, -40])


# ----------------------------------------------------------------------------------------
# Hide-and-seek

def cup_picture(m, lifted=False, gid="cup"):
    """A hat box standing as a cup, its bottom edge on y 0 (raised by `lifted`)."""
    return (f'<ellipse cx="0" cy="4" rx="58" ry="12" fill="{m.INK}" opacity="0.2"/>'
            f'<path d="M-52 0 L-40 -96 Q0 -108 40 -96 L52 0 Q0 12 -52 0 Z" fill="url(#{gid})" stroke="{m.PLUM_DARK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="0" cy="-98" rx="40" ry="9" fill="{m.PLUM_LIGHT}" stroke="{m.PLUM_DARK}" stroke-width="2.5"/>'
            f'<path d="M-47 -36 Q0 -26 47 -36" fill="none" stroke="{m.GOLD}" stroke-width="8"/>'
            f'<path d="{m.star_path(0, -62, 14, 6)}" fill="{m.GOLD_LIGHT}" stroke="{m.GOLD_DARK}" stroke-width="2"/>'
            f'<path d="M-32 -86 Q-36 -50 -36 -12" fill="none" stroke="{m.WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.35"/>')


def ball_picture(m, cx=0, cy=-26):
    return (f'<g transform="translate({cx} {cy})"><circle r="24" fill="{m.ROSE}" stroke="{m.ROSE_DARK}" stroke-width="3"/>'
            f'<path d="M-24 0 Q0 12 24 0 M0 -24 Q-10 0 0 24" fill="none" stroke="{m.BLUSH}" stroke-width="3"/>'
            f'<ellipse cx="-8" cy="-10" rx="7" ry="4" fill="{m.WHITE}" opacity="0.7"/></g>')


def cup_art(m, file):
    return m.frame(m.save(file, m.svg(-62, -114, 124, 132, cup_picture(m), m.vgrad("cup", m.PLUM_LIGHT, m.PLUM))),
                   [-62, -114])


def ball_art(m):
    return m.frame(m.save("lg_ball.svg", m.svg(-30, -56, 60, 60, ball_picture(m) + f'<ellipse cy="2" rx="22" ry="5" fill="{m.INK}" opacity="0.2"/>')),
                   [-30, -56])


def cup_pick(m, state):
    """The pickable cup: closed, lifted on nothing, lifted on the ball."""
    lift = 0 if state == 1 else -70
    under = ""
    if state == 3:
        under = ball_picture(m) + m.star(-42, -54, 10) + m.star(44, -40, 8)
    elif state == 2:
        under = f'<ellipse cy="0" rx="30" ry="6" fill="{m.INK}" opacity="0.15"/>'
    body = under + f'<g transform="translate(0 {lift})">{cup_picture(m, gid="cupR")}</g>'
    return m.frame(m.save(f"lg_cup_pick_{state}.svg", m.svg(-66, -190, 132, 208, body, m.vgrad("cupR", m.PLUM_LIGHT, m.PLUM))),
                   [-66, -190])


MOVES = {2: 165, 3: 330, 4: 165, 5: -165, 6: -330, 7: -165}  # state → x offset of its place


def cup_move(m, state):
    """Ten frames of a cup's arc to its pair's place: the lower cup passes behind and above,
    the higher one in front and below, so the eye can tell them apart."""
    dx = MOVES[state]
    rise = -60 if state <= 4 else 34
    out = []
    for i in range(10):
        t = i / 9
        e = t * t * (3 - 2 * t)
        x, y = dx * e, rise * math.sin(math.pi * t)
        f = m.frame(children=[m.child("cup", "LgCup", m.num(x), m.num(y), scale=m.num(1 - 0.08 * math.sin(math.pi * t)) if state <= 4 else m.num(1 + 0.06 * math.sin(math.pi * t)), touch=False)])
        if i == 9:
            f["stop"] = True
            f["signal"] = "gataBol"
        out.append(f)
    return out


def hide_stage(m):
    """animatieAN: rest, the ball shown and covered at place 0 (frames 2 … 39), the cups to
    swap on 39, the pickable cups on 40."""
    rest = [m.child(f"c_{k}", "LgCup", CUP_X[k], CUP_Y, touch=False) for k in range(3)]
    still = [m.child(f"c_{k}", "LgCup", CUP_X[k], CUP_Y, touch=False) for k in (1, 2)]
    ball = m.child("ball", "LgBall", CUP_X[0], CUP_Y, touch=False)
    up = {"x": CUP_X[0], "y": CUP_Y - CUP_LIFT}
    frames = [m.frame(children=rest),
              {"span": 8, "children": still + [ball, {"name": "c_0", "symbol": "LgCup", "x": CUP_X[0], "y": CUP_Y, "touch": False, "to": up}]},
              {"span": 14, "children": still + [ball, dict({"name": "c_0", "symbol": "LgCup", "touch": False}, **up)]},
              {"span": 15, "children": still + [ball, dict({"name": "c_0", "symbol": "LgCup", "touch": False, "to": {"x": CUP_X[0], "y": CUP_Y}}, **up)]},
              m.frame(children=[m.child(f"bol_{k}", "LgSwapCup", CUP_X[k], CUP_Y) for k in range(3)], stop=True, signal="gataBila"),
              m.frame(children=[m.child(f"bolR_{k}", "LgCupPick", CUP_X[k], CUP_Y) for k in range(3)], stop=True)]
    return frames


def hide_table(m):
    return (f'<ellipse cx="{PLAY_CX}" cy="{CUP_Y + 30}" rx="330" ry="70" fill="{m.PLUM_DARK}" opacity="0.25"/>'
            f'<ellipse cx="{PLAY_CX}" cy="{CUP_Y + 20}" rx="330" ry="66" fill="{m.LAV_LIGHT}" stroke="{m.LAV_DARK}" stroke-width="4"/>'
            f'<ellipse cx="{PLAY_CX}" cy="{CUP_Y + 14}" rx="300" ry="50" fill="none" stroke="{m.WHITE}" stroke-width="2" stroke-dasharray="10 8"/>'
            + m.svg_text(PLAY_CX, 150, "Where is the ball?", 32, m.PLUM, stroke=m.WHITE, sw=6))


# ----------------------------------------------------------------------------------------
# Catch

def good(m, category, v):
    """Picture v (0-based) of a category: a colour from the palette and a trim."""
    cols = goods_colours(m)
    fill, edge = cols[v % len(cols)]
    trim = v // len(cols)
    accent = (m.WHITE, m.GOLD_LIGHT, m.PLUM)[trim % 3]
    if category == 1:  # dress
        body = (f'<path d="M-10 -30 Q0 -24 10 -30 L14 -12 L28 26 Q0 34 -28 26 L-14 -12 Z" fill="{fill}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M-10 -30 L-14 -38 M10 -30 L14 -38" stroke="{edge}" stroke-width="2.5" stroke-linecap="round"/>')
        body += (f'<path d="M-14 -10 H14" stroke="{accent}" stroke-width="4"/>' if trim == 0 else
                 "".join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{accent}"/>' for x, y in ((-10, 6), (6, 0), (12, 16), (-4, 18), (0, -6))))
    elif category == 2:  # shoe
        body = (f'<path d="M-28 4 Q-28 -8 -18 -10 Q-8 -10 0 2 Q8 12 20 12 L24 12 Q28 12 28 18 L28 22 L-2 22 Q-10 22 -14 14 L-18 10 L-22 26 L-27 26 Z" '
                f'fill="{fill}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>'
                + (f'<circle cx="-16" cy="-4" r="4" fill="{accent}"/>' if trim == 0 else f'<path d="M-6 4 L6 14" stroke="{accent}" stroke-width="3"/>'))
    elif category == 3:  # handbag
        body = (f'<path d="M-12 -8 Q-12 -26 0 -26 Q12 -26 12 -8" fill="none" stroke="{edge}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M-26 -8 H26 L29 22 Q29 27 24 27 H-24 Q-29 27 -29 22 Z" fill="{fill}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>')
        body += (f'<rect x="-6" y="0" width="12" height="8" rx="2" fill="{accent}"/>', f'<path d="M-26 6 H26" stroke="{accent}" stroke-width="3"/>',
                 f'<path d="{m.star_path(0, 10, 8, 3.5)}" fill="{accent}"/>')[trim % 3]
    elif category == 4:  # hat
        body = (f'<ellipse cx="0" cy="14" rx="32" ry="9" fill="{fill}" stroke="{edge}" stroke-width="2.5"/>'
                f'<path d="M-18 14 Q-20 -22 0 -22 Q20 -22 18 14 Z" fill="{fill}" stroke="{edge}" stroke-width="2.5"/>')
        body += (f'<path d="M-19 4 Q0 10 19 4" fill="none" stroke="{accent}" stroke-width="5"/>',
                 f'<circle cx="12" cy="0" r="6" fill="{accent}" stroke="{edge}" stroke-width="1.5"/>',
                 f'<path d="M-19 4 Q0 10 19 4" fill="none" stroke="{accent}" stroke-width="3"/><path d="M10 -16 Q22 -30 26 -14" fill="none" stroke="{accent}" stroke-width="3"/>')[trim % 3]
    else:  # jewellery: a ring with its stone
        body = (f'<circle cx="0" cy="8" r="18" fill="none" stroke="{m.GOLD}" stroke-width="6"/>'
                f'<circle cx="0" cy="8" r="18" fill="none" stroke="{m.GOLD_DARK}" stroke-width="1.5"/>')
        body += (f'<path d="M-10 -14 L0 -26 L10 -14 L0 -4 Z" fill="{fill}" stroke="{edge}" stroke-width="2.5" stroke-linejoin="round"/>',
                 f'<circle cx="0" cy="-14" r="10" fill="{fill}" stroke="{edge}" stroke-width="2.5"/>',
                 f'<path d="{m.star_path(0, -14, 13, 6)}" fill="{fill}" stroke="{edge}" stroke-width="2"/>')[trim % 3]
        body += f'<circle cx="-3" cy="-17" r="2.5" fill="{m.WHITE}" opacity="0.8"/>'
    back = f'<circle r="34" fill="{m.WHITE}" opacity="0.55"/>'
    return m.frame(m.save(f"lg_good_{category}_{v + 1}.svg", m.svg(-36, -36, 72, 72, back + body)), [-36, -36])


def cart(m):
    body = (f'<ellipse cx="4" cy="60" rx="92" ry="10" fill="{m.INK}" opacity="0.2"/>'
            f'<path d="M-104 -40 H-84 L-66 36 H70" fill="none" stroke="{m.SILVER_DARK}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M-80 -26 H88 L74 26 H-68 Z" fill="{m.ROSE_LIGHT}" stroke="{m.ROSE_DARK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-50 -26 L-44 26 M-16 -26 L-14 26 M18 -26 L16 26 M52 -26 L46 26 M-76 0 H82" stroke="{m.ROSE_DARK}" stroke-width="2.5" opacity="0.6"/>'
            f'<circle cx="-50" cy="52" r="10" fill="{m.PLUM}" stroke="{m.PLUM_DARK}" stroke-width="3"/>'
            f'<circle cx="54" cy="52" r="10" fill="{m.PLUM}" stroke="{m.PLUM_DARK}" stroke-width="3"/>'
            f'<rect x="-112" y="-48" width="26" height="12" rx="6" fill="{m.PLUM}"/>')
    return m.frame(m.save("lg_cart.svg", m.svg(-116, -90, 212, 164, body)), [-116, -90])


def catch_aisle(m):
    b = []
    for i, y in enumerate((150, 300)):
        b.append(f'<rect x="250" y="{y}" width="750" height="14" rx="6" fill="{m.CREAM_DARK}" opacity="0.9"/>')
        for j in range(7):
            x = 280 + j * 104 + (i * 40)
            b.append(f'<rect x="{x}" y="{y - 40}" width="40" height="40" rx="8" fill="{goods_colours(m)[(i * 3 + j) % 10][0]}" opacity="0.35"/>')
    b.append(f'<rect x="232" y="586" width="792" height="14" fill="{m.PLUM_DARK}" opacity="0.35"/>'
             f'<path d="M232 586 H1024" stroke="{m.PLUM}" stroke-width="3"/>')
    b.append(m.svg_text(PLAY_CX, 218, "Tilt to catch!", 26, m.PLUM, stroke=m.WHITE, sw=5))
    return "".join(b)


# ----------------------------------------------------------------------------------------

def build(m):
    S = {}
    S["LgLevelMark"] = {"frames": [level_mark(m, k) for k in range(1, 5)]}
    S["LgHeart"] = {"frames": [heart(m, False), heart(m, True)]}

    # --- memory ---------------------------------------------------------------------------
    S["LgMemoFace"] = {"frames": [memo_face(m, p) for p in range(1, 9)]}
    S["LgMemoCover"] = {"frames": [memo_cover(m)]}
    S["LgMemoTable"] = {"frames": memo_table(m)}
    bg = screen_background(m, "lg_memory_bg.svg", "Memory", "#FCE6EE", m.BLUSH, side=countdown_box(m))
    bg["children"] = (level_marks(m) + countdown(m)
                      + [m.child("mcCarti", "LgMemoTable"), m.child("btX", "MgBtX", *CLOSE_AT)])
    S["memoryGame"] = {"frames": [bg]}

    # --- pawns ----------------------------------------------------------------------------
    S["LgPawn"] = {"frames": [pawn(m, k) for k in range(1, 6)]}
    bg = screen_background(m, "lg_pawn_bg.svg", "Pawns", "#E9F7F2", m.MINT_LIGHT, pawn_board(m), countdown_box(m))
    places = [m.child(f"p_{k}", "LgPawn", m.num(ring_point(k)[0]), m.num(ring_point(k)[1]), state=k + 1) for k in range(5)]
    places.append(m.child("p_5", "LgPawn", RING_CX, RING_CY, alpha=0))
    goal = m.text("txtGoal", 884, 500, 132, 72, "Slide each pawn to its number", 17, m.PLUM)
    goal["text"]["multiline"] = True
    bg["children"] = level_marks(m) + countdown(m) + places + [goal, m.child("btX", "MgBtX", *CLOSE_AT)]
    S["pawnGame"] = {"frames": [bg]}

    # --- hide-and-seek --------------------------------------------------------------------
    S["LgCup"] = {"frames": [cup_art(m, "lg_cup.svg")]}
    S["LgBall"] = {"frames": [ball_art(m)]}
    S["LgCupPick"] = {"frames": [cup_pick(m, s) for s in (1, 2, 3)]}
    for s in MOVES:
        S[f"LgCupMove_{s}"] = {"autoplay": True, "loop": False, "frames": cup_move(m, s)}
    S["LgSwapCup"] = {"frames": [m.frame(children=[m.child("mc", "LgCup", touch=False)])]
                      + [m.frame(children=[m.child("mc", f"LgCupMove_{s}", touch=False)]) for s in MOVES]}
    S["animCadou_1199"] = {"autoplay": False, "loop": False, "frames": hide_stage(m)}
    bg = screen_background(m, "lg_hide_bg.svg", "Hide & Seek", "#EFE7FB", m.LAV_LIGHT, hide_table(m), lives_label(m))
    bg["children"] = level_marks(m) + lives(m) + [m.child("animatieAN", "animCadou_1199"), m.child("btX", "MgBtX", *CLOSE_AT)]
    S["hideGame"] = {"frames": [bg]}

    # --- catch ----------------------------------------------------------------------------
    for c, count in enumerate(CATEGORY_PICTURES, start=1):
        S[f"LgGoods_{c}"] = {"frames": [good(m, c, v) for v in range(count)]}
    S["LgCartElem"] = {"frames": [good(m, c, 0) for c in range(1, 6)]}
    S["LgItemHit"] = {"frames": [m.transparent("lg_item_hit.svg", 52, 52)]}
    S["LgCartHit"] = {"frames": [m.transparent("lg_cart_hit.svg", 150, 30)]}
    S["LgFloorHit"] = {"frames": [m.transparent("lg_floor_hit.svg", 1024, 40)]}
    S["LgCatchItem"] = {"frames": [m.frame(children=[m.child("mc", f"LgGoods_{c}", touch=False),
                                                     m.child("mcHit", "LgItemHit", touch=False)]) for c in range(1, 6)]}
    car = cart(m)
    car["children"] = [m.child("mcElem", "LgCartElem", -4, -34, scale=0.8, touch=False),
                       m.child("mcHit", "LgCartHit", 4, -24, touch=False)]
    S["LgCart"] = {"frames": [car]}
    bg = screen_background(m, "lg_catch_bg.svg", "Catch", "#FFF4DA", m.GOLD_LIGHT, catch_aisle(m), lives_label(m))
    items = [m.child(f"pica_{k}", "LgCatchItem", x, ITEM_REST_Y, alpha=0, touch=False) for k, x in enumerate(LANES)]
    bg["children"] = (level_marks(m) + lives(m) + items
                      + [m.child("mcCar", "LgCart", CART_X, CART_Y, touch=False),
                         m.child("mcHit2", "LgFloorHit", 512, 610, touch=False),
                         # Shown by the game only where the device has no tilt to steer by.
                         dict(m.centred_text("txtSteer", PLAY_CX, 246, 520, "No tilt? Drag the cart, or hold an arrow key",
                                             18, m.PLUM_LIGHT), visible=False),
                         m.child("btX", "MgBtX", *CLOSE_AT)])
    S["catchGame"] = {"frames": [bg]}

    path = os.path.join(m.ROOT, *LATER)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"symbols": S}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return len(S)
