"""What cards, chips and table furniture are built from. Shapes are centred on the origin."""

import math

from drawing import GOLD, GOLD_DARK, GOLD_LIGHT, linear

# Each sign is about 100 units tall.
SUIT_SIGNS = {
    "hearts": "M0 48C-12 28-47 6-47-21C-47-37-36-46-24-46C-12-46-3-38 0-27C3-38 12-46 24-46C36-46 47-37 47-21"
              "C47 6 12 28 0 48Z",
    "diamonds": "M0-53Q18-24 42 0Q18 24 0 53Q-18 24-42 0Q-18-24 0-53Z",
    "spades": "M0-52C12-31 45-14 45 11C45 25 35 33 24 33C15 33 8 28 4 21C5 35 9 44 18 50H-18C-9 44-5 35-4 21"
              "C-8 28-15 33-24 33C-35 33-45 25-45 11C-45-14-12-31 0-52Z",
    "clubs": "M-12-8A22.5 22.5 0 1 1 12-8A22.5 22.5 0 1 1 4 18C5 34 9 44 18 50H-18C-9 44-5 34-4 18"
             "A22.5 22.5 0 1 1-12-8Z",
}

# Polished gold for anything filled or stroked with FOIL.
FOIL = "url(#foil)"
FOIL_GRADIENT = linear(
    "foil", (0, GOLD_LIGHT), (0.3, GOLD), (0.55, "#c8932c"), (0.75, "#f7d878"), (1, GOLD_DARK), end=(0.7, 1)
)


def _attributes(values):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in values.items())


def group(*parts, **attributes):
    return f"<g{_attributes(attributes)}>{''.join(parts)}</g>"


def path(outline, fill, **attributes):
    return f'<path d="{outline}" fill="{fill}"{_attributes(attributes)}/>'


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def disc(x, y, radius, fill, **attributes):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="{fill}"{_attributes(attributes)}/>'


def ring(radius, colour, width, **attributes):
    return disc(0, 0, radius, "none", stroke=colour, stroke_width=width, **attributes)


def box(x, y, width, height, corner, fill, **attributes):
    return (
        f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{corner:g}" fill="{fill}"'
        f"{_attributes(attributes)}/>"
    )


def plate(width, height, corner, fill, **attributes):
    return box(-width / 2, -height / 2, width, height, corner, fill, **attributes)


def clip(id, shape):
    return f'<clipPath id="{id}">{shape}</clipPath>'


def at(x, y, *parts, scale=1, turn=0):
    return group(*parts, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})")


def flipped(*parts):
    return group(*parts, transform="scale(-1 1)")


def mirrored(*parts):
    """The parts together with their left-to-right reflection."""
    return "".join(parts) + flipped(*parts)


def around(count, *parts, start=0):
    """`count` copies of the parts, spread evenly about the origin."""
    return "".join(group(*parts, transform=f"rotate({start + 360 * i / count:g})") for i in range(count))


def polar(radius, degrees):
    """The point `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def rosette(radius, swing, lobes, strands):
    """The outline of a guilloche band: sine waves woven around a circle."""
    steps = lobes * 12
    return "".join(
        polygon(
            polar(radius + swing * math.cos(math.tau * (step / 12 + strand / strands)), 360 * step / steps)
            for step in range(steps)
        )
        for strand in range(strands)
    )


def pip(suit, x, y, height, fill, turn=0, **attributes):
    return at(x, y, path(SUIT_SIGNS[suit], fill, **attributes), scale=height / 100, turn=turn)
