#!/bin/bash
# The peak memory of the game on each standard screen, offscreen at 1280x720 with the software GL driver: a game
# for each figure, as the peak of a process only grows. The title; Cao Cao's map in 194 and the textures alive
# on it; the eight scenarios opened one after the other, back to the main menu in between; and, with a count,
# a long exploration from Cao Cao's map (16000 inputs make a whole evening; 0 leaves it out). The figures are
# the process's VmHWM, with the load beside them; bench/idle.sh gives those of a real window.
#   bench/memory.sh build/bin/meridox-drive [INPUTS]
set -euo pipefail
drive=$1
inputs=${2:-0}

title=("wait start/tap" "pass 3")
war=("wait start/tap" "click tap" "click newgame" "click history" "click story3" "click ok" "click ok"
    "click ok" proceed "pass 5")

run() {
    local name=$1
    shift
    local out
    out=$(printf '%s\n' "$@" memory | "$drive" --lang en --seed 1 | grep '^memory:' | tail -1)
    echo "$name: ${out#memory: }, load $(cut -d' ' -f1 /proc/loadavg)"
}

run "the title" "${title[@]}"
census=$(printf '%s\n' "${war[@]}" textures | "$drive" --lang en --seed 1 | tail -1)
run "Cao Cao's map in 194 ($census)" "${war[@]}"

scenarios=("wait start/tap" "click tap" idle)
for story in 0 1 2 3 4 5 6 7; do
    scenarios+=("click newgame" "click history" "click story$story" "click ok" "click ok" "click ok" proceed
        "pass 3" "click system" idle "clicktext Quit" idle proceed "wait newgame" idle)
done
run "the eight scenarios, one after the other" "${scenarios[@]}"

if [ "$inputs" -gt 0 ]; then
    run "$inputs inputs explored from Cao Cao's map" "${war[@]}" "explore 7 $inputs"
fi
