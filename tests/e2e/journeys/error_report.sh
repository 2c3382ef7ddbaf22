#!/usr/bin/env bash
# Sides 7, 25 and 24: the arc sine of B's right angle comes out just above 1, and the
# error report asks whether to go on, in the system's message box. Enter (Yes) goes on
# with B = 90; Escape (No), in a second run, ends the program at once.
#   error_report.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm
report_title="Unhandled Error #5 - $(basename "$xs_triangle")"

# Runs the program up to the open error report; sets $report to its window.
up_to_the_report() {
    open_title_screen
    enter_failing_triangle
    main_window=$window
    wait_window "$report_title"
    report=$window
    is_viewable "$report" || fail "the error report is not shown"
    local x y w h
    read -r x y w h <<<"$box"
    ((w > 0 && h > 0 && x + w <= screen_width && y + h <= screen_height)) ||
        fail "the error report lies off the screen: $box"
    ok "the error report '$report_title' is shown ($box)"
    # The person moves the mouse onto the report, which gives it the keyboard.
    focus_on "$report"
}

up_to_the_report
press Return
for _ in $(seq 40); do
    [[ -z $(window_named "$report_title") ]] && break
    sleep 0.05
done
[[ -z $(window_named "$report_title") ]] || fail "the error report stayed after Enter"
focus_on "$main_window"
wait_for 9 1 'Angle B is: 90 \xf8' 7 3
expect 8 1 'Angle A is: 16.2602 \xf8' 7
expect 10 1 'Angle C is: 73.7397 \xf8' 7
ok "Yes: the program goes on with B = 90"

prompt="Do you want to try again, restart or quit the program? (t/r/q) ? "
wait_for 21 1 "$prompt" 7 5
enter q
wait_exit 3
[[ $rc == 0 ]] || fail "the quit answer after the report: exit code $rc"
ok "quit, exit code 0"

up_to_the_report
asked_at=$(date +%s%N)
press Escape
wait_exit 3
ended_ms=$((($(date +%s%N) - asked_at) / 1000000))
[[ $rc == 0 ]] || fail "No: exit code $rc"
((ended_ms < 1000)) || fail "No: the program took ${ended_ms} ms to end"
[[ -z $(window_named "$report_title") && -z $(window_named Untitled) ]] ||
    fail "a window stayed after No"
ok "No: the program ended with exit code 0 ${ended_ms} ms after Escape"
