"""The random player on screens that tempt it to stay. usage: clicker_test.py PROGRAM"""
import pathlib
import sys
import unittest

import replay

PROGRAM = pathlib.Path(sys.argv.pop(1)).resolve()

RANDOM_GAME = "click newgame; click random; idle; click ok; wait storysetting; click ok; proceed"
LEGIONS = "click info; clicktext The realm; clicktext Legions"


class Clicker(replay.DriveTest):
    program = PROGRAM

    def test_it_finds_back_out_of_a_long_list(self):
        # A full list offers a hundred widgets that only pick a row and one button that leaves; from these seeds
        # random picks alone would stay on it until the clicker called it a dead end.
        for seed in (4, 5, 19):
            with self.subTest(seed=seed):
                self.play(RANDOM_GAME, LEGIONS, "expect Legions", f"explore {seed} 400")


unittest.main()
