#!/usr/bin/env bash
# How the real window ends from outside, for the thread and address sanitizers: a stop
# signal, the window destroyed by another client, the X server's end.
#   ending_test.sh PROBE
set -uo pipefail
probe=$1
source "$(dirname "$0")/../e2e/x_session.sh" "$probe" ""

start_x 1280x1024
start_wm
# A sanitizer's report would come on stderr.
quiet() { [[ ! -s $xs_work/triangle.err ]] || fail "$1: on stderr: $(cat "$xs_work/triangle.err")"; }

for signal in TERM INT HUP; do
    start_program env --default-signal=INT "$probe" entry
    wait_window
    signal_program "$signal" 10
    [[ $rc == 0 ]] || fail "SIG$signal in an entry: exit code $rc"
    quiet "SIG$signal in an entry"
    echo "ok: SIG$signal in an entry ends it with exit code 0 after $ended_ms ms"
done

start_program "$probe" entry
wait_window
end_program_by 10 xdotool windowclose "$window"
[[ $rc == 0 ]] || fail "the window destroyed: exit code $rc"
quiet "the window destroyed"
echo "ok: the window destroyed by another client: exit code 0 after $ended_ms ms"

start_program "$probe" entry
wait_window
end_x_server 10
[[ $rc == 1 && $(cat "$xs_work/triangle.err") == "lost the connection to the X server of the display $DISPLAY" ]] ||
    fail "the X server's end: exit code $rc, on stderr: $(cat "$xs_work/triangle.err")"
echo "ok: the X server's end: exit code 1 after $ended_ms ms, one line"
