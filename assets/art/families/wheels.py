"""The lucky wheels: three discs in bronze, silver and gold with their rims, bulbs, pointers and hubs, the lights that
blink over them, the prize pictures of the win popup, and the screen's buttons, panels and table reminder.

A disc's segment i is centred 45 × i degrees clockwise from the top, so that it rests under the pointer when the disc
has turned 45 × i degrees the other way. The code letters each segment's amount; the pictures carry no figures.
"""

import math
import random

import icons
from drawing import (
    BLACK, BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY, NAVY_DEEP, UMBER, WHITE, darker, down, lighter, mix,
    outward, soft, sprite,
)
from shapes import at, box, disc, glow, group, line, oval, polar, ring, shape, sparkle, star

DISC, RIM = 540, 620
BULBS = 16


class Metal:
    def __init__(self, light, body, deep, segments, vip):
        self.light, self.body, self.deep = light, body, deep
        # The two colours that the segments take by turns, and the segments that pay VIP points.
        self.segments, self.vip = segments, vip

    def shine(self):
        return down(self.light, (0.3, self.body), (0.7, mix(self.body, self.deep, 0.6)), self.deep)


METALS = {
    "bronze": Metal("#ffd2a1", "#c9773a", "#5e2c0c", ("#8c2f14", "#1b2a66"), ()),
    "silver": Metal("#ffffff", "#c3cddc", "#5d6980", ("#23479a", "#3b4560"), (4,)),
    "gold": Metal(GOLD_LIGHT, GOLD, GOLD_DARK, ("#b3182c", "#14215a"), (0, 4)),
}
VIP_SEGMENT = "#6a22b8"


def wedge(radius, half_angle):
    """A slice of the disc about the upward line."""
    x, y = polar(radius, -90 + half_angle)
    return f"M0 0L{-x:.2f} {y:.2f}A{radius} {radius} 0 0 1 {x:.2f} {y:.2f}Z"


def coin(scale, turn=0):
    return at(0, 0, icons.chip(), scale=scale, turn=turn)


def crown_coin(scale):
    return at(0, 0, icons.vip(), scale=scale)


def disc_art(name):
    metal = METALS[name]
    r = DISC / 2
    parts = [disc(0, 0, r, metal.deep)]
    for i in range(8):
        colour = VIP_SEGMENT if i in metal.vip else metal.segments[i % 2]
        fill = outward(lighter(colour, 0.35), (0.6, colour), darker(colour, 0.35), centre=(0.5, 1), radius=1)
        icon = crown_coin(0.52) if i in metal.vip else coin(0.5, turn=-45 * i)
        parts.append(at(0, 0, shape(wedge(r - 4, 22.5), fill), at(0, -232, icon), turn=45 * i))
    # Bright edges between the segments, and rings that frame them.
    parts += [at(0, 0, line(f"M0 -40V{-(r - 4)}", metal.light, 4), line(f"M0 -40V{-(r - 4)}", metal.deep, 1.4),
                 turn=45 * i + 22.5) for i in range(8)]
    parts += [
        ring(0, 0, r - 3, metal.shine(), 6),
        ring(0, 0, 128, metal.light, 2, opacity=0.35),
        disc(0, 0, r - 6, outward((0, WHITE, 0), (0.7, WHITE, 0), (1, BLACK, 0.35))),
        shape(f"M{-(r - 30)} -30A{r - 30} {r - 30} 0 0 1 {r - 30} -30Q0 {-(r - 30) * 0.55} {-(r - 30)} -30Z",
              down((0, WHITE, 0.22), (1, WHITE, 0.02))),
    ]
    return sprite(DISC, DISC, at(r, r, *parts))


def bulb_positions():
    return [polar(RIM / 2 - 21, -90 + 360 * i / BULBS + 360 / BULBS / 2) for i in range(BULBS)]


def rim_art(name):
    metal = METALS[name]
    r = RIM / 2
    bulbs = "".join(
        disc(x, y + 1.5, 11, BLACK, opacity=0.5) + disc(x, y, 10, outward("#fff6dc", (0.6, "#d8b67a"), "#7a5a2a"))
        + disc(x - 3, y - 3, 3, WHITE, opacity=0.8)
        for x, y in bulb_positions()
    )
    return sprite(
        RIM, RIM,
        at(r, r + 6, ring(0, 0, r - 24, BLACK, 44, opacity=0.5, filter=soft(6))),
        at(r, r,
           ring(0, 0, r - 21, metal.shine(), 38),
           ring(0, 0, r - 3, darker(metal.deep, 0.3), 3),
           ring(0, 0, r - 39, darker(metal.deep, 0.3), 3),
           ring(0, 0, r - 8, metal.light, 1.5, opacity=0.7),
           bulbs),
    )


def bulbs_art(name, which):
    """Lit bulbs over the rim: every one, or every other."""
    colour = {"silver": "#e8f4ff", "gold": "#fff0a0"}[name]
    lit = [p for i, p in enumerate(bulb_positions()) if which == "all" or i % 2 == (0 if which == "even" else 1)]
    r = RIM / 2
    glows = "".join(glow(x, y, 30, colour, 0.9) + disc(x, y, 9, WHITE) for x, y in lit)
    return sprite(RIM, RIM, at(r, r, glows))


def halo_art(name):
    metal = METALS[name]
    size = 860
    return sprite(size, size, at(size / 2, size / 2, glow(0, 0, size / 2, lighter(metal.body, 0.4), 0.9)),
                  max_density=1)


def rays_art():
    size = 900
    rays = star(0, 0, size / 2, 60, outward((0, GOLD_LIGHT, 0.7), (0.5, GOLD, 0.35), (1, GOLD, 0)), tips=20)
    return sprite(size, size, at(size / 2, size / 2, rays, filter=soft(3)), max_density=1)


def hub_art(name):
    metal = METALS[name]
    return sprite(
        132, 132,
        at(66, 68, disc(0, 0, 60, BLACK, opacity=0.5, filter=soft(3))),
        at(66, 66,
           disc(0, 0, 58, metal.shine(), stroke=darker(metal.deep, 0.3), stroke_width=2),
           disc(0, 0, 44, down(metal.deep, metal.light), stroke=metal.light, stroke_width=1.5),
           disc(0, 0, 36, outward(lighter(NAVY, 0.3), NAVY_DEEP, centre=(0.4, 0.3)), stroke=darker(metal.deep, 0.3)),
           star(0, 0, 24, 10, metal.shine(), stroke=darker(metal.deep, 0.3), stroke_width=1.5),
           oval(-12, -20, 16, 8, WHITE, opacity=0.35)),
    )


def pointer_art(name):
    metal = METALS[name]
    outline = "M0 58C-10 30-38 4-38-18C-38-42-20-56 0-56C20-56 38-42 38-18C38 4 10 30 0 58Z"
    return sprite(
        96, 128,
        at(48, 66, shape(outline, BLACK, opacity=0.55, filter=soft(3))),
        at(48, 60,
           shape(outline, metal.shine(), stroke=darker(metal.deep, 0.4), stroke_width=2.5),
           disc(0, -18, 18, outward("#ff8a7a", "#b3142a", centre=(0.4, 0.35)), stroke=darker(metal.deep, 0.4),
                stroke_width=2),
           oval(-6, -26, 7, 4, WHITE, opacity=0.7)),
    )


# The prize pictures, in the order that the wheels' picture table uses: chips in growing piles for 0 to 11 and 15, VIP
# points for 12 to 14.
PRIZES = [("chips", n) for n in (1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 11)] + [("vip", 1), ("vip", 2), ("vip", 3),
                                                                           ("chips", 12)]
CHIP_FACES = ("#d8232f", "#1f6fd1", "#168a42", "#1b1b26", "#7a2bc4", "#e0891a")


def chip_stack(x, y, count, colour):
    parts = []
    for level in range(count):
        top = -level * 11
        parts.append(oval(0, top + 5, 46, 17, darker(colour, 0.45)))
        parts.append(box(-46, top - 1, 92, 6, 0, darker(colour, 0.3)))
        parts.append(oval(0, top - 1, 46, 17, colour, stroke=darker(colour, 0.5), stroke_width=1.2))
        parts.append(ring(0, top - 1, 37, WHITE, 6, opacity=0.75, stroke_dasharray="10 12.2",
                          transform="scale(1 0.37) translate(0 0)"))
    parts.append(oval(0, -(count - 1) * 11 - 1, 24, 8.5, lighter(colour, 0.35), opacity=0.9))
    return at(x, y, *parts)


def burst(radius, colour):
    return (star(0, 0, radius, radius * 0.3, outward((0, colour, 0.75), (1, colour, 0)), tips=16)
            + glow(0, 0, radius * 0.8, colour, 0.8))


def prize_art(kind, richness):
    size = 480
    chance = random.Random(richness * 17 + (kind == "vip"))
    # A dark medallion keeps the picture and the popup's words clear of the segments behind.
    parts = [disc(0, 6, 236, BLACK, opacity=0.5, filter=soft(8)),
             disc(0, 0, 230, outward("#243a86", (0.7, "#111c4a"), NAVY_DEEP), stroke=BRASS, stroke_width=6),
             ring(0, 0, 218, GOLD_LIGHT, 1.5, opacity=0.5),
             burst(175, GOLD_LIGHT if kind == "chips" else "#e2b8ff")]
    if kind == "vip":
        coins = [(0, 0, 1.9)] if richness == 1 else [(-52, 18, 1.4), (52, 18, 1.4), (0, -14, 1.7)][:richness + 0]
        if richness == 2:
            coins = [(-44, 14, 1.55), (44, 14, 1.55)]
        parts += [oval(0, 92, 110, 18, BLACK, opacity=0.35, filter=soft(6))]
        parts += [at(x, y, icons.vip(), scale=s) for x, y, s in coins]
    else:
        # More and taller stacks as the prize grows, with loose chips in front of the richest.
        stacks = min(1 + richness // 2, 5)
        parts.append(oval(0, 100, 140, 22, BLACK, opacity=0.35, filter=soft(6)))
        spread = [0] if stacks == 1 else [-120 + 240 * i / (stacks - 1) for i in range(stacks)]
        for i, x in enumerate(sorted(spread, key=abs, reverse=True)):
            height = 2 + richness // 2 + (2 if abs(x) < 1 else 0) + chance.randint(0, 1)
            parts.append(chip_stack(x * 0.75, 96 - (0 if abs(x) < 60 else 12), min(height, 13),
                                    CHIP_FACES[(i + richness) % len(CHIP_FACES)]))
        if richness >= 6:
            parts += [at(x, 112, coin(0.55, turn=chance.uniform(0, 90))) for x in (-70, 68)]
    parts += [sparkle(-110, -100, 18), sparkle(122, -66, 12), sparkle(96, 120, 10)]
    return sprite(size, size, at(size / 2, size / 2, *parts))


def arrow_art(facing):
    """A gold chevron pair pointing at the prize."""
    chevron = "M-26-44L18 0L-26 44L-8 44L36 0L-8-44Z"
    edge = {"stroke": UMBER, "stroke_width": 2.5}
    parts = [at(4, 4, shape(chevron, BLACK, opacity=0.5, filter=soft(3))), shape(chevron, BRASS, **edge),
             at(-34, 0, shape(chevron, BRASS, opacity=0.7, **edge), scale=0.72)]
    turned = at(60, 60, *parts, turn=0 if facing == "right" else 180)
    return sprite(120, 120, turned)


def end_panel(side):
    """Chips and coins heaped at the edge of the screen."""
    width, height = 430, 660
    chance = random.Random(3 if side == "left" else 5)
    parts = [glow(width / 2, height * 0.6, 260, GOLD, 0.25)]
    for row in range(5):
        for column in range(3):
            x = 60 + column * 120 + chance.uniform(-18, 18)
            y = 160 + row * 110 + chance.uniform(-16, 16)
            parts.append(chip_stack(x, y, chance.randint(3, 8), chance.choice(CHIP_FACES)))
    parts += [at(chance.uniform(40, 390), chance.uniform(150, 640), coin(0.7, turn=chance.uniform(0, 90)))
              for _ in range(5)]
    parts += [sparkle(chance.uniform(40, 390), chance.uniform(120, 620), chance.uniform(8, 16)) for _ in range(6)]
    body = group(*parts) if side == "left" else group(*parts, transform=f"translate({width} 0) scale(-1 1)")
    return sprite(width, height, body)


def price_tag():
    light, body, deep = LACQUERS["red"]
    outline = "M22 6H196Q204 6 204 14V70Q204 78 196 78H22L4 42Z"
    return sprite(
        210, 84,
        shape(outline, BLACK, opacity=0.5, filter=soft(3), transform="translate(0 3)"),
        shape(outline, down(light, (0.45, body), deep), stroke=darker(deep, 0.4), stroke_width=2),
        shape("M26 10H194Q200 10 200 16V36H18Z", down((0, WHITE, 0.35), (1, WHITE, 0.04))),
        disc(24, 42, 6, NAVY_DEEP, stroke=GOLD_LIGHT, stroke_width=2),
    )


def video_badge():
    light, body, deep = LACQUERS["purple"]
    return sprite(
        100, 100,
        disc(50, 53, 42, BLACK, opacity=0.5, filter=soft(3)),
        disc(50, 50, 42, down(light, (0.5, body), deep), stroke=GOLD_LIGHT, stroke_width=3),
        box(24, 34, 38, 32, 7, WHITE),
        shape("M62 44L78 34V66L62 56Z", WHITE),
        shape("M36 42L50 50L36 58Z", body),
        oval(42, 28, 20, 8, WHITE, opacity=0.3),
    )


def bundle():
    """A gold-framed card with a fan of seven gold spins and a green price plate."""
    w, h = 330, 236
    light, body, deep = LACQUERS["green"]
    fan = "".join(at(165 + 120 * math.sin(math.radians(a)), 150 - 60 * math.cos(math.radians(a)),
                     icons.gold_wheel(), scale=0.62, turn=a * 0.5) for a in (-54, -36, -18, 54, 36, 18))
    return sprite(
        w, h,
        box(6, 10, w - 12, h - 12, 26, BLACK, opacity=0.55, filter=soft(5)),
        box(4, 4, w - 8, h - 10, 26, BRASS, stroke=UMBER, stroke_width=2),
        box(10, 10, w - 20, h - 22, 21, down("#2a4490", (0.5, "#15245c"), "#0b1438"), stroke=NAVY_DEEP),
        glow(165, 120, 130, GOLD, 0.45),
        fan,
        at(165, 124, icons.gold_wheel(), scale=0.9),
        box(70, h - 66, 190, 50, 16, down(light, (0.45, body), deep), stroke=darker(deep, 0.5), stroke_width=2),
        box(76, h - 62, 178, 18, 9, down((0, WHITE, 0.4), (1, WHITE, 0.05))),
        sparkle(40, 46, 12), sparkle(292, 60, 9),
    )


def reminder(name):
    """A small wheel for the table's corner; the free wheels wear a badge of how they are spun."""
    metal = METALS[name]
    badge = {
        "bronze": at(88, 92, disc(0, 0, 24, down("#8be85a", "#0f6a22"), stroke=WHITE, stroke_width=3),
                     line("M-11 1L-3 9L12-8", WHITE, 6)),
        "silver": at(88, 92, disc(0, 0, 24, down("#d493ff", "#4e1a8f"), stroke=WHITE, stroke_width=3),
                     shape("M-7-11L12 0L-7 11Z", WHITE)),
        "gold": at(88, 92, disc(0, 0, 24, down("#ff8570", "#84101f"), stroke=WHITE, stroke_width=3),
                   box(-12, -5, 24, 16, 3, WHITE), box(-8, -13, 16, 9, 4, "none", stroke=WHITE, stroke_width=4)),
    }[name]
    segments = "".join(
        at(0, 0, shape(wedge(44, 22.5), metal.segments[i % 2] if i not in metal.vip else VIP_SEGMENT), turn=45 * i)
        for i in range(8))
    bulbs = "".join(disc(*polar(50, 22.5 * i), 2.6, "#fff6dc") for i in range(16))
    return sprite(
        124, 124,
        at(62, 66, disc(0, 0, 56, BLACK, opacity=0.5, filter=soft(3))),
        at(62, 62, glow(0, 0, 62, lighter(metal.body, 0.4), 0.7), disc(0, 0, 55, metal.shine(), stroke=UMBER,
                                                                        stroke_width=1.5),
           segments, bulbs, disc(0, 0, 12, metal.shine(), stroke=UMBER),
           shape("M-9-62H9L0-42Z", down("#ff6a5a", "#b5142a"), stroke=UMBER, stroke_width=1.5)),
        badge,
    )


def backdrop_rays():
    w, h = 1920, 1080
    rays = star(0, 0, 1400, 120, outward((0, "#ffe7a0", 0.22), (0.6, "#ffe7a0", 0.06), (1, "#ffe7a0", 0)), tips=24)
    return sprite(w, h, box(0, 0, w, h, 0, outward("#2b3f8f", (0.6, "#142057"), "#060b1f", centre=(0.5, 0.45),
                                                     radius=0.75)),
                  at(w / 2, h * 0.45, rays), max_density=1)


def sprites():
    for name in METALS:
        yield f"wheels/disc_{name}", disc_art(name)
        yield f"wheels/rim_{name}", rim_art(name)
        yield f"wheels/halo_{name}", halo_art(name)
        yield f"wheels/hub_{name}", hub_art(name)
        yield f"wheels/pointer_{name}", pointer_art(name)
        yield f"wheels/reminder_{name}", reminder(name)
    yield "wheels/bulbs_silver", bulbs_art("silver", "all")
    yield "wheels/bulbs_gold_even", bulbs_art("gold", "even")
    yield "wheels/bulbs_gold_odd", bulbs_art("gold", "odd")
    yield "wheels/rays_gold", rays_art()
    for index, (kind, richness) in enumerate(PRIZES):
        yield f"wheels/prize{index}", prize_art(kind, richness)
    yield "wheels/arrow_left", arrow_art("left")
    yield "wheels/arrow_right", arrow_art("right")
    yield "wheels/chips_left", end_panel("left")
    yield "wheels/chips_right", end_panel("right")
    yield "wheels/price_tag", price_tag()
    yield "wheels/video_badge", video_badge()
    yield "wheels/bundle", bundle()
    yield "wheels/backdrop_rays", backdrop_rays()
