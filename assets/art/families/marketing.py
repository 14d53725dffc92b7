"""The marketing panel's drawer, its pull tab and the hand cursor; the service demo's backdrop and board."""

from drawing import (
    BLACK, BRASS, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY, NAVY_DEEP, NAVY_LIGHT, WHITE, down, mix, outward, soft,
    sprite,
)
from shapes import at, box, disc, glow, group, line, ring, shadow, shape, sparkle, suit_lattice

SKIN = ("#ffe2c4", "#f4b98c", "#c9825a")


def drawer():
    """Square on the left, where it meets the screen's edge, and rounded on the right."""
    outline = "M0 8H160Q184 8 184 32V160Q184 184 160 184H0Z"
    inner = "M0 12H157Q180 12 180 35V157Q180 180 157 180H0Z"
    return sprite(
        192, 192,
        shadow(shape(outline, BLACK), drop=3, spread=6, opacity=0.7),
        shape(outline, BRASS),
        shape(inner, down("#22377a", (0.35, "#16275c"), NAVY, NAVY_DEEP)),
        group(suit_lattice(48, 10, WHITE), opacity=0.035),
        shape("M0 16H154Q176 16 176 38V60H0Z", down((0, WHITE, 0.12), (1, WHITE, 0))),
        line("M0 30H150Q162 30 162 42", GOLD, 2, opacity=0.25),
        slice=(24, 64, 64, 64),
    )


def pull_tab():
    """A brass-edged tab with three slider rails, the sign of the tools inside."""
    rails = "".join(
        line(f"M30 {y}H66", CREAM, 5, opacity=0.85) + disc(knob, y, 7, BRASS, stroke=GOLD_DARK, stroke_width=1.5)
        for y, knob in ((60, 40), (84, 58), (108, 46))
    )
    return sprite(
        96, 168,
        shadow(shape("M0 6H70Q90 6 90 26V142Q90 162 70 162H0Z", BLACK), drop=3, spread=4),
        shape("M0 6H70Q90 6 90 26V142Q90 162 70 162H0Z", BRASS),
        shape("M0 10H68Q86 10 86 28V140Q86 158 68 158H0Z", down(NAVY_LIGHT, NAVY, NAVY_DEEP)),
        shape("M0 14H66Q82 14 82 30V50H0Z", down((0, WHITE, 0.16), (1, WHITE, 0))),
        rails,
    )


def hand(pressed):
    """A pointing hand whose fingertip is at (46, 8); pressed, the finger bends and a ring spreads from the tip."""
    light, body, deep = SKIN
    skin = down(light, (0.55, body), deep)
    finger_top = 16 if pressed else 6
    palm = "M30 70Q30 58 38 56L40 40Q40 32 48 32Q56 32 56 42V56Q62 50 70 54Q76 50 82 56Q90 54 94 64L96 98Q96 124 78 134H46Q30 124 24 104L14 84Q10 74 18 70Q24 68 30 76Z"
    finger = f"M38 64V{finger_top + 12}Q38 {finger_top} 46 {finger_top}Q54 {finger_top} 54 {finger_top + 12}V60Z"
    parts = [
        shadow(shape(palm, BLACK), shape(finger, BLACK), drop=5, spread=4, opacity=0.45),
        shape(palm, skin, stroke="#7a4526", stroke_width=3),
        shape(finger, skin, stroke="#7a4526", stroke_width=3),
        shape(f"M42 {finger_top + 10}Q46 {finger_top + 5} 50 {finger_top + 10}", "#fff4ea", opacity=0.8),
        line("M58 58V70M72 58V72M84 62V74", "#9a5a34", 2.5, opacity=0.6),
        box(44, 132, 36, 20, 6, down("#f4f6fb", "#b8c0d4"), stroke="#5b6378", stroke_width=2),
    ]
    if pressed:
        parts.insert(0, ring(46, 10, 14, GOLD_LIGHT, 4, opacity=0.9))
        parts.insert(0, glow(46, 10, 30, GOLD, 0.6))
    return sprite(104, 156, *parts)


def demo_backdrop():
    return sprite(
        480, 270,
        box(0, 0, 480, 270, 0, outward("#1b2f6e", (0.6, NAVY), NAVY_DEEP, centre=(0.5, 0.35), radius=0.75)),
        group(suit_lattice(40, 9, WHITE), opacity=0.03),
        glow(240, 40, 200, "#3b63d8", 0.35),
        max_density=1,
    )


def demo_board():
    return sprite(
        256, 192,
        shadow(box(12, 12, 232, 168, 28, BLACK), drop=5, spread=8, opacity=0.7),
        box(10, 10, 236, 172, 30, BRASS),
        box(14, 14, 228, 164, 26, down("#203675", (0.4, NAVY), NAVY_DEEP)),
        box(18, 18, 220, 40, 22, down((0, WHITE, 0.12), (1, WHITE, 0))),
        box(24, 24, 208, 144, 20, "none", stroke=GOLD, stroke_width=1.5, opacity=0.25),
        slice=(64, 64, 64, 64),
    )


def demo_emblem():
    """The service layer's mark: a gold ring round a spark, for a demo that is about services, not cards."""
    return sprite(
        180, 180,
        glow(90, 90, 88, GOLD, 0.35),
        disc(90, 92, 62, BLACK, filter=soft(5), opacity=0.6),
        disc(90, 90, 62, BRASS),
        disc(90, 90, 54, down(NAVY_LIGHT, NAVY_DEEP)),
        ring(90, 90, 46, mix(GOLD, WHITE, 0.2), 3, opacity=0.6),
        at(90, 90, sparkle(0, 0, 34, GOLD_LIGHT, waist=0.16)),
        disc(72, 70, 10, WHITE, opacity=0.35, filter=soft(4)),
    )


def sprites():
    yield "marketing/panel", drawer()
    yield "marketing/tab", pull_tab()
    yield "marketing/hand", hand(False)
    yield "marketing/hand_press", hand(True)
    yield "demo/backdrop", demo_backdrop()
    yield "demo/board", demo_board()
    yield "demo/emblem", demo_emblem()
