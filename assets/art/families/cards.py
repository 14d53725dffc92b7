"""The 52 card faces and one back for each table."""

from courts import COURT_RANKS, court
from drawing import FOIL, GOLD, GOLD_DARK, GOLD_LIGHT, blur, clip, darker, lighter, linear, radial, sprite, tile
from shapes import SUITS, around, at, box, disc, group, line, mirrored, plate, ring, rosette, shape, suit, text

WIDTH, HEIGHT, CORNER, MARGIN = 120, 170, 9, 6
PAPER = "#fffefb"
INKS = {"hearts": "#d0142c", "diamonds": "#d0142c", "spades": "#14161f", "clubs": "#14161f"}
BACKS = {
    "london": "#1d43b4",
    "montecarlo": "#b0122e",
    "lasvegas": "#2399d8",
    "reno": "#e26a12",
    "singapore": "#6a2aa8",
    "macau": "#0f8043",
}

# Rank: (pip height, rows of the two outer columns, rows of the middle column), measured from the card's centre.
PIP_LAYOUTS = {
    "2": (36, (), (-46, 46)),
    "3": (35, (), (-50, 0, 50)),
    "4": (23, (-48, 48), ()),
    "5": (23, (-48, 48), (0,)),
    "6": (23, (-50, 0, 50), ()),
    "7": (22, (-54, 0, 54), (-27,)),
    "8": (22, (-54, 0, 54), (-27, 27)),
    "9": (20, (-58, -21, 21, 58), (0,)),
    "10": (20, (-58, -18, 18, 58), (-38, 38)),
}
PIP_COLUMN = 13
INDEX_X = -41.5

# Half of the scrollwork that crowns a large ace or a back's medallion.
FLOURISH = (
    line("M0 0C5-9 17-11 20-4C22 1 15 4 13 0C12-2 15-4 16-2M20-4C23 0 27 1 30-1", GOLD_DARK, 1.1)
    + shape("M0-1C-5-7-3-13 0-18C3-13 5-7 0-1ZM3-6C4-12 8-15 13-15C12-10 8-8 3-6Z", FOIL, stroke=GOLD_DARK,
            stroke_width=0.4, join="miter")
)


def card(*parts):
    """The blank card and its shadow, with `parts` printed about its centre."""
    defs = blur("shadow", 1.9) + linear("paper", (0, "#ffffff"), (0.55, PAPER), (1, "#f0ece2"))
    blank = at(0, 1.2, plate(WIDTH + 1, HEIGHT, CORNER, "#000", opacity=0.5, filter="url(#shadow)"))
    blank += plate(WIDTH - 0.8, HEIGHT - 0.8, CORNER, "url(#paper)", stroke="#97938c", stroke_width=0.8)
    body = at(WIDTH / 2 + MARGIN, HEIGHT / 2 + MARGIN, blank, *parts)
    return sprite(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, defs + body)


def index(rank, sign):
    """Rank and suit in two corners, narrow enough to show from under the next card of a hand."""
    def letter(character, x, squeeze):
        return text(character, 43, transform=f"translate({x} -47) scale({squeeze} 1)", text_anchor="middle",
                    fill=INKS[sign])

    if rank == "10":
        # A footless, narrow one leaves the nought nearly its full width.
        mark = shape("M-46.5-77.6V-47H-51.7V-70.8L-55.5-69.2V-74.2L-47.5-77.6Z", INKS[sign])
        mark += letter("0", -35, 0.92)
    else:
        mark = letter(rank, INDEX_X, 1.08 if rank.isdigit() else 1)
    return around(2, mark, suit(sign, INDEX_X, -27.5, 25, INKS[sign]))


def pips(rank, sign):
    height, outer, middle = PIP_LAYOUTS[rank]
    places = [(x, y) for y in outer for x in (-PIP_COLUMN, PIP_COLUMN)] + [(0, y) for y in middle]
    return "".join(suit(sign, x, y, height, "url(#ink)", turn=180 if y > 0 else 0) for x, y in places)


def ace(sign):
    """One large engraved pip between gold scrolls; the spade is larger and wears a halo."""
    grand = sign == "spades"
    petal = shape("M0-6C-5-11-4-17 0-23C4-17 5-11 0-6Z", FOIL)
    engraving = at(0, {"hearts": -7, "spades": 1}.get(sign, 0), around(4, petal),
                   around(4, at(0, 0, petal, scale=0.72), start=45), disc(0, 0, 3.4, GOLD_LIGHT), scale=0.9)
    if sign == "clubs":
        engraving = at(0, -2, around(3, at(0, -5, petal, scale=1.3)), around(3, at(0, 1, petal, scale=0.5), start=60))
    emblem = suit(sign, 0, 0, 100, "url(#ink)", stroke=GOLD, stroke_width=4, paint_order="stroke")
    if sign != "clubs":
        emblem += suit(sign, 0, -2 if grand else 0, 82, "none", stroke=GOLD_LIGHT, stroke_width=1.6,
                       clip_path=clip(box(-50, -60, 100, 94 if grand else 120, 0, "#000")))
    halo = line(rosette(33, 5, 14, 4), GOLD, 0.45) if grand else ""
    return (
        group(halo, transform="scale(0.8 1.08)")
        + around(2, at(0, -46 if grand else -39, mirrored(FLOURISH), scale=0.72))
        + at(0, 0, emblem, engraving, scale=0.63 if grand else 0.56)
    )


def face(rank, sign):
    ink = linear("ink", (0, lighter(INKS[sign], 0.1)), (1, darker(INKS[sign], 0.08)))
    if rank in COURT_RANKS:
        picture = court(rank, sign)
    else:
        picture = ace(sign) if rank == "A" else pips(rank, sign)
    return card(ink, picture, index(rank, sign))


def back(colour):
    thread, deep = lighter(colour, 0.62), darker(colour, 0.42)
    lattice = tile(
        12, 12,
        *(ring(x, y, 6, thread, 0.55) for x, y in ((0, 0), (12, 0), (6, 6), (0, 12), (12, 12))),
        disc(6, 6, 0.9, thread),
    )
    fan = (
        disc(0, 0, 20, deep, stroke=GOLD, stroke_width=1) + line(rosette(13, 4.5, 10, 3), thread, 0.4)
        + disc(0, 0, 6, FOIL)
    )
    point = shape("M0-22L4.4-4.4L0 0Z", GOLD_DARK) + shape("M0-22L-4.4-4.4L0 0Z", GOLD_LIGHT)
    cartouche = "M0-62C8-48 39-36 39 0C39 36 8 48 0 62C-8 48-39 36-39 0C-39-36-8-48 0-62Z"
    return card(
        radial("field", (0, lighter(colour, 0.1)), (0.55, colour), (1, darker(colour, 0.25)), radius=0.72),
        plate(107, 157, 5, "url(#field)"),
        plate(98, 148, 2, lattice, opacity=0.7),
        group(around(2, mirrored(at(49, 74, fan))), clip_path=clip(plate(98, 148, 2, "#000"))),
        plate(99, 149, 2.5, "none", stroke=FOIL, stroke_width=1.4),
        shape(cartouche, darker(colour, 0.22), stroke=FOIL, stroke_width=1.5, join="miter"),
        line(rosette(29, 6, 14, 4), thread, 0.45),
        around(2, at(0, -37, mirrored(FLOURISH.replace(GOLD_DARK, GOLD)), scale=0.72)),
        disc(0, 0, 23, FOIL, stroke=deep, stroke_width=0.8),
        around(32, disc(0, -20.6, 0.8, darker(GOLD_DARK, 0.25))),
        disc(0, 0, 18, deep, stroke=GOLD_LIGHT, stroke_width=0.6),
        at(0, 0, around(4, point), scale=0.58, turn=45),
        at(0, 0, around(4, point), scale=0.78),
        disc(0, 0, 2.6, colour, stroke=GOLD_LIGHT, stroke_width=0.8),
    )


def sprites():
    for sign in SUITS:
        for rank in (*PIP_LAYOUTS, *COURT_RANKS, "A"):
            yield f"cards/{rank}_{sign}", face(rank, sign)
    for table, colour in BACKS.items():
        yield f"cards/back_{table}", back(colour)
