"""The start-up screen: a casino at night, and the game's emblem that stands in it above the loading bar."""

import math

from drawing import (
    BLACK, BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, POLISHED, UMBER, WHITE, across, darker, down, mask,
    mix, outward, soft, sprite,
)
from scenery import beams, bokeh, card, card_back, chip, felt_light, glint, laurel, lying, stack, vignette
from shapes import at, box, disc, glow, group, line, mirrored, oval, ring, rosette, shape, star, suit, suit_lattice

WIDTH, HEIGHT = 1920, 1080
FELT = "#17904c"
# The table's edge, an arc of this ellipse, crosses the foot of the screen.
TABLE_X, TABLE_Y, TABLE_RX, TABLE_RY = 960, 1720, 1500, 820


def table_edge(offset=0):
    rx, ry = TABLE_RX + offset, TABLE_RY + offset
    return f"M{TABLE_X - rx} {TABLE_Y}A{rx} {ry} 0 0 1 {TABLE_X + rx} {TABLE_Y}"


def table():
    """Lit green felt beyond a padded rail."""
    cloth = table_edge() + "Z"
    steps = [i / 24 for i in range(24)]
    cushion = "".join(
        line(table_edge(41 + 8 * step), mix("#0e0807", "#6a5048", math.sin(step * math.pi / 2) ** 1.6),
             52 * (1 - step) + 1, "butt")
        for step in steps
    )
    lamps = across(*((i / 14, "#ffe9d2", 0.4 if i % 2 else 0.05) for i in range(15)))
    return (
        at(0, -30, line(table_edge(60), BLACK, 90, filter=soft(30), opacity=0.45))
        + shape(cloth, felt_light(FELT, centre=(0.5, 0.06), radius=0.55))
        + shape(cloth, suit_lattice(90, 22, BLACK), opacity=0.05)
        + line(table_edge(-70), GOLD_LIGHT, 3, opacity=0.35)
        + line(table_edge(-84), GOLD_LIGHT, 1.5, opacity=0.25)
        + line(table_edge(6), BLACK, 30, filter=soft(10), opacity=0.55)
        + line(table_edge(68), across(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, GOLD_LIGHT, GOLD_DARK), 4)
        + cushion
        + line(table_edge(50), lamps, 8, filter=soft(4), opacity=0.5)
        + line(table_edge(52), "#ffe9d2", 1.5, opacity=0.18)
        + line(table_edge(14), across(GOLD_DARK, GOLD, GOLD_LIGHT, GOLD, GOLD_DARK), 4.5)
    )


def props_on_table():
    """Chips and cards lying on the felt, a little out of focus."""
    def flat(picture, x, y, turn):
        return group(picture, transform=f"translate({x} {y}) scale(1 0.55) rotate({turn})")

    cards = (
        flat(card("A", "spades", 0, 0, scale=1.3), 1700, 1000, 24)
        + flat(card("Q", "diamonds", 0, 0, scale=1.3), 1790, 1012, -12)
        + flat(card_back("macau", 0, 0, scale=1.3), 130, 985, -30)
    )
    chips = (
        stack(3, 6, 330, 1000, scale=1.2, seed=4) + stack(5, 4, 470, 1040, scale=1.15, seed=5)
        + lying(2, 200, 1070, scale=1.3, seed=6)
        + stack(14, 7, 1560, 1010, scale=1.2, seed=7) + stack(17, 4, 1430, 1050, scale=1.15, seed=8)
    )
    return group(cards, chips, filter=soft(2.2))


def floating():
    """Chips tossed in the air, far from the lens and near it."""
    far = (
        chip(7, 250, 300, scale=0.9, turn=-20) + chip(16, 1680, 260, scale=0.8, turn=25)
        + chip(1, 1560, 520, scale=0.6, turn=40) + chip(10, 380, 600, scale=0.55, turn=-35)
    )
    near = chip(17, 110, 140, scale=1.9, turn=15) + chip(15, 1830, 700, scale=1.7, turn=-28)
    flying = (
        group(card("A", "hearts", 0, 0, scale=1.3), transform="translate(1800 140) rotate(-28) scale(1 0.8)")
        + group(card_back("montecarlo", 0, 0, scale=1.2), transform="translate(120 560) rotate(22) scale(0.85 1)")
    )
    return (group(far, filter=soft(4.5), opacity=0.6) + group(flying, filter=soft(6), opacity=0.8)
            + group(near, filter=soft(9), opacity=0.9))


def backdrop():
    return sprite(
        WIDTH, HEIGHT,
        box(0, 0, WIDTH, HEIGHT, 0, outward("#253f8c", (0.45, "#122252"), NAVY_DEEP, centre=(0.5, 0.22), radius=0.8)),
        box(0, 0, WIDTH, HEIGHT, 0, suit_lattice(120, 32, "#9db8ff"), opacity=0.06,
            mask=mask(box(0, 0, WIDTH, HEIGHT, 0, outward(WHITE, BLACK, centre=(0.5, 0.2), radius=0.7)))),
        glow(960, 300, 700, "#3f63c4", 0.35),
        glow(960, -40, 700, "#f2a93a", 0.5),
        beams(960, -120, (-40, -27, -14, 0, 14, 27, 40), 1200, 120, "#ffd98a", 0.2, spread=9),
        beams(960, -120, (-33, -20, -7, 7, 20, 33), 900, 60, "#fff0c8", 0.12, spread=5),
        oval(960, -20, 420, 90, outward((0, "#fff4d0", 0.9), (0.5, "#ffd27a", 0.4), (1, "#ffb347", 0)), filter=soft(8)),
        bokeh(11, 40, 0, 380, WIDTH, 860, ("#5f9bff", "#5f9bff", "#c06bff"), small=(30, 70), share=0, strength=0.9),
        bokeh(12, 46, 0, 300, WIDTH, 880, (GOLD_LIGHT, "#ffd27a", "#ffb35a"), small=(3, 11), share=1, strength=1.6),
        floating(),
        table(),
        props_on_table(),
        vignette(WIDTH, HEIGHT, 0.75, centre=(0.5, 0.42), radius=0.78),
        max_density=1,
    )


def ribbon():
    """A crimson banner with gold edges, its tails folded behind it."""
    light, body, deep = LACQUERS["red"]
    edge = {"stroke": darker(deep, 0.5), "stroke_width": 2}
    band = "M-230 -30Q0 -52 230 -30L236 30Q0 8 -236 30Z"
    tail = "M-206 -4L-300 -6L-266 26L-292 60L-196 52Z"
    fold = "M-206 -4L-196 52L-226 30Z"
    return (
        mirrored(
            shape(tail, BLACK, opacity=0.5, filter=soft(3), transform="translate(0 4)"),
            shape(tail, across(deep, body), **edge),
            line("M-284 4L-212 2M-282 50L-206 46", GOLD, 2, opacity=0.8),
            shape(fold, darker(deep, 0.5), **edge),
        )
        + shape(band, BLACK, opacity=0.55, filter=soft(4), transform="translate(0 6)")
        + shape(band, down(mix(light, body, 0.35), (0.45, body), deep), **edge)
        + line("M-228 -22Q0 -44 228 -22", GOLD_LIGHT, 3)
        + line("M-232 22Q0 0 232 22", GOLD, 3)
        + shape("M-226 -24Q0 -46 226 -24L228 -8Q0 -30 -228 -8Z", WHITE, opacity=0.18)
        + suit("spades", 0, -9, 26, GOLD_LIGHT, stroke=UMBER, stroke_width=3, paint_order="stroke")
        + mirrored(*(star(x, -10 + 0.0008 * x * x, 8, 3.5, BRASS, stroke=UMBER, stroke_width=0.8)
                     for x in (-54, -96, -138)))
    )


def medallion():
    """The round plaque that the cards rise from."""
    return (
        disc(360, 238, 190, BLACK, opacity=0.6, filter=soft(8))
        + disc(360, 232, 188, POLISHED, stroke=UMBER, stroke_width=1.5)
        + disc(360, 232, 178, down(GOLD_DARK, GOLD_LIGHT))
        + disc(360, 232, 174, outward("#2c4aa0", (0.55, "#15265e"), "#070d22", centre=(0.5, 0.3), radius=0.7),
               stroke=UMBER, stroke_width=1.5)
        + disc(360, 232, 172, suit_lattice(40, 11, "#9db8ff"), opacity=0.1)
        + at(360, 232, line(rosette(150, 8, 20, 3), GOLD, 0.9, opacity=0.45))
        + ring(360, 232, 164, GOLD, 1.2, opacity=0.5)
        + shape("M192 210A168 168 0 0 1 528 210Q360 140 192 210Z", WHITE, opacity=0.08)
    )


def emblem():
    wreath = mirrored(laurel(((332, 444), (130, 440), (40, 300), (100, 84)), 12, 50, 15, POLISHED, UMBER),
                      axis=360)
    rays = group(star(0, 0, 210, 120, outward((0, GOLD_LIGHT, 0.6), (0.5, GOLD, 0.25), (1, GOLD, 0)), tips=28),
                 transform="translate(360 225) scale(1.6 1)")
    return sprite(
        720, 460,
        rays,
        glow(360, 225, 280, "#ffe7a0", 0.4),
        wreath,
        medallion(),
        card("J", "spades", 312, 226, scale=1.42, turn=-12),
        card("A", "spades", 410, 220, scale=1.42, turn=10),
        stack(17, 5, 200, 352, scale=0.72, seed=2), stack(16, 2, 140, 382, scale=0.58, seed=5),
        stack(14, 4, 520, 356, scale=0.72, seed=3), stack(20, 2, 582, 382, scale=0.58, seed=4),
        at(360, 410, ribbon(), scale=0.95),
        glint(262, 108, 24), glint(486, 120, 18), glint(100, 84, 16), glint(634, 190, 14), glint(300, 390, 12),
        glint(540, 60, 12),
    )


def sprites():
    yield "splash/backdrop", backdrop()
    yield "splash/emblem", emblem()
