"""The dealer's furniture, seen from above: chip trays, the shoe and the discard tray."""

import math

from chips import CHIPS, edge_spots
from drawing import FOIL, GOLD, GOLD_DARK, GOLD_LIGHT, blur, clip, darker, linear, sprite
from shapes import around, at, box, disc, group, inside, line, mirrored, plate, shape, suit

MATERIALS = (
    blur("shadow", 3) + blur("soft", 1.5)
    + linear("lacquer", (0, "#3b3e4b"), (0.3, "#181a22"), (1, "#090a0f"), end=(0.6, 1))
    + linear("gloss", (0, "#fff", 0.24), (1, "#fff", 0.02), end=(0.6, 1))
)

# The chip in each of a tray's channels, and how many lie there.
TRAYS = {
    "low": (0, 1, 2, 3, 5, 8, 7, 6, 4, 1),
    "mid": (8, 9, 10, 11, 14, 13, 12, 11, 9, 8),
    "high": (14, 15, 16, 17, 20, 19, 18, 17, 16, 14),
}
CHANNEL_FILL = (17, 19, 15, 20, 18, 20, 16, 19, 14, 18)
CHANNEL_PITCH, CHANNEL_LENGTH, CHIP_WIDTH, CHIP_EDGE = 43.6, 96, 39, 4.6

SHOE_SIZE = 380
SHOE_BODY = "M-60-172H60Q77-172 77-155V152Q77 174 55 174H-55Q-77 174-77 152V-155Q-77-172-60-172Z"


def screw(x, y):
    return at(x, y, disc(0, 0, 2.8, FOIL, stroke="#000", stroke_width=0.5),
              line("M-1.6 1L1.6-1", "#5c3d0c", 0.7, "butt"))


def chip_on_edge(chip, turn):
    """One chip's edge, rolled by `turn` degrees, so that its spots crowd together towards the sides."""
    parts = [plate(CHIP_WIDTH, CHIP_EDGE, 0.8, chip.clay)]
    for start, end, colour in edge_spots(chip):
        first = (start + turn + 180) % 360 - 180
        first, last = max(first, -90), min(first + end - start, 90)
        if first < last:
            left, right = (CHIP_WIDTH / 2 * math.sin(math.radians(angle)) for angle in (first, last))
            parts.append(box(left, -CHIP_EDGE / 2, right - left, CHIP_EDGE, 0, colour))
    return "".join(parts) + plate(CHIP_WIDTH, CHIP_EDGE, 0.8, "url(#roll)", stroke=darker(chip.clay, 0.7),
                                  stroke_width=0.55)


def channel(number, chip, count):
    bottom = CHANNEL_LENGTH / 2 - 1
    top = bottom - count * CHIP_EDGE
    return (
        plate(CHIP_WIDTH + 1.5, CHANNEL_LENGTH, 3, "url(#groove)", stroke=GOLD_DARK, stroke_width=0.7)
        + box(-CHIP_WIDTH / 2, top - 3, CHIP_WIDTH, 6, 2, "#000", opacity=0.7, filter="url(#soft)")
        + "".join(
            at(0, bottom - (i + 0.5) * CHIP_EDGE, chip_on_edge(chip, (i * i * 13 + i * 29 + number * 47) % 360))
            for i in range(count)
        )
    )


def tray(numbers):
    across = {"end": (1, 0)}
    defs = (
        linear("groove", (0, "#020204"), (0.55, "#2c2e39"), (1, "#08090d"), **across)
        + linear("roll", (0, "#000", 0.62), (0.2, "#000", 0.1), (0.3, "#fff", 0.05), (0.42, "#fff", 0.26),
                 (0.6, "#fff", 0), (0.78, "#000", 0.14), (1, "#000", 0.66), **across)
    )
    channels = (
        at((i - (len(numbers) - 1) / 2) * CHANNEL_PITCH, 0, channel(i, CHIPS[number], count))
        for i, (number, count) in enumerate(zip(numbers, CHANNEL_FILL))
    )
    return sprite(480, 130, MATERIALS + defs + at(
        240, 61,
        at(0, 4, plate(466, 115, 12, "#000", opacity=0.65, filter="url(#shadow)")),
        at(0, 3, plate(466, 116, 12, darker(GOLD_DARK, 0.45))),
        plate(466, 116, 12, FOIL, stroke=darker(GOLD_DARK, 0.4), stroke_width=0.7),
        plate(463.5, 113.5, 11, "none", stroke=GOLD_LIGHT, stroke_width=0.7, opacity=0.7),
        plate(458, 108, 8.5, "url(#lacquer)", stroke="#000", stroke_width=0.8),
        *channels,
        around(2, mirrored(screw(223.3, 44))),
    ))


def shoe_layer(*parts):
    """The shoe is drawn upright, mouth down, and turned. The next card lies from y = -7 to 163."""
    return sprite(SHOE_SIZE, SHOE_SIZE, MATERIALS + at(SHOE_SIZE / 2, SHOE_SIZE / 2, *parts, turn=45))


def shoe():
    return shoe_layer(
        linear("roller", (0, GOLD_DARK), (0.3, GOLD_LIGHT), (0.6, GOLD), (1, darker(GOLD_DARK, 0.5))),
        at(4, 4, shape(SHOE_BODY, "#000", opacity=0.6, filter="url(#shadow)")),
        at(3.5, 3.5, shape(SHOE_BODY, "#05060a")),
        shape(SHOE_BODY, "url(#lacquer)", stroke=FOIL, stroke_width=2.6),
        box(-64, -159, 128, 325, 10, "#05060a", stroke=GOLD_DARK, stroke_width=0.9),
        mirrored(line("M70.5-152V-20", "#fff", 2.4, opacity=0.16)),
        # The weighted wedge that pushes the cards forward.
        shape("M-54-154H54L60-119H-60Z", "url(#lacquer)", stroke="#4c5060", stroke_width=0.8),
        box(-42, -146, 84, 18, 4, "#000"),
        box(-39, -144.5, 78, 15, 3, "url(#roller)"),
        mirrored(line("M31-144V-130M34-144V-130", GOLD_DARK, 0.8, "butt"), screw(66, -161)),
    )


def shoe_cards():
    greys = ("#ffffff", "#e6e6e6", "#f7f7f7", "#dadada", "#fbfbfb", "#ececec", "#f2f2f2")
    edges = (
        box(-60 + (i * i * 3 % 5 - 2) * 0.35, -120 + i * 3, 120, 14, 4, greys[i * i % 7], stroke="#969696",
            stroke_width=0.6)
        for i in range(40)
    )
    return shoe_layer(
        linear("depth", (0, "#000", 0.3), (0.14, "#000", 0.03), (0.75, "#000", 0), (1, "#000", 0.3), end=(1, 0)),
        *edges,
        box(-60.7, -120, 121.4, 130, 4, "url(#depth)"),
    )


def shoe_front():
    face = "M-70-22H70Q77-22 77-15V132Q77 140 69 140H55Q46 140 45 130L42 76C40 22-40 22-42 76L-45 130Q-46 140-55 140" \
           "H-69Q-77 140-77 132V-15Q-77-22-70-22Z"
    return shoe_layer(
        at(1.5, 2.5, shape(face, "#000", opacity=0.5, filter="url(#soft)")),
        shape(face, "url(#lacquer)", opacity=0.86),
        inside(face, shape("M-80-24H30L-80 96ZM44-24H54L-80 122V111Z", "url(#gloss)")),
        line(face, FOIL, 2.6),
        line("M-69 118V-14H69V118", GOLD, 0.7, "butt", opacity=0.7),
        suit("spades", 0, 10, 25, FOIL),
        mirrored(shape("M18 11L24 8L56 11L24 14Z", FOIL), screw(61, -6), screw(61, 129)),
    )


def discard():
    corner = shape("M-91-84V-103Q-91-116-78-116H-59L-64-108H-77Q-83-108-83-102V-89Z", FOIL,
                   stroke=darker(GOLD_DARK, 0.4), stroke_width=0.6)
    return sprite(200, 250, MATERIALS + at(
        100, 123,
        at(0, 4, plate(178, 228, 13, "none", stroke="#000", stroke_width=9, opacity=0.55, filter="url(#shadow)")),
        plate(180, 230, 12, "#0a0c14", opacity=0.55),
        at(0, 2.5, plate(173, 223, 9, "none", stroke="#05060a", stroke_width=8, opacity=0.8)),
        plate(173, 223, 9, "none", stroke="url(#lacquer)", stroke_width=8),
        group(shape("M-90-115H30L-90 40ZM48-115H62L-90 81V63Z", "url(#gloss)", opacity=0.55),
              clip_path=clip(plate(166, 216, 6, "#000"))),
        plate(180, 230, 12, "none", stroke="#fff", stroke_width=0.9, opacity=0.4),
        plate(165, 215, 6, "none", stroke=GOLD, stroke_width=0.8, opacity=0.75),
        group(
            plate(112, 158, 8, "none", stroke=GOLD, stroke_width=1.2),
            suit("spades", 0, -25, 26, GOLD), suit("hearts", -25, 0, 25, GOLD),
            suit("diamonds", 25, 0, 26, GOLD), suit("clubs", 0, 25, 26, GOLD),
            opacity=0.4,
        ),
        around(2, mirrored(corner)),
    ))


def sprites():
    for stakes, numbers in TRAYS.items():
        yield f"table/tray_{stakes}", tray(numbers)
    yield "table/shoe", shoe()
    yield "table/shoe_cards", shoe_cards()
    yield "table/shoe_front", shoe_front()
    yield "table/discard", discard()
