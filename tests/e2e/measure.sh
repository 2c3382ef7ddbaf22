#!/usr/bin/env bash
# Measures the program in the real window under Xvfb with evilwm: the time from start to
# its first picture and to the title screen, and the CPU it uses (and the X server's)
# while an entry waits for the first side: while the cursor blinks, and once it is steady.
#   measure.sh TRIANGLE READ_SCREEN FIRST_FRAME [WIDTHxHEIGHT]
# With MEASURE_LIMITS=1 it fails when the entry, once its cursor is steady, uses more
# than 3 % of a core: an idle window must not redraw.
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
sleep 4  # the cursor stops blinking 10 s after the last change
steady=$(cpu_percent "$program" 5)
blinking_x=$(cpu_percent "$xvfb" 5)
echo "open entry on a ${size} screen: the program ${blinking} % of a core while the cursor blinks," \
    "${steady} % once it is steady; Xvfb ${blinking_x} % while steady"
if [[ ${MEASURE_LIMITS:-0} == 1 ]]; then
    awk -v percent="$steady" 'BEGIN {exit !(percent <= 3)}' ||
        fail "the idle entry uses ${steady} % of a core"
fi
close_window
wait_exit 3
