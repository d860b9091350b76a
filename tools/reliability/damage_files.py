#!/usr/bin/env python3
"""Damages the files of a data folder and starts meridox-drive on it: each run truncates, flips bytes in,
fills with garbage, empties or swells one or more of the player's files (saves, settings, custom heroes, the
scenario index, scenarios, the patch, packs, history). Start-up must go on to the main menu and the load list;
every damaged file that the game could not read must be kept beside it as "NAME.damaged", never deleted; and
the player must have been told of each by name. Prints the figures; exits with 1 at the first failure, and says
how to repeat it.

usage: damage_files.py PROGRAM [--runs N] [--jobs N] [--seed S]
"""
import argparse
import concurrent.futures
import pathlib
import random
import shutil
import subprocess
import tempfile
import threading
import time

import saves

MAKE = ["wait start/tap", "click tap", "click newgame", "click history", "click story3", "click ok", "click ok",
        "click ok", "proceed", "click system", "idle", "clicktext Save game", "idle", "click slot1", "proceed",
        "click run", "proceed", "state"]
TARGETS = ["save_0.dat", "save_1.dat", "settings.json", "customheros.dat", "storyindex.dat", "story_3.dat",
           "story_5.dat", "res_pack_1.dat", "storypatch.dat", "playerheros.dat", "record/3-1.dat"]
SECONDS = 240


def truncate(data, rng):
    return data[:rng.randrange(len(data))] if data else b""


def flip(data, rng):
    data = bytearray(data or b"x")
    for _ in range(rng.randint(1, 8)):
        data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
    return bytes(data)


def garbage(_, rng):
    return bytes(rng.randrange(256) for _ in range(rng.randint(1, 4096)))


def empty(*_):
    return b""


def huge(data, rng):
    return (data or b"x") * (1 + (300 << 20) // max(1, len(data or b"x")))  # past the largest file read


DAMAGES = {"truncate": truncate, "flip": flip, "garbage": garbage, "empty": empty, "huge": huge}


def drive(program, folder, script, seed):
    return subprocess.run([program, "--lang", "en", "--seed", str(seed), "--data-dir", folder], input=script,
                          capture_output=True, text=True, timeout=SECONDS, check=False)


def prepare(program, folder):
    """A data folder with a game in slots 0 and 1, a scenario patch and a history file."""
    (pathlib.Path(folder) / "settings.json").write_text('{"auto_save":3}')  # so that slot 0 holds a game
    result = drive(program, folder, "\n".join(MAKE) + "\n", 1)
    if "scene=bigmap" not in result.stdout:
        raise SystemExit(f"cannot prepare a data folder: {result.stderr[-600:]}")
    story = (pathlib.Path(folder) / "story_3.dat").read_text()
    for name in ["storypatch.dat", "record/3-1.dat"]:
        (pathlib.Path(folder) / name).parent.mkdir(exist_ok=True)
        (pathlib.Path(folder) / name).write_text(story)  # something that reads; what it holds matters little


def told_of(output, name):
    return f"The file {name} is damaged" in output


def run_once(program, pristine, rng, number):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(pristine, folder, dirs_exist_ok=True)
        chosen = rng.sample(TARGETS, rng.choice([1, 1, 1, 2, 3]))
        damages = {}
        for name in chosen:
            path = pathlib.Path(folder) / name
            kind = rng.choice(list(DAMAGES))
            damaged = DAMAGES[kind](path.read_bytes() if path.exists() else b"", rng)
            path.write_bytes(damaged)
            damages[name] = (kind, damaged)
        # Whatever covers the title is dumped before the tap, and the load list after it.
        script = "wait start\nidle\ndump\nproceed\nwait start/tap\nclick tap\nclick loadgame\nidle\ndump\n"
        try:
            result = drive(program, folder, script, number)
        except subprocess.TimeoutExpired:
            return f"froze with {chosen}", damages
        said = result.stdout
        if result.returncode != 0 or "saveload" not in said:
            return f"did not reach the load list with {chosen}: {result.stderr.strip()[-600:]}", damages
        for name, (kind, damaged) in damages.items():
            path = pathlib.Path(folder) / name
            kept = path.with_name(path.name + ".damaged")
            if kept.exists():
                if kept.read_bytes() != damaged:
                    return f"{name} ({kind}) was kept changed", damages
                if not told_of(said, name):
                    return f"{name} ({kind}) was set aside without a word", damages
            elif not path.exists() and damaged:
                return f"{name} ({kind}) is gone", damages
        return None, damages


def job(program, pristine, seed, runs, stop, tally):
    rng = random.Random(seed)
    for number in range(runs):
        if stop.is_set():
            return None
        failure, damages = run_once(program, pristine, rng, seed * 100000 + number)
        with tally["lock"]:
            tally["runs"] += 1
            tally["files"] += len(damages)
            for kind, _ in damages.values():
                tally[kind] = tally.get(kind, 0) + 1
        if failure:
            stop.set()
            return f"job seed {seed}, run {number + 1}: {failure}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=20, help="in all; 20 by default")
    parser.add_argument("--jobs", type=int, default=1, help="at once")
    parser.add_argument("--seed", type=int, default=1, help="of the first job; the others count on")
    args = parser.parse_args()

    began = time.time()
    stop = threading.Event()
    tally = {"lock": threading.Lock(), "runs": 0, "files": 0}
    with tempfile.TemporaryDirectory() as pristine:
        prepare(args.program, pristine)
        share = saves.shares(args.runs, args.jobs)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            failures = [f for f in pool.map(
                lambda n: job(args.program, pristine, args.seed + n, share[n], stop, tally),
                range(args.jobs)) if f]
    kinds = ", ".join(f"{kind} {tally[kind]}" for kind in DAMAGES if kind in tally)
    saves.finish(f"{tally['runs']} runs with {tally['files']} damaged files ({kinds}) in {time.time() - began:.0f} s; "
                 f"{len(failures)} failed", failures)


if __name__ == "__main__":
    main()
