"""Lion Cage's picture, and its clip: a lion behind bars that blinks and roars."""

import subprocess
import tempfile

import numpy as np

import sound
from svg import *

WIDTH, HEIGHT, FPS, SECONDS = 640, 360, 20, 10
ROARS = [(0.0, 1.2), (3.2, 2.2), (7.0, 1.8)]  # start and length; the first makes the sound's onset measurable
FUR, MANE, MUZZLE = "#E9AE55", "#A9552F", "#FBE8C4"


def roaring(t):
    """How wide the mouth is open, 0 to 1."""
    return sum(np.sin(np.pi * np.clip((t - start) / length, 0, 1) ** 0.6) for start, length in ROARS)


def head(mouth, blinking):
    mane = [circle(x, y, 27, MANE) for x, y in star_points(100, 104, [72], 13)]
    eye = line("M69 86Q77 91 85 86", INK, 3) if blinking else ellipse(77, 85, 5.5, 7, INK) + circle(79, 82, 2, CREAM)
    return "".join([
        *mane, circle(100, 104, 76, MANE),
        symmetric(200, circle(58, 54, 17, FUR), circle(59, 56, 9, MANE)),
        path("M100 44C150 44 160 86 152 118Q138 158 100 160Q62 158 48 118C40 86 50 44 100 44Z", FUR),
        ellipse(100, 142 + 13 * mouth, 22 + 5 * mouth, 14 + 15 * mouth, MUZZLE),
        ellipse(100, 134 + 12 * mouth, 19, 3 + 21 * mouth, "#5A1F24"),
        ellipse(100, 134 + 26 * mouth, 11, 1 + 6 * mouth, CORAL),
        symmetric(200, eye, line("M66 73Q76 68 86 73", MANE, 3), path(f"M85 134l4 {4 + 14 * mouth:.1f}L94 134Z", CREAM),
                  ellipse(85, 125, 18, 14, MUZZLE), line("M78 123L52 119M78 129L54 134", MANE, 1.4)),
        path("M86 106H114Q112 118 100 121Q88 118 86 106Z", INK),
    ])


def scene(t):
    mouth, swing = float(roaring(t)), 18 * np.sin(1.7 * t)
    return [
        rect(0, 0, WIDTH, HEIGHT, "#FBE9C8"), circle(520, 90, 46, "#F7D58E"),
        path("M0 230Q130 160 290 220T640 200V360H0Z", "#B9C9A0"), rect(0, 290, WIDTH, 70, "#D9BE8A"),
        line(f"M390 300Q470 310 {460 + swing:.1f} 226", FUR, 11), ellipse(460 + swing, 218, 12, 18, MANE),
        symmetric(WIDTH, ellipse(256, 286, 38, 38, mix(FUR, MANE, 0.25)), ellipse(238, 318, 30, 12, FUR)),
        path("M320 150C380 160 392 260 378 320H262C248 260 260 160 320 150Z", FUR),
        symmetric(WIDTH, line("M276 262V312M312 266V312", mix(FUR, MANE, 0.4), 3), ellipse(293, 320, 24, 13, MUZZLE)),
        placed(215, 36 - 8 * mouth, 1.05, head(mouth, t % 3 > 2.85)),
        *[rect(x - 4, 0, 8, HEIGHT, INK) for x in range(0, WIDTH + 1, 128)],
        rect(0, 0, WIDTH, 20, INK), rect(0, HEIGHT - 20, WIDTH, 20, INK),
    ]


def soundtrack():
    rng, t = np.random.default_rng(1), sound.times(SECONDS)
    mouth = np.maximum(roaring(t), 0)
    pitch = 62 + 70 * mouth + 5 * sound.noise(rng, SECONDS, 5, 40)
    voice = sum(sound.glide(pitch * k) * np.exp(-((pitch * k - 250 - 300 * mouth) / 420) ** 2) / k ** 0.5
                for k in range(1, 18))
    growl = (voice + 0.7 * sound.noise(rng, SECONDS, 120, 1100)) * (1 + 0.5 * np.sin(2 * np.pi * 27 * t)) * mouth
    return sound.faded(0.6 * growl / np.abs(growl).max() + 0.008 * sound.noise(rng, SECONDS, 150, 900), 0.005)


if __name__ == "__main__":
    save("LionCage/Lion", WIDTH, HEIGHT, *scene(2.0))
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(FPS * SECONDS):
            subprocess.run(["rsvg-convert", "-o", f"{folder}/{frame}.png"], check=True,
                           input=document(WIDTH, HEIGHT, *scene(frame / FPS)).encode())
        sound.ffmpeg(["-framerate", FPS, "-i", f"{folder}/%d.png", "-c:v", "libvpx", "-b:v", "400k",
                      "-pix_fmt", "yuv420p", *sound.REPEATABLE, asset("LionCage/Clip.webm")])
    sound.save_sound("LionCage/ClipSound", soundtrack(), 4)
