#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the key click that Zentaro plays on a key press: click.wav beside this script.

A 15 ms burst of a 2.5 kHz tone with a 0.3 ms rise and an exponential decay, faded to exact
silence at its end so that it never pops. 16-bit PCM, mono, 44.1 kHz. Run once; the output is
committed. The same script always writes the same bytes.
"""
import math
import pathlib
import struct
import wave

SAMPLE_RATE = 44100
SAMPLE_COUNT = 661          # 14.99 ms
TONE_HZ = 2500.0
PEAK = 0.7                  # of full scale
RISE_SECONDS = 0.0003
DECAY_SECONDS = 0.0025      # time constant of the exponential decay
FADE_SECONDS = 0.002        # the last stretch, faded to zero


def envelope(t: float, end: float) -> float:
    rise = 0.5 - 0.5 * math.cos(math.pi * min(t / RISE_SECONDS, 1.0))
    decay = math.exp(-t / DECAY_SECONDS)
    fade = min((end - t) / FADE_SECONDS, 1.0)
    return rise * decay * max(fade, 0.0)


def samples() -> list[int]:
    end = (SAMPLE_COUNT - 1) / SAMPLE_RATE
    values = []
    for n in range(SAMPLE_COUNT):
        t = n / SAMPLE_RATE
        value = PEAK * envelope(t, end) * math.sin(2.0 * math.pi * TONE_HZ * t)
        values.append(int(round(value * 32767)))
    return values


def main() -> None:
    target = pathlib.Path(__file__).with_name("click.wav")
    with wave.open(str(target), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack("<%dh" % SAMPLE_COUNT, *samples()))


if __name__ == "__main__":
    main()
