"""The character screen: the glowing stage the hero model turns on, the three
statistic badges (top speed, acceleration, shape-shift time), the right-hand
information card and the gold maximum-level mark."""

import math

from svgkit import (CREAM, GRAPE, INK, MINT, ORANGE, OUTLINE, SKY, SUN, WHITE, Doc, circle, ellipse, f, path,
                    rrect, star_points, poly)

ICON_OUTLINE = 3.5


def sliced(left, bottom, right, top):
    return {"border": [left, bottom, right, top]}


def stage():
    """A round stage seen from the front, lit from above: the model stands on it."""
    w, h = 420, 150
    d = Doc(w, h)
    glow = d.radial([(0, "#fff6b8", 0.75), (0.6, "#ffd86b", 0.25), (1, "#ffd86b", 0)])
    d.add(ellipse(w / 2, 70, 205, 70, fill=glow))
    d.add(ellipse(w / 2, 96, 170, 40, fill=INK, opacity=0.35))
    d.add(ellipse(w / 2, 84, 170, 40, fill=d.linear([(0, SKY[0]), (1, SKY[2])]), stroke=INK, sw=OUTLINE))
    d.add(ellipse(w / 2, 76, 150, 30, fill=d.linear([(0, "#e6f8ff"), (1, SKY[1])]), stroke=INK, sw=3))
    d.add(ellipse(w / 2, 72, 96, 16, fill=WHITE, opacity=0.45))
    # Studs round the rim.
    for k in range(9):
        a = math.radians(200 + k * 17.5)
        d.add(circle(w / 2 + 160 * math.cos(a) * -1, 84 - 36 * math.sin(a) * -1 + 4, 4, fill=SUN[0], stroke=INK,
                     sw=1.5))
    return d, {}


def badge(ramp, draw):
    def recipe():
        d = Doc(64, 64)
        d.add(circle(32, 34.5, 28, fill=INK, opacity=0.28))
        d.add(circle(32, 32, 28, fill=d.linear([(0, ramp[0]), (1, ramp[2])]), stroke=INK, sw=ICON_OUTLINE))
        d.add(ellipse(32, 17, 18, 7, fill=WHITE, opacity=0.35))
        draw(d)
        return d, {}
    return recipe


def gauge(d):
    """A speedometer: the dial's arc with its ticks and the needle far over."""
    d.add(path("M14,40 A18,18 0 0 1 50,40", fill="none", stroke=WHITE, sw=6))
    for k in range(5):
        a = math.radians(180 + k * 45)
        d.add(path(f"M{f(32 + 12 * math.cos(a))},{f(40 + 12 * math.sin(a))} "
                   f"L{f(32 + 16 * math.cos(a))},{f(40 + 16 * math.sin(a))}", fill="none", stroke=INK, sw=2))
    d.add(path("M32,40 L45,27", fill="none", stroke=INK, sw=5))
    d.add(path("M32,40 L45,27", fill="none", stroke="#f2473a", sw=2.5))
    d.add(circle(32, 40, 4.5, fill=INK))


def chevrons(d):
    """Two forward chevrons: getting up to speed."""
    for x in (18, 32):
        d.add(path(f"M{x},18 L{x + 14},32 L{x},46", fill="none", stroke=INK, sw=9))
        d.add(path(f"M{x},18 L{x + 14},32 L{x},46", fill="none", stroke=WHITE, sw=5))


def hourglass(d):
    """An hourglass: how long the robot form lasts."""
    body = "M20,14 L44,14 L44,18 Q44,27 34,32 Q44,37 44,46 L44,50 L20,50 L20,46 Q20,37 30,32 Q20,27 20,18 Z"
    d.add(path(body, fill=CREAM, stroke=INK, sw=3))
    d.add(path("M24,18 L40,18 Q40,24 32,28 Q24,24 24,18 Z", fill=SUN[1]))
    d.add(path("M32,36 L40,46 L24,46 Z", fill=SUN[1]))
    d.add(rrect(17, 11, 30, 5, 2, fill=INK))
    d.add(rrect(17, 48, 30, 5, 2, fill=INK))


def info_card():
    """The right half's card: cream with a soft inner band at the top."""
    d = Doc(120, 120)
    d.add(rrect(3, 10, 114, 106, 28, fill=INK, opacity=0.28))
    d.add(rrect(3, 3, 114, 106, 28, fill=CREAM, stroke=INK, sw=OUTLINE))
    d.add(rrect(10, 9, 100, 14, 7, fill=WHITE, opacity=0.7))
    d.add(rrect(8, 88, 104, 14, 7, fill="#f4ddb0"))
    return d, sliced(34, 34, 34, 34)


def max_mark():
    """The gold plate of a character at its maximum level, a star on each side."""
    d = Doc(120, 80)
    d.add(rrect(4, 10, 112, 66, 24, fill=INK, opacity=0.3))
    d.add(rrect(4, 4, 112, 66, 24, fill=d.linear([(0, SUN[0]), (0.5, SUN[1]), (1, ORANGE[2])]), stroke=INK,
                sw=OUTLINE))
    d.add(rrect(14, 10, 92, 12, 6, fill=WHITE, opacity=0.5))
    for cx in (24, 96):
        d.add(poly(star_points(cx, 40, 11, 5), fill=WHITE, stroke=INK, sw=2))
    return d, sliced(40, 30, 40, 30)


def recipes():
    return {"Character": {
        "char_stage": stage,
        "stat_speed": badge(ORANGE, gauge),
        "stat_accel": badge(MINT, chevrons),
        "stat_shape": badge(GRAPE, hourglass),
        "char_info_card": info_card,
        "char_max_mark": max_mark,
    }}
