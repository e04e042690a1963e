#!/usr/bin/env python3
"""Writes the level files <n>.json of levels 1..4600 as compact JSON (run by the build).

Each level comes from its own number alone (a private generator seeded by it), so every build
writes the same bytes. Levels 1..40 keep the early introduction: a few shapes, the special kinds
brought in one by one. From 41 on a pressure curve (rising with the level, a saw-tooth of ten
levels with a hard tenth level and an easy one after it, and now and then a random breather) sets
the card count, the stacking, the layout, the density of the special kinds, the extra tables and
the slack of the draw pile. Prices rise slowly with the level. The deal (ranks of the cards, the
draw pile) happens at play time along a hidden winning line; every pile here holds at least the
draws that line may need, which tests/game/level/content_levels_test.cpp checks for every level.

  make_levels.py --out DIR           every level into DIR (files whose bytes are unchanged are kept)
  make_levels.py --print N           one level, indented, on stdout
  make_levels.py --stats             card, table and size figures along the curve
"""
import argparse
import json
import math
import os
import sys

LAST_LEVEL = 4600
W, H = 96, 128          # card size in table units
DX, DY = W // 2, H // 2 # a row lies half a card over the one before it

SPECIAL_FROM = [(5, 5), (8, 21), (12, 22), (16, 9), (20, 23)]  # (first level, kind)
EARLY_EXTRA_TABLES = {15: 1, 25: 1, 35: 1, 40: 2}
GUIDED_LEVELS = (20, 30)
BLOCKER_KINDS = (21, 22, 23)

# Where card centres may lie (the screen is 1280 by 720; the piles sit below the table).
CENTRE_X, CENTRE_Y = 640, 420
MAX_SPAN_X, MAX_SPAN_Y = 1104, 540
MAX_DEPTH = 3           # cards stacked on one spot


class Rng:
    """splitmix64: the same numbers on every Python and platform."""
    MASK = (1 << 64) - 1

    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 0x632BE59BD9B4E019) & self.MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & self.MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & self.MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & self.MASK
        return z ^ (z >> 31)

    def unit(self):
        return (self.next() >> 11) / float(1 << 53)

    def below(self, n):
        return self.next() % n if n > 1 else 0

    def chance(self, p):
        return self.unit() < p

    def pick(self, seq):
        return seq[self.below(len(seq))]


# ---------------------------------------------------------------------------------------------
# Levels 1..40: the introduction, kept as it first shipped.

def peaks(count, height):
    """Peaks of `height` rows side by side; the bottom row lies on top."""
    cards = []
    per_peak = height * (height + 1) // 2
    n_peaks = max(1, (count + per_peak - 1) // per_peak)
    for p in range(n_peaks):
        base_x = p * (height * W + W // 2)
        for r in range(height):
            for i in range(r + 1):
                if len(cards) >= count:
                    return cards
                x = base_x + (height - 1 - r) * DX + i * W
                y = 600 - r * DY
                cards.append((x, y, r))
    return cards


def wall(count, per_row):
    """Rows of cards, each row shifted half a card and lying over the one above."""
    cards = []
    r = 0
    while len(cards) < count:
        n = per_row - (r % 2)
        for i in range(n):
            if len(cards) >= count:
                break
            cards.append(((r % 2) * DX + i * W, 600 - r * DY, r))
        r += 1
    return cards


def pyramid(count):
    """One wide pyramid; the widest row on top."""
    rows = 1
    while rows * (rows + 1) // 2 < count:
        rows += 1
    cards = []
    for r in range(rows):
        for i in range(r + 1):
            if len(cards) >= count:
                return cards
            cards.append(((rows - 1 - r) * DX + i * W, 620 - r * (DY - 10), r))
    return cards


def early_layout(level, count, salt):
    shape = (level + salt) % 3
    if shape == 0 and count <= 30:
        return peaks(count, 3 if count < 20 else 4)
    if shape == 0:
        shape = 2
    if shape == 1:
        return wall(count, 6 if count < 30 else 9)
    return pyramid(count)


def centre(cards):
    xs = [c[0] for c in cards]
    ys = [c[1] for c in cards]
    ox = CENTRE_X - (min(xs) + max(xs)) / 2
    oy = CENTRE_Y - (min(ys) + max(ys)) / 2
    return [(x + ox, y + oy, layer) for x, y, layer in cards]


def kinds_for(level):
    return [k for first, k in SPECIAL_FROM if level >= first]


def number(v):
    """Whole numbers without a fraction, to keep the files short."""
    return int(v) if float(v).is_integer() else v


def early_table(level, index):
    count = min(60, 10 + level * 5 // 4)
    if index > 0:
        count = max(8, count // 3)
    cards = centre(early_layout(level, count, index))
    kinds = kinds_for(level)
    out = []
    for i, (x, y, layer) in enumerate(cards):
        # The top layer is face up without saying so: nothing lies on it.
        card = {"kind": 0, "x": number(round(x, 1)), "y": number(round(y, 1)), "layer": layer}
        # Every seventh card from the second on takes one of the level's special kinds in turn.
        if kinds and i % 7 == 3:
            kind = kinds[(i // 7 + level) % len(kinds)]
            card["kind"] = kind
            if kind == 9:
                card["blockerSuit"] = (i + level) % 4
        if level >= 10 and i % 11 == 5 and card["kind"] == 0:
            card["rotation"] = 8 if i % 2 else -8
        out.append(card)
    specials = sum(1 for c in out if c["kind"] in (9, 21, 22, 23))
    stock = len(out) // 2 + 8 + specials
    return {"stock": stock, "cards": out}


# ---------------------------------------------------------------------------------------------
# Levels 41..4600: the curve.

def progress(level):
    """0 at level 40, rising ever more slowly towards 1."""
    t = max(0, level - 40)
    return t / (t + 700.0)


def pressure(level):
    """How hard the level is, 0 (a breather) .. 1."""
    rng = Rng(level * 7 + 1)
    step = level % 10
    if step == 0:
        wave = 0.45                      # the tenth level of a run is a hard one
    elif step == 1:
        wave = -0.35                     # and the next one gives the player a rest
    else:
        wave = -0.15 + 0.05 * step       # a slow climb in between
    if level % 50 == 0:
        wave += 0.15
    d = 0.22 + 0.5 * progress(level) + 0.45 * wave + (rng.unit() - 0.5) * 0.16
    if step not in (0, 1) and rng.chance(0.07):
        d *= 0.35                        # an easy level out of turn
    return min(1.0, max(0.0, d))


def shape_choices(level):
    shapes = ["peaks", "wall", "pyramid", "diamond"]
    if level >= 60:
        shapes.append("towers")
    if level >= 80:
        shapes.append("mixed")
    return shapes


def raw_shape(level, index):
    return Rng(level * 31 + index * 1009 + 5).pick(shape_choices(level))


def shape_of(level, index):
    """The table's shape; never the same shape as the level before on its first table."""
    shape = raw_shape(level, index)
    if index == 0 and level > 41 and shape == raw_shape(level - 1, 0):
        choices = shape_choices(level)
        shape = choices[(choices.index(shape) + 1 + level % (len(choices) - 1)) % len(choices)]
    return shape


# Each footprint gives spots (x, y, order): a spot of a higher order lies over lower ones.

def fp_peaks(n_peaks, height):
    spots = []
    for p in range(n_peaks):
        base_x = p * (height * W + W // 2)
        for r in range(height):
            for i in range(r + 1):
                spots.append((base_x + (height - 1 - r) * DX + i * W, r * DY, r))
    return spots


def fp_wall(rows, per_row):
    return [((r % 2) * DX + i * W, r * DY, r) for r in range(rows) for i in range(per_row - (r % 2))]


def fp_pyramid(rows, top):
    """Rows of top, top + 1, ... cards; the widest row at the bottom lies on top."""
    widest = top + rows - 1
    return [((widest - (top + r)) * DX + i * W, r * (DY - 10), r) for r in range(rows) for i in range(top + r)]


def fp_diamond(n, half):
    """n diamonds side by side, rows of 1..half..1 cards, each row over the one above."""
    spots = []
    rows = 2 * half - 1
    for d in range(n):
        base_x = d * (half * W + W // 2)
        for r in range(rows):
            width = half - abs(r - (half - 1))
            for i in range(width):
                spots.append((base_x + (half - width) * DX + i * W, r * (DY - 16), r))
    return spots


def fp_towers(n, height):
    """n columns; each card lies over the one above it, the lowest on top."""
    return [(t * (W + 20), r * 36, r) for t in range(n) for r in range(height)]


def span(spots):
    xs = [s[0] for s in spots]
    ys = [s[1] for s in spots]
    return max(xs) - min(xs), max(ys) - min(ys)


def fits(spots, max_x=MAX_SPAN_X, max_y=MAX_SPAN_Y):
    sx, sy = span(spots)
    # Stacked cards peek out 6 units below the top one.
    return sx <= max_x and sy + 6 * (MAX_DEPTH - 1) <= max_y


def footprints(shape, max_x):
    if shape == "peaks":
        cands = [fp_peaks(n, h) for h in range(2, 7) for n in range(1, 5)]
    elif shape == "wall":
        cands = [fp_wall(r, p) for r in range(2, 9) for p in range(3, 13)]
    elif shape == "pyramid":
        cands = [fp_pyramid(r, t) for r in range(2, 10) for t in range(1, 7)]
    elif shape == "diamond":
        cands = [fp_diamond(n, h) for h in range(2, 7) for n in range(1, 4)]
    else:
        cands = [fp_towers(n, h) for n in range(2, 11) for h in range(2, 12)]
    return [c for c in cands if fits(c, max_x)]


FOOTPRINT_CACHE = {}


def pick_footprint(shape, spots_wanted, rng, max_x=MAX_SPAN_X):
    key = (shape, max_x)
    if key not in FOOTPRINT_CACHE:
        FOOTPRINT_CACHE[key] = sorted(footprints(shape, max_x), key=len)
    cands = FOOTPRINT_CACHE[key]
    # Among those of about the wanted size, any one.
    near = [c for c in cands if spots_wanted * 0.8 <= len(c) <= spots_wanted * 1.1]
    if not near:
        below = [c for c in cands if len(c) <= spots_wanted]
        near = [below[-1]] if below else [cands[0]]
    return rng.pick(near)


def stack(spots, count, rng):
    """Puts count cards on the spots, up to MAX_DEPTH on one; cards under a spot's top card peek
    out below it. Layers: spot order times MAX_DEPTH plus the height in the stack."""
    spots = spots[:count]
    depth = [1] * len(spots)
    extra = count - len(spots)
    while extra > 0:
        i = rng.below(len(spots))
        if depth[i] < MAX_DEPTH:
            depth[i] += 1
            extra -= 1
    cards = []
    for (x, y, order), k in zip(spots, depth):
        for j in range(k):  # j = 0 is the card at the bottom of the stack
            cards.append((x, y + 6 * (k - 1 - j), order * MAX_DEPTH + j))
    return cards


def layout(shape, count, depth, rng, max_x=MAX_SPAN_X):
    spots_wanted = max(4, math.ceil(count / depth))
    spots = pick_footprint(shape, spots_wanted, rng, max_x)
    count = min(count, len(spots) * MAX_DEPTH)
    return stack(spots, count, rng)


def mixed_layout(count, depth, rng):
    """Two shapes side by side, each in half the width."""
    left_shape = rng.pick(["peaks", "pyramid", "diamond", "wall"])
    right_shape = rng.pick(["towers", "peaks", "diamond", "wall"])
    half = (MAX_SPAN_X - W) // 2 - W // 2
    left = layout(left_shape, count // 2, depth, rng, half)
    right = layout(right_shape, count - count // 2, depth, rng, half)
    lx = max(c[0] for c in left)
    shift = lx + W + W // 2 - min(c[0] for c in right)
    return left + [(x + shift, y, layer) for x, y, layer in right]


def place(cards):
    """Centres the layout in whole table units; a spot lower on the screen lies higher in y."""
    xs = [c[0] for c in cards]
    ys = [c[1] for c in cards]
    ox = round(CENTRE_X - (min(xs) + max(xs)) / 2)
    oy = round(CENTRE_Y + (min(ys) + max(ys)) / 2)
    return [(int(x + ox), int(oy - y), layer) for x, y, layer in cards]


def kind_weights(level, d):
    late = progress(level)
    return [(5, 1.2 - 0.5 * d), (21, 2.0), (22, 1.2 + late), (9, 1.4), (23, 0.8 + late + 0.6 * d)]


def special_card(kind, level, d, rng):
    card = {"kind": kind}
    late = progress(level)
    if kind == 21 and level > 300 and rng.chance(0.2 + 0.5 * late):
        card["lock"] = 2
    elif kind == 22 and level > 500:
        card["lock"] = 2 + rng.below(2 + (1 if d > 0.6 else 0))  # 2..4; the file default is 3
    elif kind == 23 and level > 700 and rng.chance(0.3 * late + 0.3 * d):
        card["lock"] = 3
    elif kind == 9:
        card["blockerSuit"] = rng.below(4)
    return card


def draws_needed(cards):
    """The draws the deal's line may need: one per blocker count and closed magnet, and one."""
    default = {21: 1, 22: 3, 23: 2}
    need = 1
    for c in cards:
        if c["kind"] in BLOCKER_KINDS:
            need += c.get("lock", default[c["kind"]])
        elif c["kind"] == 9:
            need += 1
    return need


def curve_table(level, d, index, count, rng):
    late = progress(level)
    depth = 1 + 0.9 * d * (0.4 + late)             # cards per spot on average
    shape = shape_of(level, index) if index < 2 else rng.pick(shape_choices(level))
    if shape == "mixed":
        spots = mixed_layout(count, depth, rng)
    else:
        spots = layout(shape, count, depth, rng)
    cards = place(spots)
    density = 1 / 7 + 0.12 * late + 0.07 * d
    weights = kind_weights(level, d)
    total = sum(w for _, w in weights)
    out = []
    for x, y, layer in cards:
        card = {"kind": 0, "x": x, "y": y, "layer": layer}
        if rng.chance(density):
            r = rng.unit() * total
            for kind, w in weights:
                r -= w
                if r < 0:
                    break
            card.update(special_card(kind, level, d, rng))
        elif rng.chance(0.04):
            card["rotation"] = rng.pick([-8, 8])
        out.append(card)
    slack = (0.75 - 0.5 * d - 0.3 * late) if index == 0 else 0.3 - 0.2 * d
    stock = min(200, draws_needed(out) + round(len(out) * slack) + 2)
    return {"stock": stock, "cards": [order_fields(c) for c in out]}


def order_fields(card):
    keys = ("kind", "x", "y", "layer", "rotation", "lock", "blockerSuit")
    return {k: card[k] for k in keys if k in card}


def extra_table_plan(level, d, rng):
    """(count of the first table, sizes of the extra tables)."""
    late = progress(level)
    first = round(32 + 12 * late + 30 * d)
    if level % 50 == 0:
        first += 14
    if level >= 200 and level % 100 == 0:
        # A long level: many small tables.
        tables = 3 + min(4, level // 1000)
        return max(20, first // 3), [10 + rng.below(6) for _ in range(tables)]
    extras = []
    if rng.chance(0.1 + 0.2 * late + 0.15 * d):
        extras.append(12 + round(12 * d + 6 * late) + rng.below(6))
        if rng.chance(0.25 * late + 0.1 * d):
            extras.append(12 + rng.below(10))
            if rng.chance(0.25 * late * d):
                extras.append(12 + rng.below(8))
    first -= round(first * 0.12 * len(extras))
    return min(first, 120), extras


def prices(level):
    t = max(0, level - 40)

    def scaled(values, per, step):
        return [int(round(v * (1 + t / per) / step) * step) for v in values]

    return {
        "boosterCost": scaled([2500, 3000, 4000, 4000], 2500.0, 100),
        "wildCost": scaled([1900], 2000.0, 10)[0],
        "undoCost": scaled([100, 200, 300], 1000.0, 10),
        "drawCardCost": scaled([1000, 1500, 2000], 1500.0, 50),
    }


def level_file(level):
    doc = {}
    if level in GUIDED_LEVELS:
        doc["dataType"] = 2
    p = prices(level)
    doc["boosterCost"] = p["boosterCost"]
    doc["wildCost"] = p["wildCost"]
    doc["starScores"] = [100 * (10 + level), 200 * (10 + level), 300 * (10 + level)]
    doc["undoCost"] = p["undoCost"]
    doc["drawCardCost"] = p["drawCardCost"]
    if level <= 40:
        tables = [early_table(level, i) for i in range(1 + EARLY_EXTRA_TABLES.get(level, 0))]
    else:
        d = pressure(level)
        rng = Rng(level)
        first, extras = extra_table_plan(level, d, rng)
        tables = [curve_table(level, d, 0, first, rng)]
        tables += [curve_table(level, d, i + 1, n, rng) for i, n in enumerate(extras)]
    doc["stock"] = tables[0]["stock"]
    doc["cards"] = tables[0]["cards"]
    if len(tables) > 1:
        doc["extraTables"] = tables[1:]
    return doc


def dump(doc):
    return json.dumps(doc, separators=(",", ":"))


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def stats():
    sizes, cards, tables = [], [], []
    for level in range(1, LAST_LEVEL + 1):
        doc = level_file(level)
        sizes.append(len(dump(doc)))
        ts = [doc] + doc.get("extraTables", [])
        tables.append(len(ts))
        cards.append(sum(len(t["cards"]) for t in ts))
    for lo in (1, 41, 101, 501, 1001, 2001, 3001, 4001):
        hi = min(LAST_LEVEL, {1: 40, 41: 100, 101: 500, 501: 1000}.get(lo, lo + 999))
        c = cards[lo - 1:hi]
        t = tables[lo - 1:hi]
        print(f"levels {lo:4}-{hi:4}: cards {min(c):3}..{max(c):3} mean {sum(c) / len(c):5.1f}, "
              f"tables mean {sum(t) / len(t):.2f} max {max(t)}")
    print(f"bytes: {sum(sizes)} total, largest {max(sizes)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", help="folder for <n>.json")
    ap.add_argument("--print", type=int, metavar="N", help="one level, indented")
    ap.add_argument("--stats", action="store_true")
    args = ap.parse_args()
    if args.print:
        print(json.dumps(level_file(args.print), indent=1))
        return 0
    if args.stats:
        stats()
        return 0
    if not args.out:
        ap.error("--out, --print or --stats")
    os.makedirs(args.out, exist_ok=True)
    for level in range(1, LAST_LEVEL + 1):
        write_if_changed(os.path.join(args.out, f"{level}.json"), dump(level_file(level)).encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
