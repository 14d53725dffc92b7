"""Small full-colour signs set in running text: the chip and VIP tokens of rewards, and the sign of an advertisement.

They are read beside letters 30 to 40 units tall, so each keeps to a few large shapes with dark edges.
"""

import icons
from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, POLISHED, UMBER, WHITE, darker, down,
    outward, soft, sprite,
)
from shapes import at, box, dashes, disc, glow, oval, ring, shadow, shape, sparkle, suit

RED = ("#f5483f", "#c41a2c", "#84101f")
CROWN = "M-19 11L-24-12L-11-2L0-19L11-2L24-12L19 11Z"


def plain_chip():
    """The reward chip with its detail pared away: clay, six edge spots, a cream inlay and a spade. Radius 43."""
    return (
        shadow(disc(0, 2, 43, BLACK), drop=2, spread=1.2)
        + disc(0, 4, 43, darker(RED[2], 0.3))
        + disc(0, 0, 43, down(RED[0], (0.45, RED[1]), RED[2]), stroke=darker(RED[2], 0.5), stroke_width=2)
        + ring(0, 0, 35, CREAM, 13, stroke_dasharray=dashes(35, 6, 0.36), transform="rotate(-15)")
        + disc(0, 0, 25, darker(RED[2], 0.2))
        + disc(0, 0, 23, down(WHITE, "#ece2c8"))
        + suit("spades", 0, 0.5, 30, down("#e0303c", "#8c0f22"))
        + shape("M-39-8A40 40 0 0 1 39-8Q0-24-39-8Z", GLOSS, opacity=0.45)
    )


def plain_vip():
    """The VIP token with its detail pared away: a gold coin with a crown on purple enamel. Radius 43."""
    return (
        shadow(disc(0, 2, 43, BLACK), drop=2, spread=1.2)
        + disc(0, 3.5, 43, "#8a5a12", stroke=UMBER, stroke_width=1.5)
        + disc(0, 0, 43, POLISHED, stroke=UMBER, stroke_width=1.5)
        + disc(0, 0, 34, outward("#b264ff", "#3a1275", centre=(0.5, 0.3), radius=0.75), stroke=UMBER, stroke_width=2)
        + shadow(shape(CROWN, BLACK), box(-20, 12, 40, 7, 3, BLACK), drop=2, spread=1)
        + at(0, 2, shape(CROWN, BRASS, stroke=UMBER, stroke_width=2),
             box(-20, 12.5, 40, 7, 3, BRASS, stroke=UMBER, stroke_width=1.5))
        + shape("M-39-8A40 40 0 0 1 39-8Q0-24-39-8Z", GLOSS, opacity=0.45)
    )


def halo(*token):
    """A token ready to be claimed, glowing warm gold."""
    return (
        glow(24, 24, 24, "#ffb52e")
        + ring(24, 24, 19.5, "#ffe07a", 4.5, filter=soft(1.8))
        + ring(24, 24, 19.5, GOLD_LIGHT, 1.5, filter=soft(0.6))
        + at(24, 23.5, *token, scale=0.42)
        + sparkle(39, 8, 5.5, GOLD_LIGHT) + sparkle(8.5, 37, 3.5, GOLD_LIGHT)
    )


def advertisement():
    """A small screen playing: the sign of a reward for watching an advertisement."""
    green = LACQUERS["green"]
    return sprite(
        56, 48,
        shadow(box(3, 3, 50, 36, 7, BLACK), box(17, 42, 22, 5, 2.5, BLACK), drop=1.5, spread=1),
        box(24, 36, 8, 7, 1, down(GOLD_DARK, UMBER)),
        box(16, 41.5, 24, 5, 2.5, POLISHED, stroke=UMBER, stroke_width=1),
        box(2.5, 2.5, 51, 36, 7, POLISHED, stroke=UMBER, stroke_width=1.5),
        box(6, 6, 44, 29, 4, outward("#3f63c4", (0.55, "#172a66"), NAVY_DEEP, centre=(0.5, 0.35), radius=0.8),
            stroke=UMBER, stroke_width=1),
        shape("M10 6H34L20 35H10Q6 35 6 31V10Q6 6 10 6Z", WHITE, opacity=0.1),
        glow(28, 20.5, 15, "#7dff6a", 0.35),
        disc(28, 21.5, 10.5, darker(green[2], 0.4)),
        disc(28, 20.5, 10.5, down(green[0], (0.5, green[1]), green[2]), stroke=darker(green[2], 0.4)),
        oval(28, 15.5, 6.5, 3.5, GLOSS, opacity=0.7),
        shape("M25 15L34 20.5L25 26Z", CREAM, stroke=CREAM, stroke_width=2),
        sparkle(47, 9, 4, GOLD_LIGHT),
    )


def sprites():
    tokens = {"chip": icons.chip(), "vip": icons.vip()}
    plain = {"chip": plain_chip(), "vip": plain_vip()}
    for name, token in tokens.items():
        yield f"ach_icons/{name}", sprite(48, 48, at(24, 23.5, token, scale=0.48))
        yield f"ach_icons/{name}_glow", sprite(48, 48, halo(token))
    for name, token in plain.items():
        # The same tokens under each name that the texts use.
        for family in ("chip_vip", "chip_vip2", "chip_vip3"):
            yield f"{family}/{name}", sprite(48, 48, at(24, 23.5, token, scale=0.52))
    yield "ads/ads", advertisement()
