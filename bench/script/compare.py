#!/usr/bin/env python3
"""Times each program of this folder under meridox-script, in both forms, under Debian's duktape, and under node's
interpreter (`node --jitless`) when node is installed; with --before, also under an older meridox-script.

The programs mean the same in all these languages, and must print the same under all of them. Each program is
repeated in one file until the fastest engine takes at least --seconds over it, so that no engine's start-up weighs;
the start-up of each, the time of an empty program, is taken off its figures all the same. The engines take turns,
and the figure is the least processor time of --runs rounds. The ratios are meridox-script's plain time over the
others': below 1 it is the faster. Measure with the release build.
"""

import argparse
import math
import os
import resource
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).parent


def timed(command):
    """The processor seconds that a command takes, and what it prints."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime, output


def engines(options):
    """Each engine's name and command, the one measured first."""
    found = {"plain": [options.program], "waiting": [options.program, "--async"]}
    if options.before:
        found["before"] = [options.before]
    found["duktape"] = ["duk"]
    node = shutil.which("node")
    if node:
        found["node"] = [node, "--jitless", "--require", str((HERE / "print.cjs").resolve())]
    return found


def start_ups(commands, folder, runs):
    """The least time of an empty program under each engine."""
    empty = folder / "empty.js"
    empty.write_text("")
    return {name: min(timed([*command, empty])[0] for _ in range(runs)) for name, command in commands.items()}


def repeated(path, folder, seconds, commands, start_up):
    """The program repeated in one file often enough that the fastest engine takes at least so long."""
    text = path.read_text()
    file = folder / path.name

    def spent(name, times):
        file.write_text(text * times)
        return timed([*commands[name], file])[0] - start_up[name]

    # A single run takes longer than the best of several: aim beyond the mark.
    aim = seconds * 1.25
    times = 1
    once = {name: spent(name, times) for name in commands}
    fastest = min(once, key=once.get)
    taken = once[fastest]
    while taken < aim:
        times = math.ceil(times * min(max(aim / max(taken, 1e-3), 1.2), 8))
        taken = spent(fastest, times)
    file.write_text(text * times)
    return file, times


def taking_turns(commands, file, first):
    """One round of all the engines, beginning with the given one, so that none always runs first and after the
    same engine: in rounds that always began with the plain form, it came out up to half again slower than the
    waiting form of the same build. The results are in the order of the commands."""
    order = [(first + offset) % len(commands) for offset in range(len(commands))]
    results = {index: timed([*commands[index], file]) for index in order}
    return [results[index] for index in range(len(commands))]


def load():
    return "{:.1f} {:.1f} {:.1f}".format(*os.getloadavg())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default="build/bin/meridox-script")
    parser.add_argument("--before", help="an older meridox-script to time beside it")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=0.5)
    parser.add_argument("programs", nargs="*", help="the names of the programs to time; all when none")
    options = parser.parse_args()
    commands = engines(options)
    others = [name for name in commands if name not in ("plain", "waiting")]

    paths = sorted(HERE.glob("*.js"))
    if options.programs:
        paths = [path for path in paths if path.stem in options.programs]
    print(f"load average at the start: {load()}")
    header = f"{'seconds':11}{'times':>6}" + "".join(f"{name:>9}" for name in commands)
    print(header + "".join(f"{'/' + name[:4]:>7}" for name in others))
    ratios = {name: [] for name in others}
    with tempfile.TemporaryDirectory() as directory:
        folder = Path(directory)
        start_up = start_ups(commands, folder, options.runs)
        for path in paths:
            file, times = repeated(path, folder, options.seconds, commands, start_up)
            rounds = [taking_turns(list(commands.values()), file, first) for first in range(options.runs)]
            outputs = {output for results in rounds for _, output in results}
            if len(outputs) != 1:
                sys.exit(f"{path.name} prints different results: {sorted(outputs)}")
            best = {
                name: max(min(seconds for seconds, _ in results) - start_up[name], 1e-3)
                for name, results in zip(commands, zip(*rounds))
            }
            line = f"{path.stem:11}{times:6}" + "".join(f"{best[name]:9.3f}" for name in commands)
            for name in others:
                ratios[name].append(best["plain"] / best[name])
                line += f"{ratios[name][-1]:7.2f}"
            print(line, flush=True)
    if len(paths) > 1:
        means = "".join(f"{math.exp(sum(map(math.log, r)) / len(r)):7.2f}" for r in ratios.values())
        print(f"{'geometric mean':{11 + 6 + 9 * len(commands)}}{means}")
    print(f"load average at the end: {load()}")


if __name__ == "__main__":
    main()
