#!/usr/bin/python3
"""Synthesises the game's sound samples into res/sounds/, from code alone.

Run it as
    python3 tools/make_sounds.py
from anywhere. It needs only Python's standard library, and the output depends only on this
file, so a rerun reproduces the committed files byte for byte.

Each sample is 8-bit mono PCM at RATE (the handheld's bundle has a size budget, and its speaker
gains nothing from more bits), a few partials with their own decay (a struck piece of
wood for the moves, a bell for check and the end) and a short deterministic noise burst for the
knock of a piece set down.
"""

import math
import os
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "res", "sounds")
RATE = 22050
PEAK = 0.6  # of full scale: two samples at once do not clip
FADE = 0.004  # seconds of fade-in, so that no sample starts with a click


def noise():
    """A fixed pseudo-random sequence in [-1, 1): the same on every run."""
    state = 0x2545F491
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x40000000 - 1.0


def strike(length, partials, knock=0.0, knock_decay=0.004):
    """partials: (frequency, amplitude, decay time constant in seconds)."""
    hiss = noise()
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * f * t) * math.exp(-t / d) for f, a, d in partials)
        v += knock * next(hiss) * math.exp(-t / knock_decay)
        out.append(v * min(1.0, t / FADE))
    return out


def at(offset, sample, length):
    """The sample started offset seconds into a silence of the given length."""
    out = [0.0] * int(length * RATE)
    start = int(offset * RATE)
    for i, v in enumerate(sample):
        if start + i < len(out):
            out[start + i] += v
    return out


def mixed(*tracks):
    return [sum(values) for values in zip(*tracks)]


def tock(pitch=1.0, loud=1.0):
    return strike(0.09, [(620 * pitch, 0.7 * loud, 0.018), (1480 * pitch, 0.3 * loud, 0.008)], knock=0.5 * loud)


def bell(frequency, length, loud=1.0):
    return strike(length, [(frequency, 0.6 * loud, length / 4), (2.76 * frequency, 0.2 * loud, length / 10),
                           (5.4 * frequency, 0.08 * loud, length / 20)])


def beep(frequency, length):
    """A steady tone, faded out as it was faded in."""
    sample = strike(length, [(frequency, 0.5, 10.0)])
    tail = FADE * RATE
    return [v * min(1.0, (len(sample) - i) / tail) for i, v in enumerate(sample)]


def buzz(frequency, length):
    """A soft square wave: a refusal, not an alarm."""
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        wave_value = sum(math.sin(2 * math.pi * frequency * k * t) / k for k in (1, 3, 5, 7))
        out.append(0.5 * wave_value * min(1.0, t / FADE, (length - t) / 0.02))
    return out


SAMPLES = {
    "move": lambda: tock(),
    "capture": lambda: mixed(at(0, tock(0.8, 1.0), 0.14), at(0.03, tock(0.7, 0.9), 0.14)),
    "castle": lambda: mixed(at(0, tock(), 0.2), at(0.11, tock(1.1), 0.2)),
    "check": lambda: mixed(at(0, tock(), 0.3), at(0.02, bell(1320, 0.28, 0.8), 0.3)),
    "game_end": lambda: mixed(at(0, bell(523, 0.6), 0.75), at(0.12, bell(659, 0.6), 0.75), at(0.24, bell(784, 0.5), 0.75)),
    "refused": lambda: buzz(140, 0.16),
    "low_time": lambda: mixed(at(0, beep(1000, 0.06), 0.2), at(0.12, beep(1000, 0.06), 0.2)),
}


def write(name, values):
    top = max(abs(v) for v in values) or 1.0
    # 8-bit WAV samples are unsigned, silence at 128.
    frames = bytes(128 + int(round(v / top * PEAK * 127)) for v in values)
    with wave.open(os.path.join(SOUNDS, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, make in SAMPLES.items():
        write(name, make())


if __name__ == "__main__":
    main()
