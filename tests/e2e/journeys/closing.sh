#!/usr/bin/env bash
# Closing the window while the program waits ends it at once with exit code 0: through
# the window manager during Solve's three-second wait, and with Alt+F4 during the title
# screen's blinking wait.
#   closing.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm

# Closes with the keys $1 and expects the program gone within a second.
close_with() {
    local asked_at ended_ms
    asked_at=$(date +%s%N)
    press "$1"
    wait_exit 3
    ended_ms=$((($(date +%s%N) - asked_at) / 1000000))
    [[ $rc == 0 ]] || fail "$1: exit code $rc"
    ((ended_ms < 1000)) || fail "$1: the program took ${ended_ms} ms to end"
    [[ -z $(window_named Untitled) ]] || fail "$1: the window stayed"
    ok "$1 $2: exit code 0 after ${ended_ms} ms"
}

open_title_screen
press space
wait_for 3 1 "Side a? " 7
enter 3 4 5
wait_for 6 1 "All sides are known. You can solve the 3 angles!" 10
close_with ctrl+alt+Escape "during Solve's wait"

start_program
wait_window
focus_on "$window"
wait_for 14 41 "All rights reserved by its maker" 4
close_with alt+F4 "during the title screen's wait"
