#!/bin/bash
# A click and typed text from a real X server reach their widgets. Run under xvfb-run with the gallery's path.
set -euo pipefail

folder=$(mktemp -d)
SDL_VIDEODRIVER=x11 "$1" --dump --data-dir "$folder" >"$folder/output" &
gallery=$!
trap 'kill $gallery; wait $gallery || true; rm -rf "$folder"' EXIT

await() {
    for _ in $(seq 300); do
        if grep -q "$1" "$folder/output"; then return; fi
        sleep 0.1
    done
    echo "the gallery never wrote '$1':"
    cat "$folder/output"
    return 1
}

# The dump gives a widget's box as [x,y wxh], with y from the bottom of the 720 pixels of the window.
click() {
    read -r x y width height < <(sed -n "s/^ *$1 .*\[\(.*\),\(.*\) \(.*\)x\(.*\)\]/\1 \2 \3 \4/p" "$folder/output")
    xdotool mousemove --window "$window" $((x + width / 2)) $((720 - y - height / 2)) click 1
}

await '^ *march '
window=$(xdotool search --sync --onlyvisible --name 'Meridox gallery')
xdotool windowfocus --sync "$window"

click march
await '^clicked march$'

click name
xdotool sleep 0.5 type 'Red Cliffs'
xdotool key BackSpace Return
await '^submitted Red Cliff$'
