#!/bin/bash
# The opening, played with a real mouse in a real window: from the title through a scenario, its force and its
# options to the map. Run under xvfb-run with the paths of meridox and meridox-drive.
set -euo pipefail
game=$1
drive=$2

folder=$(mktemp -d)
mkdir "$folder/data"
LANG=en_US.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$game" --verbose --data-dir "$folder/data" 2>"$folder/log" &
player=$!
trap 'kill $player 2>/dev/null; wait $player || true; rm -rf "$folder"' EXIT

# Where the widgets are, from the same screens laid out offscreen, each after the line naming its scene.
"$drive" --lang en >"$folder/layout" <<END
wait start/tap
click tap
idle
state
dump
click newgame
idle
state
dump
click history
idle
state
dump
click story2
click ok
idle
state
dump
click ok
idle
state
dump
END

await() {
    for _ in $(seq 1200); do
        if grep -q "$1" "$folder/log"; then return; fi
        if ! kill -0 $player 2>/dev/null; then break; fi
        sleep 0.1
    done
    echo "the game never logged '$1':"
    cat "$folder/log"
    return 1
}

# The dump gives a widget's box as [x,y wxh], with y from the bottom of the 720 pixels of the window.
click() {
    local box
    box=$(sed -n "/^scene=$1 /,/^scene=/s/^ *$2 .*\[\(.*\),\(.*\) \(.*\)x\(.*\)\]$/\1 \2 \3 \4/p" \
        "$folder/layout" | head -1)
    if [ -z "$box" ]; then
        echo "there is no $2 on $1"
        return 1
    fi
    read -r x y width height <<<"$box"
    xdotool mousemove --window "$window" $((x + width / 2)) $((720 - y - height / 2)) click 1
    sleep 0.5
}

await 'scene start'
window=$(xdotool search --sync --onlyvisible --name '^Meridox$')
xdotool windowfocus --sync "$window"

# The title takes its tap only once the data is loaded.
for _ in $(seq 60); do
    xdotool mousemove --window "$window" 640 360 click 1
    if grep -q 'scene mainmenu' "$folder/log"; then break; fi
    sleep 1
done
await 'scene mainmenu'
sleep 1

# The window is laid out for a monitor, as the screens offscreen are, also where the display does not tell its
# size (as this virtual one does not).
if ! grep -q 'uiscreensize=(1920, 1080)' "$folder/log"; then
    echo "the window is not laid out as the screens offscreen are:"
    grep 'DPI\|uiscreensize' "$folder/log"
    exit 1
fi

click mainmenu newgame
await 'scene startmode'
sleep 1
click startmode history
await 'scene selectstory'
sleep 1
click selectstory story2
click selectstory ok
await 'scene selectgroup'
sleep 1
click selectgroup ok
await 'scene storysetting'
sleep 1
click storysetting ok
await 'scene bigmap'
sleep 5

if grep -q '^error: ' "$folder/log"; then
    cat "$folder/log"
    exit 1
fi
kill -0 $player
