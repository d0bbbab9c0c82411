"""Backdrop sheets: the sunny menu landscape behind the main screens and a
tileable map ground for the level-selection path. Soft pictures, so they are
rasterised at reduced density (family.json "resolution") and stretched."""

import math
import random

from svgkit import Doc, INK, MINT, SKY, SUN, WHITE, circle, ellipse, f, path, poly, rrect


def circ(cx, cy, r):
    """A circle as a sub-path, so many of one colour share one shape (the
    rasteriser's cost is per shape)."""
    return (f"M{f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1 1 {f(cx - r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1 1 {f(cx + r)},{f(cy)} Z ")


def cloud(x, y, s, opacity=0.95):
    parts = []
    blobs = ((0, 0, 30), (26, -14, 26), (52, -4, 28), (76, 4, 20), (-24, 6, 18))
    parts.append(ellipse(x + 26 * s, y + 20 * s, 64 * s, 14 * s, fill="#7fc8ee", opacity=0.35))
    parts.append(path("".join(circ(x + bx * s, y + by * s + 4 * s, r * s) for bx, by, r in blobs), fill="#cfeeff"))
    parts.append(path("".join(circ(x + bx * s, y + by * s, r * s) for bx, by, r in blobs), fill=WHITE,
                      opacity=opacity))
    return "".join(parts)


def tree(x, y, s, dark="#2f9624", light="#7ee04a"):
    return (rrect(x - 4 * s, y - 6 * s, 8 * s, 26 * s, 3 * s, fill="#8a5a2b") +
            circle(x, y - 18 * s, 20 * s, fill=dark) +
            circle(x - 5 * s, y - 23 * s, 13 * s, fill=light, opacity=0.9) +
            circle(x - 9 * s, y - 28 * s, 4 * s, fill=WHITE, opacity=0.45))


def menu_background():
    W, H = 1280, 720
    d = Doc(W, H)
    d.add(rrect(0, 0, W, H, 0, fill=d.linear([(0, "#3aa8f0"), (0.55, "#8fdcff"), (0.75, "#d8f6ff")])))
    # sun with soft rays
    sx, sy = 1040, 150
    rays = []
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = math.radians(k * 30 + 12)
        r = 1250
        rays.append(f"M{sx},{sy} L{f(sx + r * math.cos(a0))},{f(sy + r * math.sin(a0))} "
                    f"L{f(sx + r * math.cos(a1))},{f(sy + r * math.sin(a1))} Z")
    d.add(path(" ".join(rays), fill=WHITE, opacity=0.12))
    d.add(circle(sx, sy, 130, fill=d.radial([(0, "#fff7c0", 0.9), (0.6, "#ffe36b", 0.35), (1, "#ffe36b", 0)])))
    d.add(circle(sx, sy, 62, fill=d.linear([(0, "#fff6a0"), (1, SUN[1])])))
    d.add(cloud(120, 130, 1.3))
    d.add(cloud(520, 80, 0.9, 0.9))
    d.add(cloud(820, 250, 1.1))
    d.add(cloud(300, 300, 0.7, 0.85))
    # distant mountains
    d.add(path("M0,430 L120,330 L210,390 L340,280 L470,400 L560,350 L700,420 L820,300 L960,410 L1080,340 "
               "L1200,400 L1280,360 L1280,720 L0,720 Z", fill="#9fc9e8"))
    d.add(path("M340,280 L380,315 L360,320 L340,305 L318,322 L300,315 Z M820,300 L858,330 L836,334 L818,320 "
               "L800,336 L782,330 Z", fill=WHITE, opacity=0.85))
    # rolling hills, back to front
    d.add(path("M0,470 Q200,390 420,450 Q640,510 860,430 Q1080,360 1280,440 L1280,720 L0,720 Z",
               fill=d.linear([(0, "#9be86a"), (1, "#5fcf3e")])))
    d.add(path("M0,540 Q260,470 520,530 Q760,585 1000,520 Q1160,480 1280,510 L1280,720 L0,720 Z",
               fill=d.linear([(0, "#7ee04a"), (1, "#3fb52e")])))
    # the road winding towards the horizon
    road = "M470,720 Q540,640 680,600 Q830,560 770,522 Q735,500 772,478 L792,480 Q768,500 808,522 " \
           "Q900,566 790,616 Q690,660 860,720 Z"
    d.add(path(road, fill="#f2e2b8", stroke="#c9a86a", sw=10, opacity=0.9))
    d.add(path(road, fill="#6f6a8a", stroke=INK, sw=3))
    d.add(path("M665,720 Q700,646 770,610 Q850,570 790,524 Q766,504 782,480", stroke=WHITE, sw=5,
               extra='stroke-dasharray="18 14"', opacity=0.9))
    d.add(path("M0,620 Q320,560 640,640 Q900,700 1280,610 L1280,720 L0,720 Z",
               fill=d.linear([(0, "#55cc3a"), (1, "#2f9624")])))
    rnd = random.Random(7)
    trees = ((90, 560, 1.4), (180, 590, 1.1), (1130, 560, 1.5), (1220, 600, 1.2), (420, 520, 0.8),
             (980, 500, 0.7), (1040, 512, 0.6), (330, 610, 1.0))
    d.add(path("".join(f"M{f(x - 4 * s)},{f(y - 6 * s)} h{f(8 * s)} v{f(26 * s)} h{f(-8 * s)} Z "
                       for x, y, s in trees), fill="#8a5a2b"))
    d.add(path("".join(circ(x, y - 18 * s, 20 * s) for x, y, s in trees), fill="#2f9624"))
    d.add(path("".join(circ(x - 5 * s, y - 23 * s, 13 * s) for x, y, s in trees), fill="#7ee04a", opacity=0.9))
    d.add(path("".join(circ(x - 9 * s, y - 28 * s, 4 * s) for x, y, s in trees), fill=WHITE, opacity=0.45))
    flowers = {"#ffd21f": [], "#ffffff": [], "#ff79c6": []}
    for _ in range(40):
        x = rnd.uniform(0, W)
        y = rnd.uniform(640, 715)
        col = rnd.choice(["#ffd21f", "#ffffff", "#ff79c6"])
        flowers[col].append(circ(x, y, rnd.uniform(2.5, 4.5)))
    for col, subpaths in flowers.items():
        d.add(path("".join(subpaths), fill=col))
    return d, {"resolution": 0.5}


def map_tile():
    W = 256
    d = Doc(W, W)
    d.add(rrect(0, 0, W, W, 0, fill="#7fd65a"))
    rnd = random.Random(11)
    # Everything that crosses an edge is drawn again on the other side so the
    # tile repeats seamlessly; copies that would fall wholly outside are left
    # out (the rasteriser pays for every shape it is given).
    reach = 64  # design px: larger than any element's half size

    def wrapped(fn, x, y, *args, **kw):
        out = []
        for dx in (-W, 0, W):
            for dy in (-W, 0, W):
                cx, cy = x + dx, y + dy
                if -reach < cx < W + reach and -reach < cy < W + reach:
                    out.append(fn(cx, cy, *args, **kw))
        return "".join(out)
    def ell(cx, cy, rx, ry):
        return (f"M{f(cx + rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)} "
                f"A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} Z ")
    patches = []
    for _ in range(7):
        x, y = rnd.uniform(0, W), rnd.uniform(0, W)
        rx, ry = rnd.uniform(30, 60), rnd.uniform(18, 36)
        patches.append(wrapped(lambda a, b: ell(a, b, rx, ry), x, y))
    d.add(path("".join(patches), fill="#95e36e", opacity=0.9))
    tufts = []
    for _ in range(18):
        x, y = rnd.uniform(0, W), rnd.uniform(0, W)
        tufts.append(wrapped(lambda a, b: f"M{f(a - 5)},{f(b)} L{f(a - 2)},{f(b - 7)} M{f(a)},{f(b)} L{f(a)},{f(b - 9)} "
                                          f"M{f(a + 5)},{f(b)} L{f(a + 2)},{f(b - 7)} ", x, y))
    d.add(path("".join(tufts), stroke="#4fb832", sw=2.2))
    petals = {"#ffffff": [], "#ffd21f": [], "#ff9ad5": []}
    hearts = []
    for _ in range(14):
        x, y = rnd.uniform(0, W), rnd.uniform(0, W)
        col = rnd.choice(["#ffffff", "#ffd21f", "#ff9ad5"])
        petals[col].append(wrapped(lambda a, b: "".join(circ(a + 3.2 * math.cos(k * 1.2566),
                                                             b + 3.2 * math.sin(k * 1.2566), 2.6)
                                                        for k in range(5)), x, y))
        hearts.append(wrapped(lambda a, b: circ(a, b, 2), x, y))
    for col, subpaths in petals.items():
        d.add(path("".join(subpaths), fill=col))
    d.add(path("".join(hearts), fill="#ff9a1f"))
    bushes = []
    for _ in range(4):
        bushes.append((rnd.uniform(0, W), rnd.uniform(0, W)))
    d.add(path("".join(wrapped(lambda a, b: circ(a, b + 3, 13), x, y) for x, y in bushes), fill="#2f9624",
               opacity=0.35))
    d.add(path("".join(wrapped(lambda a, b: circ(a, b, 13), x, y) for x, y in bushes), fill="#3fb52e"))
    d.add(path("".join(wrapped(lambda a, b: circ(a - 4, b - 4, 6), x, y) for x, y in bushes), fill="#7ee04a"))
    return d, {}


def recipes():
    return {"Backdrops": {"bg_menu": menu_background, "bg_map_tile": map_tile}}
