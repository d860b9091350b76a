#!/usr/bin/env python3
"""Packs a folder of scenario scripts into a scenario that the game lists among the players' scenarios.

usage: pack.py FOLDER --into DATA_FOLDER [--base 2] [--sid 1001] [--title TITLE] [--resources DIR]

It takes the built-in scenario --base from the game's resources, gives it the id --sid, and adds every
file of FOLDER as a resource: ".js" as a script ("main.js" runs first) and ".json" as a custom-UI document.
"""
import argparse
import base64
import json
import pathlib
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT, UI = 3, 5
HEADS = {SCRIPT: "data:script/js;base64,", UI: "data:ui/json;base64,"}
KINDS = {".js": SCRIPT, ".json": UI}


def encode(text):
    """The game's storage encoding: Base64 of the zlib-compressed UTF-8 text."""
    return base64.b64encode(zlib.compress(text.encode("utf-8"))).decode("ascii")


def decode(coded):
    return zlib.decompress(base64.b64decode(coded)).decode("utf-8")


def add_resources(story, folder):
    resources = story.setdefault("res", {})
    next_id = max([int(key) for key in resources] + [0]) + 1
    for file in sorted(folder.iterdir()):
        kind = KINDS.get(file.suffix)
        if kind is None:
            continue
        resources[str(next_id)] = {"id": next_id, "filename": file.name, "type": kind,
                                   "data": HEADS[kind] + encode(file.read_text(encoding="utf-8"))}
        next_id += 1


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("folder", type=pathlib.Path)
    options.add_argument("--into", type=pathlib.Path, required=True, help="the game's data folder")
    options.add_argument("--base", type=int, default=2, help="the built-in scenario to start from")
    options.add_argument("--sid", type=int, default=1001, help="the new scenario's id, 1000 or more")
    options.add_argument("--title", help="the title shown in the list; by default the folder's name")
    options.add_argument("--resources", type=pathlib.Path, default=HERE.parent / "build" / "resources")
    args = options.parse_args()
    if args.sid < 1000:
        options.error("the scenarios of players have ids of 1000 and more")

    source = args.resources / "database" / f"story_{args.base}.txt"
    story = json.loads(decode(source.read_text(encoding="ascii")))
    story["sid"] = args.sid
    story["info"].update(custory=True, title=args.title or args.folder.name.capitalize(),
                         author="examples", version=1)
    add_resources(story, args.folder)
    args.into.mkdir(parents=True, exist_ok=True)
    target = args.into / f"story_{args.sid}.dat"
    target.write_text(encode(json.dumps(story, ensure_ascii=False)), encoding="ascii")
    print(target)


main()
