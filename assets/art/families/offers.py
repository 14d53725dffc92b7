"""The offers: the wallet, the icons of the timed packs, the hero picture of each pack's popup, and the access pack
dressed as each of the six cities.

A hero stands on a burst of gold light, so that every offer reads as a prize at a glance; the lobby's own city
pictures and the treasure chest of the chip bonus are drawn again here rather than copied.
"""

import random

import icons
import inline
import lobby
import skylines
from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, POLISHED, UMBER, WHITE, darker, down,
    lighter, mask, outward, soft, sprite,
)
from overlays import chest
from scenery import card, contents, glint, lying, stack
from shapes import at, box, disc, glow, group, inside, line, oval, shape, sparkle, star, suit

HERO = (440, 360)
ICON = 170
RED = LACQUERS["red"]


def rays(x, y, radius, tips=20, strength=0.7):
    return group(star(0, 0, radius, radius * 0.55, outward((0, GOLD_LIGHT, strength), (0.6, GOLD, 0.2), (1, GOLD, 0)),
                      tips=tips), transform=f"translate({x} {y})")


def ribbon_band(width, height, fill=None):
    return box(-width / 2, -height / 2, width, height, 2, fill or down(GOLD_LIGHT, GOLD, GOLD_DARK), stroke=UMBER,
               stroke_width=1.5)


def gift(width=180, height=130):
    """A lacquered gift box with a gold ribbon and a bow; its base is centred on the origin."""
    light, body, deep = RED
    half = width / 2
    front = f"M{-half} {-height}H{half}V-8Q{half} 0 {half - 8} 0H{-half + 8}Q{-half} 0 {-half} -8Z"
    lid = box(-half - 10, -height - 34, width + 20, 40, 8, down(light, body, deep), stroke=darker(deep, 0.4),
              stroke_width=2)
    loop = "M0 0C-20-34-64-40-58-12C-54 6-20 4 0 0Z"
    bow = (at(0, -height - 34, shape(loop, down(GOLD_LIGHT, GOLD, GOLD_DARK), stroke=UMBER, stroke_width=1.8))
           + at(0, -height - 34, shape(loop, down(GOLD_LIGHT, GOLD, GOLD_DARK), stroke=UMBER, stroke_width=1.8),
                stretch=-1)
           + disc(0, -height - 36, 11, POLISHED, stroke=UMBER, stroke_width=1.5))
    return (
        oval(0, 2, half * 1.25, 14, BLACK, opacity=0.5, filter=soft(5))
        + shape(front, down(body, deep), stroke=darker(deep, 0.4), stroke_width=2)
        + inside(front, box(-half, -height, width, 30, 0, down((0, BLACK, 0.35), (1, BLACK, 0))),
                 suit("spades", -half * 0.55, -height * 0.45, 34, light, opacity=0.35),
                 suit("hearts", half * 0.55, -height * 0.45, 30, light, opacity=0.35))
        + at(0, -height / 2, ribbon_band(28, height))
        + lid
        + at(0, -height - 14, ribbon_band(30, 40))
        + line(f"M{-half - 4} {-height - 30}H{half + 4}", WHITE, 2, opacity=0.35)
        + bow
    )


def starter_hero():
    chance = random.Random(5)
    burst = "".join(at(chance.uniform(-150, 150), chance.uniform(-250, -170),
                       lying(chance.choice((5, 7, 11, 14, 17)), 0, 0, scale=0.5, tilt=0.7, thickness=7, seed=i),
                       turn=chance.uniform(-40, 40)) for i in range(7))
    return sprite(
        *HERO,
        rays(220, 150, 230), glow(220, 170, 190, "#ffe7a0", 0.45),
        at(220, 330, burst, gift(200, 140)),
        stack(14, 5, 70, 318, scale=0.55, seed=1), stack(17, 3, 370, 322, scale=0.55, seed=2),
        at(386, 104, icons.vip(), scale=0.62), at(60, 130, icons.chip(), scale=0.55),
        glint(110, 60, 20), glint(330, 40, 16), glint(220, 16, 12), glint(400, 220, 12),
    )


def golden_hero():
    return sprite(
        *HERO,
        rays(220, 160, 240, tips=24, strength=0.85), glow(220, 190, 200, "#ffd86a", 0.55),
        at(220, 248, chest(), scale=1.25),
        at(90, 110, icons.vip(), scale=0.7), at(352, 96, icons.chip(), scale=0.6),
        stack(17, 4, 56, 330, scale=0.5, seed=3), stack(11, 6, 388, 330, scale=0.5, seed=4),
        glint(150, 40, 18), glint(300, 30, 22), glint(410, 190, 12), glint(30, 200, 12),
    )


def higher_hero():
    arrow = "M-34 0V-120H-74L0-200L74-120H34V0Z"
    return sprite(
        *HERO,
        rays(220, 160, 230, tips=18), glow(220, 200, 190, "#ffe7a0", 0.4),
        stack(5, 3, 110, 320, scale=0.62, seed=5), stack(14, 6, 220, 324, scale=0.62, seed=6),
        stack(17, 10, 330, 328, scale=0.62, seed=7),
        at(220, 210, shape(arrow, BLACK, opacity=0.45, filter=soft(5), transform="translate(4 6)"),
           shape(arrow, down("#9dff7a", LACQUERS["green"][1], LACQUERS["green"][2]), stroke=darker("#1c5a12", 0.2),
                 stroke_width=3),
           shape("M-24-10V-126H-50L0-182Z", WHITE, opacity=0.22), scale=0.9),
        at(370, 90, icons.vip(), scale=0.6),
        glint(90, 80, 18), glint(300, 40, 16), glint(410, 250, 12),
    )


def rules_hero():
    cover = "M-120-80H110Q124-80 124-66V70Q124 84 110 84H-120Z"
    book = (
        oval(0, 96, 150, 16, BLACK, opacity=0.5, filter=soft(6))
        + box(-118, -72, 240, 160, 10, down(CREAM, "#d9c9a0"), stroke=UMBER, stroke_width=1.5)
        + line("M-110 76H118M-110 82H118", "#b8a57a", 1.5)
        + shape(cover, down("#2d56c8", "#16307a"), stroke=darker(NAVY_DEEP, 0.2), stroke_width=2)
        + inside(cover, box(-120, -80, 30, 170, 0, down("#1a3a94", "#0c1f56")),
                 box(-120, -80, 250, 40, 0, down((0, WHITE, 0.18), (1, WHITE, 0))))
        + box(-62, -48, 160, 100, 8, "none", stroke=BRASS, stroke_width=4)
        + suit("spades", 18, 2, 64, down(GOLD_LIGHT, GOLD, GOLD_DARK), stroke=UMBER, stroke_width=1.5)
        + line("M-112-70V84", GOLD, 3)
    )
    return sprite(
        *HERO,
        rays(220, 160, 220), glow(220, 180, 180, "#ffe7a0", 0.4),
        card("A", "hearts", 150, 130, scale=0.62, turn=-16), card("K", "spades", 290, 126, scale=0.62, turn=14),
        at(220, 230, book),
        at(368, 290, icons.chip(), scale=0.5), at(74, 292, icons.chip(), scale=0.45),
        glint(90, 50, 18), glint(350, 40, 16), glint(230, 20, 12),
    )


def icon_frame(*picture):
    """A small icon for the corner of the screen: a navy medallion with a gold rim, its picture spilling over."""
    c = ICON / 2
    return sprite(
        ICON, ICON,
        disc(c, c + 4, 70, BLACK, opacity=0.45, filter=soft(4)),
        disc(c, c, 70, POLISHED, stroke=UMBER, stroke_width=2),
        disc(c, c, 62, outward("#3556b8", (0.6, "#16266a"), NAVY_DEEP, centre=(0.5, 0.35), radius=0.7)),
        rays(c, c, 70, tips=16, strength=0.45),
        *picture,
        sparkle(ICON - 30, 26, 10, GOLD_LIGHT), sparkle(24, 50, 6, GOLD_LIGHT),
    )


def starter_icon():
    return icon_frame(at(ICON / 2, 138, gift(), scale=0.5))


def golden_icon():
    return icon_frame(at(ICON / 2, 106, chest(), scale=0.55))


def wallet():
    """A leather wallet stuffed with chips, its gold clasp shut."""
    leather = down("#8a4a24", (0.5, "#5e2c12"), "#3a1608")
    body = "M14 40H150Q162 40 162 52V126Q162 138 150 138H14Q2 138 2 126V52Q2 40 14 40Z"
    flap = "M2 52Q2 40 14 40H150Q162 40 162 52V78Q162 88 150 90H14Q2 88 2 78Z"
    return sprite(
        164, 144,
        oval(82, 138, 74, 8, BLACK, opacity=0.5, filter=soft(3)),
        at(52, 44, lying(17, 0, 0, scale=0.5, tilt=0.9, thickness=6, seed=1), turn=-18),
        at(84, 36, lying(7, 0, 0, scale=0.5, tilt=0.9, thickness=6, seed=2), turn=8),
        at(118, 46, lying(14, 0, 0, scale=0.5, tilt=0.9, thickness=6, seed=3), turn=22),
        shape(body, leather, stroke=UMBER, stroke_width=2),
        line("M10 48H154V130H10Z", "#c98a52", 1.4, stroke_dasharray="5 4", opacity=0.7),
        shape(flap, down("#a65a2c", "#6a3214"), stroke=UMBER, stroke_width=2),
        line("M10 50H154V82", "#e0a46a", 1.4, stroke_dasharray="5 4", opacity=0.6),
        box(108, 66, 54, 36, 10, POLISHED, stroke=UMBER, stroke_width=1.5),
        disc(132, 84, 8, down(GOLD_LIGHT, GOLD_DARK), stroke=UMBER, stroke_width=1.2),
        shape("M8 44H156Q150 52 140 52H24Q14 52 8 44Z", WHITE, opacity=0.12),
    )


def countdown_tab():
    """The tab that slides out from behind a pack's panel with its countdown."""
    return sprite(
        300, 120,
        box(4, 8, 292, 108, 20, BLACK, opacity=0.45, filter=soft(4)),
        box(2, 2, 296, 112, 20, BRASS, stroke=UMBER, stroke_width=1.5),
        box(8, 8, 284, 100, 15, down("#1d2f6e", NAVY_DEEP)),
        box(8, 8, 284, 40, 15, down((0, WHITE, 0.14), (1, WHITE, 0))),
        slice=(40, 40, 40, 40),
    )


def city_hero(city, width=560, height=300):
    """The city seen across the water at night, in the colours of its table, with its stakes stacked in front."""
    scale = width / (city.right - city.left) * 1.05
    placed = at(-city.left * scale, 232 - skylines.WATERLINE * scale, contents(skylines.skyline(city.scene)),
                scale=scale)
    sky = down(darker(city.felt, 0.75), (0.55, darker(city.felt, 0.35)), lighter(city.felt, 0.1))
    lit = box(0, 0, width, height, 0, down((0.2, lighter(city.light, 0.6)), (0.55, city.light),
                                          (0.8, lighter(city.felt, 0.25))), mask=mask(placed))
    chance = random.Random(city.name)
    stars = "".join(sparkle(chance.uniform(20, width - 20), chance.uniform(16, 110), chance.uniform(2, 5), WHITE,
                            opacity=chance.uniform(0.4, 0.9)) for _ in range(18))
    low, mid, high = city.chips
    picture = group(
        box(0, 0, width, height, 0, sky), stars, group(lit, filter=soft(6), opacity=0.5), lit,
        box(0, 236, width, 64, 0, down(darker(city.felt, 0.5), darker(city.felt, 0.8))),
        stack(low, 4, 70, 262, scale=0.55, seed=1), stack(mid, 7, 130, 272, scale=0.6, seed=2),
        stack(high, 5, width - 80, 268, scale=0.6, seed=3),
    )
    return (group(picture, mask=mask(box(0, 0, width, height, 28, WHITE)))
            + box(1.5, 1.5, width - 3, height - 3, 27, "none", stroke=BRASS, stroke_width=3))


def city_lights(city, width=560, height=300):
    """The city's lit faces alone, which blink over the picture."""
    scale = width / (city.right - city.left) * 1.05
    placed = at(-city.left * scale, 232 - skylines.WATERLINE * scale, contents(skylines.skyline(city.scene)),
                scale=scale)
    lit = box(0, 0, width, height, 0, down((0.2, GOLD_LIGHT), (0.7, lighter(city.light, 0.5))), mask=mask(placed))
    return group(lit, filter=soft(3)) + glint(width * 0.3, 70, 16) + glint(width * 0.72, 50, 12)


def sprites():
    yield "offers/starter_hero", starter_hero()
    yield "offers/golden_hero", golden_hero()
    yield "offers/higher_hero", higher_hero()
    yield "offers/rules_hero", rules_hero()
    yield "offers/starter_icon", starter_icon()
    yield "offers/golden_icon", golden_icon()
    yield "offers/wallet", wallet()
    yield "offers/countdown_tab", countdown_tab()
    for city in lobby.CITIES:
        yield f"offers/access_{city.name}", sprite(560, 300, city_hero(city))
        yield f"offers/access_{city.name}_lights", sprite(560, 300, city_lights(city))
