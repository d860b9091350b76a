"""Plays the real application with meridox-drive. usage: games_test.py PROGRAM [TEST...]"""
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv.pop(1)

TITLE = "wait start/tap; click tap"
CAO_CAO_IN_194 = "click newgame; click history; click story3; click ok; click ok; click ok; proceed"
CHENLIU = "tap 114 74; idle"
END_TURN = "click run; proceed"


class Game(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.data_dir = folder.name

    def play(self, *steps):
        """Starts the application afresh, and gives the lines that it prints."""
        result = subprocess.run([PROGRAM, "--lang", "en", "--seed", "1", "--data-dir", self.data_dir],
                                input="\n".join((TITLE, *steps)).replace("; ", "\n"),
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.splitlines()


class Campaign(Game):
    def test_orders_are_given_and_the_game_goes_on_after_a_restart(self):
        develop = "clicktext City; idle; clicktext Develop; idle; click any_plot; click kaifa/ok; proceed"
        march = ("clicktext Military; idle; clicktext March out; idle; click war/officers; click list/row0; "
                 "click list/ok; click war/ok; pass 1; tap 118 72; pass 3; clicktext Stand by; proceed")
        saved = self.play(CAO_CAO_IN_194, CHENLIU, develop, CHENLIU, march, "expect 's army",
                          END_TURN, END_TURN, END_TURN, "expect Year 194, Early Month 7",
                          "click system; idle; clicktext Save game; idle; click slot3; proceed; state")
        loaded = self.play("click loadgame; click slot3; proceed; state", END_TURN)
        self.assertEqual(saved, loaded)


class RandomGame(Game):
    def test_is_dealt_and_played(self):
        before, after = self.play("click newgame; click random; idle; click ok; wait storysetting; click ok",
                                  "proceed; state", END_TURN, "state")
        self.assertNotEqual(before, after)


unittest.main()
