"""The loading page between scenes: its backdrop (a track rushing towards the
viewer under a sunburst), the game's name lettered big, the long progress bar
with the kart that rides its leading edge, and the tip plate with its bulb."""

import math

from svgkit import (CANDY, CREAM, GRAPE, INK, MINT, OUTLINE, SKY, SUN, WHITE, Doc, circle, ellipse, f, path,
                    poly, rrect)
import strokefont

GOLD = [(0, "#fff6a0"), (0.45, "#ffd21f"), (1, "#ff8a00")]

# Letters the game's name needs that the shared stroke font does not draw yet
# (same centre-line style: 10 units tall, round strokes).
EXTRA_GLYPHS = {
    "M": (7.6, "M0.2,10 L0.2,0 L3.8,6.4 L7.4,0 L7.4,10"),
    "H": (6.2, "M0.2,0 L0.2,10 M6,0 L6,10 M0.2,5 L6,5"),
    "K": (6.0, "M0.2,0 L0.2,10 M5.8,0 L0.4,6 M2.2,4.2 L5.9,10"),
}
for _ch, _glyph in EXTRA_GLYPHS.items():
    strokefont.GLYPHS.setdefault(_ch, _glyph)


def sliced(left, bottom, right, top):
    return {"border": [left, bottom, right, top]}


def circ(cx, cy, r):
    return (f"M{f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1 1 {f(cx - r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1 1 {f(cx + r)},{f(cy)} Z ")


def backdrop():
    W, H = 1280, 720
    d = Doc(W, H)
    d.add(rrect(0, 0, W, H, 0, fill=d.linear([(0, "#5a2fb0"), (0.45, "#3c7fe0"), (0.72, "#7fd6ff")])))
    # A sunburst behind the horizon, one shape for all its rays.
    cx, cy = 640, 400
    rays = []
    for k in range(18):
        a0 = math.radians(k * 20)
        a1 = math.radians(k * 20 + 9)
        r = 1400
        rays.append(f"M{cx},{cy} L{f(cx + r * math.cos(a0))},{f(cy + r * math.sin(a0))} "
                    f"L{f(cx + r * math.cos(a1))},{f(cy + r * math.sin(a1))} Z")
    d.add(path(" ".join(rays), fill=WHITE, opacity=0.10))
    d.add(circle(cx, cy, 260, fill=d.radial([(0, "#fff4b8", 0.85), (0.55, "#ffd86b", 0.3), (1, "#ffd86b", 0)])))
    # Far hills on the horizon, then the near ground.
    d.add(path("M0,420 Q160,360 320,404 Q480,446 640,396 Q800,350 960,400 Q1120,446 1280,392 L1280,720 L0,720 Z",
               fill="#6fc25a"))
    d.add(path("M0,470 Q200,430 420,468 Q640,506 860,462 Q1080,420 1280,462 L1280,720 L0,720 Z",
               fill="#4fae3e"))
    # The track runs from the horizon straight at the viewer, widening.
    d.add(path("M600,404 L680,404 L1180,720 L100,720 Z", fill="#3b2f57"))
    d.add(path("M600,404 L612,404 L178,720 L100,720 Z M668,404 L680,404 L1180,720 L1102,720 Z",
               fill=WHITE, opacity=0.9))
    # Kerb blocks along both edges, one red shape per side.
    kerbs = []
    steps = [(404, 430), (452, 488), (516, 566), (604, 672)]
    for y0, y1 in steps:
        t0, t1 = (y0 - 404) / 316.0, (y1 - 404) / 316.0
        lx0, lx1 = 600 - 500 * t0, 600 - 500 * t1
        rx0, rx1 = 680 + 500 * t0, 680 + 500 * t1
        w0, w1 = 12 + 66 * t0, 12 + 66 * t1
        kerbs.append(f"M{f(lx0)},{y0} L{f(lx0 + w0)},{y0} L{f(lx1 + w1)},{y1} L{f(lx1)},{y1} Z")
        kerbs.append(f"M{f(rx0)},{y0} L{f(rx0 - w0)},{y0} L{f(rx1 - w1)},{y1} L{f(rx1)},{y1} Z")
    d.add(path(" ".join(kerbs), fill="#f2473a"))
    # Centre dashes, growing as they near.
    dashes = []
    for y0, y1 in [(416, 428), (444, 462), (488, 520), (560, 616), (664, 720)]:
        t0, t1 = (y0 - 404) / 316.0, (y1 - 404) / 316.0
        h0, h1 = 2 + 16 * t0, 2 + 16 * t1
        dashes.append(f"M{f(640 - h0)},{y0} L{f(640 + h0)},{y0} L{f(640 + h1)},{y1} L{f(640 - h1)},{y1} Z")
    d.add(path(" ".join(dashes), fill="#ffe978"))
    # Speed streaks in the sky, and a few clouds.
    streaks = "".join(f"M{x},{y} L{x + ln},{y} " for x, y, ln in
                      ((60, 120, 220), (180, 176, 140), (940, 96, 260), (1010, 160, 180), (120, 262, 120),
                       (1040, 248, 150)))
    d.add(path(streaks, fill="none", stroke=WHITE, sw=10, opacity=0.22))
    for x, y, s in ((250, 330, 1.0), (1020, 318, 1.2), (560, 250, 0.6)):
        blobs = ((0, 0, 30), (26, -14, 26), (52, -4, 28), (76, 4, 20), (-24, 6, 18))
        d.add(path("".join(circ(x + bx * s, y + by * s, r * s) for bx, by, r in blobs), fill=WHITE, opacity=0.9))
    # A dark band at the bottom so the bar and the tip read on any screen width.
    d.add(rrect(0, 560, W, 160, 0, fill=d.linear([(0, INK, 0), (1, INK, 0.7)])))
    return d, {"resolution": 0.5}


def logo():
    """The game's name over a candy ribbon."""
    text = "MECHAKART"
    height = 84
    s = height / 10.0
    pad = 28
    tw = strokefont.measure(text) * s
    w = round(tw + 2 * pad + 40)
    h = round(height + 2 * pad + 34)
    d = Doc(w, h)
    # The ribbon: a slanted plate under the letters, with a hard shadow.
    rx, ry, rw, rh = 10, pad + height * 0.52, w - 20, height * 0.78
    plate = [(rx + 26, ry), (rx + rw, ry - 6), (rx + rw - 26, ry + rh), (rx, ry + rh + 6)]
    d.add(poly([(x, y + 7) for x, y in plate], fill=INK, opacity=0.3))
    d.add(poly(plate, fill=d.linear([(0, CANDY[0]), (1, CANDY[2])]), stroke=INK, sw=OUTLINE))
    d.add(poly([(rx + 34, ry + 8), (rx + rw - 14, ry + 2), (rx + rw - 18, ry + 12), (rx + 30, ry + 18)],
               fill=WHITE, opacity=0.45))
    strokefont.lettering(d, text, (w - tw) / 2, pad, height, GOLD, stroke=2.8, outline=1.3)
    return d, {}


def bar_frame():
    d = Doc(96, 52)
    d.add(rrect(2, 8, 92, 42, 21, fill=INK, opacity=0.3))
    d.add(rrect(2, 2, 92, 42, 21, fill="#2e2448", stroke=INK, sw=OUTLINE))
    d.add(rrect(7, 7, 82, 10, 5, fill=INK, opacity=0.55))
    d.add(rrect(4, 36, 88, 6, 3, fill=WHITE, opacity=0.12))
    return d, sliced(24, 26, 24, 24)


def bar_fill():
    d = Doc(64, 30)
    d.add(rrect(1, 1, 62, 28, 14, fill=d.linear([(0, MINT[0]), (0.55, MINT[1]), (1, MINT[2])])))
    d.add(rrect(8, 4, 48, 7, 3.5, fill=WHITE, opacity=0.55))
    return d, sliced(15, 14, 15, 14)


def bar_kart():
    """A kart from the side, racing to the right; it rides the fill's edge."""
    d = Doc(96, 72)
    d.add(ellipse(48, 64, 38, 6, fill=INK, opacity=0.3))
    body = "M10,46 L16,30 Q20,24 30,24 L56,24 L64,14 L74,14 L70,26 L84,32 Q90,36 88,46 Z"
    d.add(path(body, fill=d.linear([(0, SUN[0]), (1, SUN[2])]), stroke=INK, sw=OUTLINE))
    d.add(path("M30,24 L36,10 Q38,6 44,6 L52,6 L56,24 Z", fill=d.linear([(0, SKY[0]), (1, SKY[2])]), stroke=INK,
               sw=3.5))
    d.add(circle(46, 12, 5, fill=CANDY[1], stroke=INK, sw=2.5))
    d.add(rrect(18, 30, 40, 6, 3, fill=WHITE, opacity=0.55))
    for wx in (24, 74):
        d.add(circle(wx, 50, 13, fill="#3b2f57", stroke=INK, sw=OUTLINE))
        d.add(circle(wx, 50, 5, fill="#b3bccb"))
    d.add(path("M0,30 L10,30 M2,38 L9,38", fill="none", stroke=WHITE, sw=4, opacity=0.8))
    return d, {}


def tip_plate():
    d = Doc(96, 80)
    d.add(rrect(2, 10, 92, 66, 26, fill=INK, opacity=0.28))
    d.add(rrect(2, 2, 92, 68, 26, fill=CREAM, stroke=INK, sw=OUTLINE))
    d.add(rrect(6, 56, 84, 10, 5, fill="#fbe8c2"))
    d.add(rrect(12, 7, 72, 8, 4, fill=WHITE, opacity=0.7))
    return d, sliced(30, 30, 30, 30)


def tip_bulb():
    d = Doc(72, 80)
    d.add(circle(36, 36, 26, fill=INK, opacity=0.28))
    glow = d.radial([(0, "#fff6a0", 0.9), (1, "#fff6a0", 0)])
    d.add(circle(36, 32, 34, fill=glow))
    d.add(path("M36,6 Q58,6 58,30 Q58,42 48,50 L46,58 L26,58 L24,50 Q14,42 14,30 Q14,6 36,6 Z",
               fill=d.linear([(0, SUN[0]), (1, SUN[1])]), stroke=INK, sw=3.5))
    d.add(rrect(25, 58, 22, 14, 4, fill=GRAPE[1], stroke=INK, sw=3))
    d.add(path("M26,64 L46,64", fill="none", stroke=INK, sw=2))
    d.add(ellipse(27, 20, 7, 9, fill=WHITE, opacity=0.65))
    d.add(path("M30,46 L34,34 L38,40 L42,30", fill="none", stroke=SUN[2], sw=3))
    return d, {}


def recipes():
    return {"Loading": {
        "loading_bg": backdrop,
        "loading_logo": logo,
        "loading_bar_frame": bar_frame,
        "loading_bar_fill": bar_fill,
        "loading_bar_kart": bar_kart,
        "loading_tip_plate": tip_plate,
        "loading_tip_bulb": tip_bulb,
    }}
