"""What every family shares: the palette, colour mixing and the SVG wrapper."""

NAVY_DEEP = "#070d22"
NAVY = "#101c42"
NAVY_LIGHT = "#24397a"
GOLD_DARK = "#a9741c"
GOLD = "#e8b948"
GOLD_LIGHT = "#fff0b3"
CREAM = "#fdf8ec"
CONDENSED = 'font-family="Roboto Condensed" font-weight="700"'


def svg(width, height, body, slice=None, max_density=None):
    """A whole sprite. `slice` is (left, top, right, bottom)."""
    extras = f' data-slice="{" ".join(map(str, slice))}"' if slice else ""
    extras += f' data-max-density="{max_density}"' if max_density else ""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"{extras}>{body}</svg>'
    )


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`, both "#rrggbb"."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def lighter(colour, amount):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount):
    return mix(colour, "#000000", amount)


def _stops(stops):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    return "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
        for offset, colour, *rest in stops
    )


def linear(id, *stops, start=(0, 0), end=(0, 1)):
    """A gradient across the shape's box, from top to bottom unless told otherwise."""
    return (
        f'<linearGradient id="{id}" x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}">'
        f"{_stops(stops)}</linearGradient>"
    )


def radial(id, *stops, centre=(0.5, 0.5), radius=0.5):
    return (
        f'<radialGradient id="{id}" cx="{centre[0]}" cy="{centre[1]}" r="{radius}">'
        f"{_stops(stops)}</radialGradient>"
    )


def blur(id, deviation):
    return (
        f'<filter id="{id}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{deviation}"/></filter>'
    )
