#!/usr/bin/env python3
"""Times each program of this folder under meridox-script, in both forms, and under Debian's duktape.

The programs mean the same in both languages, and must print the same under all three. The figure is the least
processor time of several runs. Measure with the release build.
"""

import argparse
import resource
import subprocess
import sys
from pathlib import Path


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
    options = parser.parse_args()
    commands = [[options.program], [options.program, "--async"], ["duk"]]

    print(f"{'seconds':10}{'plain':>8}{'waiting':>9}{'duktape':>9}")
    for path in sorted(Path(__file__).parent.glob("*.js")):
        rounds = [[timed([*command, path]) for command in commands] for _ in range(options.runs)]
        outputs = {output for results in rounds for _, output in results}
        if len(outputs) != 1:
            sys.exit(f"{path.name} prints different results: {sorted(outputs)}")
        plain, waiting, duktape = (min(seconds for seconds, _ in results) for results in zip(*rounds))
        print(f"{path.stem:10}{plain:8.3f}{waiting:9.3f}{duktape:9.3f}")


if __name__ == "__main__":
    main()
