#!/usr/bin/env python3
"""Builds the text table from content/text/, or checks it against the code.

usage: text_table.py build OUTPUT | check
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ("zh", "en", "jp", "kr")
KEY_IN_CODE = re.compile(r'"([A-Z][A-Z0-9_]+(?:\.[A-Za-z0-9_]*[A-Za-z0-9])+)"(?!\s*\+)')
PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def entries():
    """Every (file name, key, texts by language)."""
    for path in sorted((ROOT / "content/text").glob("*.json")):
        try:
            members = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=list)
        except ValueError as error:
            sys.exit(f"{path}: {error}")
        for key, texts in members:
            yield path.name, key, dict(texts)


def build(output):
    output.parent.mkdir(parents=True, exist_ok=True)
    table = {key: texts for _, key, texts in entries()}
    output.write_text(json.dumps(table, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


def faults():
    homes = {}
    for file, key, texts in entries():
        if key in homes:
            yield f"{file}: {key} is also in {homes[key]}"
        homes[key] = file
        for language in LANGUAGES:
            if not texts.get(language):
                yield f"{file}: {key} has no {language} text"
        if len({frozenset(PLACEHOLDER.findall(text)) for text in texts.values() if text}) > 1:
            yield f"{file}: the placeholders of {key} differ between languages"
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for key in sorted(set(KEY_IN_CODE.findall(path.read_text(encoding="utf-8"))) - homes.keys()):
                yield f"{path.relative_to(ROOT)}: {key} has no text"


if __name__ == "__main__":
    match sys.argv[1:]:
        case ["build", output]:
            build(Path(output))
        case ["check"]:
            sys.exit("\n".join(faults()) or 0)
        case ["--help"]:
            print(__doc__)
        case _:
            sys.exit(__doc__)
