"""The six VIP badges. Each rank has its own colour, emblem and outline, so that they differ even when tiny.

A badge is drawn with x = 0 down its middle.
"""

import math
from dataclasses import dataclass

from drawing import GOLD, GOLD_DARK, GOLD_LIGHT, blur, darker, lighter, linear, mix, radial, sprite
from shapes import (
    along, at, disc, group, inside, line, mirrored, points, polar, polygon, shape, sparkle, star_corners, symmetric,
)

# Metals and gems are (light, middle, dark).
BRONZE = ("#ffd2a3", "#c9783a", "#6b3413")
SILVER = ("#ffffff", "#bfc7d4", "#5d6779")
YELLOW_GOLD = (GOLD_LIGHT, mix(GOLD, "#ffcc2e", 0.7), GOLD_DARK)
PLATINUM = ("#ffffff", "#cfcdee", "#65629b")
ICE = ("#ffffff", "#aadff7", "#3b76ad")
AMETHYST = ("#f6e3ff", "#b26cf5", "#4c1a99")
DIAMOND = ("#ffffff", "#7fe0ff", "#146ed1")
RUBY = ("#ffd9d6", "#ff2f48", "#8c0320")

SHIELD = symmetric("0 -38 9 -32 20 -30 32 -30 32 -20 32 -10 32 0 32 20 17 33 0 42")
METAL = "url(#metal)"


@dataclass(frozen=True)
class Rank:
    metal: tuple
    enamel: str
    size: float  # of the shield
    y: float
    gem: tuple = ()  # a star takes its place
    laurel: bool = False
    feathers: int = 0
    crown: int = 0  # its number of points
    rays: bool = False
    sparkles: int = 0


RANKS = (
    Rank(BRONZE, "#7a3a18", 1.22, 61),
    Rank(SILVER, "#56647e", 1.08, 58, laurel=True, sparkles=1),
    Rank(YELLOW_GOLD, "#b46a08", 1, 70, laurel=True, crown=3, sparkles=2),
    Rank(PLATINUM, "#3c2388", 1, 74, gem=AMETHYST, feathers=4, crown=3, sparkles=2),
    Rank(ICE, "#0d3f94", 1.02, 75, gem=DIAMOND, feathers=6, crown=5, sparkles=4),
    Rank(YELLOW_GOLD, "#70071c", 1, 72, gem=RUBY, feathers=6, crown=5, laurel=True, rays=True, sparkles=5),
)


def tone(colours, brightness):
    """From the dark colour at 0, through the middle one, to the light one at 1."""
    light, middle, dark = colours
    return mix(dark, middle, brightness * 2) if brightness < 0.5 else mix(middle, light, brightness * 2 - 1)


def cast(path, rank):
    """A piece of metal with a dark edge."""
    return line(path, darker(rank.metal[2], 0.45), 1.8) + shape(path, METAL)


def leaf(rank, x, y, angle, length, width):
    side = f"M0 0C{width} {-length * 0.3:.1f} {width} {-length * 0.7:.1f} 0 {-length:.1f}"
    body = cast(f"{side}C{-width} {-length * 0.7:.1f} {-width} {-length * 0.3:.1f} 0 0Z", rank)
    body += shape(side + "Z", rank.metal[2], opacity=0.35)
    return at(x, y, body, turn=round(angle))


def laurel(rank):
    stem = points("3 45 26 45 40 34 42 14" if rank.feathers else "3 45 38 43 54 12 44 -16")
    pairs = 5 if rank.feathers else 7
    body = ""
    for step in reversed(range(pairs + 1)):
        (x, y), (next_x, next_y) = along(stem, step / pairs), along(stem, step / pairs + 0.01)
        heading = math.degrees(math.atan2(next_x - x, y - next_y))
        for spread in (0,) if step == pairs else (-32, 30):
            body += leaf(rank, x, y, heading + spread, 12 if rank.feathers else 15, 5)
    return mirrored(body)


def wings(rank):
    body = ""
    for scale in (1, 0.62):
        for step in reversed(range(rank.feathers)):
            length = (35 + rank.feathers * 2.6 - step * 4.2) * scale
            body += leaf(rank, 24, -10 + step * 5, 44 - rank.feathers * 2 + step * 72 / rank.feathers, length, 8)
    return mirrored(body)


def crown(rank):
    half = 11 + rank.crown * 3
    tips = [(half * (2 * step / (rank.crown - 1) - 1)) for step in range(rank.crown)]
    tips = [(x, -62 + 8 * abs(x) / half) for x in tips]
    outline = f"M{-half + 5} -33L{tips[0][0]} {tips[0][1]}"
    outline += "".join(f"Q{(last + x) / 2} -34 {x} {y}" for (last, _), (x, y) in zip(tips, tips[1:]))
    outline += f"L{half - 5} -33Z"
    body = cast(outline, rank) + line(f"M{-half + 5} -37Q0 -42 {half - 5} -37", rank.metal[2], 1.2)
    for x, y in tips:
        body += disc(x, y, 3.3, darker(rank.metal[2], 0.45)) + disc(x, y, 2.6, "url(#bead)")
    return body + shape("M0 -52L3.2 -47L0 -42L-3.2 -47Z", "url(#bead)", stroke=rank.metal[2], join="miter")


def shield(rank):
    light, _, dark = rank.metal
    sunburst = "".join(
        shape(polygon([(0, 0), polar(60, turn), polar(60, turn + 10)]), "#fff", opacity=0.08)
        for turn in range(5, 365, 20)
    )
    gloss = shape("M-40 -40H40V-14Q0 -14 -40 6Z", "#fff", opacity=0.12)
    recess = line(SHIELD, "#000", 5, opacity=0.55, filter="url(#soft)")
    field = line(SHIELD, dark, 3.4) + shape(SHIELD, "url(#enamel)") + inside(SHIELD, sunburst + gloss + recess)
    bevel = inside(SHIELD, shape("M0 -40H40V50H0Z", dark, opacity=0.2) + line(SHIELD, light, 2, opacity=0.85))
    rivets = mirrored("".join(
        disc(x, y + 0.5, 1.3, dark) + disc(x, y, 1.1, light) for x, y in points("28.3 -26.5 28.5 0 19 24")
    ))
    return cast(SHIELD, rank) + bevel + rivets + group(field, transform="translate(0 0.4) scale(0.78 0.8)")


def faceted_star(rank):
    corners = star_corners(21, 9.4)
    body = shape(polygon(corners), "#000", opacity=0.5, transform="translate(0 2.5)", filter="url(#soft)")
    body += cast(polygon(corners), rank)
    for step, brightness in enumerate((0.5, 0.95, 0.35, 0.7, 0.2, 0.3, 0.75, 0.4, 0.9, 1)):
        body += shape(polygon([(0, 0), corners[step], corners[(step + 1) % 10]]), tone(rank.metal, brightness))
    return body


def brilliant(rank):
    """A cut stone from the side: a row of crown facets over the pavilion."""
    table = [(x, -17) for x in (-15, -5, 5, 15)]
    girdle = [(x, -5) for x in (-26, -13, 0, 13, 26)]
    point = (0, 25)
    zigzag = [(table if step % 2 else girdle)[step // 2] for step in range(9)]
    facets = [zigzag[step:step + 3] for step in range(7)] + [[*girdle[step:step + 2], point] for step in range(4)]
    outline = polygon([girdle[0], table[0], table[-1], girdle[-1], point])
    body = shape(outline, rank.gem[1], filter="url(#glow)") + line(outline, darker(rank.gem[2], 0.5), 2.6)
    for facet, brightness in zip(facets, (0.7, 0.95, 0.58, 0.85, 0.48, 0.7, 0.35, 0.4, 0.68, 0.42, 0.15)):
        body += shape(polygon(facet), tone(rank.gem, brightness)) + line(polygon(facet), rank.gem[0], 0.5, opacity=0.7)
    body += shape("M-13 -5L-4 6L0 25Z", "#fff", opacity=0.3) + shape("M13 -5L3 4L0 25Z", rank.gem[2], opacity=0.3)
    return at(0, 0, body, scale=1.06 if rank.feathers > 4 else 0.78)


def halo(rank):
    spikes = polygon(polar((62, 44, 56, 44)[step % 4], step * 7.5) for step in range(48))
    return at(0, 64, shape(spikes, "url(#rays)")) if rank.rays else ""


def glint(x, y, size):
    light = sparkle(x, y, size, waist=1 / size)
    return group(light, filter="url(#soft)") + light


def badge(rank):
    light, middle, dark = rank.metal
    bead = rank.gem or rank.metal
    paints = (
        linear("metal", (0, light), (0.35, middle), (0.55, tone(rank.metal, 0.32)), (0.72, tone(rank.metal, 0.66)),
               (1, tone(rank.metal, 0.15)), start=(0.3, 0), end=(0.7, 1))
        + radial("enamel", (0, lighter(rank.enamel, 0.2)), (0.5, rank.enamel), (1, darker(rank.enamel, 0.4)))
        + radial("bead", (0, bead[0]), (0.5, bead[1]), (1, bead[2]), centre=(0.4, 0.3), radius=0.75)
        + radial("rays", (0.5, bead[2]), (0.8, bead[1]), (1, lighter(bead[1], 0.3)))
        + blur("soft", 1.5) + blur("glow", 4)
    )
    body = wings(rank) + (laurel(rank) if rank.laurel else "") + (crown(rank) if rank.crown else "")
    body += shape(SHIELD, "#000", opacity=0.55, transform="translate(0 2) scale(1.03)", filter="url(#soft)")
    body += shield(rank) + (brilliant(rank) if rank.gem else faceted_star(rank))
    glints = ((-24, -28, 8), (22, 17, 5), (14, -16, 8), (-45, -43, 6), (42, -45, 6))
    body += "".join(glint(*spot) for spot in glints[:rank.sparkles])
    return sprite(128, 128, paints, at(64, 0, halo(rank), at(0, rank.y, body, scale=rank.size)))


def sprites():
    for number, rank in enumerate(RANKS):
        yield f"vip/{number}", badge(rank)
