"""Recipes for the 64x64 icons: currencies, stars, the white button glyphs,
menu icons, the reward, fruit, bundle, mission, level-mode and skill icons the
game tables name. Every icon is a handful of primitives drawn in a 64x64 box;
composites place primitives with a transform."""

import math

from svgkit import (CANDY, CHERRY, CREAM, Doc, GRAPE, ICON_OUTLINE, INK, MINT, NIGHT, ORANGE, SKY, STONE, SUN,
                    WHITE, circle, ellipse, f, gear_path, group, path, poly, rounded_poly_path, rrect,
                    star_points)
import strokefont

S = 64
OW = ICON_OUTLINE


class Icon:
    """Collects an icon's shapes; `at(x, y, s)` draws a primitive shifted and scaled."""

    def __init__(self):
        self.doc = Doc(S, S)
        self.parts = []
        self.transform = None

    def add(self, element):
        self.parts.append(element)

    def grad(self, light, dark, horizontal=False):
        return self.doc.linear([(0, light), (1, dark)], 0, 0, 1 if horizontal else 0, 0 if horizontal else 1)

    def radial(self, stops, **kw):
        return self.doc.radial(stops, **kw)

    def finish(self):
        self.doc.add("".join(self.parts))
        return self.doc, {}


def at(icon, draw, x, y, s):
    """Runs primitive `draw(icon)` inside a transform placing its 64 box at (x, y) scaled by s."""
    saved = icon.parts
    icon.parts = []
    draw(icon)
    inner = icon.parts
    icon.parts = saved
    icon.add(group(inner, transform=f"translate({f(x)} {f(y)}) scale({f(s)})"))


def shadowed(icon, d, fill, sw=OW, dy=2.5):
    icon.add(path(d, fill=INK, opacity=0.28, extra=f'transform="translate(0 {f(dy)})"'))
    icon.add(path(d, fill=fill, stroke=INK, sw=sw))


def sheen(icon, cx, cy, rx, ry, opacity=0.55, rot=0):
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    icon.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{WHITE}" '
             f'opacity="{f(opacity)}"{t}/>')


def circle_path(cx, cy, r):
    return (f"M{f(cx + r)},{f(cy)} A{f(r)},{f(r)} 0 1 1 {f(cx - r)},{f(cy)} "
            f"A{f(r)},{f(r)} 0 1 1 {f(cx + r)},{f(cy)} Z")


def line_glyph(icon, d, width=7.5, colour=WHITE):
    """A white line glyph with a dark outline and drop shadow (button icons)."""
    icon.add(path(d, stroke=INK, sw=width + 2 * OW, opacity=0.3, extra='transform="translate(0 3)"'))
    icon.add(path(d, stroke=INK, sw=width + 2 * OW))
    icon.add(path(d, stroke=colour, sw=width))


# --- primitives (each draws in a 64 box) ------------------------------------

def p_coin(i):
    shadowed(i, circle_path(32, 32, 26), i.grad(SUN[0], ORANGE[1]))
    i.add(circle(32, 32, 19, fill=i.grad(SUN[1], SUN[0]), stroke=ORANGE[2], sw=2.5))
    i.add(path(rounded_poly_path(star_points(32, 33, 12, 5.5), 1.2), fill=i.grad(SUN[0], SUN[1]),
               stroke=ORANGE[2], sw=2))
    sheen(i, 22, 18, 8, 4, 0.7, -30)


def p_jewel(i):
    outer = [(18, 10), (46, 10), (58, 24), (32, 56), (6, 24)]
    shadowed(i, rounded_poly_path(outer, 2.5), i.grad(CANDY[0], CANDY[2]))
    i.add(poly([(6, 24), (58, 24), (32, 56)], fill=CANDY[1], opacity=0.9))
    i.add(poly([(20, 24), (44, 24), (32, 56)], fill=CANDY[2], opacity=0.7))
    i.add(poly([(18, 10), (26, 24), (38, 24), (46, 10)], fill="#ffd1ef"))
    i.add(path(rounded_poly_path(outer, 2.5), stroke=INK, sw=OW))
    i.add(poly([(14, 20), (20, 13), (24, 20)], fill=WHITE, opacity=0.85))


def p_bolt(i, ramp=SUN):
    pts = [(36, 4), (12, 36), (29, 36), (24, 60), (52, 24), (34, 24), (42, 4)]
    shadowed(i, rounded_poly_path(pts, 2), i.grad(ramp[0], ramp[2]))
    i.add(poly([(35, 9), (20, 31), (27, 31)], fill=WHITE, opacity=0.6))


def p_star(i, filled=True):
    pts = star_points(32, 34, 28, 13)
    if filled:
        shadowed(i, rounded_poly_path(pts, 3), i.grad(SUN[0], ORANGE[1]))
        i.add(path(rounded_poly_path(star_points(32, 34, 17, 8), 2), fill=SUN[0], opacity=0.55))
        sheen(i, 24, 22, 5, 3, 0.8, -35)
    else:
        shadowed(i, rounded_poly_path(pts, 3), i.grad("#8b96b3", "#5d6a8c"))
        i.add(path(rounded_poly_path(star_points(32, 36, 17, 8), 2), fill=NIGHT[1], opacity=0.45))


def p_lock(i):
    i.add(path("M20,30 L20,20 Q20,8 32,8 Q44,8 44,20 L44,30", stroke=INK, sw=11))
    i.add(path("M20,30 L20,20 Q20,8 32,8 Q44,8 44,20 L44,30", stroke=STONE[1], sw=5))
    shadowed(i, "M12,30 L52,30 Q56,30 56,34 L56,54 Q56,58 52,58 L12,58 Q8,58 8,54 L8,34 Q8,30 12,30 Z",
             i.grad(SUN[0], ORANGE[1]))
    i.add(circle(32, 41, 5, fill=INK))
    i.add(path("M32,44 L32,51", stroke=INK, sw=4.5))
    i.add(rrect(13, 34, 38, 5, 2.5, fill=WHITE, opacity=0.5))


def p_gear(i):
    d = gear_path(32, 32, 27, 20, 8, 8)
    i.add(path(d, fill=INK, opacity=0.28, extra='transform="translate(0 2.5)" fill-rule="evenodd"'))
    i.add(path(d, fill=i.grad(STONE[0], STONE[2]), stroke=INK, sw=OW, extra='fill-rule="evenodd"'))
    i.add(circle(32, 32, 13, stroke=WHITE, sw=2.5, opacity=0.6))


def p_clock(i, ramp=SKY):
    for x in (14, 50):
        i.add(circle(x, 12, 7, fill=ramp[1], stroke=INK, sw=3))
    shadowed(i, circle_path(32, 35, 24), i.grad(ramp[0], ramp[2]))
    i.add(circle(32, 35, 18, fill=WHITE, stroke=INK, sw=2.5))
    i.add(path("M32,24 L32,35 L40,40", stroke=INK, sw=4.5))
    i.add(circle(32, 35, 3, fill=CHERRY[1]))


def p_shield(i, ramp=SKY):
    d = "M32,4 Q44,12 56,12 Q57,42 32,60 Q7,42 8,12 Q20,12 32,4 Z"
    shadowed(i, d, i.grad(ramp[0], ramp[2]))
    i.add(path("M32,12 Q41,18 49,18 Q49,40 32,52 Z", fill=WHITE, opacity=0.3))
    i.add(path(rounded_poly_path(star_points(32, 31, 11, 5), 1.5), fill=SUN[1], stroke=INK, sw=2.5))


def p_bomb(i):
    i.add(path("M40,16 Q46,6 54,8", stroke=INK, sw=7))
    i.add(path("M40,16 Q46,6 54,8", stroke="#c9a06a", sw=3))
    i.add(path(rounded_poly_path(star_points(55, 8, 7, 3, n=6), 1), fill=SUN[1], stroke=INK, sw=2))
    i.add(rrect(33, 14, 12, 10, 3, fill=STONE[2], stroke=INK, sw=3, extra='transform="rotate(40 39 19)"'))
    shadowed(i, circle_path(28, 38, 21), i.radial([(0, "#6b6f8f"), (1, "#24263b")], cx=0.35, cy=0.3, r=0.7))
    sheen(i, 20, 29, 6, 3.5, 0.6, -35)


def p_rocket(i):
    body = "M48,8 Q58,6 56,16 Q50,32 34,44 L20,30 Q32,14 48,8 Z"
    i.add(path("M22,42 Q10,46 6,58 Q18,54 22,42 Z", fill=ORANGE[1], stroke=INK, sw=3))
    i.add(path("M22,42 Q14,46 12,52 Q18,50 22,42 Z", fill=SUN[0]))
    i.add(path("M22,28 L12,28 L8,36 L20,34 Z", fill=CHERRY[1], stroke=INK, sw=3))
    i.add(path("M36,42 L36,52 L28,56 L30,44 Z", fill=CHERRY[1], stroke=INK, sw=3))
    shadowed(i, body, i.grad(WHITE, STONE[1]))
    i.add(circle(42, 22, 5.5, fill=SKY[1], stroke=INK, sw=3))
    i.add(path("M20,30 L34,44 L28,48 L16,36 Z", fill=CHERRY[1], stroke=INK, sw=3))


def p_magnet(i):
    d = "M10,10 L24,10 L24,34 Q24,42 32,42 Q40,42 40,34 L40,10 L54,10 L54,34 Q54,56 32,56 Q10,56 10,34 Z"
    shadowed(i, d, i.grad(CHERRY[0], CHERRY[2]))
    i.add(rrect(10, 10, 14, 10, 2, fill=STONE[0], stroke=INK, sw=3))
    i.add(rrect(40, 10, 14, 10, 2, fill=STONE[0], stroke=INK, sw=3))
    i.add(path("M15,26 L15,34 Q15,44 22,48", stroke=WHITE, sw=3, opacity=0.6))


def p_robot(i):
    i.add(path("M32,6 L32,14", stroke=INK, sw=6))
    i.add(circle(32, 6, 4, fill=CHERRY[1], stroke=INK, sw=2.5))
    i.add(rrect(4, 26, 8, 16, 3, fill=STONE[1], stroke=INK, sw=3))
    i.add(rrect(52, 26, 8, 16, 3, fill=STONE[1], stroke=INK, sw=3))
    shadowed(i, "M16,14 L48,14 Q56,14 56,22 L56,48 Q56,56 48,56 L16,56 Q8,56 8,48 L8,22 Q8,14 16,14 Z",
             i.grad(SKY[0], SKY[2]))
    i.add(rrect(14, 22, 36, 18, 8, fill=NIGHT[2], stroke=INK, sw=2.5))
    i.add(circle(24, 31, 4.5, fill="#7ff7ff"))
    i.add(circle(40, 31, 4.5, fill="#7ff7ff"))
    i.add(path("M22,48 L42,48", stroke=INK, sw=3))
    i.add(rrect(14, 17, 36, 3.5, 1.7, fill=WHITE, opacity=0.5))


def p_egg(i, spots=True, ramp=None):
    d = "M32,6 Q52,6 54,36 Q54,58 32,58 Q10,58 10,36 Q12,6 32,6 Z"
    if ramp:
        shadowed(i, d, i.grad(ramp[0], ramp[1]))
        i.add(path("M11,34 Q20,28 27,34 Q34,40 42,33 Q48,28 54,34 L54,40 Q48,34 42,39 Q34,46 27,40 Q20,34 11,40 Z",
                   fill=SUN[1], stroke=INK, sw=2.5))
        i.add(path("M16,20 L22,24 L28,18 L34,24 L40,18 L46,22", stroke=WHITE, sw=3.5))
    else:
        shadowed(i, d, i.grad(CREAM, "#f0d9a8"))
        if spots:
            for cx, cy, r in ((24, 26, 4.5), (40, 20, 3.5), (42, 40, 5.5), (24, 46, 3.5)):
                i.add(circle(cx, cy, r, fill=SKY[1], opacity=0.8))
    sheen(i, 23, 17, 6, 3.5, 0.7, -40)


def p_gift(i, ramp=CANDY, ribbon=SUN):
    i.add(path("M32,20 Q18,2 14,12 Q12,20 32,20 Z", fill=ribbon[1], stroke=INK, sw=3))
    i.add(path("M32,20 Q46,2 50,12 Q52,20 32,20 Z", fill=ribbon[1], stroke=INK, sw=3))
    shadowed(i, "M12,30 L52,30 L52,56 Q52,59 49,59 L15,59 Q12,59 12,56 Z", i.grad(ramp[1], ramp[2]))
    i.add(rrect(7, 19, 50, 14, 4, fill=i.grad(ramp[0], ramp[1]), stroke=INK, sw=OW))
    i.add(rrect(27, 19, 10, 40, 0, fill=i.grad(ribbon[0], ribbon[1]), stroke=INK, sw=2.5))
    i.add(rrect(11, 22, 14, 3.5, 1.7, fill=WHITE, opacity=0.6))


def p_trophy(i):
    i.add(path("M16,16 Q4,16 6,26 Q8,36 20,36", stroke=INK, sw=8))
    i.add(path("M48,16 Q60,16 58,26 Q56,36 44,36", stroke=INK, sw=8))
    i.add(path("M16,16 Q4,16 6,26 Q8,36 20,36", stroke=SUN[1], sw=3.5))
    i.add(path("M48,16 Q60,16 58,26 Q56,36 44,36", stroke=SUN[1], sw=3.5))
    i.add(rrect(18, 50, 28, 10, 3, fill=i.grad(CHERRY[1], CHERRY[2]), stroke=INK, sw=3))
    i.add(rrect(27, 40, 10, 12, 0, fill=ORANGE[1], stroke=INK, sw=3))
    shadowed(i, "M14,8 L50,8 L50,20 Q50,42 32,42 Q14,42 14,20 Z", i.grad(SUN[0], ORANGE[1]))
    i.add(path(rounded_poly_path(star_points(32, 24, 8, 3.8), 1), fill=WHITE, opacity=0.85))
    i.add(rrect(19, 11, 5, 18, 2.5, fill=WHITE, opacity=0.5))


def p_calendar(i):
    shadowed(i, "M12,12 L52,12 Q56,12 56,16 L56,54 Q56,58 52,58 L12,58 Q8,58 8,54 L8,16 Q8,12 12,12 Z",
             i.grad(WHITE, "#e3e8f0"))
    i.add(path("M8,26 L8,16 Q8,12 12,12 L52,12 Q56,12 56,16 L56,26 Z", fill=i.grad(CHERRY[0], CHERRY[1]),
               stroke=INK, sw=OW))
    for x in (20, 44):
        i.add(rrect(x - 3, 5, 6, 13, 3, fill=STONE[1], stroke=INK, sw=2.5))
    for r in range(2):
        for c in range(3):
            i.add(rrect(15 + c * 13, 32 + r * 11, 8, 7, 2, fill=SKY[1] if (r, c) != (1, 1) else CHERRY[1]))


def p_wheel(i):
    cols = [CANDY[1], SUN[1], SKY[1], MINT[1], GRAPE[1], ORANGE[1]]
    i.add(circle(32, 34.5, 27, fill=INK, opacity=0.28))
    i.add(circle(32, 32, 27, fill=SUN[1], stroke=INK, sw=OW))
    for k, col in enumerate(cols):
        a0 = math.radians(k * 60 - 90)
        a1 = math.radians(k * 60 - 30)
        r = 21
        i.add(path(f"M32,32 L{f(32 + r * math.cos(a0))},{f(32 + r * math.sin(a0))} A{r},{r} 0 0 1 "
                   f"{f(32 + r * math.cos(a1))},{f(32 + r * math.sin(a1))} Z", fill=col, stroke=WHITE, sw=1.5))
    i.add(circle(32, 32, 6, fill=WHITE, stroke=INK, sw=3))
    i.add(poly([(32, 1), (25, 12), (39, 12)], fill=CHERRY[1], stroke=INK, sw=2.5))


def p_scroll(i):
    shadowed(i, "M14,10 L46,10 Q50,10 50,14 L50,52 Q50,56 46,56 L14,56 Z", i.grad(CREAM, "#f0d9a8"))
    i.add(rrect(8, 6, 12, 8, 4, fill="#e0bd80", stroke=INK, sw=3))
    i.add(rrect(44, 50, 14, 10, 5, fill="#e0bd80", stroke=INK, sw=3))
    for y in (20, 29, 38):
        i.add(path(f"M20,{y} L42,{y}", stroke="#b98b4e", sw=3))
    i.add(path("M21,46 L25,50 L33,42", stroke=MINT[2], sw=4))


def p_cart(i):
    i.add(path("M4,10 L14,10 L22,42 L50,42", stroke=INK, sw=9))
    i.add(path("M4,10 L14,10 L22,42 L50,42", stroke=STONE[1], sw=4))
    shadowed(i, "M16,16 L58,16 L52,36 L21,36 Z", i.grad(SKY[0], SKY[2]))
    i.add(path("M24,24 L50,24", stroke=WHITE, sw=2.5, opacity=0.6))
    for x in (24, 46):
        i.add(circle(x, 52, 6, fill=NIGHT[1], stroke=INK, sw=3))
        i.add(circle(x - 1.5, 50.5, 1.8, fill=WHITE))


def p_speaker(i):
    shadowed(i, "M8,24 L18,24 L32,10 L32,54 L18,40 L8,40 Q5,40 5,37 L5,27 Q5,24 8,24 Z", WHITE)


def p_note(i):
    d = ("M24,46 L24,12 L52,6 L52,40 M24,20 L52,14")
    i.add(path(d, stroke=INK, sw=12, opacity=0.3, extra='transform="translate(0 3)"'))
    i.add(path(d, stroke=INK, sw=12))
    i.add(path(d, stroke=WHITE, sw=5))
    for cx, cy in ((17, 47), (45, 41)):
        i.add(ellipse(cx, cy + 3, 10, 8, fill=INK, opacity=0.3))
        i.add(ellipse(cx, cy, 10, 8, fill=WHITE, stroke=INK, sw=OW))


def p_house(i):
    d = rounded_poly_path([(32, 6), (58, 30), (50, 30), (50, 56), (14, 56), (14, 30), (6, 30)], 3)
    shadowed(i, d, WHITE)
    i.add(rrect(26, 38, 12, 18, 3, fill=INK, opacity=0.85))


def p_fruit_apple(i):
    i.add(path("M32,18 Q30,8 36,4", stroke=INK, sw=6))
    i.add(path("M34,12 Q44,2 52,8 Q44,18 34,12 Z", fill=MINT[1], stroke=INK, sw=3))
    shadowed(i, "M32,18 Q44,10 54,20 Q62,34 52,50 Q44,62 32,56 Q20,62 12,50 Q2,34 10,20 Q20,10 32,18 Z",
             i.grad(CHERRY[0], CHERRY[2]))
    sheen(i, 20, 28, 5, 8, 0.6, 20)


def p_fruit_pear(i):
    i.add(path("M32,14 Q32,6 36,3", stroke=INK, sw=5))
    i.add(path("M33,9 Q42,2 48,8 Q40,14 33,9 Z", fill=MINT[2], stroke=INK, sw=3))
    shadowed(i, "M32,12 Q42,12 42,26 Q42,32 50,40 Q56,58 32,58 Q8,58 14,40 Q22,32 22,26 Q22,12 32,12 Z",
             i.grad("#e9f57a", "#a8cc2a"))
    sheen(i, 22, 42, 4, 7, 0.5, 20)


def p_fruit_banana(i):
    d = "M10,20 Q14,50 40,54 Q54,54 58,44 Q44,48 32,40 Q20,32 18,16 Z"
    shadowed(i, d, i.grad(SUN[0], SUN[1]))
    i.add(path("M18,16 L16,8 L22,10 Z", fill="#8a5a2b", stroke=INK, sw=2.5))
    i.add(path("M17,24 Q22,42 40,47", stroke=WHITE, sw=3, opacity=0.55))


def p_fruit_grape(i):
    i.add(path("M32,14 Q30,6 36,2", stroke=INK, sw=5))
    i.add(path("M34,8 Q46,0 52,8 Q42,14 34,8 Z", fill=MINT[1], stroke=INK, sw=3))
    for cx, cy in ((22, 22), (34, 20), (46, 22), (16, 34), (28, 33), (40, 33), (52, 34), (22, 45), (34, 45),
                   (46, 45), (28, 56), (40, 56)):
        if cy > 50 and cx not in (28, 40):
            continue
        i.add(circle(cx, cy + 2, 7.5, fill=INK, opacity=0.25))
        i.add(circle(cx, cy, 7.5, fill=i.grad(GRAPE[0], GRAPE[2]), stroke=INK, sw=2.5))
        i.add(circle(cx - 2.5, cy - 2.5, 2, fill=WHITE, opacity=0.7))


def p_fruit_ginseng(i):
    for d in ("M28,30 L18,20 L10,22", "M36,30 L46,18 L54,20", "M28,44 L20,58", "M36,44 L44,58"):
        i.add(path(d, stroke=INK, sw=8))
        i.add(path(d, stroke="#f2c98a", sw=3.5))
    for k in range(3):
        a = math.radians(-90 + (k - 1) * 35)
        i.add(ellipse(32 + 10 * math.cos(a), 8 + 6 * math.sin(a) + 2, 4, 8, fill=MINT[1], stroke=INK, sw=2.5))
    shadowed(i, "M32,14 Q42,14 40,30 Q42,48 32,50 Q22,48 24,30 Q22,14 32,14 Z", i.grad("#ffe2b0", "#e2a860"))
    i.add(path("M27,26 L33,25 M28,34 L35,33", stroke="#b57a3b", sw=2))


def p_fruit_ganoderma(i):
    i.add(path("M32,34 Q30,48 26,58 L38,58 Q36,48 36,34 Z", fill="#e9c38a", stroke=INK, sw=3))
    shadowed(i, "M6,34 Q8,10 32,8 Q56,10 58,34 Q50,40 32,38 Q14,40 6,34 Z",
             i.grad("#e3613a", "#8a2e1d"))
    for r in (16, 10):
        i.add(path(f"M{32 - r * 1.4},{30 - r * 0.2} Q32,{28 - r * 1.1} {32 + r * 1.4},{30 - r * 0.2}",
                   stroke=SUN[0], sw=2, opacity=0.7))
    sheen(i, 22, 18, 7, 3, 0.45, -20)


def p_pouch(i, ramp=SUN):
    shadowed(i, "M22,20 Q8,30 8,44 Q8,58 32,58 Q56,58 56,44 Q56,30 42,20 Z", i.grad("#d8955a", "#96582a"))
    i.add(path("M20,20 L44,20", stroke=INK, sw=9))
    i.add(path("M20,20 L44,20", stroke=CHERRY[1], sw=4))
    i.add(path("M22,18 Q18,6 26,8 L32,14 L38,8 Q46,6 42,18 Z", fill="#c9834a", stroke=INK, sw=3))
    sheen(i, 20, 36, 4, 8, 0.35, 20)


def p_chest(i):
    shadowed(i, "M8,30 L56,30 L56,54 Q56,58 52,58 L12,58 Q8,58 8,54 Z", i.grad("#c9834a", "#8a4f22"))
    i.add(path("M8,30 L8,22 Q8,10 32,10 Q56,10 56,22 L56,30 Z", fill=i.grad("#e09a5a", "#b06a32"), stroke=INK,
               sw=OW))
    for x in (16, 48):
        i.add(rrect(x - 3, 10, 6, 48, 0, fill=SUN[1], stroke=INK, sw=2.5))
    i.add(rrect(26, 26, 12, 14, 3, fill=SUN[1], stroke=INK, sw=2.5))
    i.add(circle(32, 33, 2.2, fill=INK))


def p_can(i):
    shadowed(i, "M16,12 L48,12 L48,54 Q48,60 42,60 L22,60 Q16,60 16,54 Z", i.grad(MINT[0], MINT[2], True))
    i.add(rrect(14, 6, 36, 10, 4, fill=STONE[0], stroke=INK, sw=3))
    i.add(rrect(19, 16, 5, 38, 2.5, fill=WHITE, opacity=0.45))


def p_crate(i):
    shadowed(i, "M8,14 L56,14 L56,58 L8,58 Z", i.grad("#e6b071", "#b97a3c"))
    i.add(path("M8,14 L56,58 M56,14 L8,58", stroke="#9a6230", sw=4))
    i.add(rrect(8, 14, 48, 44, 2, stroke=INK, sw=OW))
    i.add(rrect(12, 18, 40, 36, 1, stroke="#f6d39c", sw=2, opacity=0.7))


def p_basket(i):
    shadowed(i, "M6,30 L58,30 L52,56 Q51,59 48,59 L16,59 Q13,59 12,56 Z", i.grad("#e6b071", "#a86a32"))
    i.add(path("M14,30 Q14,6 32,6 Q50,6 50,30", stroke=INK, sw=8))
    i.add(path("M14,30 Q14,6 32,6 Q50,6 50,30", stroke="#c9834a", sw=3.5))
    for y in (38, 47):
        i.add(path(f"M10,{y} L54,{y}", stroke="#8a4f22", sw=2.5, opacity=0.7))


def p_nest(i):
    shadowed(i, "M4,38 Q8,60 32,60 Q56,60 60,38 Z", i.grad("#c9955a", "#8a5a2b"))
    for k in range(5):
        i.add(path(f"M{6 + k * 3},{42 + k * 3} Q32,{50 + k * 2} {58 - k * 3},{42 + k * 3}", stroke="#6b4220", sw=2,
                   opacity=0.6))


def p_flame(i):
    d = "M32,4 Q48,20 46,36 Q56,32 54,22 Q62,40 52,52 Q44,60 32,60 Q14,60 10,46 Q6,32 18,22 Q18,32 24,34 Q20,16 32,4 Z"
    shadowed(i, d, i.grad(SUN[0], CHERRY[1]))
    i.add(path("M32,28 Q42,38 40,48 Q36,56 30,56 Q22,54 22,46 Q24,38 32,28 Z", fill=SUN[0]))


def p_podium(i):
    shadowed(i, "M22,24 L42,24 L42,58 L22,58 Z", i.grad(SUN[0], ORANGE[1]))
    shadowed(i, "M6,36 L22,36 L22,58 L6,58 Z", i.grad(STONE[0], STONE[2]))
    shadowed(i, "M42,42 L58,42 L58,58 L42,58 Z", i.grad("#f2b27a", "#c07030"))
    i.add(path(rounded_poly_path(star_points(32, 12, 9, 4.2), 1), fill=SUN[1], stroke=INK, sw=2.5))


def p_flag(i):
    i.add(path("M12,6 L12,60", stroke=INK, sw=8))
    i.add(path("M12,6 L12,60", stroke=STONE[0], sw=3.5))
    d = "M14,8 Q28,4 38,10 Q48,14 58,10 L58,38 Q48,42 38,38 Q28,32 14,36 Z"
    shadowed(i, d, WHITE)
    for r in range(3):
        for c in range(4):
            if (r + c) % 2 == 0:
                x, y = 14 + c * 11, 9 + r * 9.5
                i.add(rrect(x, y + 1, 11, 9, 0, fill=INK, opacity=0.9))
    i.add(path(d, stroke=INK, sw=OW))


def p_helmet(i, ramp):
    d = "M8,42 Q6,14 32,10 Q56,10 58,36 L58,48 L30,48 Q20,48 8,42 Z"
    shadowed(i, d, i.grad(ramp[0], ramp[2]))
    i.add(path("M30,24 Q52,22 56,36 L34,38 Q28,36 30,24 Z", fill=NIGHT[2], stroke=INK, sw=2.5))
    sheen(i, 20, 22, 7, 4, 0.6, -30)


def p_skull(i):
    shadowed(i, "M32,6 Q56,6 56,30 Q56,40 48,44 L48,54 L16,54 L16,44 Q8,40 8,30 Q8,6 32,6 Z", WHITE)
    i.add(circle(22, 30, 6.5, fill=INK))
    i.add(circle(42, 30, 6.5, fill=INK))
    i.add(poly([(32, 38), (28, 45), (36, 45)], fill=INK))
    for x in (24, 32, 40):
        i.add(path(f"M{x},48 L{x},54", stroke=INK, sw=2.5))


def p_stars_burst(i):
    i.add(path(rounded_poly_path(star_points(32, 32, 28, 20, n=10), 2), fill=i.grad(SUN[0], ORANGE[1]), stroke=INK,
               sw=OW))


def p_swirl(i):
    i.add(circle(32, 34, 24, fill=INK, opacity=0.25))
    i.add(circle(32, 32, 24, fill=i.grad(GRAPE[0], GRAPE[2]), stroke=INK, sw=OW))
    i.add(path("M32,32 Q32,24 40,26 Q48,30 44,40 Q38,50 26,46 Q14,40 18,28 Q24,14 40,16", stroke=WHITE, sw=4.5))


def p_car(i, ramp=CHERRY):
    d = "M6,40 L8,30 Q10,26 16,26 L22,16 Q24,12 30,12 L42,12 Q48,12 50,18 L54,26 Q60,28 60,34 L60,42 Z"
    shadowed(i, d, i.grad(ramp[0], ramp[2]))
    i.add(path("M26,18 L32,18 L32,26 L22,26 Z M36,18 L44,18 L48,26 L36,26 Z", fill=SKY[0], stroke=INK, sw=2))
    for x in (18, 48):
        i.add(circle(x, 44, 8, fill=NIGHT[2], stroke=INK, sw=3))
        i.add(circle(x, 44, 3, fill=STONE[0]))


# --- composed icons ---------------------------------------------------------

def icon(draw):
    def recipe():
        i = Icon()
        draw(i)
        return i.finish()
    return recipe


def on_disc(ramp, draw, s=0.72):
    def run(i):
        i.add(circle(32, 34.5, 28, fill=INK, opacity=0.28))
        i.add(circle(32, 32, 28, fill=i.grad(ramp[0], ramp[2]), stroke=INK, sw=OW))
        i.add(ellipse(32, 17, 18, 7, fill=WHITE, opacity=0.35))
        at(i, draw, 32 - 32 * s, 32 - 32 * s, s)
    return run


def with_plus(draw):
    def run(i):
        at(i, draw, 0, 0, 0.9)
        line_glyph(i, "M48,42 L48,58 M40,50 L56,50", 5, MINT[0])
    return run


def double_coin(i):
    at(i, p_coin, -2, 4, 0.85)
    lettering_in(i, "x2", 30, 38, 16)


def lettering_in(i, text, x, y, h):
    # The font writes into the document body; move its strokes into the icon's
    # current parts so that they stay in order and inside any transform.
    mark = len(i.doc.body)
    strokefont.lettering(i.doc, text, x, y, h, [(0, WHITE), (1, "#ffe9a8")], stroke=2.6, outline=1.2, shadow=0.7)
    i.parts.extend(i.doc.body[mark:])
    del i.doc.body[mark:]


def big_coin(i):
    at(i, p_coin, 14, 0, 0.7)
    at(i, p_coin, 0, 18, 0.7)
    at(i, p_coin, 22, 20, 0.7)


def coin_stack(i, n=3):
    for k in range(n):
        i.add(ellipse(32, 50 - k * 9 + 2, 22, 8, fill=INK, opacity=0.25))
        i.add(path(f"M10,{46 - k * 9} L10,{50 - k * 9} A22,8 0 0 0 54,{50 - k * 9} L54,{46 - k * 9} Z",
                   fill=ORANGE[1], stroke=INK, sw=3))
        i.add(ellipse(32, 46 - k * 9, 22, 8, fill=i.grad(SUN[0], SUN[1]), stroke=INK, sw=3))


def jewel_pile(i):
    at(i, p_jewel, 16, 2, 0.6)
    at(i, p_jewel, 0, 22, 0.6)
    at(i, p_jewel, 26, 24, 0.6)


def add_time(i):
    at(i, p_clock, 0, 0, 0.92)
    line_glyph(i, "M48,42 L48,58 M40,50 L56,50", 5, MINT[0])


def extra_power(i):
    on_disc(GRAPE, lambda j: p_bolt(j, SUN))(i)
    line_glyph(i, "M50,44 L50,58 M43,51 L57,51", 4.5, MINT[0])


def score(i):
    p_stars_burst(i)
    at(i, lambda j: p_star(j, True), 14, 14, 0.56)


def with_badge(base, badge, s=0.5):
    def run(i):
        at(i, base, 0, 0, 1)
        at(i, badge, 64 - 64 * s - 1, 64 - 64 * s - 1, s)
    return run


def crash(i):
    at(i, lambda j: p_car(j, SKY), 2, 10, 0.8)
    i.add(path(rounded_poly_path(star_points(46, 18, 16, 8, n=8), 1.5), fill=i.grad(SUN[0], ORANGE[1]), stroke=INK,
               sw=3))


def dodge(i):
    # a traffic cone and the swerve around it
    i.add(rrect(14, 50, 30, 8, 3, fill=ORANGE[2], stroke=INK, sw=3))
    shadowed(i, "M24,12 L34,12 L42,52 L16,52 Z", i.grad(ORANGE[0], ORANGE[2]))
    i.add(path("M22,28 L36,28 L38,38 L20,38 Z", fill=WHITE))
    line_glyph(i, "M10,60 Q2,40 18,30 Q38,18 50,8", 5, SKY[0])
    line_glyph(i, "M40,6 L51,7 L48,18", 5, SKY[0])


def speed(i):
    for y, w in ((18, 20), (32, 28), (46, 20)):
        line_glyph(i, f"M{8},{y} L{8 + w},{y}", 5, SKY[0])
    at(i, p_bolt, 22, 4, 0.85)


def item_box(i):
    shadowed(i, "M12,12 L52,12 Q56,12 56,16 L56,52 Q56,56 52,56 L12,56 Q8,56 8,52 L8,16 Q8,12 12,12 Z",
             i.grad(SKY[0], GRAPE[1]))
    i.add(rrect(13, 15, 38, 6, 3, fill=WHITE, opacity=0.45))
    i.add(path("M24,26 Q24,18 32,18 Q40,18 40,25 Q40,30 32,33 L32,38", stroke=INK, sw=10))
    i.add(path("M24,26 Q24,18 32,18 Q40,18 40,25 Q40,30 32,33 L32,38", stroke=WHITE, sw=4.5))
    i.add(circle(32, 47, 5, fill=WHITE, stroke=INK, sw=3))


def wreck(i):
    at(i, lambda j: p_car(j, STONE), 0, 14, 0.9)
    for cx, cy, r in ((22, 12, 7), (34, 8, 9), (46, 14, 6)):
        i.add(circle(cx, cy, r, fill="#8d8aa3", stroke=INK, sw=2.5, opacity=0.95))


def dual_meet(i):
    at(i, lambda j: p_helmet(j, CHERRY), -2, 12, 0.56)
    saved = i.parts
    i.parts = []
    p_helmet(i, SKY)
    inner = i.parts
    i.parts = saved
    i.add(group(inner, transform="translate(66 12) scale(-0.56 0.56)"))
    lettering_in(i, "VS", 32 - strokefont.measure("VS") * 0.8, 40, 16)


def weedout(i):
    on_disc(CHERRY, p_skull, 0.66)(i)


def limit_time(i):
    on_disc(SKY, lambda j: p_clock(j, SUN), 0.7)(i)


def rank_icon(i):
    on_disc(MINT, p_podium, 0.7)(i)


# --- pick-up props (the race display's held-prop button and notices) ---------


def recipes():
    glyphs = {
        "icon_close": lambda i: line_glyph(i, "M16,16 L48,48 M48,16 L16,48", 9),
        "icon_back": lambda i: line_glyph(i, "M30,14 L12,32 L30,50 M14,32 L52,32", 8.5),
        "icon_play": lambda i: shadowed(i, rounded_poly_path([(18, 8), (56, 32), (18, 56)], 5), WHITE),
        "icon_pause": lambda i: [shadowed(i, "M14,10 L26,10 L26,54 L14,54 Z", WHITE),
                                 shadowed(i, "M38,10 L50,10 L50,54 L38,54 Z", WHITE)],
        "icon_home": p_house,
        "icon_restart": lambda i: [line_glyph(i, "M50,36 A18,18 0 1 1 40,16", 8),
                                   shadowed(i, rounded_poly_path([(32, 4), (52, 14), (34, 28)], 3), WHITE)],
        "icon_next": lambda i: [shadowed(i, rounded_poly_path([(8, 10), (36, 32), (8, 54)], 4), WHITE),
                                shadowed(i, rounded_poly_path([(30, 10), (58, 32), (30, 54)], 4), WHITE)],
        "icon_plus": lambda i: line_glyph(i, "M32,12 L32,52 M12,32 L52,32", 10),
        "icon_minus": lambda i: line_glyph(i, "M12,32 L52,32", 10),
        "icon_check": lambda i: line_glyph(i, "M12,34 L26,48 L52,18", 10, MINT[0]),
        "arrow_left": lambda i: shadowed(i, rounded_poly_path([(6, 32), (34, 6), (34, 20), (58, 20), (58, 44),
                                                               (34, 44), (34, 58)], 4), i.grad(SUN[0], ORANGE[1])),
        "arrow_right": lambda i: shadowed(i, rounded_poly_path([(58, 32), (30, 6), (30, 20), (6, 20), (6, 44),
                                                                (30, 44), (30, 58)], 4), i.grad(SUN[0], ORANGE[1])),
        "icon_sound_on": lambda i: [p_speaker(i), line_glyph(i, "M40,22 Q46,32 40,42", 5),
                                    line_glyph(i, "M48,14 Q58,32 48,50", 5)],
        "icon_sound_off": lambda i: [p_speaker(i), line_glyph(i, "M40,22 L56,42 M56,22 L40,42", 5.5, CHERRY[0])],
        "icon_music": p_note,
        "icon_music_off": lambda i: [p_note(i), line_glyph(i, "M10,10 L54,54", 6, CHERRY[0])],
        "icon_settings": p_gear,
    }
    items = {
        "coin_icon": p_coin, "jewel_icon": p_jewel, "coin_1": coin_stack, "coin_2": big_coin, "jewel_1": jewel_pile,
        "icon_energy": p_bolt, "star_full": lambda i: p_star(i, True), "star_empty": lambda i: p_star(i, False),
        "icon_lock": p_lock, "icon_shop": p_cart, "icon_gift": p_gift, "icon_trophy": p_trophy,
        "icon_calendar": p_calendar, "icon_wheel": p_wheel, "icon_egg": p_egg, "icon_clock": p_clock,
        "icon_mission": p_scroll, "icon_shield": p_shield, "icon_magnet": p_magnet,
        "giftbox_pay": lambda i: p_gift(i, GRAPE, SUN),
        "after_get": on_disc(MINT, lambda j: line_glyph(j, "M12,34 L26,48 L52,18", 10), 0.7),
        "un_finish_gray": on_disc(STONE, p_lock, 0.62),
    }
    table = {
        # rewards
        "Icon_Coin": p_coin, "Icon_BigCoin": big_coin, "Icon_Jewel": p_jewel, "Icon_Strength": p_bolt,
        "Icon_DoubleCoin": double_coin, "Icon_FlyBomb": p_bomb, "Icon_Shield": p_shield, "Icon_SpeedUp": p_rocket,
        "Icon_Robot": p_robot, "Icon_AddTime": add_time, "Icon_Magnet": p_magnet, "Icon_ExtraPower": extra_power,
        "Icon_ColorEgg": lambda i: p_egg(i, ramp=CANDY), "Icon_Score": score,
        "Fruit_Apple": p_fruit_apple, "Fruit_Pear": p_fruit_pear, "Fruit_Banana": p_fruit_banana,
        "Fruit_Grape": p_fruit_grape, "Fruit_Ginseng": p_fruit_ginseng, "Fruit_Ganoderma": p_fruit_ganoderma,
        "Bundle_CoinPouch": with_badge(p_pouch, p_coin, 0.5), "Bundle_CoinChest": with_badge(p_chest, coin_stack, 0.55),
        "Bundle_JewelPouch": with_badge(p_pouch, p_jewel, 0.5),
        "Bundle_JewelChest": with_badge(p_chest, p_jewel, 0.55),
        "Bundle_Energy": with_badge(p_can, p_bolt, 0.55), "Bundle_FlyBomb": with_badge(p_crate, p_bomb, 0.6),
        "Bundle_Shield": with_badge(p_crate, p_shield, 0.6), "Bundle_SpeedUp": with_badge(p_crate, p_rocket, 0.6),
        "Bundle_Fruit": lambda i: [at(i, p_fruit_apple, 4, -2, 0.55), at(i, p_fruit_banana, 24, -4, 0.55),
                                   p_basket(i)],
        "Bundle_Eggs": lambda i: [at(i, lambda j: p_egg(j, ramp=CANDY), 6, 6, 0.55),
                                  at(i, lambda j: p_egg(j, ramp=SKY), 24, 4, 0.55), p_nest(i)],
        # missions
        "Mission_Coin": on_disc(SUN, p_coin), "Mission_Crash": on_disc(CHERRY, crash),
        "Mission_Dodge": on_disc(SKY, dodge), "Mission_Item": on_disc(GRAPE, item_box),
        "Mission_Rank": on_disc(MINT, p_trophy), "Mission_Speed": on_disc(ORANGE, speed),
        "Mission_Time": on_disc(SKY, lambda j: p_clock(j, SUN)), "Mission_Wreck": on_disc(STONE, wreck),
        # level modes
        "LevelIcon_Rank": rank_icon, "LevelIcon_LimitTime": limit_time, "LevelIcon_DualMeet": on_disc(SUN, dual_meet, 0.8),
        "LevelIcon_Weedout": weedout,
        # character skills
        "Skill_Turbo": on_disc(ORANGE, p_flame), "Skill_Gold": on_disc(SUN, coin_stack),
        "Skill_Guard": on_disc(SKY, p_shield), "Skill_Mecha": on_disc(GRAPE, p_robot),
        "Skill_Stun": on_disc(CANDY, p_swirl),
        # The pick-up props' icons ("Prop_…") are rendered in 3-D by tools/iconrender (PropIcons).
    }
    out = {"Icons": {}, "Items": {}}
    for name, draw in glyphs.items():
        out["Icons"][name] = icon(draw)
    for name, draw in items.items():
        out["Icons"][name] = icon(draw)
    for name, draw in table.items():
        out["Items"][name] = icon(draw)
    return out
