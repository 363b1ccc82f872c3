#!/usr/bin/env python3
"""Fails when a file of src/platform/ includes a room it may not: each room includes only
the rooms listed for it here (README.md has the same table), so no include circle can form
between rooms, and nothing in src/platform/ includes the game's folders."""
import pathlib
import re
import sys

ALLOWED = {
    "device": set(),
    "scene": {"device"},
    "widgets": {"scene", "device"},
    "services": {"widgets", "scene", "device"},
    "engine": {"services", "widgets", "scene", "device"},
    "script": {"engine", "services", "widgets", "scene", "device"},
    "sdl": {"script", "engine", "services", "widgets", "scene", "device"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src" / "platform"
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to(root).parts
        if len(parts) < 2 or parts[0] not in ALLOWED:
            faults.append(f"{path}: not in a room ({', '.join(ALLOWED)})")
            continue
        room = parts[0]
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target.startswith("base/"):
                continue
            if not target.startswith("platform/"):
                faults.append(f"{path}: includes \"{target}\", outside the engine layer")
                continue
            other = target.split("/")[1]
            if other != room and other not in ALLOWED.get(room, set()):
                faults.append(f"{path}: room {room} includes \"{target}\" (room {other})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
