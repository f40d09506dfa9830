"""Face Off's faces: eight people, each neutral, happy, sad and angry. Only brows, eyes and mouth change."""

from dataclasses import dataclass

from svg import *

WIDTH, HEIGHT = 240, 280
MOUTH = "#5A1F24"

# Hair behind the head, and hair in front of it. No style reaches the brows.
HAIR = {
    "parted": ("", "M46 128C26 60 60 18 118 18C176 10 216 56 194 128C190 98 184 82 170 68C140 78 100 72 80 60C60 76 50 98 46 128Z"),
    "cropped": ("", "M46 122C34 54 70 24 120 24C170 24 206 54 194 122L184 92L178 66Q120 54 62 66L56 92Z"),
    "quiff": ("", "M46 126C32 80 42 48 66 38C76 8 130 6 176 14L168 28C202 44 206 84 194 126L182 88L172 64Q120 76 68 64L58 88Z"),
    "tousled": ("", "M46 126Q26 86 42 64Q38 36 68 30Q84 8 112 18Q140 4 160 24Q194 24 196 58Q214 82 194 126Q186 96 178 72Q158 80 146 66Q124 80 106 66Q84 80 64 72Q52 96 46 126Z"),
    "long": ("M120 16C40 16 26 90 26 150C26 200 14 230 24 266H216C226 230 214 200 214 150C214 90 200 16 120 16Z",
             "M44 150C30 60 76 24 120 24C164 24 210 60 196 150C190 96 160 78 120 50C80 78 50 96 44 150Z"),
    "bob": ("M120 16C44 16 22 90 22 160Q22 216 56 226H184Q218 216 218 160C218 90 196 16 120 16Z",
            "M44 156C28 60 76 24 120 24C164 24 212 60 196 156C192 110 184 84 160 58C130 80 90 76 62 90Q48 112 44 156Z"),
    "bun": ("M88 34C80-6 160-6 152 34Z",
            "M46 134C28 60 76 26 120 26C164 26 212 60 194 134C186 88 150 78 120 58C90 78 54 88 46 134Z"),
    "curls": ("M120 10Q160-2 178 24Q216 28 216 66Q242 92 226 124Q242 160 218 182Q218 218 180 220H60Q22 218 22 182Q-2 160 14 124Q-2 92 24 66Q24 28 62 24Q80-2 120 10Z",
              "M44 136C30 60 76 24 120 24C164 24 210 60 196 136Q184 112 184 88Q162 86 156 68Q134 76 120 62Q106 76 84 68Q78 86 56 88Q56 112 44 136Z"),
}


@dataclass
class Person:
    name: str
    skin: str
    hair: str
    style: str
    shirt: str
    stubble: bool = False

    @property
    def is_male(self):
        return self.name.startswith("M")


PEOPLE = [
    Person("M1", "#F3CFB3", "#5B3A24", "parted", "#5F7F92"),
    Person("M2", "#A8714C", "#1E1A1A", "cropped", "#7C8F72", stubble=True),
    Person("M3", "#E9C39A", "#22252C", "quiff", "#8A7F92"),
    Person("M4", "#D29B6E", "#3C2A20", "tousled", "#6F8C8A", stubble=True),
    Person("F1", "#F6D6BE", "#9A5A2C", "long", "#6F8C8A"),
    Person("F2", "#AC7550", "#241A18", "curls", "#8A7F92"),
    Person("F3", "#EDC8A0", "#20232A", "bob", "#7C8F72"),
    Person("F4", "#D39E72", "#42291E", "bun", "#5F7F92"),
]

BROWS = {"NE": "M68 110Q86 104 104 109", "HA": "M66 108Q84 92 104 102", "SA": "M64 118Q90 114 106 95",
         "AN": "M66 101Q90 108 110 126"}
EYES = {"NE": "M70 134Q87 116 104 134Q87 148 70 134Z", "HA": "M70 135Q87 114 104 135Q87 139 70 135Z",
        "SA": "M69 140L98 124Q104 128 104 138Q88 150 69 140Z", "AN": "M70 131Q72 122 78 122L105 135Q86 150 70 131Z"}
IRISES = {"NE": (87, 133, 7), "HA": (87, 131, 6), "SA": (90, 136, 7), "AN": (88, 134, 6)}


def eye(person, emotion):
    x, y, radius = IRISES[emotion]
    parts = [path(EYES[emotion], "#FFFFFF", stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
             circle(x, y, radius, "#2A211E"), circle(x + 2, y - 2, 1.8, "#FFFFFF"),
             line(BROWS[emotion], mix(person.hair, "#000000", 0.35), 8 if person.is_male else 5.5)]
    if not person.is_male:
        corner = 139 if emotion == "SA" else 131
        parts.append(line(f"M71 {corner}l-7 -4", INK, 3))
    return symmetric(WIDTH, *parts)


def mouth(emotion, lip, crease):
    edge = dict(stroke=lip, stroke_width=4, stroke_linejoin="round")
    return {
        "NE": line("M98 200H142", lip, 6),
        "HA": path("M82 184Q120 194 158 184C150 230 90 230 82 184Z", MOUTH, **edge)
              + path("M87 188Q120 196 153 188L148 199Q120 207 92 199Z", "#FFFFFF")
              + symmetric(WIDTH, line("M84 170Q73 178 74 190", crease, 3), line("M72 148Q86 144 98 148", crease, 2.5)),
        "SA": line("M92 212Q120 182 148 212", lip, 7) + line("M110 218Q120 213 130 218", crease, 3)
              + line("M104 82Q120 76 136 82", crease, 2.5),
        "AN": path("M88 212Q90 188 104 188H136Q150 188 152 212Q120 206 88 212Z", "#FFFFFF", **edge)
              + line("M92 200Q120 196 148 200M106 190V207M120 190V207M134 190V207", MOUTH, 1.8)
              + symmetric(WIDTH, line("M113 100L116 116", crease, 3), line("M100 168Q84 178 79 198", crease, 3)),
    }[emotion]


def face(person, emotion):
    behind, front = HAIR[person.style]
    shade, crease = mix(person.skin, "#5A2E18", 0.2), mix(person.skin, "#3A1A0C", 0.45)
    jaw = "C192 186 186 210 166 228Q146 246 120 246Q94 246 74 228C54 210 48 186 48 130" if person.is_male \
        else "C192 196 156 242 120 242C84 242 48 196 48 130"
    neck = 34 if person.is_male else 25
    lip = mix(person.skin, MOUTH, 0.85) if person.is_male else mix("#B03A48", MOUTH, 0.45)
    return [
        ellipse(120, 90, 70, 48, person.hair),
        path(behind, person.hair) if behind else "",
        path("M30 280Q40 254 90 250H150Q200 254 210 280Z", person.shirt),
        path(f"M{120 - neck} 210V252Q120 282 {120 + neck} 252V210Z", shade),
        symmetric(WIDTH, ellipse(46, 144, 10, 18, shade), "" if person.is_male else circle(45, 166, 5, AMBER)),
        path(f"M48 130C48 10 192 10 192 130{jaw}Z", person.skin),
        path("M50 166Q66 194 88 182Q120 168 152 182Q174 194 190 166C186 196 182 213 166 228Q146 246 120 246"
             "Q94 246 74 228C58 213 54 196 50 166Z", person.hair, fill_opacity=0.16) if person.stubble else "",
        path(front, person.hair),
        line("M108 166Q120 176 132 166" if person.is_male else "M111 167Q120 174 129 167", crease, 3.5),
        eye(person, emotion), mouth(emotion, lip, crease),
    ]


if __name__ == "__main__":
    for person in PEOPLE:
        for emotion in BROWS:
            save(f"Sprites/{person.name}_{emotion}_C", WIDTH, HEIGHT, *face(person, emotion))
