"""The six cities, in white at several strengths.

A scene is painted in opaque greys, so that near things hide far ones, and then used as a mask. Its origin is the middle
of the waterline, and y points up.
"""

import random

from drawing import BLACK, WHITE, across, clip, down, mask, sprite, tile
from shapes import (
    SUITS, at, box, disc, group, inside, line, mirrored, oval, polar, ring, shape, sparkle, star, suit, through,
)

WIDTH, HEIGHT, WATERLINE = 1400, 400, 344
DARK, FAR, MID, SHADE, LIT = "#242424", "#404040", "#787878", "#b8b8b8", WHITE


def spaced(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def block(x, y, width, height, tone):
    """A rectangle standing on (x, y)."""
    return box(x - width / 2, y, width, height, 0, tone)


def turned(half, tone=LIT, shade=SHADE):
    """A symmetrical building, lit from the left, from the outline of its right half."""
    side = shape(half + "H0Z", "inherit")
    return group(side, fill=tone, transform="translate(0.3 0) scale(-1 1)") + group(side, fill=shade)


def arches(x, y, span, count, width, height, tone=DARK):
    centres = spaced(x - span / 2, x + span / 2, count) if count > 1 else [x]
    half = width / 2
    return shape("".join(f"M{c - half:.1f} {y}v{height - half}a{half} {half} 0 0 0 {width} 0V{y}Z" for c in centres),
                 tone)


def floors(outline, step, tone=MID):
    """Rules storeys across a shape."""
    return shape(outline, tile(8, step, box(0, 0, 8, 2, 0, tone)))


def highrise(x, width, height, tone, pane, crown=0):
    chance = random.Random(x * 1000 + height)
    columns = spaced(x - width / 2 + 7, x + width / 2 - 7, max(2, width // 9))
    panes = "".join(f"M{c - 2:.1f} {y}h4v5h-4Z" for c in columns for y in range(8, height - 9, 10)
                    if chance.random() < 0.72)
    steps = (block(x, height + 8 * i - 1, width * (0.7 - 0.25 * i), 9, tone) for i in range(crown))
    return block(x, 0, width, height, tone) + "".join(steps) + shape(panes, pane) + (
        block(x, height, 2, 38, tone) if crown > 1 else "")


def district(seed, left, right, low, high):
    """A row of distant buildings."""
    chance, parts = random.Random(seed), []
    while left < right:
        width = chance.randint(26, 50)
        parts.append(highrise(left + width // 2, width, chance.randint(low, high), FAR, "#626262", chance.randrange(3)))
        left += width + chance.randint(-3, 7)
    return "".join(parts)


def palm(x, height, lean):
    frond = "M0 0Q20 19 44-6L36-1L35-6L29 2L27-4L22 4L19-3L14 3L11-2Z"
    crown = mirrored(*(at(0, 0, shape(frond, LIT), turn=turn, scale=scale)
                       for turn, scale in ((-36, 0.75), (-4, 1), (30, 0.92), (62, 0.68))))
    tree = (shape(f"M-4 0Q-3 {height * 0.6} {lean - 2} {height}h4Q3 {height * 0.6} 4 0Z", LIT)
            + at(lean, height, crown, scale=height / 115, turn=-lean / 2))
    return at(x, 0, group(tree, stroke=DARK, stroke_width=3), tree)


def trees(left, right):
    chance = random.Random(left)
    return "".join(disc(x, chance.uniform(3, 13), chance.uniform(8, 14), chance.choice((MID, "#969696")))
                   for x in range(left, right, 11))


def wheel(x, radius):
    rim = [polar(radius, 360 * i / 28) for i in range(28)]
    hub = radius + 20
    return at(
        x, hub,
        line("".join(through(((0, 0), point)) for point in rim), SHADE, 1),
        ring(0, 0, radius, LIT, 3.5), ring(0, 0, radius - 9, SHADE, 2),
        line(through(polar(radius - 9 * (i % 2), 360 * i / 56) for i in range(57)), SHADE, 1.3),
        *(oval(px * (1 + 7 / radius), py * (1 + 7 / radius), 7, 4.5, LIT) for px, py in rim),
        line(f"M{-radius / 3} {-hub}L0 0L{radius / 3} {-hub}", LIT, 6), disc(0, 0, 10, LIT), disc(0, 0, 4, MID),
    )


def fireworks(x, y, radius):
    rays = (through((polar(radius * 0.3, 20 * i), polar(radius * (0.85 - i % 2 * 0.22), 20 * i))) for i in range(18))
    return at(x, y, line("".join(rays), MID, 1.8), *(disc(*polar(radius, 40 * i), 2, SHADE) for i in range(9)))


def cloud(x, y, scale):
    return at(x, y, shape("M-60 0Q-56 13-38 11Q-32 30-10 24Q8 40 26 19Q46 22 48 8Q62 9 66 0Z", FAR), scale=scale)


def yacht(x, scale):
    return at(
        x, -14,
        shape("M-62 0H48L76 21L-66 15Z" "M-52 17L42 20L22 34H-46Z" "M-38 35H14L0 47H-32Z" "M-24 48h10l-9 13h-5Z", LIT,
              stroke=DARK, stroke_width=3, paint_order="stroke"),
        shape("M-38 23H29L21 30H-38ZM-26 38H5L-1 44H-26Z", DARK),
        *(disc(port, 10, 2, DARK) for port in range(-40, 50, 14)),
        scale=scale,
    )


def sailing_boat(x, scale):
    return at(x, -12, shape("M-28 0H24L36 10H-34ZM-3 15V104Q-26 60-33 15ZM2 14V92Q30 52 34 14Z", LIT, stroke=DARK,
                            stroke_width=3, paint_order="stroke"), scale=scale)


def clock_tower():
    return (
        turned("M0 0H20V168L25 174V218H19V232H21L10 258V270H12L2 298V318")
        + line("".join(f"M{x} 12V164" for x in (-11, 0, 11)), MID, 3, "butt", stroke_dasharray="25 6")
        + block(0, 170, 46, 2, MID) + disc(0, 196, 18, DARK) + disc(0, 196, 15, LIT)
        + line("M0 208V196L8 191", DARK, 2.4) + arches(0, 220, 26, 5, 3.5, 10) + arches(0, 259, 11, 3, 3, 9)
        + mirrored(shape("M21 218h5l-2 22Z", SHADE))
    )


def parliament():
    pinnacles = shape("".join(f"M{x - 3} 66h6l-3 20Z" for x in range(-110, 120, 20)), SHADE)
    tower = (turned("M0 0H26V150L22 178L18 154H1V196") + arches(0, 104, 26, 3, 7, 36) + arches(0, 62, 26, 3, 7, 30)
             + arches(0, 0, 0, 1, 22, 46))
    return (
        at(10, 0, turned("M0 0H13V100L8 108L1 158", SHADE, MID)) + block(0, 0, 240, 76, MID)
        + block(0, 0, 240, 66, SHADE) + pinnacles
        + arches(0, 10, 220, 23, 4.5, 20) + arches(0, 38, 220, 23, 4.5, 20) + at(-130, 0, tower)
    )


def tower_bridge():
    tower = (
        turned("M0 0H32V20H24V166L20 190L16 168L3 202L1 216") + arches(0, 22, 0, 1, 22, 40)
        + "".join(arches(0, y, 20, 3, 5.5, 18) + block(0, y - 7, 48, 2, MID) for y in (76, 108, 140))
    )
    hangers = "".join(f"M{104 + 120 * t:.0f} 34V{140 - 176 * t + 84 * t * t:.0f}" for t in spaced(0.1, 0.9, 8))
    return mirrored(
        line("M0 136H60M0 150H60", LIT, 3.5), line(through((10 * i, 136 + 14 * (i % 2)) for i in range(7)), SHADE, 2),
        line("M104 140Q164 52 224 48M104 126Q160 40 224 48", LIT, 2.5), line(hangers, SHADE, 1.5),
        shape("M0 37H250V29H60V14Q34 30 0 31Z", LIT), at(228, 0, turned("M0 0H12V60L0 80"), arches(0, 38, 0, 1, 8, 16)),
    ) + at(-80, 0, tower) + at(80, 0, tower)


def london():
    gherkin = "M-22 0C-40 80-22 140 0 164C22 140 40 80 22 0Z"
    spirals = mirrored(line("".join(f"M-40 {y}l80 80" for y in range(-60, 170, 22)), FAR, 2))
    cathedral = (turned("M0 0H56V58H36V96H32C32 122 18 134 7 138V154L1 164V178", SHADE, MID)
                 + arches(0, 66, 56, 8, 4, 24) + arches(0, 12, 88, 8, 5, 34))
    return (
        cloud(-440, 250, 1), cloud(300, 280, 0.8), district(1, -700, 700, 40, 100),
        at(560, 0, turned("M0 0H36L6 262L3 240V250", MID, FAR)),
        at(172, 0, shape(gherkin, MID), inside(gherkin, spirals)),
        at(100, 0, cathedral), wheel(-78, 128), at(-400, 0, parliament()), at(-262, 0, clock_tower()),
        trees(-230, 130), at(350, 0, tower_bridge()),
    )


def casino():
    tower = (
        turned("M0 0H27V150H31V156H22V186H25V191H20C22 212 10 220 6 224V236L1 246V264")
        + arches(0, 160, 24, 3, 7, 22) + disc(0, 205, 4, DARK) + arches(0, 84, 0, 1, 20, 44)
        + arches(0, 14, 0, 1, 20, 46) + block(0, 138, 54, 2, MID) + mirrored(shape("M24 156h7l-3 24Z", SHADE))
    )
    wing = (
        shape("M120 96L134 122H250V96Z", MID), block(190, 0, 150, 96, SHADE), block(190, 92, 154, 5, LIT),
        arches(178, 14, 78, 4, 14, 34), arches(178, 58, 78, 4, 12, 26),
        *(disc(x, 108, 4, LIT) for x in (152, 178, 204)),
        at(262, 0, turned("M0 0H30V104H33V109H27C27 134 10 142 3 144L0 164"), arches(0, 14, 0, 1, 22, 38),
           arches(0, 62, 22, 2, 11, 30)),
    )
    ribs = mirrored(line("M20 150Q20 198 5 214M42 150Q42 194 8 214", FAR, 1.5))
    return (
        mirrored(*wing) + turned("M0 140H62C62 186 36 208 11 215V230H14L2 244L0 266", SHADE, "#969696") + ribs
        + block(0, 0, 150, 132, LIT) + shape("M-76 132V142H-40Q-26 146-22 158A24 24 0 0 0 22 158Q26 146 40 142H76V132Z",
                                             LIT)
        + disc(0, 152, 14, DARK) + disc(0, 152, 11, LIT) + line("M0 160V152H6", DARK, 2) + block(0, 128, 140, 2, MID)
        + arches(0, 80, 88, 3, 26, 42) + arches(0, 10, 88, 3, 26, 44) + shape("M-68 60H68L56 72H-56Z", MID)
        + line("M-22 80V124M22 80V124M-22 10V56M22 10V56", SHADE, 5, "butt")
        + at(-96, 0, tower) + at(96, 0, tower) + block(0, 0, 200, 8, SHADE)
    )


def montecarlo():
    chance = random.Random(5)
    villas = (
        at(side * x + chance.randint(-12, 12), y + chance.randint(-7, 7), block(0, 0, 36, 26, MID),
           shape("M-21 26H21L12 35H-12Z", "#969696"), arches(0, 9, 20, 3, 5, 11))
        for y, nearest in ((112, 470), (76, 400), (40, 350), (5, 330))
        for x in range(nearest, 700, 52) for side in (-1, 1)
    )
    hills = "M-700 0V200L-610 236L-540 246L-470 212L-400 196L-320 140L-100 90L200 110L330 150L420 206L500 222L560 254"
    return (
        shape(hills + "L640 230L700 200V0Z", down(DARK, FAR)), cloud(-280, 262, 0.9), cloud(290, 276, 0.7), *villas,
        at(0, 0, casino(), scale=1.14), palm(-370, 150, -12), palm(-414, 108, -16), palm(366, 146, 12),
        palm(410, 104, 14), yacht(-500, 1.1), yacht(440, 0.85), sailing_boat(550, 1.2),
    )


def neon_sign():
    lozenge = "M0 74L92 112Q104 122 92 132L0 170L-92 132Q-104 122-92 112Z"
    lamps = (disc(x, 160, 13, LIT, stroke=DARK, stroke_width=2) + disc(x, 160, 6, MID) for x in spaced(-72, 72, 7))
    return (
        line("M-38 0V214H-12V0", SHADE, 6, "butt") + shape(lozenge, LIT, stroke=DARK, stroke_width=3)
        + at(0, 122 * 0.13, line(lozenge, DARK, 4, stroke_dasharray="0 9"), scale=0.87) + "".join(lamps)
        + "".join(suit(name, x, 120, 25, DARK, 180) for name, x in zip(SUITS, spaced(-42, 42, 4)))
        + star(-25, 216, 22, 7, LIT, tips=8) + star(-25, 216, 36, 7, LIT, tips=4, stroke=DARK)
    )


def lasvegas():
    pyramid = "M-135 0L0 165L135 0Z"
    needle = (turned("M0 0H24Q6 110 9 226L28 246V254H23V264H14V278H5L1 334") + block(0, 247, 48, 4, DARK)
              + line("M0 0V222", MID, 3))
    iron_tower = (
        turned("M0 44Q26 42 34 0H56Q36 34 30 58H35V66H27L18 110H22V117H15Q7 170 5 214H9V224H4L0 254")
        + line(through((side * (21 - 2.4 * i), 68 + 10 * i) for i, side in enumerate((1, -1, 1, -1, 1))), MID, 2)
        + line(through(((-1) ** i * (11 - i), 120 + 10 * i) for i in range(9)), MID, 2) + block(0, 55, 60, 3, MID)
    )
    hotel = "M-110 0V128Q0 150 110 128V0Z"
    jets = (line(f"M{x} 0Q{x} {h} {x * 1.18} {h}", LIT, 2.5, stroke_dasharray="30 4 8 4 3 4")
            for x, h in zip(spaced(-84, 84, 13), (30, 42, 56, 46, 66, 82, 100, 82, 66, 46, 56, 42, 30)))
    return (
        district(2, -700, 700, 60, 150), fireworks(-210, 272, 44), fireworks(130, 290, 34), fireworks(470, 280, 38),
        at(-410, 0, shape("M-2 160L-14 340H14L2 160Z", down(SHADE, BLACK)), turned("M0 0H135L0 165"),
           floors(pyramid, 12), shape("M-20 140H20L0 165Z", LIT)),
        at(-190, 0, turned("M0 0H22V160H14V170Q12 184 0 190", SHADE, MID), shape(hotel, MID),
           shape(hotel, tile(10, 12, box(3, 3, 4, 6, 0, DARK))), *jets),
        wheel(490, 84), highrise(270, 54, 168, MID, LIT, 2), at(196, 0, iron_tower), at(350, 0, needle),
        at(18, 0, neon_sign(), scale=1.18), palm(-560, 110, -10), palm(112, 76, 8), palm(-76, 72, -6),
        palm(600, 100, 10),
    )


def pine(x, height, tone):
    tree = turned("M0 0H3V12H26L14 32H21L10 54H15L6 76H9L0 100", tone, MID)
    return at(x, 0, tree, scale=height / 100)


def mountain(x, height, spread):
    return group(
        shape("M-100 0L-58 44L-48 41L-22 80L-14 79L0 100L20 74L28 76L56 38L66 40L100 0Z", down(DARK, "#5c5c5c")),
        shape("M0 100L20 74L28 76L56 38L66 40L100 0H24L6 34L14 52L2 72Z", down(DARK, "#363636")),
        shape("M0 100L-14 79L-22 80L-34 62L-20 68L-16 58L-6 71L2 62L2 76Z", SHADE),
        shape("M0 100L20 74L28 76L38 62L24 67L18 58L10 69L2 62Z", MID),
        transform=f"translate({x} 0) scale({spread / 100} {height / 100})",
    )


def reno():
    span = "M-200 104Q0 208 200 104"
    pillar = (turned("M0 0H22V14H16V140H21V148H12L0 164") + disc(0, 170, 8, LIT)
              + line("M-7 22V134M7 22V134", DARK, 4.5, stroke_dasharray="0 10"))
    medallions = (
        disc(x, y, 29, LIT, stroke=DARK, stroke_width=3) + ring(x, y, 24, MID, 1.5) + suit(name, x, y, 32, DARK, 180)
        for name, x, y in zip(SUITS, spaced(-90, 90, 4), (194, 204, 204, 194))
    )
    return (
        block(0, 0, 300, 150, FAR),
        *(mountain(*peak) for peak in ((-210, 290, 250), (230, 270, 260), (-440, 300, 270), (470, 316, 280))),
        district(3, -190, 170, 36, 70), highrise(-290, 70, 150, MID, LIT, 1), highrise(-362, 56, 104, MID, DARK),
        highrise(296, 62, 164, MID, LIT, 2), at(384, 0, turned("M0 0H56C56 50 30 72 0 74", SHADE, MID),
                                                floors("M-56 0C-56 98 56 98 56 0Z", 12, FAR)),
        line(span, DARK, 50, "butt"), line(span, LIT, 44, "butt"), line(span, FAR, 16, "butt"),
        line(span, LIT, 8, stroke_dasharray="0 14"),
        *(at(0, y, line(span, MID, 4, stroke_dasharray="0 9")) for y in (-16, 16)),
        line("M-120 168Q0 330 120 168", SHADE, 4), star(0, 282, 44, 11, LIT, tips=12, stroke=DARK),
        disc(0, 282, 8, MID), block(0, 220, 5, 40, SHADE), *medallions, at(-204, 0, pillar), at(204, 0, pillar),
        *(pine(side * x, height, LIT) for side in (-1, 1)
          for x, height in ((470, 104), (520, 132), (566, 92), (612, 116), (660, 84))),
        pine(-424, 72, SHADE),
    )


def supertree(x, height):
    branches = "".join(f"M{end / 9:.1f} 0V56Q{end / 8:.1f} 84 {end:.1f} 100" for end in spaced(-44, 44, 9))
    return at(x, 0, line(branches, LIT, 1.8), oval(0, 100, 45, 4, "none", stroke=LIT, stroke_width=2),
              line("M-22 86H22", SHADE, 2), scale=height / 100)


def merlion():
    body = ("M-26 22C-46 30-50 54-38 68Q-36 52-24 48Q-28 74-24 92Q-34 112-20 130Q-4 146 14 136L22 128L33 124V115L22 112"
            "L30 106L20 99Q28 70 22 46Q18 26 6 22Z")
    scales = "".join(f"M{x} {y}q4-7 8 0" for row, y in enumerate(range(36, 84, 9))
                     for x in range(-18 + row % 2 * 4, 12, 9))
    return (
        line("M32 112Q96 128 132 0", SHADE, 4) + line("M32 112Q84 116 114 0", SHADE, 2, stroke_dasharray="9 6")
        + shape(body, LIT, stroke=DARK, stroke_width=4, paint_order="stroke") + line(scales, MID, 1.5)
        + line("M4 132Q-6 112 10 94M-6 132Q-16 110-2 90M-15 126Q-23 108-13 90", MID, 2) + disc(15, 124, 2.3, DARK)
        + shape("M-44 0H36L30 14Q20 26 8 19Q-4 28-16 19Q-30 27-38 14Z", SHADE)
    )


def singapore():
    slab = "M-14 0H36V236H-26Q-20 130-14 0Z"
    tower = (shape("M-62 0Q-28 90-34 236H-20V130Q-28 50-44 0Z", SHADE) + shape(slab, LIT) + floors(slab, 9)
             + block(33, 0, 7, 236, SHADE) + line("M-16 236v9M22 236v9", SHADE, 4))
    petals = (at(0, 14, shape("M-8 0Q-22 40-13 78L13 70Q18 36 8 0Z", tone, stroke=DARK, stroke_width=2), turn=turn,
                 scale=scale)
              for turn, scale, tone in ((8, 0.85, SHADE), (-26, 0.72, SHADE), (38, 1.05, LIT), (-58, 0.8, LIT),
                                        (68, 1.1, LIT)))
    return (
        cloud(330, 290, 0.8), cloud(-300, 290, 0.7), district(4, -700, -240, 90, 200), district(5, 200, 700, 30, 70),
        highrise(-520, 48, 226, MID, LIT, 2), highrise(-380, 44, 200, MID, DARK, 1), wheel(480, 96),
        block(0, 0, 330, 26, MID), *(at(x, 0, tower) for x in (-116, 4, 124)),
        trees_on_deck(), shape("M-176 264H226Q206 246 160 244H-150Q-172 248-176 264Z", LIT),
        line("M-166 256H200", MID, 1.5), at(-226, 0, *petals, block(0, 0, 36, 20, SHADE)),
        supertree(236, 128), supertree(312, 92), supertree(366, 62), at(-456, 0, merlion(), scale=1.1),
        trees(200, 420),
    )


def trees_on_deck():
    return (block(-110, 264, 40, 11, SHADE) + block(120, 264, 40, 11, SHADE)
            + "".join(block(x, 264, 1.5, 9, SHADE) + oval(x, 274, 6, 3.5, SHADE) for x in range(-72, 90, 17)))


def lotus_tower():
    petals = (
        shape(f"M0 70H{14 + 3 * i}C{16 + 3 * i} 150 {reach - 26} {top - 56} {reach} {top}"
              f"Q{reach - 40} {top - 22} 0 {top - 80}Z", tone, stroke=DARK, stroke_width=2)
        for i, reach, top, tone in ((1, 38, 308, SHADE), (2, 68, 282, LIT), (3, 88, 244, SHADE), (4, 92, 198, LIT))
    )
    core = "M-15 70V270Q-13 300 0 322Q13 300 15 270V70Z"
    bulb = oval(0, 50, 84, 48, LIT, stroke=DARK, stroke_width=2)
    facets = mirrored(line("".join(f"M{x} 0l100 100" for x in range(-180, 90, 20)), MID, 1.6))
    return (
        mirrored(*petals) + shape(core, LIT, stroke=DARK, stroke_width=2) + floors(core, 8) + block(0, 318, 2, 20, LIT)
        + bulb + group(facets, clip_path=clip(bulb)) + block(0, 0, 190, 16, SHADE) + arches(0, 0, 160, 11, 8, 12)
    )


def church_front():
    columns = "".join(f"M{x} 16V84" for x in (-64, -56, -26, -19, 19, 26, 56, 64))
    return (
        turned("M0 0H92V6H84V12H72V88L68 102L64 88H58Q48 96 46 116L43 128L40 116H28V142H33L1 164V178")
        + line(columns, MID, 2, "butt") + arches(0, 14, 82, 3, 17, 30) + arches(0, 56, 82, 3, 15, 26)
        + arches(0, 93, 0, 1, 12, 19) + arches(0, 121, 0, 1, 10, 16) + disc(0, 151, 3.5, DARK)
        + line("M-72 50H72M-66 87H66M-40 116H40M-28 142H28", MID, 2, "butt") + block(0, 170, 11, 2.5, LIT)
    )


def junk(x):
    sail = shape("M-20 0L-30 44L8 74Q26 36 22 0Z", LIT, stroke=DARK, stroke_width=2) + line(
        "M-23 13L22 15M-26 26L21 32M-28 37L16 51", MID, 1.6)
    return at(x, -14, at(-40, 24, sail, scale=0.6), at(38, 20, sail, scale=0.7), at(0, 20, sail),
              shape("M-44 0H40Q58 8 66 24Q0 10-62 28Z", LIT, stroke=DARK, stroke_width=2))


def macau():
    needle = (turned("M0 0H17Q8 90 7 214L27 230V238H31V243H22V254H12V264H4L1 336") + block(0, 231, 48, 4, DARK)
              + block(0, 246, 36, 3, DARK))
    stays = "".join(f"M0 {128 - i * 7}L{reach} 34" for i, reach in enumerate(range(84, 10, -14)))
    pylon = mirrored(line(stays, SHADE, 1.2)) + line("M-7 0L-3 134H3L7 0", LIT, 4)
    return (
        fireworks(170, 274, 42), fireworks(-440, 256, 38), fireworks(480, 240, 30), district(6, -700, 330, 50, 140),
        highrise(-152, 56, 172, MID, LIT, 1), highrise(150, 60, 150, MID, DARK, 2), lotus_tower(),
        at(-310, 0, church_front(), scale=1.15), trees(-560, -410), at(290, 0, needle),
        at(420, 0, pylon), at(580, 0, pylon), line("M310 26Q500 42 700 28", LIT, 6), junk(196), palm(-470, 96, -8),
    )


def skyline(scene):
    chance = random.Random(len(scene))
    ripples = "".join(f"M{chance.gauss(-30, 300):.0f} {-y}h{chance.randint(16, 84)}"
                      for y in range(11, 52, 7) for _ in range(13))
    stars = (sparkle(chance.uniform(-620, 620), chance.uniform(200, 332), chance.uniform(3, 7), MID) for _ in range(22))
    picture = group(
        *stars, line(ripples, SHADE, 2), group(*scene, clip_path=clip(box(-700, -16, WIDTH, HEIGHT, 0, BLACK))),
        transform=f"translate({WIDTH / 2} {WATERLINE}) scale(1 -1)",
    )
    fades = (across((0, BLACK), (0.15, BLACK, 0), (0.85, BLACK, 0), (1, BLACK)), down((0.86, BLACK, 0), (1, BLACK)))
    stencil = mask(picture, *(box(0, 0, WIDTH, HEIGHT, 0, fade) for fade in fades))
    return sprite(WIDTH, HEIGHT, box(0, 0, WIDTH, HEIGHT, 0, WHITE, mask=stencil))


def sprites():
    for city in (london, montecarlo, lasvegas, reno, singapore, macau):
        yield f"skylines/{city.__name__}", skyline(city())
