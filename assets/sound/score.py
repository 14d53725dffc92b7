"""Turns an ABC score into a MIDI performance.

abc2midi reads the notes; this module adds what a player would: swing, and small differences in touch
and timing. Scores are written in even eighths at one tempo, and ask for swing with a line such as

    % swing 0.64    the share of each beat that its first eighth takes
"""

import random
import re
import struct
import subprocess

NOTE_OFF, NOTE_ON, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xC0, 0xD0, 0xFF
TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"
BEAT = 480  # ticks in a quarter note, as abc2midi writes them
MOST_LATENESS = 7  # ticks
TOUCH = 0.06  # how far a note's velocity may stray, as a share of it


def read_number(stream):
    number = 0
    while (byte := next(stream)) & 0x80:
        number = number << 7 | byte & 0x7F
    return number << 7 | byte


def write_number(number):
    return bytes([number >> shift & 0x7F | 0x80 for shift in (21, 14, 7) if number >> shift] + [number & 0x7F])


def read_events(midi):
    """Yields (tick, message) for each track in turn. abc2midi gives every message its status byte."""
    start = 14
    while start < len(midi):
        size, = struct.unpack_from(">I", midi, start + 4)
        stream = iter(midi[start + 8:start + 8 + size])
        start += 8 + size
        tick, message = 0, b""
        while message != END_OF_TRACK:
            tick += read_number(stream)
            message = bytes([next(stream)])
            if message[0] == META:
                kind, length = next(stream), read_number(stream)
                message += bytes([kind]) + write_number(length)
            else:
                length = 1 if message[0] & 0xF0 in (PROGRAM, PRESSURE) else 2
            message += bytes(next(stream) for _ in range(length))
            yield tick, message


def write_midi(events):
    track, previous = bytearray(), 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += write_number(tick - previous) + message
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, BEAT, b"MTrk", len(track)) + track


def swung(tick, swing):
    into_beat = tick % BEAT
    return tick + round((2 * swing - 1) * min(into_beat, BEAT - into_beat))


def played(events, swing):
    """Yields the events as a player would time and weigh them."""
    chance = random.Random(0)
    lateness = {}  # by channel and key, so that a note never starts before the previous one on its key ends
    for tick, message in events:
        status = message[0] & 0xF0
        tick = swung(tick, swing)
        if status in (NOTE_ON, NOTE_OFF):
            tick += lateness.setdefault((message[0] & 0x0F, message[1]), chance.randint(0, MOST_LATENESS))
        if status == NOTE_ON:
            message = message[:2] + bytes([min(127, round(message[2] * chance.uniform(1 - TOUCH, 1 + TOUCH)))])
        yield tick, message


def perform(score, midi, ring):
    """Writes the score to `midi`, followed by `ring` seconds of rest, and returns the score's seconds."""
    report = subprocess.run(["abc2midi", score, "-o", midi], stdout=subprocess.PIPE, text=True, check=True).stdout
    # Bars that do not add up and voices of unequal length are only warnings to abc2midi.
    if re.search("warning|error", report, re.IGNORECASE):
        raise ValueError(f"{score.name}: {report}")

    events = list(read_events(midi.read_bytes()))
    beats = round(max(tick for tick, _ in events) / BEAT)
    beat_seconds, = {int.from_bytes(message[3:], "big") / 1e6 for _, message in events if message.startswith(TEMPO)}
    swing = re.search(r"^% swing ([\d.]+)", score.read_text(encoding="utf-8"), re.MULTILINE)

    events = played((event for event in events if event[1] != END_OF_TRACK), float(swing[1]) if swing else 0.5)
    midi.write_bytes(write_midi([*events, (round((beats + ring / beat_seconds) * BEAT), END_OF_TRACK)]))
    return beats * beat_seconds
