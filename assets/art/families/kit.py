"""The interface kit: panels, buttons, tabs, switches and bars."""

import random

from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY, NAVY_DEEP, NAVY_LIGHT, POLISHED, UMBER,
    WHITE, across, clip, darker, down, lighter, mask, mix, outward, soft, sprite,
)
from shapes import at, box, disc, glow, group, line, mirrored, oval, shadow, shape, sparkle, suit_lattice


def panel():
    return sprite(
        192, 192,
        shadow(box(20, 20, 152, 152, 26, BLACK), drop=4, spread=6, opacity=0.7),
        box(19, 19, 154, 154, 27, NAVY_DEEP),
        box(20, 20, 152, 152, 26, BRASS),
        box(23, 23, 146, 146, 23, down("#2c4590", (0.28, "#1e3270"), (0.72, NAVY), "#0c1636"), stroke=NAVY_DEEP),
        box(25, 25, 142, 142, 21, "none", stroke=down((0, WHITE, 0.3), (0.2, WHITE, 0.04), (1, WHITE, 0.02)),
            stroke_width=2),
        box(31, 31, 130, 130, 15, "none", stroke=GOLD, opacity=0.2),
        slice=(64, 64, 64, 64),
    )


def well(width, height, radius, fill):
    """A recess, shaded under its upper edge and catching the light on its lower one."""
    floor = box(1, 1, width - 2, height - 3, radius, fill)
    return (
        box(0, 0, width, height, radius + 1, down((0, BLACK, 0.4), (0.6, "#6f8cdc", 0.25), (1, "#8fa9f0", 0.55)))
        + floor
        + group(box(-3, 0, width + 6, height + 8, radius + 3, "none", stroke=BLACK, stroke_width=10, filter=soft(2.5)),
                clip_path=clip(floor), opacity=0.6)
    )


def button(light, body, deep):
    """The face hardly changes between y = 40 and 64, so those rows can be squeezed out without leaving a step."""
    face = down(light, (0.38, lighter(body, 0.02)), (0.68, body), mix(body, deep, 0.3))
    return sprite(
        144, 112,
        shadow(box(7, 8, 130, 97, 25, BLACK), drop=3, spread=1.8),
        box(6, 6, 132, 100, 25, darker(deep, 0.55)),
        box(8, 20, 128, 84, 23, down((0.7, mix(deep, body, 0.25)), darker(deep, 0.15))),
        box(8, 8, 128, 85, 23, down(lighter(light, 0.75), (0.36, light), (0.7, light), mix(light, body, 0.3))),
        box(10, 10, 124, 81, 21, face),
        shape("M14 40V31Q14 13 32 13H112Q130 13 130 31V40Z", down((0, WHITE, 0.42), (1, WHITE, 0))),
        line("M19 27Q21 18 31 17", WHITE, 3, opacity=0.75),
        slice=(48, 40, 48, 48),
    )


def round_button(light, body, deep):
    return sprite(
        112, 112,
        shadow(disc(56, 55, 49, BLACK), drop=3.5, spread=2),
        disc(56, 57, 50, UMBER),
        disc(56, 57, 48.5, "#8a5a12"),
        disc(56, 54, 49, POLISHED, stroke=UMBER, stroke_width=0.8),
        disc(56, 54.5, 44, down(GOLD_DARK, GOLD_LIGHT)),
        disc(56, 54.5, 42, outward(light, (0.5, body), deep, centre=(0.5, 0.2), radius=0.85),
             stroke=darker(deep, 0.5), stroke_width=1.5),
        oval(56, 35, 29, 19, GLOSS, opacity=0.6),
        line("M30 81A37 37 0 0 0 82 81", light, 2.5, opacity=0.5, filter=soft(1)),
    )


def tab(rim, face, gloss, underline):
    return sprite(
        128, 88,
        shadow(box(5, 5, 118, 77, 18, BLACK), drop=2, spread=1.5),
        box(3, 3, 122, 80, 19, NAVY_DEEP),
        box(4, 4, 120, 78, 18, rim),
        box(7, 7, 114, 72, 15, face),
        box(10, 10, 108, 28, 12, GLOSS, opacity=gloss),
        box(26, 70, 76, 8, 4, GOLD, filter=soft(2.5)) + box(26, 73, 76, 3.5, 1.75, GOLD_LIGHT) if underline else "",
        slice=(40, 40, 40, 40),
    )


def switch_track(rim, fill):
    return sprite(140, 68, box(1, 1, 138, 66, 33, rim, stroke=NAVY_DEEP), at(4, 4, well(132, 60, 29, fill)))


def switch_knob(metal, jewel):
    light, body, deep = LACQUERS[jewel]
    return sprite(
        76, 76,
        shadow(disc(38, 37, 32, BLACK), drop=2.5, spread=1.6),
        disc(38, 37, 33, down(*metal), stroke=darker(metal[-1], 0.55), stroke_width=1.2),
        disc(38, 37, 27, down(metal[1], metal[0])),
        disc(38, 37, 13, down(metal[-1], WHITE)),
        disc(38, 37, 11, down(deep, body, light)),
        oval(38, 31.5, 6, 3.5, GLOSS),
    )


def ribbon(light, body, deep):
    tail = "M62 20H3L19 50L3 80H62Z"
    edge = {"stroke": darker(deep, 0.45), "stroke_width": 1.5}
    return sprite(
        280, 84,
        mirrored(
            shadow(shape(tail, BLACK), drop=1.5, spread=1),
            shape(tail, across(body, deep), **edge),
            line("M12 26H40M12 74H58", GOLD, 1.5, opacity=0.8),
            shape("M36 70L62 80V66Z", darker(deep, 0.5), **edge),
            axis=140,
        ),
        shadow(box(35, 8, 210, 64, 4, BLACK), drop=3, spread=2.5),
        box(35, 4, 210, 67, 4, down(mix(light, body, 0.3), (0.45, body), mix(body, deep, 0.6)), **edge),
        mirrored(box(36, 5, 30, 65, 3, across((0, deep, 0.7), (0.3, light, 0.3), (1, light, 0))), axis=140),
        box(36, 8, 208, 2.5, 0, GOLD_LIGHT),
        box(36, 64.5, 208, 2.5, 0, GOLD),
        slice=(72, 0, 72, 0),
    )


def top_bar():
    return sprite(
        128, 128,
        box(0, 112, 128, 16, 0, down((0, BLACK, 0.6), (0.45, BLACK, 0.2), (1, BLACK, 0))),
        box(0, 0, 128, 114, 0, NAVY_DEEP),
        box(0, 0, 128, 108, 0, down("#273e85", (0.5, "#172759"), "#0d1738")),
        box(0, 102, 128, 1, 0, GOLD, opacity=0.25),
        box(0, 108, 128, 4, 0, BRASS),
        slice=(16, 16, 16, 32),
    )


def back_tab():
    outline = "M-10 6H138Q156 6 151 23L137 71Q133 86 117 86H-10Z"
    return sprite(
        160, 96,
        shadow(shape(outline, BLACK), drop=4, spread=2),
        shape(outline, "none", stroke=NAVY_DEEP, stroke_width=6),
        shape(outline, down(*LACQUERS["navy"]), stroke=BRASS, stroke_width=3.5),
        shape("M0 11H137Q149 11 146 22L140 43H0Z", GLOSS, opacity=0.45),
        slice=(8, 0, 56, 0),
    )


def dock():
    return sprite(
        256, 180,
        shadow(box(16, 16, 224, 220, 36, BLACK), drop=0, spread=5.5, opacity=0.7),
        box(15, 15, 226, 220, 37, NAVY_DEEP),
        box(16, 16, 224, 220, 36, down(GOLD_LIGHT, (0.12, GOLD), (0.7, GOLD_DARK))),
        box(18.5, 20, 219, 220, 33, down("#2c4590", (0.2, "#1b2d66"), (0.73, "#0b1433")), stroke=NAVY_DEEP),
        box(20.5, 22, 215, 220, 31, "none", stroke=down((0, WHITE, 0.3), (0.16, WHITE, 0.03)), stroke_width=2),
        box(27, 28, 202, 220, 25, "none", stroke=GOLD, opacity=0.2),
        slice=(64, 64, 64, 16),
    )


def backdrop():
    chance = random.Random(21)
    lights = []
    for _ in range(70):
        x = 640 + chance.choice((-1, 1)) * 660 * chance.random() ** 0.5
        colour = chance.choice((GOLD, GOLD, "#ff9d4d", "#5f9bff", "#5f9bff", "#c06bff"))
        radius = chance.uniform(5, 17) if chance.random() < 0.55 else chance.uniform(22, 52)
        lens = outward((0, colour, 0.75), (0.78, colour, 0.9), (1, colour, 0))
        lights.append(disc(x, chance.gauss(560, 130), radius, lens, opacity=min(0.3, 0.04 + 2 / radius)))
    beams = (at(640, -260, shape("M0 0L-75 1000H75Z", down((0, "#9db8ff", 0.13), (0.9, "#9db8ff", 0))), turn=turn)
             for turn in (-42, -21, 0, 21, 42))
    return sprite(
        1280, 720,
        box(0, 0, 1280, 720, 0, outward("#24408f", (0.5, "#132354"), NAVY_DEEP, centre=(0.5, 0.28), radius=0.85)),
        box(0, 0, 1280, 720, 0, suit_lattice(96, 26, "#9db8ff"), opacity=0.075,
            mask=mask(box(0, 0, 1280, 720, 0, outward(WHITE, BLACK, centre=(0.5, 0.25), radius=0.75)))),
        group(*beams, filter=soft(14)),
        glow(100, 720, 520, "#7a2f9e", 0.26),
        glow(1200, 720, 520, "#a3307a", 0.22),
        *lights,
        max_density=1,
    )


def sprites():
    yield "kit/panel", panel()
    yield "kit/inset", sprite(96, 96, well(96, 96, 16, down("#070e27", "#0b1536")), slice=(32, 32, 32, 32))
    yield "kit/pill", sprite(
        64, 48,
        box(0, 0, 64, 48, 24, NAVY_DEEP, opacity=0.72),
        box(0.75, 0.75, 62.5, 46.5, 23.25, "none", stroke=down((0, WHITE, 0.4), (1, WHITE, 0.16)), stroke_width=1.5),
        slice=(24, 22, 24, 22),
    )
    yield "kit/rounded", sprite(48, 48, box(0, 0, 48, 48, 12, WHITE), slice=(14, 14, 14, 14))
    yield "kit/disc", sprite(128, 128, disc(64, 64, 64, WHITE))
    yield "kit/glow", sprite(128, 128, glow(64, 64, 64, WHITE))
    yield "kit/glow_frame", sprite(
        128, 128,
        group(box(19, 19, 90, 90, 26, WHITE, filter=soft(7)), box(22, 22, 84, 84, 24, WHITE, filter=soft(2)),
              mask=mask(box(0, 0, 128, 128, 0, WHITE), box(27, 27, 74, 74, 21, BLACK, filter=soft(1.5)))),
        slice=(52, 52, 52, 52),
    )
    yield "kit/spark", sprite(
        64, 64, glow(32, 32, 22, WHITE, 0.7), sparkle(32, 32, 15, turn=45, opacity=0.6), sparkle(32, 32, 31))
    for name in ("green", "gold", "red", "blue", "purple", "grey"):
        yield f"kit/button_{name}", button(*LACQUERS[name])
    for name in ("navy", "green", "red", "gold"):
        yield f"kit/round_{name}", round_button(*LACQUERS[name])
    for name in ("red", "gold", "green"):
        yield f"kit/ribbon_{name}", ribbon(*LACQUERS[name])
    yield "kit/tab_on", tab(BRASS, down("#4f95f5", "#2460cf", "#183f9e"), 0.6, underline=True)
    yield "kit/tab_off", tab(down("#43599f", "#22336c"), down("#1a2a5e", "#0e183a"), 0.12, underline=False)
    yield "kit/switch_track", switch_track(down("#6d80ba", NAVY_LIGHT), down(NAVY_DEEP, "#15224e"))
    yield "kit/switch_track_on", switch_track(BRASS, down("#1c8a28", "#5fd044"))
    yield "kit/switch_knob", switch_knob(("#f1f4fb", "#b3bcd2", "#707b99"), "grey")
    yield "kit/switch_knob_on", switch_knob((lighter(CREAM, 0.3), "#f3cc66", GOLD_DARK), "green")
    yield "kit/top_bar", top_bar()
    yield "kit/back_tab", back_tab()
    yield "kit/dock", dock()
    yield "kit/bar_track", sprite(64, 32, well(64, 32, 15, down("#050a1c", "#0d183c")), slice=(16, 15, 16, 15))
    yield "kit/bar_fill", sprite(
        56, 24,
        box(0, 0, 56, 24, 12, down("#f2f2f2", (0.5, "#dcdcdc"), (0.85, "#adadad"), "#c4c4c4")),
        box(5, 2, 46, 8, 4, WHITE),
        slice=(12, 11, 12, 11),
    )
    yield "kit/backdrop", backdrop()
