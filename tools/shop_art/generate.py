#!/usr/bin/env python3
"""Draws the shop, the hall's decorations and the constructions, and writes their manifests.

    python3 tools/shop_art/generate.py [REPO]

Writes the pictures under assets/art/ (lobby/decor, lobby/hall, lobby/stations, shop),
the shop's own manifest assets/library/later/shop.json (the panel, its pages and cards), the
hall's styles and construction pop-ups in assets/library/later/hall.json, the Wedding item cards
in assets/library/later/wedding_items.json, and puts the decorations, the delete marker and the
construction bar into assets/library/lobby.json and the panel into cover.json. Standard library
only; the output is the same on every run. Run tools/manifest_sizes.py after it.
"""
import json
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import construction  # noqa: E402
import decor  # noqa: E402
import shopui  # noqa: E402
from kit import Out, PLUM, WHITE  # noqa: E402

STATIONS = ["StatieHair", "StatieMake", "StatieMani", "StatiePedi", "StatieSol"]
STATION_NAMES = ["Dressup", "Shoes", "Watches", "Jewelry", "Wedding"]
DEC_NAMES = ["Flowers", "Statues", "Paintings", "Reception", "Chairs", "Entrance", "Floor", "Wall"]
NR_DEC = [20, 24, 10, 5, 5, 5, 12, 20]
DEC_PAGES = ["cat_flori", "cat_statui", "cat_tablouri", "cat_receptie", "cat_scaune", "cat_intrari", "cat_podele", "cat_pereti"]
LEVEL_PAGES = ["cat_st_hair", "cat_st_make", "cat_st_mani", "cat_st_ped", "cat_st_sol"]
GROUP_PAGES = ["cat_hair_cat", "cat_make_cat", "cat_mani_cat", "cat_ped_cat"]
ITEM_PAGES = [["cat_bag_el", "cat_dress_el", "cat_hat_el", "cat_pants_el", "cat_skirt_el", "cat_top_el", "cat_shoes_el"],
              ["cat_adidas_el", "cat_boots_el", "cat_heels_el"],
              ["cat_arrow_el", "cat_belt_el", "cat_dial_el", "cat_frames_el"],
              ["cat_acc_el", "cat_dec_el", "cat_shape_el"]]
GROUP_NAMES = [["Bags", "Dresses", "Hats", "Pants", "Skirts", "Tops", "Shoes"], ["Sneakers", "Boots", "Heels"],
               ["Hands", "Belts", "Dials", "Frames"], ["Charms", "Gems", "Shapes"]]
# The item pictures each group's list uses, as the levels name them.
THUMBS = [[f"DressThumb_{g}" for g in range(7)], [f"LsThumb_{g}" for g in range(3)],
          [f"LwThumb_{g}" for g in range(4)], [f"LjThumb_{g}" for g in range(3)], ["WeddThumb_0"]]
ITEM_COUNTS = [[40, 40, 40, 32, 40, 40, 40], [30, 30, 30], [5, 25, 18, 25], [45, 20, 33], [25]]
# How big each decoration kind's picture stands on its card.
DEC_SCALE = [1.05, 0.64, 0.84, 0.3, 0.13, 0.32, 0.85, 0.85]
FLOORS, WALLS = 12, 20
COL, ROW = 120, 134


def text(name, x, y, w, h, s, size=18, colour=PLUM, align="centre", multiline=False):
    t = {"text": s, "size": size, "colour": colour, "align": align, "width": w, "height": h}
    if multiline:
        t["multiline"] = True
    return {"name": name, "x": x, "y": y, "touch": False, "text": t}


def art(path, origin=None, children=None, **extra):
    fr = {"art": path}
    if origin is not None:
        fr["origin"] = origin
    if children:
        fr["children"] = children
    fr.update(extra)
    return fr


class Gen:
    def __init__(self, root):
        self.root = root
        self.out = Out(root)
        self.lib = os.path.join(root, "assets", "library")
        have = set()
        for folder in (self.lib, os.path.join(self.lib, "later")):
            for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
                if name.endswith(".json") and name not in ("shop.json", "hall.json", "wedding_items.json"):
                    with open(os.path.join(folder, name), encoding="utf-8") as fh:
                        have |= set(json.load(fh)["symbols"])
        self.known = have

    # --- pictures --------------------------------------------------------------------------
    def draw(self):
        o = self.out
        for k in range(20):
            o.svg(f"lobby/decor/flower_{k + 1}.svg", decor.flower(k))
        for k in range(24):
            o.svg(f"lobby/decor/statue_{k + 1}.svg", decor.statue(k))
        for k in range(10):
            o.svg(f"lobby/decor/painting_{k + 1}.svg", decor.painting(k))
        o.svg("lobby/decor/del_btn.svg", decor.del_button())
        for kind, (w, h) in {"f": (80, 80), "s": (100, 140), "t": (90, 100)}.items():
            o.svg(f"lobby/decor/del_ring_{kind}.svg", decor.marker_ring(w + 8, h + 8))
        hall = os.path.join(self.root, "assets", "art", "lobby", "hall")
        for name in ("receptie", "scaune", "usa"):
            with open(os.path.join(hall, f"{name}_1.svg"), encoding="utf-8") as fh:
                first = fh.read()
            for s in range(1, 5):
                o.svg(f"lobby/hall/{name}_{s + 1}.svg", decor.restyle(first, s, decor.style_ornament(name, s)))
            if name == "scaune":
                # The arms stand in front of a seated customer: a layer of its own over the
                # customers, in every style's colours.
                front = decor.chair_front(first)
                for s in range(5):
                    o.svg(f"lobby/hall/scaune_front_{s + 1}.svg", decor.restyle(front, s) if s else front)
        first_pattern = None
        for r in range(4):
            for c in range(4):
                with open(os.path.join(hall, f"podea_{r}_{c}.svg"), encoding="utf-8") as fh:
                    tile = fh.read()
                if first_pattern is None:
                    first_pattern = re.search(r'<pattern id="tiles".*?</pattern>', tile, re.S).group(0)
                for s in range(1, FLOORS):
                    o.svg(f"lobby/hall/podea{s + 1}_{r}_{c}.svg", decor.restyle_floor(tile, s))
        for s in range(FLOORS):
            o.svg(f"shop/swatch/floor_{s + 1}.svg", decor.floor_swatch(s, first_pattern))
        for side in ("back", "left", "right"):
            for i in range(4):
                with open(os.path.join(hall, f"pereti_{side}_{i}.svg"), encoding="utf-8") as fh:
                    tile = fh.read()
                for s in range(1, WALLS):
                    o.svg(f"lobby/hall/pereti{s + 1}_{side}_{i}.svg", decor.restyle_wall(tile, s))
        for s in range(WALLS):
            o.svg(f"shop/swatch/wall_{s + 1}.svg", decor.wall_swatch(s))
        o.svg("lobby/stations/bara_upgrade.svg", construction.bar())
        o.svg("lobby/stations/bara_fill.svg", construction.fill())
        o.svg("lobby/stations/bt_speed.svg", construction.speed_button())
        for i in range(4):
            o.svg(f"lobby/stations/builder_{i + 1}.svg", construction.builder(i))
        o.svg("lobby/hud/pop_speed.svg", construction.pop_speed())
        o.svg("lobby/hud/pop_speed_watch_1.svg", construction.watch_button(True))
        o.svg("lobby/hud/placa.svg", shopui.plate())
        o.svg("shop/panel.svg", shopui.panel())
        o.svg("shop/tab_1.svg", shopui.tab(False))
        o.svg("shop/tab_2.svg", shopui.tab(True))
        o.svg("shop/back.svg", shopui.back_button())
        o.svg("shop/slider.svg", shopui.slider())
        for kind in ("price", "name", "level"):
            o.svg(f"shop/card_{kind}.svg", shopui.card(kind))
        o.svg("shop/coin.svg", shopui.coin())
        o.svg("shop/watch_1.svg", shopui.watch(1))
        o.svg("shop/watch_2.svg", shopui.watch(2))
        o.svg("shop/watch_icon.svg", shopui.watch_icon())

    # --- the lobby's manifest ----------------------------------------------------------------
    def lobby(self):
        path = os.path.join(self.lib, "lobby.json")
        with open(path, encoding="utf-8") as fh:
            doc = json.load(fh)
        s = doc["symbols"]
        s["McDelBtn"] = {"frames": [art("lobby/decor/del_btn.svg", [-18, -18])]}
        boxes = {"f": (80, 80, "SlotFloare", "flower", 20, "slot_f"), "s": (100, 140, "SlotStatuie", "statue", 24, "slot_s"),
                 "t": (90, 100, "SlotTablou", "painting", 10, "slot_t")}
        for kind, (w, h, symbol, pic, n, marker) in boxes.items():
            ring = f"McDel_{kind}"
            # The marker rings the slot; its button sits on the top right corner, inside the slot.
            s[ring] = {"frames": [art(f"lobby/decor/del_ring_{kind}.svg", [-(w + 8) / 2, -(h + 8) / 2],
                                      [{"name": "mc", "symbol": "McDelBtn", "x": w / 2 - 14, "y": -h / 2 + 14}])]}
            mark = [{"name": "mcDel", "symbol": ring, "alpha": 0}]
            frames = [art(f"lobby/hall/{marker}.svg", [-w / 2, -h / 2], mark)]
            frames += [art(f"lobby/decor/{pic}_{k + 1}.svg", [-w / 2, -h / 2], mark) for k in range(n)]
            s[symbol] = {"frames": frames}
        origins = {"Receptie": [-165, -130], "Scaune": [-420, -160], "Usa": [-60, -135]}
        for symbol, name in (("Receptie", "receptie"), ("Scaune", "scaune"), ("Usa", "usa")):
            s[symbol] = {"frames": [art(f"lobby/hall/{name}_{i + 1}.svg", origins[symbol]) for i in range(5)]}
        # The chairs' arms, over the seated customers and in the chairs' place; a tap on an arm
        # still reaches the customer in the chair.
        s["ScauneFront"] = {"frames": [art(f"lobby/hall/scaune_front_{i + 1}.svg", decor.CHAIR_FRONT_ORIGIN)
                                       for i in range(5)]}
        hall = s["LobbyHall"]["frames"][0]["children"]
        hall[:] = [c for c in hall if c.get("name") != "scauneFront"]
        chairs = next(c for c in hall if c.get("name") == "scaune")
        last_seat = max(i for i, c in enumerate(hall) if c.get("name", "").startswith("clientS_"))
        hall.insert(last_seat + 1, {"name": "scauneFront", "symbol": "ScauneFront", "x": chairs["x"], "y": chairs["y"],
                                    "touch": False})
        podea = s["Podea"]["frames"][0]["children"]
        frames = [{"children": podea}]
        for st in range(2, FLOORS + 1):
            frames.append({"children": [dict(c, symbol=c["symbol"].replace("PodeaTile_", f"PodeaTile{st}_")) for c in podea]})
        s["Podea"] = {"frames": frames}
        pereti = s["Pereti"]["frames"][0]["children"]
        frames = [{"children": pereti}]
        for st in range(2, WALLS + 1):
            frames.append({"children": [dict(c, symbol=wall_symbol(c["symbol"], st)) for c in pereti]})
        s["Pereti"] = {"frames": frames}
        # The construction bar: a track whose fill slides from -180 to 0, the time and the
        # speed-up button. The track clips the fill (the lobby sets the clip).
        s["BaraFill"] = {"frames": [art("lobby/stations/bara_fill.svg", [0, -8])]}
        s["BaraTrack"] = {"frames": [{"children": [{"name": "mcMask", "symbol": "BaraFill", "x": -180}]}]}
        s["BtSpeed"] = {"frames": [art("lobby/stations/bt_speed.svg", [-22, -22])]}
        s["BaraUpgrade"] = {"frames": [art("lobby/stations/bara_upgrade.svg", [-142, -22], [
            {"name": "mcTrack", "symbol": "BaraTrack", "x": -125, "touch": False},
            text("txt_Min", 58, -12, 30, 24, "10", 18, PLUM, "right"),
            text("txt_Sec", 92, -12, 30, 24, "00", 18, PLUM, "left"),
            {"name": "btSpeed", "symbol": "BtSpeed", "x": 152}])]}
        # The placing plate: the question on the left, accept and reject side by side in the
        # plate's rounded right end, clear of each other and of its edge.
        half = shopui.PLATE_W // 2
        s["HudPlaca"] = {"frames": [art("lobby/hud/placa.svg", [-half - 4, -shopui.PLATE_H // 2 - 4], [
            text("txtInfo", -half + 20, -14, 190, 28, "Place it here?", 20),
            {"name": "but_v", "symbol": "BtAccept", "x": half - 120},
            {"name": "but_x", "symbol": "BtReject", "x": half - 44}])]}
        for st in STATIONS:
            for fr in s[st]["frames"]:
                for c in fr.get("children", []):
                    if c["name"] == "mcBaraUpgrade":
                        c.clear()
                        c.update({"name": "mcBaraUpgrade", "symbol": "BaraUpgrade", "x": -6, "y": 138})
        write_json(path, doc)

    def hall_later(self):
        s = {}
        for st in range(2, FLOORS + 1):
            for r in range(4):
                for c in range(4):
                    s[f"PodeaTile{st}_{r}_{c}"] = {"frames": [art(f"lobby/hall/podea{st}_{r}_{c}.svg")]}
        for st in range(2, WALLS + 1):
            for side, sym in (("back", "PeretiBack_"), ("left", "Pereti_left_"), ("right", "Pereti_right_")):
                for i in range(4):
                    s[wall_symbol(f"{sym}{i}", st)] = {"frames": [art(f"lobby/hall/pereti{st}_{side}_{i}.svg")]}
        s["animConstructor"] = {"autoplay": True, "loop": True,
                                "frames": [dict(art(f"lobby/stations/builder_{i + 1}.svg", [-40, -48]), span=6) for i in range(4)]}
        s["PopSpeedWatch"] = {"frames": [art("lobby/hud/pop_speed_watch_1.svg", [-74, -28], [
            # The word starts a clear gap right of the play icon, whose box ends at -26.
            text("txtWatch", -14, -16, 80, 26, "Watch", 20, WHITE, "left")])]}
        s["popSpeed"] = {"frames": [art("lobby/hud/pop_speed.svg", [-212, -122], [
            text("txtTitle", -180, -90, 360, 34, "Build it now?", 26),
            text("txtInfo", -104, -22, 290, 64, "Watch a video and the building is finished at once.", 18, "#3A2E39", "left", True),
            {"name": "btWatch", "symbol": "PopSpeedWatch", "x": 60, "y": 76},
            {"name": "btX", "symbol": "BtX", "x": 186, "y": -96}])]}
        write_json(os.path.join(self.lib, "later", "hall.json"), {"symbols": s})

    def wedding_later(self):
        # The Wedding level's material cards (tools/wedding_art), so the shop sells the very
        # fabrics the level cuts its pieces from.
        s = {"WeddThumb_0": {"frames": [art(f"levelwedding/materials/card_{i + 1}.svg", [0, 0]) for i in range(25)]}}
        write_json(os.path.join(self.lib, "later", "wedding_items.json"), {"symbols": s})

    # --- the shop's manifest -----------------------------------------------------------------
    def thumb(self, station, group):
        name = THUMBS[station][group]
        return name if name in self.known or station == 4 else None

    def shop(self):
        s = {}
        decs = []
        for k in range(8):
            if k == 0:
                pics = [f"lobby/decor/flower_{i + 1}.svg" for i in range(20)]
                org = [-40, -40]
            elif k == 1:
                pics, org = [f"lobby/decor/statue_{i + 1}.svg" for i in range(24)], [-50, -70]
            elif k == 2:
                pics, org = [f"lobby/decor/painting_{i + 1}.svg" for i in range(10)], [-45, -50]
            elif k == 3:
                pics, org = [f"lobby/hall/receptie_{i + 1}.svg" for i in range(5)], [-165, -100]
            elif k == 4:
                pics, org = [f"lobby/hall/scaune_{i + 1}.svg" for i in range(5)], [-375, -85]
            elif k == 5:
                pics, org = [f"lobby/hall/usa_{i + 1}.svg" for i in range(5)], [-80, -135]
            elif k == 6:
                pics, org = [f"shop/swatch/floor_{i + 1}.svg" for i in range(FLOORS)], [-50, -50]
            else:
                pics, org = [f"shop/swatch/wall_{i + 1}.svg" for i in range(WALLS)], [-50, -50]
            s[f"DecThumb_{k}"] = {"frames": [art(p, org) for p in pics]}
            decs.append(pics)
        for i, st in enumerate(STATIONS):
            s[f"StationThumb_{i}"] = {"frames": [art(f"lobby/stations/{st}_{l + 2}.svg", [-170, -170]) for l in range(5)]}
        s["WatchIconShop"] = {"frames": [art("shop/watch_icon.svg", [-13, -9])]}
        s["WatchShop"] = {"frames": [
            art("shop/watch_1.svg", [-48, -15], [{"name": "mcPic", "symbol": "WatchIconShop", "x": -26},
                                                  text("txtWatch", -12, -12, 54, 24, "Free", 18, WHITE, "left")]),
            art("shop/watch_2.svg", [-48, -15], [text("txtWatch", -40, -12, 80, 24, "", 18, WHITE)])]}
        s["ShopCoin"] = {"frames": [art("shop/coin.svg", [-10, -10])]}
        # The price is centred on the whole strip, so "owned" (no coin) sits in its middle and a
        # number still clears the coin at the strip's left end.
        coin = {"name": "mcCoin", "symbol": "ShopCoin", "x": shopui.COIN_AT[0], "y": shopui.COIN_AT[1], "touch": False}
        price = text("txtPret", 8, 97, 96, 24, "", 18)
        for k in range(8):
            s[f"ShopCardDec_{k}"] = {"frames": [art("shop/card_price.svg", [0, 0], [
                {"name": "pic", "symbol": f"DecThumb_{k}", "x": 56, "y": 50, "scale": DEC_SCALE[k], "touch": False}, coin, price])]}
        tag_x, tag_y, tag_w, tag_h = shopui.LEVEL_TAG
        for i in range(5):
            s[f"ShopCardLevel_{i}"] = {"frames": [art("shop/card_level.svg", [0, 0], [
                # Named by level: a child of one name and symbol would keep the first state's.
                {"name": f"mcLevel{l + 1}", "symbol": f"StationThumb_{i}", "x": 56, "y": 65, "scale": 0.185, "state": l + 1, "touch": False},
                text("txtLevel", tag_x, tag_y + 1, tag_w, tag_h - 2, f"Level {l + 1}", 15, PLUM),
                coin, price]) for l in range(5)]}
        for st in range(5):
            for g, n in enumerate(ITEM_COUNTS[st]):
                t = self.thumb(st, g)
                if t is None:
                    continue
                s[f"ShopCardItem_{st}_{g}"] = {"frames": [art("shop/card_price.svg", [0, 0], [
                    {"name": "pic", "symbol": t, "x": 11, "y": 2, "scale": 0.74, "touch": False}, coin, price,
                    {"name": "btWatch", "symbol": "WatchShop", "x": 56, "y": 109, "visible": False}])]}
        # Category cards: one state per button, each with its own picture and name.
        cat_pics = [[(f"DecThumb_{k}", 1 if k > 2 else 3, DEC_SCALE[k]) for k in range(8)],
                    [(f"StationThumb_{i}", 1, 0.27) for i in range(5)],
                    [self.group_pic(i) for i in range(5)]]
        names = [DEC_NAMES, STATION_NAMES, STATION_NAMES]
        for c in range(3):
            s[f"ShopCat_{c}"] = {"frames": [art("shop/card_name.svg", [0, 0], [
                {"name": "pic", "symbol": sym, "x": pos(sym)[0], "y": pos(sym)[1], "state": state, "scale": sc, "touch": False},
                text("txtName", 8, 97, 96, 24, names[c][i], 18)]) for i, (sym, state, sc) in enumerate(cat_pics[c])]}
        for st in range(4):
            frames = []
            for g, nm in enumerate(GROUP_NAMES[st]):
                t = self.thumb(st, g)
                kids = [text("txtName", 8, 97, 96, 24, nm, 18)]
                if t is not None:
                    kids.insert(0, {"name": "pic", "symbol": t, "x": 11, "y": 2, "scale": 0.74, "state": 3, "touch": False})
                frames.append(art("shop/card_name.svg", [0, 0], kids))
            s[f"ShopGroup_{st}"] = {"frames": frames}
        # Pages.
        s["cat_dec"] = row_page([("ShopCat_0", i + 1) for i in range(8)])
        s["cat_statii"] = row_page([("ShopCat_1", i + 1) for i in range(5)])
        s["cat_elem"] = row_page([("ShopCat_2", i + 1) for i in range(5)])
        for k in range(8):
            s[DEC_PAGES[k]] = grid_page(f"ShopCardDec_{k}", NR_DEC[k])
        for i in range(5):
            s[LEVEL_PAGES[i]] = row_page([(f"ShopCardLevel_{i}", l + 1) for l in range(5)])
        for st in range(4):
            s[GROUP_PAGES[st]] = row_page([(f"ShopGroup_{st}", g + 1) for g in range(len(GROUP_NAMES[st]))])
            for g, page in enumerate(ITEM_PAGES[st]):
                if f"ShopCardItem_{st}_{g}" in s:
                    s[page] = grid_page(f"ShopCardItem_{st}_{g}", ITEM_COUNTS[st][g])
        s["cat_wedd_el"] = grid_page("ShopCardItem_4_0", 25)
        # The panel.
        tabs = []
        for name, x, label in (("bt_dec", -400, "Decor"), ("bt_st", -256, "Stations"), ("bt_el", -112, "Items")):
            s[f"ShopTab_{name}"] = {"frames": [
                art("shop/tab_1.svg", [-70, -26], [text("txtTab", -64, -14, 128, 26, label, 20, PLUM)]),
                art("shop/tab_2.svg", [-70, -26], [text("txtTab", -64, -14, 128, 26, label, 20, WHITE)])]}
            tabs.append({"name": name, "symbol": f"ShopTab_{name}", "x": x, "y": -214})
        s["ShopBack"] = {"frames": [art("shop/back.svg", [-26, -26])]}
        s["ShopSlider"] = {"frames": [art("shop/slider.svg", [-482, -9])]}
        s["ShopMc"] = {"frames": [art("shop/panel.svg", [-512, -252], tabs + [
            {"name": "bt_back", "symbol": "ShopBack", "x": 380, "y": -214},
            {"name": "bt_close", "symbol": "BtX", "x": 462, "y": -216},
            {"name": "scrollMc", "x": -480, "y": -184},
            {"name": "sliderMc", "symbol": "ShopSlider", "y": 104},
            {"name": "mcSageata", "symbol": "SageataHall", "x": -420, "y": -110, "visible": False, "touch": False}])]}
        write_json(os.path.join(self.lib, "later", "shop.json"), {"symbols": s})

    def group_pic(self, station):
        if station == 4:
            return ("WeddThumb_0", 1, 0.74)
        t = self.thumb(station, {0: 1, 1: 2, 2: 2, 3: 0}[station])
        return (t, 3, 0.74) if t else (f"StationThumb_{station}", 1, 0.27)

    def cover(self):
        # The cover's manifest is laid out by hand: the panel's line goes in as text.
        path = os.path.join(self.lib, "cover.json")
        with open(path, encoding="utf-8") as fh:
            lines = fh.read().split("\n")
        lines = [ln for ln in lines if '"name": "mcShop"' not in ln]
        popdel = next(i for i, ln in enumerate(lines) if '"name": "popDelete"' in ln)
        indent = lines[popdel][:len(lines[popdel]) - len(lines[popdel].lstrip())]
        lines.insert(popdel + 1, indent + '{"name": "mcShop", "symbol": "ShopMc", "x": 512, "y": 1000},')
        with open(path, "w", encoding="utf-8", newline="\n") as fh:
            fh.write("\n".join(lines))


def pos(sym):
    # Centred pictures (decorations, stations) stand in the card's middle; item cards are
    # drawn from their top left.
    if sym.startswith(("DecThumb", "StationThumb")):
        return (56, 50)
    return (11, 2)


def grid_page(card, n):
    kids = [{"name": f"bt_{i}", "symbol": card, "x": 4 + (i // 2) * COL, "y": 4 + (i % 2) * ROW} for i in range(n)]
    return {"frames": [{"children": kids}]}


def row_page(cards):
    x0 = max(4, (960 - len(cards) * COL) // 2 + 4)
    return {"frames": [{"children": [{"name": f"bt_{i}", "symbol": c, "state": st, "x": x0 + i * COL, "y": 70}
                                     for i, (c, st) in enumerate(cards)]}]}


def wall_symbol(sym, style):
    return sym.replace("PeretiBack_", f"PeretiBack{style}_").replace("Pereti_left_", f"Pereti{style}_left_") \
              .replace("Pereti_right_", f"Pereti{style}_right_")


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        json.dump(doc, fh, indent=1, ensure_ascii=False)
        fh.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    g = Gen(root)
    g.draw()
    g.lobby()
    g.hall_later()
    g.wedding_later()
    g.shop()
    g.cover()
    subprocess.run([sys.executable, os.path.join(root, "tools", "manifest_sizes.py"), os.path.join(root, "assets")], check=True)
    print(f"{g.out.written} pictures")


if __name__ == "__main__":
    main()
