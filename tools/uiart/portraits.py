"""Character pictures for the five heroes, drawn in the interface style from
each hero's kart colours in resources/Looks/Cars.json (helmet, visor, suit,
body, accent), so a palette change there shows here on regeneration:
  Head_<Hero>  the helmet on a round badge (rank rows, rival tips)
  Role_<Hero>  the driver's bust on a card (character screens)
Hero names come from the kart names ("Kart_Ardent" -> "Ardent")."""

import json
import os

from svgkit import INK, WHITE, Doc, circle, ellipse, f, path, rrect


def mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def lighten(c, t=0.35):
    return mix(c, "#ffffff", t)


def darken(c, t=0.3):
    return mix(c, "#000000", t)


def card_colour(k):
    """The kart's body colour, or its accent when the body is nearly white."""
    c = k["body"]
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    return k["accent"] if (0.299 * r + 0.587 * g + 0.114 * b) > 215 else c


def helmet(d, k, cx, cy, s):
    """A racing helmet facing three-quarters left, centred at (cx, cy), s = scale."""
    def P(x, y):
        return f"{f(cx + x * s)},{f(cy + y * s)}"
    shell = (f"M{P(-26, 10)} Q{P(-28, -26)} {P(2, -28)} Q{P(30, -28)} {P(30, 2)} L{P(30, 16)} "
             f"Q{P(30, 26)} {P(20, 26)} L{P(-14, 26)} Q{P(-26, 24)} {P(-26, 10)} Z")
    d.add(path(shell, fill=INK, opacity=0.3, extra=f'transform="translate(0 {f(3 * s)})"'))
    d.add(path(shell, fill=d.linear([(0, lighten(k["helmet"], 0.4)), (1, darken(k["helmet"], 0.12))]), stroke=INK,
               sw=4 * s))
    # a stripe over the top in the accent colour
    d.add(path(f"M{P(-6, -27)} Q{P(14, -26)} {P(22, -6)} L{P(14, -4)} Q{P(8, -20)} {P(-8, -21)} Z",
               fill=k["accent"], stroke=INK, sw=2.5 * s))
    visor = (f"M{P(-24, -4)} Q{P(-22, -14)} {P(-8, -14)} L{P(14, -14)} Q{P(24, -14)} {P(24, -4)} "
             f"L{P(24, 6)} Q{P(24, 12)} {P(16, 12)} L{P(-18, 12)} Q{P(-24, 12)} {P(-24, 4)} Z")
    d.add(path(visor, fill=d.linear([(0, lighten(k["visor"], 0.25)), (1, darken(k["visor"], 0.2))]), stroke=INK,
               sw=3.5 * s))
    d.add(path(f"M{P(-18, -8)} Q{P(-16, -11)} {P(-8, -11)} L{P(4, -11)}", stroke=WHITE, sw=3 * s, opacity=0.75))
    d.add(ellipse(cx - 12 * s, cy - 20 * s, 7 * s, 3.5 * s, fill=WHITE, opacity=0.55))
    d.add(circle(cx + 26 * s, cy + 4 * s, 3.2 * s, fill=k["trim"], stroke=INK, sw=2 * s))


def head(k):
    def recipe():
        d = Doc(96, 96)
        ring = k["accent"]
        d.add(circle(48, 51, 44, fill=INK, opacity=0.3))
        d.add(circle(48, 48, 44, fill=d.linear([(0, lighten(ring, 0.3)), (1, darken(ring, 0.15))]), stroke=INK,
                     sw=4))
        d.add(circle(48, 48, 36, fill=d.linear([(0, lighten(card_colour(k), 0.35)), (1, card_colour(k))])))
        d.add(ellipse(48, 24, 24, 8, fill=WHITE, opacity=0.3))
        helmet(d, k, 48, 52, 1.05)
        return d, {}
    return recipe


def role(k):
    def recipe():
        w, h = 160, 184
        d = Doc(w, h)
        d.add(rrect(4, 10, w - 8, h - 12, 28, fill=INK, opacity=0.3))
        body = card_colour(k)
        d.add(rrect(2, 2, w - 4, h - 8, 28, fill=darken(body, 0.2), stroke=INK, sw=4))
        d.add(rrect(4, 4, w - 8, h - 16, 26, fill=d.linear([(0, lighten(body, 0.45)), (1, body)])))
        # sun-burst rays behind the bust
        rays = []
        for n in range(8):
            x = -40 + n * 36
            rays.append(f"M80,70 L{x},0 L{x + 16},0 Z")
        d.add(path(" ".join(rays), fill=WHITE, opacity=0.14))
        # shoulders and suit
        suit = (f"M18,{h - 12} Q18,118 50,110 L110,110 Q142,118 142,{h - 12} Z")
        d.add(path(suit, fill=d.linear([(0, lighten(k["suit"], 0.25)), (1, darken(k["suit"], 0.15))]), stroke=INK,
                   sw=4))
        d.add(path(f"M62,112 L80,140 L98,112", fill=k["accent"], stroke=INK, sw=3))
        d.add(path(f"M40,{h - 12} L44,132 M120,{h - 12} L116,132", stroke=k["trim"], sw=4))
        d.add(rrect(70, 142, 20, 10, 3, fill=k["accent"], stroke=INK, sw=2.5))
        helmet(d, k, 82, 72, 1.6)
        d.add(rrect(12, 8, w - 24, 14, 7, fill=WHITE, opacity=0.35))
        return d, {}
    return recipe


def recipes():
    here = os.path.dirname(os.path.abspath(__file__))
    cars = os.path.join(here, "..", "..", "resources", "Looks", "Cars.json")
    with open(cars, encoding="utf-8") as fh:
        karts = json.load(fh)["karts"]
    out = {}
    for name, k in sorted(karts.items()):
        hero = name.split("_", 1)[1]
        out[f"Head_{hero}"] = head(k)
        out[f"Role_{hero}"] = role(k)
    return {"Portraits": out}
