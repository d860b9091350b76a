"""Takes a picture of every command dialog in a real game, for a person to look at.

usage: dialog_shots.py [--size WIDTHxHEIGHT] PROGRAM FOLDER [LANGUAGE...]

It plays the small war as Cao Cao twice. Once up to the turn in which his barracks and forge stand, where it
opens each command of Chenliu and each picker inside it, and backs out of all of them. Once to war: a mounted
army with gold marches on Pei, looks at its field works and stratagems on the way, and takes the city, which
brings a captive. The pictures are FOLDER/<dialog>_<language>.png.
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

import small_war

CHENLIU = "114 74"
OPEN = "wait start/tap; click tap; click newgame; click download; click story0; click ok; idle"
PLAY = "click ok; click ok; proceed"
NEXT_TURN = "click run; click confirm/ok; proceed"
LIST = ("list", "officers")


def develop(card, switch_on=False):
    """The switch for any free plot keeps its place between orders: only the first order turns it on."""
    return (f"tap {CHENLIU}; idle; click dynmenu1/1; idle; click dynmenu2/1; idle"
            f"; click kaifa/facility; idle; click select_sheshi/{card}; click select_sheshi/ok"
            + ("; click kaifa/any_plot" if switch_on else "") + "; click kaifa/ok; proceed")


# A command by its places in the two menus, its form, and the pickers that it opens: (form, button).
COMMANDS = [
    (1, 1, "kaifa", [("select_sheshi", "facility"), LIST]),
    (1, 3, "zhengbing", []),
    (1, 4, "bingzhuang", [("bingzhuang_set", "weapon")]),
    (1, 5, "xuncha", []),
    (1, 7, "tech", [("tech_set", "technology")]),
    (2, 1, "xunlian", []),
    (2, 2, "war", [("zhanli_set", "soldiers"), ("bingzhuang_set", "weapon")]),
    (2, 3, "trans", [("wuzi_set", "goods")]),
    (3, 1, "yidong", [("list", "destination")]),
    (3, 2, "zhaohuan", []),
    (3, 3, "sousuo", []),
    (3, 4, "dengyong", [("list", "target")]),
    (3, 5, "baojiang", []),
    (4, 1, "qinshan", [("list", "force")]),
    (4, 2, "tongmeng", []),
    (4, 4, "tingzhan", []),
    (4, 7, "yuanjun", []),
    (6, 1, "juntuan", []),
    (6, 2, "adviser", []),
    (6, 3, "guanzhi", []),
    (6, 4, "jieyi", []),
    (6, 5, "jieyin", []),
    (6, 6, "liufang", []),
]
# What some commands ask before their form.
LEADS = {"juntuan": "shot {folder}/juntuan_list_{language}.png; click list/row0; click list/ok; idle"}


def shots(folder, language):
    for first, second, form, pickers in COMMANDS:
        yield f"tap {CHENLIU}; idle; click dynmenu1/{first}; idle; click dynmenu2/{second}; idle"
        if form in LEADS:
            yield LEADS[form].format(folder=folder, language=language)
        yield f"shot {folder}/{form}_{language}.png"
        for picker, button in pickers:
            yield f"click {form}/{button}; idle; shot {folder}/{form}_{picker}_{language}.png"
            yield f"click {picker}/back"
        yield f"click {form}/back; idle"


def march(army, to):
    return f"tap {army}; pass 1; tap {to}; pass 3; click dynmenu1/1; proceed"


def war(folder, language):
    shot = f"shot {folder}/{{0}}_{language}.png"
    yield (f"tap {CHENLIU}; idle; click dynmenu1/2; idle; click dynmenu2/2; idle"
           "; click war/officers; click list/row0; click list/ok"
           "; click war/weapon; idle; click bingzhuang_set/card4; click bingzhuang_set/ok"
           "; click war/gold; idle; click zhanli_set/gold/number; idle; " + shot.format("calc") +
           "; click calc/key_max; click calc/ok; click zhanli_set/ok; " + shot.format("war_ready") +
           "; click war/ok; pass 1; tap 120 74; pass 3; click dynmenu1/1; proceed")
    yield NEXT_TURN
    yield "tap 120 74; pass 1; tap 126 74; pass 3; click dynmenu1/6; idle"
    yield shot.format("stratagems") + "; escape"  # takes the army back to its tile, as Cancel would
    yield "idle; tap 126 74; pass 3; click dynmenu1/7; pass 1; tap 126 75; idle"
    yield shot.format("shezhi") + "; click shezhi/card0; " + shot.format("shezhi_card")
    yield "click shezhi/back"
    yield "pass 1; tap 126 74; pass 3; click dynmenu1/1; proceed"  # Back put the army where it stood
    yield NEXT_TURN
    yield march("126 74", "132 74")
    yield NEXT_TURN
    # Mounted and paid, it takes Pei at the first blow.
    yield "tap 132 74; pass 1; tap 134 74; pass 3; click dynmenu1/2; pass 1; tap 135 74; pass 5"
    yield f"wait talk; click talk; wait zhanfu/execute; {shot.format('zhanfu')}; click zhanfu/detail; idle"
    yield shot.format("zhanfu_detail") + "; click list/back; idle"


def main(program, folder, languages, size):
    folder = pathlib.Path(folder).resolve()
    folder.mkdir(parents=True, exist_ok=True)
    for language in languages:
        with tempfile.TemporaryDirectory() as data_dir:
            small_war.install(program, data_dir)
            play(program, data_dir, language, size, [OPEN, PLAY, develop("card2", switch_on=True), develop("card3"),
                                                     NEXT_TURN, NEXT_TURN, *shots(folder, language)])
        with tempfile.TemporaryDirectory() as data_dir:
            small_war.install(program, data_dir)
            play(program, data_dir, language, size, [OPEN, PLAY, *war(folder, language)])


def play(program, data_dir, language, size, steps):
    subprocess.run([program, "--lang", language, "--size", size, "--seed", "1", "--data-dir", data_dir],
                   input="\n".join(steps).replace("; ", "\n"), text=True, check=True)


if __name__ == "__main__":
    arguments = argparse.ArgumentParser(description="Takes a picture of every command dialog in a real game.")
    arguments.add_argument("--size", default="1280x720", help="of the screen, such as 1600x900")
    arguments.add_argument("program")
    arguments.add_argument("folder")
    arguments.add_argument("languages", nargs="*", default=["zh", "en"])
    given = arguments.parse_args()
    main(given.program, given.folder, given.languages, given.size)
