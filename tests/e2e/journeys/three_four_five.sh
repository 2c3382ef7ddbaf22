#!/usr/bin/env bash
# Sides 3, 4 and 5 through to the area and the quit answer, on a 1366 x 768 screen: the
# picture stretched over the whole screen by factors that are not whole numbers.
#   three_four_five.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1366x768
start_wm
start_program
wait_window
[[ $box == "0 0 1366 768" ]] || fail "the window does not cover the screen: $box"
focus_on "$window"
wait_for 26 28 "Press any key to continue..." 7
ok "the window covers the screen ($box), the title screen readable"

press Return
wait_for 3 1 "Side a? " 7
enter 3
wait_for 4 1 "Side b? " 7
enter 4
wait_for 5 1 "Side c? " 7
enter 5
wait_for 6 1 "All sides are known. You can solve the 3 angles!" 10
expect 3 1 "Side a? 3" 7
expect 4 1 "Side b? 4" 7
expect 5 1 "Side c? 5" 7
ok "three sides confirmed"

wait_for 8 1 'Angle A is: 36.8698 \xf8' 7 5
expect 9 1 'Angle B is: 53.1301 \xf8' 7
expect 10 1 'Angle C is: 90 \xf8' 7
expect_row 7 ""
wait_for 19 38 "Self control PASSED!" 10
expect 16 1 "Self control using the sine theorem:" 2
expect 17 1 "a/sin(A) = 5 " 6
expect 18 1 "b/sin(B) = 5 " 6
expect 19 1 "c/sin(C) = 5 " 6
ok "the angles and the self-check"

wait_for 3 45 "Triangle area is: 6 " 13
expect_row 3 "Side a? 3                                   Triangle area is: 6"
ok "the area"

prompt="Do you want to try again, restart or quit the program? (t/r/q) ? "
wait_for 21 1 "$prompt" 7 5
ok "the prompt"

enter q
wait_exit 3
[[ $rc == 0 ]] || fail "the quit answer: exit code $rc"
ok "quit, exit code 0"
