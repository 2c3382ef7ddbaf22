#!/usr/bin/env bash
# A refused entry (sides 1, 2, 3: 1 + 2 is not longer than 3) and a refused answer,
# then the restart answer back to the title screen and a fresh entry, refused for its
# angles.
#   refusals.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm
open_title_screen

press x
wait_for 3 1 "Side a? " 7
enter 1 2 3
wait_for 6 1 "Error! A side cannot be longer than or equal to the sum of the 2 other sides!" 4
refused_at=$(date +%s%N)
ok "the side-sum refusal in red on row 6"

prompt="Do you want to try again, restart or quit the program? (t/r/q) ? "
wait_for 21 1 "$prompt" 7 10
waited_ms=$((($(date +%s%N) - refused_at) / 1000000))
# Four seconds before Wrap-up, three more in it; a screenshot takes a moment, longer
# under the sanitizers on a loaded machine. One wait too many would show 10 s.
((waited_ms >= 6500 && waited_ms <= 9500)) || fail "the prompt came ${waited_ms} ms after the refusal"
expect_row 19 ""
expect 3 45 "                 " 0
ok "the prompt ${waited_ms} ms after the refusal, no area"

enter x
wait_for 21 1 "Please enter t, r or q !" 12 3
blanks='                               '  # columns 25 to 55
expect 21 25 "$blanks" 7
expect 21 56 "(t/r/q) ? x" 7
ok "the refused answer: the message in colour 12, the rest of the prompt kept"

wait_for 21 1 "$prompt" 7 5
ok "the prompt again"

# The restart answer: the title screen again (a picture of another height in the same
# full-screen window), and after its key a fresh entry.
enter r
wait_for 26 28 "Press any key to continue..." 7
[[ $(screen_rows) == 30 ]] || fail "the title screen reads as $(screen_rows) rows, not 30"
expect 6 10 "THIS PROGRAM SOLVES A TRIANGLE'S REMAINING SIDE(S) AND ANGLE(S)" 15
ok "the restart answer: the title screen"
press space
wait_for 1 1 "Enter the sides and" 9
expect 3 1 "Side a? " 7
for row in 4 5 6 21; do
    expect_row $row ""
done
ok "a fresh entry"

# One side with two angles that leave nothing for the third: refused at once.
enter 5 "" "" 100 90 ""
wait_for 10 1 "You have entered 2 angles whose sum is 180 degrees or more." 4
expect 11 1 "It's impossible to solve the triangle!" 4
expect_row 12 ""
ok "two angles summing past 180 refused in red on rows 10 and 11"

close_window
wait_exit 3
[[ $rc == 0 ]] || fail "closing the window in the entry: exit code $rc"
ok "closed, exit code 0"
