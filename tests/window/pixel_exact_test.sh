#!/usr/bin/env bash
# The sharp picture in the real window, pixel by pixel against the window's own nearest
# mapping: after cells redrawn one by one (typing, the blinking cursor and characters),
# and after whole redraws (another presentation, a resize). Under a virtual X server of
# its own, of the given size, with a window manager.
#   pixel_exact_test.sh PROBE PIXEL_CHECK WIDTHxHEIGHT [renderer|depth16|depth30]
# With "renderer" the window presents through SDL's renderer instead of its surface; with
# "depth16" or "depth30" the X screen has 16 or 30 bits a pixel instead of 24.
source "$(dirname "$0")/../e2e/x_session.sh" "$1" "$2"
pixel_check=$2
size=$3
case ${4:-} in
    renderer) export TRIANGLE_FORCE_RENDERER=1 ;;
    depth*) xs_depth=${4#depth} ;;
esac

# Where the one-scale presentation puts the 640 x 400 picture: the widest box of its
# proportions, in whole pixels, centred.
declare -A one_scale=([1280x800]="0 0 1280 800" [1366x768]="69 0 1228 768"
                      [1920x1080]="96 0 1728 1080" [3840x2160]="192 0 3456 2160")
[[ -n ${one_scale[$size]:-} ]] || fail "no one-scale box known for $size"

start_x "$size"
start_wm
xs_spawn "$xs_triangle" pixels >"$xs_work/triangle.out" 2>"$xs_work/triangle.err"
program=$!
full_screen() {
    wait_window
    [[ $box == "0 0 $screen_width $screen_height" ]] || fail "$1: the window is at $box"
}
full_screen "at start"
focus_on "$window"

typed=""
type_slowly() {  # each key a redraw of its cells, with the cursor blinking in between
    local key
    for key in $(fold -w1 <<<"$1"); do
        type_text "$key"
        typed+=$key
        sleep 0.3
    done
}
# The screenshot against the entry typed so far, over the box $2..$5 (the whole screen
# by default); tried a few times, as a screenshot can fall between two rectangles sent.
check() {
    for _ in $(seq 10); do
        xwd -root -silent >"$xs_work/shot.xwd"
        "$pixel_check" "$xs_work/shot.xwd" "$typed" "${@:2}" >"$xs_work/check.log" &&
            { ok "$1: $(head -1 "$xs_work/check.log")"; return 0; }
        sleep 0.2
    done
    fail "$1: $(tr '\n' ' ' <"$xs_work/check.log")"
}

type_slowly 12.5
sleep 1
check "stretched, after typing and blinking"
press alt+Return alt+Return
sleep 0.5
check "one scale, drawn whole" ${one_scale[$size]}
type_slowly 7
sleep 0.6
check "one scale, after typing and blinking" ${one_scale[$size]}
# Smoothed, then a window of the picture's own size, then stretched again: a resize.
press alt+Return alt+Return alt+Return
full_screen "back to stretched"
sleep 0.5
check "stretched again, drawn whole after the resize"
type_slowly 30
sleep 1
check "stretched again, after typing and blinking"
