# Writes the monkey run's scene files, level layouts, skeletons and pictures into assets/.
import json, os, struct, zlib

A = "assets"

def write(path, obj):
    full = os.path.join(A, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(obj, f, indent=1)

def png(path, w, h):
    full = os.path.join(A, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    def chunk(t, d):
        c = struct.pack(">I", len(d)) + t + d
        return c + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    raw = b"".join(b"\x00" + b"\x80\x80\x80\xff" * w for _ in range(h))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    with open(full, "wb") as f:
        f.write(data)

def N(t, name, pos=(0, 0), size=None, **kw):
    d = {"type": t, "name": name, "pos": list(pos)}
    if size is not None:
        d["size"] = list(size)
    d.update(kw)
    return d

def ph(w, h, at=None):
    return N("Sprite", "Image_Reward", at if at else (0, h / 2), (w, h))

def skel(path, anims, size=(100, 100)):
    write(path, {"size": list(size), "animations": anims})
    with open(os.path.join(A, path[:-5] + ".atlas"), "w") as f:
        f.write(os.path.basename(path)[:-5] + ".png\n")

def timeline_file(path, frames):
    write(path, {"root": N("Node", "Root"), "timeline": {"frames": frames}})

# ---- pictures and skeletons ----
for name, w, h in [("img_ground2", 547, 115), ("img_ground_end", 140, 115), ("img_skyground2", 192, 43),
                   ("img_skyground_end", 100, 43), ("img_water", 161, 45), ("img_dropable", 48, 31),
                   ("img_banana_peel1", 40, 40), ("img_banana_peel2", 40, 40), ("img_banana", 40, 40)]:
    png("images/Game/%s.png" % name, w, h)

skel("wit_skirt/wit_fire/flag.skel", {"animation": 1.0}, (80, 160))
skel("wit_skirt/wit_wsdl/snake.skel", {"walk": 1.0, "lose": 0.5}, (120, 60))
skel("wit_skirt/wit_quite/dinosaur.skel", {"walk": 1.0, "lose": 0.5}, (160, 140))
skel("wit_skirt/wit_thriller/woman.skel", {"walk": 1.0}, (90, 160))
skel("wit_skirt/wit_trigger/fish.skel", {"animation": 1.0}, (90, 90))
skel("wit_skirt/wit_classification/cask.skel", {"stop": 0.1, "blast_1": 1.2, "blast_2": 1.2, "blast_3": 1.2}, (88, 100))
skel("wit_skirt/wit_onto/box.skel", {"blast": 0.9}, (95, 96))
skel("wit_skirt/wit_closed/bird.skel", {"birdfly": 1.0, "fly_catch": 1.0}, (120, 90))
skel("wit_skirt/wit_daughter/tortoise.skel", {"animation": 1.0}, (200, 80))
skel("wit_skirt/wit_scheme/water_cloumn.skel", {"animation": 1.0}, (100, 200))
skel("wit_skirt/wit_placeholder/monkey.skel", {"gliding2": 0.5, "stand": 1.0, "lose_trip": 1.0, "lose_rock": 1.0}, (100, 120))
skel("wit_skirt/wit_skate/shield.skel", {"animation": 1.0}, (140, 140))

# ---- small timelines and layouts ----
timeline_file("runner/run_snake.csb", 121)
timeline_file("runner/run_dino.csb", 121)
timeline_file("runner/run_woman.csb", 121)
timeline_file("runner/run_fish.csb", 60)
timeline_file("runner/run_stone.csb", 60)
timeline_file("runner/run_mushroom.csb", 30)
timeline_file("runner/run_magnet.csb", 25)
write("runner/run_monkey.csb", {"root": N("Node", "Root"), "timeline": {"frames": 86}})
write("runner/run_banana.csb", {"root": N("Node", "NodeBanana", children=[ph(50, 50)]), "timeline": {"frames": 1}})
write("runner/run_splash.csb", {"root": N("Node", "Root", children=[N("Sprite", "Image_Splash", (0, 0), (120, 80))]),
                                 "timeline": {"frames": 46}})
write("runner/run_countdown.csb", {"root": N("Node", "Root", (0, 0), (1280, 720), children=[
    N("Text", "Text_Count", (640, 360), (200, 200), text="3")]), "timeline": {"frames": 241}})

# ---- the run layout ----
monkey = N("Node", "Node_Monkey", (513, 96), children=[
    N("Node", "Node_MonkeyShield", (0, 60)), N("Node", "Node_Body", (0, 60)), N("Node", "Node_MonkeyMagnet", (0, 60))])
write("runner/run_game.csb", {"root": N("Node", "Root", (0, 0), (1280, 720), children=[
    N("Node", "Node_Background"), N("Node", "Node_Track"), monkey,
    N("Node", "Node_StartTrigger", (1180, 0), (40, 720))]), "timeline": {"frames": 1}})

# ---- level layouts ----
def ground(i, x, end, y=100):
    return N("Node", "NodeGroundX%d" % i, (x, y), custom="len*0*end*%d" % end)

def level(n, length, groups, water=None):
    kids = [N("Node", g, children=c) for g, c in groups.items()]
    kids.append(N("Node", "Node_Finish", (length, 100)))
    if water:
        kids.append(N("Node", "Node_Water", water[0], custom="len*%d" % water[1]))
    write("runner/run_level_%d.csb" % n, {"root": N("Node", "Root", children=kids), "timeline": {"frames": 1}})

def bananas(xs, y=170):
    return [N("Node", "NodeBanana%d" % i, (x, y), children=[ph(50, 50)]) for i, x in enumerate(xs)]

G = lambda *segs: [ground(i, a, b) for i, (a, b) in enumerate(segs)]

# 1: a flat run with bananas, a box and a bunch — a monkey that never jumps still reaches the flag.
level(1, 4200, {"Grounds": G((0, 5200)), "Bananas": bananas(range(900, 3900, 300)),
                "Boxes": [N("Node", "Node_ChestContent1", (2200, 100), children=[ph(95, 96)])],
                "5Bananas": [N("Node", "Node_5Bananas1", (3000, 300), children=[ph(50, 50)])]})
# 2: mushrooms and sky grounds.
level(2, 5200, {"Grounds": G((0, 6200)),
                "Mushrooms": [N("Node", "Node_Mushroom1", (1800, 100), children=[ph(150, 50)])],
                "SkyGrounds": [N("Node", "NodeSkyGround3", (2600, 420)), N("Node", "NodeSkyGroundX1", (3600, 420), custom="len*7")]})
# 3: barrels and tree stumps.
level(3, 5200, {"Grounds": G((0, 6200)),
                "Barrels": [N("Node", "Node_Barrel1", (1800, 100), children=[ph(88, 100)])],
                "TreeStumps": [N("Node", "Node_TreeStump1", (3000, 100), children=[ph(120, 90)])]})
# 4: snakes and a shield.
level(4, 5200, {"Grounds": G((0, 6200)),
                "Shields": [N("Node", "Node_Shield1", (1500, 180), children=[ph(60, 60)])],
                "Snakes": [N("Node", "Node_Snake1", (2600, 100), custom="len*200*left*1", children=[ph(110, 50)])]})
# 5: a magnet and banana bunches.
level(5, 5200, {"Grounds": G((0, 6200)),
                "Magnets": [N("Node", "Node_Magnet1", (1400, 180), children=[ph(60, 60)])],
                "5Bananas": [N("Node", "Node_5Bananas1", (2200, 180), children=[ph(50, 50)])],
                "Bananas": bananas(range(2600, 4600, 200), 400)})
# 6: a drop bridge over water.
level(6, 5200, {"Grounds": G((0, 2000), (2600, 6200)),
                "DropBridges": [N("Node", "Node_DropBridge1", (2000, 100), custom="len*12")]},
      water=((2000, 60), 4))
# 7: pendulums and water columns.
level(7, 5200, {"Grounds": G((0, 6200)),
                "Pendulums": [N("Node", "Node_Pendulum1", (1900, 600), children=[N("Node", "Node_Swing", children=[
                    ph(40, 200, (0, -200)), N("Sprite", "Node_Rope", (0, -100), (10, 200)), N("Sprite", "Node_Bob", (0, -200), (40, 40))])])],
                "WaterColumns": [N("Node", "NodeWaterColumn1", (3000, 100), children=[ph(100, 60)])]})
# 8: a turtle and a fish.
level(8, 5200, {"Grounds": G((0, 6200)),
                "Turtles": [N("Node", "Node_Turtle1", (1800, 100), children=[ph(200, 80)])],
                "Fishes": [N("Node", "Node_Fish1", (3200, -150), children=[ph(80, 80)])]})
# 9: rolling and static stones.
level(9, 5200, {"Grounds": G((0, 6200)),
                "RollingStones": [N("Node", "Node_RollingStone1", (2200, 600), children=[ph(100, 100)])],
                "StaticStones": [N("Node", "Node_StaticStone1", (3300, 160), children=[ph(120, 120)])]})
# 10: a woman and slippery ground.
level(10, 5200, {"Grounds": G((0, 6200)),
                 "Slippys": [N("Node", "NodeSlippy01", (1400, 143)), N("Node", "NodeSlippy11", (1800, 143))],
                 "Women": [N("Node", "Node_Woman1", (3000, 100), custom="len*150*left*0", children=[ph(80, 150)])]})
# 11: a bird ride and a dinosaur.
level(11, 6200, {"Grounds": G((0, 7200)),
                 "Rides": [N("Node", "Node_Bird1", (1600, 220), children=[ph(100, 80)])],
                 "Dinos": [N("Node", "Node_Dino1", (4200, 100), children=[ph(150, 130)])]})
# 12: the tiled ground kinds and boxes.
level(12, 5200, {"Grounds": [N("Node", "NodeGround6", (0, 100)), N("Node", "NodeGround1", (3700, 100)),
                             N("Node", "NodeGround0", (4600, 100)), N("Node", "NodeGroundX9", (5054, 100), custom="len*0*end*6400")],
                 "Boxes": [N("Node", "Node_ChestContent1", (1500, 100), children=[ph(95, 96)]),
                           N("Node", "Node_ChestContent2", (2500, 100), children=[ph(95, 96)])]})
# 13: a bit of everything.
level(13, 6400, {"Grounds": G((0, 7400)), "Bananas": bananas(range(800, 6000, 400)),
                 "Mushrooms": [N("Node", "Node_Mushroom1", (1600, 100), children=[ph(150, 50)])],
                 "SkyGrounds": [N("Node", "NodeSkyGround5", (2300, 420))],
                 "Snakes": [N("Node", "Node_Snake1", (3600, 100), custom="len*0*left*0", children=[ph(110, 50)])],
                 "Shields": [N("Node", "Node_Shield1", (4400, 180), children=[ph(60, 60)])],
                 "Boxes": [N("Node", "Node_ChestContent1", (5200, 100), children=[ph(95, 96)])],
                 "Clouds": [N("Node", "NodeCloud1", (1000, 600))]})
