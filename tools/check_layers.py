#!/usr/bin/env python3
"""Fails when a folder of src/ includes one that it may not use. docs/architecture.md explains the layers."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)

GAME = {"base", "state", "ports", "rules", "setup", "turn", "combat", "commands", "ai"}
SCREEN = GAME | {"engine", "services", "map3d", "ui"}
FRONT = SCREEN | {"script/lang", "script/runtime", "script/host", "frontend"}
MAY_USE = {
    "base": set(),
    "engine": {"base"},
    "script/lang": {"base"},
    "script/runtime": {"base", "script/lang"},
    "state": {"base"},
    "ports": {"base", "state"},
    **dict.fromkeys(("rules", "setup", "turn", "combat", "commands", "ai"), GAME),
    "services": {"base", "engine", "state"},
    **dict.fromkeys(("map3d", "ui"), SCREEN),
    **dict.fromkeys(("script/host", "frontend"), FRONT),
    "app": FRONT,
    "devtools": FRONT | {"app"},
}


def layer_of(path):
    return next((layer for layer in MAY_USE if path.startswith(layer + "/")), None)


def faults():
    for path in sorted(SOURCE.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(SOURCE).as_posix()
        layer = layer_of(name)
        if layer is None:
            yield f"src/{name} lies in no layer"
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if ".." in included or layer_of(included) not in MAY_USE[layer] | {layer}:
                yield f"src/{name}: {layer} may not include {included}"


if __name__ == "__main__":
    if sys.argv[1:]:
        print(__doc__)
    else:
        sys.exit("\n".join(faults()) or 0)
