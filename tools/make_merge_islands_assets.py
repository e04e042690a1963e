#!/usr/bin/env python3
"""Writes the stand-in assets of the merge island build map: map popup, node card, plane and map panels,
plane quest, effects and pictures."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "assets")

with open(os.path.join(HERE, "..", "game", "merge", "merge_build_v2.cpp")) as f:
    _src = f.read()
_table = _src[_src.index("codeTable()"):_src.index("struct IslandCodes")]
ISLANDS = [re.findall(r'"([0-9a_]+)"', block) for block in re.findall(r"\{(\"[^}]*)\}", _table)]
assert [len(i) for i in ISLANDS] == [16, 22, 25, 31, 20], [len(i) for i in ISLANDS]

ISLAND_X = [-2900, -1450, 0, 1450, 2900]


def write(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def node(type_, name, pos=None, size=None, children=None, **kw):
    n = {"type": type_, "name": name}
    if pos is not None:
        n["pos"] = list(pos)
    if size is not None:
        n["size"] = list(size)
    n.update(kw)
    if children:
        n["children"] = children
    return n


def text(name, pos, size=18, box="200*30"):
    return node("Text", name, pos, text="", fontSize=size, ComExtensionData=box)


def sprite(name, pos, picture="mobile/chain/blank.png", **kw):
    return node("Sprite", name, pos, picture=picture, **kw)


def button(name, tag, pos, size, children=None, **kw):
    return node("Button", name, pos, size, children, tag=tag, **kw)


def scene(rel, root, frames):
    write(rel, {"root": root, "timeline": {"frames": frames, "tracks": []}})


def picture(rel, size=(64, 64)):
    write(rel, {"size": list(size)})


def code_pos(j):
    return (-400 + (j % 6) * 160, 200 - (j // 6) * 250)


def map_popup():
    islands = []
    for i, codes in enumerate(ISLANDS):
        kids = [sprite(code, code_pos(j), "everybody/chain/icon%d/%s.png" % (i + 1, code)) for j, code in enumerate(codes)]
        islands.append(node("Node", "Island_%d" % (i + 1), (ISLAND_X[i], 0), children=kids))
    clouds = [node("Node", "Cloud_%d" % m, (ISLAND_X[min(m - 1, 4)], 0 if m < 6 else 300), (900, 900))
              for m in range(1, 7)]
    holder = node("Node", "Node_MapHolder", (640, 360), children=[node("Node", "Node_Map", (0, 0), children=islands + clouds)])
    ui = [
        holder,
        text("Text_Title", (640, 680), 30, "400*50"),
        sprite("Image_Title", (640, 680)),
        text("Text_1", (170, 640), 18, "240*30"),
        text("Text_2", (170, 600), 18, "240*30"),
        text("Text_Count", (400, 640), 22, "160*30"),
        text("Text_Coins", (400, 600), 22, "200*30"),
        text("Text_Time", (900, 640), 20, "200*30"),
        sprite("Image_Finish", (400, 560), "everybody/chain/BuildUI/finish_mark.png", visible=False),
        button("Button_Close", 0, (1220, 670), (70, 70)),
        button("Button_Help", 1, (60, 670), (60, 60)),
        button("Button_Prev", 2, (40, 360), (50, 80)),
        button("Button_Next", 3, (1240, 360), (50, 80)),
        button("Button_Overview", 4, (1220, 200), (80, 80)),
        button("Button_Done", 5, (1120, 60), (160, 60)),
        button("Button_Plane", 6, (1220, 290), (80, 80), [sprite("Image_Plane", (40, 40), "everybody/chain/button_plane_pink.png")]),
        button("Button_ZoomOut", 7, (60, 60), (60, 60)),
        button("Button_ZoomIn", 8, (200, 60), (60, 60)),
        sprite("Image_ZoomBar", (130, 100), "everybody/chain/BuildUI/zoom_bar.png"),
        sprite("Image_Zoom", (50, 100), "everybody/chain/BuildUI/zoom_marker.png"),
        button("Button_PlaneQuest", 9, (1220, 470), (80, 80)),
        button("Button_BossPass", 10, (1220, 380), (80, 80)),
        node("Node", "Node_MapPanel", (60, 360)),
    ]
    scene("everybody/LayerMergeBuildV2.csb",
          node("Node", "LayerMergeBuildV2", size=(1280, 720), children=[node("Node", "Panel_Bg", (0, 0), (1280, 720), ui)]), 101)
    # The looping timelines of the 7_6 buildings, the 7_6 upgrade and the clouds.
    for rel in ("everybody/chain/BuildLoop76.csb", "everybody/chain/BuildLoop76Island5.csb",
                "everybody/chain/BuildLoopUpgrade76.csb"):
        scene(rel, node("Node", os.path.basename(rel)[:-4]), 66)
    scene("everybody/chain/BuildCloud.csb", node("Node", "BuildCloud", children=[sprite("Image_Cloud", (0, 0), "everybody/chain/BuildUI/cloud.png")]), 55)


def node_card():
    def panel(name, upgrade):
        n = "2" if upgrade else "1"
        kids = [sprite("Image_Target", (0, 30), "everybody/chain/icon1/4_3.png"),
                sprite("Image_Board", (0, -10), "everybody/chain/BuildUI/unsufficient_board%s.png" % n)]
        if upgrade:
            kids += [sprite("Image_Item1", (-40, -10)), sprite("Image_Item2", (40, -10)),
                     text("Text_Count1", (-40, -40), 16, "70*24"), text("Text_Count2", (40, -40), 16, "70*24"),
                     sprite("Image_Mark1", (-20, -10), "everybody/chain/BuildUI/mark.png"),
                     sprite("Image_Mark2", (60, -10), "everybody/chain/BuildUI/mark.png"),
                     button("Button_Info1", 3, (-40, -10), (40, 40)), button("Button_Info2", 4, (40, -10), (40, 40))]
        else:
            kids += [sprite("Image_Item", (0, -10)), sprite("Image_Mark", (20, -10), "everybody/chain/BuildUI/mark.png"),
                     button("Button_Info", 2, (-80, 0), (30, 30))]
        kids += [button("Button_Build", 1, (0, -50), (110, 44),
                        [sprite("Image_Hammer", (20, 22), "everybody/chain/BuildUI/hammer_unsufficient%s.png" % n)]),
                 sprite("Image_Short", (50, -50), "everybody/chain/BuildUI/short.png"),
                 sprite("Image_Enough", (50, -50), "everybody/chain/BuildUI/enough.png")]
        return node("Node", name, (0, 0), children=kids)

    scene("everybody/ItemMergeBuildNode.csb",
          node("Node", "ItemMergeBuildNode", children=[button("Button_Select", 0, (0, 50), (90, 60)),
                                                       panel("Panel_Build", False), panel("Panel_Upgrade", True)]), 141)


def plane_panel():
    scene("everybody/ItemMergeBuildPlane.csb",
          node("Node", "ItemMergeBuildPlane", children=[
              button("Button", 0, (0, 0), (90, 90), [sprite("Image_Plane", (45, 45), "everybody/chain/BuildAirplaneQuest/plane.png")]),
              node("ProgressTimer", "Ring", (0, 0), picture="everybody/chain/BuildUI/ring.png", radial=True, percent=100),
              text("Text_Amount", (0, -50), 18, "80*24"),
              text("Text_Time", (0, 50), 16, "120*24")]), 163)


def map_panel():
    rows = [node("Node", "Row_%d" % i, (66, 20 + 125.74 * (21 - i) + 62), children=[
        sprite("Image_Item", (0, 0)), sprite("Image_Check", (35, -35), "everybody/chain/BuildUI/check.png"),
        button("Button", i + 1, (0, 0), (100, 100))]) for i in range(22)]
    scene("everybody/ItemMergeBuildMap.csb",
          node("Node", "ItemMergeBuildMap", children=[
              button("Button_Fold", 0, (0, 260), (60, 60), [sprite("Image_Arrow", (30, 30), "everybody/chain/BuildUI/arrow.png")]),
              node("ScrollView", "ScrollView_List", (-66, -240), (132, 480), rows, inner=[132, 20 + 125.74 * 22], direction=1)]), 41)


def plane_quest():
    row = node("Node", "ItemPlaneQuestRow", children=[
        node("Node", "Node_Icon", (0, 40)),
        text("Text_Need1", (0, -20), 18, "120*24"),
        text("Text_Need2", (0, -45), 16, "120*24"),
        button("Button_Claim", -1, (0, -100), (150, 56), [text("Text", (75, 28), 20, "130*30")]),
        button("Button_Locked", -1, (0, -100), (150, 56)),
        node("Node", "Node_Fade", (0, 0)),
        node("Node", "Node_ScaleIn", (0, 0))])
    scene("everybody/ItemPlaneQuestRow.csb", row, 131)
    rows = [node("ProjectNode", "Row_%d" % r, (230 + 272 * r, 330), file="everybody/ItemPlaneQuestRow.csb") for r in range(4)]
    scene("everybody/LayerBuildPlaneQuest.csb", node("Node", "LayerBuildPlaneQuest", size=(1280, 720), children=[
        node("Node", "Panel_Bg", (0, 0), (1280, 720), [
            button("Button_Close", 0, (1150, 640), (70, 70)),
            text("Text_Title", (640, 640), 30, "400*50"), sprite("Image_Title", (640, 640)),
            text("Text_1", (640, 580), 20, "600*30"), text("Text_2", (300, 520), 20, "200*30"),
            text("Text_Planes", (420, 520), 22, "160*30"), text("Text_Time", (950, 520), 20, "240*30"),
            sprite("Image_Complete", (230, 330), "everybody/chain/BuildUI/check.png", visible=False),
            node("Node", "Node_Rows", (0, 0), children=rows)])]), 101)


def effects():
    for rel, frames in (("everybody/LayerMergeBuildBigFinishEffect.csb", 90), ("everybody/LayerMergeBuildNodeBuilding.csb", 155),
                        ("everybody/LayerMergeBuildNodeFinishEffect.csb", 60)):
        scene(rel, node("Node", os.path.basename(rel)[:-4]), frames)
    scene("everybody/chain/BuildBurst.csb", node("Node", "BuildBurst"), 13)
    scene("everybody/chain/BuildAddLabel.csb", node("Node", "BuildAddLabel", children=[text("Text", (0, 0), 22, "100*30")]), 61)
    scene("everybody/sell/NodeRedDot.csb", node("Node", "NodeRedDot", children=[sprite("Image_Dot", (0, 0), "everybody/chain/BuildUI/red_dot.png")]), 1)


def pictures():
    for i, codes in enumerate(ISLANDS):
        for code in codes:
            picture("everybody/chain/icon%d/%s.png" % (i + 1, code), (96, 96))
    for n in range(5):
        picture("everybody/chain/thumbnail%d.png" % n)
    for name in ("button_plane_pink", "button_plane_gray"):
        picture("everybody/chain/%s.png" % name)
    picture("everybody/chain/BuildAirplaneQuest/plane.png", (48, 48))
    picture("everybody/chain/BuildPassQuest/DorpItem.png", (48, 48))
    for n in ("1", "2"):
        for name in ("hammer_sufficient", "hammer_unsufficient", "sufficient_board", "unsufficient_board"):
            picture("everybody/chain/BuildUI/%s%s.png" % (name, n))
    for name in ("finish_mark", "zoom_bar", "zoom_marker", "cloud", "mark", "short", "enough", "ring", "check",
                 "arrow", "red_dot"):
        picture("everybody/chain/BuildUI/%s.png" % name)


if __name__ == "__main__":
    map_popup()
    node_card()
    plane_panel()
    map_panel()
    plane_quest()
    effects()
    pictures()
