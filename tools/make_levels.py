#!/usr/bin/env python3
"""Writes the authored level layouts content/levels/<n>.json (run by hand; the output is committed).

Layouts are built from a few shapes so that every level is laid out the same way each run; the
deal (ranks of random cards, the draw pile) happens at play time and always has a winning line
when the draw pile is long enough, which tests/game/level/content_levels_test.cpp checks.
"""
import json
import os
import sys

W, H = 96, 128          # card size in table units
DX, DY = W // 2, H // 2 # a row lies half a card over the one before it

SPECIAL_FROM = [(5, 5), (8, 21), (12, 22), (16, 9), (20, 23)]  # (first level, kind)
EXTRA_TABLES = {15: 1, 25: 1, 35: 1, 40: 2, 502: 1, 520: 2}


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


def layout(level, count, salt):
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
    ox = 640 - (min(xs) + max(xs)) / 2
    oy = 420 - (min(ys) + max(ys)) / 2
    return [(x + ox, y + oy, layer) for x, y, layer in cards]


def kinds_for(level):
    return [k for first, k in SPECIAL_FROM if level >= first]


def table(level, index):
    count = min(60, 10 + level * 5 // 4) if level <= 500 else 60 - (level % 3) * 4
    if index > 0:
        count = max(8, count // 3)
    cards = centre(layout(level, count, index))
    kinds = kinds_for(level)
    top = max(c[2] for c in cards)
    out = []
    for i, (x, y, layer) in enumerate(cards):
        card = {"id": i + 1, "kind": 0, "x": round(x, 1), "y": round(y, 1), "layer": layer}
        if layer == top:
            card["faceUp"] = True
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


def level_file(level):
    first = table(level, 0)
    doc = {
        "dataType": 2 if level in (20, 30) else 1,
        "boosterCost": [2500, 3000, 4000, 4000],
        "wildCost": 1900,
        "starScores": [100 * (10 + level), 200 * (10 + level), 300 * (10 + level)],
        "undoCost": [100, 200, 300],
        "drawCardCost": [1000, 1500, 2000],
        "cardWidth": W,
        "cardHeight": H,
        "stock": first["stock"],
        "cards": first["cards"],
    }
    extra = EXTRA_TABLES.get(level, 0)
    if extra:
        doc["extraTables"] = [table(level, i + 1) for i in range(extra)]
    return doc


def dump(doc):
    """One card per line, the rest on a line of its own."""
    def cards(list_):
        return "[\n" + ",\n".join("  " + json.dumps(c) for c in list_) + "\n ]"
    parts = []
    for k, v in doc.items():
        if k == "cards":
            parts.append(f' "cards": {cards(v)}')
        elif k == "extraTables":
            tables = ",\n".join(' {"stock": %d, "cards": %s}' % (t["stock"], cards(t["cards"])) for t in v)
            parts.append(f' "extraTables": [\n{tables}\n ]')
        else:
            parts.append(f" {json.dumps(k)}: {json.dumps(v)}")
    return "{\n" + ",\n".join(parts) + "\n}"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels")
    os.makedirs(root, exist_ok=True)
    for level in list(range(1, 41)) + [501, 502, 520]:
        with open(os.path.join(root, f"{level}.json"), "w") as f:
            f.write(dump(level_file(level)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
