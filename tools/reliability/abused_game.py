#!/usr/bin/env python3
"""Plays a game whose script abuses the whole scripting API, saves it, loads it and plays on, with meridox-sim.

usage: abused_game.py BIN_DIR [--heroes 40000] [--turns 10] [--every-turn] [--api-every-turn] [--few] [--kin]
                       [--census]

The script (abuse/main.js) calls every member of every object it can reach with wrong arguments and writes
every property with wrong values when the game starts, and adds --heroes heroes. The game must play, save, load
and play on without an error. Prints the calls the script made, the mean time of a turn before the save and after
the load (to be read with the machine's load), and the tables of the two saves whose sizes differ. The saved game
is also loaded and saved again before any turn, and that record must be the saved one but for its time and camera.

With --census, meridox-sim counts what every container of the game holds; the tool prints the counts that differ
between the game as it was saved and as it was loaded, before any turn, and fails if any does but those that a load
rebuilds on purpose (REBUILT). It also plays the
same game for twice as many turns without a save, and prints the mean and the longest turn of its second half
beside those of the turns after the load, and how many times as long the turns after the load took.
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

import saves

HERE = pathlib.Path(__file__).resolve().parent
PACK = HERE.parents[1] / "examples" / "pack.py"
SCENARIO = 1001
# Counts that a loaded game rebuilds on purpose: the computer's plans, made afresh at every turn, the memory of a
# script engine that has not yet run the opening, and the ids of the tasks finished in the last turn, which are held
# back until the next one and free again in a loaded game.
REBUILT = {"ai.enemy_attack_armylist", "ai.enemy_sheshilist", "ai.my_attack_armylist", "ai.my_defend_armylist",
           "ai.sb_attacktargetlist", "script.containers", "script.heap_bytes", "table.tasks_deleting"}
# What saving stamps on a game: the time of the save, the time played, and the tile under the camera.
STAMPED = {"lasttime", "totaltime", "cam_xy"}


def read_game(path):
    return saves.decode(pathlib.Path(path).read_text(encoding="ascii"))


def table_sizes(path):
    game = read_game(path)
    return {name: len(table) for name, table in game.items() if isinstance(table, (list, dict))}


def changed_members(first, second, path=""):
    """The paths of the members whose values differ between two records, at most a few."""
    if isinstance(first, dict) and isinstance(second, dict):
        found = []
        for name in sorted(set(first) | set(second)):
            found += changed_members(first.get(name), second.get(name), f"{path}/{name}")
        return found[:10]
    if isinstance(first, list) and isinstance(second, list) and len(first) == len(second):
        return [change for one, other in zip(first, second) for change in changed_members(one, other, path)][:10]
    return [] if first == second else [path]


def resaved_differs(saved, resaved):
    """What a game loaded and saved again, before any turn, changed of the saved record."""
    first, second = read_game(saved), read_game(resaved)
    for game in (first, second):
        for name in STAMPED:
            game.pop(name, None)
    return changed_members(first, second)


def differing(first, second):
    return {name: [first.get(name), second.get(name)] for name in sorted(set(first) | set(second))
            if first.get(name) != second.get(name)}


def play(program, folder, arguments):
    run = subprocess.run([program, "--data-dir", folder, "--verbose", *arguments], capture_output=True,
                         text=True, errors="replace")
    calls = re.search(r"ABUSE calls=(\d+)", run.stderr)
    a_turn = re.findall(r"ABUSE turn calls=(\d+)", run.stderr)
    summary = json.loads(run.stdout) if run.stdout.strip() else {}
    if a_turn:
        summary["calls_a_turn"] = int(a_turn[-1])
    last = run.stderr.strip().splitlines()[-1:] or ["no output"]
    failure = None if run.returncode == 0 else f"exit code {run.returncode}, after: {last[0]}"
    return summary, int(calls.group(1)) if calls else None, failure


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("bin", type=pathlib.Path, help="the folder of meridox-sim")
    options.add_argument("--heroes", type=int, default=40000)
    options.add_argument("--turns", type=int, default=10)
    options.add_argument("--every-turn", action="store_true", help="the script looks its records over every turn")
    options.add_argument("--api-every-turn", action="store_true",
                         help="every turn, call and write the members of a few objects of each kind with each wrong "
                         "value once, and log each result as JSON")
    options.add_argument("--few", action="store_true",
                         help="call only the functions of Story, MAP and Control, a few times with each value")
    options.add_argument("--kin", action="store_true",
                         help="the heroes name each other, and their other fields are all wrong")
    options.add_argument("--census", action="store_true",
                         help="compare the containers of the saved and the loaded game")
    args = options.parse_args()
    program = args.bin / "meridox-sim"

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        script, data = work / "abuse", work / "data"
        script.mkdir()
        prelude = "".join(f"var {name} = {str(value).lower()};\n" for name, value in
                          (("HEROES", args.heroes), ("EVERY_TURN", args.every_turn), ("FEW", args.few),
                           ("KIN", args.kin), ("API_EVERY_TURN", args.api_every_turn)))
        (script / "main.js").write_text(prelude + (HERE / "abuse" / "main.js").read_text(encoding="utf-8"))
        subprocess.run([sys.executable, PACK, script, "--into", data, "--sid", str(SCENARIO), "--resources",
                        args.bin.parent / "resources"], check=True, capture_output=True)

        census = ["--census"] if args.census else []
        before, calls, failed = play(program, data, ["--story", str(SCENARIO), "--turns", str(args.turns),
                                                     "--save", str(work / "before.dat"), *census])
        failures = [f"before the save: {failed}"] if failed else []
        after = {}
        if (work / "before.dat").exists():
            # The script gives forces to players; the loaded game must keep them to be the same game.
            after, _, failed = play(program, data, ["--load", str(work / "before.dat"), "--turns", str(args.turns),
                                                    "--save", str(work / "after.dat"), "--keep-seats", *census])
            failures += [f"after the load: {failed}"] if failed else []
            _, _, failed = play(program, data, ["--load", str(work / "before.dat"), "--turns", "0",
                                                "--save", str(work / "resaved.dat"), "--keep-seats"])
            failures += [f"saving the loaded game again: {failed}"] if failed else []
            if (work / "resaved.dat").exists():
                resaved = resaved_differs(work / "before.dat", work / "resaved.dat")
                failures += [f"the game loaded and saved again differs in {', '.join(resaved)}"] if resaved else []
        else:
            failures.append("the game was not saved")

        changed = {}
        if (work / "after.dat").exists():
            first, second = table_sizes(work / "before.dat"), table_sizes(work / "after.dat")
            changed = {name: [first.get(name), second.get(name)] for name in sorted(set(first) | set(second))
                       if first.get(name) != second.get(name)}
        summary = {"calls": calls, "heroes": args.heroes, "turns": args.turns, "ms_before": before.get("ms_mean"),
                   "ms_after": after.get("ms_mean"), "ms_max_after": after.get("ms_max"), "tables_changed": changed}
        if "calls_a_turn" in before:
            summary["calls_a_turn"] = before["calls_a_turn"]
        if args.census and after:
            differs = differing(before.get("census_end", {}), after.get("census_open", {}))
            summary["census_differs_at_load"] = differs
            grown = sorted(set(differs) - REBUILT)
            failures += [f"the loaded game differs from the saved one in {', '.join(grown)}"] if grown else []
            summary["census_differs_after_turns"] = differing(before["census_end"], after.get("census_end", {}))
            straight, _, failed = play(program, data, ["--story", str(SCENARIO), "--turns", str(2 * args.turns),
                                                       *census])
            failures += [f"without a save: {failed}"] if failed else []
            later = straight.get("ms_turns", [])[args.turns:]
            summary["ms_later_without_save"] = sum(later) / len(later) if later else None
            summary["ms_later_max_without_save"] = max(later) if later else None
            if later and after.get("ms_mean") and after.get("ms_max"):
                summary["after_load_over_without_save"] = {
                    "mean": after["ms_mean"] / summary["ms_later_without_save"], "max": after["ms_max"] / max(later)}
            summary["census_differs_from_straight"] = differing(straight.get("census_end", {}),
                                                                after.get("census_end", {}))
        saves.finish(json.dumps(summary), failures)


main()
