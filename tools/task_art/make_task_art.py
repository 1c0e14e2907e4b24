#!/usr/bin/env python3
"""Draws the task list board, its rows and close button, the tutorial's one-line hint box, and
the task panel and completion banner with their XP badge; writes the list's manifest.

    python3 tools/task_art/make_task_art.py [REPO]

Writes the pictures under assets/art/tasks/ and assets/art/lobby/hud/task*.svg, and the manifest
assets/library/later/tasks.json (`taskMc`, `TaskRow`, `TaskBtX`, `TutText`), read when the list
or the tutorial's hint first shows. The panel `HudTask` and the banner `HudTaskComplet` stay in
lobby.json, which the lobby reads at start: their texts sit where these pictures leave room
(the text on the left, the reward on the badge at x 96). Standard library only; the output is the
same on every run. Run tools/manifest_sizes.py after it.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "shop_art"))

from kit import (BLUSH, CREAM, GOLD, INK, LAVENDER, MINT, PLUM, ROSE, WHITE,  # noqa: E402
                 Out, doc, f, line, shade, star, tint, vgrad)

STAGE_W, STAGE_H = 1024, 600
# The board on the stage: the rows stand in it at ROW_YS, the close button at its corner.
BOARD = (182, 70, 660, 470)
ROW_W, ROW_H = 580, 96
ROW_X = 512
ROW_YS = (228, 338, 448)
BTX = (826, 88)
# The badge every reward stands on (row and panel): its centre relative to the picture.
ROW_BADGE_X = ROW_W / 2 - 58
PANEL_BADGE_X = 96


def shadow(x, y, w, h, rx, dy=8, opacity=0.25):
    return f'<rect x="{f(x + 5)}" y="{f(y + dy)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{INK}" opacity="{opacity}"/>'


def panel(x, y, w, h, rx, gid, fill, stroke):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="url(#{gid})" stroke="{stroke}" stroke-width="3"/>'


def badge(cx, cy, r, gid):
    """A gold rosette: the reward's number goes on it, "XP" under the number."""
    teeth = []
    n = 16
    for i in range(n * 2):
        a = math.radians(i * 180 / n - 90)
        rr = r if i % 2 == 0 else r * 0.86
        teeth.append(f"{f(cx + rr * math.cos(a))} {f(cy + rr * math.sin(a))}")
    return (f'<path d="M{" L".join(teeth)} Z" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.72)}" fill="url(#{gid})" stroke="{line(GOLD)}" stroke-width="2"/>'
            f'<path d="M{f(cx - r * 0.42)} {f(cy - r * 0.38)} Q{f(cx)} {f(cy - r * 0.62)} {f(cx + r * 0.42)} {f(cy - r * 0.38)}" '
            f'fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')


def clipboard(cx, cy, s=1.0, tick=MINT):
    """The list's emblem: a clipboard with two ticked lines."""
    def p(v):
        return f(v * s)
    return (f'<g transform="translate({f(cx)} {f(cy)})">'
            f'<rect x="{p(-16)}" y="{p(-21)}" width="{p(32)}" height="{p(42)}" rx="{p(5)}" fill="{CREAM}" stroke="{line(BLUSH)}" stroke-width="2.5"/>'
            f'<rect x="{p(-9)}" y="{p(-25)}" width="{p(18)}" height="{p(9)}" rx="{p(3)}" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="2"/>'
            f'<path d="M{p(-9)} {p(-6)} l{p(3)} {p(3)} l{p(5)} {p(-6)} M{p(-9)} {p(7)} l{p(3)} {p(3)} l{p(5)} {p(-6)}" fill="none" '
            f'stroke="{shade(tick, 0.7)}" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{p(3)} {p(-4)} h{p(8)} M{p(3)} {p(9)} h{p(8)}" stroke="{PLUM}" stroke-width="2.5" stroke-linecap="round"/>'
            f'</g>')


def board():
    x, y, w, h = BOARD
    defs = vgrad("bd", CREAM, 0.6, 0.97) + vgrad("rb", ROSE, 0.25, 0.9) + vgrad("bdg", GOLD, 0.55, 0.95)
    body = [f'<rect x="0" y="0" width="{STAGE_W}" height="{STAGE_H}" fill="{INK}" opacity="0.5"/>',
            shadow(x, y, w, h, 34, 12, 0.3),
            panel(x, y, w, h, 34, "bd", CREAM, line(BLUSH)),
            # a blush inner border, stitched like a boutique's price card
            f'<rect x="{f(x + 12)}" y="{f(y + 12)}" width="{f(w - 24)}" height="{f(h - 24)}" rx="26" fill="none" '
            f'stroke="{BLUSH}" stroke-width="2.5" stroke-dasharray="9 6"/>',
            # the title ribbon with its tails
            # the ribbon's tails hang behind its ends, notched like cut satin
            f'<path d="M{f(512 - 160)} {f(y + 30)} h-44 l14 22 l-14 22 h58 Z" fill="{shade(ROSE, 0.7)}" stroke="{line(ROSE)}" stroke-width="2.5" stroke-linejoin="round"/>',
            f'<path d="M{f(512 + 160)} {f(y + 30)} h44 l-14 22 l14 22 h-58 Z" fill="{shade(ROSE, 0.7)}" stroke="{line(ROSE)}" stroke-width="2.5" stroke-linejoin="round"/>',
            f'<rect x="{f(512 - 170)}" y="{f(y - 6)}" width="340" height="74" rx="22" fill="url(#rb)" stroke="{line(ROSE)}" stroke-width="3"/>',
            f'<path d="M{f(512 - 150)} {f(y + 6)} H{f(512 + 150)}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.45"/>',
            clipboard(512 - 128, y + 31, 0.9),
            star(512 + 128, y + 31, 15, GOLD, line(GOLD), sw=2),
            # sparkles in the board's corners
            star(x + 40, y + h - 36, 9, LAVENDER, line(LAVENDER), points=4, inner=0.35),
            star(x + w - 40, y + h - 36, 9, MINT, line(MINT), points=4, inner=0.35),
            star(x + 62, y + h - 58, 5, GOLD, None, points=4, inner=0.35)]
    return doc(0, 0, STAGE_W, STAGE_H, "".join(body), defs)


def row(highlight):
    w, h = ROW_W, ROW_H
    x0, y0 = -w / 2, -h / 2
    fill = tint(BLUSH, 0.35) if highlight else WHITE
    stroke = ROSE if highlight else line(BLUSH)
    defs = vgrad("rw", fill, 0.5, 0.96) + vgrad("bg", GOLD, 0.55, 0.95)
    body = [shadow(x0 + 4, y0 + 4, w - 8, h - 8, 22, 4, 0.18),
            f'<rect x="{f(x0 + 4)}" y="{f(y0 + 4)}" width="{f(w - 8)}" height="{f(h - 8)}" rx="22" fill="url(#rw)" '
            f'stroke="{stroke}" stroke-width="{3 if highlight else 2.5}"/>']
    if highlight:
        # the current task: a rose tab on its left edge and a glow round it
        body.insert(0, f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(w)}" height="{f(h)}" rx="26" fill="{GOLD}" opacity="0.45"/>')
        body.append(f'<path d="M{f(x0 + 4)} {f(y0 + 26)} V{f(-y0 - 26)} Q{f(x0 + 4)} {f(-y0 - 4)} {f(x0 + 26)} {f(-y0 - 4)} '
                    f'H{f(x0 + 30)} V{f(y0 + 4)} H{f(x0 + 26)} Q{f(x0 + 4)} {f(y0 + 4)} {f(x0 + 4)} {f(y0 + 26)} Z" fill="{ROSE}"/>')
    body.append(clipboard(x0 + 62, 0, 0.95, ROSE if highlight else MINT))
    body.append(badge(ROW_BADGE_X, 0, 38, "bg"))
    return doc(x0, y0, w, h, "".join(body), defs)


def btx():
    defs = vgrad("bx", ROSE, 0.3, 0.9)
    body = (f'<circle cx="2" cy="5" r="29" fill="{INK}" opacity="0.25"/>'
            f'<circle cx="0" cy="0" r="29" fill="url(#bx)" stroke="{line(ROSE)}" stroke-width="3"/>'
            f'<path d="M-11 -11 L11 11 M11 -11 L-11 11" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M-17 -12 Q-8 -24 8 -22" fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>')
    return doc(-34, -34, 68, 72, body, defs)


# The tutorial's line of guidance: narrow enough to stand in the gap between the HUD's corner
# plates, under the promotion banner, and beside a seated customer's wish at the home view.
TUT_W, TUT_H = 436, 56
TUT_TEXT_W = 372


def tut_text():
    w, h = TUT_W, TUT_H
    defs = vgrad("tt", PLUM, 0.15, 0.9)
    body = (shadow(-w / 2 + 2, -h / 2, w - 4, h - 2, 26, 4, 0.25)
            + f'<rect x="{f(-w / 2 + 2)}" y="{f(-h / 2 + 2)}" width="{f(w - 4)}" height="{f(h - 6)}" rx="25" fill="url(#tt)" '
            f'stroke="{shade(PLUM, 0.7)}" stroke-width="3"/>'
            + star(-w / 2 + 20, -1, 9, GOLD, line(GOLD), sw=2)
            + star(w / 2 - 20, -1, 9, GOLD, line(GOLD), sw=2))
    return doc(-w / 2, -h / 2, w, h, body, defs)


def hud_panel(done):
    """The task panel (and, done, the completion banner): the text on the left, the badge right."""
    gid = "pc" if done else "pt"
    defs = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WHITE}"/>'
            f'<stop offset="1" stop-color="{CREAM}"/></linearGradient>' + vgrad(gid + "b", GOLD, 0.55, 0.95))
    stroke = line(GOLD) if done else shade(MINT, 0.66)
    body = [shadow(-132, -44, 264, 88, 24),
            f'<rect x="-132" y="-44" width="264" height="88" rx="24" fill="url(#{gid})" stroke="{stroke}" stroke-width="3"/>']
    if done:
        # a mint check in a ring where the clipboard stands on the panel
        body.append(f'<circle cx="-106" cy="0" r="19" fill="{MINT}" stroke="{shade(MINT, 0.66)}" stroke-width="2.5"/>'
                    f'<path d="M-115 0 l6 7 l12 -14" fill="none" stroke="{WHITE}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        body.append(clipboard(-106, 0, 0.85))
    body.append(badge(PANEL_BADGE_X, 0, 34, gid + "b"))
    return doc(-140, -52, 280, 104, "".join(body), defs)


def text(name, x, y, w, h, s, size=20, colour=INK, align="centre", multiline=False, bold=False, fit_min=0):
    t = {"text": s, "size": size, "colour": colour, "align": align, "width": w, "height": h}
    if multiline:
        t["multiline"] = True
    if bold:
        t["bold"] = True
    if fit_min:
        t["fitMin"] = fit_min
    return {"name": name, "x": x, "y": y, "touch": False, "text": t}


def row_children():
    bx = ROW_BADGE_X
    return [text("txtTask", -ROW_W / 2 + 100, -17, 340, 34, "", 24, INK, "left"),
            text("txtPct", bx - 30, -22, 60, 28, "", 24, PLUM, bold=True),
            text("txtXp", bx - 30, 4, 60, 20, "XP", 16, shade(GOLD, 0.55), bold=True)]


def manifest():
    x, y, w, h = BOARD
    rows = [{"name": f"task_{i}", "symbol": "TaskRow", "x": ROW_X, "y": ROW_YS[i], "touch": False} for i in range(3)]
    board_children = [text("txtTitle", 512 - 110, y + 12, 220, 36, "Your tasks", 28, WHITE, bold=True)] + rows + [
        {"name": "btX", "symbol": "TaskBtX", "x": BTX[0], "y": BTX[1]},
        # points left at btX from beside it: above it the stage ends
        {"name": "mcSag", "symbol": "SageataHall", "x": BTX[0] + 34, "y": BTX[1], "rotation": 90, "scale": 0.8,
         "visible": False, "touch": False}]
    symbols = {
        "taskMc": {"frames": [{"art": "tasks/board.svg", "origin": [0, 0], "children": board_children}]},
        "TaskRow": {"frames": [{"art": "tasks/row_1.svg", "origin": [-ROW_W / 2, -ROW_H / 2], "children": row_children()},
                               {"art": "tasks/row_2.svg", "origin": [-ROW_W / 2, -ROW_H / 2], "children": row_children(),
                                "label": "highlighted"}]},
        "TaskBtX": {"frames": [{"art": "tasks/bt_x.svg", "origin": [-34, -34]}]},
        "TutText": {"frames": [{"art": "tasks/tut_text.svg", "origin": [-TUT_W // 2, -TUT_H // 2], "children": [
            text("txtTut", -TUT_TEXT_W // 2, -15, TUT_TEXT_W, 28, "", 20, WHITE, bold=True, fit_min=17)]}]},
    }
    return {"symbols": symbols}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "..", ".."))
    out = Out(root)
    out.svg("tasks/board.svg", board())
    out.svg("tasks/row_1.svg", row(False))
    out.svg("tasks/row_2.svg", row(True))
    out.svg("tasks/bt_x.svg", btx())
    out.svg("tasks/tut_text.svg", tut_text())
    out.svg("lobby/hud/task.svg", hud_panel(False))
    out.svg("lobby/hud/task_complet.svg", hud_panel(True))
    path = os.path.join(root, "assets", "library", "later", "tasks.json")
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        json.dump(manifest(), fh, indent=1)
        fh.write("\n")
    print(f"{out.written} pictures, {os.path.relpath(path, root)}")


if __name__ == "__main__":
    main()
