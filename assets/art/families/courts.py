"""The double-headed jack, queen and king. Each is drawn once from the waist up and turned about the centre."""

from collections import namedtuple

from drawing import FOIL, GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter, linear, mix, tile
from shapes import around, at, box, disc, flipped, group, inside, line, mirrored, shape, suit

OUTLINE = "#2a1a22"
SKIN, SKIN_SHADE, BLUSH, LIPS = "#fcdfc2", "#e9b48e", "#f08a7c", "#c4283a"
ERMINE, STEEL, LEAF, WOOD = "#fffdf6", "#e4ebf3", "#2f8a48", "#8a5226"

Livery = namedtuple("Livery", "robe lining hair beard eyes faces_right")
LIVERIES = {
    "hearts": Livery("#cb1c33", "#23408f", "#e9b23e", "#f1e9dc", "#3c62b4", False),
    "diamonds": Livery("#e0541c", "#8c1230", "#a8481e", "#c97a30", "#4a7a3c", True),
    "spades": Livery("#23408f", "#b81a30", "#3d3446", "#c9ced9", "#566a8c", True),
    "clubs": Livery("#15724c", "#5a2a80", "#7a4726", "#7a5236", "#6a4a24", False),
}

# The picture's frame steps around the two corner indices.
FRAME = "M-19-79H50Q54-79 54-75V7Q54 11 50 11H27Q23 11 23 15V75Q23 79 19 79H-50Q-54 79-54 75V-7Q-54-11-50-11H-27" \
        "Q-23-11-23-15V-75Q-23-79-19-79Z"
MANTLE = "M-2-33C-12-29-24-26-31-18C-38-12-46-4-50 12L50-8C48-22 34-29 18-33Z"


def gem(x, y, radius, colour):
    return disc(x, y, radius, colour) + disc(x - radius / 3, y - radius / 3, radius / 3, "#fff", stroke="none")


def rod(outline, colour, width):
    """A thick line with the same ink edge as the filled shapes."""
    return line(outline, OUTLINE, width + 1.2) + line(outline, colour, width)


# Heads are drawn large, in three-quarter view facing left, with the origin between the ears at eye level.

def eye(x, width, iris, lashes):
    lid = "M-8 1Q-1-7 8 0"
    return group(
        shape(lid + "Q1 5.5-8 1Z", "#fff", stroke_width=0.7),
        disc(-0.8, -0.2, 3.3, iris, stroke="none"),
        disc(-0.8, -0.2, 1.7, OUTLINE, stroke="none"),
        disc(-2, -1.2, 0.8, "#fff", stroke="none"),
        line(lid + ("l3-2" if lashes else ""), OUTLINE, 2.3 if lashes else 1.9),
        transform=f"translate({x} -1) scale({width / 16:g} 1)",
    )


def visage(livery, jaw, brow_width, lashes=False):
    return (
        shape("M-9 28L-10 54Q4 66 22 52L19 16Z", SKIN)
        + shape("M-9 34V47Q10 48 19 30V16Z", SKIN_SHADE, stroke="none")
        + shape(f"M-25-34C-29-20-28-10-26-3C-29 6-28 14{jaw}L30-34Z", "url(#skin)")
        + group(disc(12, 14, 7, BLUSH), disc(-21, 13, 4.5, BLUSH), stroke="none", opacity=0.33)
        + eye(-17, -12, livery.eyes, lashes) + eye(9, 16, livery.eyes, lashes)
        + line("M-24-10Q-17-15-10-10M0-10Q9-17 20-10", darker(livery.hair, 0.45), brow_width)
        + line("M-8-5C-8 3-11 8-13 14Q-11 18-6 17.5M-3 17Q0 16-1 13", mix(OUTLINE, SKIN_SHADE, 0.3), 1.3)
    )


def king_head(livery):
    hair, strand = livery.beard, darker(livery.beard, 0.35)
    return (
        shape("M-27-28C-38-14-34 2-39 16C-45 30-34 40-22 34H24C38 44 52 32 45 16C39 2 46-14 33-28Z", hair)
        + line("M36-14C39-2 35 8 40 20C43 29 35 33 32 28M-32-8C-31 4-33 12-35 20Q-36 28-30 28", strand, 1.2)
        + visage(livery._replace(hair=hair), "-23 26C-14 46 22 40 27 14", 3.6)
        + shape("M-27 10C-24 20-18 24-7 22C8 24 20 20 25 4V-24H32C34 0 36 22 26 40C20 54 6 58-6 68C-14 58-24 52-27 38"
                "Q-31 24-27 10Z", hair)
        + line("M-21 38Q-19 48-14 53M-11 42Q-11 52-6 60M0 42Q1 50-1 56M10 39Q11 47 7 52M20 31Q21 39 16 46", strand, 1.2)
        + shape("M-14 28Q-7 38 2 28Z", "#c9605a", stroke_width=1)
        + shape("M-7 20C-14 17-18 27-29 22C-27 33-13 33-7 26C0 33 17 34 20 21C9 28 3 16-7 20Z", lighter(hair, 0.2))
        + at(2, 0,
             shape("M-28-36C-36-72 36-72 28-36Z", "url(#robe)"),
             shape("M-30-32L-41-62L-27-49L-20-67L-9-50L0-69L9-50L20-67L27-49L41-62L30-32Z", FOIL),
             mirrored(disc(41, -63, 3.6, ERMINE), disc(20, -68, 3.6, ERMINE), gem(19, -47, 2.6, livery.lining)),
             disc(0, -70, 4.2, ERMINE),
             shape("M0-57L4.5-49L0-41L-4.5-49Z", livery.robe, stroke_width=1),
             shape("M-33-35Q0-43 33-35L32-21Q0-29-32-21Z", FOIL),
             gem(0, -32, 4.2, livery.robe), mirrored(gem(13, -31.3, 3, livery.lining), gem(25, -29.5, 3, livery.robe)))
    )


def queen_head(livery):
    hair, shine = livery.hair, lighter(livery.hair, 0.35)
    return (
        shape("M-26-32C-42-18-33 4-39 20C-46 38-36 44-38 56Q-24 62-10 48H20Q36 64 50 52C44 42 54 32 46 16"
              "C40 2 48-20 30-34Z", hair)
        + line("M37 0C37 16 46 26 42 38Q40 46 43 52M31 26Q37 38 33 48M-32 10C-34 24-39 30-33 44", shine, 1.5)
        + visage(livery, "-23 23C-18 33-13 41-6 41C5 41 22 30 27 12", 1.7, lashes=True)
        + shape("M-14 26Q-10 22-7 24Q-3 22 3 26Q-6 36-14 26Z", LIPS, stroke="none")
        + line("M-14 26Q-6 29 3 26", darker(LIPS, 0.5), 1)
        + shape("M-7-27C-12-18-22-17-27-5C-36-14-34-38-10-41C24-46 42-30 37-6Q35 8 27 13C26-2 24-10 14-16Q0-20-7-27Z",
                hair)
        + line("M2-28C16-21 30-20 31-2M-13-28Q-24-24-28-16", shine, 1.6)
        + disc(27, 15, 2.2, GOLD, stroke_width=1) + gem(27, 22, 3.8, ERMINE)
        + at(2, 0,
             shape("M-26-32L-35-55Q-24-44-18-61Q-8-47 0-68Q8-47 18-61Q24-44 35-55L26-32Q0-41-26-32Z", FOIL),
             mirrored(disc(35, -57, 3.2, ERMINE), disc(18, -63, 3.2, ERMINE), gem(17, -46, 2.4, livery.lining)),
             disc(0, -70, 3.6, ERMINE), gem(0, -49, 4.4, livery.robe),
             group(*(disc(x, -37 + x * x / 150, 2.9, ERMINE) for x in range(-24, 25, 6)), stroke_width=1))
    )


def jack_head(livery):
    hair, shine = livery.hair, lighter(livery.hair, 0.35)
    return (
        shape("M-26-28C-37-16-32 0-37 12C-41 24-30 30-20 24H20C32 36 49 28 43 12C38 0 44-16 32-28Z", hair)
        + visage(livery, "-24 26C-20 36-15 42-6 42C6 42 23 32 27 14", 2.8)
        + line("M-14 26Q-6 29 4 24.5", darker(LIPS, 0.4), 1.6) + line("M-10 32Q-6 33.5-1 31.5", "#d9886f", 1.8)
        + shape("M-28-28L-27-13Q-18-16-14-22Q-6-16 4-22Q12-16 22-17C26-6 21 6 24 16C27 30 44 28 42 14L36-28Z", hair)
        + line("M30-14C33-2 28 8 31 17Q34 23 38 18", shine, 1.6)
        + shape("M-36-32C-54-44-34-62-4-61C28-62 56-44 40-24Z", "url(#robe)")
        + line("M-26-37Q-30-48-22-56M-7-39Q-9-50-3-58M14-37Q18-48 13-57", darker(livery.robe, 0.4), 1.4)
        + shape("M-32-34Q2-43 38-29L36-18Q2-31-30-23Z", livery.lining)
        + line("M-28-29Q2-37 34-24.5", GOLD, 2.6, stroke_dasharray="0.1 5.5")
        + shape("M18-32C10-54 24-74 48-73Q60-72 63-60Q56-64 51-62L54-55L45-55L46-47L37-48L36-39L29-41Q26-34 18-32Z",
                ERMINE)
        + line("M19-33C24-52 34-66 54-68", GOLD_DARK, 1.2)
        + disc(18, -31, 6.5, FOIL) + gem(18, -31, 3.2, livery.robe)
    )


# What is worn over the mantle, in card units with the neck at x = 0.

def king_dress(livery):
    tails = (shape("M0-1.8L1 1.4L0 0.8L-1 1.4Z", OUTLINE, stroke_width=0.3, transform=f"translate({x} {y})")
             for x, y in ((17, -27), (24, -24), (15, -19), (21, -18), (12, -11), (11, -2)))
    return (
        shape("M-12-30H12V10H-12Z", livery.lining)
        + line("M-8-12L8 0M8-12L-8 0M-8-5L8 7M8-5L-8 7", GOLD, 0.6)
        + mirrored(shape("M9-33Q22-31 30-24C27-17 19-14 16-9V10H7C7-6 9-18 9-33Z", ERMINE), *tails)
        + rod("M-10-21Q0-8 10-21", GOLD, 1.6) + disc(0, -13, 3.6, FOIL) + gem(0, -13, 1.8, livery.robe)
    )


def queen_dress(livery):
    return (
        shape("M-15-24H15L8 10H-8Z", livery.lining)
        + line("M-7-12L6-7L-5-2L4 3M7-12L-6-7L5-2L-4 3", GOLD, 0.7)
        + shape("M-5-32Q-10-28-16-26Q-12-15 0-16Q12-15 16-26Q10-28 7-32Z", SKIN)
        + mirrored(
            *(disc(x, y, 2.8, ERMINE) for x, y in ((20, -26), (18, -21.5), (14.5, -17.5), (9.5, -15), (3.5, -13.8))),
            rod("M15-13L9 10", GOLD, 1.8),
        )
        + rod("M-17-27Q-13-15 0-16Q13-15 17-27", GOLD, 1.4)
    )


def jack_dress(livery):
    slashes = line("M19-25Q23-20 22-14M24-24Q29-19 28-13M30-21Q35-16 34-11", GOLD, 1.8)
    return (
        mirrored(shape("M14-30C28-31 40-22 39-9Q28-6 16-12Z", livery.lining), slashes)
        + shape("M-13-31H13L15 10H-15Z", FOIL)
        + shape("M-10-31H10L12 10H-12Z", "url(#robe)")
        + line("M0-26V10", OUTLINE, 0.5)
        + "".join(line(f"M-7 {y}H7", GOLD, 1.1) + disc(0, y, 1.4, GOLD, stroke_width=0.4) for y in (-16, -11, -6))
    )


JACK_COLLAR = mirrored(shape("M0-24L9-31L15-27L8-18Z", ERMINE))
NECKLACE = (
    group(*(disc(x, -22.8 - x * x / 16, 1.3, ERMINE) for x in range(-6, 7, 2)), stroke_width=0.35)
    + gem(0, -20, 2, LIPS)
)


# Held objects stand upright, with the origin in the fist.

def sword(livery):
    return (
        shape("M-3-9V-46L0-54L3-46V-9Z", STEEL) + shape("M0-9V-53L2.7-46V-9Z", "#9dacc2", stroke="none")
        + rod("M0-8V8", livery.lining, 2.4) + rod("M-8-10Q0-6 8-10", GOLD, 2.2)
        + gem(0, -8, 2, livery.robe) + disc(0, 8, 2.6, FOIL)
    )


def sceptre(livery):
    return (
        rod("M0-36V10", GOLD, 2.2) + "".join(box(-2.6, y, 5.2, 2.2, 1, FOIL) for y in (-14, -24, -33))
        + rod("M0-45V-53M-3-50H3", GOLD, 1.6) + disc(0, -40, 6, FOIL) + gem(0, -40, 3.2, livery.robe)
    )


def axe(livery):
    return (
        rod("M0-46V10", WOOD, 2.2) + shape("M0-54L2-46H-2Z", FOIL)
        + mirrored(shape("M1-42Q5-42 7-48Q14-38 7-28Q5-35 1-35Z", STEEL))
        + box(-2.2, -44, 4.4, 11, 1, FOIL) + gem(0, -38.5, 1.4, livery.robe)
    )


def halberd(livery):
    return (
        rod("M0-44V12", WOOD, 2) + shape("M0-55L2.6-46L0-42L-2.6-46Z", STEEL)
        + shape("M1-40Q5-40 7-45Q14-35 7-26Q5-33 1-33ZM-1-39L-7-38L-1-34Z", STEEL)
        + box(-1.8, -42, 3.6, 11, 1, FOIL) + shape("M0-30L3-21H-3Z", livery.robe)
    )


def lance(livery):
    return (
        shape("M0-39C5-41 7-36 12-37L8-31L12-24C6-23 5-28 0-26Z", livery.robe)
        + rod("M0-42V12", WOOD, 2) + shape("M0-55Q5-45 0-41Q-5-45 0-55Z", STEEL) + disc(0, -41, 1.7, FOIL)
    )


STEM = rod("M0 9Q-2-10 1-28", LEAF, 1.1) + shape("M0-11Q1-20 9-21Q8-12 0-11ZM0-17Q-7-18-7-25Q-1-24 0-17Z", LEAF)


def rose(livery):
    return STEM + at(
        1, -35, around(5, disc(0, -5, 4.4, LIPS)), around(5, disc(0, -2.8, 2.7, lighter(LIPS, 0.4)), start=36),
        disc(0, 0, 2, GOLD),
    )


def lily(livery):
    petal = shape("M0 0C-5-4-3-8 0-10.5C3-8 5-4 0 0Z", ERMINE) + line("M0-2V-6", livery.lining, 0.6)
    return STEM + at(1, -36, around(3, petal, start=60), around(3, petal), disc(0, 0, 1.8, GOLD))


def looking_glass(livery):
    return (
        rod("M0-22V9", GOLD, 2) + disc(0, -20, 2.4, FOIL) + gem(0, -45, 2.2, livery.robe)
        + group(disc(0, 0, 9, FOIL), disc(0, 0, 6.6, "#bfe2f5"), line("M-4 1L1-4M-2 3L3-2", "#fff", 1),
                transform="translate(0 -32) scale(1 1.25)")
    )


def hand(livery):
    return (
        shape("M1 2L10 1L17 16H0Z", livery.lining) + rod("M2 5L10 2.5", ERMINE, 2.4)
        + shape("M-2-4.5Q3-6.5 6-3Q8 2 3 4.5H-2Z", SKIN)
        + group(*(box(-4.2, y, 6.4, 2.3, 1.15, SKIN) for y in (-4.4, -2.1, 0.2, 2.5)), stroke_width=0.45)
    )


Figure = namedtuple("Figure", "head dress collar holds")
COURT_RANKS = {
    "J": Figure(jack_head, jack_dress, JACK_COLLAR, dict(hearts=halberd, diamonds=sword, spades=lance, clubs=lance)),
    "Q": Figure(queen_head, queen_dress, NECKLACE, dict(hearts=rose, diamonds=looking_glass, spades=lily, clubs=rose)),
    "K": Figure(king_head, king_dress, "", dict(hearts=sword, diamonds=axe, spades=sword, clubs=sceptre)),
}


def court(rank, sign):
    figure, livery = COURT_RANKS[rank], LIVERIES[sign]
    defs = (
        linear("robe", (0, lighter(livery.robe, 0.15)), (1, darker(livery.robe, 0.2)))
        + linear("skin", (0.6, SKIN), (1, SKIN_SHADE), end=(1, 0))
    )
    brocade = tile(8, 8, suit(sign, 2, 2, 3.4, GOLD), suit(sign, 6, 6, 3.4, GOLD))
    head = figure.head(livery)
    half = (
        shape(MANTLE, "url(#robe)") + shape(MANTLE, brocade)
        + at(6, 0, figure.dress(livery))
        + group(flipped(head) if livery.faces_right else head, stroke_width=1.6,
                transform=f"translate({8 if livery.faces_right else 4} -46.5) scale(0.41)")
        + at(6, 0, figure.collar)
        + at(40, -21, figure.holds[sign](livery), hand(livery))
    )
    sash = at(
        0, 0,
        box(-60, -3.4, 120, 6.8, 0, GOLD), box(-60, -1.9, 120, 3.8, 0, darker(livery.lining, 0.15), stroke="none"),
        line("M-57.5 0H60", GOLD_LIGHT, 1.6, stroke_dasharray="0.01 4.99"),
        turn=-5.7,
    )
    return defs + shape(FRAME, "#fcf0d2") + group(
        inside(FRAME, around(2, inside("M-60-90H60V-6L-60 6Z", half)), sash),
        stroke=OUTLINE, stroke_width=0.65, stroke_linejoin="round", stroke_linecap="round",
    ) + line(FRAME, GOLD_DARK, 0.9)
