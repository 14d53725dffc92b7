"""The lobby: its room, its header, and the tall card of each city, with the glow and lock that mark it open or shut.

Every city card comes from one template. The code letters the city's name in the band at the top and the stakes on the
plate in the lower quarter, so both are left plain.
"""

import random

import skylines
from drawing import (
    BLACK, BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY, NAVY_DEEP, POLISHED, UMBER, WHITE, across, clip, darker, down,
    effect, lighter, mask, mix, soft, sprite, tile,
)
from scenery import beams, contents, felt_light, stack, vignette
from shapes import at, box, disc, glow, group, line, mirrored, polar, shape, sparkle, suit_lattice

CARD_WIDTH, CARD_HEIGHT = 440, 680
# The card's outer edge, and the picture within its gold frame.
BODY = (6, 4, 428, 668, 30)
PICTURE = (14, 12, 412, 652, 23)
NAME_BAND = 92  # below the picture's top edge
PLATE = (30, 512, 380, 144, 20)
WATERLINE = 404
RAIL = f"M{PICTURE[0]} 470Q220 436 {PICTURE[0] + PICTURE[2]} 470"  # the felt's far edge


class City:
    def __init__(self, name, felt, light, chips, window):
        self.name, self.felt, self.light, self.chips = name, felt, light, chips
        self.scene = getattr(skylines, name)()
        # The part of the skyline's width that fills the card.
        self.left, self.right = window


# The felt and print colours are the table's; the chips are those of its stakes.
CITIES = (
    City("london", "#2453c4", "#8fb0ff", (1, 3, 2), (392, 1192)),
    City("montecarlo", "#b01c36", "#ff97a6", (2, 1, 4), (320, 1080)),
    City("lasvegas", "#1f93cc", "#a5e0ff", (8, 11, 9), (270, 1120)),
    City("reno", "#d05c18", "#ffc08f", (10, 8, 12), (360, 1040)),
    City("singapore", "#7436b4", "#d2a8ff", (16, 14, 15), (190, 1070)),
    City("macau", "#17904c", "#98e8b8", (17, 19, 16), (290, 1050)),
)

# Makes any trace of a stencil fully white, for a solid silhouette.
FILLED = effect('<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 0"/>')


def rounded(frame, fill, **style):
    x, y, width, height, radius = frame
    return box(x, y, width, height, radius, fill, **style)


def city_skyline(city):
    """The city in its colours: dark shapes, lit faces and a haze of their light, standing on the waterline."""
    scale = PICTURE[2] / (city.right - city.left)
    placed = at(PICTURE[0] - city.left * scale, WATERLINE - skylines.WATERLINE * scale,
                contents(skylines.skyline(city.scene)), scale=scale)
    lit = box(0, 0, CARD_WIDTH, CARD_HEIGHT, 0,
              down((0.22, lighter(city.light, 0.7)), (0.4, lighter(city.light, 0.2)), (0.56, city.light),
                   (0.62, lighter(city.felt, 0.2))),
              mask=mask(placed))
    return (
        box(0, 0, CARD_WIDTH, CARD_HEIGHT, 0, darker(city.felt, 0.72), mask=mask(group(placed, filter=FILLED)))
        + group(lit, filter=soft(6), opacity=0.4)
        + lit
    )


def sky(city):
    chance = random.Random(city.name)
    stars = (sparkle(chance.uniform(24, 416), chance.uniform(120, 300), chance.uniform(2.5, 6), WHITE,
                     opacity=chance.uniform(0.35, 0.8)) for _ in range(16))
    pattern = box(0, 0, CARD_WIDTH, CARD_HEIGHT, 0, suit_lattice(64, 17, city.light), opacity=0.09,
                  mask=mask(box(0, 0, CARD_WIDTH, CARD_HEIGHT, 0, down((0.1, WHITE), (0.62, BLACK)))))
    return (
        box(0, 0, CARD_WIDTH, CARD_HEIGHT, 0,
            down((0.05, mix(NAVY_DEEP, city.felt, 0.2)), (0.3, mix(NAVY, city.felt, 0.45)),
                 (0.5, darker(city.felt, 0.22)), (0.59, mix(city.felt, city.light, 0.15)),
                 (0.62, darker(city.felt, 0.4)), (1, darker(city.felt, 0.8))))
        + pattern
        + glow(220, 60, 330, city.light, 0.32)
        + beams(220, -40, (-26, 0, 26), 520, 150, lighter(city.light, 0.5), 0.16, spread=12)
        + "".join(stars)
        + glow(220, WATERLINE - 10, 240, city.light, 0.22)
    )


def felt(city):
    """The table's felt behind its padded rail, lit from above."""
    cloth = f"{RAIL}V{CARD_HEIGHT}H{PICTURE[0]}Z"
    steps = [i / 8 for i in range(8)]
    cushion = "".join(line(RAIL, mix("#140b0a", "#5a423c", step ** 0.8), 26 * (1 - step), "butt",
                           transform=f"translate(0 {-3 * step:g})") for step in steps)
    return (
        shape(cloth, felt_light(city.felt, centre=(0.5, 0.05), radius=0.9))
        + shape(cloth, tile(4, 4, box(0, 0, 2, 2, 0, BLACK), box(2, 2, 2, 2, 0, BLACK)), opacity=0.05)
        + at(0, 40, line(RAIL, GOLD_LIGHT, 1.6, opacity=0.45))
        + at(0, 14, line(RAIL, BLACK, 24, filter=soft(6), opacity=0.6))
        + cushion
        + line(RAIL, lighter(city.light, 0.4), 2, opacity=0.35, transform="translate(0 -12)")
        + at(0, 13, line(RAIL, BRASS, 3))
    )


def chips_on_felt(city):
    low, high, side = city.chips
    return (
        stack(low, 5, 64, 500, scale=0.5, seed=1) + stack(side, 3, 108, 512, scale=0.44, seed=2)
        + stack(high, 7, 376, 502, scale=0.5, seed=3)
    )


def plate(city):
    x, y, width, height, radius = PLATE
    tint = darker(city.felt, 0.68)
    return (
        box(x, y + 5, width, height, radius, BLACK, filter=soft(6), opacity=0.7)
        + box(x, y, width, height, radius, BRASS)
        + box(x + 2.5, y + 2.5, width - 5, height - 5, radius - 2.5,
              down((0, mix(tint, "#2c3f7c", 0.5), 0.94), (0.45, mix(tint, "#0d1638", 0.6), 0.94), (1, "#050a1e", 0.96)),
              stroke=NAVY_DEEP)
        + box(x + 4.5, y + 4.5, width - 9, height - 9, radius - 4.5, "none",
              stroke=down((0, WHITE, 0.28), (0.3, WHITE, 0.03), (1, WHITE, 0.05)), stroke_width=1.6)
        + box(x + 10, y + 10, width - 20, height - 20, radius - 9, "none", stroke=GOLD, stroke_width=1, opacity=0.25)
    )


def name_band(city):
    x, y, width, _, _ = PICTURE
    bottom = y + NAME_BAND
    rule = f"M{x + 24} {bottom}H{x + width - 24}"
    jewel = shape("M0-8L7 0L0 8L-7 0Z", POLISHED, stroke=UMBER, stroke_width=1)
    return (
        box(x, y, width, NAME_BAND + 14, 0, down((0, BLACK, 0.62), (0.82, BLACK, 0.5), (1, BLACK, 0)))
        + box(x, y, width, NAME_BAND, 0, down((0, darker(city.felt, 0.7), 0.75), (1, darker(city.felt, 0.5), 0.6)))
        + box(x, bottom - 1, width, 2, 0, BLACK, opacity=0.5)
        + line(rule, GOLD, 5, filter=soft(3), opacity=0.6)
        + line(rule, across((0, GOLD_DARK, 0), (0.2, GOLD), (0.5, GOLD_LIGHT), (0.8, GOLD), (1, GOLD_DARK, 0)), 2.4)
        + at(x + width / 2, bottom, jewel)
        + mirrored(at(x + width / 2 + 17, bottom, jewel, scale=0.5), axis=x + width / 2)
    )


def frame():
    x, y, width, height, radius = BODY
    px, py, pw, ph, pr = PICTURE
    return (
        box(x, y, width, height, radius, down(GOLD_LIGHT, (0.18, "#f7d36e"), (0.5, "#c48a24"), (0.8, GOLD), "#7a4c0e"),
            stroke=UMBER, stroke_width=1.2)
        + box(x + 1.5, y + 1.5, width - 3, height - 3, radius - 1.5, "none",
              stroke=down((0, WHITE, 0.8), (0.1, WHITE, 0.1), (0.9, WHITE, 0), (1, WHITE, 0.3)), stroke_width=1.4)
        + box(px - 4, py - 4, pw + 8, ph + 8, pr + 4, down("#7a4c0e", GOLD_DARK, (0.8, GOLD), GOLD_LIGHT))
        + box(px - 1, py - 1, pw + 2, ph + 2, pr + 1, UMBER)
    )


def city_card(city):
    x, y, width, height, radius = BODY
    px, py, pw, _, _ = PICTURE
    return sprite(
        CARD_WIDTH, CARD_HEIGHT,
        box(x + 2, y + 6, width - 4, height - 4, radius, BLACK, filter=soft(3), opacity=0.6),
        frame(),
        group(
            sky(city), city_skyline(city), felt(city), chips_on_felt(city),
            vignette(CARD_WIDTH, CARD_HEIGHT, 0.45, centre=(0.5, 0.4), radius=0.8),
            rounded(PICTURE, "none", stroke=BLACK, stroke_width=16, filter=soft(6), opacity=0.7),
            shape(f"M{px} 300L300 {py}H180L{px} 180Z", WHITE, opacity=0.045),
            name_band(city), plate(city),
            clip_path=clip(rounded(PICTURE, BLACK)),
        ),
        rounded(PICTURE, "none", stroke=down((0, GOLD_LIGHT, 0.2), (1, GOLD_LIGHT, 0.7)), stroke_width=1.2),
    )


def card_glow():
    """Warm light spilling from behind a card that sits in its middle."""
    margin = 30
    x, y, width, height, radius = BODY
    x, y = x + margin, y + margin
    hole = mask(box(0, 0, 500, 740, 0, WHITE), box(x + 3, y + 3, width - 6, height - 6, radius - 3, BLACK))
    return sprite(
        500, 740,
        group(
            box(x - 10, y - 10, width + 20, height + 20, radius + 10, "#ffb43c", filter=soft(14), opacity=0.8),
            box(x - 4, y - 4, width + 8, height + 8, radius + 4, GOLD, filter=soft(6)),
            box(x - 1, y - 1, width + 2, height + 2, radius + 1, "none", stroke=GOLD_LIGHT, stroke_width=4,
                filter=soft(2)),
            mask=hole,
        ),
    )


def card_lock():
    shackle = "M62 112V78A38 38 0 0 1 138 78V112"
    body = (34, 106, 132, 112, 22)
    keyhole = "M100 136A14 14 0 0 1 108 161L113 190H87L92 161A14 14 0 0 1 100 136Z"
    return sprite(
        200, 240,
        group(line(shackle, BLACK, 26), rounded(body, BLACK), filter=soft(5), opacity=0.7, transform="translate(0 6)"),
        line(shackle, down((0, GOLD, 0.7), (1, GOLD_DARK, 0.5)), 25),
        line(shackle, down("#3a4466", "#161c33"), 21),
        line("M71 104V78A29 29 0 0 1 100 49", WHITE, 3, opacity=0.18),
        rounded(body, down((0, GOLD_LIGHT, 0.8), (0.5, GOLD, 0.5), (1, GOLD_DARK, 0.6))),
        rounded((36, 108, 128, 108, 20), down("#313b5e", (0.45, "#1a2140"), "#0a0e20")),
        rounded((40, 112, 120, 40, 16), down((0, WHITE, 0.16), (1, WHITE, 0.02))),
        rounded((46, 118, 108, 88, 12), "none", stroke=GOLD, stroke_width=1.2, opacity=0.3),
        shape(keyhole, "#03050d", stroke=down((0, BLACK, 0.5), (1, GOLD, 0.6)), stroke_width=2),
    )


def fans(size, colour, width=1.2):
    """An art-deco wallpaper of overlapping fans, each of rings and rays, in rows shifted by half a fan."""
    half = size / 2
    rays = "".join(
        "M0 0L{:.2f} {:.2f}".format(*polar(half, 180 + 180 * i / 8)) for i in range(1, 8)
    )
    fan = (
        shape(f"M{-half} 0A{half} {half} 0 0 1 {half} 0Z", down("#1a2b66", "#0c1638"))
        + line(f"M{-half} 0A{half} {half} 0 0 1 {half} 0", colour, width * 1.6)
        + line(rays, colour, width * 0.8, opacity=0.7)
        + "".join(line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", colour, width) for r in (half * 0.72, half * 0.45))
        + disc(0, 0, half * 0.1, colour)
    )
    spots = ((half, half), (0, half * 2), (size, half * 2), (half, half * 3), (0, 0), (size, 0))
    order = sorted(spots, key=lambda spot: spot[1])
    return tile(size, size, *(at(x, y, fan) for x, y in order))


def room():
    width, height = 1920, 1080
    chance = random.Random(9)
    lamps = (300, 960, 1620)
    wall_light = mask(
        box(0, 0, width, height, 0, down((0, WHITE, 0.35), (0.6, WHITE, 0.1), (0.85, BLACK))),
        *(glow(x, 160, 560, WHITE, 0.9) for x in lamps),
    )
    chevrons = tile(48, 46, line("M0 42L24 8L48 42", GOLD, 2), line("M12 42L24 24L36 42", GOLD, 1.4),
                    disc(24, 4, 2.5, GOLD))
    frieze = (
        box(0, 120, width, 76, 0, down("#0b1433", "#16265a"))
        + box(0, 150, width, 46, 0, chevrons, opacity=0.55)
        + box(0, 196, width, 3, 0, BRASS)
        + box(0, 199, width, 24, 0, down((0, BLACK, 0.55), (1, BLACK, 0)))
    )
    wainscot = (
        box(0, 870, width, 210, 0, down("#0a1230", "#03060f"))
        + box(0, 866, width, 4, 0, BRASS)
        + box(0, 870, width, 30, 0, down((0, BLACK, 0.6), (1, BLACK, 0)))
        + "".join(box(x, 906, 200, 150, 8, "none", stroke=GOLD, stroke_width=1.5, opacity=0.18)
                  for x in range(-60, width, 240))
    )
    sconces = "".join(
        at(x, 199,
           glow(0, 30, 150, "#ffd98a", 0.6), glow(0, 24, 46, WHITE, 0.8),
           shape("M-44 0H44L30 18Q0 28-30 18Z", POLISHED, stroke=UMBER, stroke_width=1.2),
           line("M-30 6H30M-20 13H20", UMBER, 1.2, opacity=0.6),
           shape("M-26 20Q0 30 26 20Q0 25-26 20Z", GOLD_LIGHT))
        for x in lamps
    )
    sparkles = "".join(sparkle(chance.uniform(0, width), chance.uniform(230, 840), chance.uniform(3, 7), GOLD_LIGHT,
                               opacity=chance.uniform(0.2, 0.5)) for _ in range(30))
    return sprite(
        width, height,
        box(0, 0, width, height, 0, down("#1d3170", (0.45, "#13225a"), (0.8, "#0a1434"), NAVY_DEEP)),
        box(0, 0, width, height, 0, fans(120, GOLD, 1.4), opacity=0.4, mask=wall_light),
        *(glow(x, 120, 620, "#ffc45e", 0.28) for x in lamps),
        *(beams(x, 100, (-16, 0, 16), 900, 200, "#ffdf9a", 0.16, spread=14) for x in lamps),
        sparkles,
        frieze,
        sconces,
        wainscot,
        vignette(width, height, 0.7, centre=(0.5, 0.4), radius=0.8),
        max_density=1,
    )


def header():
    width, height = 1920, 150
    return sprite(
        width, height,
        box(0, 124, width, 26, 0, down((0, BLACK, 0.65), (0.4, BLACK, 0.25), (1, BLACK, 0))),
        box(0, 0, width, 126, 0, NAVY_DEEP),
        box(0, 0, width, 120, 0, down("#2a4290", (0.5, "#172a62"), "#0c1636")),
        box(0, 0, width, 120, 0, fans(80, GOLD, 1.2), opacity=0.07),
        box(0, 0, width, 48, 0, down((0, WHITE, 0.1), (1, WHITE, 0))),
        box(0, 113, width, 1.2, 0, GOLD, opacity=0.35),
        box(0, 120, width, 5, 0, BRASS),
        box(0, 120, width, 1.2, 0, GOLD_LIGHT, opacity=0.8),
        slice=(64, 0, 64, 0),
    )


def sprites():
    yield "lobby/backdrop", room()
    yield "lobby/header", header()
    for city in CITIES:
        yield f"lobby/card_{city.name}", city_card(city)
    yield "lobby/card_glow", card_glow()
    yield "lobby/card_lock", card_lock()
