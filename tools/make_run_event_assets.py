#!/usr/bin/env python3
"""Writes the run event's scene files (panel, shop, help, restart, purchase, pool, win panel) into assets/."""
import json
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def node(kind, name, pos=None, size=None, **kw):
    n = {"type": kind, "name": name}
    if pos is not None:
        n["pos"] = pos
    if size is not None:
        n["size"] = size
    n.update(kw)
    return n


def text(name, pos, size=(300, 40)):
    return node("Text", name, list(pos), list(size), text="")


def button(name, pos, tag, size=(200, 80), label=True, **kw):
    children = [text("Text", (size[0] / 2, size[1] / 2), (size[0] - 20, 40))] if label else []
    return node("Button", name, list(pos), list(size), tag=tag, children=children, **kw)


def sprite(name, pos, size, picture, **kw):
    return node("Sprite", name, list(pos), list(size), picture=picture, **kw)


def write(path, root, frames):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"root": root, "timeline": {"frames": frames}}, f, indent=1)
        f.write("\n")


def include(path, target):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"include": target}, f, indent=1)
        f.write("\n")


def popup(name, main_children, frames):
    return node("Node", name, None, [1280, 720], children=[
        node("Node", "Panel_Bg", None, [1280, 720]),
        node("Node", "Panel_Main", [640, 360], None, children=main_children)]), frames


def title():
    return [sprite("Image_Title", (0, 230), (300, 60), "run_event/title.png",
                   children=[text("Text", (150, 30), (280, 40))]),
            text("Text_Title", (0, 230))]


def main():
    pics = ["title.png", "slot.png", "chest.png", "chest_last.png", "flag.png", "ticket.png", "bar.png", "bg.png"]
    src = os.path.join(ROOT, "magic_pair")
    os.makedirs(os.path.join(ROOT, "run_event"), exist_ok=True)
    for p, s in zip(pics, ["title.png", "marker.png", "chest.png", "chest_last.png", "marker.png", "ticket.png",
                           "bar.png", "bg.png"]):
        shutil.copyfile(os.path.join(src, s), os.path.join(ROOT, "run_event", p))

    write("run_event/stage.csb", node("Node", "StageRoot", children=[
        sprite("Image_Stage", (0, 0), (50, 50), "run_event/slot.png")]), 41)
    write("run_event/chest.csb", node("Node", "ChestRoot", children=[
        sprite("Image_Chest", (0, 0), (60, 60), "run_event/chest.png")]), 41)
    write("run_event/chest_last.csb", node("Node", "ChestRoot", children=[
        sprite("Image_Chest", (0, 0), (70, 70), "run_event/chest_last.png")]), 41)

    # The panel: eight stage slots on a row, a chest above every second one, the marker on the slots.
    slot_x = [-420, -300, -180, -60, 60, 180, 300, 420]
    track = [node("ProjectNode", "Node_FlowerHolder%d" % i, [x, -20], None, file="run_event/stage.csb")
             for i, x in enumerate(slot_x)]
    track += [node("ProjectNode", "Node_Chest%d" % j, [slot_x[2 * j + 1], 60], None,
                   file="run_event/chest.csb" if j < 3 else "run_event/chest_last.csb") for j in range(4)]
    track.append(node("Node", "Node_ProgressGroup", [0, 0], None, children=[
        sprite("Image_Flag", (slot_x[0], -20), (40, 40), "run_event/flag.png")]))
    root, frames = popup("RunMiniGamePanel", title() + track + [
        node("Node", "Node_Curtain", [0, 120]),
        node("Node", "Node_Balance", [-400, -170], None, children=[
            sprite("Image_Ticket", (0, 0), (40, 40), "run_event/ticket.png"), text("Text", (80, 0), (120, 40))]),
        text("Text_Price", (0, -120)),
        text("Text_TicketHint", (0, -80), (500, 50)),
        text("Text_Countdown", (400, 230), (200, 40)),
        button("Button_Close", (560, 300), 0, (80, 80), label=False),
        button("Button_Help", (460, 300), 2, (80, 80), label=False),
        button("Button_GetTickets", (400, -250), 3, (160, 80), label=False),
        button("Button_Play", (0, -250), 1, (240, 90))], 361)
    write("run_event/panel.csb", root, frames)

    packs = [node("Node", "Node%d" % i, [(i - 2) * 320, -100], None, children=[
        sprite("Image_Pack", (0, 80), (160, 160), "run_event/ticket.png"),
        button("Button_PackClaim", (0, -60), i, (220, 80))]) for i in (1, 2, 3)]
    root, frames = popup("RunMiniGameShop", title() + [
        button("Button_Close", (560, 300), 0, (80, 80), label=False),
        node("Node", "Text_Message", [0, 0], None, children=packs)], 184)
    write("run_event/shop.csb", root, frames)

    root, frames = popup("RunMiniGameHelp", [
        sprite("Image_HelpTitle", (0, 230), (300, 60), "run_event/title.png"), text("Text_Title", (0, 230)),
        button("Button_Close", (560, 300), 0, (80, 80), label=False),
        text("Text_Rule1", (-400, 0), (360, 200)), text("Text_Rule2", (0, 0), (360, 200)),
        text("Text_Rule3", (400, 0), (360, 200))], 141)
    write("run_event/help.csb", root, frames)

    # Restart offer after the eighth stage (theme 3 and the default; other themes share older files).
    root, frames = popup("RunMiniGameRestart", title() + [
        button("Button_Close", (360, 220), 0, (80, 80), label=False),
        text("Text_Board", (0, 40), (600, 120)),
        button("Button_Action", (0, -160), 1, (240, 90))], 101)
    write("Theme3/LayerMonkeyRunRestart1.csb", root, frames)
    include("neighbour/trav_welcome.csb", "Theme3/LayerMonkeyRunRestart1.csb")

    root, frames = popup("RunMiniGamePurchase", title() + [
        button("Button_Close", (360, 220), 0, (80, 80), label=False),
        node("Node", "Image_Plate", [0, 20], None, children=[
            node("Node", "Node_GoodsItem", [-200, 0]), node("Node", "Node_GoodsCoins", [0, 0]),
            node("Node", "Node_GoodsTickets", [200, 0])]),
        button("Button_Action", (0, -160), 1, (240, 90))], 101)
    write("Theme3/LayerMiniGamePurchaseComplete.csb", root, frames)
    for f in ["transitive/flus_font.csb", "yip/trav_deer.csb", "neighbour/trav_lost.csb",
              "everyone/ole_encapsulation.csb", "finalization/ole_golf.csb", "boss/nest_bestseller.csb"]:
        include(f, "Theme3/LayerMiniGamePurchaseComplete.csb")

    # The level screen's pool and the flying ticket.
    write("run_event/pool.csb", node("Node", "Node_RunTickets", children=[
        sprite("Image_Ticket", (0, 0), (40, 40), "run_event/ticket.png"),
        node("Node", "Node_TicketCount", [40, 0], None, children=[text("Text", (0, 0), (80, 30))])]), 41)
    write("run_event/ticket.csb", node("Node", "Root", children=[
        sprite("Image_Ticket", (0, 0), (30, 30), "run_event/ticket.png")]), 0)

    # The level-win panel.
    write("run_event/win_panel.csb", node("Node", "Root", children=[
        node("Node", "Node_RewardBoard", [0, 0], None, children=[
            text("Text_PanelTitle", (0, 40), (200, 40)),
            text("Text_WatchCount", (260, 0), (200, 40)),
            node("LoadingBar", "LoadingBar_Tickets", [111, 0], [222, 20], picture="run_event/bar.png", percent=0),
            node("Node", "Node_BarHolder", [0, 0], None, children=[
                sprite("Image_Marker", (0, 0), (30, 30), "run_event/flag.png")]),
            node("Node", "Node_FullChest", [-40, 0], None, children=[
                sprite("Image_Badge", (0, 0), (40, 40), "run_event/chest.png"), text("Text", (0, -10), (60, 30))])])]),
        276)
    return 0


if __name__ == "__main__":
    sys.exit(main())
