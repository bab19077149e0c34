#!/bin/bash
# window_test.sh BERRYCAFE CAFE_SAVE SOURCE_DIR: the game in a real desktop window under Xvfb, used as a
# person would: a window of another shape than the canvas, clicks where the buttons are drawn after
# the letterboxing, and Escape for the back key. Headless runs never take this path (the window's
# events and its scaling).
set -u
game=$1
tool=$2
src=$3
for cmd in Xvfb xdotool; do
    command -v "$cmd" > /dev/null || { echo "FAIL: no $cmd (scripts/setup.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
server=
player=
cleanup() {
    [ -n "$player" ] && kill "$player" 2> /dev/null
    [ -n "$server" ] && kill "$server" 2> /dev/null
    wait 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# A display of our own.
for n in $(seq 71 120); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "${display-}" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry > /dev/null 2>&1 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# Where the buttons are on the canvas, from the same scenes run headless.
CAFE_SAVE=$tool "$src/scripts/prepare-data.sh" "$work/probe" > /dev/null || fail "prepare-data.sh"
printf 'wait 0.5\nwhere Cafe/Hud/BtnKitchen\nquit\n' > "$work/where.txt"
kitchen=$("$game" --headless --data "$work/probe" --scene cafe_scene --script "$work/where.txt" | awk '/^where/ {print $3, $4}')
[ -n "$kitchen" ] || fail "no kitchen button in the cafe scene"

# The real game, in a landscape window: the portrait canvas sits between bars.
CAFE_SAVE=$tool "$src/scripts/prepare-data.sh" "$work/data" > /dev/null || fail "prepare-data.sh"
SDL_AUDIODRIVER=dummy "$game" --data "$work/data" --clock 2026-12-23T10:00:00 --seed 3 > "$work/game.log" 2>&1 &
player=$!
window=$(xdotool search --sync --onlyvisible --pid "$player" 2> /dev/null | head -1)
[ -n "$window" ] || fail "the game opened no window: $(cat "$work/game.log")"
xdotool windowsize --sync "$window" 900 600
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
# A canvas point (from the top left) to a window point.
to_window() {
    awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
        printf "%d %d", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + y * s }'
}
click() {
    xdotool mousemove --window "$window" $(to_window "$1" "$2")
    xdotool click --window "$window" 1
}
visited() {
    "$tool" dump "$work/data/cafe_trace.save" 2> /dev/null | grep -q "\"$1\": true"
}
wait_for() {
    for _ in $(seq 100); do visited "$1" && return 0; sleep 0.1; done
    return 1
}
# Clicks at a canvas point until the flag is set (a slow machine may not be ready for the first click).
click_until() {
    for _ in $(seq 6); do
        click "$1" "$2"
        wait_for "$3" && return 0
    done
    return 1
}

# The touch-to-start image fills the middle of the screen; it answers once the boot's start steps ran.
click_until 540 960 cafeF || fail "a click on the boot screen did not open the cafe: $(tail -3 "$work/game.log")"
click_until $kitchen cafeFoodF || fail "a click where the kitchen button is drawn did not open the kitchen"
visited homeF && fail "the town map was open before the back key"
# The back key opens the town map; held for a moment, as a finger would, so a slow frame still sees it.
xdotool keydown --window "$window" Escape
sleep 0.3
xdotool keyup --window "$window" Escape
wait_for homeF || fail "Escape did not reach the back key"
kill -0 "$player" 2> /dev/null || fail "the game ended: $(tail -3 "$work/game.log")"
echo "window: boot, cafe, kitchen and back key through a ${WIDTH}x${HEIGHT} window"
