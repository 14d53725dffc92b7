"""Ten animated emoji. Each is a function of the time t, from 0 to 1 over one seamless loop.

A face is drawn around (0, 0) with a radius of 48, which leaves room in the sprite for hands, tears and steam.
"""

import math

from drawing import blur, linear, mix, radial, sprite
from shapes import at, disc, inside, line, mirrored, oval, shape, sparkle

FRAMES = 12
BROWN = "#5e2c08"
AMBER = "#b96a06"
YELLOW = ("#fff59a", "#ffd230", "#f0930e")
RED = ("#ffb469", "#f8562c", "#bd1a17")

PAINTS = (
    linear("gloss", (0, "#ffffff", 0.8), (1, "#ffffff", 0))
    + linear("dark", (0, "#3b1604"), (1, "#86400c"))
    + linear("throat", (0, "#3d0d08"), (1, "#8a2412"))
    + linear("white", (0, "#d9dce6"), (0.4, "#ffffff"))
    + linear("water", (0, "#c4f1ff"), (1, "#2a9df0"))
    + linear("lens", (0, "#474d69"), (0.6, "#12131f"))
    + linear("hand", (0, "#ffee82"), (1, "#f9b11c"), end=(0.4, 1))
    + radial("heart", (0, "#ff7d82"), (0.55, "#f01f3d"), (1, "#b00828"), centre=(0.4, 0.3), radius=0.75)
    + radial("blush", (0, "#ff5a3c", 0.55), (1, "#ff5a3c", 0))
    + radial("steam", (0, "#ffffff"), (1, "#ccd3e2"), centre=(0.4, 0.3), radius=0.7)
    + blur("soft", 2)
)


def wave(t, cycles=1):
    return math.sin(math.tau * t * cycles)


def swell(t, cycles=1):
    """From 0 up to 1 and back."""
    return (1 - math.cos(math.tau * t * cycles)) / 2


def keyed(t, *values):
    """One hand-timed value for each frame."""
    return values[round(t * FRAMES)]


def face(features, look=(0, 0), colours=YELLOW):
    """The glossy ball, with its features shifted the way it is looking."""
    light, middle, dark = colours
    return (
        radial("ball", (0, light), (0.55, middle), (1, dark), centre=(0.46, 0.34), radius=0.68)
        + disc(0, 3, 47, "#000", opacity=0.35, filter="url(#soft)")
        + disc(0, 0, 48, mix(dark, BROWN, 0.35)) + disc(0, 0, 46.7, "url(#ball)")
        + line("M-26 34Q0 52 26 34", light, 2.5, opacity=0.6, filter="url(#soft)")
        + oval(0, -27, 29, 17, "url(#gloss)") + at(*look, features)
    )


def groove(path, width=4.2):
    """A line pressed into the face, with light on its lower lip."""
    return at(0, 1.3, line(path, "#fff7c0", width, opacity=0.6)) + line(path, BROWN, width)


def dot_eye(x, openness=1):
    if openness < 0.3:
        return groove(f"M{x - 8} -7Q{x} {-19 + openness * 40:.1f} {x + 8} -7")
    height = 9.5 * openness
    return (
        oval(x, -8.7, 6.2, height, "#fff7c0", opacity=0.7) + oval(x, -10, 6, height, "url(#dark)")
        + oval(x - 1.6, -10 - height * 0.45, 2.1, 2.7 * openness, "#fff", opacity=0.95)
    )


def wide_eye(x, height, gaze=(0, 0), pupil=5, lid=0):
    """An eye with a white. `lid` is the share of it that is covered from above."""
    outline = f"M-11.5 0a11.5 {height:.1f} 0 1 0 23 0a11.5 {height:.1f} 0 1 0-23 0Z"
    ball = disc(*gaze, pupil, "url(#dark)") + disc(gaze[0] - 1.5, gaze[1] - 1.8, 1.5, "#fff")
    if lid:
        edge = height * (2 * lid - 1)
        ball += shape(f"M-13 -20H13V{edge:.1f}H-13Z", "#f7bb24") + line(f"M-13 {edge:.1f}H13", BROWN, 2.4)
    return at(x, -9, shape(outline, "url(#white)") + inside(outline, ball) + line(outline, AMBER, 1.3))


def brow(inner, outer, arch=4):
    """The right eyebrow, from the heights of its two ends."""
    return groove(f"M9 {inner:.1f}Q19 {(inner + outer) / 2 - arch:.1f} 28 {outer:.1f}", 3.4)


def open_mouth(outline, top, bottom):
    tongue = oval(0, bottom, 14, (bottom - top) * 0.36, "#f4606a") + oval(-3, bottom - 5, 4, 1.2, "#fff", opacity=0.25)
    teeth = shape(f"M-40 0H40V{top + 1:.1f}Q0 {top + 11:.1f} -40 {top + 1:.1f}Z", "url(#white)")
    return (
        groove(outline, 2.4) + shape(outline, "url(#throat)") + inside(outline, tongue + teeth)
        + line(outline, BROWN, 1.6)
    )


def grin(half, depth, top=10):
    low = top + depth * 4 / 3
    outline = f"M{-half:.1f} {top}Q0 {top + 5} {half:.1f} {top}C{half - 2:.1f} {low:.1f} {2 - half:.1f} {low:.1f} "
    return open_mouth(f"{outline}{-half:.1f} {top}Z", top + 2, top + depth)


def cheeks(opacity=1):
    return mirrored(oval(30, 7, 12, 9, "url(#blush)", opacity=opacity))


def tear():
    outline = "M0 -11C3 -5 7 -1 7 4A7 7 0 0 1 -7 4C-7 -1 -3 -5 0 -11Z"
    return shape(outline, "url(#water)") + line(outline, "#1879cc", 0.9) + oval(-2.6, 3, 1.5, 2.6, "#fff", opacity=0.85)


def heart():
    outline = "M0 -6C4 -16 16 -13 16 -3C16 5 6 10 0 16C-6 10 -16 5 -16 -3C-16 -13 -4 -16 0 -6Z"
    shine = at(-9, -7, oval(0, 0, 4, 2.2, "#fff", opacity=0.7), turn=-35)
    return shape(outline, "url(#heart)") + line(outline, "#990620", 1) + shine


def emitted(t, count, particle):
    """A steady stream of `particle(age, size)`: each grows from nothing and shrinks away as its age goes to 1."""
    ages = ((t + step / count) % 1 for step in range(count))
    return "".join(particle(age, math.sin(math.pi * age) ** 0.5) for age in ages if age > 0.01)


def hand(outline, creases, shine):
    return (
        shape(outline, "#6b3500", opacity=0.5, transform="translate(1 2)", filter="url(#soft)")
        + line(outline, "#9c5604", 3) + shape(outline, "url(#hand)") + line(creases, AMBER, 1.4)
        + line(shine, "#fff", 2.2, opacity=0.6)
    )


def smile(t):
    joy = swell(t)
    openness = keyed(t, 1, 1, 1, 1, 1, 0.55, 0.1, 0, 0.1, 0.7, 1, 1)
    half = 25 + 3 * joy
    lips = groove(f"M{-half:.1f} {13 - 3 * joy:.1f}C-14 {33 + 4 * joy:.1f} 14 {33 + 4 * joy:.1f} "
                  f"{half:.1f} {13 - 3 * joy:.1f}", 4.6)
    features = cheeks(0.6 + 0.4 * joy) + dot_eye(-16, openness) + dot_eye(16, openness) + lips
    features += mirrored(brow(-27 - 2 * joy, -23 - 2 * joy))
    return at(0, 2 - 5 * joy, face(features, (3 * wave(t), 0)), turn=8 * wave(t), stretch=1 + 0.025 * wave(t, 2))


def laughing(t):
    shake = swell(t, 3)
    features = cheeks() + mirrored(groove("M26 -18L10 -11L27 -7") + brow(-28 - shake, -25, 3))
    features += grin(29, 31 - 7 * shake, 3)
    tears = mirrored(emitted(t, 2, lambda age, size: at(
        34 + 19 * age, -6 - 14 * age + 42 * age**2, tear(), turn=-80 + 65 * age, scale=size)))
    body = face(features, (0, -3 + 3 * shake)) + tears
    return at(0, -2 + 6 * shake, body, turn=7 * wave(t), stretch=1.02 - 0.06 * shake)


def astonished(t):
    shock = keyed(t, 0.9, 0.92, 0.85, 0.6, 0.25, 0, -0.15, 0.6, 1.25, 1.05, 0.85, 0.95)
    eyes = "".join(wide_eye(x, 10 + 4.5 * shock, pupil=5.6 - 1.6 * shock) for x in (-16, 16))
    width, height = 7 + 4 * shock, 5 + 9 * shock
    jaw = f"M{-width:.1f} 25a{width:.1f} {height:.1f} 0 1 0 {2 * width:.1f} 0"
    jaw += f"a{width:.1f} {height:.1f} 0 1 0 {-2 * width:.1f} 0Z"
    features = eyes + mirrored(brow(-26 - 8 * shock, -22 - 6 * shock, 6)) + open_mouth(jaw, 23 - height, 25 + height)
    alarm = mirrored(line("M36 -44L41 -51M45 -35L53 -40", "#ffe680", 3.2))
    body = at(0, 5 - 5 * shock, face(features), stretch=0.96 + 0.09 * shock)
    return body + at(0, 0, alarm, scale=0.92 + 0.1 * shock, opacity=min(1, max(0, shock)))


def cool(t):
    lens = "M4 -16Q20 -20 38 -17Q39 6 22 6Q6 6 4 -16Z"
    lenses = lens + "M-4 -16Q-20 -20 -38 -17Q-39 6 -22 6Q-6 6 -4 -16Z"
    sweep = (t + 0.3) % 1 * 120 - 60
    glint = at(sweep, 0, line("M6 -22L-6 10", "#fff", 7, opacity=0.45),
               line("M14 -22L2 10", "#fff", 2.4, opacity=0.45))
    shades = at(0, 3, shape(lenses, AMBER, opacity=0.5)) + shape(lenses, "url(#lens)") + inside(lenses, glint)
    shades += mirrored(line(lens, "#0c0c14", 3.4) + line("M0 -15H5M38 -16L45 -17", "#0c0c14", 4.6)
                       + oval(35, -15, 1.6, 0.9, "#dfe3ee"))
    lift = 3 * swell(t, 2)
    features = mirrored(brow(-26 - lift, -25 - lift)) + shades
    features += groove("M-17 22Q6 35 23 16") + groove("M20 13L26 17", 2.6)
    twinkle = sparkle(36, -18, keyed(t, 0, 0, 0, 0, 0, 5, 11, 14, 9, 4, 0, 0), waist=0.14, turn=180 * t)
    return at(3 * wave(t), lift * 1.5 - 2, face(features + twinkle, (1.5 * wave(t), lift)), turn=7 * wave(t))


def in_love(t):
    beat = keyed(t, 1, 1.22, 1.08, 0.96, 1.2, 1.1, 1, 0.93, 0.88, 0.86, 0.88, 0.93)
    features = cheeks() + mirrored(at(19, -12, heart(), turn=8, scale=beat)) + grin(21, 14 + 8 * beat, 12)
    rising = "".join(
        emitted((t + delay) % 1, 1, lambda age, size: at(
            side * (47 + 3 * wave(age)), -16 - 40 * age, heart(), turn=side * 15, scale=0.55 * size))
        for side, delay in ((1, 0.65), (-1, 0.2))
    )
    return at(0, 3, face(features), turn=6 * wave(t), scale=0.88 + 0.11 * beat) + rising


def unimpressed(t):
    angle = math.radians(keyed(t, 10, 10, 0, -25, -60, -90, -120, -155, -180, -190, -190, 10))
    lid = keyed(t, 0.42, 0.42, 0.36, 0.22, 0.1, 0.06, 0.1, 0.22, 0.36, 0.44, 0.76, 0.58)
    gaze = (6 * math.cos(angle), 1 + 7 * math.sin(angle))
    sigh = swell(t)
    features = wide_eye(-17, 12, gaze, lid=lid) + wide_eye(17, 12, gaze, lid=lid)
    features += brow(-29 - 3 * sigh, -28 - 2 * sigh, 6) + groove(f"M-9 {-25 - 5 * sigh:.1f}L-28 -26", 3.4)
    features += groove(f"M-15 {24 + 2 * sigh:.1f}Q0 {21 - 4 * sigh:.1f} 16 {22 + 4 * sigh:.1f}")
    return at(0, 2 - 4 * sigh, face(features, (3 * wave(t), -3 * sigh)), turn=6 * wave(t), stretch=0.98 + 0.04 * sigh)


def angry(t):
    rage = swell(t)
    colours = [mix(calm, hot, 0.62 + 0.38 * rage) for calm, hot in zip(YELLOW, RED)]
    glare = "M7 -5L29 -14Q31 3 18 3Q10 3 7 -5Z"
    eye = shape(glare, "#fff") + inside(glare, disc(16, -5, 4.8 - rage, "url(#dark)"))
    eye += line(glare, BROWN, 1.2) + line(f"M6 {-7 + rage:.1f}L31 {-17 - 2 * rage:.1f}", "#451505", 6)
    jaws = f"M-14 15Q0 {12 - 2 * rage:.1f} 14 15C24 17 26 33 17 32Q0 28 -17 32C-26 33 -24 17 -14 15Z"
    teeth = line("M-24 24Q0 19 24 24M-12 10V34M-4 10V34M4 10V34M12 10V34", "#a8887c", 1.2)
    features = mirrored(eye) + shape(jaws, "url(#white)") + inside(jaws, teeth) + line(jaws, "#451505", 2.4)
    puff = "".join(disc(x, y, r, "url(#steam)") for x, y, r in ((3, -4, 6), (-4, -1, 5.5), (5, 3, 5), (-1, 4, 5)))
    steam = mirrored(emitted(t, 3, lambda age, size: at(
        42 + 10 * age**0.5, -6 - 48 * age, puff, turn=90 * age, scale=size * (0.55 + 0.55 * age))))
    tremble = (0.5 + 1.5 * rage) * math.cos(math.pi * FRAMES * t)
    return steam + at(tremble, 4, face(features, colours=colours), scale=0.92 + 0.06 * rage, stretch=1 - 0.03 * rage)


def crying(t):
    sob = swell(t, 2)
    river = "M15 -7Q23 -11 31 -6Q35 20 34 46H19Q20 20 15 -7Z"
    ripples = emitted(t, 3, lambda age, size: line(
        f"M{23 + 4 * age:.1f} {-12 + 58 * age:.1f}v7", "#fff", 2.2, opacity=0.8))
    top = 9 - 2 * sob
    wail = f"M-14 {30 + 4 * sob:.1f}C-19 {top - 6:.1f} 19 {top - 6:.1f} 14 {30 + 4 * sob:.1f}Q0 {35 + 4 * sob:.1f} "
    features = open_mouth(f"{wail}-14 {30 + 4 * sob:.1f}Z", top, 33 + 4 * sob)
    features += mirrored(shape(river, "url(#water)") + inside(river, ripples) + groove("M11 -8Q22 -15 33 -6")
                         + brow(-28 - 3 * sob, -19, -4))
    puddle = oval(28, 50, 17 + 2 * sob, 5.5, "url(#water)") + line("M20 49Q27 51.5 35 49", "#fff", 1.3, opacity=0.7)
    splash = emitted(t, 2, lambda age, size: at(
        35 + 22 * age, 46 - 62 * age * (1 - age), tear(), turn=-130 + 110 * age, scale=0.6 * size))
    return at(0, 2 * sob, face(features), stretch=0.98 + 0.04 * sob) + mirrored(puddle + splash)


def thumbs_up(t):
    push = keyed(t, 1, 1, 0.95, 0.7, 0.3, 0, 0.1, 0.75, 1.25, 1.1, 0.92, 1)
    fist = hand(
        "M-19 -2C-12 -6 -9 -14 -9 -24C-9 -33 3 -33 4 -23Q4.5 -15 2 -9H15C22 -9 22 -1 17 0C23 1 23 8 17 8.5"
        "C22 10 21 16 15 16.5C19 19 17 24 12 24H-6Q-14 24 -19 20Q-23 9 -19 -2Z",
        "M17 0H5M17 8.5H4M15 16.5H4M2 -9Q-2 -7 -2 -3", "M-5 -25Q-5 -17 -7 -12M7 -5.5H14",
    )
    features = cheeks(0.7) + dot_eye(-15, 0.4 + 0.6 * min(1, push)) + dot_eye(17, 0.4 + 0.6 * min(1, push))
    features += mirrored(brow(-25 - 3 * push, -22 - 2 * push)) + grin(23, 16 + 6 * push)
    body = at(8, -1 - 3 * push, face(features, (2, 2 - 3 * push)), turn=7 * push - 2, scale=0.94)
    twinkle = sparkle(-49, -14, max(0, push - 0.5) * 13, waist=0.14, turn=45 * push)
    return body + at(-32, 35 - 9 * push, fist, turn=18 * push - 24, scale=0.82 + 0.24 * push) + twinkle


def waving(t):
    palm = hand(
        "M-9 0Q-14 -4 -18 -11L-24 -20C-27 -26 -20 -29 -17 -24L-12 -18L-15 -41C-16 -47 -8 -48 -7.5 -42L-5.5 -29L-5 -46"
        "C-5 -52 3 -52 3 -46L3 -29L6 -43C7 -49 14 -47 13.5 -41L11 -26L15 -35C17 -40 23 -37 21 -32L15 -14Q13 -3 8 0"
        "Q0 3 -9 0Z",
        "M-12 -18Q-4 -16 -3 -8M-2 -22Q4 -23 10 -19", "M-11.5 -41L-10.5 -32M-1.5 -46V-36M9.5 -42L8 -34",
    )
    wink = keyed(t, 0, 0, 0, 0.1, 0.6, 1, 1, 1, 1, 1, 0.55, 0.1)
    features = cheeks(0.8) + dot_eye(-16, wink) + dot_eye(16) + brow(-28, -25, 5)
    features += groove(f"M-9 {-22 - 6 * wink:.1f}Q-19 {-26 - 6 * wink:.1f} -28 {-20 - 5 * wink:.1f}", 3.4)
    features += at(0, 0, grin(21, 20), turn=5 - 5 * wink)
    body = at(-10, -2 + 1.5 * wave(t, 2), face(features, (-2, 0)), turn=-5 + 3 * wave(t), scale=0.94)
    return body + at(29, 50, palm, turn=4 + 18 * wave(t, 2), scale=0.9)


ANIMATIONS = (smile, laughing, astonished, cool, in_love, unimpressed, angry, crying, thumbs_up, waving)


def sprites():
    for number, animation in enumerate(ANIMATIONS):
        for frame in range(FRAMES):
            yield f"emoji/{number}_{frame}", sprite(128, 128, PAINTS, at(64, 64, animation(frame / FRAMES)))
