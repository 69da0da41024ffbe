#!/usr/bin/env python3
"""Writes the four alarm sounds (16-bit mono PCM WAV files) into gui/sounds/.
Each kind has its own tone pattern, so a person tells them apart by ear:

- motion.wav    two rising chirps, twice
- cover.wav     a two-tone warble (low, high, low, high)
- lost.wav      three falling notes
- outAlarm.wav  a fast train of high pulses

Run from the tree's root; the files are kept in the tree, so this runs only
when a sound changes. The output is the same on every run (no randomness,
fixed header), so a re-run leaves the files byte-identical."""
import math, os, struct, wave

RATE = 22050
PEAK = 0.6 * 32767
RAMP = 0.006  # seconds of fade in and out on each tone: no clicks


def tone(seconds, start_hz, end_hz=None):
    """A sine from start_hz to end_hz (a sweep when they differ), faded at
    both ends."""
    end_hz = start_hz if end_hz is None else end_hz
    n = int(seconds * RATE)
    ramp = max(1, int(RAMP * RATE))
    out, phase = [], 0.0
    for i in range(n):
        hz = start_hz + (end_hz - start_hz) * i / max(1, n - 1)
        phase += 2 * math.pi * hz / RATE
        gain = min(1.0, i / ramp, (n - 1 - i) / ramp)
        out.append(int(round(PEAK * gain * math.sin(phase))))
    return out


def rest(seconds):
    return [0] * int(seconds * RATE)


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack('<%dh' % len(samples), *samples))


def motion():
    chirp = tone(0.14, 700, 1500) + rest(0.06)
    return rest(0.02) + (chirp * 2 + rest(0.25)) * 2


def cover():
    out = rest(0.02)
    for hz in (620, 930, 620, 930):
        out += tone(0.18, hz) + rest(0.03)
    return out


def lost():
    out = rest(0.02)
    for hz in (988, 784, 523):
        out += tone(0.22, hz) + rest(0.05)
    return out + rest(0.1)


def out_alarm():
    out = rest(0.02)
    for _ in range(8):
        out += tone(0.07, 1760) + rest(0.05)
    return out


if __name__ == '__main__':
    folder = 'gui/sounds/'
    write(folder + 'motion.wav', motion())
    write(folder + 'cover.wav', cover())
    write(folder + 'lost.wav', lost())
    write(folder + 'outAlarm.wav', out_alarm())
