"""The race display's own pictures (family "Race"): the steering pads, the
held pick-up's slot with its glow and lock ring, the paid prop buttons' face
and cool-down veil, the path progress bar with its finish flag and markers,
the rival tip, the prop notices' plates, the ink blot, the win and lose
banners and the finishing-order rows. Icons, numbers and panels come from the
shared families."""

import math

from svgkit import (CANDY, CHERRY, Doc, GRAPE, INK, MINT, NIGHT, ORANGE, SKY, STONE, SUN, WHITE, circle,
                    ellipse, gloss_band, path, poly, rrect, star_points, rounded_poly_path)
import strokefont


def _pad(direction):
    """A big translucent round pad with a chevron: thumbs find it without looking."""
    size = 176
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 5, 80, fill=INK, opacity=0.25))
    d.add(circle(c, c, 80, fill=d.radial([(0, "#ffffff"), (1, "#cfe8ff")]), stroke=INK, sw=5, opacity=0.55))
    d.add(circle(c, c, 66, stroke=WHITE, sw=4, opacity=0.6))
    s = -1 if direction == "left" else 1
    pts = [(c - 22 * s, c - 38), (c + 22 * s, c), (c - 22 * s, c + 38)]
    d.add(path(f"M{pts[0][0]},{pts[0][1] + 5} L{pts[1][0]},{pts[1][1] + 5} L{pts[2][0]},{pts[2][1] + 5}",
               stroke=INK, sw=26, opacity=0.3))
    d.add(path(f"M{pts[0][0]},{pts[0][1]} L{pts[1][0]},{pts[1][1]} L{pts[2][0]},{pts[2][1]}", stroke=INK, sw=26))
    d.add(path(f"M{pts[0][0]},{pts[0][1]} L{pts[1][0]},{pts[1][1]} L{pts[2][0]},{pts[2][1]}",
               stroke=d.linear([(0, SKY[0]), (1, SKY[1])]), sw=16))
    return d, {}


def steer_left():
    return _pad("left")


def steer_right():
    return _pad("right")


def prop_slot():
    """The held pick-up's big round slot: a gold rim around a deep well."""
    size = 172
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 6, 78, fill=INK, opacity=0.3))
    d.add(circle(c, c, 78, fill=d.linear([(0, SUN[0]), (0.5, SUN[1]), (1, ORANGE[2])]), stroke=INK, sw=5))
    d.add(circle(c, c, 62, fill=d.radial([(0, "#5a6aa8"), (1, NIGHT[2])]), stroke=INK, sw=4))
    d.add(ellipse(c - 30, c - 50, 22, 9, fill=WHITE, opacity=0.7, extra=f'transform="rotate(-30 {c - 30} {c - 50})"'))
    return d, {}


def prop_glow():
    """Rays behind a held pick-up: it wants to be used."""
    size = 220
    d = Doc(size, size)
    c = size / 2
    glow = d.radial([(0, "#fff6a0"), (0.55, "#ffd21f"), (1, "#ffd21f")])
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 11)
        pts = [(c, c), (c + 108 * math.cos(a), c + 108 * math.sin(a)), (c + 108 * math.cos(b), c + 108 * math.sin(b))]
        d.add(poly(pts, fill=glow, opacity=0.55))
    d.add(circle(c, c, 86, fill=d.radial([(0, "#fff6a0"), (1, "#ffd21f")]), opacity=0.35))
    return d, {}


def prop_lock():
    """A grey veil with a padlock over the slot while a speed-up or the robot form runs."""
    size = 172
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c, 76, fill=NIGHT[2], opacity=0.6))
    d.add(path(f"M{c - 20},{c - 4} L{c - 20},{c - 22} A20,20 0 0 1 {c + 20},{c - 22} L{c + 20},{c - 4}",
               stroke=INK, sw=14))
    d.add(path(f"M{c - 20},{c - 4} L{c - 20},{c - 22} A20,20 0 0 1 {c + 20},{c - 22} L{c + 20},{c - 4}",
               stroke=STONE[0], sw=7))
    d.add(rrect(c - 32, c - 6, 64, 50, 10, fill=d.linear([(0, SUN[0]), (1, ORANGE[2])]), stroke=INK, sw=4))
    d.add(circle(c, c + 16, 7, fill=INK))
    return d, {}


def _paid_face(ramp):
    size = 128
    d = Doc(size, size)
    c = size / 2
    d.add(circle(c, c + 5, 58, fill=INK, opacity=0.3))
    d.add(circle(c, c, 58, fill=d.linear([(0, ramp[0]), (0.55, ramp[1]), (1, ramp[2])]), stroke=INK, sw=4.5))
    d.add(circle(c, c, 46, fill=d.radial([(0, "#ffffff"), (1, ramp[0])]), opacity=0.55))
    d.add(ellipse(c - 20, c - 36, 18, 7, fill=WHITE, opacity=0.7, extra=f'transform="rotate(-25 {c - 20} {c - 36})"'))
    return d, {}


def paid_speedup():
    return _paid_face(ORANGE)


def paid_flybomb():
    return _paid_face(CHERRY)


def paid_shield():
    return _paid_face(SKY)


def cool_veil():
    """The dark disc over a paid button while its prop runs; clipped from the top as time passes."""
    size = 128
    d = Doc(size, size)
    d.add(circle(64, 64, 58, fill="#141028", opacity=0.62))
    return d, {}


def count_badge():
    d = Doc(64, 40)
    d.add(rrect(2, 3, 60, 34, 17, fill=INK, opacity=0.3))
    d.add(rrect(2, 1, 60, 34, 17, fill=d.linear([(0, GRAPE[0]), (1, GRAPE[2])]), stroke=INK, sw=3))
    return d, {"border": [18, 18, 18, 18]}


def progress_track():
    w, h = 200, 40
    d = Doc(w, h)
    d.add(rrect(2, 6, w - 4, h - 8, 15, fill=INK, opacity=0.3))
    d.add(rrect(2, 2, w - 4, h - 8, 15, fill=d.linear([(0, NIGHT[2]), (1, NIGHT[1])]), stroke=INK, sw=4))
    for x in range(24, w - 20, 22):
        d.add(rrect(x, 14, 10, 4, 2, fill=WHITE, opacity=0.25))
    return d, {"border": [18, 18, 18, 18]}


def progress_fill():
    w, h = 200, 40
    d = Doc(w, h)
    d.add(rrect(6, 6, w - 12, h - 16, 11, fill=d.linear([(0, MINT[0]), (0.5, MINT[1]), (1, MINT[2])])))
    d.add(rrect(14, 9, w - 28, 6, 3, fill=WHITE, opacity=0.5))
    return d, {}


def finish_flag():
    d = Doc(44, 56)
    d.add(path("M8,4 L8,54", stroke=INK, sw=6))
    d.add(path("M8,4 L8,54", stroke=STONE[0], sw=2.5))
    flag = [(9, 5), (40, 8), (38, 28), (9, 26)]
    d.add(poly(flag, fill=WHITE, stroke=INK, sw=3))
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                x0, y0 = 9 + i * 7.7, 5.7 + j * 7 + i * 0.75
                d.add(poly([(x0, y0), (x0 + 7.7, y0 + 0.75), (x0 + 7.6, y0 + 7.7), (x0, y0 + 7)], fill=INK))
    return d, {}


def _marker(ramp, size):
    d = Doc(size, size + 10)
    c = size / 2
    r = size / 2 - 3
    d.add(poly([(c - r * 0.5, c + r * 0.6), (c, size + 8), (c + r * 0.5, c + r * 0.6)], fill=INK))
    d.add(circle(c, c + 3, r, fill=INK, opacity=0.3))
    d.add(circle(c, c, r, fill=d.linear([(0, ramp[0]), (1, ramp[2])]), stroke=INK, sw=3.5))
    return d, {}


def marker_player():
    return _marker(SUN, 44)


def marker_rival():
    return _marker(CHERRY, 34)


def tip_plate():
    """The rival-behind tip: a red plate with a warning chevron above."""
    w, h = 150, 64
    d = Doc(w, h)
    d.add(rrect(3, 8, w - 6, h - 12, 20, fill=INK, opacity=0.3))
    d.add(rrect(3, 4, w - 6, h - 12, 20, fill=d.linear([(0, CHERRY[0]), (1, CHERRY[2])]), stroke=INK, sw=4))
    d.add(rrect(14, 9, w - 28, 7, 3.5, fill=WHITE, opacity=0.45))
    return d, {"border": [24, 24, 24, 24]}


def _notice(ramp):
    w, h = 340, 96
    d = Doc(w, h)
    d.add(rrect(4, 10, w - 8, h - 14, 34, fill=INK, opacity=0.3))
    d.add(rrect(4, 4, w - 8, h - 14, 34, fill=d.linear([(0, ramp[0]), (1, ramp[2])]), stroke=INK, sw=4.5))
    d.add(gloss_band(22, 12, w - 44, 12, 6, opacity=0.4))
    return d, {"border": [40, 40, 40, 40]}


def notice_hit():
    return _notice(MINT)


def notice_behit():
    return _notice(CHERRY)


def notice_use():
    return _notice(GRAPE)


def ink_blot():
    """The cuttlefish's ink over the screen: big soft blots with drips."""
    w, h = 640, 360
    d = Doc(w, h)
    ink = "#120a24"
    blobs = [(320, 170, 190), (170, 120, 110), (480, 110, 120), (140, 260, 100), (500, 260, 110), (330, 300, 90),
             (60, 180, 70), (590, 190, 60), (250, 50, 70), (420, 40, 60)]
    for x, y, r in blobs:
        d.add(circle(x, y, r, fill=ink, opacity=0.93))
    for x, y, r in [(120, 30, 18), (560, 50, 22), (30, 300, 20), (610, 320, 16), (360, 20, 14)]:
        d.add(circle(x, y, r, fill=ink, opacity=0.9))
    for x, r in [(230, 14), (380, 12), (450, 10)]:
        d.add(path(f"M{x},300 L{x},352", stroke=ink, sw=r * 2, opacity=0.93))
        d.add(circle(x, 352, r * 1.3, fill=ink, opacity=0.93))
    for x, y in [(260, 140), (380, 150), (300, 220)]:
        d.add(ellipse(x, y, 26, 10, fill="#3a2a66", opacity=0.5))
    return d, {}


def _banner(ramp, text, stops):
    """A ribbon with the word across it."""
    w, h = 760, 190
    d = Doc(w, h)
    band = [(40, 50), (w - 40, 50), (w - 10, 95), (w - 40, 150), (40, 150), (10, 95)]
    d.add(poly([(x, y + 8) for x, y in band], fill=INK, opacity=0.3))
    d.add(poly(band, fill=d.linear([(0, ramp[0]), (0.5, ramp[1]), (1, ramp[2])]), stroke=INK, sw=5))
    d.add(rrect(70, 60, w - 140, 10, 5, fill=WHITE, opacity=0.45))
    height = 84
    tw = strokefont.measure(text) * height / 10
    strokefont.lettering(d, text, (w - tw) / 2, 58, height, stops, stroke=2.8, outline=1.3)
    return d, {}


GOLD = [(0, "#fff6a0"), (0.45, "#ffd21f"), (1, "#ff8a00")]
SILVER = [(0, "#ffffff"), (0.5, "#d5deea"), (1, "#8d9bb5")]


def banner_win():
    return _banner(CANDY, "YOU WIN!", GOLD)


def banner_fail():
    return _banner(NIGHT, "TRY AGAIN", SILVER)


def spark():
    """One firework star of the win banner."""
    d = Doc(64, 64)
    pts = star_points(32, 32, 30, 11, n=4, rot=0)
    d.add(path(rounded_poly_path(pts, 2), fill=d.radial([(0, WHITE), (1, SUN[1])])))
    return d, {}


def _row(ramp):
    w, h = 120, 72
    d = Doc(w, h)
    d.add(rrect(2, 8, w - 4, h - 10, 22, fill=INK, opacity=0.28))
    d.add(rrect(2, 2, w - 4, h - 10, 22, fill=d.linear([(0, ramp[0]), (1, ramp[1])]), stroke=INK, sw=3.5))
    d.add(rrect(14, 8, w - 28, 8, 4, fill=WHITE, opacity=0.45))
    return d, {"border": [28, 26, 28, 26]}


def rank_row():
    return _row(("#f4f7ff", "#c9d6f0"))


def rank_row_player():
    return _row(("#fff2c8", "#ffd060"))


def rank_row_glow():
    w, h = 120, 90
    d = Doc(w, h)
    d.add(rrect(4, 4, w - 8, h - 8, 36, stroke="#ffe34a", sw=8, opacity=0.85))
    return d, {"border": [40, 40, 40, 40]}


def recipes():
    return {"Race": {
        "steer_left": steer_left,
        "steer_right": steer_right,
        "prop_slot": prop_slot,
        "prop_glow": prop_glow,
        "prop_lock": prop_lock,
        "paid_speedup": paid_speedup,
        "paid_flybomb": paid_flybomb,
        "paid_shield": paid_shield,
        "cool_veil": cool_veil,
        "count_badge": count_badge,
        "progress_track": progress_track,
        "progress_fill": progress_fill,
        "finish_flag": finish_flag,
        "marker_player": marker_player,
        "marker_rival": marker_rival,
        "tip_plate": tip_plate,
        "notice_hit": notice_hit,
        "notice_behit": notice_behit,
        "notice_use": notice_use,
        "ink_blot": ink_blot,
        "banner_win": banner_win,
        "banner_fail": banner_fail,
        "spark": spark,
        "rank_row": rank_row,
        "rank_row_player": rank_row_player,
        "rank_row_glow": rank_row_glow,
    }}
