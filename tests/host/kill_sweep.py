#!/usr/bin/env python3
# The kill sweep: every player step of a runner script, killed at several moments, ends whole.
"""Usage: kill_sweep.py [--jobs N] [--only LINE] GAME_HOST SCRIPT WORK_DIR

Plays SCRIPT once from a fresh data folder with game-host's --sweep: before each player step (tap,
touch, drag, swipe, java bought, home tap) forked copies of the game play these variants, each in its own
copy of the store, and print the store once settled:
  without   the step left out, killed 4 s later, settled 2 s;
  without0  the step left out, killed at once, settled 6 s;
  with      the step run for 4 s (to its end), killed, settled 2 s;
  killT     the step run for T s (0, 0.25, 0.6, 1.2, 2.5), killed, settled for the rest of the 6 s.
On every key where `without` and `with` differ, each killed copy must hold one side's values, all
from the same side. Keys where `without` and `without0` differ change with time alone: left out.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

KILL_MOMENTS = ("0", "0.25", "0.6", "1.2", "2.5")
STEP = re.compile(r"^\s*(tap|touch|drag|swipe|java\s+bought|home\s+tap)\b")

# Steps still torn, each with what the sweep sees of it: (script, step line) -> flow. They are
# reported and do not fail the sweep. Remove an entry once its flow stores the step whole: the sweep
# then prints "now whole" for it.
KNOWN_TORN = {
}

# Steps made of whole sub-steps, each stored on its own: (script, step line) -> (reason, keys); a
# script of "*" stands for every script. The keys named are the later sub-step's and are left out
# of that step's comparison ("key[i]": slot i of a record of "*"-separated slots); with no keys the
# step is not swept at all.
QUEST_REWARD = "tap Layer_QuestReward/QuestReward/Panel_Main/Button_Main"
GUIDE_TAP = "tap TutorialGuideLayer/TutorialGuide/Button_Main"
QUEUE_NEXT = "closing the quest reward lets the home queue open its next popup, a step of its own"
SUB_STEPS = {
    ("*", QUEST_REWARD): (QUEUE_NEXT + " (the video coin offer counts its asks)", ["watchx2"]),
    ("tournament.txt", QUEST_REWARD): (QUEUE_NEXT + " (the tournament's first showing)", ["tournament_showed"]),
    ("run_event.txt", "tap LayerWinStreak/WinStreakPanel/Panel_Main/Button_Continue"):
        ("back home the queue opens the run panel (its show time), which then plays the won level's advance",
         ["monkey_run_showtime"]),
    # A guide step stores its progress when it shows, and that stored progress is what offers it again
    # after a relaunch: advanced at the earlier tap, a kill would lose a step the player never saw.
    ("day_in_the_game.txt", GUIDE_TAP):
        ("the tap opens the board or a block (stored then); the next guide step shows a moment later and "
         "stores its own progress", ["decorate_home_config[3]"]),
    ("hostile_record.txt", GUIDE_TAP):
        ("the tap opens the board, whose opening turns the tickets into dice; the board's next guide step shows "
         "0.5 s later and stores its own progress", ["jigsaw_config[5]"]),
    ("farm_guide.txt", GUIDE_TAP):
        ("the farm's next guide step shows once what the tap started has played (a panel opened, a "
         "product landed) and stores its own progress", ["farm_layer_config[2]"]),
    ("farm_guide.txt", "tap FarmMapLayer/FarmMapRoot/Node_MapHolder/Node_MapContainer/Node_BuildPanel/Button_Build"):
        ("the farm guide's step of a built part shows when the part's build has played", ["farm_layer_config[2]"]),
}


# Stored "to show" markers: set with a step's outcome and cleared once the screen has shown it, so a
# kill leaves them set by design (the relaunch offers the show again, paying nothing). Left out of
# every comparison, like the keys of SUB_STEPS.
TO_SHOW = [
    "chest_open_show",           # an opened chest's popup
    "quest_reward_show",         # the quest rewards' popup
    "decorate_home_config[50]",  # a found home piece's flight to its build panel
    "magical_sale_show",         # the magical sale's stage sequence, its stage already stored
    "dice_dash_chest_show",      # a dice dash landing chest (gift box or timed gift), its prize already paid
    "monopoly_lucky_show",       # monopoly's lucky prize overlay, its prize already paid
    "asiajourney_chest_show",    # a dice journey chest landing's popup, its prize already stored
]


def sub_step(script, cmd):
    """The reason and the keys left out for a step, or (None, []) when it is swept whole."""
    reasons, keys = [], []
    for entry in (("*", cmd), (script, cmd)):
        if entry in SUB_STEPS:
            reasons.append(SUB_STEPS[entry][0])
            keys += SUB_STEPS[entry][1]
    return ("; ".join(reasons) or None), keys


def command_of(line):
    """The line without its comment, stripped."""
    at = line.find("#")
    while at != -1 and at > 0 and line[at - 1] != " ":
        at = line.find("#", at + 1)
    return (line if at == -1 else line[:at]).strip()


def store_of(path):
    """The store printed by a variant's last `settings`, or None when it did not get there."""
    try:
        with open(path, errors="replace") as f:
            out = f.read()
    except OSError:
        return None, ""
    at = out.rfind("\n> settings\n")
    if at < 0:
        return None, out
    store = {}
    for row in out[at + 1:].splitlines()[1:]:
        if row.startswith("> "):
            break
        key, sep, value = row.partition(" = ")
        if sep:
            store[key] = value
    return store, out


def judge(work, line, left_out):
    """Gives (failure text or None, torn text or None) for the step on this line."""
    got = {}
    for name in ["without", "without0", "with"] + [f"kill{t}" for t in KILL_MOMENTS]:
        store, out = store_of(os.path.join(work, f"line{line}-{name}.out"))
        if store is None:
            return f"the {name} copy did not reach its store:\n" + "\n".join(out.splitlines()[-15:]), None
        got[name] = store
    for item in left_out:
        key, bracket, slot = item.partition("[")
        if not bracket:
            continue
        for store in got.values():
            if key in store:
                slots = store[key].split("*")
                if int(slot[:-1]) < len(slots):
                    slots[int(slot[:-1])] = "?"
                store[key] = "*".join(slots)
    without, with_ = got["without"], got["with"]
    timed = {k for k in set(without) | set(got["without0"]) if without.get(k) != got["without0"].get(k)}
    changed = sorted(k for k in set(without) | set(with_)
                     if without.get(k) != with_.get(k) and k not in timed and k not in left_out)
    problems = []
    for t in KILL_MOMENTS:
        killed = got[f"kill{t}"]
        sides = {}
        for k in changed:
            v = killed.get(k)
            side = "without" if v == without.get(k) else "with" if v == with_.get(k) else "neither"
            sides.setdefault(side, []).append(k)
        if "neither" in sides or len(sides) > 1:
            rows = [f"  killed at {t} s:"]
            for side in ("without", "with", "neither"):
                for k in sides.get(side, []):
                    rows.append(f"    {k}: without={without.get(k)!r} with={with_.get(k)!r} "
                                f"killed={killed.get(k)!r} ({side})")
            problems.append("\n".join(rows))
    return None, ("\n".join(problems) if problems else None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("host")
    parser.add_argument("script")
    parser.add_argument("work")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KILL_SWEEP_JOBS", "2")))
    parser.add_argument("--only", type=int, action="append", help="sweep only the step on this line")
    parser.add_argument("args", nargs="*", help="more game-host options")
    opts = parser.parse_args()
    name = os.path.basename(opts.script)
    with open(opts.script) as f:
        lines = f.read().splitlines()
    shutil.rmtree(opts.work, ignore_errors=True)
    os.makedirs(opts.work)

    steps = []
    for i, line in enumerate(lines):
        cmd = command_of(line)
        if cmd == "quit":
            break
        if not STEP.match(cmd) or (opts.only and i + 1 not in opts.only):
            continue
        reason, keys = sub_step(name, cmd)
        if reason and not keys:
            print(f"{name}:{i + 1}: {cmd}: not swept: {reason}")
            continue
        steps.append((i, cmd))

    failures = 0
    known_torn = {}
    if steps:
        data = os.path.join(opts.work, "data")
        proc = subprocess.run([opts.host, "--data", data, "--seed", "7", "--now", "2026-06-15 12:00:00",
                               "--script", opts.script, "--sweep", opts.work, "--sweep-jobs", str(opts.jobs),
                               "--sweep-lines", ",".join(str(i + 1) for i, _ in steps)] + opts.args,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        if proc.returncode != 0:
            failures += 1
            print(f"FAIL {name}: the script itself failed (exit status {proc.returncode}):")
            print("\n".join(proc.stdout.splitlines()[-20:]))
    for i, cmd in steps:
        failed, torn = judge(opts.work, i + 1, sub_step(name, cmd)[1] + TO_SHOW)
        where = f"{name}:{i + 1}: {cmd}"
        known = KNOWN_TORN.get((name, cmd))
        if known:
            known_torn.setdefault(cmd, []).append(bool(torn))
        if failed:
            failures += 1
            print(f"FAIL {where}: {failed}")
        elif torn and known:
            print(f"known torn {where} ({known}):\n{torn}")
        elif torn:
            failures += 1
            print(f"TORN {where}:\n{torn}")
        else:
            print(f"whole {where}")
        sys.stdout.flush()
    for cmd, torn in known_torn.items():
        if not any(torn):
            print(f"now whole: remove the known-torn entry ({name}, {cmd}): {KNOWN_TORN[(name, cmd)]}")
    print(f"{len(steps)} step(s) swept, {failures} failing")
    if failures:
        print("KILL SWEEP FAILED")
        return 1
    shutil.rmtree(opts.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
