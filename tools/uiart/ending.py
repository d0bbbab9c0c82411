"""The end-of-race screens' own pictures (family "Ending"): the big result stars
and their sockets, the star tray in its lit and grey states, the light rays and
podium behind the winner, the score rows, the revive emblem and the distance
icon of the endless result. Everything else on those screens reuses the shared
panels, buttons, ribbons, titles and icons."""

import math

from svgkit import (CANDY, CHERRY, Doc, INK, MINT, NIGHT, ORANGE, SKY, STONE, SUN, WHITE, circle, ellipse,
                    path, poly, rounded_poly_path, rrect, star_points)


def _star_doc(size, filled):
    d = Doc(size, size)
    c = size / 2
    outer, inner = size * 0.46, size * 0.22
    pts = star_points(c, c + size * 0.03, outer, inner)
    shadow = star_points(c, c + size * 0.03 + size * 0.05, outer, inner)
    d.add(path(rounded_poly_path(shadow, size * 0.05), fill=INK, opacity=0.3))
    if filled:
        body = d.linear([(0, SUN[0]), (0.55, SUN[1]), (1, ORANGE[2])])
        d.add(path(rounded_poly_path(pts, size * 0.05), fill=body, stroke=INK, sw=size * 0.05))
        core = star_points(c, c + size * 0.05, outer * 0.6, inner * 0.6)
        d.add(path(rounded_poly_path(core, size * 0.03), fill=SUN[0], opacity=0.6))
        d.add(ellipse(c - size * 0.13, c - size * 0.12, size * 0.08, size * 0.045, fill=WHITE, opacity=0.8,
                      extra=f'transform="rotate(-35 {c - size * 0.13:.2f} {c - size * 0.12:.2f})"'))
    else:
        body = d.linear([(0, "#7c88a8"), (1, NIGHT[2])])
        d.add(path(rounded_poly_path(pts, size * 0.05), fill=body, stroke=INK, sw=size * 0.05))
        core = star_points(c, c + size * 0.06, outer * 0.62, inner * 0.62)
        d.add(path(rounded_poly_path(core, size * 0.03), fill=NIGHT[2], opacity=0.6))
    return d


def result_star():
    return _star_doc(128, True), {}


def result_star_socket():
    return _star_doc(128, False), {}


def _tray(lit):
    """A wide arched plate the three stars sit on."""
    w, h = 420, 150
    d = Doc(w, h)
    ramp = (SUN[0], SUN[1], ORANGE[2]) if lit else (STONE[0], STONE[1], STONE[2])
    arch = f"M16,{h - 28} Q{w / 2},-8 {w - 16},{h - 28} L{w - 40},{h - 12} Q{w / 2},30 40,{h - 12} Z"
    d.add(path(arch.replace(f"{h - 28}", f"{h - 22}"), fill=INK, opacity=0.28))
    d.add(path(arch, fill=d.linear([(0, ramp[0]), (1, ramp[2])]), stroke=INK, sw=4))
    inner = f"M44,{h - 34} Q{w / 2},18 {w - 44},{h - 34}"
    d.add(path(inner, stroke=WHITE, sw=5, opacity=0.5))
    for x in (70, w - 70):
        d.add(circle(x, h - 40, 6, fill=WHITE, opacity=0.7))
    return d


def star_tray_light():
    return _tray(True), {}


def star_tray_gray():
    return _tray(False), {}


def win_rays():
    """Soft sun rays behind the winner (drawn twice as large as it shows, faint)."""
    size = 360
    d = Doc(size, size)
    c = size / 2
    glow = d.radial([(0, "#fff6b0", 0.95), (0.45, SUN[1], 0.45), (1, SUN[1], 0)])
    d.add(circle(c, c, c, fill=glow))
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        rays += [(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]
    d_rays = " ".join(
        f"M{rays[k][0]:.2f},{rays[k][1]:.2f} L{rays[k + 1][0]:.2f},{rays[k + 1][1]:.2f} "
        f"L{rays[k + 2][0]:.2f},{rays[k + 2][1]:.2f} Z" for k in range(0, len(rays), 3))
    d.add(path(d_rays, fill=WHITE, opacity=0.35))
    return d, {}


def podium():
    """The round stage the winner stands on."""
    w, h = 300, 110
    d = Doc(w, h)
    d.add(ellipse(w / 2, 66, 140, 38, fill=INK, opacity=0.3))
    d.add(rrect(12, 42, w - 24, 40, 18, fill=d.linear([(0, SKY[1]), (1, SKY[2])]), stroke=INK, sw=4))
    d.add(ellipse(w / 2, 44, 138, 34, fill=d.linear([(0, SKY[0]), (1, SKY[1])]), stroke=INK, sw=4))
    d.add(ellipse(w / 2, 40, 110, 22, fill=WHITE, opacity=0.35))
    return d, {}


def _row(ramp):
    w, h = 96, 56
    d = Doc(w, h)
    d.add(rrect(2, 6, w - 4, h - 8, 24, fill=INK, opacity=0.25))
    d.add(rrect(2, 2, w - 4, h - 8, 24, fill=d.linear([(0, ramp[0]), (1, ramp[1])]), stroke=INK, sw=3.5))
    d.add(rrect(12, 7, w - 24, 10, 5, fill=WHITE, opacity=0.45))
    return d, {"border": [28, 26, 28, 26]}


def result_row_light():
    return _row(("#fff2c8", "#ffd874"))


def result_row_gray():
    return _row(("#eef1f6", STONE[1]))


def revive_emblem():
    """A heart with a lightning bolt: back in the race."""
    size = 150
    d = Doc(size, size)
    heart = ("M75,134 C36,108 10,84 10,52 C10,28 28,12 50,12 C62,12 70,18 75,28 "
             "C80,18 88,12 100,12 C122,12 140,28 140,52 C140,84 114,108 75,134 Z")
    d.add(path(heart, fill=INK, opacity=0.3, extra='transform="translate(0,6)"'))
    d.add(path(heart, fill=d.linear([(0, CANDY[0]), (0.5, CHERRY[1]), (1, CHERRY[2])]), stroke=INK, sw=5))
    d.add(ellipse(44, 40, 16, 9, fill=WHITE, opacity=0.65, extra='transform="rotate(-30 44 40)"'))
    bolt = [(82, 30), (52, 80), (72, 80), (62, 118), (98, 64), (78, 64), (90, 30)]
    d.add(poly(bolt, fill=d.linear([(0, SUN[0]), (1, SUN[1])]), stroke=INK, sw=4))
    return d, {}


def icon_distance():
    """A winding road to a chequered flag."""
    d = Doc(64, 64)
    road = "M8,58 C14,40 44,46 40,30 C37,20 22,22 26,10"
    d.add(path(road, stroke=INK, sw=16, extra='transform="translate(0,2.5)"', opacity=0.3))
    d.add(path(road, stroke=INK, sw=16))
    d.add(path(road, stroke=NIGHT[0], sw=10))
    d.add(path(road, stroke=WHITE, sw=2, extra='stroke-dasharray="4 5"'))
    d.add(path("M44,6 L44,40", stroke=INK, sw=4))
    flag = [(44, 6), (60, 9), (58, 20), (44, 18)]
    d.add(poly(flag, fill=WHITE, stroke=INK, sw=3))
    d.add(poly([(44, 6), (50, 7), (50, 13), (44, 12)], fill=INK))
    d.add(poly([(50, 13), (56, 14), (56, 20), (50, 19)], fill=INK))
    d.add(circle(44, 42, 3, fill=MINT[1], stroke=INK, sw=2))
    return d, {}


def recipes():
    return {"Ending": {
        "result_star": result_star,
        "result_star_socket": result_star_socket,
        "star_tray_light": star_tray_light,
        "star_tray_gray": star_tray_gray,
        "win_rays": win_rays,
        "podium": podium,
        "result_row_light": result_row_light,
        "result_row_gray": result_row_gray,
        "revive_emblem": revive_emblem,
        "icon_distance": icon_distance,
    }}
