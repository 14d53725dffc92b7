"""The chips, one for each value from 1 to 50M."""

from collections import namedtuple

from drawing import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, blur, darker, lighter, linear, mix, radial, sprite
from shapes import around, at, disc, group, line, polar, polygon, ring, rosette, shape, text

SIZE, RADIUS, THICKNESS = 120, 53.5, 6
FACE_CENTRE = (60, 55)
INLAY_RADIUS = 33
DIGIT_WIDTH, LETTER_WIDTHS = 0.506, {".": 0.29, "K": 0.56, "M": 0.755}  # in ems

# `count` groups of edge spots. A group is bands of (from, to, colour) in degrees, painted in order;
# colour 0 is the chip's spot colour and 1 its accent.
Spots = namedtuple("Spots", "count bands")
BLOCKS = Spots(6, ((-12, 12, 0),))
SPLIT = Spots(6, ((-15, 15, 0), (-5, 5, 1)))
TWINS = Spots(6, ((-15, -3, 0), (3, 15, 0)))
TRIPLE = Spots(4, ((-25, -14, 0), (-8, 8, 1), (14, 25, 0)))
EIGHTS = Spots(8, ((-11, 11, 0), (-4, 4, 1)))
SUNBURST = Spots(12, ((-7.5, 7.5, 0), (-2, 2, 1)))

# Highlight, body and shade.
SILVER_METAL = ("#ffffff", "#c9d2df", "#737f94")
GOLD_METAL = (GOLD_LIGHT, GOLD, GOLD_DARK)

# Chips with a metal have a dark inlay ringed and lettered in it; `jewels` sets stones between the spots.
Chip = namedtuple("Chip", "label clay spot accent spots metal jewels", defaults=(None, False))
CHIPS = (
    Chip("1", "#ece9e0", "#2a56c6", "#2a56c6", BLOCKS),
    Chip("5", "#d8232f", CREAM, CREAM, BLOCKS),
    Chip("10", "#1f66dc", CREAM, CREAM, BLOCKS),
    Chip("25", "#16994a", CREAM, CREAM, TWINS),
    Chip("50", "#f47a16", CREAM, CREAM, TWINS),
    Chip("100", "#26272e", CREAM, "#d8232f", SPLIT),
    Chip("250", "#ef5c9f", CREAM, "#7c1748", SPLIT),
    Chip("500", "#7736c4", CREAM, "#f7c832", SPLIT),
    Chip("1K", "#f6c61f", "#33302c", CREAM, TRIPLE, SILVER_METAL),
    Chip("2.5K", "#12aeb4", CREAM, "#0b4658", TRIPLE, SILVER_METAL),
    Chip("5K", "#94502a", CREAM, "#f6b63c", TRIPLE, SILVER_METAL),
    Chip("10K", "#7dbdf5", "#17307c", CREAM, EIGHTS, SILVER_METAL),
    Chip("25K", "#8fc928", "#1c4d22", CREAM, EIGHTS, SILVER_METAL),
    Chip("50K", "#c2219a", CREAM, "#45104e", EIGHTS, SILVER_METAL),
    Chip("100K", "#2236a6", GOLD, CREAM, TRIPLE, GOLD_METAL),
    Chip("250K", "#f2603c", GOLD_LIGHT, "#6e1a14", EIGHTS, GOLD_METAL),
    Chip("500K", "#087052", GOLD, CREAM, SUNBURST, GOLD_METAL),
    Chip("1M", "#a30e2c", GOLD, GOLD_LIGHT, SPLIT, GOLD_METAL, True),
    Chip("5M", "#dde4ef", "#54259c", GOLD, EIGHTS, GOLD_METAL, True),
    Chip("10M", "#17161c", GOLD, GOLD_LIGHT, EIGHTS, GOLD_METAL, True),
    Chip("50M", "#f2c040", "#0a8fd0", "#ffffff", EIGHTS, GOLD_METAL, True),
)


def edge_spots(chip):
    """Every band around the chip as (from, to, colour), in degrees clockwise from the top."""
    for i in range(chip.spots.count):
        middle = 360 * i / chip.spots.count
        for start, end, colour in chip.spots.bands:
            yield middle + start, middle + end, (chip.spot, chip.accent)[colour]


def arc(radius, start, end, drop=0):
    corners = (polar(radius, start + (end - start) * step / 8 - 90) for step in range(9))
    return [(x, y + drop) for x, y in corners]


def side(chip):
    """The edge that shows below the face, with the spots running down it."""
    wall = f"M{-RADIUS} 0v{THICKNESS}a{RADIUS} {RADIUS} 0 0 0 {2 * RADIUS} 0V0Z"
    bands = ((max(start, 90), min(end, 270), colour) for start, end, colour in edge_spots(chip))
    spots = "".join(
        shape(polygon(arc(RADIUS, start, end) + arc(RADIUS, end, start, THICKNESS)), colour)
        for start, end, colour in bands if start < end
    )
    shading = shape(wall, "url(#wall)", stroke="#000", stroke_opacity=0.5, stroke_width=0.8)
    return shape(wall, chip.clay) + spots + shading


def rim(chip):
    spots = "".join(
        shape(polygon(arc(RADIUS, start, end) + arc(42, end, start)), colour) for start, end, colour in edge_spots(chip)
    )
    if chip.jewels:
        mark = (
            shape("M0-52L4.2-47L0-42L-4.2-47Z", "#d9f6ff", stroke=GOLD_DARK, stroke_width=0.9, join="miter")
            + shape("M0-47H3.6L0-42.7ZM0-47H-3.6L0-51.3Z", "#62bdea")
        )
    elif chip.spots.count <= 6:
        mark = shape("M0-50.5L2.8-47L0-43.5L-2.8-47Z", chip.spot, opacity=0.85)
    else:
        mark = disc(0, -47, 1.4, chip.spot, opacity=0.85)
    return disc(0, 0, RADIUS, chip.clay) + spots + around(chip.spots.count, mark, start=180 / chip.spots.count)


def inlay(chip):
    if not chip.metal:
        return (
            ring(0, 0, 37.8, chip.spot, 1.8, stroke_dasharray="5.94 3.955")
            + disc(0, 0, INLAY_RADIUS + 1, darker(chip.clay, 0.35))
            + radial("inlay", (0.6, "#ffffff"), (1, "#e6dfcc"), centre=(0.5, 0.56))
            + disc(0, 0, INLAY_RADIUS, "url(#inlay)")
            + line(rosette(29.5, 1.6, 18, 2), mix(chip.clay, "#999999", 0.3), 0.5, opacity=0.7)
        )
    highlight, body, shade = chip.metal
    # A pale clay would darken to mud, so those inlays take the colour of the spots.
    tint = chip.clay if sum(bytes.fromhex(chip.clay[1:])) < 440 else chip.spot
    return (
        linear("metal", (0, highlight), (0.3, body), (0.55, shade), (0.75, highlight), (1, shade), end=(0.7, 1))
        + radial("inlay", (0, darker(tint, 0.25)), (1, darker(tint, 0.68)))
        + disc(0, 0, 39.5, "url(#metal)", stroke=darker(shade, 0.45), stroke_width=0.8)
        + around(48, line("M0-35.5V-38.2", darker(shade, 0.2), 0.7, "butt", opacity=0.6))
        + disc(0, 0, INLAY_RADIUS + 1, "url(#inlay)", stroke=highlight, stroke_width=0.7)
        + line(rosette(27, 5, 12, 3), body, 0.4, opacity=0.28)
    )


def value(chip):
    size, squeeze = {1: (50, 1.05), 2: (43, 1), 3: (37, 0.93), 4: (33, 0.83)}[len(chip.label)]
    if chip.label.endswith("M"):
        squeeze *= 0.92
    # Centred by hand: the renderer misplaces anchored text once it is squeezed.
    left = -size * sum(LETTER_WIDTHS.get(letter, DIGIT_WIDTH) for letter in chip.label) / 2

    def label(drop, fill):
        return text(chip.label, size, transform=f"scale({squeeze:g} 1)", x=left, y=size * 0.355 + drop, fill=fill)

    if chip.metal:
        return label(1.4, "#000") + label(0, chip.metal[0])
    return label(0, darker(chip.clay if chip.spot == CREAM else chip.spot, 0.35))


def draw(chip):
    defs = (
        blur("shadow", 1.6)
        + linear("wall", (0, "#000", 0.5), (0.4, "#000", 0.16), (0.6, "#000", 0.16), (1, "#000", 0.5), end=(1, 0))
        + linear("light", (0, "#fff", 0.2), (0.45, "#fff", 0), (0.55, "#000", 0), (1, "#000", 0.14))
        + linear("bevel", (0, "#fff", 0.85), (0.5, "#fff", 0.3), (1, "#fff", 0.45))
    )
    return sprite(SIZE, SIZE, defs + at(
        *FACE_CENTRE,
        disc(0, THICKNESS, RADIUS + 0.5, "#000", opacity=0.5, filter="url(#shadow)"),
        side(chip),
        rim(chip),
        disc(0, 0, RADIUS, "url(#light)", stroke=darker(chip.clay, 0.55), stroke_width=0.7),
        ring(0, 0, RADIUS - 1, "url(#bevel)", 1.2),
        group(ring(0, 0, 41.6, darker(chip.clay, 0.4), 0.8), ring(0, 0, 40.8, lighter(chip.clay, 0.4), 0.6),
              opacity=0.55),
        inlay(chip),
        value(chip),
    ))


def sprites():
    for number, chip in enumerate(CHIPS):
        yield f"chips/{number}", draw(chip)
