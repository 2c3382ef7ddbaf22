#!/usr/bin/env bash
# The real window under a virtual X server of its own (on a display number the server
# picks itself, so an existing display is never touched).
#   window_test.sh bare|evilwm TRIANGLE PROBE STRETCH_CHECK
#   window_test.sh report-in-window TRIANGLE PROBE
#   window_test.sh no-display TRIANGLE
set -uo pipefail
mode=$1
triangle=$2

failed=""
fail() {
    failed=1
    echo "FAIL: $*" >&2
    exit 1
}

if [[ $mode == no-display ]]; then
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$triangle" 2>&1 >/dev/null)
    rc=$?
    ((rc != 0 && rc != 124)) || fail "exit code $rc without a display"
    [[ $(wc -l <<<"$errors") == 1 && $errors == "no display: "* ]] ||
        fail "expected one line 'no display: ...', got: $errors"
    echo "ok: $errors"
    exit 0
fi

probe=$3
stretch_check=${4:-}
work=$(mktemp -d)
started=()
cleanup() {
    local pid
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        kill "$pid" 2>/dev/null || continue
        # A program held by an open error report cannot end on a signal.
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # The logs of a failed test stay for whoever looks into it.
    if [[ -n $failed ]]; then
        echo "--- the logs of the X server, the window manager and the program: $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# Fails at once when the process $1 (named $2) has ended, with the end of its log $3.
expect_running() {
    kill -0 "$1" 2>/dev/null || fail "$2 exited at start: $(tail -n 8 "$3")"
}

readonly width=1280 height=1024
# Without the X core fonts beyond the server's own, the system has no message box.
fonts=()
[[ $mode == report-in-window ]] && fonts=(-fp built-ins)
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp "${fonts[@]}" 3>"$work/display" \
    2>"$work/xvfb.log" &
started+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    expect_running "${started[-1]}" Xvfb "$work/xvfb.log"
    sleep 0.05
done
[[ -s $work/display ]] || fail "Xvfb was not ready within 5 s: $(tail -n 8 "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

if [[ $mode != bare ]]; then
    # "fixed" is built into every X server; evilwm's own default font is not.
    evilwm -fn fixed 2>"$work/wm.log" &
    started+=($!)
    wm_ready=""
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && wm_ready=1 && break
        expect_running "${started[-1]}" evilwm "$work/wm.log"
        sleep 0.05
    done
    [[ -n $wm_ready ]] || fail "evilwm did not take the screen within 5 s: $(cat "$work/wm.log")"
fi

# The id of the window titled exactly $1, once its geometry has held for a moment (SDL
# replaces its first window shortly after start, and a window manager moves it).
stable_window() {
    local last="" same=0 id geometry
    for _ in $(seq 200); do
        id=$(window_named "$1")
        geometry=""
        [[ -n $id ]] && geometry=$(window_box "$id")
        if [[ -n $geometry && $geometry == "$last" ]]; then
            ((++same >= 4)) && { echo "$id"; return 0; }
        else
            same=0
        fi
        last=$geometry
        sleep 0.05
    done
    return 1
}
# The newest window titled exactly $1 (xdotool's search misses SDL's message boxes).
window_named() {
    xwininfo -root -tree | grep -F "\"$1\": " | tail -1 | awk '{print $1}'
}
# "x y width height" of a window on the screen.
window_box() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {if (w) print x, y, w, h}'
}
screenshot() {
    xwd -root -silent | convert xwd:- ppm:"$1"
}
# Waits up to $2 seconds for the process $1 to end; sets rc to its exit code.
wait_for_exit() {
    rc=timeout
    for _ in $(seq $(($2 * 20))); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            rc=$?
            return
        fi
        sleep 0.05
    done
}
close_keys() {
    # Without a window manager Alt+F4 reaches the program; evilwm closes a window (by
    # asking it to close) on Ctrl+Alt+Escape.
    if [[ $mode == evilwm ]]; then xdotool key ctrl+alt+Escape; else xdotool key alt+F4; fi
}

# ---- The error report drawn in the window: the picture behind kept up to date ----
if [[ $mode == report-in-window ]]; then
    # A pixel of the report's light grey in the middle of the screen, where it stands.
    report_drawn() {
        screenshot "$work/shot.ppm"
        [[ $(convert "$work/shot.ppm" -format '%[hex:p{640,512}]' info:) == AAAAAA* ]]
    }
    for answer in Return Escape; do
        "$probe" error >"$work/probe.out" 2>"$work/probe.err" &
        program=$!
        started+=($program)
        id=$(stable_window Untitled) || fail "the probe opened no window"
        for _ in $(seq 40); do
            report_drawn && break
            sleep 0.1
        done
        report_drawn || fail "no error report drawn in the window"
        [[ -z $(window_named "Unhandled Error #5 - window_probe") ]] ||
            fail "a system message box opened, though the X server has no fonts for one"
        if [[ $answer == Return ]]; then
            declare -A pictures=()
            for _ in $(seq 8); do
                screenshot "$work/blink.ppm"
                pictures[$(md5sum <"$work/blink.ppm" | cut -c1-32)]=1
                sleep 0.15
            done
            ((${#pictures[@]} >= 2)) || fail "the window was not refreshed while the report was open"
            report_drawn || fail "the report did not stay while the picture behind blinked"
            echo "ok: the report is drawn in the window, which keeps blinking behind it"
        fi
        xdotool mousemove --window "$id" 100 100 sleep 0.2 key "$answer"
        wait_for_exit $program 10
        if [[ $answer == Return ]]; then
            [[ $rc == 0 && $(cat "$work/probe.out") == "answer: yes" ]] ||
                fail "Yes: exit code $rc, output '$(cat "$work/probe.out")'"
            echo "ok: Enter is Yes: the routine goes on, then exit code 0"
        else
            [[ $rc == 0 && ! -s $work/probe.out ]] ||
                fail "No: exit code $rc, output '$(cat "$work/probe.out")'"
            echo "ok: Escape is No: the program ends with exit code 0"
        fi
    done
    exit 0
fi

# ---- The program: title, full screen, the stretched picture, Alt+Enter, closing ----
"$triangle" >"$work/triangle.out" 2>"$work/triangle.err" &
program=$!
started+=($program)
id=$(stable_window Untitled) || fail "no window titled Untitled"
[[ $(xdotool getwindowname "$id") == Untitled ]] || fail "title: $(xdotool getwindowname "$id")"
box=$(window_box "$id")
[[ $box == "0 0 $width $height" ]] || fail "the window does not cover the screen: $box"
echo "ok: the window Untitled covers the screen ($box)"

picture_matches() {  # the title screen over the box $1..$4, tried for a few seconds
    for _ in $(seq 20); do
        screenshot "$work/shot.ppm"
        "$stretch_check" "$work/shot.ppm" "$@" >"$work/check.log" && return 0
        sleep 0.25
    done
    cat "$work/check.log" >&2
    return 1
}
picture_matches || fail "the screenshot does not show the title screen stretched"
echo "ok: stretched: $(cat "$work/check.log")"

xdotool key alt+Return alt+Return
sleep 0.5
picture_matches 0 32 1280 960 || fail "Alt+Enter twice: not centred at one scale"
echo "ok: one scale, centred"
xdotool key alt+Return alt+Return
sleep 0.5
id=$(stable_window Untitled) || fail "no window after Alt+Enter"
box=$(window_box "$id")
[[ $box == *" 640 480" ]] || fail "Alt+Enter four times: not a 640 x 480 window: $box"
echo "ok: windowed ($box)"
xdotool key alt+Return
sleep 0.5
id=$(stable_window Untitled) || fail "no window after Alt+Enter"
box=$(window_box "$id")
[[ $box == "0 0 $width $height" ]] || fail "Alt+Enter five times: not full screen again: $box"
picture_matches || fail "Alt+Enter five times: not stretched again"
echo "ok: back to stretched"

close_keys
wait_for_exit $program 10
[[ $rc == 0 ]] || fail "closing the window: exit code $rc; $(cat "$work/triangle.err")"
echo "ok: closed, exit code 0"

# ---- The error report: modal, above the window, the window kept up to date ----
"$probe" error >"$work/probe.out" 2>"$work/probe.err" &
program=$!
started+=($program)
stable_window Untitled >/dev/null || fail "the probe opened no window"
report=$(stable_window "Unhandled Error #5 - window_probe") || fail "no error report"
# The blinking cell must keep blinking while the report is open.
declare -A pictures=()
for _ in $(seq 8); do
    screenshot "$work/blink.ppm"
    pictures[$(md5sum <"$work/blink.ppm" | cut -c1-32)]=1
    sleep 0.15
done
((${#pictures[@]} >= 2)) || fail "the window was not refreshed while the report was open"
echo "ok: the window kept blinking behind the open report"
# Stacking order as xwininfo lists it, top first: the report's top-level window before
# the program's.
order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
top_of() {  # the top-level window (child of the root) that holds window $1
    local w=$1 parent
    while parent=$(xwininfo -id "$w" -children 2>/dev/null | awk '/Parent window id/ {print $4}') &&
        [[ -n $parent && $parent != "$(xwininfo -root | awk '/Window id/ {print $4}')" ]]; do
        w=$parent
    done
    printf '0x%x\n' "$w"
}
main_top=$(top_of "$(window_named Untitled)")
report_top=$(top_of "$report")
main_at=$(grep -n -x "$main_top" <<<"$order" | cut -d: -f1)
report_at=$(grep -n -x "$report_top" <<<"$order" | cut -d: -f1)
[[ -n $main_at && -n $report_at && $report_at -lt $main_at ]] ||
    fail "the report is not above the window ($report_top at $report_at, $main_top at $main_at)"
echo "ok: the report is above the window"
# Without a window manager nobody moves the keyboard focus to the report.
xdotool windowfocus "$report" key Return
wait_for_exit $program 10
[[ $rc == 0 && $(cat "$work/probe.out") == "answer: yes" ]] ||
    fail "Yes: exit code $rc, output '$(cat "$work/probe.out")'"
echo "ok: Yes goes on, then exit code 0"

"$probe" error >"$work/probe.out" 2>"$work/probe.err" &
program=$!
started+=($program)
report=$(stable_window "Unhandled Error #5 - window_probe") || fail "no error report"
xdotool windowfocus "$report" key Escape
wait_for_exit $program 10
[[ $rc == 0 && ! -s $work/probe.out ]] || fail "No: exit code $rc, output '$(cat "$work/probe.out")'"
echo "ok: No ends the program with exit code 0"

# ---- Keys: code page 437 from text input, Enter once, the key after Pause dropped ----
"$probe" entry >"$work/probe.out" 2>"$work/probe.err" &
program=$!
started+=($program)
id=$(stable_window Untitled) || fail "the probe opened no window"
xdotool mousemove --window "$id" 100 100
# xdotool lends a spare key code to each of these characters only while it types it.
xdotool type --delay 200 'aé°'
xdotool key Return Pause z b Return
sleep 0.5
expected=$(printf 'typed: a\x82\xf8\ntyped: b')
[[ $(cat "$work/probe.out") == "$expected" ]] ||
    fail "typed: $(od -c "$work/probe.out" | head -3)"
echo "ok: keys arrive as code page 437, Enter once, Pause swallows the next key"
close_keys
wait_for_exit $program 10
[[ $rc == 0 ]] || fail "closing the entry: exit code $rc"
echo "ok: closing during an entry, exit code 0"
