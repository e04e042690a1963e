# Writes the jackpot drop's scene files (board, win panel, icon), its skeletons, particles and pictures.
import json, os, struct, zlib

def png(path, w, h):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    def chunk(t, d):
        c = struct.pack(">I", len(d)) + t + d
        return c + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    raw = b"".join(b"\x00" + b"\xff\xff\xff\xff" * w for _ in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

def skeleton(path, size, animations):
    os.makedirs(os.path.dirname("assets/" + path), exist_ok=True)
    json.dump({"size": list(size), "animations": animations}, open("assets/" + path + ".skel", "w"), indent=1)
    open("assets/" + path + ".atlas", "w").write("atlas\n")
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
board_children.append(N("Sprite", "Node_MovingBox", (-111, -574.41), (90, 60), children=[
    N("Node", "Node_Spinner", (45, 30)), txt("Text_Label", (45, -12), 90, 20)]))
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
    txt("Text_Label", (-160, 0), 140, 30),
    N("Node", "Node_FreeDrop", (0, 0), children=[txt("Text", (-40, 0), 80, 30), txt("mub", (40, 0), 60, 30)]),
    N("Node", "Node_PaidDrop", (0, 0), children=[txt("Text", (-40, 0), 80, 30), txt("mub", (40, 0), 60, 30)]),
])
# Rules and captions around the board, each named after the text it shows.
info = N("Node", "Node_Info", (1080, 360), children=[
    txt("Text_324", (0, 120), 240, 30), txt("Text_325", (0, 80), 240, 30), txt("Text_326", (0, 30), 240, 60),
    txt("Text_328", (0, -30), 240, 30), txt("Text_329", (0, -80), 240, 60), txt("Text_331", (0, -130), 240, 30)])
result = N("Node", "Node_Result", (640, 360), visible=False, children=[
    N("Node", "Node_ResultInner", (0, 0), children=[N("Sprite", "success_%d" % n, (0, 40), (200, 200), visible=False) for n in range(1, 18)]
      + [txt("Text_Win", (29.45, 466.82)), N("Sprite", "Image_ShineA", (0, 40), (300, 300)), N("Sprite", "Image_ShineB", (0, 40), (300, 300))]),
    N("Button", "Panel_ResultClose", (0, 0), (1280, 720)),
])
root = N("Node", "Root", (0, 0), (1280, 720), children=[
    stage, progress, cost, info, txt("Text_Title", (640, 690), 400, 40),
    N("Sprite", "Image_Guest", (1000, 620), (60, 60)),
    N("Node", "Node_Coins", (160, 680)),
    N("Node", "Node_Skeleton", (640, 360)), N("Node", "Node_BoxSkeleton", (640, 360)),
    N("Node", "Node_Video", (640, 360), children=[N("Button", "Button_Video", (440, -123), (120, 90), children=[txt("Text", (60, 20), 110, 50)])]),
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

# Skeletons of the board, its box prize and the video button.
skeleton("wit_plwomen/wit_dom/jackpot", (900, 700), {"animation": 2.2})
skeleton("wit_plwomen/wit_corner/jackpot_box", (200, 150), {"box_show_up": 0.8})
skeleton("wit_plwomen/wit_surprise/ADvideo", (120, 90), {"animation": 1.0})

# Burst and side effects of a prize.
os.makedirs("assets/geography", exist_ok=True)
for name, desc in {
    "glassIsLan_tra_yip": {"duration": 1.2, "life": 0.8, "emissionRate": 60, "maxParticles": 60, "texture": "happily/woul_aloud.png"},
    "glassIsLan_cla_bestseller": {"duration": 1.0, "life": 0.7, "emissionRate": 40, "maxParticles": 40, "texture": "happily/woul_aloud.png"},
}.items():
    with open("assets/geography/%s.plist" % name, "w") as f:
        f.write(json.dumps(desc) + "\n")

# The confetti piece and the guests' avatars (frames "ice_patte_plus1.png" to "ice_patte_plus30.png").
png("assets/happily/woul_aloud.png", 16, 10)
png("assets/jackpot/jackpot_guests.png", 60 * 10, 60 * 3)
frames = {"ice_patte_plus%d.png" % (n + 1): {"rect": [60 * (n % 10), 60 * (n // 10), 60, 60], "rotated": False,
                                             "offset": [0, 0], "sourceSize": [60, 60]} for n in range(30)}
json.dump({"texture": "jackpot/jackpot_guests.png", "frames": frames}, open("assets/jackpot/jackpot_guests.plist", "w"), indent=1)
