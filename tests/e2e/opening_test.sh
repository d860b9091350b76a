#!/bin/bash
# The opening, played with a real mouse in a real window: from the title through a scenario, its force and its
# options to the map. Run under xvfb-run with the paths of meridox and meridox-drive.
set -euo pipefail
game=$1
drive=$2

source "$(dirname "$0")/../../tools/drive/window.sh"
window_start "$game" "$drive" 2

leave_title

# The window is laid out for a monitor, as the screens offscreen are, also where the display does not tell its
# size (as this virtual one does not).
if ! grep -q 'uiscreensize=(1920, 1080)' "$folder/log"; then
    echo "the window is not laid out as the screens offscreen are:"
    grep 'DPI\|uiscreensize' "$folder/log"
    exit 1
fi

open_map 2
sleep 5

if grep -q '^error: ' "$folder/log"; then
    cat "$folder/log"
    exit 1
fi
kill -0 $player
