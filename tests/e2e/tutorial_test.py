"""Follows the tutorial's lessons by clicks, doing only what its task bar asks, up to the closing question.
Each task box says its task and nothing more, also when the task must wait for a free officer.

usage: tutorial_test.py PROGRAM SEED..."""
import re
import subprocess
import sys
import tempfile

CITY = "tap 7 15"
PLOTS = ((5, 14), (6, 14), (8, 14), (5, 15), (9, 15), (5, 16), (9, 16), (6, 17), (7, 17), (8, 17))
ENEMY_COMES_FROM = (14, 4)
MOST_STEPS = 400
BANNER_SECONDS = 3
TYPING_SECONDS = 2
FACILITIES = ("Market", "Farm", "Barracks", "Forge")  # in the order of the cards of the develop dialog
MOST_TURNS = 40
TASK_BOX = re.compile(r"Task: [^\n]+")


class Drive:
    """meridox-drive, one command at a time."""

    def __init__(self, program, data_dir, seed):
        self.process = subprocess.Popen(
            [program, "--lang", "en", "--seed", str(seed), "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)

    def run(self, *commands):
        """The lines that the commands print."""
        printed = []
        for command in commands:
            self.process.stdin.write(command + "\nstate\n")
            self.process.stdin.flush()
            while True:
                line = self.process.stdout.readline()
                if not line:
                    raise AssertionError(f"{command}: {self.process.stderr.read()}")
                if line.startswith("scene="):
                    break
                printed.append(line.rstrip("\n"))
        return printed

    def try_run(self, *commands):
        """False when a command fails; the program then ends, so this is only for the last command."""
        try:
            self.run(*commands)
            return True
        except AssertionError:
            return False

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


class Screen:
    """What a dump shows: the panels by name, and every quoted text."""

    def __init__(self, lines):
        self.lines = []
        for line in lines:  # a text of several lines is one widget
            if self.lines and self.lines[-1].count('"') % 2:
                self.lines[-1] += "\n" + line
            else:
                self.lines.append(line)

    def panel(self, name):
        """The lines of a panel that is shown, or None."""
        for index, line in enumerate(self.lines):
            if line.strip().split(" ")[0] == name:
                depth = len(line) - len(line.lstrip())
                end = index + 1
                while end < len(self.lines) and len(self.lines[end]) - len(self.lines[end].lstrip()) > depth:
                    end += 1
                return self.lines[index:end]
        return None

    def texts(self, name):
        return re.findall(r'"(.*?)" \[', "\n".join(self.panel(name) or []), re.DOTALL)

    def disabled(self, path_end):
        return any(line.strip().startswith(path_end + " ") and "disabled" in line for line in self.lines)


def plain(text):
    return re.sub(r"<[^>]*>", "", text)


class Pupil:
    def __init__(self, drive):
        self.drive = drive
        self.said = []
        self.turns = 0
        self.marched = False
        self.plots = list(PLOTS)
        self.task_boxes = []

    def look(self):
        self.drive.run("idle")
        return Screen(self.drive.run("dump"))

    def listen(self, screen):
        """Clicks talks and boxes away. True when there was one."""
        for name in ("talk", "talks", "msgbox"):
            if screen.panel(name):
                screen = Screen(self.drive.run(f"pass {TYPING_SECONDS}", "dump"))  # the line is typed out
                while screen.panel(name):  # a long one takes longer
                    typed = screen.texts(name)
                    screen = Screen(self.drive.run("pass 1", "dump"))
                    if screen.texts(name) == typed:
                        break
                if not screen.panel(name):
                    return True  # a click while it was typing closed it
                self.said += [plain(text) for text in screen.texts(name)]
                if name == "msgbox":
                    self.task_boxes += [plain(text) for text in screen.texts(name) if "Task:" in text]
                self.drive.run(f"click {name}")
                return True
        return False

    def settled(self):
        """A banner holds the game up for a while; true when nothing follows it."""
        self.drive.run(f"pass {BANNER_SECONDS}")
        screen = self.look()
        return not screen.panel("talk") and not screen.panel("msgbox") and any(
            line.strip().startswith("run ") for line in screen.lines)

    def end_turn(self):
        self.turns += 1
        assert self.turns <= MOST_TURNS, "the lessons never end: " + " / ".join(self.said[-8:])
        self.drive.run("wait run")
        if not self.drive.try_run("click run"):
            raise AssertionError("cannot end the turn after: " + " / ".join(self.said[-6:]))
        self.drive.run("wait confirm/ok", "click confirm/ok")  # "End your turn?"

    def menu_entry(self, text):
        """Clicks an entry of the open command menu; false, with the menu closed, when it is greyed."""
        entry = [line for line in Screen(self.drive.run("dump")).lines if f'label "{text}"' in line]
        if not entry or "disabled" in entry[-1]:
            self.drive.run("click dynmenu1", "idle")
            return False
        self.drive.run(f"clicktext {text}", "idle")
        return True

    def city_command(self, group, command):
        self.drive.run(CITY, "idle")
        return self.menu_entry(group) and self.menu_entry(command)

    def confirm(self, dialog):
        screen = Screen(self.drive.run("dump"))
        if screen.disabled("ok") and screen.panel(dialog):
            self.drive.run(f"click {dialog}/back")
            return False
        self.drive.run(f"click {dialog}/ok")
        return True

    def develop(self, facility):
        if not self.city_command("City", "Develop"):
            return False
        card = FACILITIES.index(facility)
        self.drive.run("click kaifa/facility", "idle", f"click select_sheshi/card{card}", "click select_sheshi/ok",
                       "idle")
        if not self.confirm("kaifa"):
            return False
        x, y = self.plots.pop(0)
        self.drive.run("pass 1", f"tap {x} {y}")
        return True

    def conscript(self):
        return self.city_command("City", "Conscript") and self.confirm("zhengbing")

    def produce(self):
        """Halberds, as the guide asks."""
        if not self.city_command("City", "Produce"):
            return False
        self.drive.run("click bingzhuang/weapon", "idle", "click bingzhuang_set/card1", "click bingzhuang_set/ok",
                       "idle")
        return self.confirm("bingzhuang")

    def march(self):
        """The two brothers with halberds, sent after the enemy where the lesson showed him."""
        if self.marched or not self.city_command("Military", "March out"):
            return False
        self.marched = True
        self.drive.run("click war/officers", "idle", "clicktext Guan Yu", "clicktext Zhang Fei", "click list/ok",
                       "idle", "click war/weapon", "idle", "click bingzhuang_set/card2", "click bingzhuang_set/ok",
                       "idle", "click war/ok", "pass 1", "tap {} {}".format(*ENEMY_COMES_FROM), "wait confirm/ok",
                       "click confirm/ok")
        return True

    def follow(self, task):
        for facility in FACILITIES:
            if f"Build a “{facility}”" in task:
                return self.develop(facility)
        if "Conscript" in task:
            return self.conscript()
        if "Produce" in task:
            return self.produce()
        if "March out" in task:
            return self.march()
        raise AssertionError("a task that the lessons never set: " + task)

    def learn(self):
        done_this_turn = set()
        for _ in range(MOST_STEPS):
            screen = self.look()
            if self.listen(screen):
                continue
            if screen.panel("zhanfu"):  # the lessons leave the captive's fate to the player
                self.drive.run("clicktext Release")
                continue
            question = " ".join(screen.texts("confirm"))
            if "Leave the scenario" in question:
                return question
            bar = [plain(text) for text in screen.texts("turtail_bar")]
            task = bar[0] if bar else ""
            if task and task not in done_this_turn:
                given = self.follow(task)
                if given:
                    done_this_turn.add(task)
                    continue
            if not self.settled():
                continue
            self.end_turn()
            done_this_turn.clear()
        raise AssertionError("too many steps")


def main():
    program, seeds = sys.argv[1], sys.argv[2:]
    for seed in seeds:
        with tempfile.TemporaryDirectory() as data_dir:
            drive = Drive(program, data_dir, seed)
            drive.run("wait start/tap", "click tap", "click newgame", "click history", "idle",
                      "click story0", "click ok", "idle", "click ok", "idle", "click ok", "idle",
                      "click story/ok")
            pupil = Pupil(drive)
            question = pupil.learn()
            assert "First steps" in question, question
            for lesson in ("Along the top of the screen", "Task: build a “Market”", "Our scouts report",
                           "Brother, a complete victory!"):
                assert any(lesson in line for line in pupil.said), f"seed {seed}: never heard {lesson}"
            assert pupil.task_boxes, f"seed {seed}: no task box"
            for box in pupil.task_boxes:
                assert TASK_BOX.fullmatch(box), f"seed {seed}: a task box says more than its task: {box!r}"
            drive.run("click confirm/ok", "wait mainmenu/newgame")
            assert drive.close() == 0
            print(f"seed {seed}: the closing question after {pupil.turns} turns; tasks: {pupil.task_boxes}")


main()
