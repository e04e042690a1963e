# Writes the jackpot drop's scene files (board, win panel, icon) into assets/jackpot/.
import json
def N(t, name, pos=None, size=None, **kw):
    d = {"type": t, "name": name}
    if pos is not None: d["pos"] = list(pos)
    if size is not None: d["size"] = list(size)
    d.update(kw)
    return d
def txt(name, pos=(0,0), w=120, h=30, **kw): return N("Text", name, pos, (w,h), text="", **kw)

# board coordinates (the board node sits at (574, 459) of the 1280 layout)
pegs = []
rows = [60, 25, -10, -45, -80, -115, -150]
k = 0
for r, y in enumerate(rows):
    for j in range(6):
        k += 1
        x = 67 + 45 * (j - 2.5) + (22.5 if r % 2 else 0)
        pegs.append((k, round(x, 1), y))
assert k == 42
board_children = []
board_children.append(N("Sprite", "Sprite_Ball", (65, 109), (24, 24)))
for k, x, y in pegs:
    board_children.append(N("Sprite", "dot_%d" % k, (x, y), (12, 12)))
lights = [N("Sprite", "dot_%d" % k, (x, y), (16, 16), visible=False) for k, x, y in pegs]
board_children.append(N("Node", "Node_PegLights", (0, 0), children=lights))
board_children.append(N("Node", "Node_Paddles", (65, -190), children=[
    N("Sprite", "Node_PaddleLeft", (-70, 0), (16, 8)), N("Sprite", "Node_PaddleRight", (70, 0), (16, 8))]))
board_children.append(N("Sprite", "Node_Spinner", (65, 82), (40, 8)))
board_children.append(N("Node", "Node_Ramp", (-60, 95)))
board_children.append(N("Sprite", "Node_Block", (195, 100), (20, 20)))
board_children.append(N("Node", "Node_WallLeft", (65, 0)))
board_children.append(N("Node", "Node_WallRight", (65, 0)))
slots = [(-48, -256), (-20, -291), (9, -311), (38, -321), None, (95, -321), (124, -311), (152, -291), (182, -256)]
i = 0
for s in slots:
    if s is None: continue
    i += 1
    board_children.append(N("Node", "panel_%d" % i, s, children=[N("Node", "Node_SlotCup", (0, 0))]))
board_children.append(N("Sprite", "Node_MovingBox", (-111, -574.41), (90, 60), children=[N("Node", "Node_Spinner", (45, 30))]))
board_children.append(N("Button", "Button_Drop", (65, -470), (160, 70), children=[txt("Text")]))
board_children.append(N("Button", "Button_Back", (561, 300), (80, 80)))
stage = N("Node", "Node_Stage", (0, 0), children=[
    N("Sprite", "bg_1", (640, 360), (1280, 720)),
    N("Node", "Node_Board", (574, 459), children=board_children),
])
progress = N("Node", "Node_Progress", (1080, 560), children=[
    N("Button", "Button_Boost", (0, 0), (120, 60)),
    N("Node", "Node_BoostBar", (0, -50), children=[N("LoadingBar", "LoadingBar_Boost", (0, 0), (180, 20))]),
    txt("Text_Guest", (0, 60)),
])
cost = N("Node", "Node_DropCost", (640, 30), children=[
    N("Node", "Node_FreeDrop", (0, 0), children=[txt("mub")]),
    N("Node", "Node_PaidDrop", (0, 0), children=[txt("mub")]),
])
result = N("Node", "Node_Result", (640, 360), visible=False, children=[
    N("Node", "Node_ResultInner", (0, 0), children=[N("Sprite", "success_%d" % n, (0, 40), (200, 200), visible=False) for n in range(1, 18)]
      + [txt("Text_Win", (29.45, 466.82)), N("Sprite", "Image_ShineA", (0, 40), (300, 300)), N("Sprite", "Image_ShineB", (0, 40), (300, 300))]),
    N("Button", "Panel_ResultClose", (0, 0), (1280, 720)),
])
root = N("Node", "Root", (0, 0), (1280, 720), children=[
    stage, progress, cost,
    N("Sprite", "Image_Guest", (1000, 620), (60, 60)),
    N("Node", "Node_Coins", (160, 680)),
    N("Node", "Node_Skeleton", (640, 360)), N("Node", "Node_BoxSkeleton", (640, 360)),
    N("Node", "Node_Video", (640, 360), children=[N("Button", "Button_Video", (440, -123), (120, 90), children=[txt("Text")])]),
    result,
])
json.dump({"root": root, "timeline": {"frames": 131}}, open("assets/jackpot/jackpot_board.csb", "w"), indent=1)

panel = N("Node", "Root", (0, 0), (300, 100), children=[N("Node", "Image_Variant_A", (0, 0), children=[
    txt("Text_PanelTitle", (0, 30)), txt("Text_WatchCount", (80, 0)),
    N("LoadingBar", "LoadingBar_Tickets", (0, 0), (222, 20)),
    N("Node", "Node_BarHolder", (0, -20), children=[N("Sprite", "Image_Marker", (0, 0), (20, 20), children=[txt("Text", (0, 0))])]),
    N("Node", "Node_FullChest", (130, 20), visible=False, children=[txt("Text_Count")]),
])])
json.dump({"root": panel, "timeline": {"frames": 276}}, open("assets/jackpot/jackpot_win_panel.csb", "w"), indent=1)

icon = N("Node", "Root", (0, 0), children=[
    N("Button", "Button_Main", (0, 0), (120, 120), children=[
        N("Node", "Node_FullChest", (45, 45), visible=False, children=[txt("Text", w=40)]),
        N("ImageView", "Node_Progress", (0, -50), (120, 36), children=[txt("Text")])]),
])
json.dump({"root": icon, "timeline": {"frames": 110}}, open("assets/jackpot/jackpot_icon.csb", "w"), indent=1)
