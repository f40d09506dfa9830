"""Speaks Breathe's instructions from its texts. Run it again whenever they change."""

import json
import subprocess

from sound import REPEATABLE, ffmpeg
from svg import ROOT, asset

TEXTS = json.loads((ROOT / "tasks/trainings/breathe/texts.json").read_text())
VOICES = {"en": "en-us+f3", "es": "es-419+f3"}
CLIPS = {
    "Breathe": ("BreatheInstructionsLevel{}", 10),
    "BreatheII": ("BreatheIIInstructionsLevel{}", 10),
    "Compassion": ("BreatheCompassionInstructions{}Start", 9),
}


def speak(text, voice, file):
    # A line with a placeholder is a heading that changes from round to round.
    spoken = "\n".join(line for line in text.splitlines() if "{" not in line)
    wave = subprocess.run(["espeak-ng", "-v", voice, "-s", "145", "-p", "42", "-a", "80", "--stdout"],
                          input=spoken.encode(), capture_output=True, check=True).stdout
    ffmpeg(["-i", "-", "-af", "highpass=90,lowpass=6000,volume=0.8", "-ar", 16000, "-c:a", "libvorbis", "-q:a", 0,
            *REPEATABLE, file], wave)


if __name__ == "__main__":
    for folder, (key, count) in CLIPS.items():
        for index in range(1, count + 1):
            for language, voice in VOICES.items():
                speak(TEXTS[key.format(index)][language], voice, asset(f"Speech/{folder}/{language}/{index:02}.ogg"))
