"""Writes SVG that stays within Tiny 1.2, which is all that QtSvg draws."""

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

CREAM, INK, TEAL, CORAL, AMBER = "#FAF6EF", "#23313A", "#1F6F6B", "#E07A5F", "#F2B84B"


def asset(name):
    """The path of an asset, with its folder made."""
    file = ASSETS / name
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def number(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
    return f"<{name}{listed}>\n{''.join(children)}</{name}>\n" if children else f"<{name}{listed}/>\n"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def placed(x, y, scale, *children, flip=False):
    return group(*children, transform=f"translate({x:.1f} {y:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})")


def mirrored(width, *children):
    return group(*children, transform=f"translate({width} 0) scale(-1 1)")


def symmetric(width, *children):
    """The left half of a figure and its mirror image."""
    return "".join(children) + mirrored(width, *children)


def path(d, fill, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def circle(x, y, r, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def outline(points, digits=1):
    return "M" + " ".join(f"{x:.{digits}f},{y:.{digits}f}" for x, y in points) + "Z"


def star_points(x, y, radii, count):
    """`count` corners around a centre, the first at the top, at each of `radii` in turn."""
    return [(x + radii[i % len(radii)] * math.sin(math.tau * i / count),
             y - radii[i % len(radii)] * math.cos(math.tau * i / count)) for i in range(count)]


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def document(width, height, *children):
    return tag("svg", *children, xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
               width=width, height=height, viewBox=f"0 0 {width} {height}")


def save(name, width, height, *children):
    asset(name + ".svg").write_text(document(width, height, *children))
