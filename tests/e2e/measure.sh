#!/usr/bin/env bash
# Measures the program in the real window under Xvfb with evilwm: the time from start to
# its first picture and to the title screen, and the CPU it uses (and the X server's)
# while an entry waits for the first side and its cursor blinks.
#   measure.sh TRIANGLE READ_SCREEN FIRST_FRAME [WIDTHxHEIGHT]
# With MEASURE_LIMITS=1 it fails when that entry uses more than 3 % of a core: a blink
# redraws one cell, not the window.
source "$(dirname "$0")/x_session.sh" "$@"
first_frame=$3
size=${4:-1280x1024}
runs=${RUNS:-5}

start_x "$size" -retro
start_wm
for _ in $(seq "$runs"); do
    "$first_frame" "$xs_triangle" || fail "no first frame"
    sleep 0.3
done

start_program
wait_window
point_at "$box"
wait_for 26 28 "Press any key to continue..." 7
press space
wait_for 3 1 "Side a? " 7
xvfb=${xs_started[0]}
blinking=$(cpu_percent "$program" 6)
blinking_x=$(cpu_percent "$xvfb" 5)
echo "open entry on a ${size} screen while the cursor blinks: the program ${blinking} % of a" \
    "core, Xvfb ${blinking_x} %"
if [[ ${MEASURE_LIMITS:-0} == 1 ]]; then
    awk -v percent="$blinking" 'BEGIN {exit !(percent <= 3)}' ||
        fail "the open entry uses ${blinking} % of a core"
fi
close_window
wait_exit 3
