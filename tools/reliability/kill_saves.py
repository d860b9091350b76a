#!/usr/bin/env python3
"""Kills meridox-drive at random moments while it saves: into a slot of the save dialog and, at the end of
every turn, the autosave. Each job keeps one data folder from kill to kill. After each kill every slot that held
a game still holds a whole one (the old or the new), no file is set aside, and at the next start the game has
removed what the cut-short write left and reaches the map with no question. Prints the figures; exits with 1
at the first failure, and says how to repeat it.

usage: kill_saves.py PROGRAM [--kills N] [--jobs N] [--seed S] [--window SECONDS]
"""
import argparse
import concurrent.futures
import pathlib
import random
import subprocess
import tempfile
import threading
import time

import saves

OPENING = ["wait start/tap", "click tap", "click newgame", "click history", "click story3", "click ok",
           "click ok", "click ok", "proceed", "state"]
SAVE_INTO = "click system; idle; clicktext Save game; idle; click slot{0}; proceed"
END_TURN = "click run; proceed"
ROUNDS = 40  # more than a kill lets it reach
START_SECONDS = 240  # to reach the map on a loaded machine


def script():
    lines = list(OPENING)
    for round_ in range(ROUNDS):
        lines += SAVE_INTO.format(1 + round_ % 3).split("; ") + END_TURN.split("; ")
    return "\n".join(lines) + "\n"


def kill_once(program, folder, rng, window):
    """One run, killed at a random moment after it reaches the map. The failure, or None, and whether the
    kill caught a write in the act."""
    before = saves.games_in(folder)
    left_before = saves.leftovers(folder)
    settings = pathlib.Path(folder) / "settings.json"
    if not settings.exists():
        settings.write_text('{"auto_save":3}')  # at every turn
    launched = time.time()
    game = subprocess.Popen([program, "--lang", "en", "--seed", str(rng.randrange(1 << 30)), "--data-dir",
                             folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
    timer = threading.Timer(START_SECONDS, game.kill)
    timer.start()
    try:
        game.stdin.write(script())
        game.stdin.close()
        line = game.stdout.readline()
        if "scene=bigmap" not in line:
            game.kill()
            game.wait()
            return f"the map never came: {game.stderr.read().strip()[-600:]}", False
        stale = [p for p in left_before if p.exists() and p.stat().st_mtime < launched]
        if stale:
            game.kill()
            game.wait()
            return f"left from the last kill and not removed: {stale}", False
        time.sleep(rng.uniform(0, window))
        game.kill()
        game.wait()
    finally:
        timer.cancel()
    after = saves.games_in(folder)
    lost = [slot for slot in before if slot not in after]
    if lost:
        return f"slots {lost} no longer hold a whole game", False
    if saves.set_aside(folder):
        return f"files were set aside: {saves.set_aside(folder)}", False
    return None, bool(saves.leftovers(folder))


def job(program, seed, kills, window, stop):
    rng = random.Random(seed)
    caught = done = 0
    with tempfile.TemporaryDirectory() as folder:
        for number in range(kills):
            if stop.is_set():
                break
            failure, in_the_act = kill_once(program, folder, rng, window)
            if failure:
                stop.set()
                return done, caught, f"job seed {seed}, kill {number + 1}: {failure}"
            done += 1
            caught += in_the_act
            print(f"job {seed}: {done} kills, {caught} in the middle of a write", flush=True)
    return done, caught, None


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=20, help="in all; 20 by default")
    parser.add_argument("--jobs", type=int, default=1, help="at once, each with its own data folder")
    parser.add_argument("--seed", type=int, default=1, help="of the first job; the others count on")
    parser.add_argument("--window", type=float, default=6, help="the kill comes so many seconds after the "
                        "map at most; 6 by default")
    args = parser.parse_args()

    began = time.time()
    stop = threading.Event()
    share = saves.shares(args.kills, args.jobs)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda n: job(args.program, args.seed + n, share[n], args.window, stop),
                                range(args.jobs)))
    done = sum(r[0] for r in results)
    caught = sum(r[1] for r in results)
    failures = [r[2] for r in results if r[2]]
    saves.finish(f"{done} kills in {time.time() - began:.0f} s, {caught} of them in the middle of a write; "
                 f"{len(failures)} failed", failures)


if __name__ == "__main__":
    main()
