"""The 105 backgrounds: seven kinds of landscape in fifteen lights, each laid out by its own number.

They are square, with what matters in the middle, so that a portrait and a landscape crop both keep it.
"""

import math
import random
from collections import namedtuple

from scenery import *
from svg import *

SIZE, MIDDLE = 1200, 600

Light = namedtuple("Light", "zenith horizon sun far near accent night", defaults=[False])
LIGHTS = [
    Light("#7FB8D4", "#FCEBCB", "#FFF8DF", "#94BFA8", "#1F5F55", "#F2B84B"),
    Light("#6E6AA8", "#FBC59A", "#FFF0C9", "#B0799A", "#35305C", "#F29A8A"),
    Light("#A9D3D0", "#FFF3DC", "#FFD98A", "#B5C98E", "#3F6B43", "#E07A5F"),
    Light("#101F42", "#4C74A0", "#F6F1DA", "#38598A", "#0D1B36", "#9CC0E0", True),
    Light("#E9A08E", "#FFE7B8", "#FFFBEA", "#DB9470", "#6B3540", "#F7C873"),
    Light("#5AA3D8", "#E2F3F7", "#FFFDF0", "#7FB3C4", "#1E5670", "#F4A9A0"),
    Light("#B9A7DA", "#FFE3DC", "#FFFAF0", "#A79AC9", "#454076", "#F6B3C8"),
    Light("#3F8791", "#F9DC9C", "#FFF6D6", "#7AA592", "#17464B", "#EE9466"),
    Light("#251D4F", "#B56E90", "#FFEFD2", "#6A4A84", "#1B1638", "#E7A0B4", True),
    Light("#9FBFD0", "#FDE9C0", "#FFFBE8", "#DDB069", "#7A4A2A", "#D9603F"),
    Light("#9DB6D6", "#F8F0F0", "#FFD9B0", "#B6C6DC", "#47628A", "#F0B6B0"),
    Light("#D98BA3", "#FFDDB5", "#FFF8E4", "#B98BA6", "#4F3A62", "#FFC98B"),
    Light("#0B2B3A", "#3F968C", "#EAF8E6", "#276D72", "#08222E", "#8FD8B8", True),
    Light("#84C7BE", "#F6F7D4", "#FFFFFF", "#8CC5A0", "#226356", "#F5A3B5"),
    Light("#46699E", "#F8B47E", "#FFE9B5", "#8A7C9C", "#232F52", "#F2B84B"),
]


def gradient(name, top, bottom, start, end):
    return tag("linearGradient", tag("stop", offset=0, stop_color=top), tag("stop", offset=1, stop_color=bottom),
               id=name, gradientUnits="userSpaceOnUse", x1=0, y1=start, x2=0, y2=end)


class Landscape:
    """Paints from the back to the front. A depth runs from 0 at the horizon to 1 at the viewer's feet."""

    def __init__(self, index):
        self.random = random.Random(index)
        self.between = self.random.uniform
        self.light = LIGHTS[index % len(LIGHTS)]
        self.side = self.random.choice((-1, 1))  # the sun's side; the main figure takes the other
        self.sun_x = MIDDLE + self.side * self.between(50, 170)
        self.figure_x = MIDDLE - self.side * self.between(60, 160)
        self.pale = mix(self.light.horizon, "#FFFFFF", 0.7)
        self.gradients, self.shapes = [], []

    def add(self, *shapes):
        self.shapes += shapes

    def place(self, x, y, scale, figure):
        self.add(placed(x, y, scale, figure, flip=self.side < 0))

    def tone(self, depth):
        return mix(mix(self.light.far, self.light.horizon, 0.3 * (1 - depth)), self.light.near, depth)

    def fade(self, top, bottom, start, end):
        name = f"g{len(self.gradients)}"
        self.gradients.append(gradient(name, top, bottom, round(start), round(end)))
        return f"url(#{name})"

    def sky(self, horizon):
        light, between = self.light, self.between
        self.add(rect(0, 0, SIZE, SIZE, self.fade(light.zenith, light.horizon, 90, horizon)))
        for _ in range(90 if light.night else 0):
            self.add(circle(between(0, SIZE), between(0, horizon - 120), between(0.8, 2.4), light.sun,
                            fill_opacity=between(0.3, 1)))
        y, radius = between(350, 420), between(36, 60)
        self.add(*[circle(self.sun_x, y, radius * ring, light.sun, fill_opacity=0.09) for ring in (3.2, 2.3, 1.55)],
                 circle(self.sun_x, y, radius, light.sun))
        for x in range(100, SIZE, 250):
            self.place(x + between(-80, 80), between(110, 430), between(0.45, 1.1),
                       cloud(self.pale, 0.1 if light.night else between(0.3, 0.6)))
        for step in range(0 if light.night else self.random.randint(2, 5)):
            self.place(self.figure_x + 38 * step - 90, between(300, 370), between(0.6, 1), bird(self.tone(0.7)))

    def ridge(self, level, swell, depth, roughness=0.0, mist=0.3):
        """Paints a line of hills and returns its height as a function of x."""
        waves = [(swell * share, self.between(0.8, 1.25) * pace, self.between(0, math.tau))
                 for share, pace in ((1, 0.005), (0.4, 0.011), (0.25 * roughness, 0.027), (0.1 * roughness, 0.06))]

        def height(x):
            return level + sum(size * math.sin(pace * x + phase) for size, pace, phase in waves)

        colour = self.tone(depth)
        self.add(path(outline([(x, height(x)) for x in range(0, SIZE + 1, 12)] + [(SIZE, SIZE), (0, SIZE)]),
                      self.fade(colour, mix(colour, self.light.horizon, mist), level - swell, level + 170)))
        return height

    def peaks(self, base, tallest, depth):
        for x in self.random.sample(range(-20, SIZE + 100, 210), 7):
            x, tall = x + self.between(-60, 60), tallest * self.between(0.6, 1)
            colour = self.tone(depth)
            self.place(x, base, tall / 100,
                       path("M-140 0L-62-52L-44-60L0-100L38-66L56-60L140 0Z", colour)
                       + path("M0-100L-31-72L-17-76L-10-66L2-76L15-68L19-76L30-73Z", mix(colour, self.pale, 0.8))
                       + path("M0-100L-6-70L12-48L2-26L26 0H140L56-60L38-66Z", self.light.near, fill_opacity=0.17))

    def water(self, level):
        light = self.light
        self.add(rect(0, level, SIZE, SIZE - level, self.fade(mix(light.horizon, light.zenith, 0.3),
                                                              mix(light.zenith, light.near, 0.5), level, SIZE - 100)))
        for step in range(16):
            self.add(ellipse(self.sun_x + self.between(-22, 22), level + 10 + step * 15,
                             self.between(22, 50) + step * 3, 2.6, light.sun, fill_opacity=0.75 - step * 0.04))
        for _ in range(40):
            self.add(ellipse(self.between(0, SIZE), self.between(level + 10, SIZE), self.between(20, 70), 1.6,
                             self.pale, fill_opacity=0.22))

    def plant(self, ground, count, scale, figure, clearing=0):
        for step in range(count):
            x = (step + self.between(0, 1)) * SIZE / count
            if abs(x - self.figure_x) >= clearing:
                self.place(x, ground(x) + 8, scale * self.between(0.7, 1.25), figure)

    def flowers(self, ground):
        for _ in range(110):
            x = self.between(0, SIZE)
            below = self.between(20, 300)
            self.add(circle(x, ground(x) + below, 2 + below / 70, self.random.choice((self.light.accent, self.pale)),
                            fill_opacity=0.85))

    def mountain_lake(self):
        self.sky(640)
        self.peaks(690, 270, 0.12)
        self.plant(self.ridge(665, 10, 0.5), 46, 0.42, pine(self.tone(0.5)))
        self.water(700)
        self.place(self.figure_x, 800, 0.8, sailboat(self.pale, self.light.near))
        self.plant(self.ridge(960, 34, 1, mist=0), 11, 2.1, pine(self.light.near), clearing=300)

    def coast(self):
        self.sky(650)
        self.ridge(630, 26, 0.1, roughness=1)
        self.water(650)
        x = self.figure_x
        self.place(x, 680, 2.1, lighthouse(self.pale, self.light.near))
        self.place(x, 750, self.between(0.9, 1.2),
                   path("M-210 0L-160-34L-110-42L-70-74H50L84-44L124-30L150 0Z", self.tone(0.75))
                   + path("M50-74L30-40L56 0H150L124-30L84-44Z", self.tone(0.5))
                   + ellipse(-30, 2, 200, 4, self.pale, fill_opacity=0.5))
        for x, y, scale in ((self.sun_x + self.side * 50, 840, 1.0), (self.between(950, 1120), 700, 0.4),
                            (self.between(80, 220), 720, 0.5)):
            self.place(x, y, scale, sailboat(self.pale, self.light.near))
        for level, depth in ((920, 0.55), (1000, 0.75), (1100, 0.95)):
            self.ridge(level, 18, depth)

    def meadows(self):
        self.sky(600)
        self.ridge(560, 40, 0)
        self.plant(self.ridge(630, 36, 0.2), 12, 0.45, leafy_tree(self.tone(0.4), self.tone(0.6)))
        ground = self.ridge(730, 26, 0.42)
        self.plant(ground, 8, 1.15, leafy_tree(mix(self.tone(0.5), self.light.accent, 0.55), self.light.near), 130)
        self.place(self.figure_x, ground(self.figure_x) + 16, 1.2, cottage(self.pale, mix(CORAL, self.light.near, 0.4)))
        self.flowers(self.ridge(840, 36, 0.68, mist=0.1))
        self.flowers(self.ridge(1010, 40, 0.9, mist=0))

    def desert(self):
        self.sky(640)
        for x in range(60, SIZE, 270):
            self.place(x + self.between(-70, 70), 690, self.between(0.9, 1.9),
                       path("M-100 0L-58-46L-52-100H-14L-10-86H0L4-104H40L48-50L100 0Z", self.tone(0.14))
                       + path("M24-104H40L48-50L100 0H44L26-48Z", self.tone(0.28)))
        self.light = self.light._replace(far=mix(self.light.far, "#E0A060", 0.2 if self.light.night else 0.55))
        self.ridge(660, 18, 0.08)
        self.plant(self.ridge(730, 34, 0.25), 6, 0.55, cactus(self.tone(0.6)))
        ground = self.ridge(840, 38, 0.5)
        self.place(self.figure_x, ground(self.figure_x) + 24, 2.1, cactus(self.light.near))
        self.plant(ground, 4, 1.1, cactus(self.tone(0.85)), clearing=170)
        self.ridge(1000, 50, 0.8, mist=0.1)

    def forest(self):
        self.sky(600)
        self.ridge(520, 50, 0, roughness=1)
        for level, depth, count, scale in ((600, 0.15, 50, 0.5), (700, 0.35, 32, 0.9)):
            self.plant(self.ridge(level, 30, depth, mist=0.7), count, scale, pine(self.tone(depth)))
        ground = self.ridge(870, 14, 0.85, mist=0)
        self.plant(ground, 12, 2.9, pine(self.tone(0.85)), clearing=230)
        self.place(self.figure_x, ground(self.figure_x) + 5, 1.4, deer(self.light.near))
        self.flowers(self.ridge(980, 30, 1, mist=0))

    def balloons(self):
        self.sky(740)
        self.peaks(850, 250, 0.1)
        for level, depth in ((790, 0.3), (870, 0.55), (980, 0.8)):
            ground = self.ridge(level, 34, depth, roughness=0.7, mist=0.6)
        self.plant(ground, 30, 0.7, pine(self.tone(0.8)))
        colours = [self.light.accent, CORAL, TEAL, AMBER]
        for x, y, scale in ((self.figure_x, 620, 2.6), (self.sun_x + self.side * 40, 660, 1.1),
                            (self.between(90, 260), 520, 1.0), (self.between(950, 1100), 560, 1.4)):
            self.place(x, y + self.between(-30, 30), scale, balloon(self.random.choice(colours), self.pale))

    def pond(self):
        self.sky(580)
        self.ridge(530, 30, 0.05, roughness=0.6)
        self.plant(self.ridge(590, 8, 0.3), 18, 0.75, leafy_tree(self.tone(0.35), self.tone(0.5)))
        self.water(615)
        self.add(ellipse(self.figure_x, 790, 60, 7, "none", stroke=self.pale, stroke_width=2, stroke_opacity=0.5))
        self.place(self.figure_x, 790, 2.0, heron(self.pale if self.light.night else self.light.near))
        for step in range(18):
            self.place((step * 450 + self.between(0, 160)) % SIZE, 830 + step * 19, 0.7 + step * 0.05,
                       lily(mix(self.tone(0.7), "#3F8F62", 0.45), self.light.accent if step % 3 != 2 else None))
        for _ in range(30):
            x = MIDDLE + self.random.choice((-1, 1)) * self.between(340, 600)
            top, lean = self.between(680, 950), self.between(-40, 40)
            self.add(line(f"M{x:.0f} {SIZE}Q{x:.0f} {top + 150:.0f} {x + lean:.0f} {top:.0f}", self.light.near, 4),
                     line(f"M{x + lean:.0f} {top:.0f}l{lean / 4:.0f} -38", self.light.near, 12))


KINDS = [Landscape.mountain_lake, Landscape.meadows, Landscape.coast, Landscape.forest, Landscape.balloons,
         Landscape.pond, Landscape.desert]

if __name__ == "__main__":
    # 7 and 15 share no factor, so every pairing comes once and neighbours differ in both.
    for index in range(len(KINDS) * len(LIGHTS)):
        picture = Landscape(index)
        KINDS[index % len(KINDS)](picture)
        save(f"Backgrounds/bg{index}", SIZE, SIZE, tag("defs", *picture.gradients), *picture.shapes)
