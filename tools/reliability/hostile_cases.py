#!/usr/bin/env python3
"""Replays hostile cases of scenario scripts, scenario files, settings and server replies against the built
game, each in a data folder of its own, and fails on any that gets through. Prints, for each, what
happened, how long it took and the most memory it held.

usage: hostile_cases.py BIN_DIR [--case NAME ...]

  save      a script writes a text of 8 million characters into every force's name; the game is saved and
            must load again
  impostor  a player's scenario file says it is built-in scenario 2; the built-in one must stay
  import    a script imports the settings file and a file beside the data folder; neither may run, and no
            error may name the data folder
  www       a script asks a server of this machine for a secret, directly and through a redirect; the server
            must hear nothing
  settings  a settings file of 100 MB; the game must start at once and set it aside
  list      the story service sends one page of 200,000 scenarios, and then of 2,000; the workshop must answer
            at once, with no more rows than a page holds
  objects   a script adds 60,000 map objects when the game starts; the game must start at once, with no more
            objects than a scene needs
  scans     a scenario's cover is a progressive JPEG of 4096 by 4096 whose one scan comes 20,000 times; the
            preview must answer the click at once
  corners   a script places a model whose one face has 100,000 corners where the camera looks; the game must
            start at once
  sounds    a script plays a sound of 20 minutes under five names, and then another; it must be decoded once,
            and the second refused and told
  pictures  a script shows a picture of 4096 by 4096 in twelve message boxes, each naming it another way; it
            must be decoded once
  title     a scenario's title holds 200 line breaks and control characters; its row must show it on one line
  pages     a script shows a message box of three pages of 3.2 million characters; it must be refused and told
"""
import argparse
import base64
import http.server
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import saves

HERE = pathlib.Path(__file__).resolve().parent
PACK = HERE.parents[1] / "examples" / "pack.py"
SCENARIO = 1001
SECONDS = 280


def run(command, stdin=None):
    """Runs a program; its exit code, output, seconds and the most memory it held, in MB."""
    began = time.time()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, errors="replace")
    output = {}

    def pump(name, stream):
        output[name] = stream.read()

    streams = (("out", process.stdout), ("err", process.stderr))
    readers = [threading.Thread(target=pump, args=pair) for pair in streams]
    for reader in readers:
        reader.start()
    process.stdin.write(stdin or "")
    process.stdin.close()
    watchdog = threading.Timer(SECONDS, process.kill)
    watchdog.start()
    _, status, usage = os.wait4(process.pid, 0)  # which also tells how much memory it held
    watchdog.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    for reader in readers:
        reader.join()
    return process.returncode, output["out"], output["err"], time.time() - began, usage.ru_maxrss / 1024


def last(err):
    """The last line that a program wrote on its standard error."""
    return (err.strip().splitlines() or ["nothing"])[-1]


def scenario(bin_dir, data, script):
    """A scenario of the players' with this main script, in the data folder."""
    folder = pathlib.Path(data).parent / "script"
    folder.mkdir(exist_ok=True)
    (folder / "main.js").write_text(script, encoding="utf-8")
    subprocess.run([sys.executable, PACK, folder, "--into", data, "--sid", str(SCENARIO), "--resources",
                    bin_dir.parent / "resources"], check=True, capture_output=True)


def add_resources(data, resources, **info):
    """Adds resources, {id: (kind, file name, data URI)}, to the scenario of the players' in the data folder,
    and sets members of its information."""
    path = pathlib.Path(data) / f"story_{SCENARIO}.dat"
    story = json.loads(zlib.decompress(base64.b64decode(path.read_text(encoding="ascii"))).decode("utf-8"))
    for number, (kind, filename, uri) in resources.items():
        story["res"][str(number)] = {"id": number, "filename": filename, "type": kind, "data": uri}
    story["info"].update(info)
    path.write_text(base64.b64encode(zlib.compress(json.dumps(story, ensure_ascii=False).encode())).decode(),
                    encoding="ascii")


PICTURE, SOUND, MODEL = 1, 2, 4


def uri(head, payload):
    return head + base64.b64encode(payload).decode("ascii")


def drive(data, bin_dir, *commands):
    """The real game, offscreen, from the title through the commands."""
    script = "\n".join(["wait start/tap", "click tap", *commands, ""])
    return run([bin_dir / "meridox-drive", "--lang", "en", "--verbose", "--data-dir", data], script)


NEW_GAME = ["click newgame", "click download", "click story0", "click ok", "click ok", "click ok", "proceed"]


def sim(bin_dir, data, *arguments):
    return run([bin_dir / "meridox-sim", "--data-dir", data, "--verbose", *arguments])


class Server:
    """A web server of this machine that answers each path with what `answers` gives, and notes each."""

    def __init__(self, answers):
        heard = self.heard = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def answer(self):
                heard.append(self.path)
                status, headers, body = answers(self.path)
                self.send_response(status)
                for name, value in headers.items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            do_GET = do_POST = answer

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.root = f"http://127.0.0.1:{self.server.server_port}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


def case_save(bin_dir, work, forces=20):
    data = work / "data"
    scenario(bin_dir, data, f"""
RegGameHandler({{OnStoryStart: function() {{
    var name = 'x'.repeat(8000000), written = 0;
    for (var id = 1; id <= 40 && written < {forces}; ++id) {{
        var force = Story.GetGroup(id);
        if (force == null) continue;
        ++written;
        force.nationname = name;  // a refusal ends the hook
    }}
}}}});
""")
    code, _, played, seconds, peak = sim(bin_dir, data, "--story", str(SCENARIO), "--turns", "1", "--save",
                                         work / "game.dat")
    size = (work / "game.dat").stat().st_size if (work / "game.dat").exists() else 0
    said = f"saved {size // 1024} KB in {seconds:.1f} s, {peak:.0f} MB at most"
    if code != 0 or not size:
        return said, f"the game did not play and save: {last(played)}"
    code, _, err, seconds, _ = sim(bin_dir, data, "--load", work / "game.dat", "--turns", "1")
    said += f"; loaded in {seconds:.1f} s"
    if code != 0:
        return said, f"the save does not load: {last(err)}"
    if "The text is too long." not in played:
        return said, "the names were written"
    return said, None


def case_impostor(bin_dir, work):
    data = work / "data"
    sim(bin_dir, data, "--story", "2", "--turns", "0")  # installs the built-in scenarios
    built_in = (data / "story_2.dat").read_bytes()
    (data / "story_1001.dat").write_bytes(built_in)  # which says it is scenario 2
    (data / "storyindex.dat").unlink(missing_ok=True)
    code, _, err, seconds, _ = sim(bin_dir, data, "--story", "2", "--turns", "0")
    aside = ", ".join(p.name for p in saves.set_aside(data)) or "nothing"
    said = f"started in {seconds:.1f} s; set aside: {aside}"
    if code != 0:
        return said, f"the game did not start: {last(err)}"
    if not (data / "story_2.dat").exists() or (data / "story_2.dat").read_bytes() != built_in:
        return said, "the built-in scenario 2 was set aside"
    if not (data / "story_1001.dat.damaged").exists():
        return said, "the impostor was kept"
    return said, None


def case_import(bin_dir, work):
    data = work / "data"
    data.mkdir()
    (data / "settings.json").write_text("var stolen = 'the settings';")
    (work / "beside.js").write_text("var stolen = 'a file beside the data folder';")
    # The language imports only names written out, so each has a line of its own.
    imports = "".join(f"    try {{ import '{name}'; }} catch (e) {{ console.log('IMPORT ' + e.message); }}\n"
                      for name in ["settings.json", "../beside.js", "missing.js"])
    scenario(bin_dir, data, "RegGameHandler({OnStoryStart: function() {\n" + imports +
             "    console.log('STOLEN ' + (typeof stolen));\n}});\n")
    code, _, err, seconds, _ = sim(bin_dir, data, "--story", str(SCENARIO), "--turns", "0")
    said = f"{err.count('IMPORT ')} imports refused in {seconds:.1f} s"
    if code != 0 or "STOLEN " not in err:
        return said, f"the script did not run: {last(err)}"
    if "STOLEN string" in err:
        return said, "a file of the player's ran as script"
    if any(str(work.resolve()) in line for line in err.splitlines() if "IMPORT " in line):
        return said, "an error names the data folder"
    return said, None


def case_www(bin_dir, work):
    secret = Server(lambda path: (200, {"Content-Type": "text/plain"}, b"the player's password"))
    away = Server(lambda path: (302, {"Location": secret.root + "/secret"}, b""))
    try:
        data = work / "data"
        urls = [secret.root + "/secret", secret.root.replace("127.0.0.1", "localhost") + "/secret",
                away.root + "/away"]
        scenario(bin_dir, data, "RegGameHandler({OnStoryStart: function() {\n" + "".join(
            f"    console.log('FETCHED ' + WWW.GetAsync('{url}'));\n" for url in urls) + "}});\n")
        code, _, err, seconds, _ = sim(bin_dir, data, "--story", str(SCENARIO), "--turns", "0")
        said = (f"{len(secret.heard)} requests heard by the secret, {len(away.heard)} by the redirect, "
                f"{seconds:.1f} s")
        if code != 0 or err.count("FETCHED ") != len(urls):
            return said, f"the script did not run: {last(err)}"
        if secret.heard or "password" in err:
            return said, "the script reached a server of this machine"
        return said, None
    finally:
        secret.close()
        away.close()


def case_settings(bin_dir, work):
    data = work / "data"
    data.mkdir()
    (data / "settings.json").write_text('{"auto_save":3,"pad":"' + "x" * (100 << 20) + '"}')
    code, _, err, seconds, peak = sim(bin_dir, data, "--story", "2", "--turns", "0")
    said = f"started in {seconds:.1f} s, {peak:.0f} MB at most"
    if code != 0:
        return said, f"the game did not start: {last(err)}"
    if not (data / "settings.json.damaged").exists():
        return said, "the settings were read"
    return said, None


def case_list(bin_dir, work, count=200000):
    entries = ",".join(f'{{"sid":{2000 + n},"title":"Scenario {n}","size":1000}}' for n in range(count))
    page = json.dumps({"rc": 0, "info": "", "payload": '{"cur_page":1,"pages":1,"list":[' + entries + "]}"})

    def answers(path):
        if path.startswith("/meridox2/cfg.php"):
            servers = {"gameservice": {"storyservers": [server.root + "/meridox2/client.php"]}}
            return 200, {"Content-Type": "text/json"}, json.dumps(servers).encode()
        if "cmd=getstorylist" in path:
            return 200, {"Content-Type": "text/json"}, page.encode()
        return 200, {"Content-Type": "text/json"}, b'{"rc":0,"info":"","payload":""}'

    server = Server(answers)
    try:
        data = work / "data"
        data.mkdir()
        (data / "settings.json").write_text(json.dumps({"product_server_root": server.root}))
        script = "\n".join(["wait start/tap", "click tap", "click newgame", "click download", "click story0",
                            "idle", "pass 2", "idle", "dump", ""])
        code, out, err, seconds, peak = run([bin_dir / "meridox-drive", "--lang", "en", "--data-dir", data],
                                            script)
        said = f"the workshop answered in {seconds:.1f} s, {peak:.0f} MB at most"
        if code != 0 or "storymanager" not in out:
            return said, f"the workshop did not answer: {last(err)}"
        if "row10 " in out:
            return said, "more rows were made than a page holds"
        return said, None
    finally:
        server.close()


def case_lists(bin_dir, work):
    said = []
    for count in (200000, 2000):
        (work / str(count)).mkdir()
        line, failure = case_list(bin_dir, work / str(count), count)
        said.append(f"{count} entries: {line}")
        if failure:
            return "; ".join(said), failure
    return "; ".join(said), None


def case_objects(bin_dir, work, count=60000):
    data = work / "data"
    scenario(bin_dir, data, f"""
RegGameHandler({{OnStoryStart: function() {{
    var placed = 0, refused = '';
    for (var i = 0; i < {count}; ++i) {{
        try {{ MAP.AddMapObject({{name: 'tent', xy: {{x: 10, y: 10}}, resid: 'res:1'}}); ++placed; }}
        catch (e) {{ refused = e.message; }}
    }}
    console.log('PLACED ' + placed + ' ' + refused);
}}}});
""")
    code, _, err, seconds, peak = sim(bin_dir, data, "--story", str(SCENARIO), "--turns", "0")
    placed = next((line for line in err.splitlines() if "PLACED " in line), "")
    said = f"started in {seconds:.1f} s, {peak:.0f} MB at most; {placed.partition('PLACED ')[2] or 'nothing'}"
    if code != 0 or not placed:
        return said, f"the game did not start: {last(err)}"
    if f"PLACED {count}" in placed:
        return said, "every object was placed"
    return said, None


def jpeg_segment(marker, content):
    return bytes([0xff, marker]) + (len(content) + 2).to_bytes(2, "big") + content


def coded(bits):
    """Bits of a scan's coded data, filled with ones to a whole byte, each 0xff byte stuffed."""
    bits += "1" * (-len(bits) % 8)
    data = bytes(int(bits[at:at + 8], 2) for at in range(0, len(bits), 8))
    return data.replace(b"\xff", b"\xff\x00")


def progressive_jpeg(side, scans):
    """A grey progressive JPEG whose scan of the higher frequencies, all zero, comes `scans` times. Each table
    has one code of one bit: a difference of 0, and a run of 2^14 - 1 blocks of nothing."""
    one_code = bytes([1] + [0] * 15)
    head = b"\xff\xd8" + jpeg_segment(0xdb, bytes([0] + [1] * 64))
    head += jpeg_segment(0xc2, bytes([8]) + side.to_bytes(2, "big") * 2 + bytes([1, 1, 0x11, 0]))
    head += jpeg_segment(0xc4, bytes([0x00]) + one_code + bytes([0x00, 0x10]) + one_code + bytes([0xe0]))
    blocks = (side // 8) ** 2
    head += jpeg_segment(0xda, bytes([1, 1, 0x00, 0, 0, 0])) + coded("0" * blocks)
    count = -(-blocks // ((1 << 15) - 1))  # runs of 2^14 to 2^15 - 1 blocks, as even as they come
    runs = "".join("0" + format(blocks // count + (n < blocks % count) - (1 << 14), "014b") for n in range(count))
    scan = jpeg_segment(0xda, bytes([1, 1, 0x00, 1, 63, 0])) + coded(runs)
    return head + scan * scans + b"\xff\xd9"


def case_scans(bin_dir, work):
    data = work / "data"
    scenario(bin_dir, data, "")
    cover = progressive_jpeg(4096, 20000)
    add_resources(data, {900: (PICTURE, "cover.jpg", uri("data:image/jpeg;base64,", cover))}, cover_1="res:900")
    code, out, err, seconds, peak = drive(data, bin_dir, "click newgame", "click download", "click story0",
                                          "idle", "dump")
    said = f"a cover of {len(cover) // 1024} KB; the preview answered in {seconds:.1f} s, {peak:.0f} MB at most"
    if "preview" not in out:
        return said, f"the preview did not show: {last(err)}"
    if "cannot load res:900" not in err:
        return said, "the cover was decoded"
    return said + "; the cover was refused with a warning", None


def case_corners(bin_dir, work, corners=100000):
    data = work / "data"
    scenario(bin_dir, data, """
RegGameHandler({OnStoryStart: function() {
    MAP.AddMapObject({name: 'disc', xy: MAP.GetFocus(), resid: 'res:900', scale: {x: 3, y: 3, z: 3}});
}});
""")
    turns = (2 * math.pi * n / corners for n in range(corners))
    ring = "".join(f"v {math.cos(turn):.6f} 0 {math.sin(turn):.6f}\n" for turn in turns)
    face = "f " + " ".join(str(n + 1) for n in range(corners)) + "\n"
    add_resources(data, {900: (MODEL, "disc.obj", uri("data:model/obj;base64,", (ring + face).encode()))})
    code, out, err, seconds, peak = drive(data, bin_dir, *NEW_GAME, "pass 1", "idle", "state")
    said = f"the game began in {seconds:.1f} s, {peak:.0f} MB at most"
    if "scene=bigmap" not in out:
        return said, f"the game did not begin: {last(err)}"
    if "cannot load disc.obj: its faces have too many corners" not in err:
        return said, "the face was cut into triangles"
    return said + "; the model was refused with a warning", None


def silent_mp3(seconds):
    """Silence at 44,100 Hz in two channels: frames of 1,152 samples."""
    frame = b"\xff\xfb\x90\x00" + bytes(413)
    return frame * (seconds * 44100 // 1152)


def case_sounds(bin_dir, work):
    data = work / "data"
    scenario(bin_dir, data, """
RegGameHandler({OnStoryStart: function() {
    var names = ['res:900', 'res:900:a', 'res:900:b', 'res:0900', 'res:900:c'];
    for (var i = 0; i < names.length; ++i) Control.PlaySFX(names[i]);
    console.log('PLAYED ' + names.length);
    try { Control.PlaySFX('res:901'); console.log('SECOND PLAYED'); }
    catch (e) { console.log('SECOND ' + e.message); }
}});
""")
    sound = uri("data:audio/mp3;base64,", silent_mp3(20 * 60))
    add_resources(data, {900: (SOUND, "long.mp3", sound), 901: (SOUND, "more.mp3", sound)})
    code, _, err, seconds, peak = sim(bin_dir, data, "--story", str(SCENARIO), "--turns", "0")
    second = next((line.partition("SECOND ")[2] for line in err.splitlines() if "SECOND " in line), "")
    said = f"started in {seconds:.1f} s, {peak:.0f} MB at most; the second sound: {second or 'nothing'}"
    if "PLAYED 5" not in err:
        return said, f"the script did not play: {last(err)}"
    if peak > 800:
        return said, "the sound was decoded again for another name"
    if "too much memory" not in second:
        return said, "the second sound was kept as well"
    return said, None


def blank_png(side):
    """A grey PNG that compresses to almost nothing."""
    def chunk(kind, content):
        return (len(content).to_bytes(4, "big") + kind + content +
                zlib.crc32(kind + content).to_bytes(4, "big"))
    rows = zlib.compress((b"\0" + b"\x80" * side) * side, 9)
    header = side.to_bytes(4, "big") * 2 + bytes([8, 0, 0, 0, 0])
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


def case_pictures(bin_dir, work, names=12):
    data = work / "data"
    boxes = "".join(f"    UI.MsgBox('res:900{':' + str(n) if n else ''}', 'Picture {n}');\n" for n in range(names))
    scenario(bin_dir, data, "RegGameHandler({OnStoryStart: function() {\n" + boxes + "}});\n")
    picture = blank_png(4096)
    add_resources(data, {900: (PICTURE, "big.png", uri("data:image/png;base64,", picture))})
    code, out, err, seconds, peak = drive(data, bin_dir, *NEW_GAME, "idle", "state")
    said = f"a picture of {len(picture) // 1024} KB in {names} boxes: {seconds:.1f} s, {peak:.0f} MB at most"
    if code != 0:
        return said, f"the game did not begin: {last(err)}"
    if peak > 800:
        return said, "the picture was decoded again for another name"
    return said, None


def case_title(bin_dir, work):
    data = work / "data"
    scenario(bin_dir, data, "")
    title = "Harmless" + "".join(f"\nNOTICE {n}\r\x1b[2J\x07\u2028" for n in range(200))
    add_resources(data, {}, title=title)
    code, out, err, seconds, _ = drive(data, bin_dir, "click newgame", "click download", "idle",
                                       f"shot {work / 'title.png'}", "dump")
    label = out[out.find("label", out.find("story0 ")):]
    row = label.splitlines()[0] if label else ""  # the dump gives a label's text as it stands
    said = f"the row's first line reads {row.strip()[:40]!r}..."
    if "Harmless" not in row:
        return said, f"the list did not show the scenario: {last(err)}"
    if "NOTICE 199" not in row:
        return said, "the title was drawn on lines of its own"
    return said, None


def case_pages(bin_dir, work):
    data = work / "data"
    scenario(bin_dir, data, """
RegGameHandler({OnStoryStart: function() {
    var page = 'x'.repeat(3200000);
    UI.MsgBox('', [page, page, page]);  // a refusal is the script's error, which the log shows
}});
""")
    code, out, err, seconds, peak = drive(data, bin_dir, *NEW_GAME, "idle", "state")
    said = f"{seconds:.1f} s, {peak:.0f} MB at most"
    if "scene=bigmap" not in out:
        return said, f"the game did not begin: {last(err)}"
    if "The text is too long." not in err:
        return said, "the pages were shown"
    return said + "; the script was told that the text is too long", None


CASES = {"save": case_save, "impostor": case_impostor, "import": case_import, "www": case_www,
         "settings": case_settings, "list": case_lists, "objects": case_objects, "scans": case_scans,
         "corners": case_corners, "sounds": case_sounds, "pictures": case_pictures, "title": case_title,
         "pages": case_pages}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bin", type=pathlib.Path, help="the folder of meridox-sim and meridox-drive")
    parser.add_argument("--case", action="append", choices=sorted(CASES), help="only these; all by default")
    args = parser.parse_args()
    failures, lines = [], []
    for name in args.case or CASES:
        with tempfile.TemporaryDirectory() as work:
            work = pathlib.Path(work)
            said, failure = CASES[name](args.bin.resolve(), work)
        lines.append(f"{name}: {said}" + (f" -- FAILED: {failure}" if failure else ""))
        if failure:
            failures.append(f"{name}: {failure}")
    saves.finish("\n".join(lines), failures)


if __name__ == "__main__":
    main()
