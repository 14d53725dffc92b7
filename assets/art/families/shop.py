"""The shop: the pictures of its offer cards, growing richer with the pack, the free-chips button with its bulbs,
the no-ads row, the piggy bank with its hammer, and the ad wall's slots."""

import math
import random

import icons
import inline
import kit
from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY, NAVY_DEEP, POLISHED, UMBER, WHITE, across,
    darker, down, lighter, mix, outward, soft, sprite,
)
from overlays import chest
from scenery import glint, lying, stack
from shapes import at, box, disc, glow, group, inside, line, mirrored, oval, ring, shadow, shape, sparkle, star

PICTURE = (280, 240)
# Rich colours first: the denominations that read as money from afar.
CHIP_COLOURS = (1, 2, 3, 7, 9, 13, 14, 15, 16, 17, 18, 19)


def rays(x, y, radius, colour, opacity):
    """A soft burst of light behind a picture."""
    return group(star(0, 0, radius, radius * 0.2, outward((0, colour, opacity), (0.5, colour, opacity * 0.4),
                                                          (1, colour, 0)), tips=14),
                 transform=f"translate({x} {y}) scale(1 0.8)", filter=soft(3))


def towers(stacks, seed):
    """Stacks of chips, each (denomination, count, x, y, scale), drawn from the back."""
    return "".join(stack(number, count, x, y, scale=scale, seed=seed + i)
                   for i, (number, count, x, y, scale) in enumerate(sorted(stacks, key=lambda s: s[3])))


def scatter(seed, count, left, right, top, bottom, scale=0.42):
    chance = random.Random(seed)
    return "".join(lying(chance.choice(CHIP_COLOURS), chance.uniform(left, right), chance.uniform(top, bottom),
                         scale=scale, turn=chance.uniform(-25, 25), seed=seed + i) for i in range(count))


def sparkles(seed, count, colour=GOLD_LIGHT):
    chance = random.Random(seed)
    return "".join(sparkle(chance.uniform(30, 250), chance.uniform(20, 150), chance.uniform(5, 11), colour,
                           opacity=chance.uniform(0.6, 1)) for _ in range(count))


def sack(x, y):
    """A plump velvet pouch tied with gold cord, spilling chips."""
    cloth = outward("#b53bd8", (0.6, "#6a1891"), "#360a50", centre=(0.4, 0.3), radius=0.8)
    body = "M-70 70Q-92 10-44-30Q-30-40-24-52H24Q30-40 44-30Q92 10 70 70Q0 96-70 70Z"
    neck = "M-30-52Q-40-80-18-92Q0-80 18-92Q40-80 30-52Z"
    return at(
        x, y,
        oval(0, 76, 86, 14, BLACK, opacity=0.5, filter=soft(5)),
        shape(body, cloth, stroke="#240436", stroke_width=2.5),
        shape("M-52 40Q-60 0-30-24", "none", stroke=WHITE, stroke_width=5, opacity=0.22, fill_opacity=0),
        shape(neck, down("#9a2cc4", "#4a0f6a"), stroke="#240436", stroke_width=2),
        stack(17, 1, -8, -88, scale=0.42, seed=4), stack(16, 1, 14, -84, scale=0.38, seed=5),
        line("M-32-52Q0-40 32-52", POLISHED, 7),
        line("M-32-52Q0-40 32-52", GOLD_LIGHT, 2, opacity=0.7),
        disc(0, -46, 8, POLISHED, stroke=UMBER, stroke_width=1.5),
        line("M-4-40Q-14-20-6-4M4-40Q16-22 10-6", BRASS, 4),
        star(0, 26, 22, 9, BRASS, stroke=UMBER, stroke_width=1.5),
    )


def vault(x, y):
    """A round vault door swung open on a hoard of chips and gold bars."""
    steel = down("#dfe6f2", (0.45, "#8f9bb3"), "#4a5570")
    bar = "M-26 0L-20-14H20L26 0Z"
    bars = "".join(at(bx, by, shape(bar, POLISHED, stroke=UMBER, stroke_width=1.5),
                      line("M-18-11H18", GOLD_LIGHT, 1.5, opacity=0.8)) for bx, by in
                   ((-40, 58), (-4, 60), (32, 58), (-22, 46), (14, 46), (-4, 33)))
    return at(
        x, y,
        oval(0, 84, 120, 14, BLACK, opacity=0.55, filter=soft(6)),
        box(-108, -96, 216, 182, 18, down("#3a4560", "#1a2035"), stroke="#0a0e1a", stroke_width=2.5),
        box(-98, -86, 196, 162, 12, down("#0a0f1e", "#141b30")),
        glow(0, 0, 110, "#ffd56a", 0.65),
        towers(((17, 5, -60, 40, 0.42), (15, 7, 60, 40, 0.42), (18, 6, -30, 20, 0.4), (16, 8, 30, 20, 0.4),
                (19, 9, 0, 10, 0.4)), 30),
        bars,
        # The door, open to the right.
        shape("M98-88Q150-70 150 -4Q150 62 98 80Z", steel, stroke="#2a3146", stroke_width=2.5),
        shape("M106-70Q138-56 138-4Q138 48 106 62Z", down("#b9c3d6", "#6c7891"), stroke="#2a3146", stroke_width=1.5),
        ring(124, -4, 16, "#2a3146", 4), line("M124-20V12M108-4H140", "#2a3146", 4),
        disc(124, -4, 5, POLISHED),
        box(-112, -100, 224, 190, 20, "none", stroke=POLISHED, stroke_width=5),
    )


def rules_picture():
    """A scroll of the house's rules under a gold seal, with two cards fanned behind."""
    paper = down("#fffaf0", (0.6, "#f1e2c0"), "#d9c398")
    lines = "".join(box(-56, y, 112 - (30 if i % 3 == 2 else 0), 5, 2.5, "#b79a66", opacity=0.7)
                    for i, y in enumerate(range(-56, 40, 15)))
    return sprite(
        *PICTURE,
        rays(140, 110, 140, "#ffd97a", 0.5),
        at(140, 120,
           at(-60, -10, icons.card(0, 0, -18, "spades", 1.3)), at(62, -14, icons.card(0, 0, 16, "hearts", 1.3)),
           oval(0, 96, 100, 12, BLACK, opacity=0.5, filter=soft(4)),
           box(-74, -90, 148, 176, 8, paper, stroke="#8a6a3a", stroke_width=2),
           box(-84, -98, 168, 20, 10, down("#e8d2a0", "#b8955a"), stroke="#7a5a2a", stroke_width=2),
           box(-84, 76, 168, 20, 10, down("#e8d2a0", "#b8955a"), stroke="#7a5a2a", stroke_width=2),
           lines,
           at(44, 58, star(0, 0, 30, 24, "#a5121f", tips=16, stroke="#5e0810", stroke_width=1.5),
              disc(0, 0, 19, down("#d8303c", "#8c0f1f"), stroke="#5e0810"),
              shape(inline.CROWN, BRASS, stroke=UMBER, stroke_width=1.5, transform="scale(0.55) translate(0 2)"))),
        sparkles(3, 5),
    )


def bulb(x, y, scale=1, lit=1.0):
    """A light bulb with a brass screw base, glowing as much as `lit`."""
    glass = "M0-46C26-46 40-26 40-6C40 12 26 22 20 36H-20C-26 22-40 12-40-6C-40-26-26-46 0-46Z"
    return at(
        x, y,
        glow(0, -8, 70, "#fff2a0", 0.8 * lit),
        shape(glass, outward("#fffdf0", (0.55, "#ffe680"), "#f4b41c", centre=(0.45, 0.35), radius=0.7),
              stroke="#a86a0c", stroke_width=2.5),
        line("M-10 30Q-14 0 0-12Q14 0 10 30", "#c47a0c", 3, opacity=0.8),
        shape("M-22-24Q-18-38-4-40", "none", stroke=WHITE, stroke_width=6, opacity=0.7),
        box(-21, 34, 42, 22, 5, POLISHED, stroke=UMBER, stroke_width=1.5),
        line("M-20 41H20M-20 49H20", UMBER, 1.5, opacity=0.7),
        shape("M-10 56H10L4 64H-4Z", "#3d2406"),
        scale=scale,
    )


def hint_picture():
    return sprite(
        *PICTURE,
        rays(140, 100, 140, "#fff2a0", 0.55),
        at(140, 126, at(-66, 0, icons.card(0, 0, -20, "clubs", 1.25)), at(66, 0, icons.card(0, 0, 20, "diamonds", 1.25))),
        oval(140, 222, 70, 10, BLACK, opacity=0.5, filter=soft(4)),
        bulb(140, 130, 1.55),
        sparkles(8, 6, WHITE),
    )


def pack_pictures():
    """From a single stack to an open vault."""
    yield 1, sprite(*PICTURE, rays(140, 120, 120, "#ffd97a", 0.3),
                    towers(((1, 6, 120, 190, 0.72), (3, 4, 180, 200, 0.6)), 1), scatter(11, 2, 70, 210, 208, 220))
    yield 2, sprite(*PICTURE, rays(140, 120, 130, "#ffd97a", 0.35),
                    towers(((2, 7, 90, 190, 0.66), (7, 9, 160, 180, 0.66), (14, 5, 205, 205, 0.56)), 2),
                    scatter(12, 3, 50, 230, 206, 222), sparkles(2, 2))
    yield 3, sprite(*PICTURE, rays(140, 115, 140, "#ffd97a", 0.4),
                    towers(((9, 8, 70, 196, 0.6), (13, 11, 130, 180, 0.62), (15, 9, 190, 186, 0.62),
                            (16, 6, 150, 212, 0.56)), 3),
                    scatter(13, 4, 40, 240, 208, 224), sparkles(3, 3))
    # Ten million: a tray of towers.
    yield 8, sprite(*PICTURE, rays(140, 112, 140, "#ffe08a", 0.45),
                    box(22, 180, 236, 36, 12, down("#3a1a08", "#1a0a02"), stroke=UMBER, stroke_width=2),
                    box(26, 176, 228, 30, 10, down("#1a6a38", "#0c3a1e"), stroke=POLISHED, stroke_width=3),
                    towers(((15, 10, 62, 194, 0.5), (16, 12, 112, 188, 0.5), (17, 13, 164, 188, 0.5),
                            (18, 10, 214, 194, 0.5), (14, 7, 88, 206, 0.48), (19, 8, 190, 206, 0.48)), 8),
                    sparkles(8, 4))
    yield 4, sprite(*PICTURE, rays(140, 112, 150, "#ffe08a", 0.5),
                    towers(((13, 9, 50, 200, 0.5), (15, 13, 98, 186, 0.54), (17, 15, 150, 178, 0.56),
                            (18, 12, 202, 186, 0.54), (16, 8, 240, 204, 0.48), (19, 6, 124, 214, 0.5),
                            (14, 5, 178, 216, 0.5)), 4),
                    scatter(14, 6, 30, 250, 212, 228, 0.38), sparkles(4, 5))
    yield 5, sprite(*PICTURE, rays(140, 110, 150, "#f0b0ff", 0.45), glow(140, 130, 110, "#ffd56a", 0.35),
                    sack(140, 128), scatter(15, 7, 40, 240, 206, 226, 0.4), sparkles(5, 6))
    yield 6, sprite(*PICTURE, rays(140, 104, 150, "#ffe08a", 0.6),
                    at(140, 150, chest(), scale=0.92), scatter(16, 5, 30, 250, 216, 230, 0.36), sparkles(6, 7))
    yield 7, sprite(*PICTURE, rays(140, 110, 150, "#ffe9a0", 0.7), vault(124, 122),
                    scatter(17, 6, 30, 250, 214, 230, 0.36), sparkles(7, 9), glint(236, 40, 18), glint(40, 60, 12))


def picture_shadow(width):
    return sprite(260, 60, oval(130, 30, width / 2, 18, BLACK, opacity=0.6, filter=soft(7)))


def card(glow_colour):
    """A tall navy card in a gold edge, lit from above, plain in its middle so that it can be stretched."""
    w, h = 300, 540
    return sprite(
        w, h,
        shadow(box(6, 8, w - 12, h - 14, 28, BLACK), drop=5, spread=6, opacity=0.7),
        box(5, 5, w - 10, h - 10, 28, NAVY_DEEP),
        box(6, 6, w - 12, h - 12, 27, BRASS),
        box(10, 10, w - 20, h - 20, 23, down("#2c4796", (0.35, "#1b2d6a"), (0.75, NAVY), "#0a1330"), stroke=NAVY_DEEP),
        box(10, 10, w - 20, 300, 23, outward((0, glow_colour, 0.55), (0.6, glow_colour, 0.12), (1, glow_colour, 0),
                                             centre=(0.5, 0.45), radius=0.6)),
        box(12, 12, w - 24, 120, 21, down((0, WHITE, 0.16), (1, WHITE, 0))),
        box(12, 12, w - 24, h - 24, 21, "none", stroke=down((0, WHITE, 0.35), (0.2, WHITE, 0.05), (1, WHITE, 0.03)),
            stroke_width=2),
        box(18, 18, w - 36, h - 36, 16, "none", stroke=GOLD, opacity=0.25),
        slice=(48, 64, 48, 64),
    )


BULBS_ALONG = 14


def capsule_bulbs(width, height, every):
    """Positions of the bulbs around the free-chips button's rim, every other one from `every`."""
    spots = []
    inset = 12
    top, bottom = inset, height - inset
    for i in range(BULBS_ALONG):
        x = 40 + (width - 80) * i / (BULBS_ALONG - 1)
        spots += [(x, top), (x, bottom)]
    spots += [(inset + 2, height / 2), (width - inset - 2, height / 2)]
    return [spot for i, spot in enumerate(spots) if i % 2 == every]


def free_button(width=540, height=128):
    light, body, deep = LACQUERS["green"]
    unlit = "".join(disc(x, y, 5.5, down("#fff4c8", "#b48a2a"), stroke=UMBER, stroke_width=1)
                    for every in (0, 1) for x, y in capsule_bulbs(width, height, every))
    return sprite(
        width, height,
        shadow(box(4, 6, width - 8, height - 10, 40, BLACK), drop=3, spread=3),
        box(2, 2, width - 4, height - 4, 42, darker(deep, 0.5)),
        box(4, 4, width - 8, height - 8, 40, POLISHED),
        box(22, 22, width - 44, height - 44, 24, darker(deep, 0.3)),
        box(24, 24, width - 48, height - 48, 22, down(lighter(light, 0.2), (0.4, body), mix(body, deep, 0.5))),
        box(28, 27, width - 56, (height - 56) * 0.45, 18, down((0, WHITE, 0.4), (1, WHITE, 0.03))),
        unlit,
    )


def free_bulbs(every, width=540, height=128):
    return sprite(width, height, *(glow(x, y, 15, "#fff2a0", 0.9) + disc(x, y, 5.5, "#fffbe0")
                                   for x, y in capsule_bulbs(width, height, every)))


def free_icon():
    """A heap of chips with a green play sign: chips for watching."""
    green = LACQUERS["green"]
    return sprite(
        124, 100,
        glow(62, 50, 50, "#fff2a0", 0.5),
        towers(((16, 4, 40, 78, 0.4), (17, 6, 70, 70, 0.42), (15, 3, 92, 84, 0.38)), 40),
        at(92, 34, disc(0, 2, 24, darker(green[2], 0.4)),
           disc(0, 0, 24, down(green[0], (0.5, green[1]), green[2]), stroke=WHITE, stroke_width=3),
           shape("M-7-11L12 0L-7 11Z", WHITE, stroke=WHITE, stroke_width=3)),
    )


def noads_icon():
    screen = outward("#3f63c4", (0.55, "#172a66"), NAVY_DEEP, centre=(0.5, 0.35), radius=0.8)
    return sprite(
        96, 96,
        box(12, 22, 72, 50, 8, POLISHED, stroke=UMBER, stroke_width=1.5),
        box(17, 27, 62, 40, 5, screen),
        shape("M42 37L58 47L42 57Z", CREAM),
        box(38, 72, 20, 8, 2, down(GOLD_DARK, UMBER)),
        ring(48, 48, 38, down("#ff5a5a", "#b5141f"), 8),
        line("M22 22L74 74", down("#ff5a5a", "#b5141f"), 8, cap="butt", transform="rotate(0)"),
        ring(48, 48, 42, WHITE, 1.2, opacity=0.5),
    )


def noads_row(width=540, height=128):
    return sprite(
        width, height,
        shadow(box(4, 6, width - 8, height - 10, 26, BLACK), drop=3, spread=3),
        box(3, 3, width - 6, height - 6, 26, NAVY_DEEP),
        box(4, 4, width - 8, height - 8, 25, BRASS),
        box(7, 7, width - 14, height - 14, 22, down("#2a4490", (0.4, "#182a62"), "#0c163a")),
        box(9, 9, width - 18, (height - 18) * 0.45, 20, down((0, WHITE, 0.2), (1, WHITE, 0.02))),
        slice=(40, 40, 40, 40),
    )


def dots(colour, tip):
    return sprite(100, 40, *(disc(10 + 13 * i, 20, 4, colour) for i in range(5)), tip)


def price_pill():
    light, body, deep = LACQUERS["gold"]
    return sprite(
        196, 96,
        shadow(box(4, 14, 176, 72, 36, BLACK), drop=2, spread=2),
        box(4, 12, 176, 72, 36, darker(deep, 0.5)),
        box(6, 12, 172, 68, 34, down(lighter(light, 0.5), (0.4, light), (0.7, body), deep)),
        box(12, 16, 160, 26, 13, down((0, WHITE, 0.45), (1, WHITE, 0.05))),
    )


def piggy():
    """The shop's piggy bank, on a little heap of chips, a coin on its way into the slot."""
    return sprite(
        262, 232,
        towers(((17, 2, 60, 212, 0.42), (16, 3, 204, 210, 0.42)), 60),
        scatter(61, 4, 40, 230, 214, 226, 0.36),
        at(14, 6, icons.piggy_body(), scale=1.62),
        at(170, 34, icons.token(disc(0, 0, 32, down("#e5a52c", "#ffe38a"), stroke=GOLD_DARK, stroke_width=3),
                                star(0, 1, 23, 10, "#b8761a")), scale=0.36),
        sparkle(214, 26, 10, GOLD_LIGHT), sparkle(36, 40, 7, GOLD_LIGHT),
    )


def hammer():
    """A gold-banded mallet standing on the end of its handle, its face towards the right."""
    wood = across("#5a2a0e", (0.4, "#b0642a"), (0.7, "#8a4a1c"), "#4a2008")
    steel = down("#f4f6fb", (0.35, "#b9c3d6"), (0.7, "#6c7891"), "#3a4258")
    return sprite(
        176, 220,
        shadow(box(80, 50, 16, 160, 8, BLACK), box(26, 10, 124, 58, 14, BLACK), drop=3, spread=2.5),
        box(80, 50, 16, 162, 8, wood, stroke="#2a1004", stroke_width=2),
        box(78, 180, 20, 12, 4, BRASS, stroke=UMBER, stroke_width=1.2),
        box(78, 56, 20, 10, 3, BRASS, stroke=UMBER, stroke_width=1.2),
        box(26, 10, 124, 58, 14, steel, stroke="#232a3c", stroke_width=2.5),
        box(140, 6, 16, 66, 6, POLISHED, stroke=UMBER, stroke_width=1.5),
        box(20, 6, 16, 66, 6, POLISHED, stroke=UMBER, stroke_width=1.5),
        box(40, 16, 96, 12, 6, WHITE, opacity=0.55),
    )


def crack():
    """Cracks spreading from the point of a blow."""
    chance = random.Random(21)
    cx, cy = 75, 50
    paths = []
    for i in range(7):
        angle = i * 360 / 7 + chance.uniform(-16, 16)
        x, y, d = cx, cy, f"M{cx} {cy}"
        for step in range(4):
            angle += chance.uniform(-28, 28)
            length = chance.uniform(10, 18)
            x += length * math.cos(math.radians(angle))
            y += length * math.sin(math.radians(angle)) * 0.8
            d += f"L{x:.1f} {y:.1f}"
        paths.append(d)
    outline = "".join(paths)
    return sprite(150, 118, line(outline, "#5a0f2e", 5), line(outline, WHITE, 2, opacity=0.85),
                  star(cx, cy, 12, 5, WHITE, tips=6))


def flash():
    return sprite(300, 300, glow(150, 150, 150, "#fff6c8", 0.9),
                  star(150, 150, 140, 18, outward((0, WHITE, 0.95), (1, "#ffe27a", 0)), tips=12, filter=soft(2)),
                  sparkle(150, 150, 70, WHITE), sparkle(150, 150, 40, WHITE, turn=45))


def wall_rim(width=1320, height=210):
    """A glowing frame in white, to be tinted by the row's state."""
    return sprite(width + 24, height + 24,
                  box(6, 6, width + 12, height + 12, 34, "none", stroke=WHITE, stroke_width=6, filter=soft(4),
                      opacity=0.8),
                  box(10, 10, width + 4, height + 4, 30, "none", stroke=WHITE, stroke_width=2.5, opacity=0.9),
                  slice=(60, 60, 60, 60))


def pearl(width, height, radius):
    """A pale lacquered plate, white enough to take any tint."""
    return (
        shadow(box(4, 6, width - 8, height - 10, radius, BLACK), drop=3, spread=2.5)
        + box(3, 3, width - 6, height - 6, radius, "#5c6478")
        + box(4, 4, width - 8, height - 10, radius - 1, down("#ffffff", (0.5, "#e4e8f0"), "#b8c0d0"))
        + box(8, 7, width - 16, (height - 16) * 0.42, radius - 4, down((0, WHITE, 0.85), (1, WHITE, 0.1)))
        + box(4, 4, width - 8, height - 10, radius - 1, "none", stroke=WHITE, stroke_width=1.5, opacity=0.8)
    )


def slot():
    return sprite(150, 150, pearl(150, 150, 28),
                  box(18, 18, 114, 108, 20, outward((0, "#0b1536", 0.95), (1, "#1d2c5e", 0.95), centre=(0.5, 0.4))),
                  box(18, 18, 114, 108, 20, "none", stroke=BLACK, stroke_width=2, opacity=0.4))


def slot_chips(bright):
    stacks = ((15, 3, 36, 70, 0.36), (17, 5, 62, 62, 0.4), (16, 2, 84, 74, 0.34))
    parts = towers(stacks, 70)
    if not bright:
        return sprite(104, 84, parts)
    return sprite(104, 84, glow(52, 44, 50, "#fff2a0", 0.7), parts, sparkle(88, 14, 8, WHITE),
                  sparkle(16, 24, 5, GOLD_LIGHT))


def wall_button():
    return sprite(252, 170, pearl(252, 170, 30),
                  box(16, 16, 220, 132, 22, down((0, WHITE, 0), (1, BLACK, 0.12))))


def video(rest):
    green = LACQUERS["green"] if not rest else LACQUERS["grey"]
    screen = outward("#3f63c4", (0.55, "#172a66"), NAVY_DEEP, centre=(0.5, 0.35), radius=0.8)
    face = (shape("M50 34L74 48L50 62Z", CREAM, stroke=CREAM, stroke_width=4) if not rest else
            ring(60, 48, 15, CREAM, 3.5) + line("M60 38V48L67 53", CREAM, 3.5))
    return sprite(
        120, 100,
        shadow(box(8, 8, 104, 72, 12, BLACK), drop=2.5, spread=2),
        box(8, 8, 104, 72, 12, POLISHED, stroke=UMBER, stroke_width=2),
        box(15, 15, 90, 58, 7, screen, stroke=UMBER, stroke_width=1.2),
        box(48, 80, 24, 10, 3, down(GOLD_DARK, UMBER)),
        box(34, 88, 52, 8, 4, POLISHED, stroke=UMBER, stroke_width=1),
        glow(60, 46, 26, "#7dff6a" if not rest else "#9fb0d8", 0.35),
        disc(60, 48, 22, down(green[0], (0.5, green[1]), green[2]), stroke=darker(green[2], 0.4), stroke_width=2),
        face,
        shape("M20 15H60L40 73H20Q15 73 15 68V20Q15 15 20 15Z", WHITE, opacity=0.08),
    )


def step_arrow():
    return sprite(40, 40, line("M10 8L26 20L10 32", NAVY_DEEP, 9), line("M10 8L26 20L10 32", BRASS, 5))


def flyer(token, size=96):
    return sprite(size, size, at(size / 2, size / 2, token, scale=size / 96))


def blue_chip():
    return icons.token(
        disc(0, 0, 40, down("#4a8cff", "#123f9e")),
        ring(0, 0, 34.5, WHITE, 11, stroke_dasharray="10 8.2", transform="rotate(-9.5)"),
        disc(0, 0, 27, BRASS, stroke="#0c2a6e", stroke_width=1.5),
        disc(0, 0, 22.5, down("#e5a52c", "#ffe38a"), stroke=GOLD_DARK),
        star(0, 1, 15, 6.5, down("#2a66d8", "#0c2a6e")),
    )


def piggy_chip():
    """A gold coin with a small pink piggy, for the payout of the piggy bank."""
    return sprite(48, 48, at(24, 23.5, icons.token(disc(0, 0, 33, down("#ffb3c8", "#e0578a"), stroke=UMBER,
                                                          stroke_width=1.5),
                                                     at(-29, -30, icons.piggy_body(), scale=0.42)), scale=0.52))


def sprites():
    for pack, picture in pack_pictures():
        yield f"shop/pack{pack}", picture
    yield "shop/packrules", rules_picture()
    yield "shop/packhint", hint_picture()
    widths = {1: 150, 2: 190, 3: 220, 4: 240, 5: 200, 6: 240, 7: 250, 8: 240}
    for pack, width in widths.items():
        yield f"shop/shadow{pack}", picture_shadow(width)
    yield "shop/shadowrules", picture_shadow(200)
    yield "shop/shadowhint", picture_shadow(150)
    yield "shop/card", card("#6f9bff")
    yield "shop/card_hint", card("#9dffb0")
    yield "shop/ribbon_purple", kit.ribbon(*LACQUERS["purple"])

    yield "shop/free_button", free_button()
    yield "shop/free_bulbs_a", free_bulbs(0)
    yield "shop/free_bulbs_b", free_bulbs(1)
    yield "shop/free_icon", free_icon()
    yield "shop/noads", noads_icon()
    yield "shop/noads_row", noads_row()
    yield "shop/dots_on", dots(GOLD, shape("M76 10L94 20L76 30Z", GOLD))
    yield "shop/dots_off", dots(LACQUERS["green"][0],
                                line("M74 20L82 29L96 10", LACQUERS["green"][0], 5))
    yield "shop/price_pill", price_pill()

    yield "shop/piggy", piggy()
    yield "shop/piggy_glow", sprite(320, 300, glow(160, 150, 150, "#ff8fb8", 0.45),
                                    glow(160, 150, 90, "#ffe7a0", 0.35))
    yield "shop/hammer", hammer()
    yield "shop/crack", crack()
    yield "shop/flash", flash()

    yield "shop/wall_rim", wall_rim()
    yield "shop/slot", slot()
    yield "shop/slot_light", sprite(190, 190, glow(95, 95, 95, WHITE, 0.75))
    yield "shop/slot_chips", slot_chips(False)
    yield "shop/slot_chips_next", slot_chips(True)
    yield "shop/wall_button", wall_button()
    yield "shop/video", video(False)
    yield "shop/video_rest", video(True)
    yield "shop/step", step_arrow()

    yield "shop/chip", sprite(48, 48, at(24, 23.5, inline.plain_chip(), scale=0.52))
    yield "shop/vip", sprite(48, 48, at(24, 23.5, inline.plain_vip(), scale=0.52))
    yield "ads2/ads2", inline.advertisement()
    yield "piggy_chip/piggy_chip", piggy_chip()
    yield "shop/fly_chip", flyer(icons.chip())
    yield "shop/fly_chip2", flyer(blue_chip())
    yield "shop/fly_vip", flyer(icons.vip())
    yield "shop/fly_bulb", sprite(72, 88, bulb(36, 44, 0.62))
