#!/usr/bin/env bash
# SIGTERM and SIGHUP while the error report is open: the report's answer is No, and the
# program ends at once with exit code 0, leaving neither its window nor a report.
#   stop_signals_report.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

# With only the server's built-in fonts, the report is the one the window draws.
start_x 1280x1024 -fp built-ins
start_wm

# SIGNAL STATE
for case in "TERM report" "HUP report"; do
    read -r signal state <<<"$case"
    open_state "$state"
    expect_stop_on_signal "$signal" "in the $state"
done
