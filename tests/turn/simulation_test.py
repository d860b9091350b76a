"""Plays short games with meridox-sim. usage: simulation_test.py PROGRAM"""
import json
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv.pop(1)


def run(*options):
    return subprocess.run([PROGRAM, *map(str, options)], capture_output=True, text=True, check=False)


class Simulation(unittest.TestCase):
    def play(self, *options):
        result = run(*options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_the_seed_decides_the_game_and_threads_do_not(self):
        def digest(seed, threads):
            return self.play("--story", 3, "--turns", 4, "--seed", seed, "--threads", threads)["digest"]

        first = digest(5, "on")
        self.assertEqual(first, digest(5, "off"))
        self.assertNotEqual(first, digest(6, "on"))

    def test_a_year_of_war_is_fought_alike_with_and_without_threads(self):
        threaded, alone = (self.play("--story", 7, "--turns", 36, "--threads", mode) for mode in ("on", "off"))
        self.assertGreater(threaded["battles"], 0)
        self.assertEqual(threaded["digest"], alone["digest"])
        activity = threaded["activity"]
        for deed in ("developed", "research", "tactics", "stratagems"):
            self.assertGreater(activity[deed], 0, deed)

    def test_forces_that_hate_the_strongest_player_join_the_league_against_him(self):
        # In 190 the lords of the east have sworn a league against Dong Zhuo; those outside it come in.
        self.assertGreater(self.play("--story", 2, "--turns", 12, "--player", 6)["activity"]["joined"], 0)

    def test_a_saved_game_goes_on(self):
        with tempfile.TemporaryDirectory() as folder:
            saved = self.play("--story", 4, "--turns", 2, "--player", 1, "--save", f"{folder}/game")
            later = self.play("--load", f"{folder}/game", "--turns", 2, "--player", 1)
        self.assertEqual((later["turns"], later["ended"]), (2, False))
        self.assertNotEqual(saved["digest"], later["digest"])

    def test_a_loaded_game_holds_what_the_saved_one_held(self):
        with tempfile.TemporaryDirectory() as folder:
            saved = self.play("--story", 4, "--turns", 3, "--player", 1, "--save", f"{folder}/game", "--census")
            loaded = self.play("--load", f"{folder}/game", "--turns", 0, "--keep-seats", "--census")
        # The computer plans afresh at every turn, and a new script engine has not run the opening.
        rebuilt = ("ai.", "script.")
        before, after = ({name: count for name, count in census.items() if not name.startswith(rebuilt)}
                         for census in (saved["census_end"], loaded["census_open"]))
        self.assertGreater(before["hero.childrenlist"], 0)
        self.assertEqual(before, after)
        self.assertEqual(len(saved["ms_turns"]), 3)

    def test_mistakes_are_refused(self):
        self.assertEqual(run("--turns", 1).returncode, 2)
        self.assertEqual(run("--story", 3, "--keep-seats").returncode, 2)
        self.assertEqual(run("--story", 3, "--player", 999).returncode, 1)


unittest.main()
