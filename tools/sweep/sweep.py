#!/usr/bin/env python3
"""Races every level headless with the autoplay driver over a range of seeds and
reports, per level, what the road gave (coins, eggs, blasted traffic, props
used) and on which seed each coin, prop and crash mission was first completed.

    tools/sweep/sweep.py --game BUILD/mechakart [--levels 1-40] [--seeds 1-8] [--jobs 4]
                         [--resources resources] [--markdown FILE] [--race-coins-file FILE]

Every race runs in a fresh data folder, so each starts from the same profile.
The exit status is 1 when a coin, prop or crash mission is never completed.
--measured-file writes what the best seed reached per level, for the table
generator's mission targets. --race-coins-file writes "level coins" lines (the median seed's race coins) that
tools/progression reads.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import subprocess
import sys
import tempfile

# The mission kinds the road decides: coins picked up, props used (from prop
# boxes), rivals bumped and traffic blasted.
ROAD_KINDS = ("Coin", "Item", "Crash", "CrashCar")


def span(text):
    lo, _, hi = text.partition("-")
    return list(range(int(lo), int(hi or lo) + 1))


def read_table(resources, name):
    with open(os.path.join(resources, "Data", name + ".txt"), encoding="utf-8", newline="") as f:
        return {row["ID"]: row for row in csv.DictReader(f)}


def race(game, resources, level, seed):
    with tempfile.TemporaryDirectory(prefix="mk-sweep-") as home:
        cmd = [game, "--headless", "--level", str(level), "--seed", str(seed), "--data-dir", home]
        if resources:
            cmd += ["--resources", resources]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600,
                             env=dict(os.environ, HOME=home, XDG_DATA_HOME=home, SDL_AUDIODRIVER="dummy"))
    for line in reversed(out.stdout.splitlines() + out.stderr.splitlines()):
        line = line.strip()
        if line.startswith("{") and '"mode"' in line:
            return json.loads(line)
    raise RuntimeError("level %d seed %d gave no result line (exit %d)" % (level, seed, out.returncode))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True, help="the mechakart executable")
    ap.add_argument("--resources", default=os.path.normpath(os.path.join(here, "..", "..", "resources")))
    ap.add_argument("--levels", default="1-40")
    ap.add_argument("--seeds", default="1-8")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--markdown", help="also write the table to this file")
    ap.add_argument("--race-coins-file", help="write 'level coins' lines (median seed) for tools/progression")
    ap.add_argument("--measured-file",
                    help="write 'level coins props traffic' lines (best seed of each) that "
                         "tools/content/generate_tables.py caps the mission targets with")
    args = ap.parse_args()

    levels, seeds = span(args.levels), span(args.seeds)
    missions = read_table(args.resources, "MissionData")
    level_rows = read_table(args.resources, "LevelData")

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = {pool.submit(race, args.game, args.resources, l, s): (l, s) for l in levels for s in seeds}
        for job in concurrent.futures.as_completed(jobs):
            results[jobs[job]] = job.result()

    lines = ["| level | mode | coins | eggs | traffic blasted | props used | road missions (first seed) |",
             "|---|---|---|---|---|---|---|"]
    missing = []
    for level in levels:
        runs = [results[(level, s)] for s in seeds]

        def spread(key):
            values = [r.get(key, 0) for r in runs]
            return "%d-%d" % (min(values), max(values))

        row = level_rows.get(str(level), {})
        ids = [i for i in row.get("MissionIdList", "").split("|") if i]
        nums = row.get("MissionNumList", "").split("|")
        cells = []
        for i, mission in enumerate(ids):
            kind = missions.get(mission, {}).get("MissionType", "?")
            if kind not in ROAD_KINDS:
                continue
            first = next((s for s in seeds if int(mission) in results[(level, s)].get("missions", [])), None)
            target = nums[i] if i < len(nums) else "?"
            cells.append("%s %s: %s" % (kind, target, "seed %d" % first if first else "never"))
            if first is None:
                missing.append("level %d %s %s" % (level, kind, target))
        lines.append("| %d | %s | %s | %s | %s | %s | %s |" % (
            level, runs[0].get("mode", "?"), spread("coins"), spread("eggs"), spread("crashCars"),
            spread("propsUsed"), "; ".join(cells) or "-"))
    text = "\n".join(lines)
    print(text)
    if missing:
        print("\nnever completed: " + ", ".join(missing))
    if args.markdown:
        with open(args.markdown, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    if args.race_coins_file:
        with open(args.race_coins_file, "w", encoding="utf-8") as f:
            for level in levels:
                coins = sorted(results[(level, s)].get("coins", 0) for s in seeds)
                f.write("%d %d\n" % (level, coins[len(coins) // 2]))
    if args.measured_file:
        with open(args.measured_file, "w", encoding="utf-8") as f:
            f.write("# level, then the most coins, props used and traffic blasted of any seed (%s),\n"
                    "# written by tools/sweep/sweep.py --measured-file\n" % args.seeds)
            for level in levels:
                best = [max(results[(level, s)].get(k, 0) for s in seeds) for k in ("coins", "propsUsed", "crashCars")]
                f.write("%d %d %d %d\n" % (level, *best))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
