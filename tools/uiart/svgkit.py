"""Small SVG building blocks shared by the sprite recipes.

Everything here is deterministic: numbers are written with fixed precision and
gradient ids come from a per-document counter, so regenerating gives the same
bytes. Only features SDL2_image's rasteriser draws are used: paths, basic
shapes, linear/radial gradients, opacity, transforms; no filters, clip paths,
masks or text (display text is drawn from the stroke font in strokefont.py).
"""

import math

# The game's palette (see docs/art-direction.md).
INK = "#2b1d3f"          # outline: a deep plum, darker than every fill
INK_SOFT = "#4a3566"
WHITE = "#ffffff"
CREAM = "#fff6e0"
CREAM_DEEP = "#f4ddb0"

SUN = ("#ffe978", "#ffc21f", "#e98a00")       # light, base, shade
ORANGE = ("#ffc46b", "#ff9a1f", "#d9660a")
SKY = ("#8fe3ff", "#3cb4f5", "#1d7fcf")
CANDY = ("#ffa6dc", "#ff5cb8", "#d12f8c")
GRAPE = ("#d6a6ff", "#a45cf0", "#7434c2")
MINT = ("#a8f27a", "#55cc3a", "#2f9624")
CHERRY = ("#ff9a8a", "#f2473a", "#b8241f")
STONE = ("#e3e8f0", "#b3bccb", "#7d889b")
NIGHT = ("#5d6d9c", "#3a4670", "#232b4a")

RAMPS = {
    "orange": ORANGE, "yellow": SUN, "blue": SKY, "pink": CANDY, "purple": GRAPE,
    "green": MINT, "red": CHERRY, "gray": STONE,
}

OUTLINE = 4.0      # design px: panels, buttons, bars
ICON_OUTLINE = 3.5  # design px on a 64 px icon


def f(v):
    """A number with at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Doc:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._ids = 0

    def gid(self, prefix="g"):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A vertical (by default) gradient; `user` = (x1, y1, x2, y2) in document units."""
        i = self.gid()
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops))
        if user:
            self.defs.append(f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{f(user[0])}" '
                             f'y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}">{st}</linearGradient>')
        else:
            self.defs.append(f'<linearGradient id="{i}" x1="{f(x1 * 100)}%" y1="{f(y1 * 100)}%" '
                             f'x2="{f(x2 * 100)}%" y2="{f(y2 * 100)}%">{st}</linearGradient>')
        return f"url(#{i})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        i = self.gid()
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                     for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops))
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(f'<radialGradient id="{i}" cx="{f(cx * 100)}%" cy="{f(cy * 100)}%" r="{f(r * 100)}%" '
                         f'fx="{f(fx * 100)}%" fy="{f(fy * 100)}%">{st}</radialGradient>')
        return f"url(#{i})"

    def add(self, element):
        self.body.append(element)
        return self

    def render(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        inner = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.width)}" height="{f(self.height)}" '
                f'viewBox="0 0 {f(self.width)} {f(self.height)}">\n{defs}\n{inner}\n</svg>\n')


def attrs(fill=None, stroke=None, sw=None, opacity=None, join="round", cap="round", extra=""):
    out = []
    out.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        out.append(f'stroke="{stroke}" stroke-width="{f(sw or OUTLINE)}" stroke-linejoin="{join}" '
                   f'stroke-linecap="{cap}"')
    if opacity is not None and opacity != 1:
        out.append(f'opacity="{f(opacity)}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def rrect(x, y, w, h, r, **kw):
    r = min(r, w / 2, h / 2)
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def poly(points, closed=True, **kw):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{pts}" {attrs(**kw)}/>'


def group(children, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{f(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>" + "".join(children) + "</g>"


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly_path(points, radius):
    """A closed polygon with its corners rounded by quadratic curves."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        def towards(a, b, dist):
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1
            t = min(dist / ln, 0.5)
            return (a[0] + dx * t, a[1] + dy * t)
        a = towards(p1, p0, radius)
        b = towards(p1, p2, radius)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])}")
        d.append(f"Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + " Z"


def gear_path(cx, cy, outer, inner, teeth, hole):
    pts = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        half = math.pi / teeth
        for a, r in ((base - half * 0.55, outer), (base + half * 0.55, outer),
                     (base + half * 0.95, inner), (base + half * 1.45, inner)):
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = rounded_poly_path(pts, 1.6)
    # The hole, drawn the other way round so even-odd filling leaves it open.
    d += (f" M{f(cx + hole)},{f(cy)} A{f(hole)},{f(hole)} 0 1 0 {f(cx - hole)},{f(cy)}"
          f" A{f(hole)},{f(hole)} 0 1 0 {f(cx + hole)},{f(cy)} Z")
    return d


def gloss_band(x, y, w, h, r, opacity=0.45):
    """The white sheen across the top of a button face."""
    return rrect(x, y, w, h, r, fill=WHITE, opacity=opacity)
