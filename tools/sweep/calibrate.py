#!/usr/bin/env python3
"""Chooses each level's difficulty knob so that the autoplay driver, with the
hero the progression model gives for that level, wins the designed share of
its races, and writes tools/content/difficulty.txt for the table generator.

    tools/sweep/calibrate.py --game BUILD/mechakart [--levels 10-40] [--seeds 1-8]
                             [--rounds 7] [--jobs 3] [--out tools/content/difficulty.txt]

The designed share falls through each stretch of levels raced with one hero
(from 85 % at its first level to 35 % at its last: the rivals close in until
the next upgrade is needed) and jumps back up with the next hero. The knob of a
race against rivals is how much faster than the hero the fastest rival is; of
a time-limit race, the average speed the clock asks for. Each round generates
the tables into a scratch copy of the resources, races every level on every
seed and narrows each level's knob between one found too easy and one found
too hard. Levels below 10 take the generator's learning-level knobs.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "content"))
import sweep  # noqa: E402
import generate_tables as tables  # noqa: E402

FIRST_SHARE, LAST_SHARE = 0.85, 0.35


def designed_share(level, curve):
    """The win share a level is tuned to: where it sits in its hero's stretch."""
    hero = curve[level]
    first = level
    while first - 1 in curve and curve[first - 1] == hero:
        first -= 1
    last = level
    while last + 1 in curve and curve[last + 1] == hero:
        last += 1
    where = (level - first) / (last - first) if last > first else 0.0
    return FIRST_SHARE + (LAST_SHARE - FIRST_SHARE) * where


def scratch_resources(resources, root):
    """A resources folder whose Data the generator may overwrite; the rest links back."""
    scratch = os.path.join(root, "resources")
    os.makedirs(scratch)
    for entry in os.listdir(resources):
        if entry != "Data":
            os.symlink(os.path.join(resources, entry), os.path.join(scratch, entry))
    shutil.copytree(os.path.join(resources, "Data"), os.path.join(scratch, "Data"))
    return scratch


def write_difficulty(path, knobs, curve, notes):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# level, expected hero (tools/progression), difficulty knob: for a race against rivals\n"
                "# the fastest rival's speed above the hero's, for a time-limit race the average speed\n"
                "# the clock asks for. Written by tools/sweep/calibrate.py; read by generate_tables.py.\n")
        for level in sorted(knobs):
            f.write("%d %d %.2f%s\n" % (level, curve[level], knobs[level],
                                        ("  # " + notes[level]) if level in notes else ""))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True)
    ap.add_argument("--resources", default=os.path.join(sweep.ROOT, "resources"))
    ap.add_argument("--levels", default="10-40")
    ap.add_argument("--seeds", default="1-8")
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--out", default=tables.DIFFICULTY_FILE)
    args = ap.parse_args()
    args.resources = os.path.abspath(args.resources)
    build = os.path.dirname(os.path.abspath(args.game))
    levels, seeds = sweep.span(args.levels), sweep.span(args.seeds)
    curve = sweep.hero_curve(os.path.join(build, "tools", "progression", "progression"), args.resources,
                             list(range(1, 41)))
    old = tables.read_difficulty(args.out)
    old_notes = {}  # a level left out of this run keeps its knob and its note
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            for line in f:
                cells = line.split("#", 1)
                if len(cells) == 2 and cells[0].split() and old.get(int(cells[0].split()[0])):
                    old_notes[int(cells[0].split()[0])] = cells[1].strip()
    knobs = {}
    for lv in range(1, 41):
        mode = tables.MODES[lv]
        kept = lv in old and old[lv][0] == curve[lv] and lv >= sweep.OPEN_FROM
        # A knob stored for another mode (a clock speed where rivals are asked
        # for, or the other way round) starts again from the default.
        if kept and (mode == "LimitTime") != (old[lv][1] >= 30.0):
            kept = False
        knobs[lv] = old[lv][1] if kept else tables.default_knob(lv, mode, curve[lv])
    tried = {lv: [] for lv in levels}  # (knob, share)
    easy = {lv: None for lv in levels}   # a knob found too easy (more wins than designed)
    hard = {lv: None for lv in levels}   # a knob found too hard
    targets = {lv: designed_share(lv, curve) for lv in levels}
    # The knob's range: rivals from far behind the hero to the fastest rows of
    # the character table; a clock from 30 units per second to the generator's
    # cap (the fastest hero's top speed).
    lowest = {lv: 30.0 if tables.MODES[lv] == "LimitTime" else -10.0 for lv in levels}
    highest = {lv: tables.clock_speed_cap() if tables.MODES[lv] == "LimitTime" else 4.0 for lv in levels}
    tolerance = 0.5 / len(seeds)

    with tempfile.TemporaryDirectory(prefix="mk-calibrate-") as root:
        scratch = scratch_resources(args.resources, root)
        difficulty = os.path.join(root, "difficulty.txt")
        profiles = sweep.make_profiles(os.path.join(build, "tools", "sweep", "sweep_profile"), scratch,
                                       [curve[lv] for lv in levels], os.path.join(root, "profiles"))
        ns = argparse.Namespace(game=args.game, resources=scratch, jobs=args.jobs)
        for rnd in range(args.rounds):
            write_difficulty(difficulty, knobs, curve, {})
            subprocess.run([sys.executable, tables.__file__, "--out", os.path.join(scratch, "Data"),
                            "--difficulty", difficulty], check=True, capture_output=True, text=True)
            pending = [lv for lv in levels if not any(abs(s - targets[lv]) <= tolerance for _, s in tried[lv])]
            if not pending:
                break
            results = sweep.race_all(ns, [(lv, s, curve[lv]) for lv in pending for s in seeds], profiles)
            for lv in pending:
                share = sum(1 for s in seeds if results[(lv, s, curve[lv])].get("win")) / len(seeds)
                k = knobs[lv]
                tried[lv].append((k, share))
                # A higher knob is harder in every mode: faster rivals, a shorter clock.
                if share > targets[lv] + tolerance:
                    easy[lv] = k if easy[lv] is None else max(easy[lv], k)
                elif share < targets[lv] - tolerance:
                    hard[lv] = k if hard[lv] is None else min(hard[lv], k)
                else:
                    continue
                if easy[lv] is not None and hard[lv] is not None:
                    k = (easy[lv] + hard[lv]) / 2
                elif easy[lv] is not None:
                    k = easy[lv] + 2.0
                else:
                    k = hard[lv] - 2.0
                knobs[lv] = round(min(max(k, lowest[lv]), highest[lv]), 2)
            print("round %d: %s" % (rnd + 1, " ".join(
                "%d:%.0f/%.0f" % (lv, 100 * tried[lv][-1][1], 100 * targets[lv]) for lv in pending)),
                flush=True)

    notes = {}
    for lv in levels:
        if not tried[lv]:
            continue
        k, share = min(tried[lv], key=lambda t: (abs(t[1] - targets[lv]), t[0]))
        knobs[lv] = k
        notes[lv] = "won %d %% of seeds %s, designed %d %%" % (round(100 * share), args.seeds,
                                                               round(100 * targets[lv]))
    for lv in range(1, 41):
        if lv not in levels:
            notes[lv] = old_notes.get(lv) or ("learning level" if lv < 10 else "not calibrated")
    write_difficulty(args.out, knobs, curve, notes)
    print("wrote " + args.out)


if __name__ == "__main__":
    sys.exit(main())
