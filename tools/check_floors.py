#!/usr/bin/python3
"""Fails when a file includes a higher floor, or a device library outside the engine."""

import re
import sys
from pathlib import Path

FLOORS = [
    "engine",
    "core",
    "services",
    "catalogue",
    "meta",
    "notes",
    "gameplay",
    "screens",
    "devtools",
    "app",
]
DEVICE_LIBRARY = re.compile(r"SDL|png|GL/|curl/|sqlite3|mpg123|soundtouch/|SoundTouch")
INCLUDE = re.compile(r'\s*#\s*include\s*(?:"(?P<own>[^"]+)"|<(?P<library>[^>]+)>)')


def fault_of(include, floor):
    name = include["own"] or include["library"]
    target = name.split("/")[0]
    if include["library"] and target not in FLOORS:
        if floor != "engine" and DEVICE_LIBRARY.match(name):
            return "only the engine includes device libraries"
        return None
    if target not in FLOORS or ".." in name:
        return "an include starts with the name of its floor"
    if FLOORS.index(target) > FLOORS.index(floor):
        return f"{floor} includes the higher floor {target}"
    return None


def faults(source):
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        floor = path.relative_to(source).parts[0]
        if floor not in FLOORS:
            yield f"{path}: lies on no floor"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (fault := fault_of(include, floor)):
                yield f"{path}:{number}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
