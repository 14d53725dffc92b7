"""The toolkit's paints: the palette, gradients, filters and masks, and the sprite that gathers them.

`down`, `soft`, `clip` and their like return a reference to use as an attribute, and `sprite` adds the definition.
`linear`, `radial` and `blur` return a definition with a chosen id, to be put among a sprite's parts, so that one
drawing can refer to "url(#skin)" and be painted differently in each sprite.
"""

import hashlib
import re

WHITE = "#ffffff"
BLACK = "#000000"
NAVY_DEEP = "#070d22"
NAVY = "#101c42"
NAVY_LIGHT = "#24397a"
GOLD_DARK = "#a9741c"
GOLD = "#e8b948"
GOLD_LIGHT = "#fff0b3"
CREAM = "#fdf8ec"
UMBER = "#3d2406"

# The light, body and deep tone of each coloured lacquer.
LACQUERS = {
    "green": ("#8be85a", "#35b02f", "#0f6a22"),
    "gold": ("#ffe680", "#f4ab1c", "#a85c08"),
    "red": ("#ff8570", "#dc2b33", "#84101f"),
    "blue": ("#6fd0ff", "#2380e6", "#10429a"),
    "purple": ("#d493ff", "#9140e0", "#4e1a8f"),
    "grey": ("#b4bccc", "#757f95", "#414960"),
    "navy": ("#4a6bc8", "#213a86", "#0d1840"),
}

_definitions = {}


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`, both "#rrggbb"."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def lighter(colour, amount):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount):
    return mix(colour, "#000000", amount)


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens, and attributes set to None are left out."""
    pairs = "".join(
        f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items() if value is not None
    )
    return f'<{name}{pairs}>{"".join(children)}</{name}>'


def define(markup):
    """A reference to a gradient, filter, mask or pattern, given with the id "@". `sprite` adds those it needs."""
    key = "auto-" + hashlib.sha256(markup.encode()).hexdigest()[:10]
    _definitions[key] = markup.replace('id="@"', f'id="{key}"')
    return f"url(#{key})"


def sprite(width, height, *parts, slice=None, max_density=None):
    """A whole picture. `slice` is (left, top, right, bottom)."""
    body = "".join(parts)
    needed, pending = {}, [body]
    while pending:
        for key in re.findall(r"url\(#(auto-\w+)\)", pending.pop()):
            if key not in needed:
                needed[key] = _definitions[key]
                pending.append(needed[key])
    return tag(
        "svg", tag("defs", *needed.values()), body,
        xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=f"0 0 {width} {height}",
        data_slice=" ".join(map(str, slice)) if slice else None, data_max_density=max_density,
    )


def _stops(stops):
    """A stop is (offset, colour), (offset, colour, opacity), or a bare colour, which is spaced evenly."""
    placed = ((i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops))
    return "".join(
        tag("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else None)
        for offset, colour, *rest in placed
    )


def linear(id, *stops, start=(0, 0), end=(0, 1)):
    """A gradient across the shape's box, from top to bottom unless told otherwise."""
    return tag("linearGradient", _stops(stops), id=id, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(id, *stops, centre=(0.5, 0.5), radius=0.5):
    return tag("radialGradient", _stops(stops), id=id, cx=centre[0], cy=centre[1], r=radius)


def blur(id, deviation):
    """Unlike `soft`, this blur is cut off at twice the size of the shape's box."""
    return tag("filter", tag("feGaussianBlur", stdDeviation=deviation), id=id, x="-50%", y="-50%", width="200%",
               height="200%")


def down(*stops):
    return define(linear("@", *stops))


def across(*stops):
    return define(linear("@", *stops, end=(1, 0)))


def outward(*stops, **geometry):
    return define(radial("@", *stops, **geometry))


def effect(*primitives):
    """A filter whose region is wide enough for any sprite, however thin the shape it is applied to."""
    return define(tag("filter", *primitives, id="@", filterUnits="userSpaceOnUse", x=-1400, y=-1400, width=4000,
                      height=3000, color_interpolation_filters="sRGB"))


def soft(deviation):
    return effect(tag("feGaussianBlur", stdDeviation=deviation))


def clip(*shapes):
    return define(tag("clipPath", *shapes, id="@"))


def mask(*shapes):
    return define(tag("mask", *shapes, id="@", maskUnits="userSpaceOnUse", x=-1400, y=-1400, width=4000, height=3000))


def tile(width, height, *shapes):
    return define(tag("pattern", *shapes, id="@", width=width, height=height, patternUnits="userSpaceOnUse"))


BRASS = down(GOLD_LIGHT, (0.3, GOLD), (0.75, mix(GOLD, GOLD_DARK, 0.6)), GOLD_DARK)
POLISHED = down(GOLD_LIGHT, (0.25, "#f7d36e"), (0.55, "#c48a24"), (0.8, GOLD), "#8a5a12")
FOIL = define(
    linear("@", GOLD_LIGHT, (0.3, GOLD), (0.55, "#c8932c"), (0.75, "#f7d878"), GOLD_DARK, end=(0.7, 1))
)
GLOSS = down((0, WHITE, 0.5), (1, WHITE, 0.04))
