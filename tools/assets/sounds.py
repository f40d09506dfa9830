"""The chimes, and Relax's nature sounds."""

import numpy as np

from sound import *

SECONDS = 44  # level 10 listens for 40
LOUDNESS = -25  # LUFS


def bell(frequency, seconds):
    t = times(seconds)
    partials = ((1, 1), (2, 0.28), (3.01, 0.09), (4.2, 0.04))
    tone = sum(gain * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * (4 + 2 * ratio) / seconds)
               for ratio, gain in partials)
    return faded(tone, 0.008)


def chime(frequencies, gap, ring):
    signal = np.zeros(len(times(gap * len(frequencies) + ring)))
    for index, frequency in enumerate(frequencies):
        add(signal, index * gap, bell(frequency, ring))
    return 0.4 * signal / np.abs(signal).max()


def drift(rng, pace):
    """A slow wander between 0 and 1."""
    return 0.5 + 0.5 * np.tanh(0.8 * noise(rng, SECONDS, pace / 3, pace))


def bubbles(rng, per_second, low, high, ring):
    """Each is a dying tone that rises as the bubble nears the surface."""
    signal = np.zeros(len(times(SECONDS)))
    for at in rng.uniform(0, SECONDS, per_second * SECONDS):
        frequency = low * (high / low) ** rng.random()
        t = times(6 * ring * (low / frequency) ** 0.5) + 1 / RATE
        shape = np.exp(-6 * t / t[-1]) * (1 - np.exp(-t / 0.0012))
        add(signal, at, rng.uniform(0.3, 1) ** 3 * shape * glide(frequency * (1 + 0.5 * t / t[-1])))
    return signal / rms(signal)


def echoing(rng, signal):
    t = times(0.9)
    tail = rng.standard_normal(len(t)) * np.exp(-7 * t)
    size = len(signal) + len(tail)
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(tail, size), size)[:len(signal)]
    return signal / rms(signal) + 0.35 * wet / rms(wet)


def rain(rng):
    return (noise(rng, SECONDS, 500, 7000, 0.4) * (0.85 + 0.3 * drift(rng, 0.3)) + 0.4 * noise(rng, SECONDS, 80, 400)
            + 0.55 * bubbles(rng, 120, 1400, 5200, 0.003))


def stream(rng):
    return (echoing(rng, bubbles(rng, 170, 380, 2300, 0.014)) * (0.7 + 0.6 * drift(rng, 4))
            + 0.45 * noise(rng, SECONDS, 300, 4000, 0.5))


def waves(rng):
    phase = np.cumsum(0.11 + 0.06 * drift(rng, 0.15)) / RATE + 0.15

    def surge(delay):
        return np.sin(np.pi * ((phase - delay) % 1) ** 0.7) ** 3

    return (noise(rng, SECONDS, 70, 900, 0.5) * (0.45 + surge(0))
            + 0.5 * noise(rng, SECONDS, 900, 6000, 0.5) * (0.15 + surge(0.12)))


def wind(rng):
    gust = drift(rng, 0.3)
    whistle = sum(noise(rng, SECONDS, 1, 35) * glide(base * (1 + 0.8 * gust)) for base in (240, 410))
    return ((noise(rng, SECONDS, 90, 700, 0.4) + 0.6 * whistle) * (0.55 + 0.7 * gust)
            + 0.14 * noise(rng, SECONDS, 1800, 6000) * gust ** 2)


def birds(rng):
    signal = np.zeros(len(times(SECONDS)))
    # pitch, sweep, length of a note, notes, warble, gain
    singers = ((2300, 0.25, 0.2, 4, 0.03, 1), (3900, -0.3, 0.06, 9, 0, 0.5), (3000, 0.35, 0.11, 5, 0.06, 0.6),
               (1700, -0.12, 0.32, 2, 0.005, 0.6))
    for pitch, sweep, length, notes, warble, gain in singers:
        at, t = rng.uniform(0, 1.2), times(length)
        while at < SECONDS:
            for _ in range(notes + rng.integers(0, 3)):
                tune = 1 + sweep * np.sin(2.2 * t / length) + warble * np.sin(2 * np.pi * 42 * t)
                note = glide(pitch * rng.uniform(0.9, 1.1) * tune) * np.sin(np.pi * t / length) ** 2
                add(signal, at, gain * rng.uniform(0.6, 1) * note)
                at += length * 1.35
            at += rng.uniform(0.9, 2.8)
    return echoing(rng, signal) + 0.3 * noise(rng, SECONDS, 150, 2500, 0.6)


def crickets(rng):
    signal = np.zeros(len(times(SECONDS)))
    for pitch, period, pulses, gain in ((4100, 0.52, 4, 1), (3650, 0.71, 3, 0.6), (4550, 0.37, 3, 0.35), (2900, 1.13, 6, 0.4)):
        t = times(pulses * 0.034)
        chirp = np.sin(2 * np.pi * pitch * t) * np.sin(np.pi * t / 0.034) ** 2 * np.sin(np.pi * t / t[-1]) ** 2
        for at in np.arange(rng.uniform(0, period), SECONDS, period):
            add(signal, at + rng.uniform(0, 0.03), gain * rng.uniform(0.7, 1) * chirp)
    return echoing(rng, signal) + 0.4 * noise(rng, SECONDS, 100, 900, 0.5)


def at_common_loudness(signal):
    """Weighs the spectrum roughly as a loudness meter does: less bass, and 4 dB more treble."""
    frequency = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1)
    weight = np.sqrt((1 + 1.5 / (1 + (1500 / frequency) ** 4)) / (1 + (60 / frequency) ** 4))
    heard = rms(np.fft.irfft(np.fft.rfft(signal) * weight))
    return signal * 10 ** ((LOUDNESS + 0.7) / 20) / heard


if __name__ == "__main__":
    save_sound("Chimes/BlockComplete", chime([523.25, 659.25, 783.99, 1046.5], 0.16, 2.2), 4)
    save_sound("Chimes/Miss", chime([392.0], 0, 1.2), 4)
    save_sound("Chimes/MissSecondPlayer", chime([587.33], 0, 1.2), 4)
    for seed, make in enumerate((rain, stream, waves, wind, birds, crickets)):
        signal = at_common_loudness(make(np.random.default_rng(seed)))
        save_sound(f"Relax/Nature/{make.__name__.title()}", faded(signal), 3)
