"""Figures for the backgrounds. Each stands on its origin and is about 100 units tall."""

from svg import *


def pine(colour):
    return path("M0-100L15-68H8L23-40H14L31-10H4V4H-4V-10H-31L-14-40H-23L-8-68H-15Z", colour)


def leafy_tree(crown, trunk):
    lit = mix(crown, "#FFFFFF", 0.16)
    return (path("M-4 2L-2-50H2L4 2Z", trunk) + circle(-20, -48, 21, crown) + circle(20, -50, 23, crown)
            + circle(0, -72, 28, crown) + circle(-9, -78, 16, lit) + line("M0-24V-56M0-32L13-47M0-38L-10-50", trunk, 2.4))


def cottage(wall, roof):
    return (rect(20, -84, 10, 30, roof) + rect(-46, -42, 92, 46, wall) + path("M-56-40L-32-74H32L56-40Z", roof)
            + rect(-8, -26, 16, 30, roof) + rect(-35, -29, 16, 15, AMBER) + rect(19, -29, 16, 15, AMBER))


def sailboat(sail, hull):
    return (path("M2-104Q40-56 46-16H2Z", sail) + path("M-3-88Q-14-48-38-16H-3Z", mix(sail, CORAL, 0.55))
            + path("M-46-11H54L38 4H-32Z", hull) + ellipse(3, 10, 44, 2.5, hull, fill_opacity=0.25))


def lighthouse(wall, dark):
    return (circle(0, -86, 24, "#FFF3C8", fill_opacity=0.3) + path("M-13 6L-8-78H8L13 6Z", wall)
            + path("M-11.6-18L-10.7-33H10.7L11.6-18ZM-9.8-48L-8.9-63H8.9L9.8-48Z", CORAL)
            + rect(-6, -92, 12, 13, AMBER) + path("M-10-91L0-102L10-91ZM-12-80H12V-76H-12Z", dark))


def balloon(first, second):
    def gore(half, colour):
        return path(f"M0-100C{half}-100 {half}-52 {half * 0.17:.1f}-20H{-half * 0.17:.1f}C{-half}-52 {-half}-100 0-100Z", colour)
    return gore(48, first) + gore(31, second) + gore(12, first) + line("M-7-20L-4-8M7-20L4-8", INK, 0.8) \
        + rect(-5.5, -9, 11, 9, "#8A5A3A", rx=2)


def cactus(colour):
    return line("M0 0V-92", colour, 15) + line("M0-34Q-26-32-26-52V-66M0-48Q24-46 24-64V-78", colour, 11)


def heron(colour):
    return (path("M-30-34Q-16-66 12-62Q24-48 4-40Q-12-36-30-34Z", colour)
            + line("M10-58Q22-64 14-76Q6-92 19-94", colour, 5) + path("M20-97L40-92L20-91Z", AMBER)
            + line("M-3-40V0M2-41L10-22L-2-16", colour, 1.4))


def deer(colour):
    return (path("M-32-52Q-30-58-20-57H12L20-76L26-80L40-73L38-69L29-69L25-48L20-36H-28Z", colour)
            + line("M-27-40L-30-20L-28 0M-21-40L-22-20L-18 0M13-40V0M19-40L21 0M22-77L15-82", colour, 3.4)
            + line("M25-79Q16-90 19-102M20-88L12-94M26-80Q31-90 30-100M30-90L36-95", colour, 1.7))


def lily(leaf, petal=None):
    flower = [group(path("M0 0Q-15-20 0-42Q15-20 0 0Z", mix(petal, "#FFFFFF", 0.6 - abs(angle) / 150)),
                    transform=f"rotate({angle})") for angle in (-66, 66, -33, 33, 0)] if petal else []
    return path("M0 0L44 12A60 18 0 1 1 58 4Z", leaf) + "".join(flower)


def cloud(colour, opacity):
    return path("M-130 0A26 26 0 0 1-96-30A40 40 0 0 1-30-54A50 50 0 0 1 62-42A34 34 0 0 1 112-24A16 16 0 0 1 130 0Z",
                colour, fill_opacity=opacity)


def bird(colour):
    return line("M-14-3Q-6-9 0 0Q6-9 14-3", colour, 2.4)
