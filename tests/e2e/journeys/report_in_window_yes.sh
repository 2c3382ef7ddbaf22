#!/usr/bin/env bash
# The error report on an X server with only its built-in fonts, where the system has no
# message box to show: the window draws the report itself, over the picture, which stays
# around it. Keys that are no answer do nothing; Y goes on with B = 90, and so does a
# click on Yes in a second run.
#   report_in_window_yes.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024 -fp built-ins
start_wm
prompt="Do you want to try again, restart or quit the program? (t/r/q) ? "

# After Yes: B = 90 from the substitute arc sine, the picture whole again, and the quit
# answer ending the program (were a key of the report passed on, the answer would not
# be q alone and would be refused).
goes_on_after_yes() {
    wait_for 9 1 'Angle B is: 90 \xf8' 7 3
    expect 8 1 'Angle A is: 16.2602 \xf8' 7
    expect 10 1 'Angle C is: 73.7397 \xf8' 7
    wait_for 16 1 "Self control using the sine theorem:" 2 3
    expect_report_gone
    ok "$1: the report closed, the program goes on with B = 90"
    wait_for 21 1 "$prompt" 7 5
    enter q
    wait_exit 3
    [[ $rc == 0 ]] || fail "the quit answer after $1: exit code $rc"
    ok "quit, exit code 0"
}

open_title_screen
enter_failing_triangle
wait_for_report_in_window
expect 6 1 "All sides are known. You can solve the 3 angles!" 10
expect 5 1 "Side c? 24" 7
ok "the report is drawn in the window, over the picture"

type_text x5
press space F1 Pause
sleep 0.5
read_screen_now
report_row_shows 9 "$report_title" || fail "the report closed on a key that is no answer"
ok "keys that are no answer leave the report open"
press y
goes_on_after_yes "Y"

open_title_screen
enter_failing_triangle
wait_for_report_in_window
click_picture $yes_button
goes_on_after_yes "a click on Yes"
