#!/usr/bin/env python3
"""Renders the game's music and effects to stereo Ogg Vorbis.

    music/NAME.ogg      a seamless loop, from the ABC score music/NAME.abc
    effects/NAME.ogg    a jingle from jingles/NAME.abc, a sound from foley.py, or the dealer's voice

Each sound is rendered again only when its score or the code that renders it has changed.
"""

import argparse
import hashlib
import itertools
import math
import random
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import foley
import score
from foley import RATE

SOURCES = Path(__file__).resolve().parent
CODE = ("render.py", "score.py", "foley.py")
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
CHANNELS = 2
RAW = f"-t f32 -r {RATE} -c {CHANNELS} -"
RING_SECONDS = 5  # long enough for the last notes and the reverb to die away

# Levels are in dBFS. Music is measured by its RMS, an effect by the RMS of its loudest tenth of a second.
# The music lies under the softest effects, the cards and chips, so that they are heard over it.
MUSIC_LEVEL = -28
EFFECT_LEVELS = {
    "click": -26,
    "cardMove": -26,
    "chipMove": -25,
    "gameplayYourTurn": -23,
    "wheelRoll": -24,
    "dealBtn": -22,
    "gameplayReminder": -20,
    "push": -20,
    "vipDowngrade": -20,
    "glassHit": -20,
    "blackjackCards": -21,  # leaves room for the voice, which plays over it
    "claim": -18,
    "shopBuy": -18,
    "piggyBreak": -18,
    "win": -18,
    "vipUpgrade": -18,
    "wheelWin": -18,
    "blackjackVoice": -17,
}
EFFECT_PEAK = -7  # wins over the levels above; encoding may add a little


def run(*command, feed=None):
    return subprocess.run(command, input=feed, stdout=subprocess.PIPE, check=True).stdout


def sox(samples, effects="", output=RAW):
    return run("sox", "-R", *f"{RAW} {output} {effects}".split(), feed=samples.tobytes())


def processed(samples, effects):
    return array("f", sox(samples, effects))


def scaled(samples, gain):
    return array("f", (sample * gain for sample in samples))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(map(abs, samples))


def loudest_rms(samples, count):
    """The highest RMS of any `count` samples in a row."""
    energy = array("d", itertools.accumulate((sample * sample for sample in samples), initial=0))
    return math.sqrt(max((end - start for start, end in zip(energy, energy[count:])), default=energy[-1]) / count)


def play(path):
    """Returns a score's dry sound, which rings on past its end, and the score's own length in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        midi, sound = Path(folder, "score.mid"), Path(folder, "score.raw")
        seconds = score.perform(path, midi, RING_SECONDS)
        # The empty command file keeps the user's own synthesiser settings out.
        options = f"-niq -f /dev/null -R 0 -C 0 -g 0.3 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1"
        run("fluidsynth", *options.split(), "-F", sound, SOUND_FONT, midi)
        return array("f", sound.read_bytes()), seconds


def loop(path):
    samples, seconds = play(path)
    samples = processed(samples, "highpass 38 treble -4 5000 reverb 48 55 80 100 14 -4")
    length = round(seconds * RATE) * CHANNELS
    # What rings on past the end is heard over the start of the next time round.
    for index, sample in enumerate(samples[length:]):
        samples[index] += sample
    del samples[length:]
    return scaled(samples, amplitude(MUSIC_LEVEL) / loudest_rms(samples, length))


def jingle(path):
    """A jingle fades over the second half of its score, whose closing rests give it time to ring."""
    samples, seconds = play(path)
    return processed(samples, f"highpass 120 reverb 45 50 70 100 10 -4 fade h 0 {seconds} {seconds / 2}")


def noise_effect(name):
    mono = foley.EFFECTS[name](random.Random(name))
    drive = 2 / peak(mono)  # rounds off the sharpest spikes, which would otherwise set the level
    stereo = array("f", (math.tanh(sample * drive) / 4 for sample in mono for _ in range(CHANNELS)))
    return processed(stereo, "highpass 70 lowpass 9500 pad 0 0.3 reverb 18 70 25 70 0 -10")


def voice():
    word = "[[bl'akdZ,ak]]!"  # "Blackjack!" in phonemes, so that the second syllable is not swallowed
    speech = run("espeak-ng", "--stdout", "-v", "en-us+f3", "-s", "145", "-p", "42", "-a", "60", word)
    samples = array("f", run("sox", "-R", "-t", "wav", "-", *RAW.split(), "gain", "-6", feed=speech))
    return processed(samples, "highpass 110 equalizer 260 1q 3 equalizer 3200 1q -3 lowpass 7500 "
                              "compand 0.001,0.05 6:-70,-70,-40,-30,-10,-22 0 -90 0.004 "
                              "pad 0 0.6 reverb 36 65 55 100 18 -7")


def trimmed(samples):
    """Cuts the silence off both ends and fades them."""
    top = peak(samples)
    first = next(index for index, sample in enumerate(samples) if abs(sample) > top * amplitude(-40))
    last = max(index for index, sample in enumerate(samples) if abs(sample) > top * amplitude(-56))
    span = f"{first // CHANNELS}s ={last // CHANNELS}s"
    return processed(samples, f"trim {span} fade h 0.0004 0 0.03 pad 0.002 0.01")


def effect(name, path):
    if name == "blackjackVoice":
        samples = voice()
    elif name in foley.EFFECTS:
        samples = noise_effect(name)
    else:
        samples = jingle(path)
    samples = trimmed(samples)
    gain = amplitude(EFFECT_LEVELS[name]) / loudest_rms(samples, RATE // 10 * CHANNELS)
    return scaled(samples, min(gain, amplitude(EFFECT_PEAK) / peak(samples)))


def render(name, path, out):
    """Brings one sound up to date. `path` is its score, if it has one."""
    folder, stem = name.split("/")
    sound, stamp = out / f"{name}.ogg", out / ".stamps" / name
    inputs = [SOURCES / module for module in CODE] + ([path] if path else [])
    digest = hashlib.sha256(b"".join(source.read_bytes() for source in inputs)).hexdigest()
    if stamp.exists() and stamp.read_text() == digest and sound.exists():
        return

    samples = loop(path) if folder == "music" else effect(stem, path)
    for target in (sound, stamp):
        target.parent.mkdir(parents=True, exist_ok=True)
    stamp.unlink(missing_ok=True)
    run("oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--raw-chan", str(CHANNELS), "--serial", "1",
        "--quality", "7", "--output", sound, "-", feed=sox(samples, output="-t s16 -L -"))
    stamp.write_text(digest)


def main():
    parser = argparse.ArgumentParser(description="Render the game's music and effects.")
    parser.add_argument("out", type=Path, help="folder for the sounds")
    out = parser.parse_args().out
    if not SOUND_FONT.exists():
        sys.exit(f"{SOUND_FONT} is missing: install musescore-general-soundfont-small")

    jingles = {path.stem: path for path in (SOURCES / "jingles").glob("*.abc")}
    sounds = {f"music/{path.stem}": path for path in sorted((SOURCES / "music").glob("*.abc"))}
    sounds |= {f"effects/{name}": jingles.get(name) for name in (*jingles, *foley.EFFECTS, "blackjackVoice")}
    with ProcessPoolExecutor() as pool:
        list(pool.map(render, sounds, sounds.values(), itertools.repeat(out)))


if __name__ == "__main__":
    main()
