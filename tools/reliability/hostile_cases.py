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
"""
import argparse
import http.server
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time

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


CASES = {"save": case_save, "impostor": case_impostor, "import": case_import, "www": case_www,
         "settings": case_settings, "list": case_lists}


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
