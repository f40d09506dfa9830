"""What the sound generators share. Signals are mono arrays of floats."""

import subprocess

import numpy as np

from svg import asset

RATE = 32000
# Without these ffmpeg writes a random stream id, and the same sound would give a new file each time.
REPEATABLE = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1"]


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def rms(signal):
    return np.sqrt(np.mean(signal ** 2))


def noise(rng, seconds, low, high, slope=0.0):
    """Noise of unit power between two soft band edges, falling as frequency ** -slope."""
    count = len(times(seconds))
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = frequency ** -slope / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    signal = np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * shape, count)
    return signal / rms(signal)


def glide(frequency):
    """A tone that follows a frequency given for every sample."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def add(signal, at, event):
    start = int(at * RATE)
    room = signal[start:start + len(event)]
    room += event[:len(room)]


def faded(signal, seconds=0.05):
    ramp = np.sin(np.linspace(0, np.pi / 2, int(seconds * RATE))) ** 2
    return signal * np.concatenate([ramp, np.ones(len(signal) - 2 * len(ramp)), ramp[::-1]])


def ffmpeg(arguments, data=None):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *map(str, arguments)], input=data, check=True)


RAW_INPUT = ["-f", "f32le", "-ar", RATE, "-ac", 1, "-i", "-"]


def save_sound(name, signal, quality=2):
    ffmpeg([*RAW_INPUT, "-c:a", "libvorbis", "-q:a", quality, *REPEATABLE, asset(name + ".ogg")],
           signal.astype("<f4").tobytes())
