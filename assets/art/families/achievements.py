"""The achievements: one medal for each kind, the rosettes of the four tiers, the mark of a claimed reward, and the
banner of the toast that announces one.

Every medal comes from one template, a gold rim around a navy field on two ribbon tails, and differs in its symbol and
in the colour of its ribbon. A symbol is drawn about the origin and keeps within 46 units of it.
"""

import icons
import inline
from badges import BRONZE, DIAMOND, ICE, SILVER, YELLOW_GOLD, tone
from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, POLISHED, UMBER, WHITE, across,
    darker, down, effect, lighter, mask, mix, outward, soft, sprite,
)
from scenery import card, card_back, chip, contents, glint, lying
from shapes import (
    at, box, dashes, disc, glow, group, inside, line, oval, polar, polygon, ring, shadow, shape, sparkle, star, suit,
    suit_lattice,
)

CENTRE = (90, 80)
RIM = 66
FIELD = 54

# Lifts a symbol off the field with a soft shadow below it.
RAISED = effect(
    '<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/><feOffset dy="3"/>'
    '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0.01 0 0 0 0 0.05 0 0 0 0.6 0"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
)


def lacquer(name, **geometry):
    light, body, deep = LACQUERS[name]
    return down(light, (0.5, body), deep, **geometry)


def metal(tones):
    light, middle, dark = tones
    return down(lighter(light, 0.3), (0.3, light), (0.6, middle), (0.85, mix(middle, dark, 0.6)), dark)


def edge(tones, width=1.5):
    return {"stroke": darker(tones[2], 0.5), "stroke_width": width}


# The template.

def tails(colour):
    """Two ribbon ends hanging from behind the medal, each notched and with a gold stripe down it."""
    light, body, deep = LACQUERS[colour]
    tail = "M-14-36H14L19 36L5 27L-9 39L-14-36Z"
    stripe = "M-3-36H3L5.8 30.5L1.5 28L-2.4 31Z"
    one = (
        shadow(shape(tail, BLACK), drop=2, spread=1.5)
        + shape(tail, across(deep, (0.35, body), (0.6, light), deep), stroke=darker(deep, 0.5), stroke_width=1.5)
        + shape(stripe, down(GOLD_LIGHT, GOLD), opacity=0.85)
        + shape("M-14-40H14L15 -18H-15Z", BLACK, opacity=0.35)
    )
    return at(64, 126, one, turn=22) + at(116, 126, one, turn=-22)


def rim(ribbon):
    x, y = CENTRE
    return (
        tails(ribbon)
        + shadow(disc(x, y, RIM, BLACK), drop=4, spread=3.5, opacity=0.65)
        + disc(x, y + 2.5, RIM + 0.5, UMBER)
        + disc(x, y, RIM, POLISHED, stroke=UMBER, stroke_width=1.2)
        + ring(x, y, RIM - 2.5, GOLD_LIGHT, 1.2, opacity=0.7)
        + ring(x, y, RIM - 6.5, GOLD_LIGHT, 2.6, stroke_dasharray=dashes(RIM - 6.5, 36, 0.001), stroke_linecap="round")
        + ring(x, y, RIM - 6.5, UMBER, 2.6, stroke_dasharray=dashes(RIM - 6.5, 36, 0.001), stroke_linecap="round",
               opacity=0.5, transform=f"translate(0 0.8) rotate(0.01 {x} {y})")
        + disc(x, y, FIELD + 3, down(GOLD_DARK, GOLD_LIGHT), stroke=UMBER, stroke_width=1)
        + disc(x, y, FIELD, outward("#2f4c9c", (0.55, "#142659"), "#060b1f", centre=(0.5, 0.3), radius=0.75),
               stroke=UMBER, stroke_width=1.5)
        + disc(x, y, FIELD, suit_lattice(30, 8, "#9db8ff"), opacity=0.07)
        + inside(f"M{x - FIELD} {y}a{FIELD} {FIELD} 0 1 0 {2 * FIELD} 0a{FIELD} {FIELD} 0 1 0 {-2 * FIELD} 0Z",
                 at(x, y - 6, *(shape(polygon([(0, 0), polar(80, turn), polar(80, turn + 9)]), WHITE, opacity=0.05)
                                for turn in range(0, 360, 24))),
                 ring(x, y + 4, FIELD + 2, BLACK, 8, filter=soft(3), opacity=0.6))
        + ring(x, y, FIELD - 4, GOLD, 1, opacity=0.3)
    )


def medal(ribbon, *symbol):
    x, y = CENTRE
    gloss = shape(f"M{x - 58} {y - 8}A60 60 0 0 1 {x + 58} {y - 8}Q{x} {y - 36} {x - 58} {y - 8}Z", GLOSS, opacity=0.22)
    return sprite(180, 180, rim(ribbon), at(x, y, group(*symbol, filter=RAISED)), gloss)


# Symbols.

def fan(pivot, faces, spread, scale, reach):
    """Cards held in a fan about a point below them."""
    count = len(faces)
    return "".join(
        at(0, pivot, card(rank, sign, 0, -reach, scale), turn=spread * (i - (count - 1) / 2))
        for i, (rank, sign) in enumerate(faces)
    )


def burst(radius, colour=GOLD_LIGHT, opacity=0.5, tips=16):
    return star(0, 0, radius, radius * 0.35, outward((0, colour, opacity), (1, colour, 0)), tips=tips)


def play_hands():
    return at(0, 2, fan(38, (("7", "hearts"), ("9", "clubs"), ("K", "diamonds"), ("A", "spades")), 15, 0.32, 38))


def blackjack_suit(sign):
    glow_colour = "#ff5a6a" if sign in ("hearts", "diamonds") else "#9db8ff"
    return (
        burst(50, GOLD_LIGHT, 0.55, 12)
        + glow(0, 0, 44, glow_colour, 0.45)
        + card("A", sign, 1, 1, 0.41, turn=-8)
        + glint(25, -34, 10) + glint(-27, 26, 7)
    )


def blackjack_times():
    return (
        burst(50, GOLD_LIGHT, 0.5, 12)
        + card("J", "hearts", 13, 2, 0.42, turn=14)
        + card("A", "spades", -13, 0, 0.42, turn=-12)
        + glint(31, -33, 9)
    )


def crown_shape(width, height, tones=YELLOW_GOLD):
    half = width / 2
    outline = (f"M{-half * 0.8:.1f} 0L{-half} {-height}L{-half * 0.45:.1f} {-height * 0.45:.1f}L0 {-height * 1.15:.1f}"
               f"L{half * 0.45:.1f} {-height * 0.45:.1f}L{half} {-height}L{half * 0.8:.1f} 0Z")
    return (
        shape(outline, metal(tones), **edge(tones, 1.4))
        + box(-half * 0.85, -1, half * 1.7, height * 0.28, 2, metal(tones), **edge(tones, 1.2))
        + "".join(disc(px, py, 2.6, GOLD_LIGHT, **edge(tones, 1))
                  for px, py in ((-half, -height), (0, -height * 1.15), (half, -height)))
        + suit("diamonds", 0, -height * 0.35, height * 0.32, "#e0233a")
    )


def three_hands():
    return (
        "".join(card(rank, sign, x, 15, 0.28, turn=turn)
                for rank, sign, x, turn in (("Q", "clubs", -23, -10), ("K", "hearts", 23, 10), ("A", "spades", 0, 0)))
        + at(0, -15, crown_shape(36, 18))
        + glint(31, -30, 7)
    )


def arrow(tones, length, width):
    """An arrow pointing up from the origin."""
    head = width * 2.1
    outline = (f"M{-width / 2} 0V{-length + head}H{-head / 2 - 1}L0 {-length}L{head / 2 + 1} {-length + head}"
               f"H{width / 2}V0Z")
    return shape(outline, down(tones[0], tones[1], tones[2]), stroke=darker(tones[2], 0.45), stroke_width=1.5)


def split():
    gold = (GOLD_LIGHT, GOLD, GOLD_DARK)
    return (
        card("8", "spades", -18, 10, 0.33, turn=-18)
        + card("8", "hearts", 18, 10, 0.33, turn=18)
        + at(-7, -30, arrow(gold, 22, 7), turn=-72)
        + at(7, -30, arrow(gold, 22, 7), turn=72)
    )


PAIR = 20  # the chip of the doubled bet, in gold to stand apart from its arrows


def chip_pair():
    return chip(PAIR, 10, -8, 0.5) + chip(PAIR, -8, 6, 0.5)


def won_double():
    green = LACQUERS["green"]
    return chip_pair() + at(26, 26, arrow(green, 30, 8)) + glint(-29, -26, 8) + glint(34, -28, 6)


def lost_double():
    red = LACQUERS["red"]
    crack = "M-40-30L-14-8L-20 0L-2 12L-8 20L14 40"
    halves = (
        inside("M-60-60L-40-30L-14-8L-20 0L-2 12L-8 20L14 40L60 60V-60Z", chip(PAIR, -8, 6, 0.5)),
        inside("M-60-60L-40-30L-14-8L-20 0L-2 12L-8 20L14 40L-60 60Z", chip(PAIR, -8, 6, 0.5)),
    )
    return (
        chip(PAIR, 10, -8, 0.5)
        + at(-4, 6, line(crack, BLACK, 5, opacity=0.6, filter=soft(1.5)))
        + at(5, -4, halves[0], turn=5)
        + at(-5, 4, halves[1], turn=-5)
        + at(28, 2, arrow(red, 30, 8), turn=180)
    )


def shield():
    outline = "M0-42Q16-30 34-30C36 2 24 28 0 42C-24 28-36 2-34-30Q-16-30 0-42Z"
    blue = LACQUERS["blue"]
    return (
        shape(outline, POLISHED, stroke=UMBER, stroke_width=1.5)
        + at(0, 1, shape(outline, outward(blue[0], (0.5, blue[1]), blue[2], centre=(0.4, 0.25), radius=0.8),
                         stroke=darker(blue[2], 0.4), stroke_width=1.5), scale=0.8)
        + at(0, 1, shape("M0-42Q16-30 34-30C35-16 33-6 30 2Q0-6-30 2C-33-6-35-16-34-30Q-16-30 0-42Z", GLOSS,
                         opacity=0.5), scale=0.78)
        + suit("spades", 0, 0, 30, down(WHITE, CREAM), stroke=darker(blue[2], 0.3), stroke_width=1.5)
        + glint(26, -30, 8)
    )


def rising_bars():
    tones = (GOLD_LIGHT, GOLD, GOLD_DARK)
    bars = ""
    for i, height in enumerate((28, 44, 60)):
        x = -30 + 21 * i
        bars += box(x, 34 - height, 18, height, 3, across(tones[1], tones[0], (0.6, tones[1]), tones[2]),
                    **edge(tones, 1.4))
        bars += box(x + 2, 36 - height, 5, height - 5, 2.5, WHITE, opacity=0.25)
    green = LACQUERS["green"]
    trend = "M-30 8L-8-8L10 0L32-28"
    return (
        box(-38, 33, 76, 6, 3, down(CREAM, "#c8b68a"), stroke=UMBER, stroke_width=1)
        + bars
        + line(trend, darker(green[2], 0.5), 8) + line(trend, down(green[0], green[1]), 5)
        + at(32, -28, shape("M-10-4L6-10L3 6Z", green[1], stroke=darker(green[2], 0.5), stroke_width=1.5))
        + star(-21, -18, 8, 3.5, GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=1)
    )


def globe():
    sea = outward("#7fd0ff", (0.45, "#2380e6"), "#0b2f7a", centre=(0.38, 0.3), radius=0.8)
    land = "#3fbf5a"
    radius = 33
    outline = f"M{-radius} 0a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
    continents = (
        shape("M-22-22C-12-28 0-26 2-18C-2-12-10-12-12-4C-14 4-22 6-27 0C-30-8-28-16-22-22Z", land)
        + shape("M8-28C18-26 28-16 30-6C24-4 20-10 14-8C8-6 4-14 8-20Z", land)
        + shape("M-4 6C6 2 16 8 14 18C12 26 2 30-4 26C-8 20-10 12-4 6Z", land)
        + shape("M20 12C26 10 30 14 28 20C24 22 20 18 20 12Z", land)
    )
    grid = (
        ring(0, 0, radius, WHITE, 0.9, opacity=0.25)
        + oval(0, 0, 14, radius, "none", stroke=WHITE, stroke_width=0.9, opacity=0.25)
        + line(f"M{-radius} 0H{radius}M-29-14H29M-29 14H29", WHITE, 0.9, opacity=0.25)
    )
    pins = ""
    felts = ("#2453c4", "#d4203f", "#35b3ee", "#f07a24", "#9146d8", "#1fae58")
    for colour, (px, py) in zip(felts, ((-26, -22), (8, -34), (30, -16), (28, 18), (-4, 26), (-30, 12))):
        pins += at(px, py, shape("M0 12C-3 6-8 2-8-4A8 8 0 0 1 8-4C8 2 3 6 0 12Z",
                                 outward(lighter(colour, 0.5), colour, darker(colour, 0.4), centre=(0.4, 0.3)),
                                 stroke=darker(colour, 0.6), stroke_width=1.2),
                   disc(0, -4, 2.8, WHITE, opacity=0.9), scale=0.95)
    return (
        disc(0, 2, radius + 4, "#041030", opacity=0.6, filter=soft(2))
        + disc(0, 0, radius, sea, stroke="#06205a", stroke_width=1.5)
        + inside(outline, continents, grid,
                 disc(-10, -14, 22, outward((0, WHITE, 0.45), (1, WHITE, 0))),
                 ring(6, 8, radius + 6, BLACK, 14, opacity=0.3, filter=soft(4)))
        + ring(0, 0, radius + 3, POLISHED, 3) + ring(0, 0, radius + 4.5, UMBER, 0.8)
        + pins
    )


def piggy_bank():
    pig = at(-38, -38, contents(icons.piggy()), scale=0.52)
    hammer = at(
        22, -22,
        box(-3, -2, 6, 40, 2.5, down("#b87a3a", "#6e3c14"), stroke="#3a1c06", stroke_width=1.2),
        box(-16, -12, 32, 15, 3, metal(SILVER), **edge(SILVER, 1.4)),
        box(-14, -11, 28, 4, 2, WHITE, opacity=0.45),
        turn=-40,
    )
    crack = "M2-21L-2-14L3-10L-1-4L2 0"
    return (
        pig
        + line(crack, "#ffc4d6", 2.6, transform="translate(1 0.8)") + line(crack, "#7d2148", 2)
        + line("M-6-27L-10-33M0-29V-37M6-28L9-34", GOLD_LIGHT, 2.4)
        + hammer
        + chip(14, -32, 10, 0.17, turn=-20) + chip(17, 34, 24, 0.15, turn=20)
    )


def shopping_bag():
    red = LACQUERS["red"]
    body = "M-28-8H28L32 38Q32 42 28 42H-28Q-32 42-32 38Z"
    handle = "M-13-6V-18A13 13 0 0 1 13-18V-6"
    heaped = (
        lying(17, -16, -10, scale=0.34, tilt=0.55, thickness=7, turn=-22, seed=1)
        + lying(14, 14, -14, scale=0.34, tilt=0.55, thickness=7, turn=18, seed=2)
        + lying(8, -1, -20, scale=0.36, tilt=0.6, thickness=7, turn=-4, seed=3)
    )
    return (
        line(handle, darker(red[2], 0.5), 6.5) + line(handle, down(GOLD_LIGHT, GOLD_DARK), 3.8)
        + heaped
        + shape(body, down(red[0], (0.35, red[1]), red[2]), stroke=darker(red[2], 0.5), stroke_width=1.5)
        + shape("M-28-8H28L29 2H-29Z", BLACK, opacity=0.25)
        + shape("M-24 0H-17L-19 38H-27Z", WHITE, opacity=0.18)
        + line("M-28-8H28", GOLD_LIGHT, 2.5)
        + star(0, 19, 13, 5.5, down(GOLD_LIGHT, GOLD), stroke=GOLD_DARK, stroke_width=1.2)
        + glint(32, -28, 8)
    )


def lost_three():
    backs = "".join(at(0, -60, card_back(table, 0, 60, 0.29), turn=turn)
                    for table, turn in (("london", 17), ("montecarlo", -17), ("macau", 0)))
    cloud = "M-16 6H16A8 8 0 0 0 14-9A11 11 0 0 0-6-12A9 9 0 0 0-16 6Z"
    drop = "M0-5C2.5-1.5 4 0.5 4 2.5A4 4 0 0 1-4 2.5C-4 0.5-2.5-1.5 0-5Z"
    rain = outward(WHITE, "#6fd0ff", "#2380e6", centre=(0.4, 0.5))
    return (
        at(0, 14, backs)
        + at(0, -30, shape(cloud, down("#c9d2e6", "#7f8aa6"), stroke="#3c4560", stroke_width=1.5),
             shape("M-13 2H13", "none", stroke=WHITE, stroke_width=1.5, opacity=0.4),
             *(at(x, y, shape(drop, rain, stroke="#10429a", stroke_width=0.9))
               for x, y in ((-9, 13), (3, 17), (14, 12))))
    )


def broken_heart():
    heart = "M0 48C-12 28-47 6-47-21C-47-37-36-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46C36-46 47-37 47-21" \
            "C47 6 12 28 0 48Z"
    zigzag = "L-6-14L5-2L-4 10L3 22L0 48"
    red = LACQUERS["red"]
    left = f"M-60-60H0V-27{zigzag}L-60 60Z"
    right = f"M60-60H0V-27{zigzag}L60 60Z"
    piece = shape(heart, outward(red[0], (0.5, red[1]), red[2], centre=(0.35, 0.25), radius=0.8),
                  stroke=darker(red[2], 0.4), stroke_width=3)
    gloss = oval(-22, -26, 12, 7, WHITE, opacity=0.5, transform="rotate(-30 -22 -26)")
    return (
        card("A", "hearts", -12, -4, 0.4, turn=-12, opacity=0.95)
        + at(10, 10, at(-3, 0, inside(left, piece, gloss), turn=-10),
             at(3, 0, inside(right, piece), turn=10), scale=0.5)
    )


def mini_medal(ribbon, *face):
    light, body, deep = LACQUERS[ribbon]
    tail = "M-7-4H7L9 22L2 18L-5 23L-7-4Z"
    return (
        at(-8, 12, shape(tail, across(deep, light, deep), stroke=darker(deep, 0.5)), turn=18)
        + at(8, 12, shape(tail, across(deep, light, deep), stroke=darker(deep, 0.5)), turn=-18)
        + disc(0, 1.5, 19, UMBER) + disc(0, 0, 19, POLISHED, stroke=UMBER)
        + disc(0, 0, 14, outward("#3a5cb8", "#0a1433", centre=(0.5, 0.3)), stroke=UMBER)
        + "".join(face)
        + shape("M-16-3A16 16 0 0 1 16-3Q0-12-16-3Z", GLOSS, opacity=0.4)
    )


def stacked_medals():
    return (
        at(-22, -10, mini_medal("blue", star(0, 0, 9, 4, GOLD_LIGHT)), scale=1.05, turn=-14)
        + at(22, -10, mini_medal("purple", star(0, 0, 9, 4, GOLD_LIGHT)), scale=1.05, turn=14)
        + at(0, 0, mini_medal("red", star(0, 0, 10, 4.5, down(GOLD_LIGHT, GOLD), stroke=GOLD_DARK)), scale=1.35)
        + glint(32, -30, 8)
    )


def chain():
    tones = YELLOW_GOLD
    face = metal(tones)
    dark = darker(tones[2], 0.5)

    def link(x, y, turn, upright):
        if upright:
            body = line("M-15 0H15", dark, 17) + line("M-15 0H15", face, 14) + line("M-13 0H13", dark, 5.5) \
                + line("M-13-4.5H13", WHITE, 1.5, opacity=0.5)
        else:
            outline = "M-15-9H15A9 9 0 0 1 15 9H-15A9 9 0 0 1-15-9Z"
            body = line(outline, dark, 9) + line(outline, face, 6) + line("M-15-9H15", WHITE, 1.5, opacity=0.5)
        return at(x, y, body, turn=turn)

    links = link(-24, 24, -45, False) + link(0, 0, -45, True) + link(24, -24, -45, False) \
        + at(-12, 12, line("M-4-6L4 6", dark, 9) + line("M-4-6L4 6", face, 6), turn=0)
    return at(0, 0, links, scale=0.84) + glint(-28, -24, 8) + glint(28, 26, 6)


def hourglass():
    wood = down("#c47a3c", "#6e3c14")
    glass = "M-18-32H18C18-14 4-8 4 0C4 8 18 14 18 32H-18C-18 14-4 8-4 0C-4-8-18-14-18-32Z"
    sand_top = "M-12-20H12C10-12 2-8 1-2H-1C-2-8-10-12-12-20Z"
    sand_bottom = "M-16 30C-14 20-6 16 0 14C6 16 14 20 16 30Z"
    return (
        shape(glass, outward((0, "#dff4ff", 0.35), (1, "#9fd7ff", 0.2)), stroke="#cfeaff", stroke_width=1.5)
        + shape(sand_top, down(GOLD_LIGHT, GOLD))
        + line("M0-2V16", GOLD, 1.6)
        + shape(sand_bottom, down(GOLD, GOLD_DARK))
        + line("M-12-26C-12-16-3-10-3-4", WHITE, 2.2, opacity=0.6)
        + "".join(box(x - 3, -34, 6, 68, 2.5, wood, stroke="#3a1c06", stroke_width=1) for x in (-24, 24))
        + "".join(box(-30, y, 60, 8, 3, metal(YELLOW_GOLD), **edge(YELLOW_GOLD, 1.3)) for y in (-40, 32))
        + box(-28, -39, 56, 2.5, 1.2, WHITE, opacity=0.4)
    )


def graduation_cap():
    board = "M0-30L42-14L0 2L-42-14Z"
    return (
        shape("M-24-8V14Q0 26 24 14V-8Z", down("#4a5070", "#181a28"), stroke="#05060a", stroke_width=1.5)
        + shape("M-24 8Q0 20 24 8", "none", stroke=WHITE, stroke_width=1, opacity=0.15)
        + at(0, 3, shape(board, "#05060a"))
        + shape(board, down("#5d6488", "#23273a"), stroke="#05060a", stroke_width=1.5)
        + shape("M0-28L34-15L0-22L-34-15Z", WHITE, opacity=0.15)
        + line("M0-14Q20-10 30-4V14", darker(GOLD_DARK, 0.3), 3.6) + line("M0-14Q20-10 30-4V14", GOLD, 2)
        + disc(0, -14, 3.5, POLISHED, stroke=UMBER)
        + shape("M26 12H34L36 30H24Z", down(GOLD_LIGHT, GOLD_DARK), stroke=UMBER, stroke_width=1)
        + line("M27 17V28M30 17V29M33 17V28", GOLD_DARK, 0.8)
        + glint(-28, -30, 8)
    )


def target(tick=True):
    red = LACQUERS["red"]
    rings = "".join(disc(0, 0, r, (down(red[0], red[1], red[2]) if i % 2 == 0 else down(WHITE, "#dcd2ba")),
                         stroke=darker(red[2], 0.3), stroke_width=1)
                    for i, r in enumerate((38, 29, 20, 11)))
    green = LACQUERS["green"]
    mark = "M-18 0L-5 13L22-16"
    return (
        disc(0, 0, 39.5, UMBER)
        + rings
        + shape("M-36-6A37 37 0 0 1 36-6Q0-22-36-6Z", GLOSS, opacity=0.5)
        + (at(6, 6, line(mark, darker(green[2], 0.5), 15), line(mark, down(green[0], green[1], green[2]), 10.5),
              line("M-17-1L-5 11L20-15", WHITE, 2, opacity=0.45)) if tick else "")
    )


def screen():
    return at(-39, -33, contents(inline.advertisement()), scale=1.4)


def wheel(tones):
    light, middle, dark = tones
    wedge = "M0 0L30 0A30 30 0 0 1 {:.2f} {:.2f}Z".format(*polar(30, 30))
    colours = (lighter(light, 0.2), tone(tones, 0.45), "#d8233a", tone(tones, 0.45))
    return (
        disc(0, 2.5, 39, darker(dark, 0.4))
        + disc(0, 0, 39, metal(tones), **edge(tones, 1.3))
        + ring(0, 0, 34.5, darker(dark, 0.2), 2)
        + "".join(at(0, 0, shape(wedge, colours[i % 4], stroke=darker(dark, 0.3), stroke_width=0.7), turn=30 * i - 90)
                  for i in range(12))
        + inside("M-30 0A30 30 0 0 1 30 0A30 30 0 0 1-30 0Z",
                 disc(-8, -14, 26, outward((0, WHITE, 0.35), (1, WHITE, 0))))
        + "".join(disc(*polar(36.5, 30 * i + 15), 2.1, "#fffbe6", stroke=darker(dark, 0.2), stroke_width=0.5)
                  for i in range(12))
        + disc(0, 0, 9, metal(tones), **edge(tones, 1.2)) + star(0, 0, 6, 2.7, "#d8233a")
        + shape("M-8-44H8L0-26Z", down("#ff6a5a", "#b5142a"), stroke=UMBER, stroke_width=1.5)
        + disc(0, -42, 3, POLISHED, stroke=UMBER)
    )


def house():
    red = LACQUERS["red"]
    wall = down("#fff6e0", "#e2cc9c")
    window = down("#fff2a8", "#ffb92e")
    return (
        box(12, -30, 9, 18, 1.5, down("#a85a3a", "#6a2c18"), stroke="#3a1206")
        + box(-26, -6, 52, 38, 2, wall, stroke="#6a4a20", stroke_width=1.4)
        + shape("M-34-2L0-34L34-2Z", down(red[0], red[1], red[2]), stroke=darker(red[2], 0.4), stroke_width=2.5)
        + line("M-28-6L0-30L28-6", WHITE, 1.5, opacity=0.4)
        + box(-6, 10, 12, 22, 2, down("#8a4a22", "#4a2008"), stroke="#2a1004")
        + disc(3, 22, 1.2, GOLD_LIGHT)
        + "".join(box(x, 2, 10, 10, 1.5, window, stroke="#6a4a20") + line(f"M{x + 5} 2V12M{x} 7H{x + 10}", "#6a4a20", 1)
                  for x in (-21, 11))
        + glow(-16, 7, 10, "#ffe07a", 0.5) + glow(16, 7, 10, "#ffe07a", 0.5)
        + box(-38, 31, 76, 5, 2.5, down("#4fbf5a", "#1f7a2e"))
    )


def mansion():
    wall = down("#fff6e0", "#e2cc9c")
    roof = down("#4a6bc8", "#213a86", "#0d1840")
    window = down("#fff2a8", "#ffb92e")
    ink = "#6a4a20"
    return (
        box(-40, -2, 24, 30, 1.5, wall, stroke=ink) + box(16, -2, 24, 30, 1.5, wall, stroke=ink)
        + shape("M-42-2L-28-12H-14V-2Z", roof, stroke=NAVY_DEEP) + shape("M42-2L28-12H14V-2Z", roof, stroke=NAVY_DEEP)
        + box(-18, -10, 36, 38, 1.5, wall, stroke=ink)
        + shape("M-22-10L0-28L22-10Z", roof, stroke=NAVY_DEEP, stroke_width=1.5)
        + shape("M-8-22A8 8 0 0 1 8-22Z", metal(YELLOW_GOLD), stroke=UMBER)
        + "".join(box(x - 1.8, -6, 3.6, 30, 1, down(WHITE, "#d8c8a0"), stroke=ink, stroke_width=0.6)
                  for x in (-13, -5, 5, 13))
        + box(-5, 12, 10, 16, 4, down("#8a4a22", "#4a2008"), stroke="#2a1004")
        + "".join(box(x, y, 6, 7, 1, window, stroke=ink, stroke_width=0.7)
                  for x in (-36, -25, 19, 30) for y in (3, 15))
        + box(-44, 27, 88, 5, 2.5, down(CREAM, "#bfa878"), stroke=ink)
        + star(-24, -32, 7, 3, GOLD_LIGHT, stroke=GOLD_DARK) + star(0, -39, 9, 3.8, GOLD_LIGHT, stroke=GOLD_DARK)
        + star(24, -32, 7, 3, GOLD_LIGHT, stroke=GOLD_DARK)
    )


# The medal of each kind, with the colour of its ribbon.
KINDS = {
    "playHands": ("red", play_hands),
    "blackjackHearts": ("red", lambda: blackjack_suit("hearts")),
    "blackjackClubs": ("red", lambda: blackjack_suit("clubs")),
    "blackjackDiamonds": ("red", lambda: blackjack_suit("diamonds")),
    "blackjackSpades": ("red", lambda: blackjack_suit("spades")),
    "blackjackXtimes": ("red", blackjack_times),
    "win3handsSimultaneously": ("red", three_hands),
    "splitXtimes": ("red", split),
    "winAfterDoubleDown": ("green", won_double),
    "loseAfterDoubleDown": ("green", lost_double),
    "insuranceBet": ("green", shield),
    "win3handsInRow19_20_21": ("blue", rising_bars),
    "winAtAllTable": ("gold", globe),
    "BreakPiggy": ("green", piggy_bank),
    "BuyIaps": ("green", shopping_bag),
    "Lose3HandsSimultaneously": ("red", lost_three),
    "LostHand21": ("red", broken_heart),
    "ObtainXachievements": ("blue", stacked_medals),
    "PlayHandsInRow": ("blue", chain),
    "PlayTimeTotal": ("blue", hourglass),
    "completeTutorialMission": ("blue", graduation_cap),
    "completeXmissions": ("blue", target),
    "watchAds": ("blue", screen),
    "spinBronzeLucky": ("purple", lambda: wheel(BRONZE)),
    "spinSilverLucky": ("purple", lambda: wheel(SILVER)),
    "spinGoldLucky": ("purple", lambda: wheel(YELLOW_GOLD)),
    "ownRealEstate": ("gold", house),
    "fullUpgradeRealEstate": ("gold", mansion),
}


# Tiers, the claimed mark and the toast.

TIERS = (BRONZE, SILVER, YELLOW_GOLD, ICE)


def gem(tones):
    """A cut stone seen from above: a table among eight facets."""
    light, middle, dark = tones
    outer = [polar(10, 45 * i - 112.5) for i in range(8)]
    table = [polar(5, 45 * i - 112.5) for i in range(8)]
    shades = (0.95, 0.8, 0.55, 0.3, 0.15, 0.35, 0.6, 0.85)
    facets = "".join(shape(polygon([outer[i], outer[(i + 1) % 8], table[(i + 1) % 8], table[i]]), tone(tones, shade))
                     for i, shade in enumerate(shades))
    return (
        shape(polygon(outer), dark, stroke=darker(dark, 0.4), stroke_width=1.6)
        + facets
        + shape(polygon(table), down(WHITE, middle), stroke=light, stroke_width=0.5)
        + sparkle(-3, -4, 4.5)
    )


def tier(tones, jewel):
    light, middle, dark = tones
    pleats = "".join(
        shape(polygon([(0, 0), polar(23 if i % 2 else 20, 360 * i / 32 - 90), polar(23 if i % 2 == 0 else 20,
                                                                             360 * (i + 1) / 32 - 90)]),
              tone(tones, 0.9 if i % 2 else 0.45))
        for i in range(32)
    )
    tail = "M-6-4H6L8 24L1.5 19L-5 25L-6-4Z"
    ribbon = across(dark, (0.5, light), dark)
    centre = gem(DIAMOND) if jewel else star(0, 0, 8.5, 3.8, down(WHITE, light) if tones == SILVER else
                                            down(lighter(light, 0.4), middle), stroke=darker(dark, 0.3),
                                            stroke_width=1)
    return sprite(
        64, 64,
        at(32, 27,
           at(-8, 14, shadow(shape(tail, BLACK), drop=1.5, spread=1), shape(tail, ribbon, **edge(tones, 1.2)), turn=20),
           at(8, 14, shadow(shape(tail, BLACK), drop=1.5, spread=1), shape(tail, ribbon, **edge(tones, 1.2)), turn=-20),
           shadow(disc(0, 0, 23, BLACK), drop=2, spread=1.5),
           group(pleats, stroke=darker(dark, 0.2), stroke_width=0.4),
           ring(0, 0, 22.6, darker(dark, 0.45), 1),
           disc(0, 1, 15, darker(dark, 0.5)),
           disc(0, 0, 15, metal(tones), **edge(tones, 1)),
           disc(0, 0, 11.5, outward("#2f4c9c", "#0a1433", centre=(0.5, 0.3)), stroke=darker(dark, 0.4)),
           centre,
           shape("M-13-3A13.5 13.5 0 0 1 13-3Q0-11-13-3Z", GLOSS, opacity=0.45)),
    )


def claimed():
    green = LACQUERS["green"]
    mark = "M-15 1L-4 12L17-13"
    return sprite(
        72, 72,
        at(36, 35,
           shadow(disc(0, 0, 32, BLACK), drop=2.5, spread=1.8),
           disc(0, 2, 32.5, UMBER),
           disc(0, 0, 32, POLISHED, stroke=UMBER, stroke_width=1),
           disc(0, 0, 27.5, down(GOLD_DARK, GOLD_LIGHT)),
           disc(0, 0, 25.5, outward("#fffdf4", (0.7, CREAM), "#e8d6a8", centre=(0.5, 0.3)), stroke=UMBER,
                stroke_width=1),
           line(mark, BLACK, 13, opacity=0.4, filter=soft(1.5), transform="translate(0 2)"),
           line(mark, darker(green[2], 0.45), 12.5),
           line(mark, down(green[0], (0.5, green[1]), green[2]), 8.5),
           line("M-14 -0.5L-4 9.5L15.5-13.5", WHITE, 1.8, opacity=0.5),
           shape("M-28-4A28 28 0 0 1 28-4Q0-18-28-4Z", GLOSS, opacity=0.35)),
    )


def toast():
    """The banner of a completed achievement: navy glass in a gold edge, a sweep of light across it."""
    width, height = 900, 150
    outline = (14, 10, width - 28, height - 28, 30)
    x, y, w, h, r = outline
    sweep = group(
        shape(f"M210 {y}H290L230 {y + h}H150Z", across((0, WHITE, 0), (0.5, WHITE, 0.2), (1, WHITE, 0))),
        shape(f"M300 {y}H322L262 {y + h}H240Z", WHITE, opacity=0.1),
        filter=soft(3),
    )
    return sprite(
        width, height,
        shadow(box(x, y, w, h, r, BLACK), drop=6, spread=6, opacity=0.7),
        box(x - 1, y - 1, w + 2, h + 2, r + 1, NAVY_DEEP),
        box(x, y, w, h, r, BRASS),
        box(x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5,
            down("#2e4a98", (0.3, "#1d3272"), (0.75, "#101c48"), "#0a1233"), stroke=NAVY_DEEP),
        box(x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5, suit_lattice(48, 13, "#9db8ff"), opacity=0.05),
        group(sweep, mask=mask(box(x + 4, y + 4, w - 8, h - 8, r - 4, WHITE))),
        box(x + 5.5, y + 5.5, w - 11, (h - 11) * 0.48, r - 6, down((0, WHITE, 0.2), (1, WHITE, 0.02))),
        box(x + 5.5, y + 5.5, w - 11, h - 11, r - 5.5, "none",
            stroke=down((0, WHITE, 0.35), (0.25, WHITE, 0.05), (1, WHITE, 0.02)), stroke_width=2),
        box(x + 11, y + 11, w - 22, h - 22, r - 10, "none", stroke=GOLD, opacity=0.25),
        box(x + r, y + 1, w - 2 * r, 1.5, 0, GOLD_LIGHT, opacity=0.8),
        sparkle(254, y + 1, 9, GOLD_LIGHT), glint(254, y + 1, 14, GOLD_LIGHT, 0.6),
        slice=(340, 64, 120, 64),
    )


def sprites():
    for name, (ribbon, symbol) in KINDS.items():
        yield f"achievements/{name}", medal(ribbon, symbol())
    for number, tones in enumerate(TIERS, 1):
        yield f"achievements/tier{number}", tier(tones, tones is ICE)
    yield "achievements/claimed_check", claimed()
    yield "achievements/toast", toast()
