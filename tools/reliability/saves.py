"""What the reliability tools share: reading the game's saves as the game would, and running meridox-drive."""
import base64
import hashlib
import json
import pathlib
import sys
import zlib

SLOTS = 8


def decode(text):
    """The JSON document in a file of the storage encoding: Base64 of a zlib stream of UTF-8."""
    return json.loads(zlib.decompress(base64.b64decode(text, validate=True)).decode("utf-8"))


def whole_game(path):
    """The digest of the save in the file when it holds a whole game, else None."""
    try:
        text = pathlib.Path(path).read_bytes()
        game = decode(text)
    except (OSError, ValueError, zlib.error):
        return None
    if not isinstance(game, dict) or "storyid" not in game or "setting" not in game:
        return None
    return hashlib.md5(text).hexdigest()


def games_in(folder):
    """Slot to the digest of its game, for every slot that holds a whole game."""
    games = {}
    for slot in range(SLOTS):
        digest = whole_game(pathlib.Path(folder) / f"save_{slot}.dat")
        if digest:
            games[slot] = digest
    return games


def leftovers(folder):
    """The temporary files of writes that were cut short, as the game names them."""
    return sorted(p for p in pathlib.Path(folder).rglob(".*.tmp") if p.is_file())


def set_aside(folder):
    return sorted(p for p in pathlib.Path(folder).rglob("*.damaged*") if p.is_file())


def shares(total, jobs):
    """How many of the runs each of the jobs makes: as even as they can be."""
    return [total // jobs + (n < total % jobs) for n in range(jobs)]


def finish(summary, failures):
    """Prints the figures and each failure, and ends with 1 when there was one."""
    print(summary)
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)
