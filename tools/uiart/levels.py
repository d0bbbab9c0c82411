"""The level map's own pictures (family "Levels"): one land patch per race
theme that sits under each level button so the map reads as a journey
through the game's places, the dots of the road between levels, the pin that
bobs over the current level with its glow, and the map's start and finish
flags. The buttons' plates, stars and icons are shared art."""

import math
import random

from svgkit import (CANDY, CHERRY, Doc, INK, MINT, NIGHT, ORANGE, SKY, STONE, SUN, WHITE, circle, ellipse,
                    f, path, poly, rrect, star_points, rounded_poly_path)

W, H = 300, 240  # a land patch, design px


def _blob(cx, cy, rx, ry, seed, wobble=0.12, n=14):
    """A closed, gently irregular outline around (cx, cy)."""
    rnd = random.Random(seed)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        r = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    # Catmull-Rom through the points, closed.
    d = f"M{f(pts[0][0])},{f(pts[0][1])} "
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])} "
    return d + "Z"


def _land(d, seed, ramp, rim):
    """The patch's ground: a soft shadow, the rim and the lit top."""
    d.add(path(_blob(W / 2, H / 2 + 10, 132, 96, seed), fill=INK, opacity=0.18))
    d.add(path(_blob(W / 2, H / 2 + 4, 134, 96, seed), fill=rim))
    d.add(path(_blob(W / 2, H / 2, 130, 90, seed), fill=d.linear([(0, ramp[0]), (1, ramp[1])])))


def _pine(x, y, s, body, snow=None):
    out = [poly([(x, y - 34 * s), (x - 16 * s, y - 4 * s), (x + 16 * s, y - 4 * s)], fill=body, stroke=INK, sw=2.5)]
    out.append(poly([(x, y - 46 * s), (x - 12 * s, y - 22 * s), (x + 12 * s, y - 22 * s)], fill=body, stroke=INK, sw=2.5))
    if snow:
        out.append(poly([(x, y - 46 * s), (x - 6 * s, y - 34 * s), (x + 6 * s, y - 34 * s)], fill=snow))
    out.append(rrect(x - 3 * s, y - 5 * s, 6 * s, 9 * s, 1.5, fill="#7a4a2a", stroke=INK, sw=2))
    return "".join(out)


def _palm(x, y, s):
    trunk = f"M{f(x)},{f(y)} Q{f(x + 6 * s)},{f(y - 22 * s)} {f(x + 2 * s)},{f(y - 40 * s)}"
    out = [path(trunk, stroke=INK, sw=7 * s), path(trunk, stroke="#b0783a", sw=4 * s)]
    tx, ty = x + 2 * s, y - 40 * s
    for a in (-150, -110, -60, -20, 200):
        r = math.radians(a)
        ex, ey = tx + 22 * s * math.cos(r), ty + 14 * s * math.sin(r) + 6 * s
        out.append(path(f"M{f(tx)},{f(ty)} Q{f((tx + ex) / 2)},{f(ty - 10 * s)} {f(ex)},{f(ey)}",
                        stroke=INK, sw=7 * s))
        out.append(path(f"M{f(tx)},{f(ty)} Q{f((tx + ex) / 2)},{f(ty - 10 * s)} {f(ex)},{f(ey)}",
                        stroke=MINT[1], sw=4 * s))
    return "".join(out)


def _house(x, y, w, h, wall, roof):
    out = [rrect(x, y - h, w, h, 2, fill=wall, stroke=INK, sw=2.5)]
    for wy in range(int(y - h + 8), int(y - 6), 12):
        for wx in range(int(x + 5), int(x + w - 6), 10):
            out.append(rrect(wx, wy, 5, 6, 1, fill=SUN[0], opacity=0.9))
    out.append(rrect(x - 2, y - h - 5, w + 4, 6, 2, fill=roof, stroke=INK, sw=2.5))
    return "".join(out)


def patch_meadow():
    d = Doc(W, H)
    _land(d, 1, ("#a8ee7e", "#6fcf4c"), "#3f9a2c")
    rnd = random.Random(11)
    for _ in range(16):
        x, y = rnd.uniform(50, 250), rnd.uniform(70, 180)
        col = rnd.choice([WHITE, SUN[1], CANDY[1]])
        d.add("".join(circle(x + 3.5 * math.cos(k * 1.2566), y + 3.5 * math.sin(k * 1.2566), 2.8, fill=col)
                      for k in range(5)))
        d.add(circle(x, y, 2, fill=ORANGE[1]))
    for x, y in ((62, 98), (236, 150)):
        d.add(circle(x, y + 3, 16, fill="#2f9624", opacity=0.4))
        d.add(circle(x, y, 16, fill="#3fb52e", stroke=INK, sw=2.5))
        d.add(circle(x - 5, y - 5, 6, fill="#8ee65a"))
    return d, {}


def patch_snow():
    d = Doc(W, H)
    _land(d, 2, ("#ffffff", "#d9ecff"), "#8fb8e0")
    for x, y, s in ((58, 118, 1.0), (246, 108, 0.9), (228, 176, 0.8), (80, 178, 0.75)):
        d.add(_pine(x, y, s, "#3f8f6a", WHITE))
    rnd = random.Random(12)
    for _ in range(14):
        d.add(circle(rnd.uniform(40, 260), rnd.uniform(50, 190), rnd.uniform(1.5, 3), fill=SKY[0], opacity=0.8))
    return d, {}


def patch_desert():
    d = Doc(W, H)
    _land(d, 3, ("#ffe9a8", "#f5c870"), "#c98f3a")
    for cx in (70, 150, 232):
        d.add(path(f"M{f(cx - 40)},{f(170)} Q{f(cx)},{f(140)} {f(cx + 40)},{f(170)}", stroke="#d9a24e", sw=4))
    for x, y in ((60, 112), (244, 136)):
        d.add(rrect(x - 6, y - 34, 12, 38, 6, fill=MINT[1], stroke=INK, sw=2.5))
        d.add(path(f"M{f(x - 6)},{f(y - 16)} Q{f(x - 18)},{f(y - 16)} {f(x - 18)},{f(y - 28)}", stroke=INK, sw=8))
        d.add(path(f"M{f(x - 6)},{f(y - 16)} Q{f(x - 18)},{f(y - 16)} {f(x - 18)},{f(y - 28)}", stroke=MINT[1], sw=4.5))
        d.add(path(f"M{f(x + 6)},{f(y - 22)} Q{f(x + 17)},{f(y - 22)} {f(x + 17)},{f(y - 32)}", stroke=INK, sw=8))
        d.add(path(f"M{f(x + 6)},{f(y - 22)} Q{f(x + 17)},{f(y - 22)} {f(x + 17)},{f(y - 32)}", stroke=MINT[1], sw=4.5))
    return d, {}


def patch_volcano():
    d = Doc(W, H)
    _land(d, 4, ("#8a6a6a", "#5a4048"), "#3a2630")
    cone = [(196, 66), (176, 66), (132, 150), (250, 150)]
    d.add(poly(cone, fill=d.linear([(0, "#7a5560"), (1, "#4a3040")]), stroke=INK, sw=3))
    d.add(path("M176,66 L186,96 L178,110 L190,130", stroke=ORANGE[1], sw=5))
    d.add(path("M196,66 L204,90 L214,104", stroke=CHERRY[1], sw=4))
    d.add(ellipse(186, 62, 14, 5, fill=ORANGE[0], stroke=INK, sw=2.5))
    for x, y, r in ((176, 44, 9), (194, 32, 12), (214, 22, 8)):
        d.add(circle(x, y, r, fill=STONE[1], opacity=0.7))
    for x, y in ((70, 150), (96, 176), (60, 120)):
        d.add(circle(x, y, 6, fill=ORANGE[1], opacity=0.9))
        d.add(circle(x, y, 3, fill=SUN[0]))
    return d, {}


def patch_city():
    d = Doc(W, H)
    _land(d, 5, ("#dfe6f2", "#b9c4d8"), "#7d889b")
    d.add(_house(44, 132, 34, 54, SKY[1], NIGHT[1]))
    d.add(_house(82, 124, 26, 40, CANDY[0], CHERRY[2]))
    d.add(_house(212, 128, 30, 62, GRAPE_LIGHT, NIGHT[2]))
    d.add(_house(246, 150, 28, 40, SUN[0], ORANGE[2]))
    for x in (120, 150, 180):
        d.add(circle(x, 186, 8, fill=MINT[1], stroke=INK, sw=2))
    return d, {}


GRAPE_LIGHT = "#c9a6ff"


def patch_harbour():
    d = Doc(W, H)
    _land(d, 6, ("#9ee4ff", "#48b6ea"), "#1d7fcf")
    for y in (80, 118, 160, 190):
        d.add(path(f"M{f(40)},{f(y)} q12,-8 24,0 t24,0 t24,0", stroke=WHITE, sw=3, opacity=0.7))
        d.add(path(f"M{f(190)},{f(y + 6)} q12,-8 24,0 t24,0 t24,0", stroke=WHITE, sw=3, opacity=0.7))
    # a little boat and a lighthouse on a rock
    d.add(path("M214,160 L266,160 L256,174 L222,174 Z", fill=CHERRY[1], stroke=INK, sw=2.5))
    d.add(poly([(238, 158), (238, 128), (258, 156)], fill=WHITE, stroke=INK, sw=2.5))
    d.add(ellipse(66, 150, 26, 12, fill=STONE[2], stroke=INK, sw=2.5))
    d.add(poly([(58, 146), (62, 104), (72, 104), (76, 146)], fill=WHITE, stroke=INK, sw=2.5))
    d.add(rrect(60, 116, 14, 8, 1, fill=CHERRY[1]))
    d.add(rrect(59, 94, 16, 11, 3, fill=SUN[1], stroke=INK, sw=2.5))
    return d, {}


def patch_canyon():
    d = Doc(W, H)
    _land(d, 7, ("#ffc08a", "#e98a4e"), "#a8542a")
    for x, w, h in ((40, 50, 56), (214, 60, 70), (180, 34, 40)):
        y = 150
        d.add(path(f"M{f(x)},{f(y)} L{f(x + 6)},{f(y - h)} L{f(x + w - 6)},{f(y - h)} L{f(x + w)},{f(y)} Z",
                   fill=d.linear([(0, "#ff9a5a"), (1, "#c25a2a")]), stroke=INK, sw=3))
        d.add(path(f"M{f(x + 4)},{f(y - h * 0.55)} L{f(x + w - 4)},{f(y - h * 0.55)}", stroke="#8a3a1a", sw=2.5))
    d.add(path("M70,196 Q150,176 240,196", stroke="#b8643a", sw=4))
    return d, {}


def patch_jungle():
    d = Doc(W, H)
    _land(d, 8, ("#6fd06a", "#2f9a4a"), "#1d6a34")
    for x, y, s in ((56, 130, 1.0), (250, 122, 0.95), (222, 186, 0.8), (84, 188, 0.8)):
        d.add(_palm(x, y, s))
    for x, y in ((118, 196), (190, 66)):
        d.add(ellipse(x, y, 12, 7, fill="#1f7a3a", stroke=INK, sw=2))
    return d, {}


def path_dot():
    d = Doc(24, 24)
    d.add(circle(12, 13.5, 9, fill=INK, opacity=0.3))
    d.add(circle(12, 12, 9, fill=WHITE, stroke=INK, sw=3))
    return d, {}


def level_pin():
    """The pin over the current level."""
    d = Doc(64, 80)
    shape = "M32,76 C22,58 8,48 8,30 C8,15 19,5 32,5 C45,5 56,15 56,30 C56,48 42,58 32,76 Z"
    d.add(path(shape, fill=INK, opacity=0.3, extra='transform="translate(0,3)"'))
    d.add(path(shape, fill=d.linear([(0, CHERRY[0]), (1, CHERRY[2])]), stroke=INK, sw=4))
    d.add(path(rounded_poly_path(star_points(32, 30, 15, 7), 1.5), fill=SUN[0], stroke=INK, sw=2.5))
    d.add(ellipse(21, 17, 6, 3.5, fill=WHITE, opacity=0.7, extra='transform="rotate(-35 21 17)"'))
    return d, {}


def level_glow():
    d = Doc(160, 160)
    d.add(circle(80, 80, 78, fill=d.radial([(0, SUN[0], 0.9), (0.55, SUN[1], 0.45), (1, SUN[1], 0)])))
    return d, {}


def map_flag(colour):
    def recipe():
        d = Doc(72, 96)
        d.add(rrect(14, 8, 6, 84, 3, fill=STONE[2], stroke=INK, sw=3))
        cloth = "M20,10 Q40,2 62,12 Q54,26 62,40 Q40,32 20,40 Z"
        d.add(path(cloth, fill=INK, opacity=0.3, extra='transform="translate(0,3)"'))
        if colour == "checker":
            d.add(path(cloth, fill=WHITE, stroke=INK, sw=3))
            for r in range(3):
                for c in range(4):
                    if (r + c) % 2 == 0:
                        d.add(rrect(22 + c * 10, 12 + r * 9, 10, 9, 0, fill=INK, opacity=0.85))
        else:
            d.add(path(cloth, fill=d.linear([(0, MINT[0]), (1, MINT[2])]), stroke=INK, sw=3))
        d.add(ellipse(17, 90, 14, 5, fill=INK, opacity=0.25))
        return d, {}
    return recipe


def recipes():
    return {"Levels": {
        "map_patch_Meadow": patch_meadow,
        "map_patch_Snow": patch_snow,
        "map_patch_Desert": patch_desert,
        "map_patch_Volcano": patch_volcano,
        "map_patch_City": patch_city,
        "map_patch_Harbour": patch_harbour,
        "map_patch_Canyon": patch_canyon,
        "map_patch_Jungle": patch_jungle,
        "map_path_dot": path_dot,
        "level_pin": level_pin,
        "level_glow": level_glow,
        "map_flag_start": map_flag("green"),
        "map_flag_finish": map_flag("checker"),
    }}
