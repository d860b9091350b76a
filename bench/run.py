#!/usr/bin/env python3
"""Builds and runs every benchmark in the release build, the computer's turns of scenario 8 in meridox-sim
with threads and without, and the rebuild after a change to a rule file, and prints each figure against its limit. Exits with 1 when a
figure is over its limit. The raw results are kept in build/bench/.

usage: bench/run.py [--jobs N] [--only NAME...] [--no-build] [--no-rebuild]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
OUT = BUILD / "bench"
PROGRAMS = ["tasks", "labels", "scene", "paths", "saves", "map", "list", "front_end"]
SIM_TURNS = 120
SIM_SEED = 9001
RULE_FILE = ROOT / "src/rules/formulas/battle_damage.cpp"


class Figure:
    """One line of the table: a figure, its unit, what it was before and the most it may be."""

    def __init__(self, name, unit, limit=None, before=None):
        self.name, self.unit, self.limit, self.before = name, unit, limit, before
        self.values = []

    def text(self):
        if not self.values:
            return "not measured"
        low, high = min(self.values), max(self.values)
        return f"{low:.3g}" if low == high else f"{low:.3g}-{high:.3g}"

    def holds(self):
        return self.limit is None or not self.values or max(self.values) <= self.limit


def figures():
    return {
        "save": Figure("a save holds the main thread", "ms", 30, "1.9-2.9"),
        "load": Figure("a load", "ms", 300, "32-36"),
        "new": Figure("a new game", "ms"),
        "startup": Figure("start-up with one save", "ms"),
        "path": Figure("a path between neighbouring cities", "ms", 0.1, "0.020"),
        "labels": Figure("300 moving labels, a frame", "ms", 16, "5.8"),
        "pan": Figure("panning, a frame", "ms", None, "8.6-10"),
        "summary": Figure("summary mode, a frame", "ms", None, "5.4"),
        "open": Figure("map ready", "s", None, "0.94"),
        "season": Figure("change of season", "s", None, "0.69"),
        "battle": Figure("24 armies and ten fires, a frame", "ms", None, "10.5-10.8"),
        "pan_4": Figure("panning, a frame, 4 render threads", "ms", 16, "20.5"),
        "summary_4": Figure("summary mode, a frame, 4 render threads", "ms", 10, "12.5"),
        "battle_4": Figure("24 armies and ten fires, 4 render threads", "ms", 16, "19.7"),
        "screenshot": Figure("a screenshot of the map", "ms"),
        "title": Figure("the title after the splashes, slowest of 3", "s", 1.5),
        "title_mean": Figure("the title after the splashes, mean of 3", "s", 1.5),
        "late_turn": Figure("a late turn, beyond what is prescribed", "s", 1),
        "late_frame": Figure("a late turn, the longest frame", "ms", 100),
        "late_frame_cpu": Figure("a late turn, the longest frame's CPU time", "ms"),
        "ai_mean": Figure("the computer's turn, scenario 8, mean", "ms", 12),
        "ai_max": Figure("the computer's turn, scenario 8, longest", "ms", 50),
        "ai_alone": Figure("the same without threads, mean", "ms"),
        "ai_gain": Figure("the same, with threads against without", "x", 1),
        "ai_cpu": Figure("the computer's turn, processor time", "ms"),
        "ai_cpu_alone": Figure("the same processor time without threads", "ms"),
        "ai_cpu_gain": Figure("processor time, threads against none", "x", 1.5),
        "ai_memory": Figure("the computer's turns, scenario 8, memory", "MB", 150),
        "rebuild": Figure("a changed rule file rebuilt and linked", "s", 15),
    }


def ms(entry, key="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry[key] * scale


# Which figures a benchmark's entry gives, by the start of its name: one of its times in milliseconds, or one of
# its counters as it stands, with a scale.
ENTRIES = [
    (r"save/", "save", "cpu_time", 1), (r"load/", "load", "real_time", 1),
    (r"newGame/", "new", "real_time", 1), (r"startUp/", "startup", "real_time", 1),
    (r"pathBetweenNeighbouringCities", "path", "real_time", 1),
    (r"movingLabels", "labels", "real_time", 1), (r"Pan/summary", "summary", "real_time", 1),
    (r"Pan/(?!summary)", "pan", "real_time", 1), (r"OpenMap", "open", "real_time", 1e-3),
    (r"ChangeSeason", "season", "real_time", 1e-3), (r"Battle", "battle", "real_time", 1),
    (r"Screenshot", "screenshot", "real_time", 1),
    (r"TitleAfterSplashes", "title", "slowest_round_s", 1),
    (r"TitleAfterSplashes", "title_mean", "real_time", 1e-3),
    (r"LateTurn", "late_turn", "beyond_s", 1), (r"LateTurn", "late_frame", "longest_frame_ms", 1),
    (r"LateTurn", "late_frame_cpu", "longest_frame_cpu_ms", 1),
]
TIMES = ("real_time", "cpu_time")


def build(targets, jobs):
    subprocess.run(["cmake", "--preset", "release", "--log-level=WARNING"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "build", f"-j{jobs}", "--target", *targets], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


# The frames again on as many render threads as a player's laptop has cores.
LAPTOP_THREADS = 4
LAPTOP_ENTRIES = [(r"Pan/summary", "summary_4"), (r"Pan/(?!summary)", "pan_4"), (r"Battle", "battle_4")]


def run_benchmark(program, table, render_threads=None):
    name = program if render_threads is None else f"{program}_{render_threads}"
    out = OUT / f"{name}.json"
    environment = dict(os.environ)
    if render_threads is not None:
        environment["LP_NUM_THREADS"] = str(render_threads)
    command = [BUILD / "bin" / f"{program}_bench", f"--benchmark_out={out}", "--benchmark_out_format=json"]
    if render_threads is not None:
        command.append("--benchmark_filter=Pan|Battle")
    with open(OUT / f"{name}.txt", "w") as console:
        subprocess.run(command, check=True, stdout=console, stderr=console, env=environment)
    entries = ENTRIES if render_threads is None else \
        [(pattern, key, "real_time", 1) for pattern, key in LAPTOP_ENTRIES]
    for entry in json.loads(out.read_text())["benchmarks"]:
        for pattern, key, value_key, scale in entries:
            if re.match(pattern, entry["name"]):
                value = ms(entry, value_key) if value_key in TIMES else entry[value_key]
                table[key].values.append(value * scale)


def simulate(threads):
    command = ["/usr/bin/time", "-f", "peak_kb=%M", BUILD / "bin/meridox-sim", "--story", "8",
               "--turns", str(SIM_TURNS), "--seed", str(SIM_SEED), "--threads", threads]
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    (OUT / f"sim_{threads}.txt").write_text(result.stdout + result.stderr)
    report = json.loads(next(line for line in reversed(result.stdout.splitlines()) if line.startswith("{")))
    return report, int(re.search(r"peak_kb=(\d+)", result.stderr)[1]) / 1024


def run_simulation(table):
    """Threads must change nothing but the time."""
    threaded, peak_mb = simulate("on")
    alone, _ = simulate("off")
    if threaded["digest"] != alone["digest"]:
        raise RuntimeError(f"threads changed the game: {threaded['digest']} against {alone['digest']}")
    table["ai_mean"].values.append(threaded["ms_mean"])
    table["ai_max"].values.append(threaded["ms_max"])
    table["ai_alone"].values.append(alone["ms_mean"])
    table["ai_gain"].values.append(threaded["ms_mean"] / alone["ms_mean"])
    table["ai_cpu"].values.append(threaded["cpu_ms_mean"])
    table["ai_cpu_alone"].values.append(alone["cpu_ms_mean"])
    table["ai_cpu_gain"].values.append(threaded["cpu_ms_mean"] / alone["cpu_ms_mean"])
    table["ai_memory"].values.append(peak_mb)


def time_rebuild(table, jobs):
    """With the compiler cache off, so that the file is compiled indeed."""
    os.utime(RULE_FILE)
    environment = dict(os.environ, CCACHE_DISABLE="1")
    start = time.monotonic()
    subprocess.run(["cmake", "--build", "build", f"-j{jobs}", "--target", "meridox"], cwd=ROOT,
                   env=environment, check=True, stdout=subprocess.DEVNULL)
    table["rebuild"].values.append(time.monotonic() - start)


def machine():
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), "unknown")
    memory = next(line.split()[1] for line in open("/proc/meminfo") if line.startswith("MemTotal"))
    return (f"{os.cpu_count()} cores ({cpu}), {int(memory) / 1024 / 1024:.1f} GB, "
            f"load {os.getloadavg()[0]:.1f} at the start")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=3, help="for building; 3 by default")
    parser.add_argument("--only", nargs="+", choices=PROGRAMS + ["sim"], help="these programs alone")
    parser.add_argument("--no-build", action="store_true", help="use what is built")
    parser.add_argument("--no-rebuild", action="store_true", help="do not time the rebuild")
    options = parser.parse_args()

    programs = options.only or PROGRAMS + ["sim"]
    if not options.no_build:
        build([f"{name}_bench" if name != "sim" else "meridox-sim" for name in programs] + ["meridox"],
              options.jobs)
    OUT.mkdir(parents=True, exist_ok=True)
    print(machine(), flush=True)
    table = figures()
    for program in programs:
        print(f"running {program}", flush=True)
        run_simulation(table) if program == "sim" else run_benchmark(program, table)
        if program == "map":
            run_benchmark(program, table, LAPTOP_THREADS)
    if not options.no_rebuild and not options.only:
        time_rebuild(table, options.jobs)

    print(f"\n{'figure':<46} {'measured':>12} {'before':>10} {'limit':>7}")
    for figure in table.values():
        if not figure.values:
            continue
        limit = "-" if figure.limit is None else f"{figure.limit:g}"
        mark = "" if figure.holds() else "  OVER"
        print(f"{figure.name + ' (' + figure.unit + ')':<46} {figure.text():>12} {figure.before or '-':>10} "
              f"{limit:>7}{mark}")
    print(f"load {os.getloadavg()[0]:.1f} at the end")
    return 0 if all(figure.holds() for figure in table.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
