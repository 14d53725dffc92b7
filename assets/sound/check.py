#!/usr/bin/env python3
"""Checks the rendered sounds: all are there, none clips, the loops are long, seamless and equally loud, and the
music lies under every effect."""

import argparse
import math
import subprocess
import sys
from array import array
from pathlib import Path

from render import loudest_rms

LOOPS = "menuLoop londonLoop monteCarloLoop vegasLoop renoLoop singapureLoop macauLoop".split()
EFFECTS = """click shopBuy vipUpgrade dealBtn cardMove chipMove push win blackjackCards blackjackVoice wheelRoll
             wheelWin vipDowngrade gameplayYourTurn gameplayReminder piggyBreak glassHit claim""".split()
RATE = 44100
NEAR_SEAM = RATE // 200  # samples on each side
CODING_NOISE = 0.004  # the two ends are encoded apart, so their errors do not line up
UNDER_EFFECTS = 1  # dB by which the music's RMS stays below the loudest tenth of a second of any effect


def decode(path):
    command = ["sox", path, "-t", "f32", "-r", str(RATE), "-c", "2", "-"]
    return array("f", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def level(samples):
    return decibels(math.sqrt(sum(sample * sample for sample in samples) / len(samples)))


def largest_step(samples):
    return max(abs(after - before) for before, after in zip(samples, samples[1:]))


def loop_faults(samples):
    seconds = len(samples) / 2 / RATE
    if seconds < 30:
        yield f"lasts {seconds:.1f} s, less than 30 s"
    for side, channel in (("left", samples[0::2]), ("right", samples[1::2])):
        end, start = channel[-NEAR_SEAM:], channel[:NEAR_SEAM]
        step, usual = abs(start[0] - end[-1]), max(largest_step(end), largest_step(start))
        if step > usual + CODING_NOISE:
            yield f"clicks at the seam: the {side} channel steps by {step:.4f}, and by at most {usual:.4f} nearby"
        if min(level(end), level(start)) < -60:
            yield f"has a gap at the seam in the {side} channel"


def faults(out):
    levels, loudness = {}, {}
    for folder, names, ceiling in (("music", LOOPS, -1), ("effects", EFFECTS, -6)):
        for name in names:
            path = out / folder / f"{name}.ogg"
            if not path.exists():
                yield f"{name} is missing"
                continue
            samples = decode(path)
            peak = decibels(max(map(abs, samples), default=0))
            if not -30 <= peak <= ceiling:
                yield f"{name} peaks at {peak:.1f} dBFS, outside -30 to {ceiling}"
            elif folder == "music":
                levels[name] = level(samples)
                yield from (f"{name} {fault}" for fault in loop_faults(samples))
            else:
                loudness[name] = decibels(loudest_rms(samples, RATE // 10 * 2))
    if levels and (spread := max(levels.values()) - min(levels.values())) > 2:
        yield f"{max(levels, key=levels.get)} is {spread:.1f} dB louder than {min(levels, key=levels.get)}"
    if levels and loudness:
        music, effect = max(levels, key=levels.get), min(loudness, key=loudness.get)
        if levels[music] > loudness[effect] - UNDER_EFFECTS:
            yield f"{music} at {levels[music]:.1f} dBFS drowns {effect}, whose loudest moment is {loudness[effect]:.1f}"


def main():
    parser = argparse.ArgumentParser(description="Check the rendered music and effects.")
    parser.add_argument("out", type=Path, help="folder that render.py wrote")
    if found := list(faults(parser.parse_args().out)):
        sys.exit("\n".join(found))


if __name__ == "__main__":
    main()
