#!/usr/bin/env python3
"""Writes the Shoes, Watches and Jewelry stations' pictures and their manifest.

Deterministic: the same run always writes the same bytes. Run from anywhere:
    python3 tools/station_art/generate.py [REPO_ROOT]
then python3 tools/manifest_sizes.py to write the pictures' sizes into the manifest.
"""
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True  # leave no caches beside the tools

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import kit  # noqa: E402
from kit import card, check_svg, child, doc, f, frame, text, write, motif_def, use, THEME_NAMES  # noqa: E402
from kit import PLUM, INK, WHITE, ROSE, GOLD, LAVENDER  # noqa: E402
import jewelry as J  # noqa: E402
import shoes as S  # noqa: E402
import ui  # noqa: E402
import watches as W  # noqa: E402

ART = "levelstations"
TAG = {"name": "mc", "symbol": "LdPriceTag", "x": 65, "y": 112}
CHECK = {"name": "mcV", "symbol": "StCheck", "x": 110, "y": 20, "visible": False, "touch": False}
SYM = {}


def card_kids():
    # The tag stays the picture's first child: the unlock pop-up finds the price there.
    return [dict(TAG), dict(CHECK)]


def art(rel, svg):
    return write(f"{ART}/{rel}", svg)


def list_symbol(name, thumb, states):
    SYM[name] = {"frames": [frame(children=[
        child(f"bt_{k}", thumb, 10 + (k % 2) * 140, 10 + (k // 2) * 140, state=s) for k, s in enumerate(states)])]}


# ------------------------------------------------------------------------------------ common

def common():
    SYM["StCheck"] = {"frames": [frame(art("ui/check.svg", check_svg()), [-17, -17])]}
    SYM["StLock"] = {"frames": [frame(art("ui/lock.svg", ui.lock_svg()), [-16, -20])]}
    SYM["StSetMark"] = {"frames": [frame(art("ui/set_1.svg", ui.set_mark_svg(False)), [-15, -15]),
                                   frame(art("ui/set_2.svg", ui.set_mark_svg(True)), [-15, -15])]}
    SYM["StShopPanel"] = {"frames": [frame("leveldressup/ui/shop_panel.svg",
                                           children=[{"name": "scrollShoes", "x": 11, "y": 12}])]}
    o = [-89, -34]
    SYM["StBtBackCat"] = {"frames": [frame(art("ui/bt_backcat.svg", ui.pill(172, 62, ui.PLUM_LIGHT, PLUM, kit.PLUM_DARK,
                                                                           ui.arrow_icon(-58))), o,
                                           children=[text("txtLabel", -48, -17, 120, 34, "Back", 24, WHITE)])]}
    SYM["StBtModify"] = {"frames": [frame(art("ui/bt_modify.svg", ui.pill(172, 62, ui.ROSE_LIGHT, ROSE, kit.ROSE_DARK,
                                                                         ui.pencil_icon(-56))), o,
                                          children=[text("txtLabel", -46, -17, 124, 34, "Change", 24, WHITE)])]}
    SYM["StBtBack"] = {"frames": [frame(art("ui/bt_back.svg", ui.pill(150, 56, ui.PLUM_LIGHT, PLUM, kit.PLUM_DARK,
                                                                     ui.arrow_icon(-50))), [-78, -31],
                                        children=[text("txtLabel", -40, -16, 100, 32, "Back", 22, WHITE)])]}
    SYM["StBtOk"] = {"frames": [frame(art("ui/bt_ok.svg", ui.pill(150, 56, ui.MINT_LIGHT, kit.MINT, kit.MINT_DARK,
                                                                 ui.check_icon(-46))), [-78, -31],
                                      children=[text("txtLabel", -34, -16, 100, 32, "Done", 22, PLUM)])]}


def dialog(name, texts_symbol, n_frames, wish):
    """A dialog box like Dressup's: the customer's face, a title and the wish (text and picture)."""
    SYM[texts_symbol] = {"frames": [frame(wish(k)[0], [60, -60], children=[
        text("txtWish", -150, -44, 200, 88, wish(k)[1], 20, INK, bold=False, multiline=True)])
        for k in range(n_frames)]}
    SYM[name] = {"frames": [frame("leveldressup/ui/dialog_box.svg", [-282, -127], children=[
        child("mcFete", "LdFete", -190, 0),
        text("txtTitle", -79, -103, 320, 30, "Today I wish...", 22, PLUM),
        child("mcDialog", texts_symbol, 70, 0)])]}


def wish_picture(rel, body, defs=""):
    # The picture stands right of the text, in a soft round frame (120 x 120, centred at 120, 0).
    return art(rel, doc((-60, -60, 120, 120),
                        f"<defs>{defs}</defs>"
                        f'<circle r="54" fill="#FFF1F6" stroke="{kit.BLUSH_DARK}" stroke-width="3"/>{body}'))


def place(body, box, size):
    x0, y0, x1, y1 = box
    s = min(size / (x1 - x0), size / (y1 - y0))
    return (f'<g transform="scale({round(s, 4)}) translate({f(-(x0 + x1) / 2)} {f(-(y0 + y1) / 2)})">'
            f"{body}</g>")


# ------------------------------------------------------------------------------------ shoes

SHOE_WISHES = [
    "Beach shoes, please! Something for the sand.",
    "Shoes for a garden party, fresh as a daisy!",
    "Warm shoes for a snowy winter walk.",
    "Shoes that shine for a night out!",
    "Quick shoes for sports day, please!",
    "Lovely shoes for a romantic date.",
    "Tough shoes for my safari trip!",
    "Shoes that rock for tonight's concert!",
    "Shoes for a sailing day at sea.",
    "Sweet shoes for a picnic in the park!",
]


# A shoe card's picture: the card's width but for a rim (the part lists' rose ring reaches a
# little past the shoe), and its height above the price tag.
SHOE_ROOM = (112, 84)


def shoes_art():
    for t in range(3):
        box = S.bbox(t)
        for fm in range(6):
            for d in range(5):
                n = fm * 5 + d + 1
                defs, body, pbox = S.full_shoe(t, fm, d)
                art(f"shoes/thumbs/{t}/{n}.svg", card(body, defs, pbox, room=SHOE_ROOM))
                dz = S.design(t, fm, d)
                for p in range(3):
                    dd, bb = S.part_art(t, fm, p, dz, f"p{p}")
                    art(f"shoes/parts/{t}/p{p + 1}_{n}.svg", doc(_clip_box(box), f"<defs>{dd}</defs>{bb}"))
                    td, tb, pbox = S.part_thumb(t, fm, d, p)
                    art(f"shoes/thumbs/{t}/p{p + 1}_{n}.svg", card(tb, td, pbox, room=SHOE_ROOM))
            art(f"shoes/forms/{t}_{fm}.svg", doc(_clip_box(box), S.ghost(t, fm)))
            md, mb = S.motifs(t, fm)
            art(f"shoes/motifs/{t}_{fm}.svg", doc(_clip_box(box), f"<defs>{md}</defs>{mb}"))
    for t in range(3):
        o = _origin(S.bbox(t))
        SYM[f"LsThumb_{t}"] = {"frames": [frame(f"{ART}/shoes/thumbs/{t}/{n}.svg", children=card_kids())
                                          for n in range(1, 31)]}
        for p in range(3):
            # A part's list shows that part of each design, the rest of the shoe pale.
            SYM[f"LsPartThumb_{t}_{p + 1}"] = {"frames": [frame(f"{ART}/shoes/thumbs/{t}/p{p + 1}_{n}.svg",
                                                                children=card_kids()) for n in range(1, 31)]}
            SYM[f"LsPart_{t}_{p + 1}"] = {"frames": [frame(f"{ART}/shoes/parts/{t}/p{p + 1}_{n}.svg", o)
                                                     for n in range(1, 31)]}
        for fm in range(6):
            SYM[f"LsMotif_{t}_{fm}"] = {"frames": [frame(f"{ART}/shoes/motifs/{t}_{fm}.svg", o)]}
        SYM[f"LsForm_{t}"] = {"frames": [frame(f"{ART}/shoes/forms/{t}_{fm}.svg", o, children=[
            child("mc_p3", f"LsPart_{t}_3", touch=False), child("mc_p1", f"LsPart_{t}_1", touch=False),
            child("mc_p2", f"LsPart_{t}_2", touch=False),
            child("mcMotif", f"LsMotif_{t}_{fm}", touch=False)]) for fm in range(6)]}
        for p in range(3):
            list_symbol(f"{S.LIST_STEMS[t]}{p + 1}", f"LsPartThumb_{t}_{p + 1}", range(1, 6))
    SYM["LsShoe"] = {"frames": [frame(children=[child("mc", f"LsForm_{t}")]) for t in range(3)]}

    # The selection panel: the three types, then the six forms of the chosen type.
    for t in range(3):
        # The type alone, without a form's theme motifs, which belong to the forms.
        fm = [1, 1, 0][t]
        dz = S.design(t, fm, 0)
        pieces = [S.part_art(t, fm, p, dz, f"y{p}") for p in (2, 0, 1)]
        defs, body = "".join(d for d, _ in pieces), "".join(b for _, b in pieces)
        pic = place(body, S.bbox(t), 150)
        art(f"shoes/ui/type_{t}.svg", ui.choice_card(190, 190, f'<g transform="translate(0 -18)">{pic}</g>', defs))
        SYM[f"LsTypeBtn_{t}"] = {"frames": [frame(f"{ART}/shoes/ui/type_{t}.svg", [-97, -97], children=[
            text("txtLabel", -90, 52, 180, 32, S.TYPE_NAMES[t], 24, PLUM)])]}
    for fm in range(6):
        frames = []
        for t in range(3):
            plain = {"main": "#FFF6EC", "trim": "#F7C6D9", "sole": "#E3A3BE", "print": "plain"}
            parts = "".join(S.part_art(t, fm, p, plain, f"g{p}")[1] for p in (2, 0, 1))
            pdefs = "".join(S.part_art(t, fm, p, plain, f"g{p}")[0] for p in (2, 0, 1))
            # The themes' motifs stand large above the shoe, so a wish is matched at a glance.
            themes = S.form_themes(t, fm)
            md = "".join(motif_def(th, f"f{th}") for th in themes)
            mb = "".join(f'<circle cx="{-62 + 30 * i}" cy="-40" r="14" fill="#FFFFFF" stroke="{GOLD}" stroke-width="2"/>'
                         + use(f"f{th}", -62 + 30 * i, -40, 22) for i, th in enumerate(themes))
            pic = f'<g transform="translate(0 10)">{place(parts, S.bbox(t), 122)}</g>' + mb
            art(f"shoes/ui/form_{t}_{fm}.svg", ui.choice_card(170, 126, pic, pdefs + md))
            frames.append(frame(f"{ART}/shoes/ui/form_{t}_{fm}.svg", [-87, -65], children=[
                child("mcLacat", "StLock", 64, -40, visible=False, touch=False),
                child("mcV", "StCheck", 64, 40, visible=False, touch=False)]))
        SYM[f"LsFormBtn_{fm}"] = {"frames": frames}
    # The forms' panel: the title band, two rows of cards and, in a row of their own under
    # them, Back and Done, each with a clear margin, so a button never touches a card.
    art("shoes/ui/select.svg", ui.panel(700, 440))
    # The types need no row of buttons under them, so their panel is shorter: no empty band.
    art("shoes/ui/select_types.svg", ui.panel(700, 320))
    sel_o = [-352, -222]
    # One place in both frames: a child kept across a frame change keeps where it stood.
    shared = [child("btBack", "StBtBack", -240, 174, visible=False), child("btDone", "StBtOk", 240, 174, visible=False)]
    f1 = [text("txtTitle", -250, -151, 500, 38, "Which shoes today?", 28, PLUM)]
    f1 += [child(f"bt_{t}", f"LsTypeBtn_{t}", -220 + 220 * t, 28) for t in range(3)]
    f2 = [text("txtTitle", -250, -211, 500, 38, "Pick a form", 28, PLUM)]
    f2 += [child(f"btM_{k}", f"LsFormBtn_{k}", -200 + 200 * (k % 3), -75 + 140 * (k // 3), state=1)
           for k in range(6)]
    SYM["LsSelect"] = {"frames": [frame(f"{ART}/shoes/ui/select_types.svg", [-352, -162],
                                        children=f1 + [dict(c) for c in shared]),
                                  frame(f"{ART}/shoes/ui/select.svg", sel_o, children=f2 + [dict(c) for c in shared])]}

    # Part buttons: the type's shoe with the part in rose, the rest pale.
    for p in range(3):
        frames = []
        for t in range(3):
            parts, pdefs = "", ""
            for q in (2, 0, 1):
                colour = "#E85D9A" if q == p else "#EDE3E8"
                dz = {"main": colour, "trim": colour, "sole": colour, "print": "plain"}
                dd, bb = S.part_art(t, [0, 0, 0][t], q, dz, f"b{q}")
                parts += bb
                pdefs += dd
            pic = place(parts, S.bbox(t), 84)
            art(f"shoes/ui/piecebtn_{t}_{p}.svg", ui.round_button(pic, pdefs))
            frames.append(frame(f"{ART}/shoes/ui/piecebtn_{t}_{p}.svg", [-47, -47], children=[
                child("mcV", "StCheck", 32, -32, visible=False, touch=False)]))
        SYM[f"LsPartBtn_{p}"] = {"frames": frames}

    def shoe_wish(k):
        md = motif_def(k, "w")
        return wish_picture(f"shoes/ui/wish_{k}.svg", use("w", 0, 0, 72), md), SHOE_WISHES[k]
    dialog("LsDialogBox", "LsDialogText", 10, shoe_wish)
    SYM["StBuyShoes"] = {"frames": [frame(children=[child("mcItem", f"LsThumb_{t}", -84, -84, scale=1.3)])
                                    for t in range(3)]}

    SYM["level_shoes"] = {"frames": [frame(children=[
        child("mcBg", "LdBackground", touch=True),
        child("mcTema", "LdTemaCard", 200, 135, visible=False),
        child("mcShoes", "LsShoe", 300, 350, scale=1.1, visible=False),
        child("bt_0", "LsPartBtn_0", 620, 210, visible=False),
        child("bt_1", "LsPartBtn_1", 620, 320, visible=False),
        child("bt_2", "LsPartBtn_2", 620, 430, visible=False),
        child("mcShopLevel", "StShopPanel", 700, 125, visible=False),
        text("txtCat", 700, 80, 314, 38, "", 26, PLUM),
        child("btBackCat", "StBtBackCat", 130, 548, visible=False),
        child("btModify", "StBtModify", 330, 548, visible=False),
        child("mcFinal", "LdFinal", visible=False),
        child("mcSelect", "LsSelect", 512, 300, visible=False),
        child("mcDialogBox", "LsDialogBox", 512, 300)])]}


def _clip_box(box):
    x0, y0, x1, y1 = box
    return (x0, y0, x1 - x0, y1 - y0)


def _origin(box):
    return [box[0], box[1]]


# ------------------------------------------------------------------------------------ watches

def watches_art():
    box = W.ART_BOX
    for p in range(4):
        frames, thumbs = [], []
        for n in range(W.COUNTS[p]):
            d, b = W.DRAW[p](n, "a")
            frames.append(frame(art(f"watches/parts/{p}/{n + 1}.svg", doc(box, f"<defs>{d}</defs>{b}")),
                                [box[0], box[1]]))
            tb, td = b, d
            tbox = W.BOXES[p]
            if p == 1:  # the strap's upper half, so its pattern reads on the card
                td += '<clipPath id="tk"><rect x="-40" y="-240" width="80" height="200"/></clipPath>'
                tb = f'<g clip-path="url(#tk)">{b}</g>'
                tbox = (-40, -236, 40, -50)
            if p == 0:  # hands over a pale dial
                tb = f'<circle r="66" fill="#FFFFFF" stroke="#E3D6DC" stroke-width="3"/>{b}'
            thumbs.append(frame(art(f"watches/thumbs/{p}/{n + 1}.svg", card(tb, td, tbox)), children=card_kids()))
        SYM[f"LwPart_{p}"] = {"frames": frames}
        SYM[f"LwThumb_{p}"] = {"frames": thumbs}
        list_symbol(W_LISTS[p], f"LwThumb_{p}", range(1, W.COUNTS[p] + 1))
    r = W.OPEN_R + 2
    SYM["LwGlass"] = {"frames": [frame(art("watches/parts/glass.svg", W.glass()), [-r, -r])]}
    SYM["LwCeas"] = {"frames": [frame(children=[
        child("mcCurea", "LwPart_1", touch=False), child("mcRama", "LwPart_3", touch=False),
        child("mcCadran", "LwPart_2", touch=False), child("mcLimba", "LwPart_0", touch=False),
        child("mcGeam", "LwGlass", touch=False)])]}
    samples = [(0, 2), (1, 5), (2, 7), (3, 1)]
    for p, n in samples:
        d, b = W.DRAW[p](n, "b")
        tbox = W.BOXES[p] if p != 1 else (-40, -236, 40, -50)
        if p == 1:
            d += '<clipPath id="tk"><rect x="-40" y="-240" width="80" height="200"/></clipPath>'
            b = f'<g clip-path="url(#tk)">{b}</g>'
        if p == 0:
            b = f'<circle r="66" fill="#FFFFFF" stroke="#E3D6DC" stroke-width="3"/>{b}'
        pic = place(b, tbox, 58)
        frames = []
        for s in (1, 2):
            mark = "" if s == 1 else ""
            art(f"watches/ui/piecebtn_{p}_{s}.svg", ui.round_button(pic + mark, d, chosen=s == 2))
            kids = [child("mcV", "StCheck", 32, -32, touch=False)] if s == 2 else []
            frames.append(frame(f"{ART}/watches/ui/piecebtn_{p}_{s}.svg", [-47, -47], children=kids))
        SYM[f"LwPartBtn_{p}"] = {"frames": frames}
    SYM["StBuyWatches"] = {"frames": [frame(children=[child("mcItem", f"LwThumb_{p}", -84, -84, scale=1.3)])
                                      for p in range(4)]}
    SYM["level_watches"] = {"frames": [frame(children=[
        child("mcBg", "LdBackground", touch=True),
        child("mcCeas", "LwCeas", 300, 330),
        child("bt_0", "LwPartBtn_0", 620, 165, visible=False),
        child("bt_1", "LwPartBtn_1", 620, 260, visible=False),
        child("bt_2", "LwPartBtn_2", 620, 355, visible=False),
        child("bt_3", "LwPartBtn_3", 620, 450, visible=False),
        child("mcShopLevel", "StShopPanel", 700, 125, visible=False),
        text("txtCat", 700, 80, 314, 38, "", 26, PLUM),
        child("btBack", "StBtBack", 130, 548, visible=False),
        child("btModify", "StBtModify", 330, 548, visible=False)])]}


W_LISTS = ["level_watches_arrow", "level_watches_belt", "level_watches_dial", "level_watches_frames"]

# ------------------------------------------------------------------------------------ jewelry

JEWEL_WISHES = ["I'd love a new bracelet, with a pretty charm!", "A ring, please! One with a shining jewel."]
J_LISTS = [["level_jewelry_acc2", "level_jewelry_decor2", "level_jewelry_model2"],
           ["level_jewelry_acc1", "level_jewelry_decor1", "level_jewelry_model1"]]


def _jewel_box(t, p, s):
    if p == 1:
        if t == 0:
            bb = J.B_CY + J.B_RY + J.B_SIDE
            return (-34, bb - 12, 34, bb + 58)
        r = 40 if s > 10 else 24
        sx, sy = J.LARGE_SET if s > 10 else J.SMALL_SET
        return (sx - r, sy - r, sx + r, sy + r)
    return (-100, -50, 100, 96) if t == 0 else (-90, -96, 90, 124)


def jewelry_art():
    box = J.BOX
    bw = (box[0], box[1], box[2] - box[0], box[3] - box[1])
    o = [box[0], box[1]]
    thumbs = [[], [], []]
    listr = [[], [], []]
    for t in range(2):
        for p in range(3):
            frames = []
            for s in J.states(t, p):
                d, b = J.part(t, p, s, "a")
                frames.append(frame(art(f"jewelry/parts/{t}/{p}/{s}.svg", doc(bw, f"<defs>{d}</defs>{b}")), o))
                if s > (J.COUNT_B if t == 0 else J.COUNT_R)[p]:
                    continue  # the large variants are no items of their own
                tb, td = b, d
                if p == 0:  # charms on a pale jewel
                    gd, gb = J.model(t, 0 if t == 0 else 1, "g")
                    tb = f'<g opacity="0.3">{gb}</g>{b}'
                    td = gd + d
                rel = art(f"jewelry/thumbs/{p}/{t}_{s}.svg", card(tb, td, _jewel_box(t, p, s)))
                thumbs[p].append(frame(rel, children=card_kids()))
                if t == 1:
                    listr[p].append(frame(rel, children=card_kids()))
            SYM[f"LjPart_{t}_{p}"] = {"frames": frames}
    for p in range(3):
        SYM[f"LjThumb_{p}"] = {"frames": thumbs[p]}
        SYM[f"LjListR_{p}"] = {"frames": listr[p]}
        list_symbol(J_LISTS[0][p], f"LjThumb_{p}", range(1, J.COUNT_B[p] + 1))
        list_symbol(J_LISTS[1][p], f"LjListR_{p}", range(1, J.COUNT_R[p] + 1))
        SYM[f"LjPartClip_{p}"] = {"frames": [frame(children=[child("mc", f"LjPart_{t}_{p}", touch=False)])
                                             for t in range(2)]}
    SYM["LjBijuterie"] = {"frames": [frame(children=[
        child("mcModel", "LjPartClip_2", touch=False), child("mcAcc", "LjPartClip_0", touch=False),
        child("mcDecor", "LjPartClip_1", touch=False)])]}

    def jewel(t, size, prefix):
        parts = [(2, [4, 13][t]), (0, 3), (1, [1, 3][t])]
        defs, body = "", ""
        for p, s in parts:
            d, b = J.part(t, p, s, f"{prefix}{p}")
            defs += d
            body += b
        # each jewel framed on its own: the bangle is wider than tall, the ring the other way
        return defs, place(body, (-108, -60, 108, 110) if t == 0 else (-135, -100, 135, 130), size)

    for t, name in enumerate(("btB", "btR")):
        d, pic = jewel(t, 150, "y")
        art(f"jewelry/ui/type_{t}.svg", ui.choice_card(210, 210, f'<g transform="translate(0 -16)">{pic}</g>', d))
        SYM[f"LjTypeBtn_{t}"] = {"frames": [frame(f"{ART}/jewelry/ui/type_{t}.svg", [-107, -107], children=[
            text("txtLabel", -95, 62, 190, 32, J.TYPE_NAMES[t], 24, PLUM)])]}
    # The panel holds the title band and the two cards with the same margin above and below
    # them, and beside them, as the Shoes types' panel, so no empty band is left round them.
    art("jewelry/ui/select.svg", ui.panel(540, 340))
    SYM["LjSelect"] = {"frames": [frame(f"{ART}/jewelry/ui/select.svg", [-272, -172], children=[
        text("txtTitle", -250, -161, 500, 38, "Bracelet or ring?", 28, PLUM),
        child("btB", "LjTypeBtn_0", -130, 28), child("btR", "LjTypeBtn_1", 130, 28)])]}
    for p in range(3):
        frames = []
        for t in range(2):
            s = [[3, 1, 4], [3, 3, 2]][t][p]
            d, b = J.part(t, p, s, "a")
            if p == 0:
                gd, gb = J.model(t, 0 if t == 0 else 1, "g")
                b, d = f'<g opacity="0.3">{gb}</g>{b}', gd + d
            pic = place(b, _jewel_box(t, p, s), 62)
            art(f"jewelry/ui/piecebtn_{t}_{p}.svg", ui.round_button(pic, d))
            frames.append(frame(f"{ART}/jewelry/ui/piecebtn_{t}_{p}.svg", [-47, -47], children=[
                child("mcV", "StSetMark", 32, -32, touch=False)]))
        SYM[f"LjPartBtn_{p}"] = {"frames": frames}

    def jewel_wish(k):
        d, pic = jewel(k, 100, "w")
        return wish_picture(f"jewelry/ui/wish_{k}.svg", pic, d), JEWEL_WISHES[k]
    dialog("LjDialogBox", "LjDialogText", 2, jewel_wish)
    SYM["StBuyJewelry"] = {"frames": [frame(children=[child("mcItem", f"LjThumb_{p}", -84, -84, scale=1.3)])
                                      for p in range(3)]}
    SYM["level_jewelry"] = {"frames": [frame(children=[
        child("mcBg", "LdBackground", touch=True),
        child("mcBijuterie", "LjBijuterie", 300, 330, scale=1.45),
        child("bt_0", "LjPartBtn_0", 620, 210, visible=False),
        child("bt_1", "LjPartBtn_1", 620, 320, visible=False),
        child("bt_2", "LjPartBtn_2", 620, 430, visible=False),
        child("mcShopLevel", "StShopPanel", 700, 125, visible=False),
        text("txtCat", 700, 80, 314, 38, "", 26, PLUM),
        child("btBackCat", "StBtBackCat", 130, 548, visible=False),
        child("btModify", "StBtModify", 330, 548, visible=False),
        child("btBack", "StBtBack", 130, 470, visible=False),
        child("mcSelect", "LjSelect", 512, 300, visible=False),
        child("mcDialogBox", "LjDialogBox", 512, 300)])]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
    kit.OUT_DIR = os.path.join(root, "assets", "art")
    out = os.path.join(kit.OUT_DIR, ART)
    if os.path.isdir(out):
        shutil.rmtree(out)  # only what this run draws stays
    # One manifest a station (and one for what they share): the game parses its manifests side
    # by side before the first frame, so no one of them should be the long pole.
    # They are read when a station level first opens, not at start (library/later/).
    lib = os.path.join(root, "assets", "library", "later")
    os.makedirs(lib, exist_ok=True)
    for name, draw in (("levelstations", common), ("levelshoes", shoes_art), ("levelwatches", watches_art),
                       ("leveljewelry", jewelry_art)):
        SYM.clear()
        draw()
        with open(os.path.join(lib, f"{name}.json"), "w", encoding="utf-8", newline="\n") as fh:
            # Written compact: the generator is what a person reads, and the game parses less.
            json.dump({"symbols": SYM}, fh, separators=(",", ":"), ensure_ascii=False)
            fh.write("\n")


if __name__ == "__main__":
    main()
