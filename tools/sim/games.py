#!/usr/bin/env python3
"""Plays many computer games with meridox-sim, across every scenario and many seeds, in parallel, with the
check of the game's caches after every turn. Prints each game that logged an error or found an
inconsistency, with how to repeat it, and a summary; exits with 1 when any did, or crashed.

usage: games.py PROGRAM [--games N] [--turns T] [--jobs N] [--seed S] [--run-seconds S]
"""
import argparse
import concurrent.futures
import json
import subprocess
import sys
import time

SCENARIOS = range(1, 9)


def play(program, story, seed, turns, seconds):
    command = [program, "--story", str(story), "--seed", str(seed), "--turns", str(turns)]
    started = time.monotonic()
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=seconds, check=False)
    except subprocess.TimeoutExpired:
        return command, None, [f"took longer than {seconds} s"], time.monotonic() - started
    findings = [line for line in result.stderr.splitlines() if line.startswith("inconsistent: ")]
    try:
        report = json.loads(result.stdout.strip().splitlines()[-1])
    except (IndexError, ValueError):
        return command, None, [result.stderr.strip()[-2000:] or f"exit code {result.returncode}"], 0
    # The consistency check's findings, stale caches among them, count among the errors.
    errors = report["errors"] - len(findings)
    problems = findings[:5] + ([f"{errors} errors in the log"] if errors else [])
    if result.returncode not in (0, 1) or (result.returncode == 1 and not problems):
        problems.append(f"exit code {result.returncode}")
    report["inconsistencies"] = len(findings)
    report["log_errors"] = errors
    return command, report, problems, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--games", type=int, default=8, help="in all; 8 by default, one a scenario")
    parser.add_argument("--turns", type=int, default=36, help="of each game; 36, a year, by default")
    parser.add_argument("--jobs", type=int, default=4, help="games at once; 4 by default, and at most 4")
    parser.add_argument("--seed", type=int, default=1, help="of the first game; the others count on")
    parser.add_argument("--run-seconds", type=int, default=3600, help="the most that one game may take")
    options = parser.parse_args()

    games = [(SCENARIOS[n % len(SCENARIOS)], options.seed + n) for n in range(options.games)]
    started = time.monotonic()
    turns = inconsistencies = errors = failed = 0
    with concurrent.futures.ThreadPoolExecutor(min(options.jobs, 4)) as pool:
        plays = pool.map(lambda game: play(options.program, *game, options.turns, options.run_seconds), games)
        for command, report, problems, _ in plays:
            if report:
                turns += report["turns"]
                inconsistencies += report["inconsistencies"]
                errors += report["log_errors"]
            if problems:
                failed += 1
                print(f"{' '.join(command[1:])}:\n  " + "\n  ".join(problems), flush=True)
    minutes = (time.monotonic() - started) / 60
    print(f"{len(games)} games, {turns} turns in {minutes:.1f} minutes: {inconsistencies} inconsistencies, "
          f"{errors} errors, {failed} games failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
