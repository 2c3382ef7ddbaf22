#!/usr/bin/env bash
# The error report that the window draws itself, on an X server with only its built-in
# fonts: Escape, a click on No and closing the window each end the program at once with
# exit code 0.
#   report_in_window_no.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024 -fp built-ins
start_wm

# Answers the open report by running the command $2..., and expects the program gone
# within two seconds (at once: a screenshot or a key of xdotool can take a while on a
# loaded machine, and every wait of the program is three seconds or more).
ends_on() {
    local asked_at ended_ms what=$1
    shift
    asked_at=$(date +%s%N)
    "$@"
    wait_exit 3
    ended_ms=$((($(date +%s%N) - asked_at) / 1000000))
    [[ $rc == 0 ]] || fail "$what: exit code $rc"
    ((ended_ms < 2000)) || fail "$what: the program took ${ended_ms} ms to end"
    [[ -z $(window_named Untitled) ]] || fail "$what: the window stayed"
    ok "$what: exit code 0 after ${ended_ms} ms"
}

for answer in Escape click close; do
    open_title_screen
    enter_failing_triangle
    wait_for_report_in_window
    case $answer in
        Escape) ends_on "No by Escape" press Escape ;;
        click) ends_on "a click on No" click_picture $no_button ;;
        close) ends_on "closing the window" close_window ;;
    esac
done
