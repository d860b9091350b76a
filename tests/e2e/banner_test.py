"""Plays the scripted scenario of examples/banner with meridox-drive. usage: banner_test.py PROGRAM"""
import pathlib
import subprocess
import sys
import unittest

import replay

PROGRAM = pathlib.Path(sys.argv.pop(1)).resolve()
REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
RESOURCES = PROGRAM.parent.parent / "resources"

NEW_GAME = "click newgame; click download; click story0; click ok; click ok; click ok; proceed"
RAISE = "click system; idle; clicktext Raise the banner; proceed"
SAVE = "click system; idle; clicktext Save game; idle; click slot3; proceed"
LOAD = "click loadgame; click slot3; proceed"
END_TURN = "click run; click confirm/ok; pass 5"


class Banner(replay.DriveTest):
    program = PROGRAM

    def setUp(self):
        super().setUp()
        examples = REPOSITORY / "examples"
        subprocess.run([sys.executable, examples / "pack.py", examples / "banner", "--into", self.data_dir,
                        "--title", "The Banner", "--resources", RESOURCES], check=True, capture_output=True)

    def test_the_banner_is_raised_three_times_across_a_save_and_load(self):
        self.play(NEW_GAME, "expect Banners raised: 0 of 3", RAISE, "expect Banners raised: 1 of 3", SAVE)
        self.play(LOAD, "expect Banners raised: 1 of 3", RAISE, RAISE, "expect Banners raised: 3 of 3",
                  END_TURN, "expect The Annals", "expect Difficulty:", "expect The realm is united.")


unittest.main()
