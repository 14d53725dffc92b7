"""The settings screen: the gear of its button, the glyphs of its switch rows and links, and the nine flags of the
language picker, each a flat cloth in a thin gilt frame with a sheen across its top.
"""

from drawing import BLACK, GOLD_DARK, GOLD_LIGHT, WHITE, clip, down, sprite
from icons import glyph, solid
from shapes import at, box, disc, group, line, polar, polygon, shadow, shape, star

# The cloth's size, and the frame around it.
W, H = 150, 100
MARGIN = 8


def gear():
    teeth = []
    for tooth in range(8):
        middle = tooth * 45
        teeth += [polar(31, middle - 10), polar(31, middle + 10), polar(24, middle + 17), polar(24, middle + 28)]
    outline = polygon([(36 + x, 36 + y) for x, y in teeth])
    return [solid(outline, 3), disc(36, 36, 10, BLACK)]


def stencils():
    cone = solid("M10 27H21L36 14V58L21 45H10Z", 3)
    return {
        "settings": gear(),
        "sound": [cone, line("M45 26Q51 36 45 46", WHITE, 6), line("M53 18Q64 36 53 54", WHITE, 6)],
        "music": [
            line("M27 52V16L57 10V46", WHITE, 6),
            at(21, 52, shape("M-9 0A9 7 0 1 0 9 0A9 7 0 1 0-9 0Z", WHITE), turn=-20),
            at(51, 46, shape("M-9 0A9 7 0 1 0 9 0A9 7 0 1 0-9 0Z", WHITE), turn=-20),
            line("M27 24L57 18", WHITE, 7),
        ],
        "vibration": [
            solid("M27 10H45Q49 10 49 14V58Q49 62 45 62H27Q23 62 23 58V14Q23 10 27 10Z", 3),
            box(28, 17, 16, 34, 2, BLACK), disc(36, 56, 2.4, BLACK),
            line("M15 24L10 30L15 36L10 42L15 48", WHITE, 4.5), line("M57 24L62 30L57 36L62 42L57 48", WHITE, 4.5),
        ],
        "bell": [
            solid("M36 11Q52 11 52 31V44L59 52H13L20 44V31Q20 11 36 11Z", 3), disc(36, 58, 6, WHITE),
            disc(36, 9, 4, WHITE), line("M25 28Q27 20 33 18", BLACK, 3),
        ],
        "rate": [
            at(36, 37, shape(polygon([polar(29 if i % 2 == 0 else 12, i * 36 - 90) for i in range(10)]), WHITE,
                             stroke=WHITE, stroke_width=4)),
        ],
        "games": [box(x, y, 22, 22, 6, WHITE) for x in (12, 38) for y in (12, 38)],
        "terms": [
            solid("M16 8H44L58 22V64H16Z", 3), shape("M44 8V22H58Z", BLACK),
            *(line(f"M24 {y}H50", BLACK, 4) for y in (32, 42, 52)),
        ],
        "privacy": [
            solid("M22 32V24Q22 10 36 10Q50 10 50 24V32H44V24Q44 16 36 16Q28 16 28 24V32Z", 1),
            solid("M16 32H56Q58 32 58 34V60Q58 62 56 62H16Q14 62 14 60V34Q14 32 16 32Z", 3),
            disc(36, 44, 5, BLACK), line("M36 46V54", BLACK, 4),
        ],
    }


# The flags, drawn on a cloth of W by H.

def stripes(colours, upright=False):
    share = (W if upright else H) / len(colours)
    return "".join(
        box(i * share, 0, share + 0.5, H, 0, colour) if upright else box(0, i * share, W, share + 0.5, 0, colour)
        for i, colour in enumerate(colours)
    )


def united_kingdom():
    blue, red = "#0a2a78", "#c8102e"
    diagonals = f"M0 0L{W} {H}M{W} 0L0 {H}"
    # The red of each diagonal lies off its centre, on the side that turns clockwise.
    arms = ((0, 0, 2.5, -2.5), (W, 0, 2.5, 2.5), (W, H, -2.5, 2.5), (0, H, -2.5, -2.5))
    counterchanged = "".join(
        line(f"M{x + dx} {y + dy}L{W / 2 + dx} {H / 2 + dy}", red, 6.5, cap="butt") for x, y, dx, dy in arms
    )
    return (box(0, 0, W, H, 0, blue) + line(diagonals, WHITE, 20, cap="butt") + counterchanged
            + line(f"M{W / 2} 0V{H}M0 {H / 2}H{W}", WHITE, 32, cap="butt")
            + line(f"M{W / 2} 0V{H}M0 {H / 2}H{W}", red, 19, cap="butt"))


def slovakia():
    white, blue, red = WHITE, "#0b4ea2", "#ee1c25"
    shield = "M0-34H36V2Q36 26 18 36Q0 26 0 2Z"
    arms = at(
        28, 32,
        shape(shield, WHITE),
        at(2.5, 2.5, shape(shield, red), scale=31 / 36),
        line("M18-24V18M10-12H26M7-1H29", WHITE, 4.6, cap="butt"),
        group(shape("M4.5 19Q10 9 18 13Q26 9 31.5 19Q24 29 18 32Q12 29 4.5 19Z", blue)),
    )
    return stripes((white, blue, red)) + arms


def germany():
    return stripes(("#1a1a1a", "#dd0000", "#ffce00"))


def brazil():
    green, yellow, blue = "#009b3a", "#fedf00", "#002776"
    stars = "".join(star(x, y, 1.9, 0.8, WHITE) for x, y in ((67, 58), (72, 63), (80, 60), (84, 66), (76, 68),
                                                                (65, 66), (88, 56), (70, 48)))
    return (box(0, 0, W, H, 0, green)
            + shape(polygon([(W / 2, 9), (W - 12, H / 2), (W / 2, H - 9), (12, H / 2)]), yellow)
            + disc(W / 2, H / 2, 24, blue)
            + group(shape("M51 46Q75 38 99 56L98 61Q75 44 52 51Z", WHITE),
                    clip_path=clip(disc(W / 2, H / 2, 24, BLACK)))
            + group(stars, clip_path=clip(disc(W / 2, H / 2, 23, BLACK))))


def france():
    return stripes(("#0055a4", WHITE, "#ef4135"), upright=True)


def italy():
    return stripes(("#009246", WHITE, "#ce2b37"), upright=True)


def spain():
    red, yellow = "#c60b1e", "#ffc400"
    emblem = at(
        42, 50,
        box(-9, -12, 18, 22, 3, red, stroke="#8a6a12", stroke_width=1.6),
        box(-9, -12, 9, 11, 0, "#e8c64a"),
        box(0, -1, 9, 11, 0, "#e8c64a"),
        shape("M-11-14H11L8-19H-8Z", "#d9a514"),
        box(-16, -10, 3.5, 22, 1, "#d8d8d8"), box(12.5, -10, 3.5, 22, 1, "#d8d8d8"),
    )
    return box(0, 0, W, H, 0, red) + box(0, H / 4, W, H / 2, 0, yellow) + emblem


def turkey():
    red = "#e30a17"
    crescent = disc(54, 50, 25, WHITE) + disc(60.5, 50, 20, red)
    return box(0, 0, W, H, 0, red) + crescent + at(84, 50, shape(polygon(
        [polar(12 if i % 2 == 0 else 4.8, i * 36 - 90) for i in range(10)]), WHITE), turn=-18)


def russia():
    return stripes((WHITE, "#0039a6", "#d52b1e"))


# In the order of the saved language index.
FLAGS = (
    ("en", united_kingdom), ("sk", slovakia), ("de", germany), ("pt_BR", brazil), ("fr", france), ("it", italy),
    ("es", spain), ("tr", turkey), ("ru", russia),
)


def flag(cloth):
    width, height = W + 2 * MARGIN, H + 2 * MARGIN
    edge = f"M{MARGIN + 8} {MARGIN}H{MARGIN + W - 8}Q{MARGIN + W} {MARGIN} {MARGIN + W} {MARGIN + 8}" \
           f"V{MARGIN + H - 8}Q{MARGIN + W} {MARGIN + H} {MARGIN + W - 8} {MARGIN + H}H{MARGIN + 8}" \
           f"Q{MARGIN} {MARGIN + H} {MARGIN} {MARGIN + H - 8}V{MARGIN + 8}Q{MARGIN} {MARGIN} {MARGIN + 8} {MARGIN}Z"
    return sprite(
        width, height,
        shadow(shape(edge, BLACK), drop=3, spread=3, opacity=0.6),
        group(at(MARGIN, MARGIN, cloth()), clip_path=clip(shape(edge, BLACK))),
        group(box(MARGIN, MARGIN, W, H / 2, 0, down((0, WHITE, 0.32), (1, WHITE, 0.04))),
              clip_path=clip(shape(edge, BLACK))),
        shape(edge, "none", stroke=down(GOLD_LIGHT, GOLD_DARK), stroke_width=3),
    )


def sprites():
    for name, stencil in stencils().items():
        yield f"icons/{name}", glyph(*stencil)
    for code, cloth in FLAGS:
        yield f"settings/flag_{code}", flag(cloth)
