"""A hero of the player's own, made by clicks and typing, leads a force of his own into a game that is saved
and loaded. usage: editors_test.py PROGRAM [TEST...]"""
import sys
import unittest

import replay

PROGRAM = sys.argv.pop(1)

MAKE_HERO = ("click customhero; idle; click new; idle; click heroeditor/fname; type 诸葛; click heroeditor/lname; "
             "type 青; click heroeditor/age; type 30; click heroeditor/ok; idle")
WARLORDS = "click newgame; click history; idle; click story3; click ok; idle"
FOUND_FORCE = ("click customgroups; idle; click customgroups/new; idle; "
               "click customgroup/master; idle; click list/row0; click list/ok; idle; "
               "click customgroup/city; idle; click list/row0; click list/ok; idle; "
               "click customgroup/guohao; type 汉; click customgroup/ok; idle; click customgroups/back; idle")
SAVE = "click system; idle; clicktext Save game; idle; click slot3; proceed; state"


class Editors(replay.DriveTest):
    program = PROGRAM


    def test_an_own_hero_founds_a_force_whose_game_is_saved_and_loaded(self):
        self.play(MAKE_HERO, "expect 诸葛青")
        saved = self.play("click customhero; idle; expect 诸葛青; click back", WARLORDS, FOUND_FORCE,
                          "expect 诸葛青; expect Han", "click ok; idle; click ok; proceed; expect Han", SAVE)
        loaded = self.play("click loadgame; click slot3; proceed; expect Han; state")
        self.assertEqual(saved[-1], loaded[-1])


unittest.main()
