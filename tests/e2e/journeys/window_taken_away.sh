#!/usr/bin/env bash
# The window or the X server going away. Another client destroying the window is a
# close: exit code 0 and nothing on stderr, in an entry and with the error report open.
# The X server's end ends the program at once with one line of its own and exit code 1,
# in the title screen and with the report open.
#   window_taken_away.sh TRIANGLE READ_SCREEN
source "$(dirname "$0")/../x_session.sh" "$@"

# With only the server's built-in fonts, the report is the one the window draws.
x_server_for_the_report() {
    start_x 1280x1024 -fp built-ins
    start_wm
}
x_server_for_the_report

for state in entry report; do
    open_state "$state"
    end_program_by 3 xdotool windowclose "$window"
    [[ $rc == 0 ]] || fail "the window destroyed in the $state: exit code $rc"
    ((ended_ms < 1000)) || fail "the window destroyed in the $state: ended after ${ended_ms} ms"
    [[ ! -s $xs_work/triangle.err ]] ||
        fail "the window destroyed in the $state: words on stderr: $(cat "$xs_work/triangle.err")"
    ok "the window destroyed in the $state: exit code 0 after ${ended_ms} ms, nothing on stderr"
done

# On an idle machine within 100 ms; the bound leaves room for a loaded one under the
# sanitizers.
for state in title report; do
    open_state "$state"
    end_x_server
    [[ $rc == 1 ]] || fail "the X server's end in the $state: exit code $rc"
    ((ended_ms < 1000)) || fail "the X server's end in the $state: ended after ${ended_ms} ms"
    words=$(cat "$xs_work/triangle.err")
    [[ $words == "lost the connection to the X server of the display $DISPLAY" ]] ||
        fail "the X server's end in the $state: on stderr: $words"
    ok "the X server's end in the $state: exit code 1 after ${ended_ms} ms, '$words'"
    [[ $state == report ]] || x_server_for_the_report
done
