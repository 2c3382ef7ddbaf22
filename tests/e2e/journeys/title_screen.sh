#!/usr/bin/env bash
# The title screen as it opens: every text at its place in its colour, the notice
# blinking, and any key leading to the entry screen.
#   title_screen.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm
start_program
wait_window
focus_on "$window"

wait_for 6 10 "THIS PROGRAM SOLVES A TRIANGLE'S REMAINING SIDE(S) AND ANGLE(S)" 15
[[ $(screen_rows) == 30 ]] || fail "the title screen reads as $(screen_rows) rows, not 30"
expect 3 22 "Made somewhere" 14
expect 3 56 "Europe" 14
expect 8 10 "There are 3 situations: Only the 3 sides" 14
expect 8 50 " or " 6
expect 8 54 "2 sides and 1 angle" 14
expect 9 10 "or " 6
expect 9 13 "1 side and 2 angles. Everything else is unsolveable..." 14
expect 11 20 "2024 - Example Author <author@example.org>" 11
expect 13 10 "In the ZIP bundle, you'll find the EXE file together with" 7
expect 14 10 "a detached GPG signature file. " 7
expect 16 10 "The fingerprint of the signing key of author@example.org is:" 2
expect 17 16 "0000 1111 2222 3333 4444 AAAA BBBB CCCC DDDD EEEE" 10
expect 19 10 "To verify my ownership for the EXE file, you may download" 8
expect 20 10 "my public key from " 8
expect 20 29 "https://keys.example.org" 7
expect 26 28 "Press any key to continue..." 7
expect 27 18 "(Who is Annie Key and why should I press her?)" 8
ok "the title screen's texts in their colours"

# The notice blinks: shown for a second, blanked for a tenth.
read_pictures_for 3
a_picture_shows 14 41 "All rights reserved by its maker" 4 || fail "the notice never showed"
a_picture_shows 14 41 "                                " 4 || fail "the notice was never blanked"
ok "the notice blinks (${#pictures[@]} different pictures)"

press space
wait_for 1 1 "Enter the sides and" 9 3
[[ $(screen_rows) == 25 ]] || fail "the entry screen reads as $(screen_rows) rows, not 25"
expect 2 1 "angles of a triangle:" 9
expect 3 1 "Side a? " 7
for row in 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25; do
    expect_row $row ""
done
ok "a key leads to the entry screen"

close_window
wait_exit 5
[[ $rc == 0 ]] || fail "closing the window: exit code $rc"
ok "closed, exit code 0"
