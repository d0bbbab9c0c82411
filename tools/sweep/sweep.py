#!/usr/bin/env python3
"""Races every level headless with the autoplay driver over a range of seeds,
each level with the hero the progression model says a player has by then, and
prints per level: the hero, win rate, mean rank, mean race time, coins, stars
and how often each mission was completed; then endless runs (distance, coins,
jewels) with the heroes of the endless unlock level and of the last level.

    tools/sweep/sweep.py --game BUILD/mechakart [--levels 1-40] [--seeds 1-8] [--jobs 4]
                         [--hero auto|ID] [--twice] [--resources resources] [--markdown FILE]
                         [--race-coins-file FILE] [--measured-file FILE]

--hero auto (the default) asks BUILD/tools/progression/progression for the
build affordable at each level (fed with tools/progression/race_coins.txt, the
race coins a sweep measured); an id (e.g. 101) races every level with that hero.
BUILD/tools/sweep/sweep_profile writes the profile that selects the hero; every
race starts from a fresh copy of it.
--twice races the whole table a second time and compares every result line:
the same seed must give the same race.
Three endless runs in a row on one profile check that the best distance is kept.
The exit status is 1 when a mission is never completed, when a level from 10
on is won on every seed or on none, when --twice finds a difference, or when
the endless runs do not keep the best distance.
--measured-file writes what the best seed reached per level, for the table
generator's mission targets; --race-coins-file the median seed's race coins
per level, for tools/progression.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RACE_COINS = os.path.join(ROOT, "tools", "progression", "race_coins.txt")
# The first level from which the curve must be neither a sure win nor a sure loss.
OPEN_FROM = 10
ENDLESS_UNLOCK = 8


def span(text):
    lo, _, hi = text.partition("-")
    return list(range(int(lo), int(hi or lo) + 1))


def read_table(resources, name):
    with open(os.path.join(resources, "Data", name + ".txt"), encoding="utf-8", newline="") as f:
        return {row["ID"]: row for row in csv.DictReader(f)}


def hero_curve(progression, resources, levels):
    """level -> hero id, from the progression model's builds file."""
    with tempfile.TemporaryDirectory(prefix="mk-curve-") as tmp:
        out = os.path.join(tmp, "builds.txt")
        cmd = [progression, resources, "--builds-file", out]
        if os.path.exists(RACE_COINS):
            cmd += ["--race-coins-file", RACE_COINS]
        subprocess.run(cmd, check=True, capture_output=True, text=True)
        with open(out, encoding="utf-8") as f:
            curve = {int(a): int(b) for a, b in (line.split() for line in f if line.strip())}
    missing = [lv for lv in levels if lv not in curve]
    if missing:
        raise SystemExit("the progression model gave no hero for levels %s" % missing)
    return curve


def make_profiles(tool, resources, heroes, root):
    dirs = {}
    for hero in sorted(set(heroes)):
        d = os.path.join(root, "hero-%d" % hero)
        subprocess.run([tool, d, str(hero), resources], check=True, capture_output=True, text=True,
                       env=dict(os.environ, HOME=d, XDG_DATA_HOME=d))
        dirs[hero] = d
    return dirs


def race(game, resources, profile, level, seed):
    """One headless race from a fresh copy of `profile`; its result line as a dict."""
    with tempfile.TemporaryDirectory(prefix="mk-sweep-") as tmp:
        home = os.path.join(tmp, "data")
        shutil.copytree(profile, home)
        return race_in(game, resources, home, level, seed)


def race_in(game, resources, home, level, seed):
    """One headless race on the profile in `home` (which it updates)."""
    cmd = [game, "--headless", "--seed", str(seed), "--data-dir", home, "--resources", resources]
    cmd += ["--endless"] if level == 0 else ["--level", str(level)]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=600,
                         env=dict(os.environ, HOME=home, XDG_DATA_HOME=home, SDL_AUDIODRIVER="dummy"))
    for line in reversed(out.stdout.splitlines() + out.stderr.splitlines()):
        line = line.strip()
        if line.startswith("{") and '"mode"' in line:
            result = json.loads(line)
            result.pop("wallSeconds", None)  # the only figure that may differ between equal races
            return result
    raise RuntimeError("level %d seed %d gave no result line (exit %d)" % (level, seed, out.returncode))


def race_all(args, jobs_list, profiles):
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = {pool.submit(race, args.game, args.resources, profiles[hero], lv, s): (lv, s, hero)
                for lv, s, hero in jobs_list}
        for job in concurrent.futures.as_completed(jobs):
            results[jobs[job]] = job.result()
    return results


def mean(values):
    return sum(values) / len(values) if values else 0.0


def hero_name(models, hero):
    row = models.get(str(hero), {})
    return "%s %d" % (row.get("Name", "?"), hero % 100)


def level_table(levels, seeds, curve, results, models, missions, level_rows):
    lines = ["| level | mode | hero | win % | rank | time s | coins | stars | missions completed (seeds) |",
             "|---|---|---|---|---|---|---|---|---|"]
    never, sure = [], []
    kinds_done = {}
    for level in levels:
        hero = curve[level]
        runs = [results[(level, s, hero)] for s in seeds]
        wins = sum(1 for r in runs if r.get("win"))
        row = level_rows.get(str(level), {})
        ids = [i for i in row.get("MissionIdList", "").split("|") if i]
        nums = row.get("MissionNumList", "").split("|")
        cells = []
        for i, mission in enumerate(ids):
            kind = missions.get(mission, {}).get("MissionType", "?")
            done = sum(1 for r in runs if int(mission) in r.get("missions", []))
            kinds_done[kind] = kinds_done.get(kind, 0) + done
            cells.append("%s %s: %d" % (kind, nums[i] if i < len(nums) else "?", done))
            if done == 0:
                never.append("level %d %s %s" % (level, kind, nums[i] if i < len(nums) else "?"))
        if level >= OPEN_FROM and wins in (0, len(runs)):
            sure.append("level %d (%d %%)" % (level, 100 * wins // len(runs)))
        lines.append("| %d | %s | %s | %d | %.1f | %.0f | %.0f | %.1f | %s |" % (
            level, runs[0].get("mode", "?"), hero_name(models, hero), round(100 * wins / len(runs)),
            mean([r.get("rank", 0) for r in runs]), mean([r.get("raceTime", 0) for r in runs]),
            mean([r.get("coins", 0) for r in runs]), mean([r.get("stars", 0) for r in runs]),
            "; ".join(cells) or "-"))
    return lines, never, sure, kinds_done


def jewels_for(config, distance):
    """The endless table's jewels for a distance: the count of the last
    threshold the distance is beyond."""
    dis = [float(v) for v in config.get("RewardDis", "").split("|") if v]
    counts = [int(v) for v in config.get("RewardJewelCount", "").split("|") if v]
    paid = [c for d, c in zip(dis, counts) if distance > d]
    return paid[-1] if paid else 0


def endless_best_kept(game, resources, profile, seeds):
    """Endless runs one after another on one profile: whether the best distance
    each reports is the longest run so far."""
    with tempfile.TemporaryDirectory(prefix="mk-sweep-") as tmp:
        home = os.path.join(tmp, "data")
        shutil.copytree(profile, home)
        longest, runs = 0, []
        for seed in seeds:
            r = race_in(game, resources, home, 0, seed)
            longest = max(longest, r.get("distance", 0))
            runs.append((r.get("distance", 0), r.get("best")))
    ok = all(best == expect for (_, best), expect in
             zip(runs, [max(d for d, _ in runs[:i + 1]) for i in range(len(runs))]))
    return ok, runs


def endless_table(seeds, heroes, results, models, config):
    lines = ["", "| endless | hero | distance m (min-mean-max) | coins | jewels | eggs |", "|---|---|---|---|---|---|"]
    for label, hero in heroes:
        runs = [results[(0, s, hero)] for s in seeds]
        dist = [r.get("distance", 0) for r in runs]
        for r in runs:
            r.setdefault("jewels", jewels_for(config, r.get("distance", 0)))
        lines.append("| %s | %s | %d-%.0f-%d | %.0f | %.1f | %.1f |" % (
            label, hero_name(models, hero), min(dist), mean(dist), max(dist),
            mean([r.get("coins", 0) for r in runs]), mean([r.get("jewels", 0) for r in runs]),
            mean([r.get("eggs", 0) for r in runs])))
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", required=True, help="the mechakart executable")
    ap.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    ap.add_argument("--levels", default="1-40")
    ap.add_argument("--seeds", default="1-8")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--hero", default="auto", help="auto (the progression model) or a hero id such as 101")
    ap.add_argument("--no-endless", action="store_true", help="leave out the endless runs")
    ap.add_argument("--twice", action="store_true", help="race everything twice and compare")
    ap.add_argument("--markdown", help="also write the table to this file")
    ap.add_argument("--race-coins-file", help="write 'level coins' lines (median seed) for tools/progression")
    ap.add_argument("--measured-file",
                    help="write 'level coins props traffic' lines (best seed of each) that "
                         "tools/content/generate_tables.py caps the mission targets with")
    args = ap.parse_args()

    build = os.path.dirname(os.path.abspath(args.game))
    levels, seeds = span(args.levels), span(args.seeds)
    args.resources = os.path.abspath(args.resources)
    missions = read_table(args.resources, "MissionData")
    level_rows = read_table(args.resources, "LevelData")
    models = read_table(args.resources, "ModelData")

    if args.hero == "auto":
        curve = hero_curve(os.path.join(build, "tools", "progression", "progression"), args.resources,
                           sorted(set(levels) | {ENDLESS_UNLOCK, 40}))
    else:
        curve = {lv: int(args.hero) for lv in set(levels) | {ENDLESS_UNLOCK, 40}}
    endless_heroes = [] if args.no_endless else [("from level %d" % ENDLESS_UNLOCK, curve[ENDLESS_UNLOCK]),
                                                 ("at level 40", curve[40])]
    jobs_list = [(lv, s, curve[lv]) for lv in levels for s in seeds]
    jobs_list += [(0, s, hero) for _, hero in dict.fromkeys(endless_heroes) for s in seeds]

    with tempfile.TemporaryDirectory(prefix="mk-profiles-") as root:
        profiles = make_profiles(os.path.join(build, "tools", "sweep", "sweep_profile"), args.resources,
                                 [hero for _, _, hero in jobs_list], root)
        results = race_all(args, jobs_list, profiles)
        best_check = None
        if endless_heroes:
            best_check = endless_best_kept(args.game, args.resources, profiles[endless_heroes[0][1]], seeds[:3])
        differences = []
        if args.twice:
            again = race_all(args, jobs_list, profiles)
            differences = ["level %d seed %d" % (lv, s) for (lv, s, h) in jobs_list
                           if results[(lv, s, h)] != again[(lv, s, h)]]

    lines, never, sure, kinds_done = level_table(levels, seeds, curve, results, models, missions, level_rows)
    lines += endless_table(seeds, dict.fromkeys(endless_heroes), results, models,
                           read_table(args.resources, "WuJingConfigData").get("1", {}))
    if best_check:
        lines.append("endless runs in a row on one profile (distance, best reported): %s -> %s" % (
            ", ".join("%d m, best %s" % run for run in best_check[1]),
            "the best is kept" if best_check[0] else "the best is NOT kept"))
    lines += ["", "missions completed by kind (level races x seeds): " +
              ", ".join("%s %d" % kv for kv in sorted(kinds_done.items()))]
    if never:
        lines.append("never completed: " + ", ".join(never))
    if sure:
        lines.append("won on every seed or on none (from level %d on): %s" % (OPEN_FROM, ", ".join(sure)))
    if args.twice:
        lines.append("same seed, same race: " + ("yes, all %d races" % len(jobs_list) if not differences
                                                 else "NO: " + ", ".join(differences)))
    text = "\n".join(lines)
    print(text)
    if args.markdown:
        with open(args.markdown, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    if args.race_coins_file:
        with open(args.race_coins_file, "w", encoding="utf-8") as f:
            f.write("# level, then the median seed's race coins (%s, the modelled hero),\n"
                    "# written by tools/sweep/sweep.py --race-coins-file\n" % args.seeds)
            for level in levels:
                coins = sorted(results[(level, s, curve[level])].get("coins", 0) for s in seeds)
                f.write("%d %d\n" % (level, coins[len(coins) // 2]))
    if args.measured_file:
        with open(args.measured_file, "w", encoding="utf-8") as f:
            f.write("# level, then the most coins, props used and traffic blasted of any seed (%s),\n"
                    "# written by tools/sweep/sweep.py --measured-file\n" % args.seeds)
            for level in levels:
                runs = [results[(level, s, curve[level])] for s in seeds]
                best = [max(r.get(k, 0) for r in runs) for k in ("coins", "propsUsed", "crashCars")]
                f.write("%d %d %d %d\n" % (level, *best))
    return 1 if never or sure or differences or (best_check and not best_check[0]) else 0


if __name__ == "__main__":
    sys.exit(main())
