#!/usr/bin/env python3
"""Fails when an #include goes against the layering described in docs/architecture.md."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# A folder of src/ may include from its own rank and from lower ones.
RANK = {"engine": 0, "framework": 1, "ui": 2, "net": 3, "data": 4, "player": 4,
        "app": 5, "game": 6, "modes": 7, "screens": 8}
# What the server shares with the game; it links no display or audio library.
HEADLESS = ("engine/core/", "framework/formats/")
PLATFORM_HEADERS = re.compile(r"SDL|librsvg|pango|cairo|curl/")
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)


def fault(source, header):
    """Why `source` (relative to the root) must not include `header`, or None."""
    path = source.removeprefix("src/")
    folder, target = path.split("/")[0], header.split("/")[0]
    headless = folder == "server" or path.startswith(HEADLESS)
    if PLATFORM_HEADERS.match(header) and (folder != "engine" or headless):
        return "only the engine talks to the platform libraries"
    if header.startswith("nlohmann/json.hpp") and source.endswith(".h"):
        return "json.hpp is too slow to compile for a header"
    if headless and target in RANK and not header.startswith(HEADLESS):
        return "the server and what it shares with the game need no display"
    if folder in RANK and target == "server":
        return "the game reaches the server only through requests"
    if folder in RANK and RANK.get(target, -1) > RANK[folder]:
        return f"{target}/ lies above {folder}/"
    return None


def main():
    faults = []
    for file in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("server/**/*")]):
        if file.suffix in (".h", ".cpp"):
            source = file.relative_to(ROOT).as_posix()
            for header in INCLUDE.findall(file.read_text(encoding="utf-8")):
                if reason := fault(source, header):
                    faults.append(f"{source}: includes {header}, but {reason}")
    print("\n".join(faults) or "Includes follow the layering.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
