#!/bin/bash
# How much of a core the game takes while nobody touches it, in a real window: at the title, and on the map of a
# scenario after its opening messages. Run under xvfb-run with the paths of meridox and meridox-drive; prints
# the share of one core that the whole process (its render threads too) used over SECONDS (20 by default).
#   xvfb-run -a -s "-screen 0 1280x720x24" bench/idle.sh build/bin/meridox build/bin/meridox-drive
set -euo pipefail
game=$1
drive=$2
seconds=${3:-20}

folder=$(mktemp -d)
mkdir "$folder/data"
LANG=en_US.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$game" --verbose --data-dir "$folder/data" 2>"$folder/log" &
player=$!
trap 'kill $player 2>/dev/null; wait $player || true; rm -rf "$folder"' EXIT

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
click story3
click ok
idle
state
dump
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
        sleep 0.1
    done
    echo "the game never logged '$1'"
    exit 1
}

click() {
    local box
    box=$(sed -n "/^scene=$1 /,/^scene=/s/^ *$2 .*\[\(.*\),\(.*\) \(.*\)x\(.*\)\]$/\1 \2 \3 \4/p" \
        "$folder/layout" | head -1)
    read -r x y width height <<<"$box"
    xdotool mousemove --window "$window" $((x + width / 2)) $((720 - y - height / 2)) click 1
    sleep 0.5
}

# The share of a core from the process's user and system ticks over the seconds.
measure() {
    local ticks before after
    ticks=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$player/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$player/stat")
    echo "$1: $(((after - before) * 100 / ticks / seconds))% of a core over ${seconds} s," \
        "peak memory $(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$player/status") MB," \
        "memory now $(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$player/status") MB," \
        "load $(cut -d' ' -f1 /proc/loadavg)"
}

await 'scene start'
window=$(xdotool search --sync --onlyvisible --name '^Meridox$')
xdotool windowfocus --sync "$window"
sleep 5
# Away from the buttons, so that none is lit by the pointer.
xdotool mousemove --window "$window" 5 5
measure title

for _ in $(seq 60); do
    xdotool mousemove --window "$window" 640 360 click 1
    if grep -q 'scene mainmenu' "$folder/log"; then break; fi
    sleep 1
done
await 'scene mainmenu'
sleep 1
click mainmenu newgame
await 'scene startmode'
sleep 1
click startmode history
await 'scene selectstory'
sleep 1
click selectstory story3
click selectstory ok
await 'scene selectgroup'
sleep 1
click selectgroup ok
await 'scene storysetting'
sleep 1
click storysetting ok
await 'scene bigmap'
sleep 15
xdotool mousemove --window "$window" 640 5
measure "the map, under its first message"

# Through the opening's messages and talk, to a map that waits for the player's orders.
click bigmap ok
for _ in $(seq "${TALK_CLICKS:-12}"); do
    xdotool mousemove --window "$window" 640 600 click 1
    sleep 1
done
sleep 5
xdotool mousemove --window "$window" 640 5
measure "the map, waiting for orders"
