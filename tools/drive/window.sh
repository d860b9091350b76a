# Plays the game in a real window with a real mouse, for the scripts that run under xvfb-run. Source it, then:
#   window_start GAME DRIVE STORY [FILE...]
#                                   starts GAME in a window of 1280 x 720 and finds where the widgets of the
#                                   opening are, laying the same screens out offscreen with DRIVE up to STORY's map
#                                   and its first message; the FILEs (saves) are put in its data folder first
#   leave_title                     taps the title until the main menu shows (it takes a tap once the data is loaded)
#   open_map STORY                  from the main menu through STORY, its force and its options to the map
#   await TEXT                      until the game logs TEXT
#   click SCENE WIDGET              the middle of WIDGET as the layout of SCENE has it
# They set $folder (the game's data and its log), $player (its process) and $window; the game is stopped and the
# folder removed when the script ends.

window_start() {
    local game=$1 drive=$2 story=$3
    folder=$(mktemp -d)
    mkdir "$folder/data"
    if [ $# -gt 3 ]; then cp "${@:4}" "$folder/data/"; fi
    LANG=en_US.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$game" --verbose --data-dir "$folder/data" 2>"$folder/log" &
    player=$!
    trap 'kill $player 2>/dev/null; wait $player || true; rm -rf "$folder"' EXIT

    # Each screen's widgets follow the line naming its scene.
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
click story$story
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

    await 'scene start'
    window=$(xdotool search --sync --onlyvisible --name '^Meridox$')
    xdotool windowfocus --sync "$window"
}

await() {
    for _ in $(seq 1200); do
        if grep -q "$1" "$folder/log"; then return; fi
        if ! kill -0 "$player" 2>/dev/null; then break; fi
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

leave_title() {
    for _ in $(seq 60); do
        xdotool mousemove --window "$window" 640 360 click 1
        if grep -q 'scene mainmenu' "$folder/log"; then break; fi
        sleep 1
    done
    await 'scene mainmenu'
    sleep 1
}

open_map() {
    click mainmenu newgame
    await 'scene startmode'
    sleep 1
    click startmode history
    await 'scene selectstory'
    sleep 1
    click selectstory "story$1"
    click selectstory ok
    await 'scene selectgroup'
    sleep 1
    click selectgroup ok
    await 'scene storysetting'
    sleep 1
    click storysetting ok
    await 'scene bigmap'
}
