"""The pictures of the assessments, but for the faces and the lion."""

import math

from svg import *


def feedback_face(colour, mouth):
    return (circle(100, 100, 92, colour, stroke=INK, stroke_width=7)
            + symmetric(200, ellipse(70, 80, 10, 14, INK)) + line(mouth, INK, 11))


def shared():
    smiley = feedback_face(AMBER, "M56 120Q100 172 144 120")
    save("Stimuli/Cue", 200, 200, line("M100 14V186M14 100H186", "#000000", 22))
    save("Stimuli/CueFlash", 200, 200, line("M100 14V186M14 100H186", "#808080", 22))
    save("Stimuli/Smiley", 200, 200, smiley)
    save("Stimuli/TwoSmileys", 420, 200, smiley, placed(220, 0, 1, smiley))
    save("Stimuli/Frown", 200, 200, feedback_face("#A9BCCB", "M62 146Q100 104 138 146"))

    arrow = path("M16 60L76 10V42H184V78H76V110Z", INK, stroke=INK, stroke_width=10, stroke_linejoin="round")
    save("FaceOff/ArrowLeft", 200, 120, arrow)
    save("FaceOff/ArrowRight", 200, 120, mirrored(200, arrow))


def middle_fish():
    dark = mix(CORAL, INK, 0.3)
    fish = group(
        path("M136 70L190 28Q176 70 190 112Z", dark),
        path("M66 34Q92 2 124 16L118 46Z", dark),
        path("M80 106Q98 132 120 124L114 96Z", dark),
        path("M8 70C40 16 112 18 152 70C112 122 40 124 8 70Z", CORAL),
        line("M64 44Q78 70 64 96", CREAM, 6),
        path("M88 70L116 58Q110 70 116 82Z", dark),
        circle(42, 62, 11, "#FFFFFF"), circle(40, 62, 6, INK))
    # The margin is slight, so that only its direction gives the middle fish away.
    for suffix, picture in (("", fish), ("Padded", placed(4, 2.8, 0.96, fish))):
        save(f"MiddleFish/FishLeft{suffix}", 200, 140, picture)
        save(f"MiddleFish/FishRight{suffix}", 200, 140, mirrored(200, picture))


def go_green():
    """One shape for all six, so that colour is the only difference."""
    colours = dict(green="#1FA83C", cyan="#22CBEB", blue="#2456E0", purple="#7A35C2", magenta="#E52FA8",
                   orange="#FF8F1F")
    for name, colour in colours.items():
        fin = mix(colour, "#000000", 0.18)
        save(f"GoGreen/{name}", 200, 200,
             symmetric(200, path("M66 104Q30 128 32 186L76 160Z", fin)),
             path("M80 164H120L114 188H86Z", fin),
             path("M100 6C152 46 154 116 130 168H70C46 116 48 46 100 6Z", colour),
             circle(100, 80, 19, "#FFFFFF", stroke=fin, stroke_width=7))


def go_wait():
    """One colour and one area for all six, so that shape is the only difference."""
    area = 11000

    def of_equal_area(points):
        own = abs(sum(x * v - u * y for (x, y), (u, v) in zip(points, points[1:] + points[:1]))) / 2
        scale = math.sqrt(area / own)
        middle = (min(y for _, y in points) + max(y for _, y in points)) / 2
        return path(outline([(100 + x * scale, 100 + (y - middle) * scale) for x, y in points]), TEAL,
                    stroke=TEAL, stroke_width=6, stroke_linejoin="round")

    shapes = {
        "target": star_points(0, 0, [1, 0.46], 10),
        "001": star_points(0, 0, [1], 72),
        "002": [(-1, -1), (1, -1), (1, 1), (-1, 1)],
        "003": star_points(0, 0, [1], 3),
        "004": star_points(0, 0, [1, 0.74], 4),
        "005": star_points(0, 0, [1], 6),
    }
    for name, points in shapes.items():
        save(f"GoWait/{name}", 200, 200, of_equal_area(points))


def lost_star():
    for name, colour in (("Star", AMBER), ("ProbeStar", "#2E9C96")):
        save(f"LostStar/{name}", 200, 200,
             path(outline(star_points(100, 108, [94, 46], 10)), colour, stroke=mix(colour, INK, 0.45),
                  stroke_width=8, stroke_linejoin="round"))


def lucky_door():
    dark = mix(TEAL, INK, 0.45)
    save("LuckyDoor/Door", 200, 300,
         path("M6 290V100A94 94 0 0 1 194 100V290Z", "#D9C7A8"),
         path("M20 290V100A80 80 0 0 1 180 100V290Z", TEAL),
         circle(100, 105, 44, CREAM, stroke=AMBER, stroke_width=6),
         symmetric(200, rect(40, 196, 52, 76, dark, rx=6)),
         circle(160, 174, 9, AMBER), rect(0, 286, 200, 14, "#B9A583", rx=5))

    def coin(colour, mark):
        rim = mix(colour, "#6B3E00", 0.35)
        return (circle(100, 100, 92, colour, stroke=rim, stroke_width=8)
                + circle(100, 100, 70, mix(colour, "#FFFFFF", 0.25), stroke=rim, stroke_width=4) + mark(rim))

    gold = coin(AMBER, lambda rim: path(outline(star_points(100, 103, [46, 21], 10)), rim))
    save("LuckyDoor/Coin", 200, 200, gold)
    save("LuckyDoor/CoinLost", 200, 200, coin(CORAL, lambda rim: line("M66 100H134", rim, 20)))
    rim = mix(AMBER, "#6B3E00", 0.35)
    stacks = [rect(x, 172 - 20 * i, 88, 20, AMBER, rx=8, stroke=rim, stroke_width=4)
              for left, count in ((60, 8), (8, 4)) for i in range(count) for x in [left + 4 * (i % 2)]]
    save("LuckyDoor/Coins", 240, 200, *stacks, placed(124, 84, 0.56, gold))


if __name__ == "__main__":
    for draw in (shared, middle_fish, go_green, go_wait, lost_star, lucky_door):
        draw()
