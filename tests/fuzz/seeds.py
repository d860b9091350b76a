#!/usr/bin/env python3
"""Writes the first inputs of the fuzz targets into build/fuzz/seeds/NAME, from the built resources and the
tests.

usage: tests/fuzz/seeds.py [BUILD]      BUILD is the build whose resources are read, build by default
"""
import base64
import glob
import json
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SEEDS = ROOT / "build/fuzz/seeds"
MOST_EVENTS = 200
BIG = 20000  # bytes of JSON, above which a member of a scenario is cut down


def stored(path):
    return json.loads(zlib.decompress(base64.b64decode(Path(path).read_bytes())))


def write(name, file, data):
    folder = SEEDS / name
    folder.mkdir(parents=True, exist_ok=True)
    (folder / file).write_bytes(data if isinstance(data, bytes) else data.encode())


def shortened(story):
    """The scenario with its long lists and tables cut to a few entries, so that each run is quick."""
    small = {}
    for key, value in story.items():
        if isinstance(value, list):
            value = value[:3]
        if isinstance(value, dict) and len(json.dumps(value, ensure_ascii=False)) > BIG:
            value = dict(list(value.items())[:3])
        if isinstance(value, str) and len(value) > BIG:
            value = ""
        small[key] = value
    return json.dumps(small, ensure_ascii=False)


def scenarios_and_events(resources):
    count = 0
    for number, file in enumerate(sorted(glob.glob(str(resources / "database/story_*.txt")))):
        story = stored(file)
        if number < 3:
            write("scenario", f"story{number}.json", shortened(story))
        for event in story.get("events", {}).values():
            text = json.dumps(event.get("conditions"), ensure_ascii=False) + "\n" + json.dumps(
                event.get("actions"), ensure_ascii=False)
            if count < MOST_EVENTS and len(text) < 4000:
                write("events", f"{count}.txt", text)
                count += 1
    write("scenario", "tiny.json", '{"sid":12,"groups":[],"citys":[],"heros":[],"armys":[],"events":{}}')


def scripts():
    for case in sorted((ROOT / "tests/script/runtime/cases").glob("*.js")):
        write("script", case.name, case.read_bytes())


def basic():
    source = (ROOT / "tests/turn/basic_test.cpp").read_text()
    for number, body in enumerate(re.findall(r'\{"([^"]*?)", "', source)):
        script = "DEF main() / " + body + " / ENDDEF / DEF add(a, b) / add = a + b / ENDDEF"
        write("basic", f"{number}.bas", script.replace(" / ", "\n"))


def png(width, height):
    rows = b"".join(b"\0" + b"".join(bytes([x * 40 % 256, y * 60 % 256, 90, 200]) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


def data_uris():
    picture = png(4, 3)
    write("data_uri", "raw.png", picture)
    write("data_uri", "png.txt", "data:image/png;base64," + base64.b64encode(picture).decode())
    for name, head, text in [("js", "data:script/js;base64,", b'show("hi")'),
                             ("ui", "data:ui/json;base64,", b'{"a":[1,2]}')]:
        write("data_uri", f"{name}.txt", head + base64.b64encode(zlib.compress(text)).decode())


def replies():
    envelopes = ['{"rc":0,"info":"ok","payload":"{\\"a\\":1}"}', '{"rc":-3,"info":"\\u4e2d"}',
                 '{"rc":0,"payload":{"x":[1,2,3]}}', "[]"]
    for number, reply in enumerate(envelopes):
        write("reply", f"{number}.json", reply)
        write("reply", f"{number}.frame", b"\0" + struct.pack("<i", len(reply)) + reply.encode())


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build"
    scenarios_and_events(build / "resources")
    scripts()
    basic()
    data_uris()
    replies()


if __name__ == "__main__":
    main()
