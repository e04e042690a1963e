#!/usr/bin/env python3
"""Writes the farm map's stand-in assets: chapter scenes, the map layer, plots, skeletons, sheets."""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

PART_NAMES = [
    "house house_side tree_swing rabbit_play wheat cow_pen_side cow_pen cow_shed cow_shed_side wheeled_tractor red_car mini_house carrot_room carrot_room_side tractor carrot farmer goat_room_side goat_room store_house shearing animals water_tower_base water_tower",
    "gate tractor tractor_barrel grape grape_factory grape_worker grape_machine bridge frog boat windmill_base windmill_house windmill_top tomato balloon_base balloon gate_2 balloon_side mini_bar tomato_room vegetables_car vegetables_car_side shop shop_side long_table long_table_side",
    "corn_field pickup_truck pickup_truck_side pickup_npc food_factory food_factory_side roadmap mini_roadmap house house_porch house_side house_owner windmill_base windmill pepper_field egg_factory chicken_room water_tower pepper_store pepper_store_side pepper_track pepper_npc railway railway_fork railway_light railway_engine railway_station railway_station_side",
    "light_board protagonist sugarcane jeep house house_side house_tables mini_house fruits_npc fingerpost sugar sugar_side sugar_npc dance banana fruit_stand fruit_stand_side fruit_stand_guest bus_station bus_station_brand bus_station_side bus house2 house_balcony house_side2 church church_side church_spire",
    "coffee guideboard guideboard_side house house_side house_botany protagonist car coffee_factory coffee_factory_tool coffee_factory_side soccer_field soccer_field_npc ship soybean big_house_base big_house big_house_side bucket bucket_little bucket_side house2 house2_side house2_door resident guideboard2 tram tram_npc",
]
PART_NAMES = [r.split() for r in PART_NAMES]
DIRS = ["wit_race", "wit_il", "wit_pane", "wit_cap", "wit_club"]
CROPS = [(4, 15), (3, 13), (0, 14), (2, 14), (0, 14)]
PLOTS = [(65, 93), (79, 88), (158, 160), (30, 60), (63, 56)]
REWARD_PARTS = [[2, 5, 7, 12, 15, 19, 22, 24], [1, 5, 11, 13, 17, 21, 25, 26], [3, 8, 12, 14, 18, 24, 27, 28],
                [2, 9, 13, 14, 17, 21, 27, 28], [4, 9, 12, 14, 18, 22, 26, 28]]
SHEETS = ["single/adapter/sear_unless.plist", "single/fall/sear_germans.plist", "single/avoid/end__with.plist",
          "single/station/end__teacher.plist", "single/factoring/end__egg.plist"]
# Spots with names of their own (the rest have one spot "body"); "sweep" plays before the others.
SPECIAL_SPOTS = {(0, 2): ["sweep", "body"], (0, 3): ["cat", "body"], (0, 6): ["cow5", "body"], (0, 10): ["body"]}
ONCE_ANIMS = {"cat", "cow5"}


# The part pictures, as the chapter tables name them (the fillers past a chapter's parts included).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "farm", "farm_map_tables.cpp")) as f:
    PICTURES = sorted(set(re.findall(r'"(single/[a-z]+/[a-z_0-9]+\.png)"', f.read())))
for _c, _last in ((0, 24), (1, 26), (2, 28), (3, 28), (4, 28)):
    for _n in range(_last + 1, 33):
        PICTURES.append("%sbuild_%d_%d.png" % (["single/adapter/", "single/fall/", "single/avoid/", "single/station/",
                                                  "single/factoring/"][_c], _c + 1, _n))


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


def skel(rel, anims, size=(80, 80)):
    write(rel, {"size": list(size), "animations": anims})


def part_pos(i):
    # Inside the bounds the view keeps the container to, so every part can be centred.
    return (round(-1500 + i * 3000 / 31, 1), 100 if i % 2 == 0 else -100)


def chapter_scene(c):
    kids = []
    names = PART_NAMES[c]
    for i, name in enumerate(names):
        pos = part_pos(i)
        if i in CROPS[c]:
            which = CROPS[c].index(i)
            plots = []
            for k in range(PLOTS[c][which]):
                plots.append(node("Node", "Node_Plot%d" % (k + 1), ((k % 12) * 18 - 100, (k // 12) * 14 - 60)))
            plots.append(node("Node", "Node_FieldMarker", (0, 60)))
            kids.append(node("Node", "Node_Part%d" % (i + 1), pos, children=plots))
        else:
            spots = SPECIAL_SPOTS.get((c, i), ["body"])
            kids.append(node("Node", "Node_Part%d" % (i + 1), pos,
                             children=[node("Node", s, (j * 30, 0)) for j, s in enumerate(spots)]))
    for p in REWARD_PARTS[c]:
        x, y = part_pos(p - 1)
        kids.append(node("Node", "Node_RewardMarker%d" % p, (x + 40, y + 50)))
    for letter, dx in (("A", -300), ("B", 300)):
        kids.append(node("Node", "Node_Factory" + letter, (dx, 0), children=[
            node("Button", "Button_Main", (0, 0), (140, 120), anchor=[0.5, 0.5]),
            node("Node", "Node", children=[node("Sprite", "Sprite_Gear1"), node("Sprite", "Sprite_Gear2")]),
            node("Sprite", "ok", (0, 80), visible=False),
            node("Sprite", "add", (0, 80), visible=False),
            node("Text", "Text_Time", (0, -70), text="", fontSize=22, visible=False),
        ]))
    if c == 0:
        kids.append(node("Node", "Node_Grandpa", (-1700, -200)))
    return {"root": node("Node", "FarmChapter%d" % (c + 1), size=(4805.5, 1200), children=kids),
            "timeline": {"frames": 0}}


def main():
    for c in range(5):
        write("single/inor_farm_chapter_%d.csb" % (c + 1), chapter_scene(c))
        for i, name in enumerate(PART_NAMES[c]):
            if i in CROPS[c]:
                continue
            for s in SPECIAL_SPOTS.get((c, i), ["body"]):
                if s == "sweep":
                    continue
                anims = {"idle": 1.0, "build": 1.0}
                if s in ONCE_ANIMS or (c, i) == (0, 10):
                    anims["step1"] = 1.5
                skel("wit_battery/%s/%s/%s.skel" % (DIRS[c], name, s), anims)
        folder = SHEETS[c].rsplit("/", 1)[0] + "/"
        frames = {name: {"rect": [0, 0, 96, 96]} for name in PICTURES if name.startswith(folder)}
        write(SHEETS[c], {"texture": SHEETS[c].replace(".plist", ".png"), "frames": frames})
    skel("wit_battery/wit_mechanic/sweep.skel", {"idle": 1.0, "build": 1.0})
    skel("wit_battery/wit_mechanic/grandfa.skel", {"idle": 2.0})
    skel("wit_battery/wit_il/grape/npc_man.skel", {"idle": 2.0})
    skel("wit_battery/wit_mechanic/map_reward.skel", {"appear": 0.5, "idle": 1.0, "disappear": 0.3})

    # Stand-in pictures: the goods and the build tools.
    for name in ("initialization shout improve patient park singer resolve island screen pleasure "
                 "namespace snapshot literal catalog fat").split():
        write("single/pound/sell_%s.png" % name, {"size": [64, 64]})

    write("single/inor_farm_map.csb", {"root": node("Node", "FarmMapRoot", size=(1280, 720), children=[
        node("Node", "Panel_Bg", size=(1280, 720)),
        node("Node", "Node_MapHolder", (640, 360), children=[
            node("Node", "Node_MapContainer", children=[node("Node", "Node_ChapterHolder")])]),
        node("Button", "Button_PrevChapter", (200, 210), (90, 90), anchor=[0.5, 0.5]),
        node("Button", "Button_NextChapter", (1080, 210), (90, 90), anchor=[0.5, 0.5]),
    ]), "timeline": {"frames": 100}})
    write("single/inor_farm_build_panel.csb", {"root": node("Node", "FarmBuildPanel", children=[
        node("Node", "Node_BuildGlow", (0, 90), children=[node("Sprite", "Node_RedDot")]),
        node("Button", "Button_Build", (0, 90), (130, 80), anchor=[0.5, 0.5], children=[
            node("Sprite", "tool", (30, 40)),
            node("Text", "Text_Cost", (90, 40), text="", fontSize=26)]),
    ]), "timeline": {"frames": 60}})
    write("single/inor_farm_build_glow.csb", {"root": node("Node", "FarmBuildGlow"), "timeline": {"frames": 75}})
    write("single/inor_farm_factory_loop.csb", {"root": node("Node", "FarmFactoryLoop"), "timeline": {"frames": 150}})
    write("single/inor_farm_plot.csb", {"root": node("Node", "FarmPlot", children=[node("Sprite", "Sprite_Crop")]),
                                        "timeline": {"frames": 107}})
    write("single/inor_farm_spot.csb", {"root": node("Node", "FarmSpot", children=[node("Sprite", "image")]),
                                        "timeline": {"frames": 50}})
    write("single/inor_farm_field_marker.csb", {"root": node("Node", "FarmFieldMarker", children=[
        node("Button", "Button_Collect", (0, 0), (90, 90), anchor=[0.5, 0.5])]), "timeline": {"frames": 120}})
    write("single/inor_farm_goods.csb", {"root": node("Node", "FarmGoods", children=[node("Sprite", "image")]),
                                         "timeline": {"frames": 0}})
    write("single/inor_farm_coin_gain.csb", {"root": node("Node", "FarmCoinGain", children=[
        node("Node", "Node", children=[node("Text", "Text_Gain", text="", fontSize=30)])]),
        "timeline": {"frames": 70}})
    write("single/inor_farm_transition.csb", {"root": node("Node", "FarmTransition", size=(1440, 720)),
                                              "timeline": {"frames": 65}})
    write("single/adve_hide.csb", {"root": node("Node", "FarmPartHighlight", children=[
        node("Sprite", str(n + 1), visible=False) for n in range(32)]), "timeline": {"frames": 0}})
    screens()
    return 0


def popup(name, children, frames):
    return {"root": node("Node", name, size=(1280, 720), children=[node("Node", "Panel_Bg", size=(1280, 720))] + children),
            "timeline": {"frames": frames}}


def button(name, pos, size, tag=-1, children=None):
    return node("Button", name, pos, size, children=children, anchor=[0.5, 0.5], tag=tag)


def text(name, pos=(0, 0), size=22):
    return node("Text", name, pos, text="", fontSize=size)


def screens():
    """The farm's icons, progress bar, area popups, chapter list, coin bonus info and level tickets."""
    write("single/inor_farm_stars.csb", {"root": node("Node", "FarmStars", children=[
        button("Button_Counter", (0, 0), (160, 56), children=[text("Text", (80, 28), 26)])]), "timeline": {"frames": 0}})
    write("single/inor_farm_entry_icon.csb", {"root": node("Node", "FarmEntryIconRoot", children=[
        button("Button_Main", (0, 0), (100, 100), children=[node("Node", "Image_Button", (50, 10), children=[text("Text")])])]),
        "timeline": {"frames": 220}})
    write("single/inor_farm_timer_icon.csb", {"root": node("Node", "FarmTimerIconRoot", children=[
        button("Button_Main", (0, 0), (100, 100), children=[
            node("Sprite", "Node_ReadyGlow", (50, 50)), node("Sprite", "Image_Ready", (50, 60)),
            text("Text_Ready", (50, 10)), node("Node", "Node_Counting", (50, 60)),
            node("ImageView", "Image_Button", (50, 10), children=[text("Text")])])]),
        "timeline": {"frames": 175}})
    write("single/inor_farm_station_icon.csb", {"root": node("Node", "FarmStationIconRoot", children=[
        button("Button_Main", (0, 0), (100, 100), children=[node("Node", "Node_Station", (50, 50), children=[
            node("LoadingBar", "LoadingBar_Progress", (0, -40), (90, 14)), text("Text_Progress", (0, -40), 18),
            node("Sprite", "Image_PartPicture", (0, 5)), text("Text_Tip", (0, 45), 18)])])]),
        "timeline": {"frames": 1100}})
    write("single/inor_farm_progress_bar.csb", {"root": node("Node", "FarmProgressBarRoot", children=[
        button("Button_Main", (0, 0), (300, 70), children=[
            node("Sprite", "Image_GoodsA", (30, 35)), node("Sprite", "Image_GoodsB", (270, 35)),
            node("Node", "Node_GoodsNameA", (30, 5), children=[text("Text", size=16)]),
            node("Node", "Node_GoodsNameB", (270, 5), children=[text("Text", size=16)]),
            node("LoadingBar", "LoadingBar_Progress", (150, 35), (180, 24), children=[text("Text", (90, 12), 18)])])]),
        "timeline": {"frames": 0}})
    slots = [node("Node", "Node_RewardSlot%d" % (k + 1), children=[text("Text_RewardCount", (0, -60), 24)]) for k in range(12)]
    write("single/inor_farm_area_reward.csb", popup("FarmAreaRewardRoot", [node("Node", "Panel_Main", (640, 360), children=[
        node("Node", "Node_SideLeft", (-560, 0)), node("Node", "Node_SideRight", (560, 0)),
        node("Node", "Node_RewardIcon", (0, 40), children=slots),
        button("Button_Collect", (0, -230), (240, 80), tag=9, children=[text("Text", (120, 40), 28)])])], 216))
    write("single/inor_farm_area_welcome.csb", popup("FarmAreaWelcomeRoot", [node("Node", "Panel_Main", (640, 360), children=[
        node("Node", "Panel_Content", children=[
            node("Node", "Node_Cat", (0, 40)),
            node("Node", "Image_GiftTitle", (0, 220), children=[node("Node", "Image_TitlePicture", children=[
                node("Sprite", "Image_Title"), text("Text_Title", size=34)])]),
            button("Button_Action", (0, -220), (240, 80), tag=9, children=[text("Text", (120, 40), 28)])])])], 200))
    skel("wit_battery/wit_mechanic/lobby_npc_dog.skel", {"appear": 0.8, "happy": 1.2, "idle": 1.0}, (200, 200))
    write("single/inor_farm_area_done.csb", {"root": node("Node", "FarmAreaDone", size=(1280, 720)), "timeline": {"frames": 60}})
    entries = []
    for k in range(6):
        entries.append(button("Button_Chapter%d" % (k + 1), (120 + 230 * k, 160), (200, 260), children=[
            node("Sprite", "Image_Marker", (100, 240)), node("Sprite", "Lock", (100, 130)),
            text("Text_Name", (100, 20), 22)]))
    write("single/inor_farm_list.csb", popup("FarmListRoot", [
        node("Node", "Node_Side", (0, 0)),
        node("ScrollView", "ScrollView_Steps", (80, 200), (1120, 320), inner=[1460, 320], direction=2,
             children=entries),
        node("Node", "Node_Highlight", (0, 0)),
        node("Node", "Node_Bubble", (0, 0), visible=False, children=[node("Node", "Text_Message", children=[
            text("Node_BubbleText", size=20)])]),
        button("Button_ListClose", (1200, 640), (80, 80), tag=0)], 110))
    write("single/inor_farm_list_bubble.csb", {"root": node("Node", "FarmListBubble"), "timeline": {"frames": 120}})
    write("single/inor_farm_list_light.csb", {"root": node("Node", "FarmListLight"), "timeline": {"frames": 80}})
    write("glassIsLan_empl_witness.csb", popup("CoinBonusInfoRoot", [node("Node", "Panel_Main", (640, 360), children=[
        node("Sprite", "Sprite_Board", size=(640, 420)),
        node("Node", "Image_Title", (0, 170), children=[text("Text", size=34)]),
        node("Text", "Text_Board", (0, 30), text="", fontSize=26, ComExtensionData="520*160"),
        button("Button_Action", (0, -140), (240, 80), tag=1, children=[text("Text", (120, 40), 28)]),
        button("Button_Close", (290, 180), (80, 80), tag=0)])], 100))
    for t in range(1, 7):
        write("glassIsLan_empl_witness_%d.csb" % t, {"include": "glassIsLan_empl_witness.csb"})
    write("single/inor_farm_ticket.csb", {"root": node("Sprite", "FarmTicket", size=(40, 40)), "timeline": {"frames": 0}})
    write("single/inor_farm_ticket_counter.csb", {"root": node("Node", "FarmTicketCounter", children=[
        node("Sprite", "Sprite_Ticket", (-30, 0)), node("Node", "Node_PoolCount", (20, 0), children=[text("Text", size=24)])]),
        "timeline": {"frames": 40}})
    write("geography/glassIsLan_vee_infinite.plist", {"duration": 1.3, "life": 0.5, "emissionRate": 30,
                                                      "maxParticles": 20, "texture": "single/pound/sell_fat.png"})


if __name__ == "__main__":
    sys.exit(main())
