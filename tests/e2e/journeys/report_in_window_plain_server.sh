#!/usr/bin/env bash
# The error report on a plain X server, core fonts and all: drawn in the window as on
# every server, never in a system message box, and raised with the window above another
# program's window that covered it. Enter goes on with B = 90; N, in a second run, ends
# the program at once.
#   report_in_window_plain_server.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm

open_title_screen
enter_failing_triangle
# The report comes four seconds after the entry: meanwhile another window covers the
# middle of the screen, where the report stands.
open_other_window
wait_for_report_in_window
stacked_above "$window" "$other_window" || fail "the window was not raised above the other one"
ok "the report is drawn in the window, raised above the other program's window"

press Return
wait_for 9 1 'Angle B is: 90 \xf8' 7 3
expect 8 1 'Angle A is: 16.2602 \xf8' 7
expect_report_gone
ok "Enter is Yes: the program goes on with B = 90"
prompt="Do you want to try again, restart or quit the program? (t/r/q) ? "
wait_for 21 1 "$prompt" 7 5
enter q
wait_exit 3
[[ $rc == 0 ]] || fail "the quit answer after the report: exit code $rc"
ok "quit, exit code 0"
xs_stop "$other_program"

open_title_screen
enter_failing_triangle
wait_for_report_in_window
asked_at=$(date +%s%N)
press n
wait_exit 3
ended_ms=$((($(date +%s%N) - asked_at) / 1000000))
[[ $rc == 0 ]] || fail "N: exit code $rc"
((ended_ms < 2000)) || fail "N: the program took ${ended_ms} ms to end"
[[ -z $(window_named Untitled) ]] || fail "the window stayed after N"
ok "N is No: the program ended with exit code 0 ${ended_ms} ms after the key"
