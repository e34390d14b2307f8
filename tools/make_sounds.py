#!/usr/bin/env python3
"""Synthesises the game's five sound clips as small WAV files under assets/Sounds/.

    python3 tools/make_sounds.py            # writes the clips
    python3 tools/make_sounds.py --check    # exits 1 when a clip differs from what it writes

The clips, in the order the game's clip table expects them: dice (the throw), payment,
build, destroy, payment_gold (the payment of the second payment type). Mono, 22050 Hz,
16 bit; the noise comes from a fixed seed, so the files are the same on every run.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(base, add, at):
    start = int(at * RATE)
    if len(base) < start + len(add):
        base.extend([0.0] * (start + len(add) - len(base)))
    for i, v in enumerate(add):
        base[start + i] += v
    return base


def tone(freq, seconds, decay, volume=1.0, harmonics=((1, 1.0),)):
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = math.exp(-t * decay) * min(1.0, t * 400)
        out.append(volume * env * sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics))
    return out


def noise_burst(rng, seconds, decay, volume, lowpass):
    out, last = [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        last += lowpass * (rng.uniform(-1, 1) - last)
        out.append(volume * last * math.exp(-t * decay))
    return out


def dice(rng):
    # Two dice rattling in a cup and tumbling out: clicks that come ever further apart.
    clip = silence(0.7)
    t = 0.0
    gap = 0.025
    while t < 0.6:
        click = noise_burst(rng, 0.03, 140, 0.9, 0.55)
        click = [v + s for v, s in zip(click, tone(rng.uniform(1800, 2600), 0.03, 160, 0.25))]
        mix(clip, click, t)
        t += gap * rng.uniform(0.7, 1.3)
        gap *= 1.18
    return clip


def payment(_rng):
    # A register's bright double ring.
    bell = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
    clip = silence(0.6)
    mix(clip, tone(1318.5, 0.45, 9, 0.5, bell), 0.0)
    mix(clip, tone(1975.5, 0.5, 8, 0.45, bell), 0.09)
    return clip


def payment_gold(_rng):
    # Coins poured out: a quick shimmering arpeggio.
    clip = silence(0.75)
    for i, f in enumerate((1568.0, 1975.5, 2349.3, 2637.0, 3136.0)):
        mix(clip, tone(f, 0.35, 11, 0.32, ((1, 1.0), (3.1, 0.2))), i * 0.06)
    return clip


def build(rng):
    # Three hammer knocks on wood.
    clip = silence(0.55)
    for i in range(3):
        knock = tone(180 - i * 10, 0.12, 35, 0.7, ((1, 1.0), (2.3, 0.4)))
        knock = [v + n for v, n in zip(knock, noise_burst(rng, 0.12, 60, 0.35, 0.3))]
        mix(clip, knock, 0.04 + i * 0.16)
    return clip


def destroy(rng):
    # A wall crumbling: falling rumble with stones knocking.
    clip = noise_burst(rng, 0.7, 5, 0.6, 0.08)
    for i in range(6):
        mix(clip, noise_burst(rng, 0.05, 70, 0.5, 0.4), 0.05 + i * 0.09 + rng.uniform(0, 0.03))
    return clip


CLIPS = {"dice": dice, "payment": payment, "build": build, "destroy": destroy,
         "payment_gold": payment_gold}


def encode(samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = 0.85 / peak
    # A short fade keeps the end from clicking.
    fade = int(RATE * 0.01)
    frames = bytearray()
    for i, v in enumerate(samples):
        if i >= len(samples) - fade:
            v *= (len(samples) - i) / fade
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767))
    return bytes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with the files")
    args = parser.parse_args()
    stale = []
    for name, make in CLIPS.items():
        frames = encode(make(random.Random(name)))
        path = os.path.join(SOUNDS, name + ".wav")
        if os.path.exists(path):
            with wave.open(path, "rb") as old:
                if old.getframerate() == RATE and old.readframes(old.getnframes()) == frames:
                    continue
        stale.append(name)
        if args.check:
            continue
        os.makedirs(SOUNDS, exist_ok=True)
        with wave.open(path + ".tmp", "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(frames)
        os.replace(path + ".tmp", path)
    if args.check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    if not args.check:
        print(f"{len(stale)} clip(s) written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
