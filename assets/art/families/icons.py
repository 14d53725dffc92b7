"""Cream glyphs for buttons, and the full-colour tokens of the wallet and the shop."""

from drawing import (
    BLACK, BRASS, CREAM, GLOSS, GOLD, GOLD_DARK, GOLD_LIGHT, LACQUERS, NAVY, POLISHED, UMBER, WHITE, darker, down,
    effect, mask, outward, soft, sprite,
)
from shapes import (
    at, box, dashes, disc, flipped, glow, group, inside, line, mirrored, oval, polar, ring, shadow, shape, sparkle,
    star, suit, suit_lattice, text,
)

CARD_RED = "#cf1f32"


def inked(size, edging, *stencil):
    """Cream ink in the shape of a stencil, in which white is ink and black cuts it away, with a dark edge and a
    shadow below. `edging` is (edge blur, edge colour, shadow blur, shadow drop, the gradient's stops, its opacity)."""
    edge_blur, colour, shadow_blur, drop, (light, middle, dark), opacity = edging
    edge = effect(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{edge_blur}"/>'
        f'<feColorMatrix values="{colour}" result="edge"/>'
        f'<feGaussianBlur stdDeviation="{shadow_blur}"/><feOffset dy="{drop}"/>'
        '<feMerge><feMergeNode/><feMergeNode in="edge"/></feMerge>'
    )
    ink = box(0, 0, size, size, 0, down((light, WHITE), (middle, CREAM), (dark, "#e6d3a6")), mask=mask(*stencil))
    return group(ink, filter=edge, opacity=opacity) + ink


GLYPH_EDGING = (1.3, "0 0 0 0 0.04 0 0 0 0 0.06 0 0 0 0 0.16 0 0 0 6 -0.45", 0.9, 2, (0.2, 0.5, 0.9), 0.72)


def glyph(*stencil):
    """Paints a stencil, and gives it a dark edge and a shadow."""
    return sprite(72, 72, inked(72, GLYPH_EDGING, *stencil))


def solid(outline, rounding=4):
    return shape(outline, WHITE, stroke=WHITE, stroke_width=rounding)


def apart(outline):
    """A stencil shape that clears a gap around itself."""
    return shape(outline, WHITE, stroke=BLACK, stroke_width=5.5, paint_order="stroke")


def card(x, y, turn, sign=None, scale=1):
    blank = apart("M-12-23H12Q17-23 17-18V18Q17 23 12 23H-12Q-17 23-17 18V-18Q-17-23-12-23Z")
    return at(x, y, blank, suit(sign, 0, 0, 21, BLACK) if sign else "", turn=turn, scale=scale)


def chip_stack(x, y, count, scale=1):
    side = apart("M-15-6A15 6.5 0 0 1 15-6V0A15 6.5 0 0 1-15 0Z")
    spots = line("M-9 1V6M0 2V7M9 1V6", BLACK, 1.6, "butt")
    chips = (at(0, -8.5 * i, side, spots) for i in range(count))
    top = oval(0, 2.5 - 8.5 * count, 8.5, 3, "none", stroke=BLACK, stroke_width=1.8)
    return at(x, y, *chips, top, scale=scale)


def stencils():
    chevron = line("M45 14L23 35L45 56", WHITE, 12)
    bubble = solid("M20 12H52Q63 12 63 23V38Q63 49 52 49H35L20 61V49Q9 49 9 38V23Q9 12 20 12Z", 2)
    return {
        "pause": [mirrored(box(17, 12, 14, 46, 4, WHITE), axis=36)],
        "back": [solid("M10 35L33 13V28H61V42H33V57Z", 5)],
        "close": [line("M18 17L54 53M54 17L18 53", WHITE, 12)],
        "check": [line("M14 37L29 52L58 19", WHITE, 12)],
        "plus": [line("M36 15V55M16 35H56", WHITE, 13)],
        "left": [chevron],
        "right": [at(72, 70, chevron, turn=180)],
        "clear": [
            disc(36, 35, 29, WHITE),
            ring(36, 35, 24, BLACK, 4.5, stroke_dasharray=dashes(24, 8, 0.4), transform="rotate(-9 36 35)"),
            disc(36, 35, 19, BLACK),
            line("M28 27L44 43M44 27L28 43", WHITE, 7),
        ],
        "repeat": [
            group(line("M15 30A21.5 21.5 0 0 1 50 19", WHITE, 8.5), solid("M61 11V30H42Z", 3),
                  transform=f"rotate({turn} 36 35)")
            for turn in (0, 180)
        ],
        "deal": [card(27, 33, -14), card(44, 37, 12, "spades")],
        "hit": [
            card(29, 32, -8, scale=1.08), suit("spades", 27, 28, 21, BLACK, -8),
            line("M52 39V60M41.5 49.5H62.5", BLACK, 15), line("M52 39V60M41.5 49.5H62.5", WHITE, 9),
        ],
        "stand": [
            line("M26 40L23.5 16M35.5 38V10M44.5 39L47.5 14M52.5 44L58.5 25", WHITE, 8.4),
            line("M11 37L25 54", WHITE, 9.5),
            solid("M23 37H54L55 44Q53 63 38 63Q28 63 22 54Z", 2.5),
            line("M29 45Q36 47 37 54", BLACK, 1.5),
        ],
        "double": [chip_stack(21, 57, 2), chip_stack(51, 57, 5), solid("M20 8L31 21H24V30H16V21H9Z", 2.5)],
        "split": [
            card(20, 44, -13, "spades", 0.74), card(52, 44, 13, "hearts", 0.74),
            mirrored(line("M31 14H20", WHITE, 5.5), solid("M10 14L20 7V21Z", 2), axis=36),
        ],
        "surrender": [
            line("M15 12V62", WHITE, 6), disc(15, 10, 5, WHITE),
            solid("M23 15C36 7 46 22 62 13V41C46 50 36 35 23 43Z", 3),
        ],
        "insurance": [
            solid("M36 7Q47 15 60 15C61 39 55 54 36 64C17 54 11 39 12 15Q25 15 36 7Z", 2),
            line("M25 35L33 43L48 26", BLACK, 6),
        ],
        "all_in": [chip_stack(36, 41, 4, 0.95), chip_stack(19, 53, 3, 0.9), chip_stack(53, 53, 3, 0.9),
                   chip_stack(36, 60, 1, 0.95)],
        "leave": [
            line("M45 21V11H12V57H45V48", WHITE, 5), apart("M9 9L31 16V66L9 59Z"), disc(25, 41, 2.4, BLACK),
            solid("M38 31H52V23L65 35L52 47V39H38Z", 2.5),
        ],
        "speech": [bubble, *(disc(x, 31, 4, BLACK) for x in (23, 36, 49))],
        "muted": [bubble, line("M12 8L61 59", BLACK, 14), line("M12 8L61 59", WHITE, 6.5)],
        "warning": [solid("M36 12L62 57H10Z", 9), line("M36 25V41", BLACK, 7), disc(36, 52, 4, BLACK)],
    }


def guide_stencils():
    """The glyphs of the hints, rules, missions and achievements."""
    rays = at(36, 30, line("".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(20.5, turn), *polar(25.5, turn))
                                   for turn in (-180, -135, -90, -45, 0)), WHITE, 5))
    page = "M34.5 19Q23 12 9 15V54Q23 51 34.5 57Z"
    fletching = "".join(f"M{x} {y}l0 -7M{x} {y}l7 0" for x, y in ((51, 21), (55.5, 16.5), (60, 12)))
    return {
        "hint": [
            rays, disc(36, 30, 15.5, WHITE), solid("M27 38H45L42.5 47.5H29.5Z", 3),
            line("M26 28.5A10 10 0 0 1 33 20", BLACK, 3.5),
            box(28, 50, 16, 4.3, 2.1, WHITE), box(29, 55.8, 14, 4.3, 2.1, WHITE), box(32.5, 61.5, 7, 3.3, 1.6, WHITE),
        ],
        "rules": [
            solid(page, 3), flipped(solid(page, 3), axis=36),
            line("M6 59Q22 55 36 62Q50 55 66 59", WHITE, 4.5),
            line("M14 25Q22 23.5 30 27M14 33Q22 31.5 30 35M14 41Q22 39.5 30 43", BLACK, 2.6),
            suit("spades", 49.5, 35.5, 22, BLACK),
        ],
        "paytable": [
            box(9, 8, 42, 54, 6, WHITE),
            *(disc(18.5, y, 4.6, BLACK) for y in (19, 31, 43)),
            *(box(27, y - 2.2, 17, 4.4, 2.2, BLACK) for y in (19, 31, 43)),
            chip_stack(53, 62, 3, 0.82),
        ],
        "trophy": [
            line("M21 17H13Q11 31 24 34M51 17H59Q61 31 48 34", WHITE, 5),
            solid("M19 10H53V23Q53 41 36 43Q19 41 19 23Z", 3),
            star(36, 24, 9.5, 4, BLACK),
            box(32, 42, 8, 9, 1, WHITE), solid("M25 51H47L49 56H23Z", 2), box(20, 57, 32, 7, 2.5, WHITE),
        ],
        "mission": [
            disc(31, 41, 25, WHITE), ring(31, 41, 18, BLACK, 4.5), ring(31, 41, 9.2, BLACK, 4.5),
            line("M32 40L60 12", BLACK, 10), line("M32 40L59 13", WHITE, 4.2), line(fletching, BLACK, 8.5),
            line(fletching, WHITE, 3.4), solid("M29 43L31.5 33L39 40.5Z", 1.5),
        ],
        "ad": [
            box(7, 11, 58, 41, 7, WHITE), box(12.5, 16.5, 47, 30, 4, BLACK), solid("M30 23L45 31.5L30 40Z", 4),
            box(32, 52, 8, 6, 0, WHITE), line("M23 60H49", WHITE, 5),
        ],
        "shop": [
            line("M25 27V20A11 11 0 0 1 47 20V27", WHITE, 6),
            solid("M12 25H60L56 63H16Z", 4),
            disc(25, 32, 3.6, BLACK), disc(47, 32, 3.6, BLACK),
            star(36, 47, 10, 4.3, BLACK),
        ],
        "wheel": [
            ring(36, 38, 22.5, WHITE, 8),
            line("".join("M36 38L{:.1f} {:.1f}".format(36 + x, 38 + y) for x, y in
                         (polar(20, turn) for turn in range(0, 360, 45))), WHITE, 4.5),
            disc(36, 38, 7.5, WHITE), disc(36, 38, 3, BLACK),
            solid("M28 5H44L36 18Z", 2.5),
        ],
        "crown": [
            solid("M10 22L24 36L36 14L48 36L62 22L56 52H16Z", 3),
            box(15, 55, 42, 8, 3, WHITE),
            *(disc(x, y, 4.2, WHITE) for x, y in ((10, 19), (36, 10), (62, 19))),
            disc(36, 41, 4.5, BLACK),
        ],
        "lock": [
            line("M24 34V23A12 12 0 0 1 48 23V34", WHITE, 7.5),
            box(14, 31, 44, 32, 7, WHITE),
            shape("M36 39A5.5 5.5 0 0 1 39.2 49L40.5 56H31.5L32.8 49A5.5 5.5 0 0 1 36 39Z", BLACK),
        ],
    }


def strategy():
    """A chart of the best plays: a cream grid whose inner cells are tinted by the play they advise."""
    step, size = 13.4, 11.4
    cells = [(10 + step * column, 10 + step * row) for row in range(4) for column in range(4)]
    plays = ("red", "red", "gold", "green", "red", "gold", "green", "green", "blue")
    inner = [(x, y) for x, y in cells if x > 10 and y > 10]
    tints = "".join(
        box(x, y, size, size, 2.5, down(*LACQUERS[play])) + box(x + 1.5, y + 1.2, size - 3, 3.6, 1.8, GLOSS)
        for (x, y), play in zip(inner, plays)
    )
    return sprite(72, 72, inked(72, GLYPH_EDGING, *(box(x, y, size, size, 2.5, WHITE) for x, y in cells)), tints)


def token(*face):
    """A thick gold coin of radius 43 round the origin."""
    return (
        shadow(disc(0, 2, 43, BLACK), drop=2, spread=1.2)
        + disc(0, 3.5, 43, "#8a5a12", stroke=UMBER, stroke_width=1.5)
        + disc(0, 0, 43, POLISHED, stroke=UMBER, stroke_width=1.2)
        + "".join(face)
        + shape("M-40-6A40.5 40.5 0 0 1 40-6Q0-22-40-6Z", GLOSS, opacity=0.5)
    )


def chip():
    return token(
        disc(0, 0, 40, down("#f5483f", "#a8122a")),
        ring(0, 0, 34.5, GOLD_LIGHT, 11, stroke_dasharray=dashes(34.5, 8, 0.42), transform="rotate(-9.5)"),
        disc(0, 0, 27, BRASS, stroke="#6d0c18", stroke_width=1.5),
        disc(0, 0, 22.5, down("#e5a52c", "#ffe38a"), stroke=GOLD_DARK),
        suit("spades", 0, 0.5, 29, GOLD_LIGHT), suit("spades", 0, -1, 29, down("#d92533", "#8c0f22")),
    )


def vip():
    crown = "M-19 11L-24-12L-11-2L0-19L11-2L24-12L19 11Z"
    return token(
        ring(0, 0, 39, GOLD_LIGHT, 2.2, stroke_dasharray="0 6.81", stroke_linecap="round"),
        disc(0, 0, 35, outward("#a04ff0", "#35106b", centre=(0.5, 0.3), radius=0.75), stroke=UMBER, stroke_width=1.5),
        shadow(shape(crown, BLACK), box(-20, 12, 40, 7, 3, BLACK), drop=2, spread=1),
        shape(crown, BRASS, stroke=GOLD_LIGHT),
        box(-20, 12.5, 40, 6.5, 3, BRASS),
        *(disc(x, y, 3.6, GOLD_LIGHT) for x, y in ((-24, -13), (0, -20), (24, -13))),
        suit("diamonds", 0, 2, 13, CARD_RED),
        sparkle(29, -30, 11),
    )


def gold_wheel():
    wedge = "M0 0L34 0A34 34 0 0 1 {:.2f} {:.2f}Z".format(*polar(34, 36))
    colours = ("#ffe58a", "#d98f14")
    return token(
        ring(0, 0, 38.3, "#a96a12", 6),
        *(at(0, 0, shape(wedge, colours[i % 2], stroke="#8a5a12", stroke_width=0.8), turn=36 * i) for i in range(10)),
        ring(0, 0, 34, UMBER, 1.3),
        *(disc(*polar(38.3, 30 * i), 2.5, "#fffbe6") for i in range(12)),
        disc(0, 0, 11, BRASS, stroke=UMBER), star(0, 0, 8, 3.6, CARD_RED),
    ) + shape("M-9-43H9L0-22Z", down("#ff6a5a", "#b5142a"), stroke=UMBER, stroke_width=1.5)


def piggy_body(slot=""):
    """The piggy bank in profile, facing left, standing on its four legs; about 144 by 128. `slot` is drawn where a
    coin would drop in."""
    edge = {"stroke": "#7d2148", "stroke_width": 2.2}
    skin = outward("#ffd9e2", (0.55, "#ff9dba"), "#e0578a", centre=(0.42, 0.25), radius=0.8)
    limb = down("#ffa9c2", "#e0608f")
    eyes = "".join(
        oval(x, y, 4.6, 6.2, "#3a1230") + disc(x - 1.4, y - 2.3, 1.9, WHITE) + disc(x + 1.5, y + 2.4, 0.9, WHITE)
        for x, y in ((31, 60), (61, 62))
    )
    return "".join((
        oval(74, 119, 50, 5.5, BLACK, opacity=0.48, filter=soft(1.9)),
        *(line("M121 70C134 74 141 60 133 57C126 55 126 69 139 69", colour, width)
          for colour, width in ((edge["stroke"], 7), ("#ff9dba", 3.2))),
        *(box(x, 92, 18, 24, 7, "#cf5080", **edge) for x in (33, 80)),
        shape("M27 50Q16 36 21 22Q39 22 49 36Z", limb, **edge),
        shape("M30 43Q24 36 26 28Q35 29 40 36Z", "#d94a80"),
        *(box(x, 94, 20, 27, 8, limb, **edge) for x in (52, 95)),
        oval(71, 71, 54, 41, skin, **edge),
        line("M76 106Q109 103 119 79", "#ffc4d6", 2.5, opacity=0.6),
        oval(104, 52, 11, 5, WHITE, opacity=0.55, transform="rotate(38 104 52)"),
        shape("M58 43Q61 26 76 22Q85 37 77 53", limb, **edge),
        shape("M65 43Q67 33 74 29Q78 38 74 48Z", "#d94a80"),
        line("M86 39Q97 40 106 46", "#5a1434", 5),
        slot,
        eyes,
        glow(74, 80, 13, "#ff4f86", 0.7),
        line("M43 97Q55 100 62 89", edge["stroke"], 2.2),
        oval(37, 82, 19, 13.5, "#d9588a", **edge),
        oval(35, 80, 18, 12.5, down("#ffc6d6", "#ff86ab"), **edge),
        *(oval(x, 80, 2.8, 4.6, "#8f2551") for x in (28, 41)),
    ))


def piggy():
    coin = inside("M70 0H130V56L106 46Q97 40 86 39H70Z",
                  at(99, 25, token(disc(0, 0, 32, down("#e5a52c", "#ffe38a"), stroke=GOLD_DARK, stroke_width=3),
                                   star(0, 1, 23, 10, "#b8761a")), scale=0.43))
    return sprite(144, 128, piggy_body(coin), sparkle(120, 13, 9, GOLD_LIGHT))


def playing_card(x, y, turn, rank, sign, colour, scale=1):
    """A cream card with its rank and suit in the corner and a large suit in the middle, 104 by 144."""
    return at(
        x, y,
        shadow(box(-52, -72, 104, 144, 11, BLACK), drop=4, spread=4),
        box(-52, -72, 104, 144, 11, down(WHITE, "#ece2cb"), stroke="#b5a988"),
        text(rank, 42, x=-31, y=-34, text_anchor="middle", fill=colour),
        suit(sign, -31, -16, 22, colour), suit(sign, 9, 15, 60, colour),
        turn=turn, scale=scale,
    )


def app():

    felt = box(15, 15, 226, 226, 44, outward("#27b866", "#07502c", centre=(0.5, 0.35), radius=0.75), stroke=UMBER)
    return sprite(
        256, 256,
        box(6, 6, 244, 244, 53, POLISHED, stroke=UMBER, stroke_width=2),
        felt,
        box(15, 15, 226, 226, 44, suit_lattice(48, 14, WHITE), opacity=0.07),
        playing_card(94, 118, -14, "J", "hearts", CARD_RED),
        playing_card(164, 116, 11, "A", "spades", NAVY),
        at(80, 188, chip(), scale=0.95),
        sparkle(222, 58, 17),
    )


def notice(*picture):
    """A large sign for a notice: the picture on a dark disc in a gold ring, 220 units across."""
    return sprite(
        220, 220,
        shadow(disc(110, 112, 100, BLACK), drop=4, spread=5, opacity=0.6),
        disc(110, 110, 101, UMBER),
        disc(110, 110, 100, POLISHED),
        disc(110, 110, 92, down(GOLD_DARK, GOLD_LIGHT)),
        disc(110, 110, 89, outward("#2a438c", (0.55, "#132457"), "#060b1f", centre=(0.5, 0.3), radius=0.75),
             stroke=UMBER, stroke_width=1.5),
        ring(110, 110, 83, GOLD, 1, opacity=0.3),
        *picture,
        shape("M32 96A80 80 0 0 1 188 96Q110 64 32 96Z", GLOSS, opacity=0.28),
    )


def cream(*stencil):
    """Cream ink in the shape of a stencil, at the size of the large icons."""
    return inked(220, (2, "0 0 0 0 0.02 0 0 0 0 0.03 0 0 0 0 0.1 0 0 0 6 -0.4", 2, 4, (0.25, 0.5, 0.8), 0.8), *stencil)


def no_connection():
    """Waves rising from a dot, struck through."""
    def wave(radius):
        x, y = polar(radius, -135)
        return line(f"M{x:.1f} {y:.1f}A{radius} {radius} 0 0 1 {-x:.1f} {y:.1f}", WHITE, 14)

    slash = "M60 54L160 166"
    red = LACQUERS["red"]
    return notice(
        cream(at(110, 150, wave(24), wave(50), wave(76), disc(0, 0, 10, WHITE)), line(slash, BLACK, 26)),
        line(slash, BLACK, 17, transform="translate(0 4)", opacity=0.5, filter=soft(2)),
        line(slash, darker(red[2], 0.45), 17),
        line(slash, down(red[0], red[1], red[2]), 13),
        line("M63 59L104 105", WHITE, 3, opacity=0.45),
    )


def clock_warning():
    red = LACQUERS["red"]
    ticks = "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(48, 30 * i), *polar(42 if i % 3 else 38, 30 * i))
        for i in range(12)
    )
    triangle = "M0-34L33 24H-33Z"
    return notice(
        cream(at(102, 104, disc(0, 0, 58, WHITE), line(ticks, BLACK, 5), line("M0 0V-32M0 0L22 14", BLACK, 8),
                 disc(0, 0, 6, BLACK)),
              at(150, 148, shape(triangle, BLACK, stroke=BLACK, stroke_width=26))),
        at(102, 104, disc(0, 0, 4.5, red[1])),
        at(150, 150,
           shape(triangle, BLACK, stroke=BLACK, stroke_width=16, opacity=0.5, filter=soft(2),
                 transform="translate(0 3)"),
           shape(triangle, darker(red[2], 0.45), stroke=darker(red[2], 0.45), stroke_width=16),
           shape(triangle, down(red[0], (0.5, red[1]), red[2]), stroke=down(red[0], red[1]), stroke_width=11),
           line("M0-14V5", CREAM, 7.5), disc(0, 17, 4.4, CREAM)),
    )


def sprites():
    yield "icons/no_connection", no_connection()
    yield "icons/clock_warning", clock_warning()
    for name, stencil in stencils().items():
        yield f"icons/{name}", glyph(*stencil)
    for name, stencil in guide_stencils().items():
        yield f"icons/{name}", glyph(*stencil)
    yield "icons/strategy", strategy()
    for name, picture in (("chip", chip), ("vip", vip), ("gold_wheel", gold_wheel)):
        yield f"icons/{name}", sprite(96, 96, at(48, 45.5, picture()))
    yield "icons/piggy", piggy()
    yield "icons/app", app()
