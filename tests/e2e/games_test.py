"""Plays the real application with meridox-drive. usage: games_test.py PROGRAM [TEST...]"""
import re
import subprocess
import sys
import unittest

import replay
import small_war

PROGRAM = sys.argv.pop(1)

CAO_CAO_IN_194 = "click newgame; click history; click story3; click ok; click ok; click ok; proceed"
CHENLIU = "tap 114 74; idle"
END_TURN = "click run; proceed"


class Game(replay.DriveTest):
    program = PROGRAM

class Session:
    """The application, driven a line at a time, for a game whose length is not known beforehand."""

    def __init__(self, data_dir):
        self.process = subprocess.Popen([PROGRAM, "--lang", "en", "--seed", "1", "--data-dir", data_dir],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.errors = None

    def send(self, *steps):
        self.process.stdin.write("\n".join(steps).replace("; ", "\n") + "\n")
        self.process.stdin.flush()

    def screen(self):
        """The visible widgets, and the state."""
        self.send("dump; state")
        lines = []
        while not lines or not lines[-1].startswith("scene="):
            line = self.process.stdout.readline()
            if not line:
                raise AssertionError(self.close())
            lines.append(line.rstrip("\n"))
        return lines

    def close(self):
        """What it reported of errors."""
        if self.errors is None:
            self.process.stdin.close()
            self.errors = self.process.stderr.read()
            self.process.stdout.close()
            self.process.stderr.close()
            self.process.wait()
        return self.errors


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


class Screens(Game):
    BOX = re.compile(r"^( *)(\S+) .*\[(-?[\d.]+),(-?[\d.]+) ([\d.]+)x([\d.]+)\]$")

    def boxes(self, lines, panel, widget):
        """The boxes, as (x, bottom, width, height), of a widget of a panel in a dump."""
        found, depth = [], None
        for line in lines:
            match = self.BOX.match(line)
            if not match:
                continue
            indent, name = len(match[1]), match[2]
            if depth is not None and indent <= depth:
                depth = None
            if name == panel:
                depth = indent
            elif depth is not None and name == widget:
                found.append(tuple(float(match[i]) for i in range(3, 7)))
        return found

    def test_a_dialog_with_two_officers_leaves_the_top_bar_in_sight(self):
        lines = self.play(CAO_CAO_IN_194, CHENLIU, "clicktext Officers; idle; clicktext Recruit; idle; dump")
        (_, bar_bottom, _, _), = self.boxes(lines, "mainboard", "top")
        (_, bottom, _, height), = self.boxes(lines, "dengyong", "plaque")
        self.assertLessEqual(bottom + height, bar_bottom)

    def test_a_saved_games_ruler_and_time_of_saving_stand_apart(self):
        save = "click system; idle; clicktext Save game; idle; click slot1; proceed"
        lines = self.play(CAO_CAO_IN_194, save, "click system; idle; clicktext Load game; idle; dump")
        (x, bottom, width, height), = self.boxes(lines, "slot1", "master")
        (sx, sbottom, swidth, sheight), = self.boxes(lines, "slot1", "saved")
        apart = x + width <= sx or sx + swidth <= x or bottom >= sbottom + sheight or sbottom >= bottom + height
        self.assertTrue(apart, lines)


def order(place, group, entry):
    return f"tap {place}; idle; clicktext {group}; idle; clicktext {entry}; idle"


def march(army, to):
    """Moves an army within this turn's reach, and lets it stand by there."""
    return f"tap {army}; pass 1; tap {to}; pass 3; clicktext Stand by; proceed"


def attack(army, stand, target):
    """Moves an army, which may stay where it is, and has it attack."""
    return f"tap {army}; pass 1; tap {stand}; pass 3; clicktext Attack; pass 1; tap {target}; pass 5"


class SmallWar(Game):
    """Cao Cao in Chenliu and Xuchang, strong, against Liu Bei in Pei, weak, and no other force."""
    CHENLIU, PEI = "114 74", "136 74"
    BEFORE_PEI = "134 74"  # a tile from the wall
    WALL = "135 74"
    OPEN = "click newgame; click download; click story0; click ok; idle"
    PLAY = "click ok; click ok; proceed"
    NEXT_TURN = "click run; click confirm/ok; proceed"
    END_TURN = "click run; click confirm/ok"  # and nothing more, for the fall of Pei may come next
    ANSWERS = [("msgbox", "click msgbox"), ("talk", "click talk"), ("confirm", "click confirm/ok")]
    MOST_ANSWERS = 200

    def setUp(self):
        super().setUp()
        small_war.install(PROGRAM, self.data_dir)

    def develop(self, facility, switch_on=False):
        """The switch for any free plot keeps its place between orders: only the first order turns it on."""
        return (order(self.CHENLIU, "City", "Develop") +
                f"; click kaifa/facility; idle; click select_sheshi/{facility}; click select_sheshi/ok"
                + ("; click kaifa/any_plot" if switch_on else "") + "; click kaifa/ok; proceed")

    def test_is_won_by_clicks(self):
        barracks, forge = self.develop("card2", switch_on=True), self.develop("card3")
        cavalry = (order(self.CHENLIU, "Military", "March out") +
                   "; click war/officers; click list/row0; click list/ok"
                   "; click war/weapon; idle; click bingzhuang_set/card4; click bingzhuang_set/ok"
                   "; click war/ok; pass 1; tap 120 74; pass 3; clicktext Stand by; proceed")
        # Both need what was developed two turns before.
        conscript = order(self.CHENLIU, "City", "Conscript") + "; click zhengbing/ok; proceed"
        halberds = (order(self.CHENLIU, "City", "Produce") + "; click bingzhuang/weapon; idle"
                    "; click bingzhuang_set/card1; click bingzhuang_set/ok; click bingzhuang/ok; proceed")
        # Pei gives two captives: the first is executed and the second let go.
        judge = ("wait talk; click talk; wait zhanfu/execute; click zhanfu/execute"
                 "; wait talk; click talk; wait zhanfu/release; click zhanfu/release; proceed")
        lines = self.play(self.OPEN, self.PLAY,
                          barracks, forge, cavalry, self.NEXT_TURN,
                          march("120 74", "126 74"), self.NEXT_TURN,
                          conscript, halberds, march("126 74", "132 74"), self.NEXT_TURN,
                          attack("132 74", self.BEFORE_PEI, self.WALL), "proceed", self.NEXT_TURN,
                          attack(self.BEFORE_PEI, self.BEFORE_PEI, self.WALL), judge,
                          "expect has overcome every rival; wait statics/ok; proceed; state")
        self.assertRegex(lines[-1], "^scene=mainmenu ")

    def test_is_lost_when_the_strong_side_comes(self):
        as_liu_bei = "click city_12; click city_14; expect You command: Liu Bei"
        patrol = order(self.PEI, "City", "Patrol") + "; click xuncha/ok; proceed"
        session = Session(self.data_dir)
        self.addCleanup(session.close)
        session.send(replay.TITLE, self.OPEN, as_liu_bei, self.PLAY, patrol)
        for _ in range(self.MOST_ANSWERS):
            session.send("idle")
            shown = "\n".join(session.screen())
            if "has fallen" in shown:
                break
            # Whatever waits for him: a message, a speaker, a question, or his turn.
            answer = next((click for widget, click in self.ANSWERS if f" {widget} [" in shown), self.END_TURN)
            session.send(answer)
        else:
            self.fail("Pei still stands")
        # proceed stops at the list of saves that follows the end, which no click on a message closes
        session.send("click msgbox; pass 1; expect All is lost; proceed; wait slot0")
        self.assertRegex(session.screen()[-1], "^scene=loadgame ")
        self.assertEqual(session.close(), "")

class RandomGame(Game):
    def test_is_dealt_and_played(self):
        before, after = self.play("click newgame; click random; idle; click ok; wait storysetting; click ok",
                                  "proceed; state", END_TURN, "state")
        self.assertNotEqual(before, after)


unittest.main()
