# The program in a real window, as a person meets it: a virtual X server of its own (on
# a display number the server picks itself, so an existing display is never touched),
# a window manager, keys typed one by one, and the screen read back from screenshots.
#   source x_session.sh TRIANGLE READ_SCREEN
# Everything started here is ended when the sourcing script exits, pass or fail.
set -uo pipefail

xs_triangle=$1
xs_read_screen=$2
xs_work=$(mktemp -d)
xs_started=()  # process ids, each also the id of its process group
xs_begun=$(date +%s%N)
program=""
rc=""

xs_stop() {  # ends the process group $1: politely, then for good
    local pid=$1
    kill -TERM -- "-$pid" 2>/dev/null || return 0
    # Whatever has not ended on SIGTERM within a second is killed.
    for _ in $(seq 20); do
        kill -0 -- "-$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL -- "-$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
xs_failed=""
xs_cleanup() {
    for ((i = ${#xs_started[@]} - 1; i >= 0; i--)); do
        xs_stop "${xs_started[i]}"
    done
    # The logs of a failed journey stay for whoever looks into it.
    if [[ -n $xs_failed ]]; then
        echo "--- the logs of the X server, the window manager and the program: $xs_work" >&2
    else
        rm -rf "$xs_work"
    fi
}
trap xs_cleanup EXIT
# What runs in sessions of its own gets no signal from the terminal: interrupting the
# journey must still end it through the cleanup.
trap 'exit 130' INT TERM HUP

elapsed() {  # seconds since the journey began, to 0.1 s
    local ms=$((($(date +%s%N) - xs_begun) / 1000000))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}
ok() { echo "ok ($(elapsed) s): $*"; }
fail() {
    xs_failed=1
    echo "FAIL ($(elapsed) s): $*" >&2
    if [[ -s $xs_work/screen.txt ]]; then
        echo "--- the screen last read:" >&2
        sed -n 's/^T\([0-9]*\) \(.*[^ ]\) *$/\1 \2/p' "$xs_work/screen.txt" >&2
    fi
    [[ -s $xs_work/triangle.err ]] && { echo "--- the program's errors:" >&2; cat "$xs_work/triangle.err" >&2; }
    [[ -s $xs_work/wm.log ]] && { echo "--- the window manager's words:" >&2; cat "$xs_work/wm.log" >&2; }
    exit 1
}

# Runs a command in a process group of its own, so that whatever it forks (a message
# box runs in a child process) ends with it; sets $! as a background command does.
xs_spawn() {
    setsid "$@" &
    xs_started+=($!)
}

# ---- The X server and the window manager ----
screen_width=0
screen_height=0
x_server=""  # the process id of the X server
# The log $1, its start and end when it is long (Xvfb answers a bad option with its usage).
xs_words() {
    if (($(wc -l <"$1") > 12)); then
        head -n 3 "$1"
        echo "..."
        tail -n 6 "$1"
    else
        cat "$1"
    fi
}
# Fails the journey at once when the process $1 (named $2) has ended, with its log $3.
xs_expect_running() {
    kill -0 "$1" 2>/dev/null && return 0
    fail "$2 exited at start: $(xs_words "$3")"
}
xs_depth=24
start_x() {  # WIDTHxHEIGHT [more options of Xvfb]
    screen_width=${1%x*}
    screen_height=${1#*x}
    # No reset when the last client leaves: a program started just then could find the
    # server in the middle of it (seen as SDL's "x11 not available" on a bare server).
    xs_spawn Xvfb -displayfd 3 -screen 0 "${1}x${xs_depth}" -nolisten tcp -noreset "${@:2}" \
        3>"$xs_work/display" 2>"$xs_work/xvfb.log"
    local xvfb=$!
    x_server=$xvfb
    # The server writes its display number once it takes connections.
    for _ in $(seq 100); do
        [[ -s $xs_work/display ]] && break
        xs_expect_running "$xvfb" Xvfb "$xs_work/xvfb.log"
        sleep 0.05
    done
    [[ -s $xs_work/display ]] || fail "Xvfb was not ready within 5 s: $(xs_words "$xs_work/xvfb.log")"
    export DISPLAY=:$(cat "$xs_work/display")
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}
# The same on a screen of DEPTH bits (15, 16, 24 or 30 give true colour; 8 a colour map).
start_x_at_depth() {  # DEPTH WIDTHxHEIGHT [more options of Xvfb]
    xs_depth=$1
    start_x "${@:2}"
    xs_depth=24
}
start_wm() {
    local attempt wm
    # Now and then, on a loaded machine, evilwm finds the new server not yet taking
    # connections and gives up at once; the server itself is fine, so it is tried again.
    for attempt in 1 2 3; do
        # "fixed" is built into every X server; evilwm's own default font is not.
        xs_spawn evilwm -fn fixed 2>"$xs_work/wm.log"
        wm=$!
        # evilwm has taken the screen once it marks the root window as managed.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$wm" 2>/dev/null && break
        grep -q "can't open display" "$xs_work/wm.log" && ((attempt < 3)) || break
        xs_expect_running "$x_server" Xvfb "$xs_work/xvfb.log"
        echo "evilwm could not open $DISPLAY at start; trying again" >&2
        sleep 0.2
    done
    xs_expect_running "$wm" evilwm "$xs_work/wm.log"
    fail "evilwm did not take the screen within 5 s: $(xs_words "$xs_work/wm.log")"
}

# ---- The program ----
start_program() {  # [COMMAND ARGUMENTS...] instead of the program
    (($#)) || set -- "$xs_triangle"
    xs_spawn "$@" >"$xs_work/triangle.out" 2>"$xs_work/triangle.err"
    program=$!
    rc=""
}
# Starts the program and waits, with the keyboard on its window, for the title screen.
open_title_screen() {
    start_program
    wait_window
    focus_on "$window"
    wait_for 26 28 "Press any key to continue..." 7
}
# From the title screen to the error report: the sides 7, 25 and 24, whose right angle B
# comes from the arc sine of a value just above 1.
enter_failing_triangle() {
    press space
    wait_for 3 1 "Side a? " 7
    enter 7 25 24
    wait_for 6 1 "All sides are known. You can solve the 3 angles!" 10
}
# Starts the program as from a terminal (a script's background job starts with SIGINT
# ignored, and an ignored signal stays ignored) and takes it to the state $1: title,
# entry, wait (Solve's three seconds), pause (in the title screen's blinking wait) or
# report (the error report open).
open_state() {
    start_program env --default-signal=INT "$xs_triangle"
    wait_window
    focus_on "$window"
    wait_for 26 28 "Press any key to continue..." 7
    case $1 in
        title) ;;
        entry)
            press space
            wait_for 3 1 "Side a? " 7
            ;;
        wait)
            press space
            wait_for 3 1 "Side a? " 7
            enter 3 4 5
            wait_for 6 1 "All sides are known. You can solve the 3 angles!" 10
            ;;
        pause)
            press Pause
            sleep 0.3
            ;;
        report)
            enter_failing_triangle
            wait_for_report_in_window
            ;;
    esac
}

# The newest window titled exactly $1 (xdotool's search misses SDL's message boxes).
window_named() {
    xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": " | tail -1 | awk '{print $1}'
}
# "x y width height" of a window on the screen.
window_box() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {if (w) print x, y, w, h}'
}
# The top-level window (a child of the root: the window manager's frame) that holds $1.
top_level_of() {
    local w=$1 parent root
    root=$(xwininfo -root | awk '/Window id/ {print $4}')
    while parent=$(xwininfo -id "$w" -children 2>/dev/null | awk '/Parent window id/ {print $4}') &&
        [[ -n $parent && $parent != "$root" ]]; do
        w=$parent
    done
    printf '0x%x\n' "$w"
}
# True when window $1 is stacked above window $2 (xwininfo lists the root's children
# top first).
stacked_above() {
    local order one two
    order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
    one=$(grep -n -x "$(top_level_of "$1")" <<<"$order" | cut -d: -f1)
    two=$(grep -n -x "$(top_level_of "$2")" <<<"$order" | cut -d: -f1)
    [[ -n $one && -n $two ]] && ((one < two))
}
# Another program's window over the middle of the screen, as a person's other programs
# are; sets $other_window and $other_program. $window and $box stay those of the program.
open_other_window() {
    local saved_window=${window:-} saved_box=${box:-}
    xs_spawn xlogo -geometry $((screen_width / 2))x$((screen_height / 2))+$((screen_width / 4))+$((screen_height / 4)) \
        2>/dev/null
    other_program=$!
    wait_window xlogo
    other_window=$window
    window=$saved_window
    box=$saved_box
}
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Sets $window and $box once the window titled $1 (default Untitled) is viewable and has
# kept its place for a moment: SDL replaces its first window shortly after start, and a
# window manager moves it.
wait_window() {
    local title=${1:-Untitled} last="" same=0 id geometry
    for _ in $(seq 200); do
        id=$(window_named "$title")
        geometry=""
        [[ -n $id ]] && is_viewable "$id" && geometry=$(window_box "$id")
        if [[ -n $geometry && $geometry == "$last" ]]; then
            if ((++same >= 4)); then
                window=$id
                box=$geometry
                return 0
            fi
        else
            same=0
        fi
        last=$geometry
        sleep 0.05
    done
    fail "no steady window titled '$title'"
}
# The pointer into the middle of box $1 (the window manager gives the focus to the
# window under it, as a person's mouse would).
point_at() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
}
# The pointer onto window $1, as a person moves the mouse there, until the window
# manager has given that window the keyboard.
focus_on() {
    local id=$(($1)) where
    where=$(window_box "$1")
    for attempt in 1 2 3 4; do
        point_at "$where"
        for _ in $(seq 20); do
            (($(xdotool getwindowfocus 2>/dev/null || echo 0) == id)) && return 0
            sleep 0.05
        done
        xdotool mousemove 0 0  # out and in again, for a fresh crossing
        sleep 0.05
    done
    fail "the window $1 did not get the keyboard (focus on $(xdotool getwindowfocus))"
}
# Closes the program's window through the window manager, with the mouse over it as a
# person's would be (evilwm acts on the window that has the focus).
close_window() {
    focus_on "$window"
    press ctrl+alt+Escape
}
# Waits up to $1 seconds for the program to end; sets rc to its exit code, or timeout.
wait_exit() {
    rc=timeout
    for _ in $(seq $(($1 * 20))); do
        if ! kill -0 "$program" 2>/dev/null; then
            wait "$program"
            rc=$?
            return
        fi
        sleep 0.05
    done
}
# Runs the command $2... and waits up to $1 seconds for the program to end; sets rc to
# its exit code (timeout when it had to be killed) and ended_ms to the milliseconds from
# the command to the end.
end_program_by() {
    local limit=$1 asked_at guard
    shift
    asked_at=$(date +%s%N)
    "$@"
    (sleep "$limit" && kill -KILL "$program") >/dev/null 2>&1 &
    guard=$!
    wait "$program"
    rc=$?
    ended_ms=$((($(date +%s%N) - asked_at) / 1000000))
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
    ((rc != 128 + 9)) || rc=timeout
}
signal_program() { end_program_by "${2:-3}" kill -"$1" "$program"; }  # SIGNAL [LIMIT]
# Kills the X server, as its sudden end would come, and waits as end_program_by does.
end_x_server() {  # [LIMIT]
    # Quiet: the shell would tell of the server killed as it takes the program's end.
    end_program_by "${1:-3}" kill -KILL "$x_server" 2>/dev/null
}
# Sends the signal $1 (when $2) and expects the program gone at once, on an idle machine
# within 100 ms (the bound leaves room for a loaded one under the sanitizers): exit code
# 0, no window left, nothing on stderr.
expect_stop_on_signal() {
    signal_program "$1"
    [[ $rc == 0 ]] || fail "SIG$1 $2: exit code $rc"
    ((ended_ms < 1000)) || fail "SIG$1 $2: the program took ${ended_ms} ms to end"
    no_window_left "$report_title" || fail "SIG$1 $2: a window stayed"
    [[ ! -s $xs_work/triangle.err ]] || fail "SIG$1 $2: words on stderr: $(cat "$xs_work/triangle.err")"
    ok "SIG$1 $2: exit code 0 after ${ended_ms} ms, no window left"
}
# True when no window of the program (its own, or a message box titled $1) is left on
# the X server.
no_window_left() {
    [[ -z $(window_named Untitled) && -z $(window_named "${1:-Untitled}") ]]
}

# ---- Keys, as a person types them ----
type_text() { xdotool type --delay 50 "$1"; }
press() { xdotool key --delay 50 "$@"; }
# Each argument typed, then Enter.
enter() {
    local line
    for line in "$@"; do
        [[ -n $line ]] && type_text "$line"
        press Return
    done
}

# ---- Reading the screen ----
# Reads the whole screen (or the box "x y w h" in $read_box) into screen.txt.
read_box=""
read_screen_now() {
    local args=()
    [[ -n $read_box ]] && args=(--box $read_box)
    xwd -root -silent | "$xs_read_screen" "${args[@]}" - >"$xs_work/screen.txt.new" &&
        mv "$xs_work/screen.txt.new" "$xs_work/screen.txt"
}
# Screenshots as fast as they come for $1 (whole) seconds; each different picture among them is
# read into a file of its own, listed in $pictures. For what shows only for a moment.
read_pictures_for() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000)) n=0 sum
    declare -A seen=()
    pictures=()
    while (($(date +%s%N) < deadline)); do
        xwd -root -silent >"$xs_work/burst-$n.xwd" && ((++n))
    done
    for ((i = 0; i < n; i++)); do
        sum=$(md5sum <"$xs_work/burst-$i.xwd")
        if [[ -z ${seen[$sum]:-} ]]; then
            seen[$sum]=1
            "$xs_read_screen" "$xs_work/burst-$i.xwd" >"$xs_work/picture-$i.txt" &&
                pictures+=("$xs_work/picture-$i.txt")
        fi
        rm -f "$xs_work/burst-$i.xwd"
    done
}
# True when one of $pictures shows what `shows` tests.
a_picture_shows() {
    local picture found=1
    for picture in "${pictures[@]}"; do
        xs_screen_file=$picture
        shows "$@" && found=0 && break
    done
    xs_screen_file=$xs_work/screen.txt
    return $found
}

xs_screen_file=$xs_work/screen.txt
screen_rows() { sed -n 's/^ROWS //p' "$xs_screen_file"; }
row_text() { sed -n "s/^T$(printf %02d "$1") //p" "$xs_screen_file"; }
row_trimmed() {
    local text
    text=$(row_text "$1")
    echo "${text%"${text##*[! ]}"}"
}
row_foreground() { sed -n "s/^F$(printf %02d "$1") //p" "$xs_screen_file"; }
row_background() { sed -n "s/^B$(printf %02d "$1") //p" "$xs_screen_file"; }

# The foreground digits that text $1 in colour $2 reads as: '-' for each blank; an
# escaped byte (\xNN) is one cell.
xs_expected_colours() {
    local text=$1 digit
    digit=$(printf '%x' "$2")
    local colours="" i=0
    while ((i < ${#text})); do
        if [[ ${text:i:2} == '\x' ]]; then
            colours+=$digit
            ((i += 4))
            continue
        fi
        [[ ${text:i:1} == ' ' ]] && colours+=- || colours+=$digit
        ((i++))
    done
    echo "$colours"
}
# True when the screen last read shows text $3 at row $1, column $2, in colour $4 on
# black (a cell of one colour being a blank). Escaped bytes may come only after the
# last plain column that matters, as the text line is read with them.
shows() {
    local row=$1 column=$2 text=$3 colour=$4 colours
    colours=$(xs_expected_colours "$text" "$colour")
    local line fg bg
    line=$(row_text "$row")
    fg=$(row_foreground "$row")
    bg=$(row_background "$row")
    local zeros
    printf -v zeros '%*s' ${#colours} ''
    zeros=${zeros// /0}
    [[ ${line:column-1:${#text}} == "$text" && ${fg:column-1:${#colours}} == "$colours" &&
        ${bg:column-1:${#colours}} == "$zeros" ]]
}
# Like shows, failing the journey with what the row holds instead.
expect() {
    shows "$@" && return 0
    fail "row $1, column $2: expected '$3' in colour $4; the row reads '$(row_trimmed "$1")'" \
        "with colours '$(row_foreground "$1")' on '$(row_background "$1")'"
}
expect_row() {  # the whole row $1, trailing blanks aside, reads $2
    [[ $(row_trimmed "$1") == "$2" ]] || fail "row $1: expected '$2', read '$(row_trimmed "$1")'"
}
# Reads the screen until `shows ROW COLUMN TEXT COLOUR` holds, for at most $5 seconds
# (default 5); fails the journey otherwise.
wait_for() {
    local deadline=$(($(date +%s%N) + ${5:-5} * 1000000000))
    while :; do
        read_screen_now && shows "$1" "$2" "$3" "$4" && return 0
        (($(date +%s%N) > deadline)) && break
        sleep 0.05
    done
    expect "$1" "$2" "$3" "$4"
}

# ---- Measuring ----
# The CPU time of every thread of process $1 so far, in ns.
cpu_ns() {
    local total=0 task ns
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
    done
    echo "$total"
}
# Percent of a core that process $1 uses over the next $2 seconds, to 0.1.
cpu_percent() {
    local before after
    before=$(cpu_ns "$1")
    sleep "$2"
    after=$(cpu_ns "$1")
    awk -v ns=$((after - before)) -v seconds="$2" 'BEGIN {printf "%.1f", ns / seconds / 1e7}'
}

# ---- The error report that the window draws itself ----
# On a text screen the report of the program named triangle stands in rows 9 to 17,
# black on light grey over columns 23 to 57; the title in the top border.
report_title="Unhandled Error #5 - $(basename "$xs_triangle")"
report_row_shows() {  # ROW TEXT: the report's row $1 holds text $2
    local background grey
    background=$(row_background "$1")
    printf -v grey '%*s' 35 ''
    [[ $(row_text "$1") == *"$2"* && ${background:22:35} == "${grey// /7}" ]]
}
# Waits up to $1 seconds (default 8) for the report, then checks each of its rows.
wait_for_report_in_window() {
    local deadline=$(($(date +%s%N) + ${1:-8} * 1000000000))
    until read_screen_now && report_row_shows 9 "$report_title"; do
        (($(date +%s%N) < deadline)) || fail "no error report drawn in the window"
        sleep 0.05
    done
    local row text
    for row in 11 12 13 16; do
        case $row in
            11) text="Line: 609 (in main module)" ;;
            12) text="Illegal function call" ;;
            13) text="Continue?" ;;
            16) text="< Yes >   < No >" ;;
        esac
        report_row_shows $row "$text" || fail "row $row of the report: expected '$text'," \
            "read '$(row_trimmed $row)' on '$(row_background $row)'"
    done
    [[ -z $(window_named "$report_title") ]] || fail "a system message box opened as well"
}
# After the answer: no cell of rows 9 to 17 is light grey any more.
expect_report_gone() {
    local row background
    read_screen_now
    for row in $(seq 9 17); do
        background=$(row_background $row)
        [[ ${background:22:35} != *7* ]] || fail "row $row still shows the report: '$(row_trimmed $row)'"
    done
}
# Clicks the logical pixel ($1, $2) of the text screen's picture, stretched over the
# window's $box.
click_picture() {
    local x y w h
    read -r x y w h <<<"$box"
    xdotool mousemove $((x + (2 * $1 + 1) * w / 1280)) $((y + (2 * $2 + 1) * h / 800)) click 1
}
# The middles of the buttons Yes and No, in logical pixels.
readonly yes_button="276 248" no_button="352 248"
