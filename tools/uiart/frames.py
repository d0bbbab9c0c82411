"""Recipes for the interface frames: panels, buttons, tabs, ribbons, badges,
bars, sliders, toggles, fields, scroll bars and the lucky-wheel parts.
Each recipe returns (Doc, settings) where settings go to family.json."""

import math

from svgkit import (CANDY, CHERRY, CREAM, CREAM_DEEP, Doc, GRAPE, INK, INK_SOFT, MINT, NIGHT, ORANGE, OUTLINE,
                    RAMPS, SKY, STONE, SUN, WHITE, circle, ellipse, f, gloss_band, group, path, poly, rrect,
                    star_points, rounded_poly_path)
import strokefont


def sliced(l, b, r, t):
    return {"border": [l, b, r, t]}


# --- panels -----------------------------------------------------------------

def panel(face, rim, lip, r=22, size=96, inner_line=True):
    d = Doc(size, size + 6)
    d.add(rrect(3, 9, size - 6, size - 6, r, fill=INK, opacity=0.28))
    d.add(rrect(2, 2, size - 4, size - 2, r, fill=lip, stroke=INK, sw=OUTLINE))
    d.add(rrect(4, 4, size - 8, size - 10, r - 2, fill=d.linear([(0, face[0]), (1, face[1])])))
    if inner_line:
        d.add(rrect(9, 9, size - 18, size - 20, r - 7, stroke=rim, sw=2.5, opacity=0.8))
    return d


def panel_cream():
    return panel((CREAM, "#fbe8c2"), WHITE, "#d9ad6a"), sliced(32, 34, 32, 32)


def panel_blue():
    return panel((SKY[0], SKY[1]), "#c9f1ff", SKY[2]), sliced(32, 34, 32, 32)


def panel_pink():
    return panel((CANDY[0], CANDY[1]), "#ffd6ef", CANDY[2]), sliced(32, 34, 32, 32)


def panel_dark():
    d = Doc(72, 72)
    d.add(rrect(2, 2, 68, 68, 20, fill=NIGHT[2], stroke=WHITE, sw=3, opacity=0.78))
    d.add(rrect(6, 6, 60, 24, 14, fill=WHITE, opacity=0.08))
    return d, sliced(24, 24, 24, 24)


def panel_inset():
    d = Doc(64, 64)
    d.add(rrect(2, 2, 60, 60, 16, fill="#ecd3a0", stroke=INK_SOFT, sw=2, opacity=1))
    d.add(rrect(4, 4, 56, 10, 6, fill="#c99e5a", opacity=0.45))
    d.add(rrect(5, 8, 54, 52, 13, fill="#f6e3bb"))
    return d, sliced(20, 20, 20, 20)


def card_white():
    d = Doc(72, 76)
    d.add(rrect(3, 8, 66, 66, 16, fill=INK, opacity=0.22))
    d.add(rrect(2, 2, 68, 70, 16, fill="#cfd8e8", stroke=INK, sw=3))
    d.add(rrect(3.5, 3.5, 65, 62, 15, fill=d.linear([(0, WHITE), (1, "#eef3fb")])))
    return d, sliced(24, 26, 24, 24)


def popup_frame():
    s = 176
    d = Doc(s, s + 8)
    d.add(rrect(4, 12, s - 8, s - 8, 34, fill=INK, opacity=0.3))
    d.add(rrect(2, 2, s - 4, s, 34, fill=ORANGE[2], stroke=INK, sw=OUTLINE))
    d.add(rrect(4, 4, s - 8, s - 10, 32, fill=d.linear([(0, SUN[0]), (0.5, SUN[1]), (1, ORANGE[1])])))
    d.add(rrect(10, 8, s - 20, 14, 7, fill=WHITE, opacity=0.45))
    # rivets in the corners of the frame band
    for cx, cy in ((22, 22), (s - 22, 22), (22, s - 26), (s - 22, s - 26)):
        d.add(circle(cx, cy, 4.5, fill=ORANGE[2], stroke=INK, sw=2))
        d.add(circle(cx - 1.2, cy - 1.2, 1.4, fill=WHITE, opacity=0.8))
    d.add(rrect(30, 30, s - 60, s - 66, 20, fill=d.linear([(0, "#fff9ec"), (1, CREAM)]), stroke=INK, sw=3))
    d.add(rrect(33, 33, s - 66, 10, 5, fill="#e7cf9b", opacity=0.6))
    return d, sliced(60, 64, 60, 60)


def tooltip_bubble():
    d = Doc(112, 80)
    body = rounded_poly_path([(4, 4), (108, 4), (108, 60), (40, 60), (22, 76), (26, 60), (4, 60)], 12)
    d.add(path(body, fill=INK, opacity=0.25, extra='transform="translate(0 3)"'))
    d.add(path(body, fill=WHITE, stroke=INK, sw=3.5))
    return d, sliced(44, 28, 20, 20)


def hud_plate():
    d = Doc(64, 48)
    d.add(rrect(2, 2, 60, 44, 22, fill=NIGHT[2], stroke=WHITE, sw=2.5, opacity=0.72))
    d.add(rrect(8, 6, 48, 12, 6, fill=WHITE, opacity=0.12))
    return d, sliced(24, 22, 24, 22)


def title_plate():
    d = Doc(120, 72)
    d.add(rrect(4, 10, 112, 60, 22, fill=INK, opacity=0.3))
    d.add(rrect(2, 2, 116, 64, 22, fill=GRAPE[2], stroke=INK, sw=OUTLINE))
    d.add(rrect(4, 4, 112, 54, 20, fill=d.linear([(0, GRAPE[0]), (1, GRAPE[1])])))
    d.add(gloss_band(12, 8, 96, 16, 8, 0.4))
    return d, sliced(32, 32, 32, 30)


# --- buttons ----------------------------------------------------------------

def button(ramp, pressed=False, disabled=False, w=120, h=76, r=22):
    light, base, shade = STONE if disabled else ramp
    d = Doc(w, h + 2)
    drop = 1 if pressed else 6
    d.add(rrect(4, 4 + drop + 2, w - 8, h - 10, r, fill=INK, opacity=0.25))
    d.add(rrect(2, 2, w - 4, h - 6, r, fill=shade, stroke=INK, sw=OUTLINE))
    top = 8 if pressed else 4
    face_h = h - 18 if not pressed else h - 18
    if pressed:
        fill = d.linear([(0, base), (1, shade)])
    else:
        fill = d.linear([(0, light), (0.55, base), (1, base)])
    d.add(rrect(4, top, w - 8, face_h - (top - 4), r - 2, fill=fill))
    if not disabled:
        d.add(gloss_band(12, top + 4, w - 24, 16, 8, 0.3 if pressed else 0.5))
        d.add(circle(15, top + 10, 2.6, fill=WHITE, opacity=0.9 if not pressed else 0.5))
    else:
        d.add(gloss_band(12, top + 4, w - 24, 14, 7, 0.25))
    return d, sliced(30, 30, 30, 28)


def round_button(ramp, pressed=False, size=84):
    light, base, shade = ramp
    d = Doc(size, size + 4)
    c = size / 2
    rad = c - 4
    drop = 1 if pressed else 6
    d.add(circle(c, c + drop + 1, rad, fill=INK, opacity=0.25))
    d.add(path(f"M{f(c - rad)},{f(c - 2)} A{f(rad)},{f(rad)} 0 0 1 {f(c + rad)},{f(c - 2)} "
               f"L{f(c + rad)},{f(c + 3)} A{f(rad)},{f(rad)} 0 0 1 {f(c - rad)},{f(c + 3)} Z",
               fill=shade, stroke=INK, sw=OUTLINE))
    cy = c if pressed else c - 3
    d.add(circle(c, cy, rad - 2, fill=d.linear([(0, light), (0.6, base), (1, base if not pressed else shade)])))
    d.add(ellipse(c, cy - rad * 0.48, rad * 0.62, rad * 0.3, fill=WHITE, opacity=0.45 if not pressed else 0.25))
    return d, {}


LEVEL_PLATES = {
    "btn_level_color": (("#ffd6f4", "#c77dff", "#6a3fd4"), True),
    "btn_level_green": (MINT, False),
    "btn_level_yellow": (SUN, False),
    "btn_level_gray": (STONE, False),
}


def level_plate(name):
    ramp, rainbow = LEVEL_PLATES[name]
    light, base, shade = ramp
    d = Doc(104, 110)
    d.add(rrect(5, 14, 94, 92, 28, fill=INK, opacity=0.28))
    d.add(rrect(2, 2, 100, 102, 28, fill=shade, stroke=INK, sw=OUTLINE))
    if rainbow:
        fill = d.linear([(0, "#ffe66b"), (0.35, "#ff8fd0"), (0.7, "#b47dff"), (1, "#6fc3ff")], 0, 0, 1, 1)
    else:
        fill = d.linear([(0, light), (0.6, base), (1, base)])
    d.add(rrect(4, 4, 96, 90, 26, fill=fill))
    d.add(rrect(12, 12, 80, 74, 20, stroke=WHITE, sw=2.5, opacity=0.55))
    d.add(gloss_band(14, 9, 76, 18, 9, 0.45))
    if rainbow:
        for cx, cy, s in ((84, 20, 6), (20, 80, 4.5), (86, 78, 3.5)):
            d.add(poly(star_points(cx, cy, s, s * 0.42), fill=WHITE, opacity=0.9))
    return d, {}


# --- tabs, ribbons, badges --------------------------------------------------

def tab(active):
    d = Doc(120, 68)
    if active:
        top, bottom, edge = CREAM, "#fbe8c2", "#d9ad6a"
    else:
        top, bottom, edge = SKY[1], SKY[2], NIGHT[1]
    shape = "M2,66 L2,24 Q2,2 24,2 L96,2 Q118,2 118,24 L118,66"
    d.add(path(shape + " Z", fill=d.linear([(0, top), (1, bottom)]), stroke=INK, sw=OUTLINE))
    d.add(rrect(12, 7, 96, 12, 6, fill=WHITE, opacity=0.5 if active else 0.25))
    if not active:
        d.add(rrect(4, 58, 112, 8, 0, fill=INK, opacity=0.18))
    return d, sliced(30, 8, 30, 30)


def ribbon(ramp):
    light, base, shade = ramp
    w, h = 240, 82
    d = Doc(w, h)
    # tails behind the band, folded under it
    for side in (0, 1):
        if side == 0:
            tail = [(3, 24), (44, 24), (44, 78), (3, 78), (17, 51)]
            fold = [(26, 58), (44, 58), (44, 78)]
        else:
            tail = [(w - 3, 24), (w - 44, 24), (w - 44, 78), (w - 3, 78), (w - 17, 51)]
            fold = [(w - 26, 58), (w - 44, 58), (w - 44, 78)]
        d.add(poly(tail, fill=shade, stroke=INK, sw=3.5))
        d.add(poly(fold, fill=INK, opacity=0.45))
    d.add(rrect(26, 8, w - 52, 54, 12, fill=INK, opacity=0.25, extra=""))
    d.add(rrect(26, 4, w - 52, 54, 12, fill=d.linear([(0, light), (0.55, base), (1, base)]), stroke=INK,
                sw=OUTLINE))
    d.add(gloss_band(36, 9, w - 72, 12, 6, 0.45))
    d.add(path(f"M34,50 L{w - 34},50", stroke=shade, sw=3, opacity=0.6))
    return d, sliced(64, 28, 64, 24)


def red_dot():
    d = Doc(30, 30)
    d.add(circle(15, 16, 12, fill=INK, opacity=0.3))
    d.add(circle(15, 14.5, 12, fill=d.linear([(0, "#ff7a6b"), (1, CHERRY[2])]), stroke=WHITE, sw=3))
    d.add(ellipse(12, 10, 4.5, 2.8, fill=WHITE, opacity=0.6))
    return d, {}


def badge_pill(ramp):
    light, base, shade = ramp
    d = Doc(44, 36)
    d.add(rrect(2, 4, 40, 30, 15, fill=INK, opacity=0.3))
    d.add(rrect(2, 2, 40, 30, 15, fill=d.linear([(0, light), (1, shade)]), stroke=WHITE, sw=3))
    d.add(rrect(8, 6, 28, 8, 4, fill=WHITE, opacity=0.4))
    return d, sliced(16, 16, 16, 16)


def badge_new():
    d = Doc(76, 76)
    pts = star_points(38, 38, 35, 28, n=12)
    d.add(poly([(x, y + 3) for x, y in pts], fill=INK, opacity=0.3))
    d.add(path(rounded_poly_path(pts, 2), fill=d.linear([(0, "#ff7a6b"), (1, CHERRY[2])]), stroke=INK,
               sw=3))
    strokefont.lettering(d, "NEW", 38 - strokefont.measure("NEW") * 1.8 / 2, 29, 18,
                         [(0, WHITE), (1, "#ffe9a8")], stroke=2.6, outline=1.1, shadow=0.6, shine=False)
    return d, {}


# --- bars, sliders, toggles, fields, scroll bars ----------------------------

def bar_frame():
    d = Doc(64, 36)
    d.add(rrect(2, 4, 60, 30, 15, fill=WHITE, opacity=0.5))
    d.add(rrect(2, 2, 60, 30, 15, fill="#3b2f57", stroke=INK, sw=OUTLINE))
    d.add(rrect(6, 6, 52, 8, 4, fill=INK, opacity=0.5))
    return d, sliced(16, 18, 16, 16)


def focus_ring():
    # The keys-and-remote cursor: a bright rim around the focused button, open in
    # the middle so the button shows through; sliced to fit any button.
    d = Doc(72, 72)
    d.add(rrect(4, 4, 64, 64, 24, fill="none", stroke=SUN[0], sw=8, opacity=0.45))
    d.add(rrect(8, 8, 56, 56, 20, fill="none", stroke=INK, sw=7.5))
    d.add(rrect(8, 8, 56, 56, 20, fill="none", stroke=d.linear([(0, WHITE), (0.5, SUN[0]), (1, SUN[1])]), sw=5))
    return d, sliced(26, 26, 26, 26)


def bar_fill(ramp):
    light, base, shade = ramp
    d = Doc(48, 22)
    d.add(rrect(1, 1, 46, 20, 10, fill=d.linear([(0, light), (0.5, base), (1, shade)])))
    d.add(rrect(6, 3.5, 36, 5, 2.5, fill=WHITE, opacity=0.55))
    return d, sliced(11, 10, 11, 10)


def slider_track():
    d = Doc(64, 28)
    d.add(rrect(2, 2, 60, 24, 12, fill="#3b2f57", stroke=INK, sw=3.5))
    d.add(rrect(6, 5, 52, 6, 3, fill=INK, opacity=0.55))
    return d, sliced(14, 13, 14, 13)


def slider_knob():
    d = Doc(48, 52)
    d.add(circle(24, 28, 20, fill=INK, opacity=0.3))
    d.add(circle(24, 26, 21, fill=ORANGE[2], stroke=INK, sw=OUTLINE))
    d.add(circle(24, 23, 18, fill=d.linear([(0, SUN[0]), (1, SUN[1])])))
    d.add(ellipse(24, 15, 11, 5.5, fill=WHITE, opacity=0.55))
    d.add(circle(24, 24, 5, fill=ORANGE[2], opacity=0.6))
    return d, {}


def toggle(on):
    d = Doc(100, 56)
    ramp = MINT if on else STONE
    d.add(rrect(2, 6, 96, 46, 23, fill=INK, opacity=0.25))
    d.add(rrect(2, 2, 96, 46, 23, fill=d.linear([(0, ramp[2]), (1, ramp[1])]), stroke=INK, sw=OUTLINE))
    d.add(rrect(8, 6, 84, 8, 4, fill=INK, opacity=0.2))
    kx = 74 if on else 26
    d.add(circle(kx, 28, 19, fill=INK, opacity=0.3))
    d.add(circle(kx, 25, 19, fill=d.linear([(0, WHITE), (1, "#dfe6f2")]), stroke=INK, sw=3.5))
    d.add(ellipse(kx, 17, 10, 4.5, fill=WHITE, opacity=0.9))
    if on:
        d.add(path("M18,25 L24,31 L34,19", stroke=WHITE, sw=5))
    else:
        d.add(circle(76, 25, 7, stroke=WHITE, sw=4.5))
    return d, {}


def input_field():
    d = Doc(64, 56)
    d.add(rrect(2, 4, 60, 50, 16, fill=WHITE, opacity=0.45))
    d.add(rrect(2, 2, 60, 50, 16, fill=WHITE, stroke=INK, sw=3.5))
    d.add(rrect(5, 5, 54, 9, 5, fill="#c9d3e6", opacity=0.8))
    return d, sliced(20, 20, 20, 20)


def scroll_track():
    d = Doc(18, 48)
    d.add(rrect(2, 2, 14, 44, 7, fill=INK, opacity=0.35))
    return d, sliced(8, 8, 8, 8)


def scroll_thumb():
    d = Doc(18, 48)
    d.add(rrect(2, 2, 14, 44, 7, fill=d.linear([(0, SUN[0]), (1, ORANGE[1])], 0, 0, 1, 0), stroke=INK, sw=2.5))
    d.add(rrect(5, 6, 4, 36, 2, fill=WHITE, opacity=0.55))
    return d, sliced(8, 10, 8, 10)


# --- lucky wheel ------------------------------------------------------------

def turnplate(colours, rim=ORANGE):
    s = 420
    c = s / 2
    d = Doc(s, s)
    d.add(circle(c, c + 8, 200, fill=INK, opacity=0.3))
    d.add(circle(c, c, 202, fill=d.linear([(0, SUN[0]), (1, rim[2])]), stroke=INK, sw=5))
    d.add(circle(c, c, 176, fill=INK))
    n = len(colours)
    for i, col in enumerate(colours):
        a0 = math.radians(-90 - 180 / n + i * 360 / n)
        a1 = math.radians(-90 + 180 / n + i * 360 / n)
        r = 170
        p0 = (c + r * math.cos(a0), c + r * math.sin(a0))
        p1 = (c + r * math.cos(a1), c + r * math.sin(a1))
        d.add(path(f"M{f(c)},{f(c)} L{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])} Z",
                   fill=col, stroke=WHITE, sw=3))
        # a lighter inner sheen on each slice
        r2 = 150
        q0 = (c + r2 * math.cos(a0 + 0.08), c + r2 * math.sin(a0 + 0.08))
        q1 = (c + r2 * math.cos(a1 - 0.08), c + r2 * math.sin(a1 - 0.08))
        d.add(path(f"M{f(q0[0])},{f(q0[1])} A{r2},{r2} 0 0 1 {f(q1[0])},{f(q1[1])}",
                   stroke=WHITE, sw=8, opacity=0.25))
    for i in range(n):
        a = math.radians(-90 + 180 / n + i * 360 / n)
        d.add(circle(c + 189 * math.cos(a), c + 189 * math.sin(a), 6, fill=WHITE, stroke=INK, sw=2))
    d.add(circle(c, c, 40, fill=d.linear([(0, SUN[0]), (1, ORANGE[2])]), stroke=INK, sw=5))
    d.add(ellipse(c, c - 16, 24, 11, fill=WHITE, opacity=0.5))
    return d, {}


def wheel_light(col):
    d = Doc(26, 26)
    d.add(circle(13, 13, 12, fill=d.radial([(0, WHITE, 0.9), (0.5, col, 0.8), (1, col, 0)])))
    d.add(circle(13, 13, 6.5, fill=d.linear([(0, WHITE), (1, col)]), stroke=INK, sw=2))
    d.add(circle(11.2, 11, 2, fill=WHITE))
    return d, {}


def wheel_pointer():
    d = Doc(64, 84)
    shape = rounded_poly_path([(32, 80), (6, 28), (32, 4), (58, 28)], 6)
    d.add(path(shape, fill=INK, opacity=0.3, extra='transform="translate(0 3)"'))
    d.add(path(shape, fill=d.linear([(0, "#ff7a6b"), (1, CHERRY[2])]), stroke=INK, sw=OUTLINE))
    d.add(circle(32, 30, 10, fill=SUN[1], stroke=INK, sw=3))
    d.add(circle(29, 27, 3, fill=WHITE))
    return d, {}


def recipes():
    r = {
        "Panels": {
            "panel_cream": panel_cream, "panel_blue": panel_blue, "panel_pink": panel_pink,
            "panel_dark": panel_dark, "panel_inset": panel_inset, "card_white": card_white,
            "popup_frame": popup_frame, "tooltip_bubble": tooltip_bubble, "hud_plate": hud_plate,
            "title_plate": title_plate,
        },
        "Buttons": {},
        "Controls": {
            "tab_active": lambda: tab(True), "tab_inactive": lambda: tab(False),
            "bar_frame": bar_frame, "slider_track": slider_track, "slider_knob": slider_knob,
            "toggle_on": lambda: toggle(True), "toggle_off": lambda: toggle(False),
            "input_field": input_field, "scroll_track": scroll_track, "scroll_thumb": scroll_thumb,
            "focus_ring": focus_ring,
        },
        "Badges": {
            "red_dot": red_dot, "badge_red": lambda: badge_pill(CHERRY), "badge_green": lambda: badge_pill(MINT),
            "badge_blue": lambda: badge_pill(SKY), "badge_new": badge_new,
        },
        "Ribbons": {},
        "Wheel": {
            "turnplate_cycle": lambda: turnplate(["#ff5cb8", "#ffc21f", "#3cb4f5", "#55cc3a",
                                                  "#a45cf0", "#ff9a1f", "#2fd0c0", "#f2473a"]),
            "turnplate_cycle_shenhe": lambda: turnplate(["#ffd24a", "#8fe3ff", "#ffd24a", "#8fe3ff",
                                                         "#ffd24a", "#8fe3ff", "#ffd24a", "#8fe3ff"], SKY),
            "turnplate_light_pink": lambda: wheel_light("#ff5cb8"),
            "turnplate_light_yellow": lambda: wheel_light("#ffd000"),
            "turnplate_pointer": wheel_pointer,
        },
    }
    for colour in ("orange", "yellow", "green", "blue", "pink", "red", "purple"):
        ramp = RAMPS[colour]
        r["Buttons"][f"btn_{colour}"] = (lambda rp=ramp: button(rp))
        r["Buttons"][f"btn_{colour}_pressed"] = (lambda rp=ramp: button(rp, pressed=True))
    r["Buttons"]["btn_disabled"] = lambda: button(STONE, disabled=True)
    for colour in ("orange", "green", "blue", "pink", "red"):
        ramp = RAMPS[colour]
        r["Buttons"][f"btn_round_{colour}"] = (lambda rp=ramp: round_button(rp))
        r["Buttons"][f"btn_round_{colour}_pressed"] = (lambda rp=ramp: round_button(rp, pressed=True))
    for name in LEVEL_PLATES:
        r["Buttons"][name] = (lambda n=name: level_plate(n))
    for colour in ("orange", "blue", "pink", "green", "purple"):
        ramp = RAMPS[colour]
        r["Ribbons"][f"ribbon_{colour}"] = (lambda rp=ramp: ribbon(rp))
    for colour in ("green", "orange", "blue", "pink", "yellow", "red", "gray"):
        ramp = RAMPS[colour]
        r["Controls"][f"bar_fill_{colour}"] = (lambda rp=ramp: bar_fill(rp))
    return r
