#!/usr/bin/env python3
"""Authors MechaKart's race, character and item tables.

Writes resources/Data/<Table>.txt (CR LF rows, "," cells, header row first) from
the designs below, so that roads, level pacing and mission targets stay
reproducible and consistent with one another. Standard library only.

    python3 tools/content/generate_tables.py [--out resources/Data] [--check]

--check only prints the derived figures (lap lengths, race times, clearances).
--difficulty FILE reads the per-level hero and difficulty knob from FILE instead
of tools/content/difficulty.txt.
"""
import argparse
import math
import os
import sys

NOMINAL_SPEED = 45.0     # path units per second: a mid-level hero with some boosts
CLEARANCE = 48.0         # plan-view distance kept between separate stretches of road
MIN_RADIUS = 28.0        # tightest bend; the cars drive up to 18 off the centre line
WAYPOINT_SPACING = 40.0  # about one way-point per car length and a half

# ---------------------------------------------------------------- roads


def fillet_loop(vertices, radii):
    """A closed polygon with every corner rounded: a list of primitives
    ('line', a, b) and ('arc', centre, radius, start_angle, sweep)."""
    n = len(vertices)
    corners = []
    for i in range(n):
        p0, p1, p2 = vertices[i - 1], vertices[i], vertices[(i + 1) % n]
        d1 = norm(sub(p1, p0))
        d2 = norm(sub(p2, p1))
        cross = d1[0] * d2[1] - d1[1] * d2[0]
        turn = math.atan2(cross, d1[0] * d2[0] + d1[1] * d2[1])
        r = radii[i]
        t = r * math.tan(abs(turn) / 2)
        a = sub(p1, mul(d1, t))
        b = add(p1, mul(d2, t))
        side = 1 if turn > 0 else -1
        normal = (-d1[1] * side, d1[0] * side)
        centre = add(a, mul(normal, r))
        start = math.atan2(a[1] - centre[1], a[0] - centre[0])
        corners.append((a, b, centre, r, start, turn, t))
    prims = []
    for i in range(n):
        a, b, centre, r, start, turn, t = corners[i]
        nxt = corners[(i + 1) % n]
        edge = dist(vertices[i], vertices[(i + 1) % n])
        if t + nxt[6] > edge + 1e-6:
            raise SystemExit(f"corner radii too large on edge {i}: {t:.1f}+{nxt[6]:.1f} > {edge:.1f}")
        prims.append(("arc", centre, r, start, turn))
        prims.append(("line", b, nxt[0]))
    return prims


def sample_prims(prims, step=1.0):
    pts = []
    for p in prims:
        if p[0] == "line":
            _, a, b = p
            length = dist(a, b)
            k = max(1, int(length / step))
            for j in range(k):
                pts.append(lerp(a, b, j / k))
        else:
            _, c, r, start, sweep = p
            length = abs(sweep) * r
            k = max(1, int(length / step))
            for j in range(k):
                ang = start + sweep * j / k
                pts.append((c[0] + r * math.cos(ang), c[1] + r * math.sin(ang)))
    return pts


def polar_loop(radius_fn, samples=4000):
    pts = []
    for j in range(samples):
        th = 2 * math.pi * j / samples
        r = radius_fn(th)
        pts.append((r * math.cos(th), r * math.sin(th)))
    return pts


def resample(dense, spacing, start_fraction=0.0):
    """Evenly spaced points along a dense closed polyline."""
    cum = [0.0]
    for i in range(1, len(dense) + 1):
        cum.append(cum[-1] + dist(dense[i - 1], dense[i % len(dense)]))
    total = cum[-1]
    count = max(8, round(total / spacing))
    out = []
    seg = 0
    for j in range(count):
        s = (start_fraction * total + total * j / count) % total
        while not (cum[seg] <= s < cum[seg + 1]):
            seg = (seg + 1) % len(dense)
        f = (s - cum[seg]) / (cum[seg + 1] - cum[seg])
        out.append(lerp(dense[seg], dense[(seg + 1) % len(dense)], f))
    return out


def add_height(points, hills):
    """y from a sum of whole waves over the lap, so the loop closes smoothly."""
    n = len(points)
    out = []
    for j, (x, z) in enumerate(points):
        u = j / n
        y = sum(a * math.sin(2 * math.pi * k * u + ph) for a, k, ph in hills)
        out.append((x, y, z))
    return out


def sub(a, b): return (a[0] - b[0], a[1] - b[1])
def add(a, b): return (a[0] + b[0], a[1] + b[1])
def mul(a, s): return (a[0] * s, a[1] * s)
def dist(a, b): return math.hypot(a[0] - b[0], a[1] - b[1])
def lerp(a, b, t): return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def norm(a):
    l = math.hypot(a[0], a[1])
    return (a[0] / l, a[1] / l)


ROADS = {}  # id -> dict(name, key, points)


def road(rid, key, name, dense, hills=(), start=0.0):
    pts = add_height(resample(dense, WAYPOINT_SPACING, start), hills)
    ROADS[rid] = {"key": key, "name": name, "points": pts}


def build_roads():
    # Level loops.
    road(1, "Oval", "Sunrise Oval",
         sample_prims(fillet_loop([(0, 0), (700, 0), (700, 300), (0, 300)], [150] * 4)), start=0.06)
    road(2, "Harbour", "Harbour Straights",
         sample_prims(fillet_loop([(0, 0), (1500, 0), (1500, 480), (0, 480)], [110] * 4)), (( 6, 1, 0.0),), 0.04)
    road(3, "Switchback", "Switchback Hairpins",
         sample_prims(fillet_loop(
             [(0, 0), (1100, 0), (1100, 560), (860, 560), (860, 160), (780, 160), (780, 560),
              (520, 560), (520, 160), (440, 160), (440, 560), (0, 560)],
             [120, 120, 60, 60, 40, 40, 60, 60, 40, 40, 60, 120])), ((10, 1, 0.5),), 0.05)
    road(4, "Serpent", "Serpent S-Bends",
         sample_prims(fillet_loop(
             [(0, 0), (1400, 0), (1400, 420), (1160, 640), (920, 420), (680, 640), (440, 420),
              (200, 640), (0, 420)],
             [140, 140, 90, 90, 90, 90, 90, 90, 120])), ((8, 2, 0.3),), 0.05)
    road(5, "Highland", "Highland Hills",
         sample_prims(fillet_loop([(0, 0), (1200, 0), (1200, 620), (0, 620)], [200] * 4)),
         ((34, 2, 0.0), (14, 3, 1.0)), 0.05)
    road(6, "Peanut", "Peanut Park",
         polar_loop(lambda th: 560 * (1 + 0.38 * math.cos(2 * th))), ((12, 1, 0.0),), 0.0)
    road(7, "Clover", "Clover Canyon",
         polar_loop(lambda th: 520 * (1 + 0.28 * math.cos(3 * th))), ((26, 3, 0.4),), 0.02)
    road(8, "Delta", "Delta Docks",
         sample_prims(fillet_loop([(0, 0), (1300, 0), (650, 1050)], [130, 130, 130])), ((5, 1, 0.0),), 0.1)
    road(9, "Crown", "Crown Circuit",
         polar_loop(lambda th: 430 * (1 + 0.16 * math.cos(5 * th))), ((18, 2, 1.2),), 0.0)
    road(10, "GrandPrix", "Grand Prix Loop",
         sample_prims(fillet_loop(
             [(0, 0), (1450, 0), (1450, 420), (950, 420), (950, 860), (0, 860)],
             [150, 120, 90, 90, 120, 150])), ((22, 2, 0.0), (10, 5, 0.7)), 0.05)
    # Endless segments.
    road(11, "EndlessBay", "Endless Bay",
         sample_prims(fillet_loop([(0, 0), (900, 0), (900, 350), (0, 350)], [175] * 4)), (( 8, 1, 0.0),), 0.05)
    road(12, "EndlessRidge", "Endless Ridge",
         sample_prims(fillet_loop([(0, 0), (1000, 0), (1000, 500), (0, 500)], [150] * 4)),
         ((30, 2, 0.0),), 0.05)
    road(13, "EndlessTwist", "Endless Twist",
         polar_loop(lambda th: 400 * (1 + 0.3 * math.cos(2 * th))), ((10, 2, 0.0),), 0.0)
    road(14, "EndlessDelta", "Endless Delta",
         sample_prims(fillet_loop([(0, 0), (1000, 0), (500, 800)], [120, 120, 120])), (), 0.1)
    road(15, "EndlessComb", "Endless Comb",
         sample_prims(fillet_loop(
             [(0, 0), (900, 0), (900, 460), (640, 460), (640, 140), (560, 140), (560, 460), (0, 460)],
             [110, 110, 60, 60, 40, 40, 60, 110])), ((12, 1, 0.2),), 0.05)
    road(16, "EndlessCrown", "Endless Crown",
         polar_loop(lambda th: 420 * (1 + 0.14 * math.cos(4 * th))), ((16, 2, 0.9),), 0.0)


def lap_length(points):
    return sum(math.dist(points[i], points[(i + 1) % len(points)]) for i in range(len(points)))


def check_road(rid):
    pts = ROADS[rid]["points"]
    n = len(pts)
    plan = [(p[0], p[2]) for p in pts]
    cum = [0.0]
    for i in range(1, n):
        cum.append(cum[-1] + dist(plan[i - 1], plan[i]))
    total = cum[-1] + dist(plan[-1], plan[0])
    worst = 1e9
    for i in range(n):
        for j in range(i + 1, n):
            along = min(cum[j] - cum[i], total - (cum[j] - cum[i]))
            if along < 150:
                continue
            worst = min(worst, seg_dist(plan[i], plan[(i + 1) % n], plan[j], plan[(j + 1) % n]))
    rmin = 1e9
    for i in range(n):
        r = circumradius(plan[i - 1], plan[i], plan[(i + 1) % n])
        rmin = min(rmin, r)
    return total, worst, rmin


def circumradius(a, b, c):
    ab, bc, ca = dist(a, b), dist(b, c), dist(c, a)
    area2 = abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
    return 1e9 if area2 < 1e-9 else ab * bc * ca / (2 * area2)


def seg_dist(p, q, r, s):
    def point_seg(pt, a, b):
        ab = sub(b, a)
        l2 = ab[0] ** 2 + ab[1] ** 2
        t = 0 if l2 == 0 else max(0, min(1, ((pt[0] - a[0]) * ab[0] + (pt[1] - a[1]) * ab[1]) / l2))
        return dist(pt, add(a, mul(ab, t)))
    return min(point_seg(p, r, s), point_seg(q, r, s), point_seg(r, p, q), point_seg(s, p, q))


# ---------------------------------------------------------------- item groups

GROUPS = {}  # id -> (desc, [objects]); object = (template, x, z, info)


def group(gid, desc, objects):
    objects = sorted(objects, key=lambda o: o[2])
    GROUPS[gid] = (desc, objects)


def coins(x, z0, count, spacing=12, name="SmallCoin"):
    return [(name, x, z0 + k * spacing, "") for k in range(count)]


def coin_arc(z0, count, spacing, x_from, x_to):
    out = []
    for k in range(count):
        t = k / (count - 1)
        x = x_from + (x_to - x_from) * (0.5 - 0.5 * math.cos(math.pi * t))
        out.append(("SmallCoin", round(x, 1), z0 + k * spacing, ""))
    return out


def boxes(z, xs=(-12, -4, 4, 12), info=""):
    return [("RandomProp", x, z, info) for x in xs]


def pads(z, xs=(0,)):
    return [("SpeedUpProp", x, z, "") for x in xs]


def cars(*placed):
    return [(name, x, z, "") for name, x, z in placed]


def build_groups():
    # The first-run tour of level 1: steer left, steer right, use a picked-up prop.
    group(1, "Guide tour: steer left and right and use a prop",
          coins(0, 60, 6) + [("GuideItem", 0, 150, "Guide&0")] + coins(12, 190, 8) +
          [("GuideItem", 0, 320, "Guide&1")] + coins(-12, 360, 8) + boxes(480) +
          [("GuideItem", 0, 600, "Guide&2")] + coins(0, 640, 6))
    # Level 2: the fly bomb and the speed-up.
    group(2, "Guide tour: fire a fly bomb and use a speed-up",
          coins(0, 60, 6) + [("GuideItem", 0, 180, "Guide&3")] + coins(8, 230, 8) +
          [("GuideItem", 0, 380, "Guide&4")] + coins(0, 420, 10))
    group(3, "Centre coin line", coins(0, 80, 10))
    group(4, "Left coin line", coins(10, 80, 10))
    group(5, "Right coin line", coins(-10, 80, 10))
    group(6, "Coin arc from right to left", coin_arc(90, 11, 12, -14, 14))
    group(7, "Coin arc from left to right", coin_arc(90, 11, 12, 14, -14))
    group(8, "Coin zigzag", [("SmallCoin", (-9 if (k // 3) % 2 else 9), 80 + 12 * k, "") for k in range(12)])
    group(9, "Twin coin lines", coins(8, 80, 8) + coins(-8, 80, 8))
    group(10, "Big coin diamond",
          [("BigCoin", 0, 90, ""), ("BigCoin", -7, 105, ""), ("BigCoin", 7, 105, ""), ("BigCoin", 0, 120, "")])
    group(11, "Wide coin slalom", [("SmallCoin", round(14 * math.sin(k * 0.5), 1), 80 + 12 * k, "")
                                   for k in range(14)])
    group(12, "Prop box row", boxes(110))
    group(13, "Staggered prop boxes", boxes(100, (-12, 4)) + boxes(130, (-4, 12)))
    group(14, "Coin lead-in to a prop box row", coins(0, 80, 6) + boxes(170))
    group(15, "Centre speed pad with coins", pads(100) + coins(0, 130, 8))
    group(16, "Twin speed pads", pads(100, (-9, 9)) + coins(-9, 130, 5) + coins(9, 130, 5))
    group(17, "Speed pad chain", pads(90) + pads(150) + pads(210) + coins(0, 235, 5))
    group(18, "Colour egg in a coin ring",
          [("SmallCoin", round(8 * math.cos(a * math.pi / 4), 1), round(130 + 8 * math.sin(a * math.pi / 4), 1), "")
           for a in range(8)] + [("ColorEgg", 0, 130, "")])
    group(19, "Colour egg on the left edge", coins(15, 80, 6) + [("ColorEgg", 15, 160, "")])
    group(20, "Two traffic cars", cars(("NormalCar1", -9, 120), ("NormalCar2", 9, 170)))
    group(21, "Three staggered traffic cars",
          cars(("NormalCar3", -12, 120), ("NormalCar4", 4, 170), ("NormalCar5", 14, 230)))
    group(22, "Two traffic karts", cars(("NormalNPCCar1", 6, 120), ("NormalNPCCar2", -6, 175)))
    group(23, "Traffic kart trio",
          cars(("NormalNPCCar3", -12, 120), ("NormalNPCCar4", 0, 150), ("NormalNPCCar1", 12, 180)))
    group(24, "Traffic car with coins alongside", cars(("NormalCar2", -8, 120)) + coins(8, 100, 8))
    group(25, "Truck convoy", cars(("NormalCar5", 0, 120), ("NormalCar1", -10, 160), ("NormalCar3", 10, 200)))
    group(26, "Gift box behind a coin line", coins(0, 80, 6) + [("LiBao", 0, 170, "")])
    group(27, "Coins then a prop box pair", coins(-6, 80, 6) + boxes(170, (-6, 6)))
    group(28, "Speed pad into a prop box row", pads(100) + boxes(170))
    group(29, "Coin arc around a traffic car", coin_arc(90, 9, 12, 14, -14) + cars(("NormalCar4", 10, 130)))
    group(30, "Big coin line", coins(0, 90, 5, 16, "BigCoin"))
    group(31, "Prop box row flanked by speed pads", pads(100, (-14, 14)) + boxes(140, (-6, 0, 6)))
    group(32, "Traffic slalom",
          cars(("NormalCar1", -12, 120), ("NormalNPCCar2", 12, 160), ("NormalCar3", -4, 200),
               ("NormalNPCCar4", 6, 240)))
    group(33, "Two colour eggs between prop boxes",
          boxes(100, (-12, 12)) + [("ColorEgg", -4, 140, ""), ("ColorEgg", 4, 140, "")] + boxes(180, (-12, 12)))
    group(34, "Robot box row", boxes(120, (-9, 0, 9), "0&14"))
    group(35, "Endless mix: coins and a box before a car",
          coins(0, 80, 6) + boxes(160, (-8, 8)) + cars(("NormalCar2", 0, 220)))
    group(36, "Endless mix: pad and coin arc", pads(90) + coin_arc(120, 9, 12, -12, 12))
    group(37, "Endless mix: traffic and eggs",
          cars(("NormalNPCCar3", -10, 110), ("NormalCar4", 10, 150)) + [("ColorEgg", 0, 190, "")])
    group(38, "Endless mix: big coins and boxes", coins(0, 90, 3, 16, "BigCoin") + boxes(170))
    group(39, "Endless mix: convoy and pads",
          cars(("NormalCar5", -8, 110), ("NormalCar1", 8, 150)) + pads(200, (-10, 10)))
    group(40, "Endless opener: coins and a box row", coins(0, 60, 8) + boxes(180))
    group(41, "Coin shower across three lanes", coins(-10, 80, 6) + coins(0, 80, 6) + coins(10, 80, 6))
    group(42, "Prop box gauntlet", boxes(100, (-12, 0, 12)) + boxes(160, (-6, 6)) + boxes(220, (-12, 0, 12)))
    group(43, "Karts among coins",
          coins(0, 80, 10) + cars(("NormalNPCCar1", -10, 110), ("NormalNPCCar4", 10, 160)))
    group(44, "Shield-breaker shells", boxes(120, (-6, 6), "0&22") + coins(0, 150, 5))
    # Inserted 100 ahead of the player after a speed-up, a fly bomb or the robot form.
    group(5000, "Reward burst after a boost",
          coins(-10, 20, 8, 10) + coins(0, 20, 8, 10) + coins(10, 20, 8, 10) +
          [("BigCoin", 0, 110, "")])


def group_length(gid):
    return GROUPS[gid][1][-1][2]


def group_count(gid, pred):
    return sum(1 for o in GROUPS[gid][1] if pred(o[0]))


def box_rows(gid):
    """Prop boxes side by side give one prop per pass: count the rows."""
    return len({o[2] for o in GROUPS[gid][1] if o[0] == "RandomProp"})


def is_coin(t): return t in ("SmallCoin", "BigCoin")
def is_box(t): return t == "RandomProp"
def is_pad(t): return t == "SpeedUpProp"
def is_car(t): return t.startswith("NormalCar") or t.startswith("NormalNPCCar")


def per_distance(ids, distance, pred=None, counter=None):
    """Expected count along `distance`: ids[0] once, then ids[1:] repeated."""
    count = counter or (lambda g: group_count(g, pred))
    first = ids[0]
    total = count(first)
    left = distance - group_length(first)
    cycle_len = sum(group_length(g) for g in ids[1:])
    cycle_cnt = sum(count(g) for g in ids[1:])
    if left > 0 and cycle_len > 0:
        total += cycle_cnt * left / cycle_len
    return total


# ---------------------------------------------------------------- characters

HEROES = [
    # Fully upgraded, every hero is within three units of the others (50-53),
    # so the last levels' rivals are a match for the player whatever their type.
    # type, name, mecha, voice, change sound, skill, skill icon, skill desc, base speed, step, accel, shape time,
    # obtain (currency, price), upgrade prices [(currency, price) for levels 2..5]
    (1, "Ardent", "Lumo", "ZorvanArdent", "ChangeLumo", "Turbo Mastery", "Skill_Turbo",
     "Speed-ups last 10% longer.", 42.0, 2.5, 0.40, 6.0,
     ("Coin", 0), [("Coin", 1400), ("Coin", 3000), ("Coin", 7000), ("Coin", 14000)],
     ["A street racer who never brakes first.|The crowd's favourite at the starting line.",
      "Tuned exhaust and a louder grin.|Leaves the pack a little sooner.",
      "Earns his Turbo Mastery badge.|Speed-ups burn longer.",
      "Carbon wheels and a hotter engine.|Corners like it is a straight.",
      "Champion of the city circuits.|Nobody has seen his tail lights up close."]),
    (2, "Borel", "Rusk", "ZorvanBorel", "ChangeRusk", "Golden Touch", "Skill_Gold",
     "Coins earned in races rise by 10%.", 40.0, 2.5, 0.42, 6.0,
     ("Coin", 4500), [("Coin", 1500), ("Coin", 3500), ("Coin", 7000), ("Coin", 12000)],
     ["A treasure hunter in a battered kart.|Always spots the coin line first.",
      "Patched tyres and bigger pockets.|Picks up the pace between treasures.",
      "Golden Touch awakens.|Every race pays a little more.",
      "Gold-plated grille and a steady hand.|Runs the long races without tiring.",
      "The richest driver on the coast.|His kart shines brighter than the prize."]),
    (3, "Corvin", "Yarro", "ZorvanCorvin", "ChangeYarro", "Iron Guard", "Skill_Guard",
     "Shields hold one second longer.", 41.0, 2.5, 0.38, 6.5,
     ("Jewel", 30), [("Coin", 3000), ("Coin", 6000), ("Jewel", 40), ("Jewel", 60)],
     ["A mountain guard with an armoured kart.|Shrugs off bumps that stop others.",
      "Reinforced bumpers.|Holds his line through the crowd.",
      "Iron Guard awakens.|Shields last longer.",
      "Plated chassis and a stronger engine.|Hard to pass and harder to stop.",
      "The wall of the mountain roads.|Rivals aim elsewhere."]),
    (4, "Dravo", "Wenna", "ZorvanDravo", "ChangeWenna", "Mecha Overdrive", "Skill_Mecha",
     "The robot form lasts 20% longer.", 40.5, 2.5, 0.36, 7.0,
     ("Jewel", 60), [("Jewel", 30), ("Jewel", 50), ("Jewel", 80), ("Jewel", 120)],
     ["An engineer who built his own robot.|His kart unfolds faster than any other.",
      "Sharper servos.|The robot stands up quicker.",
      "Mecha Overdrive awakens.|The robot form lasts longer.",
      "Twin reactors.|Fast in both forms.",
      "Master of the mecha arts.|Half kart and half legend."]),
    (5, "Seren", "Mirel", "ZorvanMother", "ChangeMirel", "Stun Strike", "Skill_Stun",
     "Her missiles stun one second longer.", 43.0, 2.5, 0.44, 6.5,
     ("Jewel", 120), [("Jewel", 60), ("Jewel", 90), ("Jewel", 140), ("Jewel", 200)],
     ["The fastest pilot of the sky fleet.|She races for her crew.",
      "Lighter frame and sharper aim.|Her rivals hear her before they see her.",
      "Stun Strike awakens.|Her missiles hit harder.",
      "Jet-assisted wheels.|Flies over the hills.",
      "Queen of the racing skies.|She has never lost a final lap."]),
]


def hero_speed(hero_id):
    """RunSpeed of a hero row (type x 100 + level)."""
    row = next(h for h in HEROES if h[0] == hero_id // 100)
    return row[8] + row[9] * (hero_id % 100 - 1)


def opp_speed(t, lv):
    """A rival's top speed: three below the hero's own at level 1, closing to
    the hero's own at level 5, so that the last levels' rivals are a match for a
    fully upgraded player."""
    return round(hero_speed(t * 100 + lv) - 3.0 + 0.75 * (lv - 1), 3)


def hero_rows():
    rows = []
    for (t, name, mecha, voice, change, skill, skill_icon, skill_desc, base, step, acc, shape,
         obtain, upgrades, descs) in HEROES:
        for lv in range(1, 6):
            speed = base + step * (lv - 1)
            accel = acc + 0.03 * (lv - 1)
            currency, price = obtain if lv == 1 else upgrades[lv - 2]
            rows.append({
                "id": t * 100 + lv, "IsUse": "true", "Name": name, "Desc": descs[lv - 1],
                "PrefabName": f"Kart_{name}", "MechaPrefabName": f"Mecha_{mecha}",
                "ZorvanSound": voice, "ChangeSound": change,
                "PlayerIcon": f"Head_{name}", "RoleIcon": f"Role_{name}", "MaxLevel": 5,
                "UpgradeCostType": currency, "UpgradeCost": price,
                "RunSpeed": fmt(speed), "Acceleration": fmt(accel),
                "OppRunSpeed": fmt(opp_speed(t, lv)), "OppAccleration": fmt(round(accel * 0.9, 3)),
                "ShapeTime": fmt(shape + 0.5 * (lv - 1)), "SkillLevel": 3, "LevelSkill": skill,
                "LevelSkillIcon": skill_icon, "LevelSkillDesc": skill_desc})
    return rows


# ---------------------------------------------------------------- levels

MODES = {}
for lv in (1, 2, 3, 5, 6, 10, 11, 15, 18, 22, 26, 29, 33, 37, 40):
    MODES[lv] = "Rank"
# Level 38 is the last duel rather than an elimination: against the fastest
# rivals a fully upgraded hero still outruns the two slowest of four, so an
# elimination there was no contest; one rival at the hero's own pace is.
for lv in (4, 7, 14, 19, 25, 30, 36, 38):
    MODES[lv] = "DualMeet"
for lv in (8, 12, 16, 20, 23, 27, 31, 34):
    MODES[lv] = "Weedout"
# The clock is met first on a learning level (9), where the starter can beat
# it, before it counts at 13.
for lv in (9, 13, 17, 21, 24, 28, 32, 35, 39):
    MODES[lv] = "LimitTime"

SCENES = ["Scene_Meadow", "Scene_Harbour", "Scene_Canyon", "Scene_Snow", "Scene_City",
          "Scene_Desert", "Scene_Jungle", "Scene_Volcano"]

# Level -> road; the early levels use the gentle loops, hairpins come later.
LEVEL_ROADS = [1, 1, 2, 1, 6, 2, 9, 5, 4, 1,
               6, 7, 9, 2, 3, 8, 5, 4, 9, 10,
               6, 3, 7, 2, 8, 5, 10, 4, 3, 9,
               7, 10, 6, 8, 5, 3, 2, 4, 10, 7]

# Mission rows (see MISSIONS below) by kind.
M_LIMIT, M_RANK1, M_RANK2, M_RANK3, M_COIN, M_COIN_RUSH, M_CRASH, M_ITEM, M_HIT, M_SPEED, M_CAR, M_CAR_BIG, \
    M_ITEM_BIG, M_LIMIT_HARD = range(1, 15)

MISSIONS = [
    (M_LIMIT, "LimitTime", "Mission_Time", "Finish in time", "Cross the finish line within N seconds."),
    (M_RANK1, "Ranking", "Mission_Rank", "Take first place", "Win the race: finish in place N."),
    (M_RANK2, "Ranking", "Mission_Rank", "Finish in the top two", "Cross the line in the top N."),
    (M_RANK3, "Ranking", "Mission_Rank", "Finish on the podium", "Reach the podium: finish in the top N."),
    (M_COIN, "Coin", "Mission_Coin", "Collect coins", "Collect N coins in one race."),
    (M_COIN_RUSH, "Coin", "Mission_Coin", "Coin rush", "Sweep up N coins in one race."),
    (M_CRASH, "Crash", "Mission_Crash", "Drive clean", "Bump into rivals fewer than N times."),
    (M_ITEM, "Item", "Mission_Item", "Use props", "Use N props."),
    (M_HIT, "BeHitByItem", "Mission_Dodge", "Dodge the attacks", "Get hit by rival props fewer than N times."),
    (M_SPEED, "SpeedUp", "Mission_Speed", "Hit the boost", "Start N speed-ups."),
    (M_CAR, "CrashCar", "Mission_Wreck", "Ram traffic", "Ram N traffic cars off the road."),
    (M_CAR_BIG, "CrashCar", "Mission_Wreck", "Traffic wrecker", "Blast a convoy of N traffic cars off the road."),
    (M_ITEM_BIG, "Item", "Mission_Item", "Prop master", "Fire off N props in one race."),
    (M_LIMIT_HARD, "LimitTime", "Mission_Time", "Race the clock",
     "A tight clock: reach the finish within N seconds."),
]

GUIDE_OPENERS = {1: 1, 2: 2}
EASY_POOL = [3, 12, 6, 15, 4, 14, 7, 18, 5, 10]
MID_POOL = [8, 13, 20, 9, 16, 22, 11, 27, 24, 19, 28, 30]
HARD_POOL = [21, 31, 23, 29, 25, 33, 32, 42, 17, 43, 41, 34, 44]
GIFT_GROUP = 26
RUSH_HOUR = [32, 25, 43, 21, 23]


def level_groups(lv):
    d = (lv - 1) / 39
    pool = EASY_POOL[:]
    if lv >= 6:
        pool += MID_POOL
    if lv >= 16:
        pool += HARD_POOL
    size = 8 + int(d * 6)
    start = (lv * 7) % len(pool)
    # Time-limit races lay no speed pads, box gauntlets or robot boxes: a boost
    # is worth seconds of the clock, so the clock would measure the boosts
    # rather than the driving (a single row of boxes still rolls the odd one).
    if MODES[lv] == "LimitTime":
        pool = [g for g in pool if not group_count(g, is_pad) and box_rows(g) <= 1 and g != 34]
    chosen = [pool[(start + 3 * k) % len(pool)] for k in range(size * 2)]
    seen = []
    for g in chosen:
        if g not in seen:
            seen.append(g)
        if len(seen) == size:
            break
    # Prop boxes in every rotation, so Item missions stay reachable.
    if not any(group_count(g, is_box) for g in seen):
        seen.append(12)
    # Traffic from the second third on, so CrashCar missions stay reachable.
    if lv >= 9 and not any(group_count(g, is_car) for g in seen):
        seen.append(20)
    # The last stretch of levels runs through thick traffic: at least three
    # traffic groups in the rotation, early in it, so a clean line past the
    # cars counts from the first lap.
    if lv >= 30:
        for g in RUSH_HOUR:
            if sum(1 for x in seen if group_count(x, is_car)) >= 3:
                break
            if g not in seen:
                seen.insert(1 + 2 * sum(1 for x in seen[:6] if group_count(x, is_car)), g)
    if lv % 5 == 3:
        seen.insert(len(seen) // 2, GIFT_GROUP)
    opener = GUIDE_OPENERS.get(lv, 40 if lv % 2 else 3)
    return [opener] + [g for g in seen if g != opener]


# The hero a player who wins each level once is expected to drive, by the first
# level at which tools/progression finds it affordable (the difficulty file
# names it per level; this is the fallback when a level is missing there).
EXPECTED_HERO = {1: 101, 3: 102, 8: 103, 16: 104, 27: 105}


def expected_hero(lv):
    return EXPECTED_HERO[max(k for k in EXPECTED_HERO if k <= lv)]


# Per level: the expected hero and the difficulty knob, chosen by
# tools/sweep/calibrate.py so that the autoplay driver with that hero wins the
# designed share of races. For a race against rivals the knob is how much
# faster than that hero the fastest rival is (units per second, negative:
# slower); for a time-limit race it is the average speed the clock asks for.
DIFFICULTY_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "difficulty.txt")


def read_rows(path, width):
    """The rows of `width` cells of a whitespace table with # comments; none when the file is missing."""
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.split("#")[0].split()
            if len(cells) == width:
                yield cells


def read_difficulty(path=DIFFICULTY_FILE):
    return {int(lv): (int(hero), float(knob)) for lv, hero, knob in read_rows(path, 3)}


def clock_speed_cap():
    """A clock never asks for more than the fastest hero's top speed: with
    every upgrade the clock can be beaten by driving alone."""
    return max(hero_speed(h[0] * 100 + 5) for h in HEROES)


def default_knob(lv, mode, hero):
    """The learning levels' difficulty: rivals well behind the hero, a clock
    that forgives."""
    d = (lv - 1) / 39
    if mode == "LimitTime":
        return hero_speed(hero) - 9 + 6 * d
    return -7 + 10 * d


def opponents(lv, mode, hero, knob):
    """The rival field: the fastest rival at the hero's speed plus the knob, the
    others spread out below it (1.5 apart), one of each type; the hero's own
    type comes last and slowest, for a player who drives another hero (a rival
    of the player's type is left out of the race). The first levels race two
    rivals, a duel one."""
    top = hero_speed(hero) + (knob if mode != "LimitTime" else -2.0)
    own = hero // 100
    used, picks = set(), []
    for target in (top, top - 1.5, top - 3.0, top - 4.5):
        t, k = min(((t, k) for t in range(1, 6) if t != own and t not in used for k in range(1, 6)),
                   key=lambda r: (abs(opp_speed(*r) - target), r[1]))
        used.add(t)
        picks.append(t * 100 + k)
    k = min(range(1, 6), key=lambda k: (abs(opp_speed(own, k) - (top - 6.0)), k))
    picks.append(own * 100 + k)
    if mode == "DualMeet":
        return picks[:2]               # one survives whatever the player drives
    if lv >= 5:
        return picks                   # a full grid from the fifth level on
    return picks[:2]


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


# What the autoplay driver reached per level on its best seed (coins, props
# used, traffic blasted), measured by tools/sweep/sweep.py --measured-file:
# a mission never asks for more than a race has been seen to give.
MEASURED_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "measured_road.txt")


def read_measured(path=MEASURED_FILE):
    measured = {}
    for row in read_rows(path, 4):
        lv, coins, props, cars = (int(v) for v in row)
        measured[lv] = dict(coins=coins, props=props, cars=cars)
    return measured


def build_levels(difficulty_file=DIFFICULTY_FILE):
    levels = {}
    measured = read_measured()
    difficulty = read_difficulty(difficulty_file)
    for lv in range(1, 41):
        mode = MODES[lv]
        d = (lv - 1) / 39
        rid = LEVEL_ROADS[lv - 1]
        length = lap_length(ROADS[rid]["points"])
        hero = difficulty.get(lv, (expected_hero(lv), None))[0]
        knob = difficulty.get(lv, (hero, default_knob(lv, mode, hero)))[1]
        opp = opponents(lv, mode, hero, knob)
        groups = level_groups(lv)
        if mode == "Weedout":
            # One car out every 45 s at first, every 25 s by the last levels:
            # less and less time to make up a hit before the next cut.
            use_time = int(round((45 - 20 * d) / 5) * 5)
            race_time = 4 * use_time
            laps = max(1, math.ceil(race_time * 48 / length))
        else:
            target = 95 + 120 * d            # seconds at the nominal speed
            laps = max(1, round(target * NOMINAL_SPEED / length))
            while laps * length / NOMINAL_SPEED > 235 and laps > 1:
                laps -= 1
            while laps * length / NOMINAL_SPEED < 90:
                laps += 1
            race_time = laps * length / NOMINAL_SPEED
            use_time = 0
            if mode == "LimitTime":
                use_time = int(math.ceil(laps * length / min(knob, clock_speed_cap())))
        distance = laps * length if mode != "Weedout" else race_time * NOMINAL_SPEED
        coins_avail = per_distance(groups, distance, is_coin)
        boxes_avail = per_distance(groups, distance, counter=box_rows)
        cars_avail = per_distance(groups, distance, is_car)
        pads_avail = per_distance(groups, distance, is_pad)
        racers_min = len({i // 100 for i in opp})  # one fewer opponent when the player shares a type
        missions = []
        if mode == "LimitTime":
            missions.append((M_LIMIT_HARD if d > 0.6 else M_LIMIT, use_time))
        elif mode in ("Rank", "Weedout"):
            rank = 3 if d < 0.3 else (2 if d < 0.7 else 1)
            rank = min(rank, racers_min)
            missions.append(({1: M_RANK1, 2: M_RANK2, 3: M_RANK3}[rank], rank))
        coin_target = max(10, int(coins_avail * (0.35 + 0.25 * d) / 5) * 5)
        seen = measured.get(lv)
        if seen:
            coin_target = min(coin_target, max(5, int(seen["coins"] * 0.95 / 5) * 5))
        kinds = ["coin", "crash", "item", "hit", "speed", "car"]
        pick = [kinds[(lv + k * 2) % len(kinds)] for k in range(3)]
        if lv <= 2:
            pick = ["coin", "item", "crash"]
        for kind in pick:
            if len(missions) == 3:
                break
            if kind == "car" and (cars_avail < 3 or (seen and seen["cars"] < 1)):
                kind = "crash"
            if kind == "item" and seen and seen["props"] < 1:
                kind = "hit"
            # Speed-ups come from the pads (a box's speed-up is rare): a road
            # without enough of them asks for something else.
            if kind == "speed" and pads_avail < 2 * speed_target(d):
                kind = "hit"
            if kind in [k for k, _ in [(mission_kind(m), 0) for m, _ in missions]]:
                continue
            if kind == "coin":
                missions.append((M_COIN_RUSH if d > 0.5 and coin_target >= 100 else M_COIN, coin_target))
            elif kind == "crash":
                missions.append((M_CRASH, crash_allowance(d)))
            elif kind == "item":
                t = max(2, int(boxes_avail * (0.3 + 0.2 * d)))
                if seen:
                    t = min(t, reachable(seen["props"]))
                missions.append((M_ITEM_BIG if d > 0.5 and t >= 6 else M_ITEM, t))
            elif kind == "hit":
                missions.append((M_HIT, max(2, 6 - int(4 * d))))
            elif kind == "speed":
                missions.append((M_SPEED, speed_target(d)))
            elif kind == "car":
                t = max(2, int(cars_avail * (0.2 + 0.2 * d)))
                if seen:
                    t = min(t, reachable(seen["cars"]))
                missions.append((M_CAR_BIG if d > 0.5 and t >= 6 else M_CAR, t))
        for fallback in ("coin", "crash", "hit", "item"):
            if len(missions) == 3:
                break
            if fallback in [mission_kind(m) for m, _ in missions]:
                continue
            if fallback == "coin":
                missions.append((M_COIN, coin_target))
            elif fallback == "crash":
                missions.append((M_CRASH, crash_allowance(d)))
            elif fallback == "hit":
                missions.append((M_HIT, max(2, 6 - int(4 * d))))
            elif not seen or seen["props"] >= 1:
                t = max(2, int(boxes_avail * 0.3))
                missions.append((M_ITEM, min(t, reachable(seen["props"])) if seen else t))
        fruits = [10 + (lv + k * 2) % 6 for k in range(3)]
        bounds = [2 + int(d * 4) + (k == 0) for k in range(3)]
        levels[lv] = dict(mode=mode, laps=laps, use_time=use_time, opp=opp, groups=groups,
                          scene=SCENES[(lv * 3 + rid) % len(SCENES)], road=rid, length=length,
                          race_time=race_time, missions=missions, fruits=fruits, bounds=bounds, hero=hero,
                          knob=knob,
                          ahead=round(80 + 140 * d), last=round(260 - 150 * d), d=d)
    return levels


def reachable(best):
    """A count target from the best race seen: one short of it, so that a race
    a little less lucky still makes it."""
    return best - 1 if best >= 3 else best


def speed_target(d):
    return 1 + int(2 * d)


def crash_allowance(d):
    """Rival bumps a clean race may have: the full road leaves fewer gaps, so
    the later levels allow a few more than they demand of the driving."""
    return max(5, 9 - int(4 * d))


def mission_kind(mid):
    kind = {r[0]: r[1] for r in MISSIONS}[mid]
    return {"Coin": "coin", "Crash": "crash", "Item": "item", "BeHitByItem": "hit", "SpeedUp": "speed",
            "CrashCar": "car", "Ranking": "rank", "LimitTime": "limit"}[kind]


def star_awards(lv, d):
    coin = 100 + 20 * lv
    one = f"1={coin}"
    two = f"1={coin + 100}|{5 if lv % 2 else 7}={1 + lv // 15}"
    three = f"2={3 + int(7 * d)}|18={1 + lv // 20}"
    if lv % 10 == 0:
        three += "|16=1"
    return one, two, three


# ---------------------------------------------------------------- other tables

ITEM_NAMES = [
    (1, "Coin", "Coins", "Icon_Coin"), (2, "Jewel", "Jewels", "Icon_Jewel"), (3, "Strength", "Energy", "Icon_Strength"),
    (4, "DoubleCoin", "Double Coins", "Icon_DoubleCoin"), (5, "FlyBomb", "Fly Bomb", "Icon_FlyBomb"),
    (6, "ProtectShield", "Shield", "Icon_Shield"), (7, "SpeedUp", "Speed-up", "Icon_SpeedUp"),
    (8, "ChangeToRobot", "Robot Form", "Icon_Robot"), (9, "AddTime", "Extra Time", "Icon_AddTime"),
    (10, "Apple", "Apple", "Fruit_Apple"), (11, "Pear", "Pear", "Fruit_Pear"), (12, "Banana", "Banana", "Fruit_Banana"),
    (13, "Grape", "Grape", "Fruit_Grape"), (14, "Ginseng", "Ginseng", "Fruit_Ginseng"),
    (15, "Ganoderma", "Ganoderma", "Fruit_Ganoderma"), (16, "Magnet", "Magnet", "Icon_Magnet"),
    (17, "ExtraPower", "Extra Power", "Icon_ExtraPower"), (18, "ColorEgg", "Colour Egg", "Icon_ColorEgg"),
    (19, "Score", "Score", "Icon_Score"),
]
BUNDLES = [
    (20, "Coin Pouch", "Coin", "Bundle_CoinPouch"), (21, "Coin Chest", "Coin", "Bundle_CoinChest"),
    (22, "Jewel Pouch", "Jewel", "Bundle_JewelPouch"), (23, "Jewel Chest", "Jewel", "Bundle_JewelChest"),
    (24, "Energy Drink", "Strength", "Bundle_Energy"), (25, "Bomb Crate", "FlyBomb", "Bundle_FlyBomb"),
    (26, "Shield Crate", "ProtectShield", "Bundle_Shield"), (27, "Boost Crate", "SpeedUp", "Bundle_SpeedUp"),
    (28, "Fruit Basket", "Apple", "Bundle_Fruit"), (29, "Egg Nest", "ColorEgg", "Bundle_Eggs"),
]

# id: (AddCoin, SkillTime, VertigoTime, icon, PropRate, NPCPropRate)
PROPS = {
    11: (0, 3.0, 1.0, "Prop_SpeedUp", 0, 0),
    12: (0, 5.0, 0, "Prop_FlyBomb", 0, 0),
    13: (0, 6.0, 0, "Prop_Shield", 0, 0),
    14: (0, 0, 0, "Prop_ShapeShift", 0.06, 0.05),
    15: (0, 0, 2.0, "Prop_Missile", 0.10, 0.10),
    16: (0, 0, 0, "Prop_Banana", 0.10, 0.12),
    17: (0, 5.0, 1.2, "Prop_Mushroom", 0.08, 0.08),
    18: (0, 6.0, 0, "Prop_FireBall", 0.07, 0.06),
    19: (0, 0, 1.8, "Prop_Mine", 0.09, 0.10),
    20: (0, 5.0, 1.5, "Prop_Gloves", 0.08, 0.08),
    21: (0, 4.0, 0, "Prop_CuttleFish", 0.08, 0.07),
    22: (0, 0, 1.6, "Prop_GreenShell", 0.10, 0.11),
    23: (0, 0, 1.6, "Prop_RedShell", 0.07, 0.07),
    24: (0, 0, 2.2, "Prop_Lighting", 0.05, 0.04),
    25: (0, 2.0, 0, "Prop_SpeedAdd", 0.12, 0.12),
    1: (1, 0, 0, "Icon_Coin", 0, 0),
    2: (5, 0, 0, "Icon_BigCoin", 0, 0),
    31: (10, 0, 0, "Traffic_Car1", 0, 0), 32: (10, 0, 0, "Traffic_Car2", 0, 0),
    33: (12, 0, 0, "Traffic_Car3", 0, 0), 34: (12, 0, 0, "Traffic_Car4", 0, 0),
    35: (20, 0, 0, "Traffic_Truck", 0, 0),
    41: (15, 0, 0, "Traffic_Kart1", 0, 0), 42: (15, 0, 0, "Traffic_Kart2", 0, 0),
    43: (15, 0, 0, "Traffic_Kart3", 0, 0), 44: (15, 0, 0, "Traffic_Kart4", 0, 0),
}

# id, scene, road, ReduceTime. The clock starts at a lap at 40 units/s and never
# drops below a lap at 50 (a top hero at full speed, or a mid one with boosts).
ENDLESS_ROWS = [
    (1, "Scene_Harbour", 11, 4),
    (2, "Scene_Snow", 12, 5),
    (3, "Scene_Jungle", 13, 4),
    (4, "Scene_Desert", 14, 5),
    (5, "Scene_Volcano", 15, 5),
    (6, "Scene_City", 16, 4),
]


def endless_rows():
    rows = []
    for i, scene, rid, reduce in ENDLESS_ROWS:
        lap = lap_length(ROADS[rid]["points"])
        rows.append((i, scene, rid, 5 * math.ceil(lap / 40 / 5), reduce, math.ceil(lap / 50)))
    return rows


ENDLESS_GROUPS = [40, 35, 36, 3, 37, 12, 38, 6, 39, 15, 8, 42, 20, 41, 33, 23, 30, 43]


def write_table(out_dir, name, columns, rows, ext=".txt"):
    lines = [",".join(["ID"] + columns)]
    for row in rows:
        cells = [str(row["id"])] + [fmt(row[c]) if isinstance(row[c], float) else str(row[c]) for c in columns]
        for c in cells:
            if "," in c or "\r" in c or "\n" in c:
                raise SystemExit(f"{name} row {row['id']}: a cell may not hold a comma or a line end: {c!r}")
        lines.append(",".join(cells))
    with open(os.path.join(out_dir, name + ext), "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def point_text(p):
    return "*".join(fmt(round(v, 1)) for v in p)


def object_text(o):
    name, x, z, info = o
    text = f"{name}^{fmt(float(x))}*0*{fmt(float(z))}^"
    if info:
        text += "^^" + info
    return text


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Data"))
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--difficulty", default=DIFFICULTY_FILE,
                    help="the per-level hero and difficulty knob (tools/sweep/calibrate.py writes it)")
    args = ap.parse_args()
    build_roads()
    build_groups()
    levels = build_levels(args.difficulty)
    global ENDLESS
    ENDLESS = endless_rows()

    ok = True
    for rid in sorted(ROADS):
        total, clear, rmin = check_road(rid)
        flag = ""
        if not (1400 <= total <= 5200) or clear < CLEARANCE or rmin < MIN_RADIUS:
            flag = "  <-- out of bounds"
            ok = False
        print(f"road {rid:2} {ROADS[rid]['name']:22} {len(ROADS[rid]['points']):4} pts "
              f"lap {total:7.1f} clearance {clear:6.1f} min radius {rmin:7.1f}{flag}", file=sys.stderr)
    for lv, L in levels.items():
        print(f"level {lv:2} {L['mode']:9} road {L['road']:2} laps {L['laps']} time {L['use_time']:3} "
              f"race {L['race_time']:5.0f}s hero {L['hero']} knob {L['knob']:5.2f} opp {L['opp']} "
              f"missions {L['missions']}", file=sys.stderr)
    if not ok:
        raise SystemExit("a road is out of bounds")
    if args.check:
        return

    out = args.out
    os.makedirs(out, exist_ok=True)
    write_table(out, "RoadData", ["Content", "Name"],
                [{"id": rid, "Content": "^".join(point_text(p) for p in r["points"]), "Name": r["name"]}
                 for rid, r in sorted(ROADS.items())])
    write_table(out, "ItemGroupData", ["Content", "Desc"],
                [{"id": gid, "Content": "|".join(object_text(o) for o in objs), "Desc": desc}
                 for gid, (desc, objs) in sorted(GROUPS.items())])
    glrows = [{"id": 0, "GameLevelModel": "WuJing", "CircleCount": 1, "UseTime": ENDLESS[0][3],
               "OpponentList": "", "Content": "|".join(map(str, ENDLESS_GROUPS)), "SceneType": ENDLESS[0][1],
               "RoadModelName": "Road_" + ROADS[ENDLESS[0][2]]["key"], "RoadPointID": ENDLESS[0][2]}]
    lrows = []
    for lv, L in levels.items():
        glrows.append({"id": lv, "GameLevelModel": L["mode"], "CircleCount": L["laps"], "UseTime": L["use_time"],
                       "OpponentList": "|".join(map(str, L["opp"])), "Content": "|".join(map(str, L["groups"])),
                       "SceneType": L["scene"], "RoadModelName": "Road_" + ROADS[L["road"]]["key"],
                       "RoadPointID": L["road"]})
        one, two, three = star_awards(lv, L["d"])
        lrows.append({"id": lv, "MissionIdList": "|".join(str(m) for m, _ in L["missions"]),
                      "MissionNumList": "|".join(str(n) for _, n in L["missions"]),
                      "DropItemRewardIdList": "|".join(map(str, L["fruits"])),
                      "DropItemRewardIdListCount": "|".join(map(str, L["bounds"])),
                      "LevelAward1Star": one, "LevelAward2Star": two, "LevelAward3Star": three,
                      "LevelIcon": f"LevelIcon_{L['mode']}", "AheadDis": float(L["ahead"]),
                      "LastDis": float(L["last"])})
    write_table(out, "GameLevelData", ["GameLevelModel", "CircleCount", "UseTime", "OpponentList", "Content",
                                       "SceneType", "RoadModelName", "RoadPointID"], glrows)
    write_table(out, "LevelData", ["MissionIdList", "MissionNumList", "DropItemRewardIdList",
                                   "DropItemRewardIdListCount", "LevelAward1Star", "LevelAward2Star",
                                   "LevelAward3Star", "LevelIcon", "AheadDis", "LastDis"], lrows)
    write_table(out, "MissionData", ["MissionType", "Icon", "GameDes", "Desc"],
                [{"id": m, "MissionType": k, "Icon": i, "GameDes": g, "Desc": ds} for m, k, i, g, ds in MISSIONS])
    write_table(out, "WuJingScenepathData", ["SceneName", "PathModelName", "PathId", "InitTime", "ReduceTime",
                                             "MinTime"],
                [{"id": i, "SceneName": s, "PathModelName": "Road_" + ROADS[r]["key"], "PathId": r,
                  "InitTime": float(a), "ReduceTime": float(b), "MinTime": float(c)} for i, s, r, a, b, c in ENDLESS])
    write_table(out, "WuJingConfigData", ["IDList", "RewardDis", "RewardJewelCount"],
                [{"id": 1, "IDList": "|".join(map(str, ENDLESS_GROUPS)),
                  "RewardDis": "0|1000|2500|5000|8000|12000|18000|25000",
                  "RewardJewelCount": "0|1|2|4|6|9|13|20"}])
    write_table(out, "SelfLocalGameLevelData", ["UseTime", "CircleCount"],
                [{"id": i, "UseTime": 30 + 10 * i, "CircleCount": 1} for i in range(1, 6)], ext=".csv")
    write_table(out, "ModelData", ["IsUse", "Name", "Desc", "PrefabName", "MechaPrefabName", "ZorvanSound",
                                   "ChangeSound", "PlayerIcon", "RoleIcon", "MaxLevel", "UpgradeCostType",
                                   "UpgradeCost", "RunSpeed", "Acceleration", "OppRunSpeed", "OppAccleration",
                                   "ShapeTime", "SkillLevel", "LevelSkill", "LevelSkillIcon", "LevelSkillDesc"],
                hero_rows())
    write_table(out, "PropConfigData", ["AddCoin", "SkillTime", "VertigoTime", "IconName", "PropRate",
                                        "NPCPropRate"],
                [{"id": i, "AddCoin": v[0], "SkillTime": float(v[1]), "VertigoTime": float(v[2]), "IconName": v[3],
                  "PropRate": float(v[4]), "NPCPropRate": float(v[5])} for i, v in sorted(PROPS.items())])
    write_table(out, "RewardData", ["Name", "ItemType", "IconName"],
                [{"id": i, "Name": n, "ItemType": t, "IconName": ic} for i, t, n, ic in ITEM_NAMES] +
                [{"id": i, "Name": n, "ItemType": t, "IconName": ic} for i, n, t, ic in BUNDLES])
    write_table(out, "BuySkillData", ["BuyType", "Cost"],
                [{"id": 5, "BuyType": "Jewel", "Cost": 20}, {"id": 6, "BuyType": "Jewel", "Cost": 15},
                 {"id": 7, "BuyType": "Jewel", "Cost": 10}])
    write_table(out, "StrengthData", ["CostCount", "Count", "TypeName", "ItemType"],
                [{"id": 1, "CostCount": 600, "Count": 5, "TypeName": "Icon_Coin", "ItemType": "Coin"},
                 {"id": 2, "CostCount": 10, "Count": 10, "TypeName": "Icon_Jewel", "ItemType": "Jewel"},
                 {"id": 3, "CostCount": 25, "Count": 30, "TypeName": "Icon_Jewel", "ItemType": "Jewel"}])


if __name__ == "__main__":
    main()
