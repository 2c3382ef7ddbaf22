#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP are stop requests: in the title screen, an entry, a timed
# wait and a pause the program ends at once with exit code 0 and leaves no window.
#   stop_signals.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm

# SIGNAL STATE: each signal, each state.
for case in "TERM title" "INT entry" "HUP wait" "INT pause" "HUP pause"; do
    read -r signal state <<<"$case"
    open_state "$state"
    expect_stop_on_signal "$signal" "in the $state"
done
