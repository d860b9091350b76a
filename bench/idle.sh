#!/bin/bash
# How much of a core the game takes while nobody touches it, in a real window: at the title, on the map of a
# scenario after its opening messages, and on a game loaded after a few turns with armies and their flags in sight
# or, with SLOT=2, on one whose camera looks over a river, and with SLOT=3 on one with a fire burning beside two
# armies; RIPPLES=1 switches on the water's ripples, CLOUDS=1 the drifting clouds, and WATER_AND_CLOUDS=1 both, as a
# player can in the settings. Run under xvfb-run with the paths of meridox and meridox-drive; prints the share of
# one core that the whole process (its render threads too) used over SECONDS (20 by default).
#   xvfb-run -a -s "-screen 0 1280x720x24" bench/idle.sh build/bin/meridox build/bin/meridox-drive
set -euo pipefail
game=$1
drive=$2
seconds=${3:-20}

# A game played offscreen in a folder of its own, to be loaded in the window: two armies march out of Chenliu
# and stand beside it, two turns go by, and it is saved. The same drive lays out the system menu, the list of
# saves and the question before a load, for the window's clicks.
played=$(mktemp -d)
march_out() {
    printf '%s\n' "tap 114 74" idle "clicktext Military" idle "clicktext March out" idle "click war/officers" \
        "click list/row0" "click list/ok" "click war/ok" "pass 1" "tap $1" "pass 3" "clicktext Stand by" proceed
}
{
    printf '%s\n' "wait start/tap" "click tap" "click newgame" "click history" "click story3" "click ok" \
        "click ok" "click ok" proceed
    march_out "117 73"
    march_out "116 76"
    printf '%s\n' "click run" proceed "click run" proceed dump "click system" idle "clicktext Save game" idle \
        "click slot1" proceed "click system" idle dump "clicktext Load game" idle dump "click slot1" idle dump
} | "$drive" --lang en --seed 1 --data-dir "$played" >"$played/layout"

# A second game, saved twice in its first turn: with the camera over the river north of Chenliu, and with two
# armies out of Chenliu, the second of which has set fire to the tile beside it.
{
    printf '%s\n' "wait start/tap" "click tap" "click newgame" "click history" "click story3" "click ok" \
        "click ok" "click ok" proceed "look 114 68 0.3" "click system" idle "clicktext Save game" idle \
        "click slot2" proceed
    march_out "117 73"
    printf '%s\n' "tap 114 74" idle "clicktext Military" idle "clicktext March out" idle "click war/officers" \
        "click list/row0" "click list/ok" "click war/ok" "pass 1" "tap 116 76" "pass 3" "clicktext Stratagems" \
        idle "clicktext Set fire (10 morale)" idle "tap 116 77" "pass 3" proceed "click system" idle \
        "clicktext Save game" idle "click slot3" proceed
} | "$drive" --lang en --seed 1 --data-dir "$played" >"$played/layout_2"

source "$(dirname "$0")/../tools/drive/window.sh"
# The game that is loaded last: 1, with armies; 2, over the river; 3, with a fire beside the armies.
slot=${SLOT:-1}
# The ripples on the water and the drifting clouds are off unless a player switches them on.
ripples=${RIPPLES:-${WATER_AND_CLOUDS:-}}
clouds=${CLOUDS:-${WATER_AND_CLOUDS:-}}
settings=()
if [ -n "$ripples$clouds" ]; then
    echo "{\"sys_language\":\"en\",\"INIT\":1,\"gfx_water\":${ripples:-0},\"nature_evt\":${clouds:-0}}" \
        >"$played/settings.json"
    settings=("$played/settings.json")
fi
window_start "$game" "$drive" 3 "$played"/save_*.dat "${settings[@]}"
trap 'kill $player 2>/dev/null; wait $player || true; rm -rf "$folder" "$played"' EXIT

# The share of a core from the process's user and system ticks over the seconds, and of its main thread's, which
# steps, rehearses and sends every frame, where the render threads only draw.
measure() {
    local ticks before after main_before main_after
    ticks=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$player/stat")
    main_before=$(awk '{print $14 + $15}' "/proc/$player/task/$player/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$player/stat")
    main_after=$(awk '{print $14 + $15}' "/proc/$player/task/$player/stat")
    echo "$1: $(((after - before) * 100 / ticks / seconds))% of a core over ${seconds} s" \
        "(the main thread $(awk "BEGIN {printf \"%.1f\", ($main_after - $main_before) * 100 / $ticks / $seconds}")%)," \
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
# Clicks away $1 talks and messages, and measures the map that is left, waiting for orders, as $2.
talkThrough() {
    for _ in $(seq "$1"); do
        xdotool mousemove --window "$window" 640 600 click 1
        sleep 1
    done
    sleep 5
    xdotool mousemove --window "$window" 640 5
    measure "$2"
}
click bigmap ok
talkThrough "${TALK_CLICKS:-12}" "the map, waiting for orders"

# The middle of the first widget whose line in the layout matches, as the window's coordinates.
press() {
    local box
    box=$(sed -n "s/^ *$1 .*\[\(.*\),\(.*\) \(.*\)x\(.*\)\]$/\1 \2 \3 \4/p" "$played/layout" | head -1)
    read -r x y width height <<<"$box"
    xdotool mousemove --window "$window" $((x + width / 2)) $((720 - y - height / 2)) click 1
    sleep 1
}
press system
press 'label "Load game"'
press "slot$slot"
press 'ok button'
sleep 15
case $slot in
1) # The adviser asks what the ten days are for.
    talkThrough 3 "the map with armies in sight, waiting for orders" ;;
# Saved within their turn, these games greet the player with the adviser's one question when loaded.
2) sleep 15  # a load takes longer on a busy machine
    talkThrough 1 "the map with a river and two cities' flags in sight, waiting for orders" ;;
3) sleep 15
    talkThrough 1 "the map with a fire burning beside two armies, waiting for orders" ;;
esac
