#!/usr/bin/env bash
# Alt+Enter steps the picture through its presentations while an entry is open:
# stretched, stretched and smoothed, one scale centred, the same smoothed, a window of
# its own size, and back to stretched; the entry goes on throughout.
#   presentations.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

start_x 1280x1024
start_wm
open_title_screen
press space
wait_for 3 1 "Side a? " 7
type_text 3
wait_for 3 1 "Side a? 3" 7

# The entry screen as it stands, read over the box $1.
reads_the_entry() {
    read_box=$1
    wait_for 1 1 "Enter the sides and" 9 3
    expect 2 1 "angles of a triangle:" 9
    expect 3 1 "Side a? 3" 7
    read_box=""
}
# After Alt+Enter: the window steady again, covering the screen or not as $1 says.
next_presentation() {
    press alt+Return
    sleep 0.3
    wait_window
    if [[ $1 == full ]]; then
        [[ $box == "0 0 $screen_width $screen_height" ]] || fail "not full screen: $box"
    else
        [[ $box != "0 0 $screen_width $screen_height" ]] || fail "still full screen"
    fi
    focus_on "$window"
}
# A smoothed picture over the box $1 has colours between the palette's at the edges of
# every glyph.
is_smoothed() {
    sleep 0.3
    read_box=$1
    read_screen_now
    read_box=""
    [[ $(row_text 1) == *'?'* && $(row_trimmed 1) != "Enter the sides and" ]] ||
        fail "the picture is not smoothed: row 1 reads '$(row_trimmed 1)'"
}

reads_the_entry "0 0 $screen_width $screen_height"
ok "stretched over the whole screen"

next_presentation full
is_smoothed "0 0 $screen_width $screen_height"
ok "stretched and smoothed"

next_presentation full
# One scale for both directions: the larger picture that fits, centred.
if ((screen_width * 400 <= screen_height * 640)); then
    w=$screen_width h=$((screen_width * 400 / 640))
else
    w=$((screen_height * 640 / 400)) h=$screen_height
fi
centred="$(((screen_width - w) / 2)) $(((screen_height - h) / 2)) $w $h"
reads_the_entry "$centred"
ok "one scale, centred in ${w}x${h}"

next_presentation full
is_smoothed "$centred"
ok "one scale, smoothed"

next_presentation windowed
[[ $box == *" 640 400" ]] || fail "the window is not the picture's size: $box"
reads_the_entry "$box"
ok "windowed ($box)"

next_presentation full
reads_the_entry "0 0 $screen_width $screen_height"
ok "stretched over the whole screen again"

press Return
wait_for 4 1 "Side b? " 7
enter 4
wait_for 5 1 "Side c? " 7
expect 4 1 "Side b? 4" 7
ok "the entry went on throughout"

close_window
wait_exit 3
[[ $rc == 0 ]] || fail "closing the window: exit code $rc"
ok "closed, exit code 0"
