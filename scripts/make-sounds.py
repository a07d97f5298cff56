#!/usr/bin/env python3
"""Writes the four sound cues of the practice loop into assets/sounds/.

16-bit PCM, mono, 22050 Hz. The noise is seeded, so every run writes the same bytes.
Usage: scripts/make-sounds.py [output folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(target, source, start_seconds):
    """Adds `source` into `target` from `start_seconds` on, growing `target` as needed."""
    start = int(start_seconds * RATE)
    if len(target) < start + len(source):
        target.extend([0.0] * (start + len(source) - len(target)))
    for i, sample in enumerate(source):
        target[start + i] += sample
    return target


def tone(frequency, seconds, partials=((1, 1.0),), decay=6.0, attack=0.005):
    """A plucked tone: a short linear attack, then an exponential decay. Higher partials
    fade faster, as they do on a struck bell."""
    samples = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(
            weight
            * math.exp(-decay * (number - 1) * t)
            * math.sin(2 * math.pi * frequency * number * t)
            for number, weight in partials
        )
        samples.append(envelope * value)
    return samples


def buzz(frequency, seconds):
    """A soft square-like tone from its first odd harmonics, held, then released."""
    samples = []
    release = 0.04
    for i in range(int(seconds * RATE)):
        t = i / RATE
        envelope = min(1.0, t / 0.008, (seconds - t) / release)
        value = sum(math.sin(2 * math.pi * frequency * k * t) / k for k in (1, 3, 5, 7))
        samples.append(envelope * value)
    return samples


def whoosh(seconds, rng):
    """Noise through a band-pass whose centre rises and falls, swelling in and out."""
    samples = []
    low = high = 0.0
    for i in range(int(seconds * RATE)):
        position = i / (seconds * RATE)
        swell = math.sin(math.pi * position)
        cutoff = 300 + 2200 * swell
        alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
        beta = 1 - math.exp(-2 * math.pi * 150 / RATE)
        noise = rng.uniform(-1.0, 1.0)
        high += alpha * (noise - high)
        low += beta * (high - low)
        samples.append((high - low) * swell * swell)
    return samples


def normalised(samples, peak):
    """Scales to `peak` and fades the last 10 ms so the cue ends without a click."""
    loudest = max(abs(s) for s in samples) or 1.0
    fade = int(0.01 * RATE)
    result = []
    for i, sample in enumerate(samples):
        tail = min(1.0, (len(samples) - 1 - i) / fade)
        result.append(sample * peak / loudest * tail)
    return result


def write(path, samples):
    frames = b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def wind(rng):
    return normalised(whoosh(0.45, rng), 0.5)


def next_cue():
    bright = ((1, 1.0), (2, 0.25))
    sound = silence(0.22)
    mix(sound, tone(659.25, 0.09, bright, decay=18), 0.0)  # E5
    mix(sound, tone(987.77, 0.13, bright, decay=14), 0.08)  # B5
    return normalised(sound, 0.55)


def correct():
    bell = ((1, 1.0), (2, 0.35), (3, 0.12))
    sound = silence(0.55)
    for step, frequency in enumerate((523.25, 659.25, 783.99, 1046.50)):  # C5 E5 G5 C6
        start = 0.07 * step
        mix(sound, tone(frequency, 0.55 - start, bell, decay=7), start)
    return normalised(sound, 0.6)


def wrong():
    sound = silence(0.36)
    mix(sound, buzz(196.00, 0.15), 0.0)  # G3
    mix(sound, buzz(146.83, 0.2), 0.16)  # D3
    return normalised(sound, 0.35)


def main():
    default = Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(20260101)
    cues = {
        "wind.wav": wind(rng),
        "next.wav": next_cue(),
        "correct.wav": correct(),
        "wrong.wav": wrong(),
    }
    for name, samples in cues.items():
        write(folder / name, samples)
        print(f"{folder / name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
