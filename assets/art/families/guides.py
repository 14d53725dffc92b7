"""The hints and the rules: the glow behind the action a hint advises, and the felt card over the rules."""

from cards import FLOURISH
from drawing import (
    BLACK, FOIL, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY_DEEP, POLISHED, UMBER, WHITE, darker, down, mask, soft, sprite,
)
from scenery import felt_light, glint, vignette
from shapes import at, box, disc, group, mirrored, ring, suit, suit_lattice

# Where the face of an action button sits on the glow: the button's picture is 292 by 128 and centred, and its face
# keeps 6 units inside that.
FACE = (30, 22, 280, 116, 25)


def hint_glow():
    x, y, w, h, r = FACE
    halo = group(
        box(x - 4, y - 4, w + 8, h + 8, r + 4, "#ffae22", filter=soft(6.5)),
        box(x - 4, y - 4, w + 8, h + 8, r + 4, "#ffc23a", filter=soft(5), opacity=0.8),
        box(x - 2, y - 2, w + 4, h + 4, r + 2, "#ffe07a", filter=soft(2.5)),
        box(x - 1, y - 1, w + 2, h + 2, r + 1, "none", stroke=GOLD_LIGHT, stroke_width=2.5, filter=soft(1)),
        mask=mask(box(0, 0, 340, 160, 0, WHITE), box(x + 5, y + 5, w - 10, h - 10, r - 5, BLACK, filter=soft(2))),
    )
    return sprite(340, 160, halo, slice=(72, 64, 72, 64))


def gold_suit(sign, x, y, turn):
    return (
        suit(sign, x, y + 2, 30, BLACK, turn, opacity=0.45, filter=soft(1.5))
        + suit(sign, x, y, 30, FOIL, turn, stroke=darker(GOLD_DARK, 0.35), stroke_width=3, paint_order="stroke")
    )


def felt_card():
    width, height = 480, 300
    x, y, w, h, r = 10, 8, 460, 280, 26
    fx, fy, fw, fh, fr = x + 8, y + 8, w - 16, h - 16, r - 7
    felt = box(fx, fy, fw, fh, fr, WHITE)
    corners = ((fx + 30, fy + 30, "spades", 0), (fx + fw - 30, fy + 30, "hearts", 0),
               (fx + 30, fy + fh - 30, "diamonds", 180), (fx + fw - 30, fy + fh - 30, "clubs", 180))
    around_ornaments = mask(
        box(0, 0, width, height, 0, WHITE), *(disc(cx, cy, 25, BLACK) for cx, cy, _, _ in corners),
        *(box(width / 2 - 44, cy - 14, 88, 28, 8, BLACK, filter=soft(2)) for cy in (fy, fy + fh - 28)),
    )
    crest = mirrored(FLOURISH)
    return sprite(
        width, height,
        box(x, y + 6, w, h, r, BLACK, filter=soft(6), opacity=0.7),
        box(x - 1, y - 1, w + 2, h + 2, r + 1, NAVY_DEEP),
        box(x, y, w, h, r, POLISHED),
        box(x + 4, y + 4, w - 8, h - 8, r - 4, down(GOLD_DARK, GOLD_LIGHT)),
        box(fx, fy, fw, fh, fr, felt_light("#17904c", centre=(0.5, 0.25), radius=0.8), stroke=UMBER),
        box(fx, fy, fw, fh, fr, suit_lattice(54, 15, WHITE), opacity=0.045),
        group(vignette(width, height, 0.5, centre=(0.5, 0.4), radius=0.7), mask=mask(felt)),
        group(box(fx - 6, fy - 4, fw + 12, fh + 14, fr + 4, "none", stroke=BLACK, stroke_width=10, filter=soft(4)),
              mask=mask(felt), opacity=0.55),
        group(box(fx + 10, fy + 10, fw - 20, fh - 20, fr - 6, "none", stroke=GOLD, stroke_width=1.5, opacity=0.75),
              box(fx + 15, fy + 15, fw - 30, fh - 30, fr - 9, "none", stroke=GOLD, stroke_width=0.8, opacity=0.45),
              mask=around_ornaments),
        *(ring(cx, cy, 21, GOLD, 1.2, opacity=0.6) for cx, cy, _, _ in corners),
        *(gold_suit(sign, cx, cy, turn) for cx, cy, sign, turn in corners),
        at(width / 2, fy + 16, crest, scale=1.3), at(width / 2, fy + fh - 16, crest, scale=1.3, turn=180),
        box(fx + 4, fy + 3, fw - 8, 2, 0, WHITE, opacity=0.18),
        box(x + r, y + 1, w - 2 * r, 1.5, 0, WHITE, opacity=0.6),
        glint(x + w - 30, y + 6, 14, GOLD_LIGHT, 0.9),
    )


def sprites():
    yield "hints/glow", hint_glow()
    yield "rules/felt_card", felt_card()
