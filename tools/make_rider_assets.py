# Writes the snowman rider's and the deals chain's scene files and skeletons into assets/rider/ and assets/deals/.
import json, os
def N(t, name, pos=None, size=None, **kw):
    d = {"type": t, "name": name}
    if pos is not None: d["pos"] = list(pos)
    if size is not None: d["size"] = list(size)
    d.update(kw)
    return d
def txt(name, pos=(0, 0), w=120, h=30, **kw): return N("Text", name, pos, (w, h), text="", **kw)
def btn(name, pos, size=(200, 70), tag=-1, text=True):
    return N("Button", name, pos, size, tag=tag, children=[txt("Text", (size[0] / 2, size[1] / 2), size[0] - 20, 36)] if text else [])
def write(path, root, frames, **extra):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc = {"root": root, "timeline": {"frames": frames, **extra}}
    json.dump(doc, open(path, "w"), indent=1)
def frame(children):
    return N("Node", "Root", (0, 0), (1280, 720), children=[N("Node", "Panel_Bg", (0, 0), (1280, 720))] + children)

# ---- snowman rider ----
R = "assets/rider/"
holders = [N("Node", "Node_Reward%d" % k, (-320 + 150 * k, 0), (155, 126)) for k in range(5)]
panel = frame([
    N("Node", "Panel_Main", (0, 0), (1280, 720), children=[
        N("ScrollView", "ScrollView_Steps", (0, 0), (1280, 720), anchor=[0, 0], inner=[21000, 720], direction=2,
          bounce=False, children=[N("Node", "Node_Track", (0, 0), (1076, 720))]),
    ]),
    N("Node", "Node_Scenery", (0, 0)),
    N("Node", "Node_Frame", (0, 0), children=[
        N("Node", "Node_RewardTitle", (640, 690), children=[
            N("Sprite", "Image_Title", (-420, 0), (200, 40)), txt("Text_Title", (-420, 0), 200, 40),
            N("LoadingBar", "LoadingBar_Progress", (0, 0), (500, 16), percent=0)]),
        N("Node", "Node_RewardHolders", (560, 600), children=holders + [btn("Button_PackClaim", (420, 0), (140, 70))]),
    ]),
    N("Node", "Node_RightHolder", (0, 0), children=[
        N("Button", "Button_Close", (1180, 660), (80, 80), tag=0), N("Button", "Button_Help", (1090, 660), (80, 80))]),
    N("Node", "Node_LargePack", (0, 0), children=[
        N("Node", "Node_FewTickets", (640, 60), children=[txt("Text_Tip", (-150, 0), 500, 80), btn("Button_CarPlay", (230, -35))]),
        N("Node", "Node_StartBox", (640, 60), children=[N("Node", "Node_Balance", (-200, 0), children=[txt("Text")])]),
        btn("Button_SantaGo", (540, 25), (220, 80)),
        btn("Button_NextRun", (540, 25), (220, 80)),
    ]),
])
write(R + "rider_panel.csb", panel, 100)
write(R + "scenery.csb", N("Node", "Root"), 2500)
write(R + "start_box.csb", N("Node", "Root"), 290)
write(R + "track_copy.csb", N("Node", "Root", (0, 0), (1076, 720)), 0)
for name, frames in (("coin_effect", 31), ("pick_effect", 30), ("finish_effect", 145), ("burst_effect", 60)):
    write(R + name + ".csb", N("Node", "Root", children=[N("Sprite", "Image_Effect", (0, 0), (60, 60))]), frames)
write(R + "rider_win_panel.csb", N("Node", "Root", children=[N("Node", "Node_RewardBoard", children=[
    txt("Text_PanelTitle", (0, 40), 200, 40), txt("Text_WatchCount", (0, -30), 200, 40),
    N("LoadingBar", "LoadingBar_Tickets", size=[222, 20]),
    N("Node", "Node_FullChest", (-140, 0), children=[txt("Text", (0, 0), 60, 40)]),
    N("Node", "Node_BarHolder", children=[N("Sprite", "Image_Marker")])])]), 275)
write(R + "rider_icon.csb", N("Node", "Root", children=[N("Button", "Button_Main", (0, 0), (120, 120), children=[
    N("ImageView", "Image_Button", (0, -50), (120, 36), children=[txt("Text")]),
    N("Node", "Node_FullChest", (45, 45), visible=False, children=[txt("Text", w=40)])])]), 110)
write(R + "rider_pool.csb", N("Node", "Root", children=[N("Sprite", "Image_Ticket"),
    N("Node", "Node_PoolCount", (40, 0), children=[txt("Text", w=80)])]), 40)
write(R + "rider_ticket.csb", N("Node", "Root", children=[N("Sprite", "Image_Ticket")]), 0)
shop_holders = [N("Node", "Node_Step%d" % k, (-300 + 150 * k, 20)) for k in range(5)]
write(R + "rider_shop.csb", frame([N("Node", "Panel_Main", (640, 360), children=[
    N("Sprite", "Image_Title", (0, 240), (300, 50)), txt("Text_Title", (0, 240), 300, 50),
    txt("Text_Message", (0, 150), 700, 80)] + shop_holders + [
    N("Button", "Button_Close", (520, 240), (80, 80), tag=0), btn("Button_PackClaim", (-110, -230), (220, 80))])]), 100)
write(R + "rider_purchase.csb", frame([N("Node", "Panel_Main", (640, 360), children=[
    txt("Text_Title", (0, 200), 300, 50)] + shop_holders + [btn("Button_Action", (-100, -200), (200, 70), tag=0)])]), 100)
write(R + "rider_help.csb", frame([N("Node", "Panel_Main", (640, 360), children=[
    txt("Text_Rule1", (0, 120), 700, 60), txt("Text_Rule2", (0, 20), 700, 60), txt("Text_Rule3", (0, -80), 700, 60),
    N("Button", "Button_Close", (520, 240), (80, 80), tag=0)])]), 100)
os.makedirs("assets/wit_plwomen/wit_zoo", exist_ok=True)
json.dump({"size": [120, 160], "animations": {"start": 1.0, "run": 0.6, "jump": 0.666, "end": 1.5}},
          open("assets/wit_plwomen/wit_zoo/panda.skel", "w"), indent=1)
open("assets/wit_plwomen/wit_zoo/panda.atlas", "w").write("atlas\n")

# ---- deals chain ----
D = "assets/deals/"
def face(name):
    groups = [N("Node", "Node%d" % n, (0, 0), visible=False, children=[N("Node", "Node_ItemSlot%d" % k, (-60 + 40 * k, 0)) for k in range(n)]) for n in (1, 2, 4)]
    return N("Node", name, (0, 0), children=[N("Node", "Node_Face", (0, 0), children=groups + [txt("Text_Price", (0, -60))])])
def slot(i):
    open_face = face("Node_FaceOpen")
    open_face["children"][0]["children"].append(N("Button", "Button_PackClaim", (0, -60), (140, 60), tag=0, children=[
        N("Node", "Image_PackPending", (70, 30), children=[txt("Text_Price")])]))
    return N("Node", "Node_Deal%d" % i, (120 + 200 * i, 0), (180, 240), children=[face("Node_FaceLocked"), open_face])
list_holder = N("Node", "Node_DealsList", (0, -40), children=[
    N("ScrollView", "ScrollView_Steps", (-600, -150), (1200, 300), anchor=[0, 0], inner=[1500, 300], direction=2,
      bounce=False, children=[N("Node", "Node_DealsRow", (0, 150), children=[slot(i) for i in range(7)])]),
    txt("Text_Tip", (0, -200), 700, 40)])
write(D + "deals_panel.csb", frame([
    N("Node", "Node_Cover", (0, 0), (1280, 720)),
    N("Node", "Panel_Main", (640, 360), children=[N("Sprite", "Image_Background", (0, 0), (1280, 720))]),
    N("Node", "Text_Message", (640, 360), children=[
        N("Node", "Node_PassFrame", (0, 0), children=[
            N("Node", "Node_DayLabel", (0, 280), children=[N("Sprite", "Image_GiftTitle", (0, 0), (300, 50)), txt("Text_Title", (0, 0), 300, 50)]),
            list_holder]),
        N("Node", "Node_DealsTimer", (400, 280), children=[N("ProjectNode", "EventCountdownLabel", file="device/attack/thre_bearborn.csb")]),
        N("Button", "Button_Close", (580, 300), (80, 80), tag=0)])]), 211)
write(D + "deal_item.csb", N("Node", "Root"), 137)
write(D + "deals_complete.csb", frame([N("Node", "Panel_Main", (640, 360), children=[
    txt("Text_Title", (0, 200), 300, 50)] + [N("Node", "Item%d" % k, (-225 + 150 * (k - 1), 20)) for k in range(1, 5)] +
    [btn("Button_Action", (-100, -200), (200, 70), tag=0)])]), 100)
write(D + "deals_icon.csb", N("Node", "Root", children=[N("Button", "Button_Main", (0, 0), (120, 120), children=[
    N("ImageView", "Image_Button", (0, -50), (120, 36), children=[txt("Text")]),
    N("Node", "Image_SuperDice", (60, 60)),
    N("Node", "Node_FullChest", (45, 45), visible=False, children=[txt("Text", w=40)])])]), 90)
os.makedirs("assets/wit_plwomen/wit_nut", exist_ok=True)
json.dump({"size": [120, 120], "animations": {"animation": 1.0}}, open("assets/wit_plwomen/wit_nut/wonder_deals_light.skel", "w"), indent=1)
open("assets/wit_plwomen/wit_nut/wonder_deals_light.atlas", "w").write("atlas\n")
