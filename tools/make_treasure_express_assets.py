#!/usr/bin/env python3
"""Writes the treasure express scene files into assets/seasonal/ (run from the repository root)."""
import json
import math
import os

OUT = os.path.join("assets", "seasonal")


def node(kind, name, pos=None, size=None, children=None, **extra):
    n = {"type": kind, "name": name}
    if pos is not None:
        n["pos"] = pos
    if size is not None:
        n["size"] = size
    n.update(extra)
    if children:
        n["children"] = children
    return n


def text(name, pos=(0, 0), size=(200, 40)):
    return node("Text", name, list(pos), list(size), text="")


def button(name, pos, size, tag=None, children=None):
    extra = {"anchor": [0.5, 0.5]}
    if tag is not None:
        extra["tag"] = tag
    return node("Button", name, list(pos), list(size), children, **extra)


def write(name, root, frames):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump({"root": root, "timeline": {"frames": frames}}, f, indent=1)
        f.write("\n")


def board():
    ring = []
    for i in range(12):
        angle = math.radians(90 - 30 * i)
        ring.append(node("Node", "Node_Step%d" % i, [round(260 * math.cos(angle)), round(170 * math.sin(angle))],
                         [90, 90], [text("Text_PrizeCount", (0, -30), (90, 30))], anchor=[0.5, 0.5]))
    board_node = node("Node", "Node_Board", [640, 430], children=ring + [
        node("Sprite", "Image_Light", [0, 170]),
        text("Text_Price", (0, -70), (240, 40)),
        button("Button_Spin", (0, 0), (180, 80), children=[text("Text", (90, 40), (170, 40))]),
        node("Node", "Node_FullHint", [0, 90], children=[text("Text", (0, 0), (300, 90))]),
        node("Node", "Node_Toast", [0, 130], children=[text("Text", (0, 0), (300, 90))]),
    ])
    carriages = [node("Node", "Node_Carriage%d" % i, [90 * i - 135, 0], children=[
        node("Node", "Node_PrizeSlot"), text("Text_Count", (0, -40), (80, 30))]) for i in range(4)]
    train = node("Node", "Node_TrainHolder", children=[node("Node", "ScrollView_Steps", children=[
        node("Node", "Node_Train", [431, 120], children=[node("Node", "Node_Carriages", children=carriages)])])])
    panel = node("Node", "Panel_Content", children=[
        node("Sprite", "Image_Title", [640, 680]), text("Text_Title", (640, 680), (300, 40)), board_node,
        button("Button_PackClaim", (1120, 130), (200, 70), children=[text("Text", (100, 35), (180, 40))]),
        button("Button_Help", (1190, 600), (70, 70)),
        button("Button_Draw", (1120, 240), (200, 70), children=[
            text("Text_TasksTitle", (60, 35), (100, 40)), text("Text_FreeCount", (150, 35), (60, 40)),
            text("Text_CoinPrice", (100, 35), (160, 40))]),
        button("Button_Close", (1230, 680), (80, 80), tag=0),
    ])
    root = node("Node", "Root", size=[1280, 720], children=[
        node("Node", "Panel_Bg", size=[1280, 720]),
        node("Node", "Panel_Main", children=[panel, train]),
        node("Node", "Node_TicketHolder", [130, 660], children=[text("Text_TicketCount", (0, 0), (120, 40))]),
    ])
    write("treasure_express_board.csb", root, 100)
    write("treasure_express_light.csb", node("Node", "Root"), 10)
    write("treasure_express_train.csb", node("Node", "Root"), 140)


def icon():
    root = node("Node", "Root", children=[button("Button_Main", (0, 0), (100, 100), children=[
        node("ImageView", "Image_Button", [50, 10], [110, 36], [text("Text", (55, 18), (110, 30))]),
        node("Node", "Node_FullChest", [90, 90], visible=False, children=[text("Text", (0, 0), (40, 30))]),
    ])])
    write("treasure_express_icon.csb", root, 120)


def pool():
    write("treasure_express_pool.csb", node("Node", "Root", children=[
        node("Sprite", "Image_Ticket"),
        node("Node", "Node_PoolCount", [40, 0], children=[text("Text", (0, 0), (80, 30))])]), 40)
    write("treasure_express_ticket.csb", node("Node", "Root", children=[node("Sprite", "Image_Ticket")]), 0)


def win_panel():
    write("treasure_express_win_panel.csb", node("Node", "Root", children=[node("Node", "Panel_Content", children=[
        text("Text_PanelTitle", (0, 40)), text("Text_WatchCount", (0, -30)),
        node("LoadingBar", "LoadingBar_Tickets", size=[222, 20]),
        node("Node", "Node_FullChest", [-140, 0], children=[text("Text_Count", (0, 0), (60, 40))]),
        node("Node", "Node_BarHolder", children=[node("Sprite", "Image_Marker")]),
    ])]), 275)


def popups():
    help_root = node("Node", "Root", size=[1280, 720], children=[
        node("Node", "Panel_Bg", size=[1280, 720]),
        node("Node", "Panel_Main", [640, 360], children=[
            node("Sprite", "Image_HelpTitle", [0, 260]), text("Text_Title", (0, 260)),
            text("Text_Rule1", (0, 120), (600, 90)), text("Text_Rule2", (0, 0), (600, 90)),
            text("Text_Rule3", (0, -120), (600, 90)), button("Button_Close", (330, 260), (80, 80), tag=0)])])
    write("treasure_express_help.csb", help_root, 140)
    result_root = node("Node", "Root", size=[1280, 720], children=[
        node("Node", "Panel_Bg", size=[1280, 720]),
        node("Node", "Panel_Main", [320, 160], children=[node("Node", "Panel_Content", size=[640, 400], children=[
            node("Sprite", "Image_Title", [320, 360]), text("Text_Title", (320, 360), (300, 40)),
            text("Text_OfferMessage", (320, 300), (500, 60)),
            button("Button_Action", (320, 80), (220, 70), tag=0, children=[text("Text", (110, 35), (200, 40))])])])])
    write("treasure_express_result.csb", result_root, 100)


if __name__ == "__main__":
    board()
    icon()
    pool()
    win_panel()
    popups()
