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
    run_screens()
    return 0


def run_screens():
    """The screens over a run: HUD, background, banana counter, hints, win, revive, settings and quit."""
    src = os.path.join(ROOT, "magic_pair")
    os.makedirs(os.path.join(ROOT, "run_screens"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Particles"), exist_ok=True)
    for i in range(1, 5):
        shutil.copyfile(os.path.join(src, "badge.png"), os.path.join(ROOT, "Particles", "coloured_ribbon_l%d.png" % i))
    for p, s in [("banana.png", "ticket.png"), ("far.png", "bg.png"), ("near.png", "back.png"), ("needle.png", "marker.png"),
                 ("rays.png", "cover.png"), ("bar.png", "bar.png"), ("mark.png", "badge.png"), ("hand.png", "marker.png"),
                 ("off.png", "price.png")]:
        shutil.copyfile(os.path.join(src, s), os.path.join(ROOT, "run_screens", p))

    def counter(name, pos):
        return node("Node", name, list(pos), None, children=[
            sprite("Image_Icon", (-40, 0), (40, 40), "run_screens/banana.png"),
            node("Button", "Button_Counter", [40, 0], [140, 50], tag=-1, children=[text("Text", (70, 25), (120, 40))])])

    write("run_screens/banana_counter.csb", node("Node", "Root"), 41)
    write("run_screens/banana.csb", node("Node", "Root", children=[
        sprite("Image_Banana", (0, 0), (40, 40), "run_screens/banana.png")]), 12)
    write("run_screens/hud_marker.csb", node("Node", "Root"), 31)

    write("run_screens/hud.csb", node("Node", "RunHudRoot", None, [1280, 720], children=[
        node("Node", "Node_Pip", [540, 680], None, children=[
            node("LoadingBar", "LoadingBar_Progress", [110, 0], [220, 20], picture="run_screens/bar.png", percent=0),
            sprite("Node_ProgressMarker", (12.7, 0), (30, 30), "run_screens/needle.png")]),
        node("Node", "Node_BananaBoard", [90, 680], None, children=[
            sprite("Image_Banana", (0, 0), (40, 40), "run_screens/banana.png"), text("Text_RunBananas", (70, 0), (100, 40))]),
        button("Button_Settings", (1210, 670), 1, (80, 80), label=False),
        button("Button_Pause", (1120, 670), 0, (80, 80), label=False)]), 1)

    write("run_screens/background.csb", node("Node", "RunBackground", None, [1280, 720], children=[
        node("Node", "Node_FarTiles", [0, 0], None, children=[
            sprite("Image_Reward1", (0, 360), (2610, 720), "run_screens/far.png", anchor=[0, 0.5]),
            sprite("Image_Reward2", (2610, 360), (2610, 720), "run_screens/far.png", anchor=[0, 0.5])]),
        node("Node", "Node_NearTile", [0, 0], None, children=[
            sprite("Node_NearTile1", (0, 200), (2610, 400), "run_screens/near.png", anchor=[0, 0.5]),
            sprite("Node_NearTile2", (2610, 200), (2610, 400), "run_screens/near.png", anchor=[0, 0.5])])]), 1)

    def hint(name, marks):
        kids = [sprite("Image_Hand", (640, 300), (80, 80), "run_screens/hand.png"), text("Text_Hint", (640, 400), (500, 60))]
        if marks:
            kids.append(node("Node", "Panel_Main", [560, 220], None, children=[
                node("Node", "Node_Mark%d" % k, [(k - 1) * 80, 0], None, children=[
                    sprite("Image_Reward", (0, 0), (40, 40), "run_screens/mark.png", visible=False)]) for k in (1, 2, 3)]))
        return node("Node", name, None, [1280, 720], children=kids)

    write("run_screens/hint_tap.csb", hint("RunHintTap", True), 101)
    write("run_screens/hint_swipe.csb", hint("RunHintSwipe", False), 101)
    write("run_screens/hint_hold.csb", hint("RunHintHold", True), 101)

    def count_button(name, pos, tag):
        return node("Button", name, list(pos), [240, 90], tag=tag, children=[
            text("Text", (120, 60), (220, 40)), text("Text_BananaCount", (120, 25), (220, 30))])

    root, frames = popup("RunWinPopup", [
        sprite("Image_Rays", (0, 80), (400, 400), "run_screens/rays.png"),
        text("Text_Title", (0, 250)),
        counter("Node_Bananas", (-460, 303)),
        sprite("Image_TowerMarker", (0, 40), (20, 160), "run_screens/needle.png", anchor=[0.5, 0]),
        count_button("Button_Claim", (0, -200), 1),
        count_button("Button_CollectSmall", (-180, -200), 1),
        count_button("Button_Video", (180, -200), 2)], 116)
    write("run_screens/win.csb", root, frames)

    root, frames = popup("RunRevivePopup", [
        text("Text_Title", (0, 230)),
        button("Button_Close", (560, 300), 0, (80, 80), label=False),
        counter("Node_Bananas", (-460, 303)),
        node("Node", "Node_Coins", [300, 303], None, children=[
            sprite("Image_Icon", (-40, 0), (40, 40), "run_event/ticket.png"),
            node("Button", "Button_Counter", [40, 0], [140, 50], tag=-1, children=[text("Text", (70, 25), (120, 40))])]),
        button("Button_QuitLevel", (0, -271), 1, (240, 90)),
        button("Button_ReviveCoins", (-200, -60), 2, (260, 100)),
        button("Button_ReviveBananas", (200, -60), 3, (260, 100))], 101)
    write("run_screens/revive.csb", root, frames)

    def switch(name, pos, tag, picture):
        return node("Button", name, list(pos), [100, 80], tag=tag, children=[
            sprite(picture, (50, 40), (60, 60), "run_screens/off.png")])

    root, frames = popup("RunSettingsPopup", [
        text("Text_Title", (0, 230)),
        button("Button_Close", (360, 220), 0, (80, 80), label=False),
        text("Text_Sound", (-200, 100), (200, 40)), switch("Button_Sound", (150, 100), 2, "Image_Off"),
        text("Text_Music", (-200, 0), (200, 40)), switch("Button_Music", (150, 0), 3, "Image_Off"),
        text("Text_Language", (-200, -100), (200, 40)), switch("Button_Language", (150, -100), 1, "Image_Flag"),
        button("Button_QuitLevel", (0, -220), 4, (240, 90))], 101)
    write("glassIsLan_empl_meta.csb", root, frames)
    for f in ["transitive/flus_desk.csb", "yip/trav_interested.csb", "neighbour/trav_end.csb", "everyone/ole_topic.csb",
              "finalization/nest_geography.csb", "boss/nest_smart.csb"]:
        include(f, "glassIsLan_empl_meta.csb")

    root = node("Node", "RunQuitPopup", None, [1280, 720], children=[
        node("Node", "Panel_Bg", None, [1280, 720]),
        node("Node", "Panel_Main", [640, 360], None, children=[node("Node", "Panel_Content", [0, 0], None, children=[
            sprite("Image_Title", (0, 200), (300, 60), "run_event/title.png", children=[text("Text", (150, 30), (280, 40))]),
            button("Button_Close", (360, 200), 0, (80, 80), label=False),
            text("Text_QuitMessage", (0, 40), (600, 120)),
            button("Button_No", (-160, -160), 0, (240, 90)),
            button("Button_Go", (160, -160), 1, (240, 90))])])])
    write("Theme3/LayerMiniGameQuit.csb", root, 101)


if __name__ == "__main__":
    sys.exit(main())
