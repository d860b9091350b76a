#!/usr/bin/env python3
"""Runs meridox-drive's random player from the title and from each scenario, in parallel, each run with its
own data folder, until so many inputs are made. Prints the inputs made and the screens seen; exits with 1 when
a run crashed, logged an error or met a dead end, and prints how to repeat that run.

usage: clicker.py PROGRAM [--inputs N] [--per-run N] [--jobs N] [--seed S] [--minutes M] [--lang L]
"""
import argparse
import concurrent.futures
import re
import subprocess
import sys
import tempfile
import time

TITLE = ["wait start/tap"]
SCENARIO = ["wait start/tap", "click tap", "click newgame", "click history", "click story{0}", "click ok",
            "click ok", "click ok", "proceed"]
RANDOM_GAME = ["wait start/tap", "click tap", "click newgame", "click random", "idle", "click ok",
               "wait storysetting", "click ok", "proceed"]
SCENARIOS = 8


def beginnings():
    """Where the runs start, in turn: the title, a random game and every scenario."""
    yield "the title", TITLE
    yield "a random game", RANDOM_GAME
    for number in range(SCENARIOS):
        yield f"scenario {number}", [line.format(number) for line in SCENARIO]


def script_of(beginning, seed, inputs):
    return "\n".join(beginning + [f"explore {seed} {inputs}", "state"]) + "\n"


def run(program, language, where, beginning, seed, inputs, seconds):
    script = script_of(beginning, seed, inputs)
    with tempfile.TemporaryDirectory() as data_dir:
        command = [program, "--lang", language, "--seed", str(seed), "--data-dir", data_dir]
        try:
            result = subprocess.run(command, input=script, capture_output=True, text=True, timeout=seconds,
                                    check=False)
        except subprocess.TimeoutExpired:
            return where, seed, 0, 0, f"took longer than {seconds} s", script
    found = re.search(r"explored (\d+) inputs on (\d+) screens", result.stdout)
    made, screens = (int(found[1]), int(found[2])) if found else (0, 0)
    failure = None if result.returncode == 0 and found else (result.stderr.strip() or
                                                              f"exit code {result.returncode}")
    return where, seed, made, screens, failure, script


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--inputs", type=int, default=300, help="in all; 300 by default")
    parser.add_argument("--per-run", type=int, default=100, help="inputs of one run; 100 by default")
    parser.add_argument("--jobs", type=int, default=1, help="runs at once")
    parser.add_argument("--seed", type=int, default=1, help="of the first run; the others count on")
    parser.add_argument("--minutes", type=float, default=60, help="no run starts after so long")
    parser.add_argument("--lang", default="en", choices=["zh", "en", "jp", "kr"],
                        help="of the game; en by default")
    parser.add_argument("--run-seconds", type=int, default=1800, help="the most that one run may take")
    options = parser.parse_args()

    runs = []
    seed = options.seed
    starts = list(beginnings())
    for left in range(options.inputs, 0, -options.per_run):
        where, beginning = starts[(seed - options.seed) % len(starts)]
        runs.append((where, beginning, seed, min(left, options.per_run)))
        seed += 1

    deadline = time.monotonic() + options.minutes * 60
    made = screens = 0
    failures = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        def start(where, beginning, seed, inputs):
            if time.monotonic() > deadline:
                return where, seed, 0, 0, None, ""
            return run(options.program, options.lang, where, beginning, seed, inputs, options.run_seconds)

        for where, seed, inputs, seen, failure, script in pool.map(lambda job: start(*job), runs):
            made += inputs
            screens += seen
            if failure:
                failures.append((where, seed, failure, script))
                print(f"from {where}, seed {seed}: {failure}\n"
                      f"repeat with --lang {options.lang} --seed {seed} and:\n{script}", flush=True)
    print(f"{made} inputs in {len(runs)} runs, {screens} screens seen, {len(failures)} failed")
    return 1 if failures or made == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
