"""The pictures of the VIP bundles, the leave-table offer and the out-of-chips offer, and the chip and VIP signs
set in their amounts."""

import icons
import inline
from drawing import (
    BLACK, BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, UMBER, WHITE, darker, down, lighter, outward, soft, sprite,
)
from kit import well
from scenery import glint, lying, stack
from shapes import at, box, disc, glow, group, line, oval, shape, star

GEMS = {
    "ruby": ("#ff8a94", "#e0203a", "#7a0818"),
    "amethyst": ("#e2a8ff", "#9b3ee8", "#43107a"),
    "sapphire": ("#9fd8ff", "#2f7fe8", "#0e3680"),
    "emerald": ("#a6f5b0", "#1fb35a", "#0a5a2a"),
}


def gem(name, x, y, size, turn=0):
    """A cut stone seen from above, its table catching the light."""
    light, body, deep = GEMS[name]
    outline = "M-1 -0.55L-0.5-1H0.5L1-0.55L0 1Z"
    return at(
        x, y,
        shape(outline, BLACK, opacity=0.45, filter=soft(0.08), transform="translate(0.06 0.12)"),
        shape(outline, down(light, (0.45, body), deep), stroke=darker(deep, 0.3), stroke_width=0.05),
        shape("M-0.5-1L-0.25-0.55H0.25L0.5-1Z", lighter(light, 0.3), opacity=0.8),
        shape("M-1-0.55H1L0 1Z", down((0, WHITE, 0.25), (1, WHITE, 0)), opacity=0.6),
        line("M-0.25-0.55L0 1L0.25-0.55", deep, 0.04, opacity=0.6),
        scale=size, turn=turn,
    )


def rays(x, y, radius, colour=GOLD_LIGHT, tips=18, opacity=0.7):
    return at(x, y, star(0, 0, radius, radius * 0.55,
                         outward((0, colour, opacity), (0.55, colour, opacity * 0.35), (1, colour, 0)), tips=tips))


def token(kind, x, y, scale, turn=0):
    return at(x, y, icons.vip() if kind == "vip" else icons.chip(), scale=scale, turn=turn)


# The VIP bundles grow from one large coin to a crowned hoard.
HEROES = (
    {"coins": ((250, 262, 2.9, 0),), "gems": (("amethyst", 120, 380, 30, -14), ("ruby", 392, 372, 26, 18)),
     "crown": None, "glints": ((150, 130, 26), (372, 178, 18), (250, 92, 14))},
    {"coins": ((142, 318, 1.7, -14), (358, 318, 1.7, 14), (250, 250, 2.5, 0)),
     "gems": (("amethyst", 92, 420, 30, -12), ("ruby", 410, 418, 30, 16), ("sapphire", 250, 432, 24, 0)),
     "crown": None, "glints": ((118, 176, 24), (392, 170, 24), (250, 96, 16), (60, 320, 12))},
    {"coins": ((110, 356, 1.5, -18), (390, 356, 1.5, 18), (180, 300, 1.8, -8), (320, 300, 1.8, 8),
               (250, 262, 2.3, 0)),
     "gems": (("amethyst", 66, 440, 30, -12), ("ruby", 438, 436, 32, 16), ("sapphire", 168, 444, 24, 6),
              ("emerald", 336, 446, 24, -8)),
     "crown": (250, 96, 1.35), "glints": ((96, 204, 26), (410, 196, 26), (250, 28, 18), (40, 340, 14),
                                          (462, 300, 14))},
)


def crown(x, y, scale):
    outline = "M-80 30L-96-44L-44-8L0-70L44-8L96-44L80 30Z"
    return at(
        x, y,
        shape(outline, BLACK, opacity=0.5, filter=soft(6), transform="translate(0 8)"),
        shape(outline, BRASS, stroke=UMBER, stroke_width=3),
        shape("M-80 30L-96-44L-44-8L0-70L44-8L96-44L80 30Z", down((0, WHITE, 0.35), (0.5, WHITE, 0)),
              opacity=0.7),
        box(-84, 26, 168, 24, 8, BRASS, stroke=UMBER, stroke_width=3),
        *(disc(px, py, 9, down(GOLD_LIGHT, GOLD), stroke=UMBER, stroke_width=2)
          for px, py in ((-96, -44), (0, -70), (96, -44))),
        gem("ruby", 0, 6, 20), gem("sapphire", -46, 14, 14), gem("emerald", 46, 14, 14),
        scale=scale,
    )


def vip_hero(size):
    hero = HEROES[size]
    return sprite(
        500, 500,
        oval(250, 462, 200, 26, BLACK, opacity=0.5, filter=soft(14)),
        *(gem(name, x, y, s, turn) for name, x, y, s, turn in hero["gems"][:2]),
        *(token("vip", x, y, scale, turn) for x, y, scale, turn in hero["coins"]),
        *(gem(name, x, y, s, turn) for name, x, y, s, turn in hero["gems"][2:]),
        crown(*hero["crown"]) if hero["crown"] else "",
    )


def vip_hero_shine(size):
    """The hero's light alone, which blinks over it."""
    hero = HEROES[size]
    x, y = hero["coins"][-1][:2]
    return sprite(
        500, 500,
        glow(x, y, 150 + 30 * size, "#fff2c0", 0.55),
        *(glint(gx, gy, radius) for gx, gy, radius in hero["glints"]),
    )


def spotlight():
    return sprite(
        500, 500,
        glow(250, 250, 250, "#a04ff0", 0.55),
        rays(250, 250, 250, tips=20, opacity=0.45),
        glow(250, 250, 170, "#ffe7a0", 0.4),
        max_density=1,
    )


def vip_offer(size):
    """One, two or three VIP coins fanned out, beside the amount."""
    placings = (((85, 88, 0.92, 0),), ((62, 96, 0.78, -14), (108, 80, 0.82, 10)),
                ((46, 104, 0.7, -18), (124, 104, 0.7, 18), (85, 78, 0.8, 0)))[size]
    return sprite(170, 170, glow(85, 88, 85, "#c06bff", 0.45),
                  *(token("vip", x, y, scale, turn) for x, y, scale, turn in placings))


def arrow():
    """A fat arrow that climbs from left to right."""
    body = "M-150 40Q-40 40 40-40L20-58L110-74L92 16L72-2Q-20 90-150 90Z"
    return (
        shape(body, BLACK, opacity=0.45, filter=soft(6), transform="translate(0 8)")
        + shape(body, down("#a6f56e", "#35b02f", "#0f6a22"), stroke="#0a4a18", stroke_width=4)
        + line("M-146 48Q-36 46 44-34", WHITE, 5, opacity=0.45)
    )


def leave_table():
    return sprite(
        560, 300,
        glow(280, 150, 260, "#ffe7a0", 0.45),
        rays(280, 160, 280, tips=22, opacity=0.35),
        oval(280, 272, 230, 22, BLACK, opacity=0.5, filter=soft(10)),
        stack(14, 4, 120, 262, scale=0.95, seed=1), stack(11, 3, 178, 272, scale=0.85, seed=2),
        at(300, 178, arrow(), scale=0.9),
        stack(17, 9, 392, 262, scale=1.05, seed=3), stack(16, 7, 462, 270, scale=0.95, seed=4),
        stack(19, 5, 332, 282, scale=0.85, seed=5),
        lying(20, 214, 86, scale=0.55, tilt=0.7, turn=-24, seed=6), lying(18, 520, 90, scale=0.5, tilt=0.7,
                                                                         turn=28, seed=7),
        glint(430, 40, 24), glint(96, 130, 16), glint(530, 180, 14), glint(250, 34, 12),
    )


def card():
    """The recess that each offer of the out-of-chips popup sits in, with a warm light at its top."""
    return sprite(
        96, 96,
        well(96, 96, 18, down("#1d2f6a", (0.5, "#101c46"), "#0a1232")),
        box(3, 3, 90, 40, 16, down((0, "#ffd27a", 0.16), (1, "#ffd27a", 0))),
        box(1.5, 1.5, 93, 92, 17, "none", stroke=down((0, GOLD_LIGHT, 0.55), (1, GOLD_DARK, 0.25)), stroke_width=2),
        slice=(34, 34, 34, 34),
    )


def pile(towers, loose, sparks):
    return sprite(
        300, 240,
        glow(150, 130, 140, "#ffe7a0", 0.4),
        oval(150, 214, 130, 16, BLACK, opacity=0.5, filter=soft(8)),
        *(stack(number, count, x, y, scale=scale, seed=i) for i, (number, count, x, y, scale) in enumerate(towers)),
        *(lying(number, x, y, scale=0.5, tilt=0.6, turn=turn, seed=i) for i, (number, x, y, turn) in enumerate(loose)),
        *(glint(x, y, r) for x, y, r in sparks),
    )


def free_chips():
    play = "M-10-15L18 0L-10 15Z"
    badge = at(214, 74,
               disc(0, 4, 40, BLACK, opacity=0.45, filter=soft(4)),
               disc(0, 0, 40, down("#8be85a", "#35b02f", "#0f6a22"), stroke="#0a4a18", stroke_width=3),
               oval(0, -16, 26, 12, WHITE, opacity=0.3),
               shape(play, WHITE, stroke=WHITE, stroke_width=4))
    return sprite(
        300, 240,
        glow(150, 130, 140, "#b8ff9a", 0.35),
        oval(140, 214, 110, 14, BLACK, opacity=0.5, filter=soft(8)),
        stack(7, 5, 96, 206, scale=1.0, seed=1), stack(11, 3, 164, 214, scale=0.9, seed=2),
        lying(5, 210, 200, scale=0.7, seed=3),
        badge,
        glint(60, 70, 16), glint(262, 150, 12),
    )


def gold_wheel():
    return sprite(
        300, 240,
        rays(150, 118, 150, tips=20, opacity=0.5),
        glow(150, 118, 120, "#ffe7a0", 0.5),
        oval(150, 226, 90, 10, BLACK, opacity=0.5, filter=soft(6)),
        at(150, 120, icons.gold_wheel(), scale=2.3),
        glint(58, 52, 18), glint(252, 70, 14), glint(236, 196, 12),
    )


def sprites():
    yield "bonus_offers/spotlight", spotlight()
    for size in range(3):
        yield f"bonus_offers/vip_hero_{size}", vip_hero(size)
        yield f"bonus_offers/vip_hero_shine_{size}", vip_hero_shine(size)
        yield f"bonus_offers/vip_offer_{size}", vip_offer(size)
    yield "bonus_offers/leave_table", leave_table()
    yield "bonus_offers/card", card()
    yield "bonus_offers/free_chips", free_chips()
    yield "bonus_offers/chips_small", pile(((11, 4, 120, 200, 1.0), (14, 3, 184, 208, 0.9)), ((7, 232, 196, 20),),
                                          ((70, 80, 16), (240, 90, 12)))
    yield "bonus_offers/chips_medium", pile(
        ((14, 5, 90, 196, 0.95), (16, 7, 150, 190, 1.0), (17, 4, 210, 200, 0.95), (11, 2, 122, 214, 0.85)),
        ((18, 248, 206, 18), (7, 46, 208, -14)), ((52, 60, 18), (250, 70, 14), (150, 36, 10)))
    yield "bonus_offers/chips_large", pile(
        ((17, 6, 66, 196, 0.9), (18, 9, 124, 186, 1.0), (19, 10, 184, 186, 1.0), (20, 6, 240, 196, 0.9),
         (16, 3, 150, 214, 0.85)),
        ((20, 40, 214, -18), (17, 266, 214, 22), (19, 98, 70, -30)), ((40, 56, 20), (262, 50, 18), (150, 20, 12),
                                                                         (280, 140, 12)))
    yield "bonus_offers/gold_wheel", gold_wheel()
