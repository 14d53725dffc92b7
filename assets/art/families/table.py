"""The table seen from above: the room, the felt and its print, the seats and the result flags."""

import math
import random

from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, POLISHED, UMBER, WHITE, across,
    darker, down, mask, mix, outward, soft, sprite, tile,
)
from shapes import (
    SUITS, at, box, dashes, disc, glow, group, inside, line, mirrored, polar, ring, shadow, shape, sparkle, star, suit,
    text, through,
)

FELT_RX, FELT_RY = 1150, 880
WOOD_WIDTH, RAIL_WIDTH = 24, 60
PRINT = "#f6d77f"


def edge_point(offset, degrees):
    """The point `offset` outside the felt's curved edge, with the middle of the dealer's edge as the origin."""
    cos, sin = polar(1, degrees)
    length = math.hypot(FELT_RY * cos, FELT_RX * sin)
    return (FELT_RX + offset * FELT_RY / length) * cos, (FELT_RY + offset * FELT_RX / length) * sin


def edge(offset, start=0, end=180):
    return through(edge_point(offset, half / 2) for half in range(2 * start, 2 * end + 1))


def damask(size, colour):
    """A half-drop pattern of leafy flowers in an ogee trellis."""
    flower = mirrored(shape(
        "M0-30Q9-17 0-5ZM2-2Q6-19 20-16Q24-9 17-7Q17-13 11-10Q7-7 2-2ZM3 1Q16-5 26 2Q15 8 3 1Z"
        "M2 4Q15 8 14 19Q4 17 2 4ZM0 9Q6 20 0 30Z", colour)) + disc(0, 0, 2.5, colour)
    trellis = mirrored(line("M50 0C50 25 0 25 0 50S50 75 50 100", colour, 1.2), axis=50)
    flowers = (at(x, y, flower) for x, y in ((50, 50), (0, 0), (100, 0), (0, 100), (100, 100)))
    return tile(size, size, at(0, 0, trellis, *flowers, scale=size / 100))


def wood():
    chance = random.Random(7)
    grain = []
    for _ in range(170):
        start = chance.randrange(170)
        grain.append(line(edge(chance.uniform(2, WOOD_WIDTH - 2), start, start + chance.randint(4, 10)),
                          chance.choice(("#2e1006", "#b96c35")), chance.uniform(0.7, 1.8), opacity=0.35))
    polish = across("#42190a", "#8f4820", "#5e2810", "#a35828", "#5e2810", "#8f4820", "#42190a")
    return (
        line(edge(WOOD_WIDTH / 2 - 1), polish, WOOD_WIDTH + 4, "butt")
        + "".join(grain)
        + line(edge(8), "#ffd9a8", 4, "butt", opacity=0.16)
        + line(edge(WOOD_WIDTH - 2), BLACK, 6, "butt", opacity=0.3)
        + line(edge(1), across(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, GOLD_LIGHT, GOLD_DARK, GOLD_LIGHT, GOLD_DARK), 3.5,
               "butt")
    )


def rail():
    """The cushion is rounded by ever narrower and lighter strokes that close in on its crest."""
    middle = WOOD_WIDTH + RAIL_WIDTH / 2
    steps = [i / 20 for i in range(20)]
    cushion = (
        line(edge(middle - 7 * step), mix("#0b0708", "#4b3835", math.sin(step * math.pi / 2) ** 1.3),
             RAIL_WIDTH * (1 - step), "butt")
        for step in steps
    )
    lamps = across(*((i / 10, "#ffe9d2", 0.34 if i % 2 else 0.06) for i in range(11)))
    stitches = (line(edge(middle + side), "#c49a62", 1.5, "butt", stroke_dasharray="8 6", opacity=0.6)
                for side in (-21, 19))
    seams = "".join(
        line(through(edge_point(offset, angle + shift) for offset in (WOOD_WIDTH + 3, WOOD_WIDTH + RAIL_WIDTH - 3)),
             colour, width, opacity=opacity)
        for angle in range(18, 180, 16)
        for shift, colour, width, opacity in ((0, BLACK, 11, 0.16), (0, BLACK, 2.5, 0.7), (0.14, "#ffe9d2", 1, 0.14))
    )
    return (
        "".join(cushion) + line(edge(middle - 8), lamps, 7, "butt", filter=soft(3)) + "".join(stitches) + seams
        + line(edge(WOOD_WIDTH), across(GOLD_DARK, GOLD, GOLD_DARK, GOLD, GOLD_DARK), 2.5, "butt")
    )


def dealer_edge():
    half = FELT_RX + WOOD_WIDTH + RAIL_WIDTH + 4
    chance = random.Random(3)
    grain = (
        line(f"M{chance.uniform(-half, half - 320):.0f} {chance.uniform(-46, -8):.1f}q150 {chance.uniform(-3, 3):.1f} "
             "300 0", chance.choice(("#2e1006", "#b96c35")), chance.uniform(0.7, 1.8), opacity=0.3)
        for _ in range(110)
    )
    return (
        box(-half, -50, 2 * half, 51, 8, down("#9a5226", (0.2, "#7a3818"), "#451b0a"))
        + "".join(grain)
        + box(-half, -50, 2 * half, 51, 8, across((0, BLACK, 0.5), (0.5, BLACK, 0), (1, BLACK, 0.5)))
        + box(-FELT_RX, -4, 2 * FELT_RX, 4, 0, BRASS)
        + mirrored(box(half - 92, -50, 92, 54, 7, POLISHED, stroke=UMBER),
                   suit("spades", half - 46, -23, 26, "#7a4d10"))
    )


def room():
    top = edge(WOOD_WIDTH + RAIL_WIDTH) + f"v-48H{FELT_RX + WOOD_WIDTH + RAIL_WIDTH}Z"
    carpet = group(
        box(0, 0, 2560, 1440, 0, "#1c1640"),
        box(0, 0, 2560, 1440, 0, damask(160, "#b9834a"), opacity=0.24),
        at(1280, 160, shadow(shape(top, "#02030c", stroke="#02030c", stroke_width=30), drop=30, spread=26,
                             opacity=0.85)),
    )
    rim = ((0, NAVY_DEEP), (0.004, NAVY_DEEP), (0.07, NAVY_DEEP, 0.6), (0.28, NAVY_DEEP, 0))
    falloff = (*rim, *((1 - offset, *rest) for offset, *rest in reversed(rim)))
    return sprite(
        2560, 1440,
        carpet,
        box(0, 0, 2560, 1440, 0, across(*falloff)),
        box(0, 0, 2560, 1440, 0, down(*falloff)),
        box(0, 0, 2560, 1440, 0, "none", stroke=NAVY_DEEP, stroke_width=8),
        at(1280, 160, shape(edge(4) + "Z", "#0d0b12"), wood(), rail(), dealer_edge()),
        max_density=1,
    )


def felt():
    outline = f"M0 0A{FELT_RX} {FELT_RY} 0 0 0 {2 * FELT_RX} 0Z"
    light = outward("#ffffff", (0.25, "#f2f2f2"), (0.55, "#c6c6c6"), (0.8, "#909090"), "#6a6a6a",
                    centre=(0.5, 0.44), radius=0.5)
    weave = tile(4, 4, box(0, 0, 2, 2, 0, BLACK), box(2, 2, 2, 2, 0, BLACK))
    return sprite(
        2300, 880,
        inside(
            outline,
            box(-100, -260, 2500, 1500, 0, light),
            box(0, 0, 2300, 880, 0, damask(115, BLACK), opacity=0.035),
            box(0, 0, 2300, 880, 0, weave, opacity=0.02),
            line(outline, BLACK, 44, filter=soft(16), opacity=0.5),
            line(outline, BLACK, 8, filter=soft(3), opacity=0.5),
        ),
        max_density=1,
    )


def felt_lines():
    """Drawn round the centre of the lettering's circles, which lies far above the sprite."""
    def on_arc(radius, x, *parts):
        return at(x, math.sqrt(radius**2 - x**2), *parts, turn=-math.degrees(math.asin(x / radius)))

    def band(inner, outer, reach):
        (x1, y1), (x2, y2) = (polar(radius, math.degrees(math.acos(reach / 1590))) for radius in (inner, outer))
        cap = (outer - inner) / 2
        outline = (f"M{-x1} {y1}A{inner} {inner} 0 0 0 {x1} {y1}A{cap} {cap} 0 0 1 {x2} {y2}"
                   f"A{outer} {outer} 0 0 1 {-x2} {y2}A{cap} {cap} 0 0 1 {-x1} {y1}Z")
        return shape(outline, BLACK, fill_opacity=0.2, stroke=PRINT, stroke_width=2.6)

    curl = "M0 0C14 0 20-15 33-14C42-13 41-3 35-3C31-3 30-7 33-8"
    scroll = (
        line(curl, PRINT, 2) + group(line(curl, PRINT, 2), transform="scale(1 -1)")
        + shape("M14 0Q50-3.5 84 0Q50 3.5 14 0Z", PRINT)
        + shape("M46-2Q54-13 67-11Q60-3 46-2ZM46 2Q54 13 67 11Q60 3 46 2Z", PRINT) + disc(90, 0, 2.6, PRINT)
    )
    signs = zip((-388, -350, 350, 388), SUITS)
    return sprite(1100, 260, at(
        550, -1355,
        band(1570, 1610, 312),
        mirrored(
            on_arc(1590, 308, suit("diamonds", 0, 0, 20, PRINT), disc(-19, 0, 2.6, PRINT), disc(-30, 0, 1.8, PRINT)),
            on_arc(1590, 333, at(0, 0, scroll, scale=0.85)),
            on_arc(1505, 411, scroll),
        ),
        *(on_arc(1505, x, suit(name, 0, 0, 28, PRINT)) for x, name in signs),
    ))


def bet_spot():
    gaps = mask(disc(0, 0, 70, WHITE), *(disc(*polar(60, 90 * i), 10.5, BLACK) for i in range(4)))
    return sprite(140, 140, at(
        70, 70,
        disc(0, 0, 63, outward((0.5, BLACK, 0.08), (1, BLACK, 0.22))),
        group(ring(0, 0, 64, PRINT, 3), ring(0, 0, 57, PRINT, 1.3), mask=gaps),
        *(suit(name, *polar(60, 90 * i - 90), 14, PRINT) for i, name in enumerate(SUITS)),
        ring(0, 0, 47, PRINT, 2, stroke_dasharray=dashes(47, 36, 0), stroke_linecap="round", opacity=0.5),
    ))


def chair():
    seat = "M52 8H148Q170 8 171 34L169 78Q164 122 100 122Q36 122 31 78L29 34Q30 8 52 8Z"
    back = "M23 50C20 106 54 125 100 125S180 106 177 50"
    buttons = [(x, y) for y, row in ((32, (70, 100, 130)), (56, (55, 85, 115, 145)), (80, (70, 100, 130))) for x in row]
    creases = "".join(f"M{x - 15} {y - 12}l30 24m0-24l-30 24" for x, y in buttons)
    pleats = "M15 82L37 77M33 116L49 100M68 135L74 113M100 138V115"
    steps = [i / 10 for i in range(10)]
    return sprite(
        200, 150,
        shadow(shape(seat, BLACK), line(back, BLACK, 32), drop=2, spread=2.8, opacity=0.7),
        shape(seat, outward("#c92f45", (0.6, "#8f162e"), "#4a0818", centre=(0.5, 0.35), radius=0.65),
              stroke="#2a040d", stroke_width=2),
        line(creases, "#4a0818", 2.5, opacity=0.45, filter=soft(1.1)),
        *(glow(x, y, 10, "#3a0512", 0.7) + disc(x, y, 2.6, BRASS) for x, y in buttons),
        line("M38 30Q40 14 56 14H144Q160 14 162 30", "#f0697a", 1.5, opacity=0.45),
        inside(seat, shadow(line(back, BLACK, 36), drop=-4, spread=4)),
        line(back, UMBER, 34), line(back, BRASS, 32), line(back, "#2a040d", 27.5),
        *(line(back, mix("#520a1b", "#c9344a", math.sin(step * math.pi / 2)), 26 * (1 - step)) for step in steps),
        mirrored(line(pleats, "#3a0512", 1.6, opacity=0.45, filter=soft(0.6)), axis=100),
    )


def name_plate():
    return sprite(
        160, 88,
        shadow(box(4, 4, 152, 78, 39, BLACK), drop=2.5, spread=1.5),
        box(3, 3, 154, 80, 40, BRASS, stroke=UMBER),
        box(6, 6, 148, 74, 37, down("#2a438c", (0.5, "#15245a"), "#0a1230"), stroke=NAVY_DEEP),
        box(8, 8, 144, 70, 35, "none", stroke=down((0, WHITE, 0.3), (0.4, WHITE, 0.02)), stroke_width=2),
        slice=(48, 0, 48, 0),
    )


def avatar_frame():
    return sprite(
        120, 120,
        shadow(ring(60, 60, 54, BLACK, 6), drop=1, spread=0.9),
        ring(60, 60, 53.5, UMBER, 9),
        ring(60, 60, 54, POLISHED, 6.2),
        ring(60, 60, 51, down(GOLD_DARK, GOLD_LIGHT), 2),
        ring(60, 60, 55.3, down((0, WHITE, 0.9), (0.5, WHITE, 0)), 1.2),
    )


def bubble():
    return sprite(
        160, 140,
        shadow(box(8, 8, 144, 124, 30, BLACK), drop=2, spread=2.2, opacity=0.5),
        box(7, 7, 146, 124, 30, down(WHITE, (0.3, CREAM)), stroke="#c9a557", stroke_width=2),
        slice=(44, 44, 44, 44),
    )


def bubble_tail():
    """Its top 4 units lie over the bubble's edge and hide it."""
    sides = "M2 3Q14 5 20 24Q26 5 38 3"
    return sprite(40, 28, shape(sides + "V0H2Z", CREAM), line(sides, "#c9a557", 2))


def flag(outline, lacquer, rim, *trim):
    """A banner round the origin."""
    light, body, deep = lacquer
    return (
        shadow(shape(outline, BLACK, stroke=BLACK, stroke_width=5), drop=2.5, spread=1.8)
        + shape(outline, "none", stroke=darker(deep, 0.6), stroke_width=7)
        + shape(outline, down(mix(light, body, 0.35), (0.45, body), deep))
        + inside(outline, box(-110, -34, 220, 32, 0, GLOSS, opacity=0.45), *trim)
        + shape(outline, "none", stroke=rim, stroke_width=4.4)
    )


def flags():
    silver = down(WHITE, "#b7c4de", "#7f8dad")
    swallowtail = "M-99-30H99L88 0L99 30H-99L-88 0Z"
    jagged = ("M-98-30L-42-33L-35-27L-28-33L98-31L91-20L105-11L93-1L104 11L92 17L99 31L44 32L37 26L29 32L-97 31"
              "L-91 19L-105 10L-93 0L-104-12L-92-18Z")
    cracks = "M-35-27L-42-17L-37-11L-47-1M-42-17L-54-15M37 26L45 16L41 9L53 0M45 16L58 17M-93 0L-79 5L-73 14M93-1L79-9"

    def piping(colour):
        return line("M-89-23.5H89M-89 23.5H89", colour, 1.2, opacity=0.65)

    win = flag(swallowtail, LACQUERS["green"], BRASS, piping(GOLD_LIGHT)) + sparkle(78, -30, 11) + sparkle(-80, 30, 7)
    yield "win", 110, -8, win
    yield "push", 110, -8, flag(swallowtail, LACQUERS["blue"], silver, piping(WHITE))
    yield "lose", 84, 0, flag("M-90-30H90L102 0L90 30H-90L-102 0Z", ("#8490ab", "#4d5872", "#272e44"),
                              down("#c3cbdd", "#66718d"), piping("#c3cbdd"))
    yield "bust", 84, 0, flag(jagged, LACQUERS["red"], down("#ffc2a8", "#e2503c"),
                              at(0.8, 1, line(cracks, "#ff9d86", 1.2, opacity=0.6)), line(cracks, "#54060f", 1.8))


def blackjack_flag():
    def word(y, **style):
        return text("BLACKJACK", 41, y=y, text_anchor="middle", **style)

    plaque = "M-116-27H-50Q0-42 50-27H116Q118-12 132 0Q118 12 116 27H50Q0 42-50 27H-116Q-118 12-132 0Q-118-12-116-27Z"
    rays = group(star(0, 0, 62, 42, outward(WHITE, (0.6, GOLD_LIGHT), (0.8, GOLD), GOLD_DARK), tips=24,
                      stroke=GOLD_DARK, stroke_width=0.6), transform="scale(1.75 1)")
    return sprite(280, 130, at(
        140, 67,
        rays,
        flag(plaque, ("#4a4658", "#17151f", "#030305"), POLISHED),
        group(line(plaque, GOLD, 1, opacity=0.6), transform="scale(0.955 0.84)"),
        word(17, fill=BLACK, stroke=BLACK, stroke_width=3),
        word(14.5, fill=down((0.2, "#fffbe6"), (0.5, "#ffd75e"), (0.55, "#eaa92b"), (0.85, "#ffe07d"))),
        disc(0, -41, 17, POLISHED, stroke=UMBER), disc(0, -41, 13.5, "#14121b"), suit("spades", 0, -41.5, 18, BRASS),
        mirrored(star(21, 35, 8, 3.6, BRASS, stroke=UMBER)), star(0, 38, 12, 5.4, BRASS, stroke=UMBER),
        sparkle(-102, -27, 13), sparkle(108, 26, 10), sparkle(62, -29, 7),
    ))


def sprites():
    for picture in (room, felt, felt_lines, bet_spot, chair, avatar_frame, bubble, bubble_tail):
        yield f"table/{picture.__name__}", picture()
    yield "table/plate", name_plate()
    yield "table/hand_frame", sprite(
        96, 96,
        box(5, 5, 86, 86, 20, BLACK, opacity=0.3, filter=soft(2)),
        box(6, 6, 84, 84, 19, "none", stroke=WHITE, stroke_width=1.5, opacity=0.14),
        slice=(32, 32, 32, 32),
    )
    yield "table/avatar_timer", sprite(
        136, 136, ring(68, 68, 55, WHITE, 12, filter=soft(2.8), opacity=0.85), ring(68, 68, 54, WHITE, 9))
    for name, height, turn, banner in flags():
        yield f"table/flag_{name}", sprite(220, height, at(110, height / 2 - 1, banner, turn=turn))
    yield "table/flag_blackjack", blackjack_flag()
