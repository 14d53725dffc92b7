"""The rating prompt's hero, five gold stars rising over a winning hand, and the two pictures of a reminder."""

from drawing import BLACK, GOLD_LIGHT, NAVY, NAVY_DEEP, POLISHED, UMBER, WHITE, down, outward, sprite
from icons import CARD_RED, app, playing_card
from scenery import chip
from shapes import at, disc, glow, ring, shadow, sparkle, star, suit

STAR_SPOTS = ((-228, 40, 0.78, -16), (-118, -8, 0.92, -8), (0, -26, 1.1, 0), (118, -8, 0.92, 8), (228, 40, 0.78, 16))


def gold_star(x, y, scale, turn):
    """A plump star in polished gold with a dark rim, a soft shadow and a glint on its upper edge."""
    return at(
        x, y,
        shadow(star(0, 0, 52, 24, BLACK), drop=5, spread=4, opacity=0.5),
        star(0, 0, 54, 26, UMBER),
        star(0, 0, 50, 23, POLISHED),
        star(0, -3, 36, 16, down((0, WHITE, 0.55), (1, WHITE, 0)), opacity=0.7),
        sparkle(-14, -20, 9, opacity=0.9),
        scale=scale, turn=turn,
    )


def stars():
    """Five stars on an arc above an ace and a king, with a chip in front: the win the player is asked to rate."""
    width, height = 620, 260
    return sprite(
        width, height,
        glow(width / 2, 140, 120, "#ffcf5a", 0.45),
        at(width / 2, 178,
           playing_card(-48, 0, -12, "A", "spades", NAVY, scale=0.96),
           playing_card(48, -4, 10, "K", "hearts", CARD_RED, scale=0.96),
           chip(14, 96, 44, scale=0.8)),
        at(width / 2, 78, *(gold_star(x, y, scale, turn) for x, y, scale, turn in STAR_SPOTS)),
        sparkle(70, 36, 12, opacity=0.8), sparkle(560, 28, 10, opacity=0.8), sparkle(500, 210, 8, opacity=0.6),
    )


def small_icon():
    """A reminder's small mark: a gold spade on a navy disc, plain enough to read at the size of a letter."""
    return sprite(
        64, 64,
        disc(32, 32, 31, UMBER),
        disc(32, 32, 29, outward("#24397a", NAVY_DEEP, centre=(0.5, 0.3), radius=0.8)),
        ring(32, 32, 27, POLISHED, 3),
        suit("spades", 32, 34, 34, down(GOLD_LIGHT, "#e8b948")),
    )


def sprites():
    yield "rateus/stars", stars()
    yield "notifications/icon_0", small_icon()
    yield "notifications/icon_1", app()
