#!/usr/bin/env python3
"""Synthesises the cafe's background music loop and writes assets/audio/cafe_loop.wav.

A soft electric piano plays an eight-bar progression in F major over a round bass, a music box sings
the tune on top, and a quiet brush shaker keeps the eighths. Everything is rendered onto a circular
buffer exactly one loop long: a note that rings past the end continues at the start, and the room
echo runs until it has settled into the same periodic state, so the last sample leads into the first
as smoothly as any two neighbours and the track can repeat without a click.

Only the standard library is used, and nothing is random: the shaker's noise comes from a fixed
linear congruential generator, so every run writes the same bytes.

    python3 tools/audio/make_loop.py [output.wav]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050                 # samples per second, mono, 16 bit
BEAT = 15435                 # samples per beat: 0.7 s, about 86 beats per minute
BEATS_PER_BAR = 4
BARS = 8
LENGTH = BEAT * BEATS_PER_BAR * BARS   # 493920 samples = 22.4 s
PEAK = 0.42                  # loudest sample as a fraction of full scale (about -7.5 dBFS)

TWO_PI = 2.0 * math.pi


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# One chord per bar: the electric piano's voicing and the bass root and fifth (MIDI note numbers).
CHORDS = [
    ([53, 57, 60, 64], 41, 48),  # Fmaj7
    ([52, 55, 57, 60], 45, 52),  # Am7
    ([53, 57, 58, 62], 46, 53),  # Bbmaj7
    ([52, 55, 58, 60], 48, 43),  # C7
    ([53, 57, 60, 62], 38, 45),  # Dm7
    ([53, 55, 58, 62], 43, 50),  # Gm7
    ([53, 57, 58, 62], 46, 53),  # Bbmaj7
    ([52, 55, 58, 60], 48, 43),  # C7, leading back to the first bar
]

# The tune, bar by bar: (beat within the bar, MIDI note, length in beats).
MELODY = [
    [(0.0, 81, 1.0), (1.0, 84, 0.5), (1.5, 81, 0.5), (2.0, 79, 1.0), (3.0, 77, 1.0)],
    [(0.0, 76, 1.0), (1.0, 79, 1.0), (2.0, 81, 0.5), (2.5, 84, 1.0), (3.5, 81, 0.5)],
    [(0.0, 86, 1.0), (1.0, 84, 1.0), (2.0, 81, 1.0), (3.0, 77, 1.0)],
    [(0.0, 79, 1.0), (1.0, 81, 0.5), (1.5, 79, 0.5), (2.0, 76, 1.0), (3.0, 72, 1.0)],
    [(0.0, 74, 0.5), (0.5, 77, 0.5), (1.0, 81, 1.0), (2.0, 84, 1.0), (3.0, 81, 1.0)],
    [(0.0, 82, 1.0), (1.0, 81, 0.5), (1.5, 79, 0.5), (2.0, 77, 1.0), (3.0, 74, 1.0)],
    [(0.0, 77, 1.0), (1.0, 81, 1.0), (2.0, 86, 1.0), (3.0, 84, 1.0)],
    [(0.0, 82, 1.0), (1.0, 81, 1.0), (2.0, 79, 1.0), (3.0, 76, 0.5), (3.5, 79, 0.5)],
]


def add(buffer, start, samples):
    """Adds `samples` into the circular buffer from position `start`, wrapping at the loop's end."""
    n = len(buffer)
    pos = start % n
    for value in samples:
        buffer[pos] += value
        pos += 1
        if pos == n:
            pos = 0


def envelope(i, length, attack, decay, release):
    """Attack ramp, exponential decay, and a cosine release after `length` samples."""
    t = i / RATE
    level = math.exp(-t / decay)
    if i < attack:
        level *= i / attack
    if i >= length:
        k = (i - length) / release
        level *= 0.5 + 0.5 * math.cos(math.pi * min(k, 1.0))
    return level


def electric_piano(freq, beats, velocity):
    """A two-operator FM tone: the modulator's index falls quickly, leaving a round, warm body."""
    length = int(beats * BEAT)
    release = int(0.35 * RATE)
    attack = int(0.004 * RATE)
    index0 = 0.6 + 1.2 * velocity
    out = []
    w = TWO_PI * freq / RATE
    for i in range(length + release):
        t = i / RATE
        index = index0 * math.exp(-t / 0.35) + 0.15
        body = math.sin(w * i + index * math.sin(w * i))
        tine = 0.08 * velocity * math.sin(w * 7.0 * i) * math.exp(-t / 0.04)
        out.append(velocity * (body + tine) * envelope(i, length, attack, 1.6, release))
    return out


def music_box(freq, velocity):
    """A plucked comb tooth: a pure fundamental with a faster, slightly sharp octave and a trace of 3rd."""
    total = int(2.2 * RATE)
    attack = int(0.002 * RATE)
    release = int(0.3 * RATE)
    w = TWO_PI * freq / RATE
    out = []
    for i in range(total):
        t = i / RATE
        tone = (math.sin(w * i)
                + 0.32 * math.sin(w * 2.003 * i) * math.exp(-t / 0.35)
                + 0.07 * math.sin(w * 3.0 * i) * math.exp(-t / 0.12))
        out.append(velocity * tone * envelope(i, total - release, attack, 0.75, release))
    return out


def bass(freq, beats, velocity):
    """A soft round bass: fundamental and a little second harmonic, gently plucked."""
    length = int(beats * BEAT)
    release = int(0.2 * RATE)
    attack = int(0.01 * RATE)
    w = TWO_PI * freq / RATE
    out = []
    for i in range(length + release):
        t = i / RATE
        tone = math.sin(w * i) + 0.25 * math.sin(2.0 * w * i) * math.exp(-t / 0.3)
        out.append(velocity * tone * envelope(i, length, attack, 2.5, release))
    return out


class Noise:
    """A fixed 32-bit linear congruential generator giving values in [-1, 1)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def shaker(noise, velocity):
    """A short breath of high-passed noise, like a brush on a snare."""
    total = int(0.09 * RATE)
    out = []
    previous_in = 0.0
    previous_out = 0.0
    for i in range(total):
        x = noise.next()
        previous_out = 0.7 * (previous_out + x - previous_in)   # one-pole high-pass
        previous_in = x
        t = i / RATE
        level = min(1.0, i / (0.006 * RATE)) * math.exp(-t / 0.025)
        out.append(velocity * previous_out * level)
    return out


def circular_comb(signal, delay, feedback, damping):
    """A damped feedback comb run around the loop until its state repeats (two laps, the second kept)."""
    n = len(signal)
    line = [0.0] * delay
    out = [0.0] * n
    pos = 0
    low = 0.0
    for lap in range(2):
        for i in range(n):
            delayed = line[pos]
            low = delayed + damping * (low - delayed)
            line[pos] = signal[i] + feedback * low
            pos += 1
            if pos == delay:
                pos = 0
            if lap == 1:
                out[i] = delayed
    return out


def circular_allpass(signal, delay, gain):
    n = len(signal)
    line = [0.0] * delay
    out = [0.0] * n
    pos = 0
    for lap in range(2):
        for i in range(n):
            delayed = line[pos]
            y = delayed - gain * signal[i]
            line[pos] = signal[i] + gain * y
            pos += 1
            if pos == delay:
                pos = 0
            if lap == 1:
                out[i] = y
    return out


def room(signal):
    """A small, dark Schroeder room: four combs in parallel, then two all-passes."""
    combs = [(1116, 0.72), (1188, 0.71), (1277, 0.70), (1356, 0.69)]
    wet = [0.0] * len(signal)
    for delay, feedback in combs:
        # delays are given at 44.1 kHz and halved for our rate
        for i, v in enumerate(circular_comb(signal, delay // 2, feedback, 0.35)):
            wet[i] += 0.25 * v
    wet = circular_allpass(wet, 556 // 2, 0.5)
    wet = circular_allpass(wet, 441 // 2, 0.5)
    return wet


def circular_lowpass(signal, coefficient):
    """A one-pole low-pass that takes the edge off, run two laps so the loop's ends agree."""
    y = 0.0
    out = [0.0] * len(signal)
    for lap in range(2):
        for i, x in enumerate(signal):
            y += coefficient * (x - y)
            if lap == 1:
                out[i] = y
    return out


def render():
    keys = [0.0] * LENGTH
    tune = [0.0] * LENGTH
    low = [0.0] * LENGTH
    brush = [0.0] * LENGTH
    noise = Noise(20240611)

    for bar, (voicing, root, fifth) in enumerate(CHORDS):
        bar_start = bar * BEATS_PER_BAR * BEAT
        # electric piano: a full chord on the downbeat and a softer push on the "and" of three
        for beat, beats, velocity in ((0.0, 2.4, 0.55), (2.5, 1.4, 0.33)):
            for k, note in enumerate(voicing):
                strum = int((0.011 * k) * RATE)   # a lazy roll from the bottom note up
                add(keys, bar_start + int(beat * BEAT) + strum,
                    electric_piano(hz(note), beats, velocity * (0.9 if k == 0 else 1.0)))
        add(low, bar_start, bass(hz(root), 1.8, 0.75))
        add(low, bar_start + 2 * BEAT, bass(hz(fifth), 1.5, 0.6))
        for beat, note, beats in MELODY[bar]:
            accent = 1.0 if beat == int(beat) else 0.8
            add(tune, bar_start + int(beat * BEAT), music_box(hz(note), 0.42 * accent))
        for eighth in range(8):
            velocity = 0.05 if eighth % 2 else 0.03
            add(brush, bar_start + eighth * BEAT // 2, shaker(noise, velocity))

    dry = [0.5 * keys[i] + 0.55 * tune[i] + 0.5 * low[i] + brush[i] for i in range(LENGTH)]
    send = [0.35 * keys[i] + 0.6 * tune[i] for i in range(LENGTH)]
    wet = room(send)
    mix = [dry[i] + 0.35 * wet[i] for i in range(LENGTH)]
    mix = circular_lowpass(mix, 0.55)

    mean = sum(mix) / LENGTH
    mix = [v - mean for v in mix]
    scale = PEAK / max(abs(v) for v in mix)
    return [v * scale for v in mix]


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "audio", "cafe_loop.wav")
    path = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    samples = render()
    write(path, samples)
    steps = [abs(samples[i] - samples[i - 1]) for i in range(1, len(samples))]
    seam = abs(samples[0] - samples[-1])
    print("%s: %.1f s, %d Hz mono 16-bit, seam step %.5f (largest step %.5f)"
          % (path, LENGTH / RATE, RATE, seam, max(steps)))


if __name__ == "__main__":
    main()
