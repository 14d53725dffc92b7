"""The missions: the strip at the table that holds the current one, the banner of a completed one, and its reward."""

import random

from drawing import (
    BLACK, BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY_DEEP, WHITE, across, darker, down, lighter, mix, outward,
    soft, sprite,
)
from overlays import chest as reward_chest
from scenery import glint
from shapes import at, box, glow, group, line, mirrored, shape, sparkle, star, suit_lattice


def shadow_box(x, y, w, h, r):
    return box(x, y + 4, w, h, r, BLACK, filter=soft(5), opacity=0.65)


def strip():
    """Navy glass in a gold edge, plain enough in its middle to be stretched sideways."""
    x, y, w, h, r = 6, 4, 708, 104, 26
    return sprite(
        720, 120,
        shadow_box(x, y, w, h, r),
        box(x - 1, y - 1, w + 2, h + 2, r + 1, NAVY_DEEP),
        box(x, y, w, h, r, BRASS),
        box(x + 3, y + 3, w - 6, h - 6, r - 3, down("#2a4490", (0.3, "#1a2c66"), (0.75, "#0f1a45"), "#0a1233"),
            stroke=NAVY_DEEP, opacity=0.94),
        box(x + 3, y + 3, w - 6, h - 6, r - 3, suit_lattice(40, 11, "#9db8ff"), opacity=0.05),
        box(x + 5, y + 5, w - 10, (h - 10) * 0.46, r - 5, down((0, WHITE, 0.22), (1, WHITE, 0.03))),
        box(x + 5, y + 5, w - 10, h - 10, r - 5, "none",
            stroke=down((0, WHITE, 0.4), (0.3, WHITE, 0.05), (1, WHITE, 0.03)), stroke_width=2),
        box(x + 10, y + 10, w - 20, h - 20, r - 9, "none", stroke=GOLD, opacity=0.22),
        box(x + r, y + 1, w - 2 * r, 1.4, 0, GOLD_LIGHT, opacity=0.8),
        slice=(60, 56, 60, 56),
    )


def banner():
    """A green ribbon with gold trim, lifted on a burst of light and scattered with sparkles and stars."""
    light, body, deep = LACQUERS["green"]
    edge = {"stroke": darker(deep, 0.5), "stroke_width": 2}
    band = (70, 66, 380, 72)
    bx, by, bw, bh = band
    tail = f"M{bx + 18} {by + 22}H{bx - 50}L{bx - 30} {by + 56}L{bx - 50} {by + 90}H{bx + 18}Z"
    fold = f"M{bx} {by + bh}L{bx + 18} {by + 90}V{by + bh}Z"
    rays = group(star(0, 0, 250, 40, outward((0, GOLD_LIGHT, 0.65), (0.45, GOLD, 0.25), (1, GOLD, 0)), tips=18),
                 transform="translate(260 96) scale(1 0.34)", filter=soft(2.5))
    chance = random.Random(7)
    confetti = "".join(
        at(chance.uniform(20, 500), chance.uniform(10, 170),
           box(-4, -2, 8, 4, 1, chance.choice((GOLD_LIGHT, GOLD, "#ff6a7a", "#6fd0ff", light))),
           turn=chance.uniform(0, 180), opacity=0.85)
        for _ in range(26)
    )
    stars = (
        star(260, 34, 25, 10.5, down(GOLD_LIGHT, (0.5, GOLD), GOLD_DARK), stroke=darker(GOLD_DARK, 0.4), stroke_width=2)
        + mirrored(star(212, 46, 17, 7, down(GOLD_LIGHT, (0.5, GOLD), GOLD_DARK), stroke=darker(GOLD_DARK, 0.4),
                        stroke_width=1.6, turn=-12), axis=260)
        + star(260, 30, 11, 4.6, WHITE, opacity=0.35)
    )
    return sprite(
        520, 180,
        rays,
        group(glow(0, 0, 250, "#ffe7a0", 0.55), transform="translate(260 96) scale(1 0.34)"),
        confetti,
        mirrored(
            shape(tail, BLACK, opacity=0.45, filter=soft(2), transform="translate(0 3)"),
            shape(tail, across(deep, (0.5, body), mix(body, deep, 0.4)), **edge),
            line(f"M{bx - 40} {by + 29}H{bx + 10}M{bx - 40} {by + 83}H{bx + 10}", GOLD, 2, opacity=0.85),
            shape(fold, darker(deep, 0.45), **edge),
            axis=260,
        ),
        box(bx, by + 5, bw, bh, 6, BLACK, filter=soft(3.5), opacity=0.55),
        box(bx - 1.5, by - 1.5, bw + 3, bh + 3, 7.5, darker(deep, 0.55)),
        box(bx, by, bw, bh, 6, BRASS),
        box(bx + 2.5, by + 2.5, bw - 5, bh - 5, 4.5, down(lighter(light, 0.2), (0.4, body), mix(body, deep, 0.55)),
            stroke=darker(deep, 0.3), stroke_width=1),
        mirrored(box(bx + 1, by + 1, 40, bh - 2, 5, across((0, deep, 0.6), (1, deep, 0))), axis=260),
        box(bx + 4, by + 4, bw - 8, bh * 0.4, 4, down((0, WHITE, 0.35), (1, WHITE, 0.04))),
        box(bx + 3, by + 8, bw - 6, 2, 0, GOLD_LIGHT, opacity=0.8),
        box(bx + 3, by + bh - 10, bw - 6, 2, 0, GOLD, opacity=0.8),
        stars,
        glint(96, 36, 18), glint(440, 44, 15), glint(40, 150, 10), glint(484, 150, 12), glint(176, 160, 9),
        glint(352, 164, 10),
        sparkle(140, 20, 6, GOLD_LIGHT), sparkle(384, 18, 5, GOLD_LIGHT),
    )


def chest():
    """A small chest of chips, lit from within."""
    return sprite(
        200, 170,
        group(glow(0, 0, 85, "#ffd66a", 0.7), transform="translate(100 82) scale(1.15 1)"),
        group(star(0, 0, 78, 26, outward((0, GOLD_LIGHT, 0.6), (1, GOLD, 0)), tips=16),
              transform="translate(100 78)", filter=soft(2)),
        at(100, 96, reward_chest(), scale=0.7),
        glint(34, 36, 13), glint(172, 30, 10), glint(150, 8, 7), glint(18, 112, 7),
    )


def sprites():
    yield "missions/strip", strip()
    yield "missions/banner", banner()
    yield "missions/chest", chest()
