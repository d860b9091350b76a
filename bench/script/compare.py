#!/usr/bin/env python3
"""Times each program of this folder under meridox-script, in both forms, under Debian's duktape, and under node's
interpreter (`node --jitless`) when node is installed.

The programs mean the same in all these languages, and must print the same under all of them. The figure is the least
processor time of several runs; node's start-up, the least time of an empty program, is taken off its figures. The
ratios are meridox-script's plain time over the others': below 1 it is the faster. Measure with the release build.
"""

import argparse
import resource
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).parent


def timed(command):
    """The processor seconds that a command takes, and what it prints."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime, output


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default="build/bin/meridox-script")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("programs", nargs="*", help="the names of the programs to time; all when none")
    options = parser.parse_args()
    commands = [[options.program], [options.program, "--async"], ["duk"]]
    node = shutil.which("node")
    start_up = 0.0
    if node:
        commands.append([node, "--jitless", "--require", str((HERE / "print.cjs").resolve())])
        start_up = min(timed([*commands[-1], "--eval", ""])[0] for _ in range(options.runs))

    header = f"{'seconds':10}{'plain':>8}{'waiting':>9}{'duktape':>9}{'/duk':>7}"
    print(header + (f"{'node':>8}{'/node':>7}" if node else ""))
    paths = sorted(HERE.glob("*.js"))
    if options.programs:
        paths = [path for path in paths if path.stem in options.programs]
    for path in paths:
        rounds = [[timed([*command, path]) for command in commands] for _ in range(options.runs)]
        outputs = {output for results in rounds for _, output in results}
        if len(outputs) != 1:
            sys.exit(f"{path.name} prints different results: {sorted(outputs)}")
        best = [min(seconds for seconds, _ in results) for results in zip(*rounds)]
        plain, waiting, duktape = best[:3]
        line = f"{path.stem:10}{plain:8.3f}{waiting:9.3f}{duktape:9.3f}{plain / duktape:7.2f}"
        if node:
            interpreter = max(best[3] - start_up, 1e-3)
            line += f"{interpreter:8.3f}{plain / interpreter:7.2f}"
        print(line, flush=True)


if __name__ == "__main__":
    main()
