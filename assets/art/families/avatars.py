"""Sixteen casino guests in round portraits: even numbers are men, odd numbers women.

A portrait is drawn with x = 0 down the middle of the face. The skull starts at y = 24, the eyes are at 57, the mouth
is at 77 and the chin at about 90.
"""

import math
import random
from dataclasses import dataclass

from drawing import BLACK, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, blur, clip, darker, lighter, linear, mix, radial, sprite
from shapes import (
    along, around, at, disc, flipped, group, inside, line, mirrored, oval, points, polar, polygon, shape, symmetric,
)

INK = "#24120f"
METAL = "url(#gold)"


def softened(body):
    return group(body, filter="url(#soft)")


def tapered(curve, start, end, width):
    """The outline of a brush stroke along part of a cubic curve, pointed at both ends."""
    left, right = [], []
    for step in range(13):
        t = start + (end - start) * step / 12
        (x, y), (next_x, next_y) = along(curve, t), along(curve, t + 0.01)
        reach = width / 2 * math.sin(math.pi * step / 12) / math.hypot(next_x - x, next_y - y)
        dx, dy = (next_y - y) * reach, (x - next_x) * reach
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polygon(left + right[::-1])


@dataclass(frozen=True)
class Mass:
    """A mass of hair. Each flow is two cubic curves with strands combed between them; without any, it is curly."""

    outline: str
    flows: tuple = ()
    curl: float = 2.4


def both_sides(flow):
    """A flow on the right, and the same on the left."""
    return flow, " ".join(f"{-x:g} {y:g}" for x, y in points(flow))


CROP = symmetric("0 19 17 19 27 28 26.5 44 26.5 50 25.5 56 23.5 61 22 55 22 50 19.5 46 19 42 19.5 38 17 36 "
                 "12 34.5 6 34.5 0 34.5")
PARTED = Mass(
    symmetric("0 19 18 18 29 31 28 47 28 53 26 59 23.5 63 23 48 11 45 0 32"),
    both_sides("0 32 10 43 22 46 24 62  0 19 18 17 32 32 27 54"),
)
SWEPT = Mass(
    "M-9 20C10 10 31 24 30 46C29 56 34 62 30 73C24 70 23 60 21.5 54C17 43 0 46-10 33C-17 39-22 46-23 60"
    "C-33 50-31 22-9 20Z",
    ("-10 33 2 46 24 38 25 68  -9 20 14 8 35 28 30 60", "-10 33 -17 39 -22 46 -23 60  -9 20 -26 20 -32 40 -27 54"),
)
SIDES = Mass(
    "M20 37C27 37 29 48 26 55L23.5 62C22 54 22 48 20 37ZM-20 37C-27 37-29 48-26 55L-23.5 62C-22 54-22 48-20 37Z",
    both_sides("20 37 22 44 23 52 23 62  24 36 29 44 28 52 25 60"),
)

# Each style is (the masses behind the body, the masses over the face).
HAIR = {
    "quiff": ((), (Mass(
        "M-23.5 61C-28 50-31 30-19 24C-16 12 4 10 17 15C21 16 24 16 27 14C27 19 26 22 24 25C30 33 28 50 23.5 61"
        "C22 53 22 47 19 43C18 40 18 37 17 35C7 40-7 39-15 33C-20 38-19 43-21 47C-22 51-22 56-23.5 61Z",
        ("-15 34 -4 41 14 40 25 28  -19 26 -14 8 10 12 27 15",
         *both_sides("18 36 21 42 23 50 23 60  22 24 30 34 28 46 26 54")),
    ),)),
    "slick": ((), (Mass(
        symmetric("0 16 18 15 29 26 27.5 44 27 50 25.5 56 23.5 61 22 52 21 47 19 43 19 38 19 34 15 32.5 "
                  "10 32 5 34 0 36"),
        both_sides("0 37 1 28 2 22 3 15  22 54 24 46 28 40 26 28"),
    ),)),
    "fringe": ((), (Mass(
        "M-23.5 61C-28 53-30 44-28 36L-32 35C-27 32-26 28-24 24L-27 20C-20 21-14 15-6 15L-7 10C0 14 8 13 14 17"
        "L20 14L20 20C31 27 30 48 23.5 61C22 53 21 46 17 39C15 43 12 45 8 46L9 40C4 45-2 47-8 47L-5 41"
        "C-9 45-14 46-19 45C-21 50-22 55-23.5 61Z",
        ("16 32 14 38 12 44 6 48  12 17 -6 10 -26 22 -29 44", "16 30 18 40 22 48 23 60  15 16 28 24 31 40 26 54"),
    ),)),
    "crop": ((), (Mass(CROP, curl=1.1),)),
    "sides": ((), (SIDES,)),
    "waves": ((Mass(
        symmetric("0 20 22 18 32 34 32 52 32 62 40 66 37 77 35 85 44 90 40 100 36 112 16 110 0 108"),
        both_sides("16 50 26 70 8 86 22 110  30 44 44 76 34 84 43 102"),
    ),), (SWEPT,)),
    "straight": ((Mass(
        symmetric("0 20 22 18 31 34 31 54 31 74 35 94 35 112 24 114 10 112 0 112"),
        both_sides("12 50 12 70 12 90 13 114  29 36 32 60 33 90 36 114"),
    ),), (PARTED,)),
    "bob": ((Mass(
        symmetric("0 20 22 20 33 36 33 60 33 74 31 85 22 88 14 89 6 86 0 86"),
        both_sides("18 50 20 64 20 76 12 88  29 36 35 56 35 76 25 88"),
    ),), (Mass(
        symmetric("0 18 21 18 31 33 31 54 31 68 28 77 18 80 23 70 23 58 20.5 47 14 45.5 6 45.5 0 45.5"),
        both_sides("0 18 1 28 1 38 1 48  4 18 30 18 35 52 26 78"),
    ),)),
    "bun": ((Mass(
        symmetric("0 6 10 6 15 12 15 19 15 26 8 30 0 30"), both_sides("0 28 2 20 2 12 0 6  8 28 18 22 17 10 5 6")
    ),), (PARTED,)),
    "afro": (
        (Mass(symmetric("0 10 22 10 39 26 39 47 39 64 30 78 16 80 10 80 4 80 0 80"), curl=3.6),),
        (Mass(symmetric("0 20 16 20 28 30 27 52 22 48 20 40 14 36 10 33 4 32 0 32"), curl=2.6),),
    ),
    "curls": (
        (Mass(symmetric("0 17 19 17 31 28 32 46 33 56 31 66 24 70 16 70 8 70 0 70"), curl=3.6),),
        (Mass("M-25 52C-30 30-16 19 0 19C16 19 30 30 25 52C22 44 20 37 13 33C2 39-14 31-25 52Z", curl=3),),
    ),
    "ringlets": (
        (Mass(symmetric("0 17 22 16 32 32 34 52 38 66 43 84 37 98 28 106 10 104 0 104"), curl=4.2),),
        (Mass("M-26 58C-31 30-16 19 0 19C16 19 31 30 26 58C23 44 16 37 6 31C-4 38-21 36-26 58Z", curl=3.2),),
    ),
    "pixie": ((), (Mass(
        "M-23 65C-32 48-32 22-10 17C4 11 20 16 23 25C31 33 28 52 23 65C22 54 21 44 15 36C10 43 2 47-7 47L-3 43"
        "C-9 47-15 47-20 49C-22 54-22 59-23 65Z",
        ("15 34 10 44 -4 46 -14 50  18 20 -4 6 -32 20 -27 56", "15 34 20 42 22 52 23 64  19 21 30 30 30 44 25 58"),
    ),)),
}

BEARD_FLOW = both_sides("0 70 0 80 1 90 0 98  25 56 27 72 22 88 10 96")
BEARDS = {
    "full": Mass(symmetric("0 72.5 5 71 10 72 13 75 19 73 22 66 23.5 56 26 60 25.5 72 22 81 18 92 9 97 0 97"),
                 BEARD_FLOW),
    "goatee": Mass(symmetric("0 72.5 5 71 10 72 12 77 13 84 9 94 0 94"), BEARD_FLOW),
}
MOUSTACHE_FLOW = both_sides("0 71 1 73 2 75 2 77  3 70 9 71 12 76 18 72")
MOUSTACHES = {
    "trim": Mass(symmetric("0 72.5 4 70.5 10 72 12 77 8 75 4 74.5 0 74.8"), MOUSTACHE_FLOW),
    "handlebar": Mass(symmetric("0 72 6 68 10 75 17.5 70 16 79 6 78 0 75"), MOUSTACHE_FLOW),
}

# Half the width, the y of the corners, the gap between the lips, and the slant in degrees.
MOUTHS = {"smile": (9, 75.2, 0, 0), "smirk": (8.4, 75.6, 0, -6), "grin": (10, 75, 4.6, 0)}


@dataclass(frozen=True)
class Guest:
    backdrop: str
    skin: str
    eyes: str
    style: str
    hair: str
    outfit: str
    cloth: str
    accent: str
    face: tuple  # half the width at the cheeks and at the jaw, the chin's bluntness, and its y
    mouth: str = "smile"
    lipstick: str = ""
    eye_height: float = 1
    brow_lift: float = 0  # of one brow only
    nose: float = 4.5
    tilt: float = 0
    beard: str = ""
    moustache: str = ""
    extras: tuple = ()

    @property
    def woman(self):
        return bool(self.lipstick)

    @property
    def shade(self):
        return mix(self.skin, "#5c1a14", 0.42)

    @property
    def crease(self):
        return mix(self.skin, "#380c08", 0.6)


def curls(mass, colour, chance):
    """Ringlets along the edge, which break the outline, and scattered over the inside."""
    def ringlet(x, y):
        r = mass.curl * chance.uniform(0.8, 1.15)
        tone = mix(colour, darker(colour, 0.45), min(1, max(0, (y - 15) / 90)))
        arc = f"M{-r * 0.65:.2f} 0A{r * 0.66:.2f} {r * 0.66:.2f} 0 0 1 {r * 0.55:.2f} {-r * 0.3:.2f}"
        turn, shine = chance.randint(-60, 60), chance.uniform(0.3, 0.9)
        return at(
            x, y,
            disc(0, r * 0.25, r, darker(tone, 0.3), opacity=0.6), disc(0, 0, r, tone),
            line(arc, mix(tone, "#ffe9d0", 0.3), r * 0.24, opacity=shine),
            turn=turn,
        )

    chain, edge = points(mass.outline), []
    for index in range(0, len(chain) - 3, 3):
        for step in range(40):
            point = along(chain[index:index + 4], step / 40)
            if not edge or math.dist(point, edge[-1]) > mass.curl * 1.3:
                edge.append(point)
    gap = mass.curl * 1.5
    scattered = (
        (column * gap - 44 + chance.uniform(0, gap * 0.7), row * gap + 8 + chance.uniform(0, gap * 0.7))
        for row in range(int((max(y for _, y in edge) - 8) / gap)) for column in range(int(88 / gap))
    )
    return "".join(ringlet(*point) for point in scattered), "".join(ringlet(*point) for point in edge)


def strands(mass, colour, chance):
    body = ""
    for flow in mass.flows:
        guides = points(flow)
        for step in range(11):
            share = (step + chance.uniform(0.2, 0.8)) / 11
            curve = [(a + (c - a) * share, b + (d - b) * share) for (a, b), (c, d) in zip(guides, guides[4:])]
            if step % 2:
                body += shape(tapered(curve, 0, 1, 1.1), darker(colour, 0.45), opacity=0.55)
            else:
                stroke = tapered(curve, chance.uniform(0.05, 0.25), chance.uniform(0.55, 0.8), 1.7)
                body += shape(stroke, mix(colour, "#fff1dc", 0.38), opacity=0.6)
    return body


def hair(masses, colour):
    body = ""
    for index, mass in enumerate(masses):
        chance = random.Random(index)
        texture, edge = (strands(mass, colour, chance), "") if mass.flows else curls(mass, colour, chance)
        depth = softened(line(mass.outline, darker(colour, 0.5), 2.5, opacity=0.5))
        body += shape(mass.outline, "url(#hair)") + inside(mass.outline, texture + depth) + edge
    return body


def eye(guest, side):
    top, bottom = 57 - 5.4 * guest.eye_height, 57 + 3.4 * guest.eye_height
    lid = f"M5.2 58C7 {top:.2f} 13.5 {top - 0.4:.2f} 16.6 56.8"
    opening = f"{lid}C14 {bottom:.2f} 8.5 {bottom:.2f} 5.2 58Z"
    ball = (
        disc(10.6, 56.4, 3.1, darker(guest.eyes, 0.55)) + disc(10.6, 56.6, 2.55, "url(#iris)")
        + disc(10.6, 56.4, 1.4, "#0c0708") + line(lid, INK, 2.6, opacity=0.22)
        + disc(10.6 - 1.1 * side, 55.5, 0.8, "#fff")
    )
    tint, strength = (darker(guest.accent, 0.45), 0.45) if guest.woman else (guest.shade, 0.4)
    body = softened(oval(11, 54, 6.5, 3.6, tint, opacity=strength))
    body += shape(opening, "#fbf5f0") + inside(opening, ball) + line(lid, INK, 1.3 if guest.woman else 1)
    body += line(f"M6.5 {top + 2:.2f}Q11 {top - 2.4:.2f} 16 {top + 1.8:.2f}", guest.crease, 0.5, opacity=0.5)
    body += line(f"M8 {bottom + 0.3:.2f}Q12.5 {bottom + 0.9:.2f} 15.6 58.8", guest.crease, 0.5, opacity=0.35)
    if guest.woman:
        body += shape(f"M12 {top + 0.8:.2f}Q16.5 55.5 19.4 53.8Q18.6 56.8 16 57.6Z", INK)
    brow = (
        "M4.8 48.8Q9 46.4 13.5 46.6Q17 47.2 19 50.6Q16.5 48.6 13.3 48.3Q9 48.3 5 50.3Z"
        if guest.woman else "M4.2 48.6Q9 46.2 15 46.4Q18 47.6 19.4 50.6Q14 48 4.4 51.4Z"
    )
    lift = guest.brow_lift if side > 0 else 0
    body += shape(brow, mix(guest.hair, INK, 0.4), transform=f"rotate({-3 * lift} 0 49)")
    return body if side > 0 else flipped(body)


def nose(guest):
    w = guest.nose
    return (
        softened(shape(f"M2 54Q3 63 {w + 1} 68Q0 74 {-w} 69Q2 69 2 54Z", guest.shade, opacity=0.65))
        + shape(tapered(points("-0.5 56 -0.5 60 -0.6 63 -0.8 67"), 0, 1, 1.8), "#fff", opacity=0.2)
        + oval(-0.4, 66.6, 1.9, 1.3, "#fff", opacity=0.2)
        + mirrored(line(f"M{w - 0.4} 66.4Q{w + 1.2} 68.8 {w - 1} 69.6", guest.crease, 0.6, opacity=0.55)
                   + oval(w * 0.5, 69.5, 1.2, 0.6, guest.crease, opacity=0.85))
        + line("M-1.6 70.2Q0 71 1.6 70.2", guest.crease, 0.6, opacity=0.5)
    )


def mouth(guest):
    half, corner, gap, skew = MOUTHS[guest.mouth]
    lips = guest.lipstick or mix(guest.skin, "#a8383c", 0.42)
    full = 1.3 if guest.woman else 0.8
    middle = 76.6 if gap else 78
    seam = f"M{-half} {corner}Q0 {2 * middle - corner} {half} {corner}"

    def lower(y):
        control = corner + (y - corner) * 4 / 3
        return f"C{half * 0.6} {control:.2f} {-half * 0.6} {control:.2f} {-half} {corner}Z"

    bow = middle - 2.2 * full
    upper = f"Q4.5 {bow + 0.6} 2.2 {bow}L0 {bow + 0.7}L-2.2 {bow}Q-4.5 {bow + 0.6} {-half} {corner}Z"
    base = middle + gap + (2.3 if gap else 3.1) * full
    body = softened(oval(0, base + 1.4, 4.5, 1.1, guest.shade, opacity=0.7)) + shape(seam + lower(base), lips)
    body += shape(seam + upper, darker(lips, 0.16)) + oval(-0.8, base - 1.5 * full, 2.8, 0.55, "#fff", opacity=0.35)
    if gap:
        opening = seam + lower(middle + gap)
        body += shape(opening, "#4d1018") + inside(opening, line(seam, "#fffdf8", 7))
    body += line(seam, darker(lips, 0.55), 0.5 if gap else 0.85)
    body += mirrored(line(f"M{half - 0.5} {corner - 1}q1.4 0.3 1.6 1.6", guest.crease, 0.55, opacity=0.5))
    return group(body, transform=f"translate(0 77) skewY({skew}) translate(0 -77)")


def head(guest):
    cheek, jaw, blunt, chin = guest.face
    outline = symmetric(f"0 24 15 24 {cheek} 33 {cheek} 50 {cheek} 59 {cheek - 0.3} 67 {jaw} 75 "
                        f"{jaw - 3.5} 82.5 {blunt} {chin} 0 {chin}")
    ear = oval(cheek + 1, 61, 3.8, 6.4, mix(guest.skin, guest.shade, 0.35))
    ear += line(f"M{cheek + 1} 58q2.6-2 2.2 2q-0.4 3-2 4", guest.crease, 0.8, opacity=0.5)
    front = HAIR[guest.style][1]
    modelling = (
        line(outline, guest.shade, 4.5, opacity=0.55)
        + shape("M26 36Q19 56 20 66Q17 80 4 92H30Z", guest.shade, opacity=0.4)
        + mirrored(oval(14, 68, 5.5, 3.4, "#e8504f", opacity=0.28 if guest.woman else 0.13)
                   + oval(13, 63.5, 4, 1.5, "#fff", opacity=0.14))
        + oval(-3, 41, 10, 4, "#fff", opacity=0.16) + oval(0, chin - 4, 4, 1.5, "#fff", opacity=0.15)
        + "".join(shape(mass.outline, guest.shade, opacity=0.75, transform="translate(0 2.2)") for mass in front)
    )
    if guest.beard == "stubble":
        modelling += shape(BEARDS["full"].outline, darker(guest.hair, 0.2), opacity=0.24)
    body = mirrored(ear) + shape(outline, "url(#skin)") + inside(outline, softened(modelling))
    if guest.beard in BEARDS:
        body += hair([BEARDS[guest.beard]], guest.hair)
        body += oval(0, 79, 9.5, 5.4, mix(guest.skin, guest.shade, 0.2))
    body += eye(guest, 1) + eye(guest, -1) + mouth(guest)
    if guest.moustache:
        body += hair([MOUSTACHES[guest.moustache]], guest.hair)
    return body + nose(guest) + hair(front, guest.hair)


def jewel(x, y, size, colour):
    def lozenge(r):
        return f"M{x} {y - r * 1.3:.2f}L{x + r:.2f} {y}L{x} {y + r * 1.3:.2f}L{x - r:.2f} {y}Z"

    facet = f"M{x} {y - size * 1.3:.2f}V{y}H{x - size}Z"
    return shape(lozenge(size + 0.9), METAL) + shape(lozenge(size), colour) + shape(facet, "#fff", opacity=0.6)


def beads(curve, count, size, paint):
    places = (along(points(curve), step / (count - 1)) for step in range(count))
    return "".join(disc(x, y + 0.6, size, INK, opacity=0.25) + disc(x, y, size, paint) for x, y in places)


def jacket(guest):
    shirt = darker(guest.accent, 0.1) if guest.outfit == "open" else CREAM
    body = shape(symmetric("0 104 6 102 10 97 13 93 20 101 42 101 49 112 53 118 54 126 55 134 30 134 20 134 0 134"),
                 "url(#cloth)")
    body += shape("M-13 94L0 103L13 94L15 104L5 134H-5L-15 104Z", darker(shirt, 0.07))
    if guest.outfit == "open":
        body += shape("M-10 95H10L0 116Z", mix(guest.skin, guest.shade, 0.3))
        body += line("M-7 101Q0 112 7 101", GOLD, 1.1)
        collar = "M11.5 91L15.5 97L14 112L8 106L0 117Q9 102 11.5 91Z"
    else:
        collar = "M11.5 92L14.5 96L9 109L0 102.5Q8 99 11.5 92Z"
    if guest.outfit == "tie":
        body += shape("M-3.5 102.5H3.5L2.4 109L5.5 130H-5.5L-2.4 109Z", "url(#accent)")
        body += line("M-2.4 109H2.4M-2.5 116L2.5 113M-3.5 123L3.5 119", darker(guest.accent, 0.45), 0.9)
    body += mirrored(shape(collar, shirt, stroke=darker(shirt, 0.3), stroke_width=0.5, join="miter"))
    lapel = "M14 95L24 107L20 111L26 113L9 136H2Q13 112 14 95Z"
    body += mirrored(shape(lapel, darker(guest.cloth, 0.22)),
                     line(lapel, lighter(guest.cloth, 0.25), 0.6, opacity=0.8))
    if guest.outfit == "tuxedo":
        wing = shape("M0 104L10 99.8Q12.4 105.5 10 111L0 107Z", "url(#accent)")
        body += mirrored(wing + line("M3 105.5L7.5 105.2", darker(guest.accent, 0.5), 0.7))
        body += oval(0, 105.5, 2.4, 2.9, lighter(guest.accent, 0.1))
        body += disc(0, 115, 1, INK) + disc(0, 122, 1, INK)
    return body + shape("M28 117L30 111L33 114L36 111L37 116Z", guest.accent)


def gown(guest):
    cut = {
        "straps": "0 126 6 118 16 116 20 103 22 103 24 103.5 26 104.5 25 114 30 120 34 134 20 134 10 134 0 134",
        "bare": "0 118 8 109 24 114 39 107 47 116 49 126 50 134 30 134 10 134 0 134",
        "collar": "0 99 4 99 8 97 10 93 11 96 11 98 13 100 22 104 38 103 44 112 48 118 49 126 50 134 "
                  "30 134 10 134 0 134",
        "halter": "0 101 4 101 8 99 10 96 14 104 20 114 31 120 32 126 32 130 32 134 20 134 10 134 0 134",
    }[guest.outfit]
    outline, chance = symmetric(cut), random.Random(1)
    sequins = "".join(
        disc(chance.uniform(-45, 45), chance.uniform(98, 128), 0.55, "#fff", opacity=chance.uniform(0.15, 0.7))
        for _ in range(130)
    )
    body = mirrored(line("M4 107Q10 104 18 105.5", guest.shade, 0.9, opacity=0.5)) + shape(outline, "url(#cloth)")
    return body + inside(outline, sequins + line(outline, guest.accent, 1.8))


def torso(guest):
    neck = 8.6 if guest.woman else 11.5
    outline = symmetric(f"0 76 4 76 6 76 {neck} 76 {neck} 84 {neck - 0.6} 92 {neck + 1.5} 98 20 105 36 103 42 112 "
                        "46 118 47 126 48 134 30 134 10 134 0 134")
    shading = softened(oval(1, 86, 15, 10.5, guest.shade, opacity=0.85) + line(outline, guest.shade, 3, opacity=0.5))
    body = shape(outline, guest.skin) + inside(outline, shading)
    return body + (gown(guest) if guest.woman else jacket(guest))


def glasses(lens, frame, tint, opacity):
    glint = inside(lens, line("M6 64L14 49M10 65L18 50", "#fff", 1.5, opacity=0.2))
    half = shape(lens, tint, opacity=opacity) + glint + line(lens + "M0 55Q2 55 3 56M19.5 55L24 54", frame, 1.3)
    return mirrored(half)


def hat(crown, brim, band, felt, ribbon):
    return (
        linear("felt", (0, darker(felt, 0.1)), (0.3, lighter(felt, 0.16)), (1, darker(felt, 0.4)), end=(1, 0))
        + softened(oval(0, 43, 23, 4, INK, opacity=0.45))
        + shape(brim, darker(felt, 0.45), transform="translate(0 1.5)")
        + shape(brim, "url(#felt)") + shape(crown, "url(#felt)")
        + inside(crown, line(band, ribbon, 6) + softened(line("M-9 14Q0 24 9 14", darker(felt, 0.5), 2.5, opacity=0.6)))
    )


def tiara(guest):
    spikes = "M-17 27L-17 19L-12 22L-9 14L-4.5 19L0 9L4.5 19L9 14L12 22L17 19L17 27Q0 20-17 27Z"
    pearls = beads("-17 27 -6 22.5 6 22.5 17 27", 13, 1.3, "url(#pearl)")
    return shape(spikes, METAL) + jewel(0, 19, 2, guest.accent) + pearls


def flower(guest):
    petal = oval(0, -4.6, 3.7, 5, darker(guest.accent, 0.3)) + oval(0, -4.6, 3.1, 4.4, "url(#accent)")
    return at(-23, 36, around(5, petal), around(5, at(0, 0, petal, scale=0.6), start=36), disc(0, 0, 1.8, METAL))


def feather_band(guest):
    spine = points("20 38 29 31 31 25 26 15")
    return (
        shape(tapered(spine, 0, 1, 10), CREAM) + shape(tapered(spine, 0, 1, 4.5), "#d9c9a8", opacity=0.7)
        + line("M20 38C29 31 31 25 26 15", GOLD_DARK, 0.6) + line("M-28 40Q0 31 28 40", GOLD_DARK, 4.2)
        + beads("-28 40 -9 34 9 34 28 40", 19, 1.4, METAL) + jewel(19, 37, 3.2, guest.accent)
    )


# What is worn on the body; every other extra moves with the head.
NECKLACES = {
    "pearls": lambda guest: beads("-11 98 -10 113 10 113 11 98", 12, 1.8, "url(#pearl)"),
    "pendant": lambda guest: line("M-10 98Q-7 107 0 110Q7 107 10 98", GOLD, 1) + jewel(0, 112.5, 2.4, guest.accent),
    "collar": lambda guest: "".join(
        line(f"M{-9 - row} {96 + row * 1.6}Q0 {104 + row * 5} {9 + row} {96 + row * 1.6}", METAL, 2)
        for row in range(3)
    ),
}
EXTRAS = {
    "wrinkles": lambda guest: mirrored(line(
        "M7 68Q11.5 71 12.5 76M18 57.5L20.5 57M17.5 59.5L20 60.5M8 62.5Q12 64 16 61.5M0 41Q6 41 10 42",
        guest.crease, 0.55, opacity=0.35)),
    "freckles": lambda guest: mirrored("".join(
        disc(x, y, 0.45, "#9c4f26", opacity=0.6) for x, y in points("6 63 9 65 11 63 13 66 15 64 8 67 17 66 3 62"))),
    "mole": lambda guest: disc(-11.5, 72, 0.7, INK),
    "hoops": lambda guest: mirrored(line("M24.5 67a4.5 6 0 1 0 0.1 0", METAL, 1.6)),
    "drops": lambda guest: mirrored(line("M24 66V72", GOLD, 0.9) + jewel(24, 74, 2, guest.accent)),
    "studs": lambda guest: mirrored(disc(24.3, 67, 2.1, "url(#pearl)")),
    "round glasses": lambda guest: glasses(
        "M3 57a8.2 7.6 0 1 0 16.4 0a8.2 7.6 0 1 0-16.4 0Z", GOLD, "#fff", 0.1),
    "square glasses": lambda guest: glasses(
        "M3 54Q3 51.5 6 51.5H17Q20 51.5 20 54Q20 63 16 63H8Q3 63 3 54Z", "#17151c", "#cfe6ff", 0.12),
    "cat glasses": lambda guest: glasses("M3 56Q5 50.5 21.5 50.5Q20 63 11 63Q4 63 3 56Z", "#8d1c4a", "#fff", 0.1),
    "shades": lambda guest: glasses(
        "M3 54Q4 51 12 51Q21 51 20.5 57Q20 66 13 65.5Q4 64 3 54Z", GOLD, "#1d1224", 0.9),
    "monocle": lambda guest: disc(11, 57, 7.4, "#fff", opacity=0.16)
    + line("M3.6 57a7.4 7.4 0 1 0 14.8 0a7.4 7.4 0 1 0-14.8 0", GOLD_DARK, 1.4)
    + line("M18 60Q27 84 22 104", GOLD, 0.7),
    "fedora": lambda guest: hat(
        "M-23 36Q-23 20-16 12Q-10 9 0 12.5Q10 9 16 12Q23 20 23 36Q0 42-23 36Z",
        "M-39 37Q-32 30 0 31Q32 29 39 34Q30 45 0 44.5Q-28 45-39 37Z", "M-24 32.5Q0 39 24 32.5",
        "#4d505e", guest.accent),
    "stetson": lambda guest: hat(
        "M-21 36Q-21 18-14 9Q-8 7 0 11Q8 7 14 9Q21 18 21 36Q0 41-21 36Z",
        "M-44 23Q-36 34-20 32H20Q36 34 44 23Q46 43 0 44Q-46 43-44 23Z", "M-24 33Q0 39 24 33",
        "#e9d7b4", "#5d3419"),
    "tiara": tiara,
    "flower": flower,
    "feather": feather_band,
}

GUESTS = (
    Guest("#2f7de1", "#f0bd98", "#3d7fb8", "quiff", "#54331f", "tuxedo", "#20263f", "#c5263b", (24, 20.5, 9, 90),
          mouth="grin", beard="stubble", tilt=-2),
    Guest("#13a08c", "#f9d3b8", "#3a8fc4", "waves", "#e6b455", "straps", "#c81f3c", "#ec5a6e", (22.5, 18, 5, 88),
          lipstick="#d11f3a", tilt=4, nose=3.6, extras=("mole", "pendant")),
    Guest("#eb9a2b", "#8a5434", "#4b2a14", "crop", "#211715", "tie", "#532a78", "#e8b948", (24.5, 21.5, 10, 90),
          mouth="grin", nose=5.8, beard="goatee", moustache="trim", tilt=3),
    Guest("#de3f57", "#f5d2ae", "#4a2b18", "bob", "#1d1a26", "collar", "#0f7a62", "#e8b948", (23, 18.5, 5, 87),
          lipstick="#c92446", eye_height=0.84, nose=3.8, tilt=-3, extras=("feather",)),
    Guest("#2c9152", "#f0bfa2", "#58819a", "sides", "#dcdde2", "tuxedo", "#6e1c2e", "#24222c", (25, 22.5, 11, 90),
          moustache="handlebar", brow_lift=2.2, nose=5.4, eye_height=0.9, extras=("wrinkles", "monocle")),
    Guest("#b957cf", "#94593a", "#53290f", "afro", "#2b1a16", "bare", "#edb52e", "#fff0b3", (23, 18.5, 6, 88),
          lipstick="#9c1f40", mouth="grin", nose=4.8, tilt=3, extras=("hoops", "pendant")),
    Guest("#19a4bd", "#c48a5c", "#49280f", "slick", "#1e191c", "open", "#e9e2d2", "#233a78", (23.5, 20, 8, 90),
          beard="full", moustache="trim", mouth="grin", nose=4.8, tilt=-3),
    Guest("#4a69dd", "#fbd9c2", "#3c9457", "ringlets", "#c4501f", "bare", "#0f7d4e", "#43cf8f", (22.5, 17.5, 5, 88),
          lipstick="#dd5a56", mouth="grin", nose=3.5, tilt=-4, extras=("freckles", "pendant")),
    Guest("#ee6a3a", "#edc59c", "#3d2416", "fringe", "#201e2a", "tie", "#27477f", "#d8324a", (23.5, 19, 7, 89),
          eye_height=0.8, tilt=2, extras=("square glasses",)),
    Guest("#d9558f", "#f4cdb8", "#5b86a6", "curls", "#d9d8e4", "straps", "#54308f", "#a884e6", (23.5, 20, 7, 88),
          lipstick="#bd3558", nose=4, eye_height=0.92, tilt=2, extras=("wrinkles", "cat glasses", "studs", "pearls")),
    Guest("#bd2a30", "#d39c6e", "#54331a", "sides", "#2b1d19", "open", "#272733", "#efe6d6", (24, 21, 9, 90),
          mouth="smirk", moustache="trim", beard="stubble", tilt=-5, extras=("shades", "fedora")),
    Guest("#27b0a6", "#74452c", "#3f200e", "bun", "#1f1517", "bare", "#f4eee2", "#e0335a", (22.5, 17.5, 5, 88),
          lipstick="#b3243f", nose=4.5, brow_lift=1, tilt=-3, extras=("tiara", "drops", "collar")),
    Guest("#3d9fe0", "#f2b896", "#4b8a6a", "sides", "#b0602a", "tie", "#6b4226", "#1fa5a0", (25, 22, 10, 90),
          beard="full", moustache="handlebar", nose=5, eye_height=0.9, tilt=3, extras=("stetson",)),
    Guest("#f0a52c", "#c98d5f", "#583012", "straight", "#26171a", "straps", "#b01868", "#f2527e", (22.5, 17.5, 5, 89),
          lipstick="#b52a43", mouth="grin", nose=3.8, eye_height=1.08, tilt=4, extras=("flower", "drops", "collar")),
    Guest("#7a55d6", "#70432b", "#3a1f10", "crop", "#b4b2b5", "tuxedo", "#17574b", "#e8b948", (24.5, 21, 9, 91),
          beard="full", moustache="trim", nose=5.8, eye_height=0.9, tilt=-2, extras=("wrinkles", "round glasses")),
    Guest("#1d63a8", "#e9b792", "#7b5a24", "pixie", "#9a3fb5", "halter", "#22202e", "#58d2f0", (22.5, 18, 4.5, 88),
          lipstick="#a12459", mouth="smirk", nose=3.6, brow_lift=1.6, tilt=-4, extras=("drops",)),
)


def paints(guest):
    def shaded(id, colour, light, dark):
        return linear(id, (0, lighter(colour, light)), (0.4, colour), (1, darker(colour, dark)), end=(0.3, 1))

    backdrop = guest.backdrop
    return (
        radial("backdrop", (0, lighter(backdrop, 0.5)), (0.5, backdrop), (1, mix(backdrop, "#0a0620", 0.65)),
               centre=(0.45, 0.35), radius=0.75)
        + radial("skin", (0, lighter(guest.skin, 0.1)), (0.6, guest.skin), (1, mix(guest.skin, guest.shade, 0.3)),
                 centre=(0.42, 0.42), radius=0.65)
        + shaded("hair", guest.hair, 0.08, 0.32) + shaded("cloth", guest.cloth, 0.16, 0.35)
        + shaded("accent", guest.accent, 0.25, 0.3)
        + linear("iris", (0, darker(guest.eyes, 0.3)), (1, lighter(guest.eyes, 0.25)))
        + linear("gold", (0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK))
        + radial("pearl", (0, "#ffffff"), (0.6, "#f3e9e2"), (1, "#b5a3a6"), centre=(0.38, 0.32), radius=0.7)
        + blur("soft", 1.3) + blur("haze", 3)
    )


def portrait(number, guest):
    chance = random.Random(number)
    lights = ""
    for step in range(14):
        x, y = polar(chance.uniform(44, 60), math.degrees(step * 0.45))
        size = chance.uniform(2, 6.5)
        lights += disc(x, 64 + y, size, "#fff", opacity=chance.uniform(0.06, 0.2))
    tilt = f"translate(0 2.5) rotate({guest.tilt} 0 88)"
    figure = (
        oval(2, 62, 29, 37, INK, opacity=0.3, filter="url(#haze)")
        + group(hair(HAIR[guest.style][0], guest.hair), transform=tilt) + torso(guest)
        + "".join(NECKLACES[name](guest) for name in guest.extras if name in NECKLACES)
        + group(head(guest), *(EXTRAS[name](guest) for name in guest.extras if name not in NECKLACES), transform=tilt)
    )
    scene = disc(0, 64, 65, "url(#backdrop)") + lights + at(0, -7, figure, scale=1.08)
    return sprite(128, 128, paints(guest), at(64, 0, scene, clip_path=clip(disc(0, 64, 64, BLACK))))


def sprites():
    for number, guest in enumerate(GUESTS):
        yield f"avatars/{number}", portrait(number, guest)
