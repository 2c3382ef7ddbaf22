#!/usr/bin/env bash
# Where the program can show no window it says why in one line and ends at once with
# exit code 1, although an X server is there: a video driver whose windows nobody sees
# (dummy, offscreen) or that SDL does not have, an X screen of depth 8, and too little
# memory to draw a full screen.
#   start_refusals.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

# Runs the program (COMMAND... before it) and expects exit code 1 within a second, with
# one line on stderr that holds $1, and no window left.
refused() {
    local expected=$1 started ms errors
    shift
    started=$(date +%s%N)
    start_program "$@" "$xs_triangle"
    wait_exit 5
    ms=$((($(date +%s%N) - started) / 1000000))
    errors=$(cat "$xs_work/triangle.err")
    [[ $rc == 1 ]] || fail "$*: exit code $rc (stderr: $errors)"
    ((ms < 1000)) || fail "$*: it took $ms ms to end"
    [[ $(wc -l <<<"$errors") == 1 && $errors == *"$expected"* ]] ||
        fail "$*: expected one line with '$expected', got: $errors"
    [[ -z $(window_named Untitled) ]] || fail "$*: a window stayed"
    ok "$*: exit code 1 after $ms ms: $errors"
}

start_x 1920x1080
start_wm
refused "the video driver 'dummy' shows no window" env SDL_VIDEODRIVER=dummy
refused "the video driver 'offscreen' shows no window" env SDL_VIDEODRIVER=offscreen
refused "SDL_VIDEODRIVER asks for 'nosuch', a video driver this SDL does not have" \
    env SDL_VIDEODRIVER=nosuch
# A sanitizer reserves far more address space than the limit leaves.
if ! ldd "$xs_triangle" | grep -q -E 'lib[at]san' && ! nm "$xs_triangle" 2>/dev/null | grep -q __[at]san_init; then
    refused "cannot draw in the window" bash -c 'ulimit -v 40000 && exec "$0"'
fi

start_x_at_depth 8 1280x1024
start_wm
refused "an X screen of depth 8 is not supported" env
