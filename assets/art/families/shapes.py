"""The toolkit's shapes: outlines, the elements drawn from them, and ways to place and repeat those.

Angles are in degrees, clockwise. Further keywords (`**style`) become SVG attributes, as in `drawing.tag`.
"""

import math
import re

from drawing import BLACK, WHITE, clip, outward, soft, tag, tile

# Each sign is centred on the origin and about 100 units tall.
SUITS = {
    "spades": "M0-52C12-31 45-14 45 11C45 25 35 33 24 33C15 33 8 28 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21"
              "C-8 28-15 33-24 33C-35 33-45 25-45 11C-45-14-12-31 0-52Z",
    "hearts": "M0 48C-12 28-47 6-47-21C-47-37-36-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46C36-46 47-37 47-21"
              "C47 6 12 28 0 48Z",
    "clubs": "M-12-8A22.5 22.5 0 1 1 12-8A22.5 22.5 0 1 1 4 18C5 34 9 44 18 50H-18C-9 44-5 34-4 18"
             "A22.5 22.5 0 1 1-12-8Z",
    "diamonds": "M0-53Q18-24 42 0Q18 24 0 53Q-18 24-42 0Q-18-24 0-53Z",
}


# Points and outlines.

def polar(radius, degrees):
    """The point `degrees` round from three o'clock."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def points(pairs):
    """The points written as "x y x y ..."."""
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", pairs)]
    return list(zip(numbers[::2], numbers[1::2]))


def along(curve, t):
    """The point at `t` (0 to 1) on the cubic curve with these four control points."""
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, curve)) for axis in (0, 1))


def star_corners(outer, inner, tips=5):
    """Tips and notches by turns, starting with the tip at the top."""
    return [polar(inner if i % 2 else outer, 180 * i / tips - 90) for i in range(2 * tips)]


def through(corners):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners)


def polygon(corners):
    return through(corners) + "Z"


def symmetric(half):
    """Closes a chain of cubic curves that starts and ends on the middle line with its mirror image."""
    right = points(half)
    first, *rest = (f"{x:g} {y:g}" for x, y in right + [(-x, y) for x, y in reversed(right[:-1])])
    return f"M{first}C{' '.join(rest)}Z"


def rosette(radius, swing, lobes, strands):
    """The outline of a guilloche band: sine waves woven around a circle."""
    steps = lobes * 12
    return "".join(
        polygon(
            polar(radius + swing * math.cos(math.tau * (step / 12 + strand / strands)), 360 * step / steps - 90)
            for step in range(steps)
        )
        for strand in range(strands)
    )


def dashes(radius, count, share):
    """The dash array that sets `count` marks round a circle, covering `share` of it."""
    step = math.tau * radius / count
    return f"{step * share:.3f} {step * (1 - share):.3f}"


# Elements.

def shape(outline, fill, join="round", **style):
    return tag("path", d=outline, fill=fill, stroke_linejoin=join, **style)


def line(outline, stroke, width, cap="round", **style):
    return shape(outline, "none", stroke=stroke, stroke_width=width, stroke_linecap=cap, **style)


def box(x, y, width, height, radius, fill, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def plate(width, height, radius, fill, **style):
    """A box centred on the origin."""
    return box(-width / 2, -height / 2, width, height, radius, fill, **style)


def disc(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, stroke, width, **style):
    return disc(x, y, radius, "none", stroke=stroke, stroke_width=width, **style)


def oval(x, y, rx, ry, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def text(words, size, **style):
    return tag("text", words, font_family="Roboto Condensed", font_weight=700, font_size=size, **style)


# Placing and repeating.

def group(*parts, **style):
    return tag("g", *parts, **style)


def at(x, y, *parts, scale=1, turn=0, stretch=1, **style):
    """The parts with their origin moved to (x, y). `stretch` makes them taller and narrower, keeping their area."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale / stretch:g} {scale * stretch:g})"
    return group(*parts, transform=transform, **style)


def flipped(*parts, axis=0):
    """The reflection of the parts in the upright line x = `axis`."""
    return group(*parts, transform=f"translate({2 * axis} 0) scale(-1 1)")


def mirrored(*parts, axis=0):
    """The parts together with their reflection."""
    return "".join(parts) + flipped(*parts, axis=axis)


def around(count, *parts, start=0):
    """`count` copies of the parts, spread evenly about the origin."""
    return "".join(at(0, 0, *parts, turn=start + 360 * i / count) for i in range(count))


def inside(outline, *parts):
    """As much of the parts as lies within the outline."""
    return group(*parts, clip_path=clip(shape(outline, BLACK)))


# Motifs and light.

def suit(name, x, y, size, fill, turn=0, **style):
    return at(x, y, shape(SUITS[name], fill), scale=size / 100, turn=turn, **style)


def suit_lattice(step, size, colour):
    """A wallpaper of the four suits in a diagonal trellis."""
    half = step / 2
    trellis = "".join(f"M{x} {half}l{half} {-half}l{half} {half}l{-half} {half}Z" for x in (0, step))
    spots = ((half, half), (3 * half, half), (step, 0), (step, step), (0, 0), (0, step), (2 * step, 0),
             (2 * step, step))
    names = ("spades", "clubs", "hearts", "hearts", *["diamonds"] * 4)
    signs = (suit(name, x, y, size, colour) for name, (x, y) in zip(names, spots))
    return tile(2 * step, step, line(trellis, colour, size / 22), *signs)


def star(x, y, outer, inner, fill, tips=5, **style):
    return at(x, y, shape(polygon(star_corners(outer, inner, tips)), fill, **style))


def sparkle(x, y, radius, fill=WHITE, waist=0.1, **style):
    """A four-pointed glint, which is plumper for a larger `waist`."""
    outline = f"M0-1Q{waist} {-waist} 1 0Q{waist} {waist} 0 1Q{-waist} {waist}-1 0Q{-waist} {-waist} 0-1Z"
    return at(x, y, shape(outline, fill), scale=radius, **style)


def glow(x, y, radius, colour, opacity=1):
    stops = ((i / 10, colour, round((1 - (i / 10) ** 2) ** 3, 3)) for i in range(11))
    return disc(x, y, radius, outward(*stops), opacity=opacity)


def shadow(*shapes, drop=3, spread=2, opacity=0.55):
    """The soft shadow of shapes that are drawn in black."""
    return at(0, drop, *shapes, filter=soft(spread), opacity=opacity)
