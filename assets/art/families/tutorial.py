"""The tutorial: the golden ring that frames the control to press, the arrow that bounces over it, and the picture at
the head of its dialogs, a blackjack fanned over a few towers of chips."""

from drawing import BLACK, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY_DEEP, WHITE, darker, down, outward, soft, sprite
from scenery import card, glint, stack
from shapes import at, box, disc, ring, shape

RING = 256


def highlight_ring():
    """A bright band just outside the framed control, with a soft glow inwards and outwards. The middle is clear.
    Cut through its middle, it stretches into a pill around a wide button and stays a circle around a round one."""
    c = RING / 2
    return sprite(
        RING, RING,
        ring(c, c, 114, "#ffb02e", 16, filter=soft(7), opacity=0.75),
        ring(c, c, 114, GOLD, 7, filter=soft(1.5)),
        ring(c, c, 114, GOLD_LIGHT, 3),
        ring(c, c, 120, WHITE, 1.2, opacity=0.5),
        ring(c, c, 108, darker(GOLD_DARK, 0.3), 1.2, opacity=0.6),
        glint(c - 80, c - 80, 16, GOLD_LIGHT, 0.9),
        glint(c + 82, c + 78, 11, WHITE, 0.7),
        slice=(c - 8, c - 8, c - 8, c - 8),
    )


def pointer_arrow():
    """A plump arrow pointing down, its tip at the bottom edge's middle."""
    width, height = 104, 138
    outline = "M34 8H70Q76 8 76 14V70H96Q102 70 98 76L56 130Q52 135 48 130L6 76Q2 70 8 70H28V14Q28 8 34 8Z"
    return sprite(
        width, height,
        shape(outline, BLACK, filter=soft(4), opacity=0.55, transform="translate(0 4)"),
        shape(outline, down(GOLD_LIGHT, (0.45, GOLD), GOLD_DARK), stroke=darker(GOLD_DARK, 0.45), stroke_width=3),
        shape("M36 14H52V72H30Z", WHITE, opacity=0.28),
    )


def dialog_picture():
    """An ace and a king fanned over towers of chips, with a glow behind them: a blackjack to begin with."""
    width, height = 360, 230
    return sprite(
        width, height,
        disc(180, 120, 120, outward((0, "#ffd36b", 0.55), (0.6, "#ffb02e", 0.18), (1, "#ffb02e", 0))),
        stack(4, 5, 66, 196, scale=0.5, seed=1),
        stack(7, 7, 294, 196, scale=0.5, seed=2),
        stack(9, 3, 112, 208, scale=0.44, seed=3),
        at(0, 0, card("K", "hearts", 206, 108, 0.9, turn=12)),
        at(0, 0, card("A", "spades", 154, 104, 0.9, turn=-10)),
        glint(250, 40, 18, GOLD_LIGHT, 0.9),
        glint(96, 62, 12, WHITE, 0.7),
    )


def shade():
    """The night that covers the table around the highlight; the scene stretches it and sets how dark it is."""
    return sprite(16, 16, box(0, 0, 16, 16, 0, NAVY_DEEP))


def sprites():
    yield "tutorial/shade", shade()
    yield "tutorial/ring", highlight_ring()
    yield "tutorial/arrow", pointer_arrow()
    yield "tutorial/dealer", dialog_picture()
