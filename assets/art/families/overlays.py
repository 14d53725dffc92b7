"""Pictures shown over the game: the sign for unlimited bets, the chest of a chip bonus, and the house's own poster."""

import math
import random

from drawing import (
    BLACK, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY_DEEP, POLISHED, UMBER, WHITE, across, down, mix, outward, soft, sprite,
)
from scenery import beams, bokeh, card, felt_light, glint, lying, stack, vignette
from shapes import at, box, disc, glow, group, inside, line, oval, shape, star


def infinity():
    """A lemniscate in gold with a dark edge, to stand in for a number."""
    steps = [math.tau * i / 64 for i in range(65)]
    corners = ((34 * math.cos(t) / (1 + math.sin(t) ** 2), 30 * math.sin(t) * math.cos(t) / (1 + math.sin(t) ** 2))
               for t in steps)
    loop = "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners) + "Z"
    return sprite(
        84, 44,
        at(42, 22,
           line(loop, BLACK, 12, opacity=0.45, filter=soft(1.5), transform="translate(0 1.5)"),
           line(loop, UMBER, 11.5),
           line(loop, down(GOLD_LIGHT, (0.35, GOLD), (0.65, GOLD_DARK), (0.8, GOLD), GOLD_LIGHT), 8),
           line(loop, WHITE, 1.4, opacity=0.45, transform="translate(0 -1.6)")),
    )


def chest():
    """A small treasure chest with its lid thrown back, heaped with chips; its rim is centred on the origin."""
    wood = down("#9a4a22", (0.5, "#6e2c12"), "#43170a")
    front = "M-98 0H98V86Q98 96 88 96H-88Q-98 96-98 86Z"
    lid = "M-96 2L-86-84Q0-104 86-84L96 2Z"
    planks = "".join(f"M-98 {y}H98" for y in (30, 62))
    chance = random.Random(3)
    mound = [(x, -13 * row) for row, xs in enumerate(((-68, -34, 0, 34, 68), (-50, -14, 22, 54), (-32, 6, 40),
                                                       (-14, 26), (6,)))
             for x in xs]
    heap = "".join(
        lying(chance.choice((5, 7, 11, 14, 16, 17)), x + chance.uniform(-5, 5), y + chance.uniform(-3, 3), scale=0.5,
              turn=chance.uniform(-14, 14), seed=i)
        for i, (x, y) in enumerate(mound)
    )
    over_rim = lying(17, -40, 8, scale=0.5, turn=-18, seed=9) + lying(7, 38, 6, scale=0.48, turn=14, seed=10)
    band = down(GOLD_LIGHT, GOLD, GOLD_DARK)
    lock = "M-20-4H20V22Q20 36 0 44Q-20 36-20 22Z"
    return (
        oval(0, 96, 128, 18, BLACK, opacity=0.55, filter=soft(6))
        + shape(lid, down("#2a0c04", "#5e240e"), stroke=UMBER, stroke_width=2)
        + inside(lid, line("M-90-30H90M-88-60H88", "#1a0702", 2, opacity=0.6),
                 glow(0, 0, 120, "#ffcf5a", 0.55))
        + line("M-96 2L-86-84Q0-104 86-84L96 2", POLISHED, 7, join="round")
        + line("M-88-80Q0-100 88-80", GOLD_LIGHT, 1.5, opacity=0.7)
        + heap
        + glow(0, -30, 110, "#fff0b0", 0.45)
        + shape(front, wood, stroke=UMBER, stroke_width=2)
        + inside(front, line(planks, "#2a0c04", 2.5, opacity=0.7), line(planks, "#c0683a", 1, opacity=0.4,
                                                                       transform="translate(0 2)"),
                 box(-98, 0, 196, 40, 0, down((0, WHITE, 0.14), (1, WHITE, 0))))
        + box(-102, -4, 204, 16, 5, band, stroke=UMBER, stroke_width=1.5)
        + box(-100, 84, 200, 13, 5, band, stroke=UMBER, stroke_width=1.5)
        + "".join(box(x - 9, -2, 18, 96, 3, band, stroke=UMBER, stroke_width=1.5) for x in (-66, 66))
        + "".join(disc(x, y, 2.6, GOLD_LIGHT, stroke=UMBER, stroke_width=0.8) for x in (-66, 66) for y in (22, 46, 70))
        + shape(lock, POLISHED, stroke=UMBER, stroke_width=1.5)
        + shape("M0 6A6 6 0 0 1 3.4 17L5 28H-5L-3.4 17A6 6 0 0 1 0 6Z", "#2a1204")
        + line("M-16 0H16", WHITE, 1.5, opacity=0.6)
        + over_rim
    )


def chip_bonus():
    rays = group(star(0, 0, 160, 96, outward((0, GOLD_LIGHT, 0.7), (0.6, GOLD, 0.25), (1, GOLD, 0)), tips=22),
                 transform="translate(210 150) scale(1.3 1)")
    flying = (
        (7, 118, 96, -34, 0.55), (14, 206, 56, 12, 0.6), (17, 300, 92, 38, 0.55), (5, 72, 150, -52, 0.45),
        (16, 356, 150, 56, 0.45), (1, 160, 36, -14, 0.42), (20, 262, 30, 24, 0.42),
    )
    return sprite(
        420, 320,
        rays,
        glow(210, 160, 200, "#ffe7a0", 0.5),
        at(210, 196, chest()),
        *(at(x, y, lying(number, 0, 0, scale=scale, tilt=0.7, thickness=7, seed=number), turn=turn)
          for number, x, y, turn, scale in flying),
        stack(3, 4, 64, 282, scale=0.48, seed=1), stack(14, 6, 360, 280, scale=0.5, seed=2),
        lying(17, 104, 296, scale=0.46, seed=3), lying(8, 318, 300, scale=0.44, seed=4),
        glint(94, 70, 20), glint(336, 56, 16), glint(230, 18, 12), glint(380, 206, 12), glint(40, 214, 12),
        glint(190, 130, 14),
    )


def house_card():
    """The poster that the game shows in place of an advertisement: a winning hand held up over the table."""
    width, height = 1920, 1080
    horizon = 600
    felt = "#17904c"
    far_edge = f"M-40 {horizon + 40}Q960 {horizon - 50} 1960 {horizon + 40}"
    cloth = far_edge + f"V{height}H-40Z"
    steps = [i / 16 for i in range(16)]
    rail = "".join(line(far_edge, mix("#120a09", "#6a5048", math.sin(step * math.pi / 2) ** 1.5), 44 * (1 - step) + 1,
                        "butt", transform=f"translate(0 {-20 + 8 * step:g})") for step in steps)
    lamps = across(*((i / 16, "#ffe9d2", 0.45 if i % 2 else 0.05) for i in range(17)))
    rays = group(star(0, 0, 1100, 30, outward((0, GOLD_LIGHT, 0.75), (0.3, GOLD, 0.24), (0.5, GOLD, 0)), tips=32),
                 transform="translate(960 400) scale(1.2 1)", filter=soft(3))
    background = (
        box(0, 0, width, height, 0, outward("#22388a", (0.5, "#0f1b48"), NAVY_DEEP, centre=(0.5, 0.3), radius=0.8))
        + rays
        + glow(960, 380, 700, "#ffcf6a", 0.35)
        + beams(960, -200, (-34, -17, 0, 17, 34), 1000, 160, "#ffe2a0", 0.16, spread=14)
        + bokeh(21, 60, 0, 80, width, 560, (GOLD, "#ffd27a", "#5f9bff", "#c06bff", GOLD_LIGHT), strength=1.2)
    )
    table = (
        shape(cloth, felt_light(felt, centre=(0.5, 0.12), radius=0.75))
        + shape(cloth, outward((0, WHITE, 0.12), (1, WHITE, 0), centre=(0.5, 0.35), radius=0.4))
        + at(0, 150, line(far_edge, GOLD_LIGHT, 2.5, opacity=0.3))
        + at(0, 172, line(far_edge, GOLD_LIGHT, 1.2, opacity=0.2))
        + at(0, 16, line(far_edge, BLACK, 40, filter=soft(14), opacity=0.55))
        + at(0, 6, line(far_edge, across(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, GOLD_LIGHT, GOLD_DARK), 4))
        + rail
        + at(0, -26, line(far_edge, lamps, 6, filter=soft(3), opacity=0.5))
        + at(0, -42, line(far_edge, across(GOLD_DARK, GOLD, GOLD_LIGHT, GOLD, GOLD_DARK), 3))
    )
    far_chips = group(
        stack(8, 5, 560, 640, scale=0.7, seed=1), stack(11, 3, 640, 660, scale=0.6, seed=2),
        stack(15, 6, 1330, 640, scale=0.7, seed=3), stack(9, 4, 1250, 662, scale=0.6, seed=4),
        filter=soft(2),
    )
    hand = (
        oval(960, 770, 420, 60, BLACK, opacity=0.5, filter=soft(30))
        + glow(960, 400, 560, "#ffd27a", 0.45)
        + "".join(at(x, y, box(-200, -282, 400, 564, 34, "#ffc94a"), turn=turn, filter=soft(18), opacity=0.75)
                  for x, y, turn in ((790, 410, -12), (1130, 400, 10)))
        + card("A", "spades", 790, 410, scale=3.2, turn=-12)
        + card("K", "hearts", 1130, 400, scale=3.2, turn=10)
    )
    near_chips = (
        stack(17, 7, 360, 820, scale=1.55, seed=5) + stack(14, 5, 150, 900, scale=1.6, seed=6)
        + stack(19, 4, 540, 930, scale=1.5, seed=7)
        + stack(16, 8, 1580, 820, scale=1.55, seed=8) + stack(20, 5, 1780, 910, scale=1.6, seed=9)
        + stack(18, 3, 1390, 935, scale=1.45, seed=10)
    )
    flying = (
        at(440, 190, lying(17, 0, 0, scale=1.1, tilt=0.7, thickness=7), turn=-28)
        + at(1380, 190, lying(14, 0, 0, scale=1.0, tilt=0.65, thickness=7), turn=24)
        + at(1470, 420, lying(20, 0, 0, scale=0.8, tilt=0.75, thickness=7), turn=40)
        + at(440, 470, lying(16, 0, 0, scale=0.75, tilt=0.72, thickness=7), turn=-44)
    )
    foreground = group(
        at(70, 1080, lying(17, 0, 0, scale=2.6, turn=-10)), at(1880, 1060, lying(14, 0, 0, scale=2.5, turn=16)),
        filter=soft(9), opacity=0.95,
    )
    return sprite(
        width, height,
        background,
        table,
        far_chips,
        hand,
        group(flying, filter=soft(1.2)),
        near_chips,
        foreground,
        glint(700, 170, 44), glint(1230, 150, 34), glint(960, 80, 24), glint(1160, 640, 22), glint(620, 600, 18),
        vignette(width, height, 0.8, centre=(0.5, 0.42), radius=0.8),
        max_density=1,
    )


def sprites():
    yield "ads/house_card", house_card()
    yield "unlimited_bets/1", infinity()
    yield "popups/chip_bonus", chip_bonus()
