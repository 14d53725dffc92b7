"""The VIP screen: the six level cards in their metals, the badge's halo, the more-info tabs, the bar, the notice at
the table, the information pictures, the popup's strip with its flags and sparks, and the signs set in the cards'
text (the check mark, the green VIP token, the benefit icons and the dots).

The cards are drawn light, because the screen tints them: lime for the player's level, a faded white for the rest.
"""

import math

import icons
from badges import AMETHYST, BRONZE, DIAMOND, ICE, PLATINUM, RUBY, SILVER, YELLOW_GOLD, tone
from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY, NAVY_DEEP, POLISHED, UMBER, WHITE,
    across, darker, down, lighter, mask, mix, outward, soft, sprite,
)
from shapes import (
    at, box, dashes, disc, glow, group, line, mirrored, oval, polar, polygon, ring, shadow, shape, sparkle, star,
    suit, suit_lattice,
)

METALS = (BRONZE, SILVER, YELLOW_GOLD, PLATINUM, ICE, RUBY)
GEMS = (BRONZE, SILVER, YELLOW_GOLD, AMETHYST, DIAMOND, RUBY)
GREEN = LACQUERS["green"]
BLUE = LACQUERS["blue"]


def metal(tones):
    light, middle, dark = tones
    return down(lighter(light, 0.3), (0.3, light), (0.6, middle), (0.85, mix(middle, dark, 0.6)), dark)


# The cards.

def card(level):
    """A lacquered plate in the level's metal, with a suit lattice and a sheen across its top."""
    tones = METALS[level]
    width, height = 256, 160
    face = down("#a9bdf0", (0.45, "#7690d2"), "#4d66a8")
    return sprite(
        width, height,
        shadow(box(8, 10, width - 16, height - 16, 26, BLACK), drop=5, spread=5, opacity=0.75),
        box(6, 6, width - 12, height - 12, 26, darker(tones[2], 0.5)),
        box(7, 7, width - 14, height - 14, 25, metal(tones)),
        box(12, 12, width - 24, height - 24, 20, darker(tones[2], 0.35)),
        box(13, 13, width - 26, height - 26, 19, face),
        box(13, 13, width - 26, height - 26, 19, suit_lattice(34, 10, "#1c2c5c"), opacity=0.14),
        box(13, 13, width - 26, height - 26, 19, across((0, WHITE, 0), (0.5, WHITE, 0.25), (1, WHITE, 0))),
        box(16, 15, width - 32, 34, 16, down((0, WHITE, 0.7), (1, WHITE, 0))),
        box(18, 18, width - 36, height - 36, 16, "none", stroke=tones[1], stroke_width=1.5, opacity=0.7),
        *(disc(x, y, 3.2, metal(tones), stroke=darker(tones[2], 0.4), stroke_width=0.8)
          for x in (22, width - 22) for y in (22, height - 22)),
        slice=(56, 56, 56, 56),
    )


def badge_frame():
    """A lit laurel ring behind the badge of the player's level."""
    rays = "".join(
        shape(polygon([(0, 0), polar(84, turn - 4), polar(84, turn + 4)]), GOLD_LIGHT, opacity=0.18)
        for turn in range(0, 360, 20)
    )
    leaves = "".join(
        at(*polar(62, turn), shape("M0-9C6-4 6 4 0 9C-6 4-6-4 0-9Z", down(GREEN[0], GREEN[2]),
                                   stroke=darker(GREEN[2], 0.4), stroke_width=1), turn=turn + 90)
        for turn in range(-160, 161, 20) if abs(turn) > 15
    )
    return sprite(
        168, 168,
        glow(84, 84, 84, "#b6ff5a", 0.7),
        at(84, 84, rays),
        ring(84, 84, 62, down("#f4ffb8", "#6fd43a"), 6, filter=soft(1.2)),
        ring(84, 84, 62, lighter(GREEN[0], 0.4), 2.2),
        at(84, 84, leaves),
        sparkle(140, 34, 9, WHITE) + sparkle(28, 130, 6, "#e4ffb0"),
    )


def tab(colours, sign):
    """The more-info tab: a lacquered knob with a chevron, "more" pointing inwards or "less" back."""
    light, body, deep = colours
    chevron = "M-7-14L8 0L-7 14" if sign == "more" else "M7-14L-8 0L7 14"
    return sprite(
        88, 88,
        shadow(disc(44, 44, 36, BLACK), drop=3, spread=2),
        disc(44, 45, 37, UMBER),
        disc(44, 43, 37, POLISHED, stroke=UMBER, stroke_width=1),
        disc(44, 43, 31, outward(light, (0.55, body), deep, centre=(0.5, 0.25), radius=0.8),
             stroke=darker(deep, 0.4), stroke_width=1.5),
        oval(44, 29, 21, 11, GLOSS, opacity=0.55),
        at(44, 44, line(chevron, darker(deep, 0.5), 10), line(chevron, CREAM, 6.5)),
    )


def more_panel():
    return sprite(
        160, 160,
        shadow(box(8, 8, 144, 144, 22, BLACK), drop=4, spread=4, opacity=0.7),
        box(6, 6, 148, 148, 24, BRASS),
        box(9, 9, 142, 142, 21, down("#1c2f6c", (0.6, "#0f1b44"), "#0a1233")),
        box(9, 9, 142, 142, 21, suit_lattice(30, 8, "#9db8ff"), opacity=0.08),
        box(12, 11, 136, 30, 16, down((0, WHITE, 0.22), (1, WHITE, 0))),
        slice=(48, 48, 48, 48),
    )


def upgrade_arrow():
    arrow = "M0-20L18 0H8V18H-8V0H-18Z"
    return sprite(
        48, 48,
        shadow(at(24, 25, shape(arrow, BLACK)), drop=2, spread=1.5),
        at(24, 24, shape(arrow, down(GREEN[0], GREEN[2]), stroke=darker(GREEN[2], 0.5), stroke_width=2.5)),
        at(24, 24, shape("M0-15L11-3H4V2H-4V-3H-11Z", WHITE, opacity=0.35)),
    )


# The bar.

def bar_track():
    return sprite(
        96, 52,
        shadow(box(4, 6, 88, 42, 21, BLACK), drop=2, spread=2),
        box(2, 2, 92, 48, 24, BRASS),
        box(5, 5, 86, 42, 21, down("#050a1c", "#111e48")),
        box(7, 7, 82, 10, 6, BLACK, opacity=0.4, filter=soft(2)),
        slice=(26, 24, 26, 24),
    )


def bar_fill():
    return sprite(
        56, 28,
        box(0, 0, 56, 28, 14, down("#fff6c8", (0.35, "#ffd24a"), (0.8, "#e49a12"), "#b8700c")),
        box(6, 3, 44, 9, 4.5, WHITE, opacity=0.6),
        slice=(14, 13, 14, 13),
    )


def bar_notch():
    return sprite(8, 40, box(2, 0, 4, 40, 2, down(GOLD_LIGHT, GOLD_DARK)), box(2, 0, 1.5, 40, 0.75, WHITE, opacity=0.5))


# The information.

def info_icon():
    stencil = (disc(36, 17, 7.5, WHITE), box(29.5, 29, 13, 31, 4, WHITE), box(24, 29, 12, 6, 2, WHITE),
               box(24, 54, 24, 7, 2.5, WHITE))
    return icons.glyph(*stencil)


def medallion(colours, *picture):
    """A round picture in a gold rim, 128 across."""
    light, body, deep = colours
    return sprite(
        128, 128,
        shadow(disc(64, 64, 58, BLACK), drop=4, spread=3),
        disc(64, 66, 58, UMBER),
        disc(64, 64, 58, POLISHED, stroke=UMBER, stroke_width=1.2),
        disc(64, 64, 50, outward(light, (0.55, body), deep, centre=(0.5, 0.3), radius=0.8),
             stroke=darker(deep, 0.4), stroke_width=1.5),
        at(64, 64, *picture),
        shape("M18 52A47 47 0 0 1 110 52Q64 34 18 52Z", GLOSS, opacity=0.3),
    )


def info_points():
    return medallion(LACQUERS["purple"], at(0, 2, icons.vip(), scale=0.85), sparkle(30, -30, 8))


def info_earn():
    return medallion(
        GREEN,
        at(-12, 8, icons.chip(), scale=0.55), at(16, -4, icons.vip(), scale=0.55),
        at(22, 22, line("M0 14V-10M-10 0L0-12L10 0", WHITE, 6)),
    )


def info_period():
    days = "".join(box(-26 + 14 * (i % 4), -4 + 13 * (i // 4), 10, 9, 2, NAVY, opacity=0.8) for i in range(12))
    return medallion(
        BLUE,
        shadow(box(-34, -30, 68, 64, 8, BLACK), drop=2, spread=2),
        box(-34, -30, 68, 64, 8, down(WHITE, "#dfe6f5"), stroke=UMBER, stroke_width=1.5),
        box(-34, -30, 68, 18, 8, down("#ff6a5a", "#c41a2c")),
        box(-34, -20, 68, 8, 0, "#c41a2c"),
        *(box(x, -38, 7, 16, 3.5, BRASS, stroke=UMBER, stroke_width=1) for x in (-20, 13)),
        days,
        box(-26 + 14 * 3, -4 + 26, 10, 9, 2, "#c41a2c"),
    )


def backdrop_glow():
    """A soft throne-room light behind the cards."""
    return sprite(
        480, 224,
        glow(240, 100, 230, "#5f7fe0", 0.35),
        glow(240, 60, 150, GOLD, 0.12),
        *(at(240, -60, shape("M0 0L-24 320H24Z", down((0, GOLD_LIGHT, 0.12), (1, GOLD_LIGHT, 0))), turn=turn)
          for turn in (-36, -18, 0, 18, 36)),
        max_density=1,
    )


# The notice at the table.

def notice():
    outline = "M0 10H440Q466 10 474 34L500 84L474 134Q466 158 440 158H0Z"
    return sprite(
        520, 168,
        shadow(shape(outline, BLACK), drop=5, spread=5, opacity=0.7),
        shape(outline, BRASS),
        at(0, 0, shape("M0 15H438Q460 15 467 36L492 84L467 132Q460 153 438 153H0Z",
                       down("#2c4590", (0.5, "#172759"), "#0b1433"))),
        shape("M0 15H438Q460 15 467 36L476 54H0Z", GLOSS, opacity=0.2),
        box(0, 15, 520, 138, 0, suit_lattice(32, 9, "#9db8ff"), opacity=0.06,
            mask=mask(shape("M0 15H438Q460 15 467 36L492 84L467 132Q460 153 438 153H0Z", WHITE))),
        glow(80, 84, 80, "#ff6a5a", 0.25),
    )


def clock():
    hands = line("M0 0V-13M0 0L9 5", NAVY_DEEP, 4)
    return sprite(
        48, 48,
        shadow(disc(24, 25, 20, BLACK), drop=2, spread=1.5),
        disc(24, 24, 20, BRASS, stroke=UMBER, stroke_width=1.5),
        disc(24, 24, 15.5, down(WHITE, "#e5e9f2")),
        *(at(24, 24, disc(*polar(12.5, turn), 1.4, NAVY)) for turn in range(0, 360, 90)),
        at(24, 24, hands),
        disc(24, 24, 2.5, "#c41a2c"),
    )


# The popup's strip.

def strip():
    return sprite(
        300, 100,
        box(0, 0, 300, 100, 24, down("#050a1c", "#0f1b44")),
        box(0, 0, 300, 100, 24, suit_lattice(30, 8, "#9db8ff"), opacity=0.07),
        box(1, 1, 298, 98, 23, "none", stroke=GOLD, stroke_width=2, opacity=0.5),
        slice=(40, 40, 40, 40),
    )


def strip_edges():
    """Darkens the strip's two ends, so that the middle badge stands in the light."""
    return sprite(
        300, 100,
        box(0, 0, 300, 100, 24, across((0, NAVY_DEEP, 1), (0.28, NAVY_DEEP, 0), (0.72, NAVY_DEEP, 0),
                                       (1, NAVY_DEEP, 1))),
    )


def flag(level):
    """A pennant in the level's metal hanging behind the badge."""
    tones = METALS[level]
    gem = GEMS[level]
    cloth = "M-54-86H54V40L0 78L-54 40Z"
    return sprite(
        240, 240,
        at(120, 120,
           shadow(shape(cloth, BLACK), drop=4, spread=3),
           shape(cloth, down(mix(gem[1], gem[2], 0.3), darker(gem[2], 0.45)), stroke=darker(gem[2], 0.6),
                 stroke_width=2),
           shape("M-54-86H54V40L0 78L-54 40Z", across((0, BLACK, 0.35), (0.3, WHITE, 0.12), (0.5, BLACK, 0),
                                                     (1, BLACK, 0.35))),
           line("M-42-86V34L0 66L42 34V-86", metal(tones), 4),
           box(-62, -96, 124, 16, 6, metal(tones), stroke=darker(tones[2], 0.5), stroke_width=1.5),
           *(disc(x, -88, 4, tone(tones, 0.9)) for x in (-50, 50))),
    )


def sparks(level):
    """A burst of light for a level that was reached; the higher the level, the richer."""
    count = 6 + 2 * level
    tones = GEMS[level]
    parts = [glow(140, 140, 130, tone(tones, 0.8), 0.55)]
    for i in range(16):
        parts.append(at(140, 140, shape(polygon([(0, 0), polar(138, i * 22.5 - 3), polar(138, i * 22.5 + 3)]),
                                        GOLD_LIGHT, opacity=0.16)))
    for i in range(count):
        turn = i * 360 / count + 11
        reach = 108 if i % 2 else 124
        x, y = polar(reach, turn)
        parts.append(sparkle(140 + x, 140 + y, 13 if i % 2 else 9, WHITE if i % 3 else GOLD_LIGHT))
    return sprite(280, 280, *parts)


# Signs set in running text.

def check():
    mark = "M-14 1L-4 11L15-11"
    return sprite(
        48, 48,
        shadow(disc(24, 25, 19, BLACK), drop=2, spread=1.2),
        disc(24, 24, 19, down(GREEN[0], (0.5, GREEN[1]), GREEN[2]), stroke=darker(GREEN[2], 0.5), stroke_width=1.5),
        oval(24, 15, 12, 6, GLOSS, opacity=0.5),
        at(24, 24, line(mark, darker(GREEN[2], 0.5), 8), line(mark, WHITE, 5)),
    )


def green_vip():
    """The VIP token in lime, for the card of the player's level."""
    crown = "M-19 11L-24-12L-11-2L0-19L11-2L24-12L19 11Z"
    coin = (
        shadow(disc(0, 2, 43, BLACK), drop=2, spread=1.2)
        + disc(0, 3.5, 43, darker(GREEN[2], 0.3), stroke=UMBER, stroke_width=1.5)
        + disc(0, 0, 43, down("#f4ffb8", "#8be85a", "#2f8a1c"), stroke=darker(GREEN[2], 0.5), stroke_width=1.5)
        + disc(0, 0, 34, outward("#6fd43a", "#0f5a1a", centre=(0.5, 0.3), radius=0.75), stroke=darker(GREEN[2], 0.5),
               stroke_width=2)
        + shadow(shape(crown, BLACK), drop=2, spread=1)
        + at(0, 2, shape(crown, down("#fbffe0", "#d8ff8a"), stroke=darker(GREEN[2], 0.5), stroke_width=2),
             box(-20, 12.5, 40, 7, 3, "#d8ff8a", stroke=darker(GREEN[2], 0.5), stroke_width=1.5))
        + shape("M-39-8A40 40 0 0 1 39-8Q0-24-39-8Z", GLOSS, opacity=0.45)
    )
    return sprite(48, 48, at(24, 23.5, coin, scale=0.52))


def piggy_stencil():
    return (
        oval(38, 40, 23, 17, WHITE),
        shape("M22 28L20 14L32 24Z", WHITE, stroke=WHITE, stroke_width=3),
        box(24, 50, 8, 12, 3, WHITE), box(42, 50, 8, 12, 3, WHITE),
        box(58, 34, 9, 12, 4, WHITE),
        box(32, 24, 14, 4, 2, BLACK),
        disc(28, 36, 2.6, BLACK),
        line("M15 38Q9 36 10 30", WHITE, 4),
    )


def house_stencil():
    return (
        shape("M36 10L63 33H55V60H17V33H9Z", WHITE, stroke=WHITE, stroke_width=3),
        box(31, 42, 10, 18, 2, BLACK),
        box(46, 16, 7, 12, 1, WHITE),
    )


def rent_stencil():
    coin = "".join(oval(36, 56 - 8 * i, 20, 6.5, WHITE, stroke=BLACK, stroke_width=2.5) for i in range(4))
    return (coin, oval(36, 24, 20, 6.5, WHITE, stroke=BLACK, stroke_width=2.5),
            line("M52 12V24M46 18H58", WHITE, 5))


def table_stencil():
    return (
        shape("M8 30Q36 8 64 30V46Q36 66 8 46Z", WHITE),
        shape("M16 34Q36 18 56 34V42Q36 56 16 42Z", BLACK),
        box(28, 26, 16, 22, 3, WHITE, transform="rotate(-12 36 37)"),
    )


def bonus_stencils():
    guide = icons.guide_stencils()
    return {
        "table": table_stencil(),
        "rent": rent_stencil(),
        "piggy": piggy_stencil(),
        "shop": guide["shop"],
        "mission": guide["mission"],
        "ad": guide["ad"],
        "estate": house_stencil(),
    }


def bonus_icon(colours, stencil):
    light, body, deep = colours
    return sprite(
        48, 48,
        shadow(disc(24, 25, 21, BLACK), drop=2, spread=1.2),
        disc(24, 24, 21, POLISHED, stroke=UMBER, stroke_width=1),
        disc(24, 24, 18, outward(light, (0.55, body), deep, centre=(0.5, 0.25), radius=0.8),
             stroke=darker(deep, 0.4), stroke_width=1),
        at(7.5, 7.5, icons.inked(72, icons.GLYPH_EDGING, *stencil), scale=33 / 72),
        oval(24, 14, 12, 5, GLOSS, opacity=0.35),
    )


def dot(colours):
    light, body, deep = colours
    return sprite(24, 24, disc(12, 12, 7, down(light, body, deep), stroke=darker(deep, 0.4), stroke_width=1),
                  disc(10, 9.5, 2.5, WHITE, opacity=0.7))


def sprites():
    for level in range(6):
        yield f"vip/card_{level}", card(level)
        yield f"vip/flag_{level}", flag(level)
        yield f"vip/sparks_{level}", sparks(level)
    yield "vip/badge_frame", badge_frame()
    yield "vip/tab_more", tab(BLUE, "more")
    yield "vip/tab_more_green", tab(GREEN, "more")
    yield "vip/tab_less", tab(BLUE, "less")
    yield "vip/tab_less_green", tab(GREEN, "less")
    yield "vip/more_panel", more_panel()
    yield "vip/upgrade", upgrade_arrow()
    yield "vip/bar_track", bar_track()
    yield "vip/bar_fill", bar_fill()
    yield "vip/bar_notch", bar_notch()
    yield "vip/info_icon", info_icon()
    yield "vip/info_points", info_points()
    yield "vip/info_earn", info_earn()
    yield "vip/info_period", info_period()
    yield "vip/backdrop_glow", backdrop_glow()
    yield "vip/notice", notice()
    yield "vip/clock", clock()
    yield "vip/strip", strip()
    yield "vip/strip_edges", strip_edges()
    yield "check/check", check()
    yield "vip_green/vip_green", green_vip()
    for name, stencil in bonus_stencils().items():
        yield f"bonus_icons/{name}", bonus_icon(BLUE, stencil)
        yield f"bonus_icons/{name}_green", bonus_icon(GREEN, stencil)
    yield "dots/blue", dot(BLUE)
    yield "dots/green", dot(GREEN)
