#!/bin/bash
# The installed game starts away from the source tree: it finds its resources where it is installed, copies
# the scenarios into the player's folder, and opens its window. Run under xvfb-run with the build folder.
set -euo pipefail

build=$1
folder=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder/prefix" >/dev/null
mkdir "$folder/elsewhere" "$folder/data"
[[ ! -e $folder/prefix/bin/meridox-drive ]] || { echo "a developer's tool was installed"; exit 1; }

cd "$folder/elsewhere"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$folder/prefix/bin/meridox" --data-dir "$folder/data" \
    >"$folder/output" 2>&1 &
game=$!

xdotool search --sync --onlyvisible --name '^Meridox$' >/dev/null &
search=$!
for _ in $(seq 300); do
    if ! kill -0 "$game" 2>/dev/null; then
        echo "the installed game ended early:"
        cat "$folder/output"
        exit 1
    fi
    if [[ -f $folder/data/story_1.dat ]] && ! kill -0 "$search" 2>/dev/null; then break; fi
    sleep 0.1
done
if [[ ! -f $folder/data/story_1.dat ]] || kill -0 "$search" 2>/dev/null; then
    kill "$search" 2>/dev/null || true
    echo "the installed game never opened its window with its scenarios:"
    cat "$folder/output"
    exit 1
fi
sleep 2  # for the title
if grep -E '^error' "$folder/output"; then exit 1; fi
kill -0 "$game"
