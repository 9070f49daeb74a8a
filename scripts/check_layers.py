#!/usr/bin/env python3
"""Fails when an include points up the layer list of ARCHITECTURE.md.

Includes are written from src/ ("platform/core/object.h"). Each file's layer
comes from its folder; an include may name only the same or a lower layer.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
THIRD_PARTY = re.compile(r"^(SDL|GL|GLES|EGL|btBullet|bullet|ft2build|freetype|hb|harfbuzz|curl)")


def layer(path: str) -> int:
    parts = path.split("/")
    if parts[0] == "platform":
        return 1
    if parts[0] == "foundation" or "model" in parts[:-1]:
        return 2
    if "screens" in parts[:-1] or path.startswith(("ui/match/", "ui/menus/")):
        return 5
    if parts[0] in ("online", "teams", "economy", "modes") or path.startswith("ui/framework/"):
        return 3
    if parts[0] == "match":
        return 4
    return 6


def main() -> int:
    errors = []
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(ROOT / "src").as_posix()
        own = layer(rel)
        text = file.read_text(errors="ignore")
        for include in INCLUDE.findall(text):
            if (ROOT / "src" / include).exists() and layer(include) > own:
                errors.append(f"src/{rel}: includes {include} (layer {layer(include)} above {own})")
        if own != 1:
            for include in re.findall(r'^\s*#\s*include\s+<([^>]+)>', text, re.M):
                if THIRD_PARTY.match(include):
                    errors.append(f"src/{rel}: includes <{include}>, which only platform/ may use")
    for file in sorted((ROOT / "server").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        for include in INCLUDE.findall(file.read_text(errors="ignore")):
            if (ROOT / "src" / include).exists() and layer(include) > 2:
                errors.append(f"{file.relative_to(ROOT)}: includes {include}, above the records")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
