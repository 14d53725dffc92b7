"""Effects made from first principles: struck things are sums of decaying modes, sliding things are filtered noise.

Each effect takes a random generator and returns mono samples at any level.
"""

import math

RATE = 44100

# The modes of a struck object: (frequency in Hz, amplitude, seconds to fall to 1/e).
BUTTON = ((620, 0.8, 0.009), (1180, 1, 0.007), (2350, 0.35, 0.004))
TABLE = ((135, 1, 0.022), (240, 0.7, 0.015), (410, 0.45, 0.009), (760, 0.2, 0.005))
CHIP = ((1150, 0.35, 0.004), (2450, 1, 0.006), (3700, 0.8, 0.0055), (5350, 0.5, 0.004), (7600, 0.25, 0.0025))
POINTER = ((480, 0.6, 0.009), (1020, 1, 0.007), (1870, 0.6, 0.004), (3300, 0.25, 0.002))
CHINA = ((690, 0.4, 0.02), (1620, 1, 0.05), (2710, 0.8, 0.04), (4080, 0.5, 0.028), (5930, 0.3, 0.016))
COIN = ((3150, 0.8, 0.09), (3195, 0.5, 0.08), (5400, 0.7, 0.06), (7250, 0.45, 0.05), (9900, 0.2, 0.025))

WHEEL_SECONDS = 7
WHEEL_PEGS = 88  # five and a half turns, two pegs to a segment


def mix(parts):
    """Adds up (start in seconds, gain, samples) parts."""
    total = []
    for seconds, gain, samples in parts:
        start = round(seconds * RATE)
        total += [0.0] * (start + len(samples) - len(total))
        for index, sample in enumerate(samples, start):
            total[index] += gain * sample
    return total


def noise(chance, seconds, first_hz, last_hz, envelope):
    """Noise in a wide band that glides between two pitches; `envelope` maps progress, 0 to 1, to a gain."""
    count = round(seconds * RATE)
    samples, low, band = [], 0.0, 0.0
    for index in range(count):
        progress = index / count
        step = 2 * math.sin(math.pi * first_hz * (last_hz / first_hz) ** progress / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - band)
        samples.append(band * envelope(progress))
    return samples


def burst(chance, seconds, hz):
    return noise(chance, seconds, hz, hz, lambda progress: (1 - progress) ** 4)


def strike(chance, modes, pitch=1.0, ring=1.0):
    """One hit: the object's modes, never excited quite alike, and the noise of the contact."""
    parts = [(0, 1.5, burst(chance, 0.006, min(5000, modes[-1][0] * pitch)))]
    for hz, amplitude, decay in modes:
        turn, life = 2 * math.pi * hz * pitch / RATE, decay * ring * RATE
        mode = [math.sin(turn * index) * math.exp(-index / life) for index in range(round(8 * life))]
        parts.append((0, amplitude * chance.uniform(0.7, 1), mode))
    return mix(parts)


def scatter(chance, modes, count, seconds, pitches, ring):
    """Pieces landing and bouncing once, fewer and quieter as time passes."""
    parts = []
    for piece in range(count):
        progress = ((piece + chance.random()) / count) ** 1.6
        gain = (1 - 0.85 * progress) * chance.uniform(0.45, 1)
        hit = strike(chance, modes, chance.uniform(*pitches), ring)
        parts += [(progress * seconds, gain, hit), (progress * seconds + chance.uniform(0.04, 0.09), gain / 3, hit)]
    return mix(parts)


def click(chance):
    return mix([(0, 1, strike(chance, BUTTON)), (0.028, 0.25, strike(chance, BUTTON, 1.25))])


def deal_button(chance):
    """Two knocks on the table."""
    return mix([(0, 0.8, strike(chance, TABLE, 1.5)), (0, 0.5, strike(chance, BUTTON, 0.8)),
                (0.105, 1, strike(chance, TABLE, 1.7)), (0.105, 0.6, strike(chance, BUTTON, 1.07))])


def card_move(chance):
    """The card drags out of the shoe, its edge flicks free, and it settles on the felt."""
    drag = noise(chance, 0.14, 1500, 3600, lambda progress: (0.2 + progress) * (1 - progress ** 6))
    glide = noise(chance, 0.13, 2600, 1100, lambda progress: math.sin(math.pi * progress ** 0.4) ** 2)
    return mix([(0, 0.6, drag), (0.115, 1.7, burst(chance, 0.022, 2700)), (0.12, 0.4, glide),
                (0.165, 1.3, burst(chance, 0.05, 480))])


def chip_move(chance):
    hits = ((0, 1, 1), (0.052, 0.75, 1.09), (0.118, 0.55, 0.95), (0.141, 0.18, 1.04))
    return mix([(0, 0.18, strike(chance, TABLE, 1.6, 0.6)),
                *((start, gain, strike(chance, CHIP, pitch)) for start, gain, pitch in hits)])


def wheel_roll(chance):
    """The pointer passing the pegs of a wheel that eases out quadratically."""
    parts = []
    for peg in range(WHEEL_PEGS):
        speed = math.sqrt(1 - peg / (WHEEL_PEGS - 0.85))  # the wheel stops just past the last peg
        tick = strike(chance, POINTER, 0.9 + 0.22 * speed + chance.uniform(-0.015, 0.015))
        parts.append((WHEEL_SECONDS * (1 - speed), 1 - 0.3 * speed, tick))
    return mix(parts)


def glass_hit(chance):
    return mix([(0, 1, strike(chance, CHINA)), (0, 0.5, strike(chance, TABLE, 1.8, 0.7))])


def piggy_break(chance):
    return mix([(0, 1, strike(chance, TABLE, 1.2)), (0, 0.9, strike(chance, CHINA, 0.8, 0.5)),
                (0, 2.4, burst(chance, 0.28, 3400)), (0.01, 0.55, scatter(chance, CHINA, 26, 0.5, (0.8, 2.2), 0.35)),
                (0.16, 0.45, scatter(chance, COIN, 22, 1, (0.8, 1.2), 1))])


EFFECTS = {
    "click": click,
    "dealBtn": deal_button,
    "cardMove": card_move,
    "chipMove": chip_move,
    "wheelRoll": wheel_roll,
    "glassHit": glass_hit,
    "piggyBreak": piggy_break,
}
