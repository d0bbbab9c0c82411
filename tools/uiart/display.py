"""Display lettering drawn as pictures: the start countdown ("Countdown_3" …
"Countdown_go"), the finishing-rank numbers and the end-of-race title words."""

from svgkit import CHERRY, Doc, INK, SKY, WHITE, circle, poly
import strokefont

GOLD = [(0, "#fff6a0"), (0.45, "#ffd21f"), (1, "#ff8a00")]
SILVER = [(0, "#ffffff"), (0.5, "#d5deea"), (1, "#8d9bb5")]
BRONZE = [(0, "#ffd9b0"), (0.5, "#f0a060"), (1, "#b0602a")]
GREEN = [(0, "#e8ffb0"), (0.5, "#7ee04a"), (1, "#2f9624")]
BLUE = [(0, "#d6f6ff"), (0.5, "#5cc8ff"), (1, "#1d7fcf")]
PINK = [(0, "#ffe0f2"), (0.5, "#ff79c6"), (1, "#d12f8c")]


def word(text, height, stops, pad=None, stroke=2.6, outline=1.25, burst=None):
    """A picture just large enough for `text` lettered `height` units tall."""
    s = height / 10.0
    pad = pad if pad is not None else (stroke / 2 + outline + 1.2) * s
    w = strokefont.measure(text) * s + 2 * pad
    h = height + 2 * pad + 0.9 * s
    d = Doc(round(w + 0.49), round(h + 0.49))
    if burst:
        burst(d)
    strokefont.lettering(d, text, pad, pad, height, stops, stroke=stroke, outline=outline)
    return d


def countdown(text, stops):
    def recipe():
        return word(text, 150, stops, stroke=2.9, outline=1.35), {}
    return recipe


def go_word():
    return word("GO!", 150, GREEN, stroke=2.9, outline=1.35), {}


RANK_STOPS = {1: GOLD, 2: SILVER, 3: BRONZE}


def rank_number(n):
    def recipe():
        text = str(n)
        stops = RANK_STOPS.get(n, BLUE)
        d = word(text, 72, stops, stroke=2.9, outline=1.4)
        return d, {}
    return recipe


def rank_medal(n):
    """A round medal with the position on it, for result rows."""
    def recipe():
        ramp = {1: ("#fff6a0", "#ffc21f", "#d98a00"), 2: ("#ffffff", "#c9d3e2", "#7d889b"),
                3: ("#ffd9b0", "#e99a5a", "#a8581f")}.get(n, (SKY[0], SKY[1], SKY[2]))
        d = Doc(72, 76)
        if n <= 3:
            d.add(poly([(22, 44), (14, 74), (26, 68), (32, 76), (36, 48)], fill=CHERRY[1], stroke=INK, sw=3))
            d.add(poly([(50, 44), (58, 74), (46, 68), (40, 76), (36, 48)], fill=SKY[1], stroke=INK, sw=3))
        d.add(circle(36, 36, 30, fill=INK, opacity=0.3))
        d.add(circle(36, 33, 30, fill=d.linear([(0, ramp[0]), (1, ramp[2])]), stroke=INK, sw=4))
        d.add(circle(36, 33, 22, fill=d.linear([(0, ramp[1]), (1, ramp[0])]), stroke=ramp[2], sw=2.5))
        text = str(n)
        h = 24
        w = strokefont.measure(text) * h / 10
        strokefont.lettering(d, text, 36 - w / 2, 33 - h / 2, h, [(0, WHITE), (1, "#f2f6ff")], stroke=2.8,
                             outline=1.3, shadow=0.8, shine=False)
        return d, {}
    return recipe


def title(text, stops):
    def recipe():
        return word(text, 64, stops, stroke=2.8, outline=1.3), {}
    return recipe


def recipes():
    r = {
        "Countdown_3": countdown("3", PINK),
        "Countdown_2": countdown("2", BLUE),
        "Countdown_1": countdown("1", GOLD),
        "Countdown_go": go_word,
    }
    ranks = {}
    for n in range(1, 13):
        ranks[f"rank_{n}"] = rank_number(n)
        ranks[f"rank_medal_{n}"] = rank_medal(n)
    titles = {
        "text_crosslevel": title("LEVEL CLEAR!", GOLD),
        "again_word": title("TRY AGAIN", BLUE),
        "text_victory": title("VICTORY!", GOLD),
        "text_newrecord": title("NEW RECORD!", PINK),
    }
    return {"Countdown": r, "Ranks": ranks, "Titles": titles}
