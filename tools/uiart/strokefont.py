"""A chunky stroke font for display pictures (countdown digits, rank numbers,
title words): each glyph is a centre line in a box 10 units high (y down);
drawing it with a fat round stroke, a fatter dark stroke under it and a drop
shadow gives the bubbly lettering of the art direction."""

from svgkit import f

# glyph: (advance width, path data)
GLYPHS = {
    "0": (6.4, "M3.2,0 A3.2,5 0 1 1 3.2,10 A3.2,5 0 1 1 3.2,0 Z"),
    "1": (4.2, "M0.6,2.2 L3,0 L3,10"),
    "2": (6.2, "M0.3,2.6 Q0.8,0 3.1,0 Q5.9,0 5.9,2.8 Q5.9,4.6 3.6,6.6 L0.3,10 L6,10"),
    "3": (6.2, "M0.4,1.2 Q1.6,0 3.2,0 Q5.8,0 5.8,2.5 Q5.8,4.7 2.8,4.8 Q6.1,4.9 6.1,7.4 Q6.1,10 3.1,10 "
               "Q1.2,10 0.2,8.6"),
    "4": (6.6, "M4.6,10 L4.6,0 L0.2,6.9 L6.4,6.9"),
    "5": (6.2, "M5.6,0 L1.1,0 L0.6,4.4 Q1.7,3.7 3.2,3.7 Q6,3.7 6,6.8 Q6,10 3,10 Q1.1,10 0.2,8.8"),
    "6": (6.3, "M5.3,0.6 Q4.4,0 3.3,0 Q0.2,0 0.2,5.6 Q0.2,10 3.2,10 Q6.1,10 6.1,7.1 Q6.1,4.3 3.3,4.3 "
               "Q1.1,4.3 0.3,6.2"),
    "7": (6.0, "M0.1,0 L5.9,0 L2.4,10"),
    "8": (6.4, "M3.2,4.7 A2.6,2.35 0 1 1 3.2,0 A2.6,2.35 0 1 1 3.2,4.7 Z "
               "M3.2,4.7 A3.1,2.65 0 1 1 3.2,10 A3.1,2.65 0 1 1 3.2,4.7 Z"),
    "9": (6.3, "M1,9.4 Q1.9,10 3,10 Q6.1,10 6.1,4.4 Q6.1,0 3.1,0 Q0.2,0 0.2,2.9 Q0.2,5.7 3,5.7 "
               "Q5.2,5.7 6,3.8"),
    "A": (6.6, "M0.2,10 L3.3,0 L6.4,10 M1.3,6.6 L5.3,6.6"),
    "C": (6.0, "M5.8,1.4 Q4.7,0 3.2,0 Q0.1,0 0.1,5 Q0.1,10 3.2,10 Q4.7,10 5.8,8.6"),
    "D": (6.3, "M0.2,0 L0.2,10 L2.6,10 Q6.1,10 6.1,5 Q6.1,0 2.6,0 Z"),
    "E": (5.4, "M5.2,0 L0.2,0 L0.2,10 L5.2,10 M0.2,5 L4.4,5"),
    "G": (6.4, "M5.9,1.4 Q4.8,0 3.3,0 Q0.1,0 0.1,5 Q0.1,10 3.3,10 Q6.2,10 6.2,6.4 L6.2,5.6 L3.6,5.6"),
    "I": (1.4, "M0.7,0 L0.7,10"),
    "L": (5.0, "M0.2,0 L0.2,10 L4.8,10"),
    "N": (6.4, "M0.2,10 L0.2,0 L6.2,10 L6.2,0"),
    "O": (6.8, "M3.4,0 A3.3,5 0 1 1 3.4,10 A3.3,5 0 1 1 3.4,0 Z"),
    "R": (6.2, "M0.2,10 L0.2,0 L3.4,0 Q6,0 6,2.8 Q6,5.6 3.4,5.6 L0.2,5.6 M3.2,5.6 L6,10"),
    "S": (6.0, "M5.6,1.3 Q4.5,0 3,0 Q0.3,0 0.3,2.6 Q0.3,4.5 3,5 Q5.9,5.5 5.9,7.5 Q5.9,10 3,10 "
               "Q1.2,10 0.1,8.6"),
    "T": (6.0, "M0,0 L6,0 M3,0 L3,10"),
    "U": (6.2, "M0.2,0 L0.2,6.8 Q0.2,10 3.1,10 Q6,10 6,6.8 L6,0"),
    "V": (6.4, "M0,0 L3.2,10 L6.4,0"),
    "W": (8.6, "M0,0 L2,10 L4.3,2.8 L6.6,10 L8.6,0"),
    "Y": (6.2, "M0,0 L3.1,5.2 L6.2,0 M3.1,5.2 L3.1,10"),
    "!": (1.4, "M0.7,0 L0.7,6.2 M0.7,9.6 L0.7,9.7"),
    "+": (6.0, "M0.4,5 L5.6,5 M3,2.4 L3,7.6"),
    "x": (5.0, "M0.5,3.5 L4.5,9.5 M4.5,3.5 L0.5,9.5"),
    " ": (2.6, ""),
}

TRACKING = 2.4  # units between glyphs, room for the fat strokes


def measure(text):
    w = 0.0
    for i, ch in enumerate(text):
        w += GLYPHS[ch][0] + (TRACKING if i < len(text) - 1 else 0)
    return w


def lettering(doc, text, x, y, height, fill_stops, stroke=2.5, outline=1.3, ink="#2b1d3f", shadow=0.9,
              shine=True):
    """Draws `text` with its top-left at (x, y), `height` document units tall
    (glyph box; strokes overhang by half their width). Returns the width drawn."""
    s = height / 10.0
    # The strokes are drawn in glyph units (see the transform below), and a
    # user-space gradient lives in the coordinates of the shape that uses it.
    fill = doc.linear(fill_stops, user=(0, -stroke / 2, 0, 10 + stroke / 2))
    paths = []
    cx = 0.0
    for ch in text:
        adv, d = GLYPHS[ch]
        if d:
            paths.append((cx, d))
        cx += adv + TRACKING

    def layer(colour, width, dx=0.0, dy=0.0, opacity=None):
        out = []
        for ox, d in paths:
            o = f' opacity="{f(opacity)}"' if opacity is not None else ""
            out.append(f'<path transform="translate({f(x + (ox + dx) * s)} {f(y + dy * s)}) scale({f(s)})" d="{d}" '
                       f'fill="none" stroke="{colour}" stroke-width="{f(width)}" stroke-linejoin="round" '
                       f'stroke-linecap="round"{o}/>')
        return "".join(out)

    if shadow:
        doc.add(layer(ink, stroke + 2 * outline, 0, shadow, 0.55))
    doc.add(layer(ink, stroke + 2 * outline))
    doc.add(layer(fill, stroke))
    if shine:
        doc.add(layer(WHITE_SHINE, stroke * 0.28, -stroke * 0.16, -stroke * 0.2, 0.55))
    return measure(text) * s


WHITE_SHINE = "#ffffff"
