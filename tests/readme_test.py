"""The words that README.md sets in italics in "How to play" name what the player clicks: each must be a text the game
shows in English. usage: readme_test.py SOURCE_DIR"""
import json
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
shown = {entry["en"] for table in (root / "content/text").glob("*.json")
         for entry in json.loads(table.read_text()).values()}
steps = (root / "README.md").read_text().split("## How to play", 1)[1].split("\n## ", 1)[0]
missing = sorted(set(re.findall(r"\*([^*]+)\*", steps)) - shown)
if missing:
    sys.exit(f"README.md names what the game does not show: {', '.join(missing)}")
