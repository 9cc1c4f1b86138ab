#!/usr/bin/env python3
"""Writes the window's six short sounds into data/sounds/.

Every sound is made here from sine tones, a little noise and envelopes: no
recording goes into them. The noise comes from a generator with a fixed
seed, so the files come out the same byte for byte on every run.
    tools/make_sounds.py [FOLDER]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.7  # of full scale, so that the loudest step still has room


def envelope(t, length, attack=0.005, release=0.05):
    """Rises over attack seconds and fades over the last release seconds."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def note(freq, length, harmonics=(1.0,), decay=0.0, attack=0.005, release=0.05, glide=0.0):
    """A tone of length seconds; glide is the fraction the pitch moves by its end."""
    samples = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        f = freq * (1 + glide * t / length)
        phase += 2 * math.pi * f / RATE
        value = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics))
        value /= sum(harmonics)
        samples.append(value * envelope(t, length, attack, release) * math.exp(-decay * t))
    return samples


def click(rng, length=0.03, tone=1800.0):
    """A dice knock: a burst of noise with a short wooden ring."""
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        ring = math.sin(2 * math.pi * tone * t)
        rise = min(1.0, t / 0.001)  # no pop at the start
        samples.append((0.6 * rng.uniform(-1, 1) + 0.4 * ring) * rise * math.exp(-t * 120))
    return samples


def mix(length, parts):
    """Adds (start second, samples, gain) parts into one track of length seconds."""
    track = [0.0] * int(length * RATE)
    for start, samples, gain in parts:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            if offset + i < len(track):
                track[offset + i] += gain * value
    return track


BRASS = (1.0, 0.7, 0.5, 0.3, 0.15)
BELL = (1.0, 0.0, 0.35, 0.0, 0.12)


def dice(rng):
    parts = []
    start = 0.0
    for gap, tone in ((0.0, 1700), (0.07, 2100), (0.06, 1500), (0.09, 1900)):
        start += gap
        parts.append((start, click(rng, tone=tone), 1.0))
    return mix(0.35, parts)


def conquest(rng):
    return mix(0.45, [(0.0, note(392, 0.16, BRASS, attack=0.02), 1.0),
                      (0.15, note(523, 0.3, BRASS, attack=0.02, release=0.12), 1.0)])


def continent(rng):
    return mix(0.6, [(0.0, note(523, 0.14, BRASS, attack=0.015), 1.0),
                     (0.13, note(659, 0.14, BRASS, attack=0.015), 1.0),
                     (0.26, note(784, 0.32, BRASS, attack=0.015, release=0.15), 1.0)])


def knocked_out(rng):
    return mix(0.55, [(0.0, note(440, 0.55, (1.0, 0.4, 0.2), glide=-0.5, attack=0.01,
                                 release=0.2), 1.0)])


def your_turn(rng):
    return mix(0.6, [(0.0, note(880, 0.55, BELL, decay=5.0, attack=0.004, release=0.1), 0.8),
                     (0.12, note(1319, 0.45, BELL, decay=6.0, attack=0.004, release=0.1), 0.5)])


def winner(rng):
    tones = ((0.0, 523, 0.1), (0.1, 523, 0.1), (0.2, 523, 0.1), (0.3, 659, 0.4))
    parts = [(start, note(freq, length, BRASS, attack=0.012, release=0.08), 1.0)
             for start, freq, length in tones]
    parts.append((0.3, note(392, 0.4, BRASS, attack=0.015, release=0.18), 0.6))
    parts.append((0.3, note(784, 0.4, BRASS, attack=0.015, release=0.18), 0.4))
    return mix(0.7, parts)


SOUNDS = {
    "dice": dice,
    "conquest": conquest,
    "continent": continent,
    "knocked_out": knocked_out,
    "your_turn": your_turn,
    "winner": winner,
}


def write(path, track):
    loudest = max(abs(value) for value in track) or 1.0
    frames = b"".join(struct.pack("<h", int(round(value / loudest * PEAK * 32767)))
                      for value in track)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write(os.path.join(folder, name + ".wav"), make(random.Random(22)))


if __name__ == "__main__":
    main()
