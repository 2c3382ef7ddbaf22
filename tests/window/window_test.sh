#!/usr/bin/env bash
# The real window under a virtual X server of its own (on a display number the server
# picks itself, so an existing display is never touched).
#   window_test.sh bare|evilwm TRIANGLE PROBE STRETCH_CHECK
#   window_test.sh report-in-window TRIANGLE PROBE
#   window_test.sh no-display TRIANGLE
set -uo pipefail
mode=$1
triangle=$2

if [[ $mode == no-display ]]; then
    fail() {
        echo "FAIL: $*" >&2
        exit 1
    }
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
# The X server, the window manager and the programs, started and ended as the journeys
# do (no screen is read back as text here).
source "$(dirname "$0")/../e2e/x_session.sh" "$triangle" ""
out=$xs_work/triangle.out

readonly width=1280 height=1024
# The report is drawn in the window also where the X server has no core fonts beyond its
# own, which a system message box would need.
fonts=()
[[ $mode == report-in-window ]] && fonts=(-fp built-ins)
start_x ${width}x${height} "${fonts[@]}"
[[ $mode == bare ]] || start_wm

screenshot() {
    xwd -root -silent | convert xwd:- ppm:"$1"
}
# True when a burst of screenshots over about two seconds shows the blinking cell in
# both of its phases: the window is being refreshed.
keeps_blinking() {
    local -A shots=()
    for _ in $(seq 8); do
        screenshot "$xs_work/blink.ppm"
        shots[$(md5sum <"$xs_work/blink.ppm" | cut -c1-32)]=1
        sleep 0.15
    done
    ((${#shots[@]} >= 2))
}
close_keys() {
    # Without a window manager Alt+F4 reaches the program; evilwm closes a window (by
    # asking it to close) on Ctrl+Alt+Escape.
    if [[ $mode == evilwm ]]; then xdotool key ctrl+alt+Escape; else xdotool key alt+F4; fi
}

# A pixel of the report's light grey in the middle of the screen, where it stands (the
# critical-error box too).
report_drawn() {
    screenshot "$xs_work/shot.ppm"
    [[ $(convert "$xs_work/shot.ppm" -format '%[hex:p{640,512}]' info:) == AAAAAA* ]]
}
# Waits up to 4 s for the report to be drawn; fails with $1 when it is not.
wait_report_drawn() {
    for _ in $(seq 40); do
        report_drawn && return 0
        sleep 0.1
    done
    fail "$1"
}

# ---- The error report drawn in the window: the picture behind kept up to date ----
if [[ $mode == report-in-window ]]; then
    for answer in Return Escape; do
        start_program "$probe" error
        wait_window
        id=$window
        wait_report_drawn "no error report drawn in the window"
        [[ -z $(window_named "Unhandled Error #5 - window_probe") ]] ||
            fail "a system message box opened"
        if [[ $answer == Return ]]; then
            keeps_blinking || fail "the window was not refreshed while the report was open"
            report_drawn || fail "the report did not stay while the picture behind blinked"
            echo "ok: the report is drawn in the window, which keeps blinking behind it"
        fi
        xdotool mousemove --window "$id" 100 100 sleep 0.2 key "$answer"
        wait_exit 10
        if [[ $answer == Return ]]; then
            [[ $rc == 0 && $(cat "$out") == "answer: yes" ]] ||
                fail "Yes: exit code $rc, output '$(cat "$out")'"
            echo "ok: Enter is Yes: the routine goes on, then exit code 0"
        else
            [[ $rc == 0 && ! -s $out ]] ||
                fail "No: exit code $rc, output '$(cat "$out")'"
            echo "ok: Escape is No: the program ends with exit code 0"
        fi
    done
    exit 0
fi

# ---- The program: title, full screen, the stretched picture, Alt+Enter, closing ----
start_program
wait_window
id=$window
[[ $(xdotool getwindowname "$id") == Untitled ]] || fail "title: $(xdotool getwindowname "$id")"
box=$(window_box "$id")
[[ $box == "0 0 $width $height" ]] || fail "the window does not cover the screen: $box"
echo "ok: the window Untitled covers the screen ($box)"

picture_matches() {  # the title screen over the box $1..$4, tried for a few seconds
    for _ in $(seq 20); do
        screenshot "$xs_work/shot.ppm"
        "$stretch_check" "$xs_work/shot.ppm" "$@" >"$xs_work/check.log" && return 0
        sleep 0.25
    done
    cat "$xs_work/check.log" >&2
    return 1
}
picture_matches || fail "the screenshot does not show the title screen stretched"
echo "ok: stretched: $(cat "$xs_work/check.log")"

xdotool key alt+Return alt+Return
sleep 0.5
picture_matches 0 32 1280 960 || fail "Alt+Enter twice: not centred at one scale"
echo "ok: one scale, centred"
xdotool key alt+Return alt+Return
sleep 0.5
wait_window
id=$window
box=$(window_box "$id")
[[ $box == *" 640 480" ]] || fail "Alt+Enter four times: not a 640 x 480 window: $box"
echo "ok: windowed ($box)"
xdotool key alt+Return
sleep 0.5
wait_window
id=$window
box=$(window_box "$id")
[[ $box == "0 0 $width $height" ]] || fail "Alt+Enter five times: not full screen again: $box"
picture_matches || fail "Alt+Enter five times: not stretched again"
echo "ok: back to stretched"

close_keys
wait_exit 10
[[ $rc == 0 ]] || fail "closing the window: exit code $rc; $(cat "$xs_work/triangle.err")"
echo "ok: closed, exit code 0"

# ---- The error report in the window: modal, raised above another program's window, the
# window kept up to date behind it ----
start_program "$probe" error
wait_window
id=$window
# The report comes a second after the window went full screen.
open_other_window
wait_report_drawn "no error report drawn in the window above the other window"
stacked_above "$id" "$other_window" || fail "the window was not raised above the other one"
echo "ok: the report is drawn in the window, raised above another window"
keeps_blinking || fail "the window was not refreshed while the report was open"
echo "ok: the window kept blinking behind the open report"
xs_stop "$other_program"
# Without a window manager nobody moves the keyboard focus.
xdotool windowfocus "$id" key Return
wait_exit 10
[[ $rc == 0 && $(cat "$out") == "answer: yes" ]] ||
    fail "Yes: exit code $rc, output '$(cat "$out")'"
echo "ok: Yes goes on, then exit code 0"

# ---- The critical-error box: OK alone, then the program ends ----
for answer in Return Escape click close; do
    start_program "$probe" critical
    wait_window
    id=$window
    wait_report_drawn "no critical-error box drawn in the window"
    xdotool mousemove --window "$id" 100 100 sleep 0.2 key y n space
    sleep 0.3
    kill -0 "$program" 2>/dev/null || fail "keys other than OK's ended the critical-error box"
    case $answer in
        # The middle of OK: column 40, row 15 of the text screen.
        click) click_picture 316 232 ;;
        close) close_keys ;;
        *) xdotool key "$answer" ;;
    esac
    wait_exit 10
    [[ $rc == 0 && ! -s $out ]] || fail "OK by $answer: exit code $rc, output '$(cat "$out")'"
    echo "ok: OK by $answer ends the program after the critical-error box, exit code 0"
done

# ---- Keys: code page 437 from text input, Enter once, the key after Pause dropped ----
start_program "$probe" entry
wait_window
id=$window
xdotool mousemove --window "$id" 100 100
# xdotool lends a spare key code to each of these characters only while it types it.
xdotool type --delay 200 'aé°'
xdotool key Return Pause z b Return
sleep 0.5
expected=$(printf 'typed: a\x82\xf8\ntyped: b')
[[ $(cat "$out") == "$expected" ]] ||
    fail "typed: $(od -c "$out" | head -3)"
echo "ok: keys arrive as code page 437, Enter once, Pause swallows the next key"
close_keys
wait_exit 10
[[ $rc == 0 ]] || fail "closing the entry: exit code $rc"
echo "ok: closing during an entry, exit code 0"
