#!/usr/bin/env python3
"""Synthesises resources/chime.wav, the sound played at the end of a turn when
the user has no TIMEUP.WAV of their own: two soft bell notes (E6, then C6),
650 ms, 44100 Hz, 16-bit PCM, mono.

The script and the sound it makes are released under CC0-1.0 (public domain
dedication). Only Python's standard library is used; the output is the same
byte for byte on every run.
"""
import math
import pathlib
import struct
import wave

RATE = 44100
LENGTH = 0.65  # seconds
PEAK = 0.5  # of full scale, about -6 dBFS

# (start in seconds, fundamental in Hz, decay time constant in seconds)
NOTES = [(0.0, 1318.51, 0.16), (0.17, 1046.50, 0.22)]
# A bell's partials: (ratio to the fundamental, relative amplitude)
PARTIALS = [(1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.05)]
ATTACK = 0.004  # seconds
FADE = 0.06  # seconds of fade-out at the very end


def sample(t):
    value = 0.0
    for start, freq, decay in NOTES:
        dt = t - start
        if dt < 0:
            continue
        envelope = math.exp(-dt / decay) * min(1.0, dt / ATTACK)
        for ratio, amp in PARTIALS:
            # Higher partials die away faster, as on a real bell.
            value += amp * envelope ** ratio * math.sin(2 * math.pi * freq * ratio * dt)
    tail = LENGTH - t
    if tail < FADE:
        value *= tail / FADE
    return value


def main():
    count = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(count)]
    scale = PEAK * 32767 / max(abs(v) for v in raw)
    frames = b"".join(struct.pack("<h", round(v * scale)) for v in raw)
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "chime.wav"
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main()
