"""What outlives the application: settings, and saves loaded again and again.
usage: restarts_test.py PROGRAM [TEST...]"""
import re
import sys
import unittest

import replay

PROGRAM = sys.argv.pop(1)

TITLE = "wait start/tap; click tap; idle"
CAO_CAO_IN_194 = "click newgame; click history; click story3; click ok; click ok; click ok; proceed"
SAVE_TO_SLOT_3 = "click system; idle; clicktext Save game; idle; click slot3; proceed"
BACK_TO_THE_MENU = "click system; idle; clicktext Quit; idle; proceed; wait newgame; idle; state"
LOAD_SLOT_3 = "click loadgame; click slot3; proceed; state"


class Restarts(replay.DriveTest):
    program = PROGRAM
    title = TITLE


    def settings(self):
        """The switches of the settings panel, as it shows them."""
        lines = self.play("click settings; idle; dump")
        return dict(re.findall(r"^ +(voices|threads) (on|off) ", "\n".join(lines), re.MULTILINE))

    def test_settings_survive_a_restart(self):
        self.assertEqual(self.settings(), {"voices": "on", "threads": "on"})
        self.play("click settings; idle; click voices; click threads; click setting/ok; idle")
        self.assertEqual(self.settings(), {"voices": "off", "threads": "off"})

    def test_rounds_of_loading_and_leaving_leave_no_task_behind(self):
        first = self.play("state", CAO_CAO_IN_194, SAVE_TO_SLOT_3, BACK_TO_THE_MENU)
        menu = first[0]
        self.assertTrue(menu.startswith("scene=mainmenu"), menu)
        self.assertEqual(first[-1], menu)

        rounds = self.play(*[LOAD_SLOT_3 + "; " + BACK_TO_THE_MENU] * 5)
        self.assertEqual(len(rounds), 10)
        on_the_map, in_the_menu = rounds[0::2], rounds[1::2]
        self.assertTrue(on_the_map[0].startswith("scene=bigmap"), on_the_map[0])
        self.assertEqual(on_the_map, [on_the_map[0]] * 5)
        self.assertEqual(in_the_menu, [menu] * 5)


unittest.main()
