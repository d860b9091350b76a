#!/bin/bash
# How much of a core the game takes while nobody touches it, in a real window: at the title, and on the map of a
# scenario after its opening messages. Run under xvfb-run with the paths of meridox and meridox-drive; prints
# the share of one core that the whole process (its render threads too) used over SECONDS (20 by default).
#   xvfb-run -a -s "-screen 0 1280x720x24" bench/idle.sh build/bin/meridox build/bin/meridox-drive
set -euo pipefail
game=$1
drive=$2
seconds=${3:-20}

source "$(dirname "$0")/../tools/drive/window.sh"
window_start "$game" "$drive" 3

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

sleep 5
# Away from the buttons, so that none is lit by the pointer.
xdotool mousemove --window "$window" 5 5
measure title

leave_title
open_map 3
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
