"""Props and light shared by the big pictures: cards and chips placed in a scene, chips seen at a slant and stacked,
gold laurels, beams, lens blurs and vignettes.

A sprite's own paints have plain ids ("paper", "inlay"), so a picture that holds several sprites renames them in each.
"""

import itertools
import math
import random
import re

import cards
import chips
from drawing import BLACK, CREAM, WHITE, darker, define, down, lighter, linear, outward, soft
from shapes import SUITS, along, at, box, disc, group, line, oval, polar, polygon, shape, sparkle, suit

_names = itertools.count()


def renamed(markup):
    """The markup with each of its own ids, and the references to them, made unique."""
    suffix = f"-{next(_names)}"
    own = {name for name in re.findall(r'id="([\w-]+)"', markup) if not name.startswith("auto-")}
    for name in own:
        markup = markup.replace(f'id="{name}"', f'id="{name}{suffix}"')
        markup = markup.replace(f"url(#{name})", f"url(#{name}{suffix})")
    return markup


def contents(svg):
    """A whole sprite's drawing, without its root element and the shared definitions that `sprite` adds again."""
    body = re.sub(r"^<svg[^>]*>(<defs>.*?</defs>)?", "", svg, count=1, flags=re.S)
    return renamed(body[: body.rindex("</svg>")])


def card(rank, sign, x, y, scale=1, turn=0, **style):
    """A card face of the card family, centred on (x, y)."""
    width, height = cards.WIDTH + 2 * cards.MARGIN, cards.HEIGHT + 2 * cards.MARGIN
    return at(x, y, at(-width / 2, -height / 2, contents(cards.face(rank, sign))), scale=scale, turn=turn, **style)


def card_back(table, x, y, scale=1, turn=0, **style):
    width, height = cards.WIDTH + 2 * cards.MARGIN, cards.HEIGHT + 2 * cards.MARGIN
    return at(x, y, at(-width / 2, -height / 2, contents(cards.back(cards.BACKS[table]))), scale=scale, turn=turn,
              **style)


# Chips of the chip family, their faces squashed to ellipses `tilt` times as tall as wide, with the wall below. A suit
# takes the place of the value, which a picture should not state.

def _rim_point(radius, degrees, tilt, drop=0):
    """The point `degrees` clockwise from the top of a face squashed by `tilt`."""
    x, y = polar(radius, degrees - 90)
    return x, y * tilt + drop


def _wall(chip, tilt, thickness, roll):
    radius = chips.RADIUS
    outline = (f"M{-radius} 0V{thickness}A{radius} {radius * tilt} 0 0 0 {radius} {thickness}V0"
               f"A{radius} {radius * tilt} 0 0 1 {-radius} 0Z")
    parts = [shape(outline, chip.clay)]
    for start, end, colour in chips.edge_spots(chip):
        start, end = start + roll, end + roll
        for turn in (-360, 0, 360):
            first, last = max(start + turn, 90), min(end + turn, 270)
            if first < last:
                steps = [first + (last - first) * i / 6 for i in range(7)]
                rim = [_rim_point(radius, angle, tilt) for angle in steps]
                foot = [_rim_point(radius, angle, tilt, thickness) for angle in reversed(steps)]
                parts.append(shape(polygon(rim + foot), colour))
    shading = down((0, WHITE, 0.12), (1, BLACK, 0.25))
    rounding = define(linear("@", (0, BLACK, 0.55), (0.25, BLACK, 0.1), (0.45, WHITE, 0.12), (0.75, BLACK, 0.1),
                             (1, BLACK, 0.6), end=(1, 0)))
    parts.append(shape(outline, rounding))
    parts.append(shape(outline, shading, stroke=darker(chip.clay, 0.6), stroke_width=0.7))
    return "".join(parts)


def _mark(chip, number):
    sign = tuple(SUITS)[number % 4]
    if chip.metal:
        return suit(sign, 0, 2, 40, BLACK, opacity=0.6) + suit(sign, 0, 0, 40, chip.metal[0])
    return suit(sign, 0, 0, 40, darker(chip.clay if chip.spot == CREAM else chip.spot, 0.35))


def _face(chip, number, tilt):
    paints = (linear("light", (0, "#fff", 0.22), (0.45, "#fff", 0), (0.55, "#000", 0), (1, "#000", 0.16))
              + linear("bevel", (0, "#fff", 0.85), (0.5, "#fff", 0.3), (1, "#fff", 0.45)))
    radius = chips.RADIUS
    face = (
        chips.rim(chip)
        + disc(0, 0, radius, "url(#light)", stroke=darker(chip.clay, 0.55), stroke_width=0.7)
        + disc(0, 0, radius - 1, "none", stroke="url(#bevel)", stroke_width=1.2)
        + group(disc(0, 0, 41.6, "none", stroke=darker(chip.clay, 0.4), stroke_width=0.8),
                disc(0, 0, 40.8, "none", stroke=lighter(chip.clay, 0.4), stroke_width=0.6), opacity=0.55)
        + chips.inlay(chip) + _mark(chip, number)
    )
    return renamed(paints + group(face, transform=f"scale(1 {tilt:g})"))


def stack(number, count, x, y, scale=1, tilt=0.42, thickness=9, seed=0):
    """A slightly uneven tower of `count` chips standing on the table. The face of the lowest is centred on (x, y)."""
    chip = chips.CHIPS[number]
    chance = random.Random(seed * 131 + number)
    radius = chips.RADIUS
    parts = [oval(4, thickness + 4, radius * 1.12, radius * tilt * 1.15, BLACK, opacity=0.55,
                  filter=soft(radius * 0.12))]
    shift = 0
    for level in range(count):
        shift = chance.uniform(-1.2, 1.2) if level else 0
        parts.append(at(shift, -level * thickness, _wall(chip, tilt, thickness, chance.uniform(0, 360))))
        parts.append(line(f"M{-radius + shift} {-level * thickness}A{radius} {radius * tilt} 0 0 0 "
                          f"{radius + shift} {-level * thickness}", BLACK, 0.8, opacity=0.45))
    parts.append(at(shift, -(count - 1) * thickness, _face(chip, number, tilt)))
    return at(x, y, *parts, scale=scale)


def chip(number, x, y, scale=1, turn=0):
    """A chip seen from straight above."""
    return at(x, y, stack(number, 1, 0, 0, tilt=1, thickness=6), scale=scale, turn=turn)


def lying(number, x, y, scale=1, tilt=0.42, thickness=9, turn=0, seed=0):
    """One chip lying flat on the table, seen at a slant."""
    return at(x, y, stack(number, 1, 0, 0, tilt=tilt, thickness=thickness, seed=seed), scale=scale, turn=turn)


# Gold.

def leaf(x, y, heading, length, width, fill, edge):
    """A laurel leaf growing from (x, y) towards `heading` degrees clockwise from up."""
    side = f"M0 0C{width} {-length * 0.3:.1f} {width} {-length * 0.7:.1f} 0 {-length:.1f}"
    body = shape(f"{side}C{-width} {-length * 0.7:.1f} {-width} {-length * 0.3:.1f} 0 0Z", fill, stroke=edge,
                 stroke_width=1.4)
    vein = line(f"M0 {-length * 0.1:.1f}L0 {-length * 0.82:.1f}", edge, 1, opacity=0.6)
    shade = shape(side + "Z", edge, opacity=0.28)
    return at(x, y, body, shade, vein, turn=heading)


def laurel(curve, pairs, length, width, fill, edge):
    """Leaves in pairs along a cubic curve given by four points, the largest at its start."""
    parts = []
    for step in reversed(range(pairs + 1)):
        t = step / pairs
        (x, y), (nx, ny) = along(curve, min(t, 0.999)), along(curve, min(t, 0.999) + 0.001)
        heading = math.degrees(math.atan2(nx - x, y - ny))
        size = 1 - 0.35 * t
        for spread in ((0,) if step == pairs else (-34, 34)):
            parts.append(leaf(x, y, heading + spread, length * size, width * size, fill, edge))
    stem = "M{:.1f} {:.1f}C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}".format(*itertools.chain(*curve))
    return line(stem, edge, 4.2) + line(stem, fill, 2.4) + "".join(parts)


def glint(x, y, radius, colour=WHITE, opacity=1):
    """A star of light: a soft halo, a thin cross and a plump one."""
    return group(
        disc(x, y, radius * 0.9, outward((0, colour, 0.7), (0.4, colour, 0.2), (1, colour, 0))),
        sparkle(x, y, radius, colour, waist=0.06),
        sparkle(x, y, radius * 0.45, colour, waist=0.12, turn=45),
        opacity=opacity,
    )


# Light.

def beams(x, y, turns, length, width, colour, opacity, spread=18):
    """Shafts of light fanning down from (x, y)."""
    shafts = (at(x, y, shape(f"M{-width * 0.12} 0L{-width / 2} {length}H{width / 2}L{width * 0.12} 0Z",
                             down((0, colour, opacity), (0.85, colour, 0))), turn=turn) for turn in turns)
    return group(*shafts, filter=soft(spread))


def bokeh(seed, count, left, top, right, bottom, colours, small=(5, 18), large=(24, 60), share=0.55, strength=1):
    """Out-of-focus lights scattered over a rectangle."""
    chance = random.Random(seed)
    lights = []
    for _ in range(count):
        colour = chance.choice(colours)
        radius = chance.uniform(*small) if chance.random() < share else chance.uniform(*large)
        lens = outward((0, colour, 0.7), (0.78, colour, 0.9), (1, colour, 0))
        lights.append(disc(chance.uniform(left, right), chance.uniform(top, bottom), radius, lens,
                           opacity=min(0.34, (0.05 + 2.2 / radius) * strength)))
    return "".join(lights)


def vignette(width, height, strength=0.8, centre=(0.5, 0.45), radius=0.75):
    return box(0, 0, width, height, 0, outward((0.55, BLACK, 0), (0.85, BLACK, strength * 0.6), (1, BLACK, strength),
                                               centre=centre, radius=radius))


def felt_light(colour, centre=(0.5, 0.3), radius=0.7):
    """Felt lit by a lamp above: bright under it, falling off to a deep edge."""
    return outward(lighter(colour, 0.18), (0.35, colour), (0.75, darker(colour, 0.4)), darker(colour, 0.7),
                   centre=centre, radius=radius)
