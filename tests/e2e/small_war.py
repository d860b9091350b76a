"""A small war to play by clicks: Cao Cao, strong, in Chenliu and Xuchang, against Liu Bei, weak, in Pei.

It is cut from the built-in scenario of 194 and put in the data folder as a downloaded scenario would be, so
the game opens it through its own menus. Every other force is gone: its cities stand empty and its officers
are free.
"""
import base64
import json
import pathlib
import zlib

SID = 1940  # a downloaded scenario's number
BASE = "database/story_3.txt"
STRONG, WEAK = 1, 2  # Cao Cao, Liu Bei
WEAK_CITY = 12  # Pei
WEAK_OFFICERS = (636, 99)  # Liu Bei and Guan Yu; the rest of his house is free
WEAK_GARRISON = {"soldier": 600, "gold": 300, "food": 4000}
WEAK_WALLS = 500  # durability, which the built-in city has five times over
WEAK_ARMS = 300  # of each weapon
STRONG_POINTS = 5000  # of technique, enough for any research


def decode(text):
    return json.loads(zlib.decompress(base64.b64decode(text)))


def encode(story):
    return base64.b64encode(zlib.compress(json.dumps(story, ensure_ascii=False).encode())).decode()


def free(hero):
    hero.update(groupid=0, subgroupid=0, state=4)  # masterless, where he stands


def empty(place):
    place.update(groupid=0, subgroupid=0, taishouid=0)
    if "soldier" in place:
        place["soldier"] = 0


def keep_two_forces(story):
    kept = (STRONG, WEAK)
    story["groups"] = {k: g for k, g in story["groups"].items() if g["id"] in kept}
    story["groupfix"] = {k: g for k, g in story["groupfix"].items() if int(k) in kept}
    for table in ("citys", "stations", "harbors"):
        for place in story[table].values():
            if place["groupid"] not in kept:
                empty(place)
    for hero in story["heros"].values():
        if hero["groupid"] not in kept:
            free(hero)
    story["sheshis"] = {k: s for k, s in story["sheshis"].items()
                        if s["groupid"] in kept or s["buildingid"]}
    for sheshi in story["sheshis"].values():
        if sheshi["groupid"] not in kept:
            sheshi["groupid"] = 0
    pair = min(kept) + (max(kept) << 16)
    story["relations"] = {k: r for k, r in story["relations"].items() if int(k) == pair}
    story["allygroups"] = {}
    story["events"] = {}  # they speak of houses that are gone


def weaken(story):
    for hero in story["heros"].values():
        if hero["groupid"] == WEAK and hero["id"] not in WEAK_OFFICERS:
            free(hero)
    pei = story["citys"][str(WEAK_CITY)]
    pei.update(WEAK_GARRISON)
    pei["weapons"] = {kind: min(count, WEAK_ARMS) for kind, count in pei["weapons"].items()}
    story["sheshis"][str(WEAK_CITY)]["hp"] = WEAK_WALLS


def strengthen(story):
    story["groups"][str(STRONG)]["sp"] = STRONG_POINTS


def retitle(story):
    story["sid"] = SID
    story["info"].update(title="小战", description="曹操与刘备，二城对一城。", storystartinfo="",
                         custory=True, author="e2e")
    story["settingconstraint"].update(zaihai=[False], zaihai_default_idx=0)  # no disaster spoils the plan
    story["cfg"]["aiattackmonth"] = 0  # the computer goes to war at once


def resources_of(program):
    """Where the program finds its resources, as it looks for them itself."""
    prefix = pathlib.Path(program).resolve().parent.parent
    installed = prefix / "share/meridox"
    return installed if installed.is_dir() else prefix / "resources"


def install(program, data_dir):
    """Writes the scenario into the data folder, cut from the scenario that `program` has built in."""
    story = decode(pathlib.Path(resources_of(program), BASE).read_text())
    keep_two_forces(story)
    weaken(story)
    strengthen(story)
    retitle(story)
    pathlib.Path(data_dir, f"story_{SID}.dat").write_text(encode(story))
