#!/usr/bin/env python3
"""Speaks the commentators' script (commentary.xml beside this file) into WAVs:

    generate_commentary.py OUTPUT_DIR

English lines are spoken by Flite and Hindi lines by eSpeak NG, into
OUTPUT_DIR/commentary/en/ID.wav and OUTPUT_DIR/commentary/hi/ID.wav, each brought to the
same peak level so that no line is louder than another. A missing speech program leaves
its language silent (the game plays no line it has no file for) and says so.
"""
import array
import shutil
import subprocess
import sys
import tempfile
import wave
import xml.etree.ElementTree as ET
from pathlib import Path

PEAK = 0.7
VOICES = {
    "en": lambda text, out: ["flite", "-voice", "rms", "--setf", "duration_stretch=1.05", "-t", text, "-o", out],
    "hi": lambda text, out: ["espeak-ng", "-v", "hi", "-s", "150", "-p", "45", "-w", out, text],
}
PROGRAMS = {"en": "flite", "hi": "espeak-ng"}


def normalise(source, target):
    """Copies a 16-bit mono WAV, scaled so that its loudest sample sits at PEAK."""
    with wave.open(str(source), "rb") as r:
        params = r.getparams()
        samples = array.array("h", r.readframes(r.getnframes()))
    top = max((abs(s) for s in samples), default=0)
    if top:
        gain = PEAK * 32767 / top
        samples = array.array("h", (max(-32767, min(32767, int(s * gain))) for s in samples))
    with wave.open(str(target), "wb") as w:
        w.setparams(params)
        w.writeframes(samples.tobytes())


def main():
    out = Path(sys.argv[1])
    script = ET.parse(Path(__file__).with_name("commentary.xml")).getroot()
    lines = [(l.get("id"), {"en": l.get("en"), "hi": l.get("hi")}) for l in script.iter("line")]
    with tempfile.TemporaryDirectory() as scratch:
        for lang, voice in VOICES.items():
            if not shutil.which(PROGRAMS[lang]):
                print(f"generate_commentary: {PROGRAMS[lang]} is missing; no {lang} commentary", file=sys.stderr)
                continue
            folder = out / "commentary" / lang
            folder.mkdir(parents=True, exist_ok=True)
            for line_id, texts in lines:
                raw = Path(scratch) / f"{lang}_{line_id}.wav"
                subprocess.run(voice(texts[lang], str(raw)), check=True, stdout=subprocess.DEVNULL)
                normalise(raw, folder / f"{line_id}.wav")


if __name__ == "__main__":
    main()
