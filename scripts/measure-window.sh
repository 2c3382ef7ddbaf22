#!/usr/bin/env bash
# Measures the window program under a virtual X server (bare, or with evilwm), side by
# side with the smallest SDL2 program with the same window (tests/e2e/minimal_window.cpp):
# time from start to the first window, peak resident memory, and the CPU the whole
# process uses while an entry is open. Medians of RUNS runs (default 5).
# A measurement, not a test: the figures depend on the machine and its load.
# Installs what is missing (the test command's packages) and builds both programs in
# BUILD_DIR as a build with the tests (the minimal program sits in tests/e2e).
#   scripts/measure-window.sh [BUILD_DIR] [bare|evilwm]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
wm=${2:-bare}
runs=${RUNS:-5}
[[ $wm == bare || $wm == evilwm ]] ||
    { echo "usage: scripts/measure-window.sh [BUILD_DIR] [bare|evilwm]" >&2; exit 2; }
scripts/install-deps.sh test || exit
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIANGLE_BUILD_TESTS=ON >/dev/null &&
    cmake --build "$build" -j"$(nproc)" --target triangle minimal_window >/dev/null || exit
minimal=$build/tests/e2e/minimal_window
# The X server and the window manager as the journeys start them (no screenshots read).
source tests/e2e/x_session.sh "$build/triangle" ""
work=$xs_work

start_x 1920x1080
[[ $wm == evilwm ]] && start_wm

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Milliseconds from start to a mapped window titled Untitled, and the peak RSS (kB)
# two seconds later; the process is then ended.
measure_start() {
    local start pid seen
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while ! xwininfo -root -tree 2>/dev/null | grep -q '"Untitled": '; do sleep 0.002; done
    seen=$(now_ms)
    sleep 2
    echo "$((seen - start)) $(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

names=(minimal minimal-full minimal-stretch triangle)
declare -A commands=([minimal]="$minimal" [minimal-full]="$minimal full"
                     [minimal-stretch]="$minimal stretch"
                     [triangle]="$build/triangle")
for name in "${names[@]}"; do
    : >"$work/$name.runs"
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086
        measure_start ${commands[$name]} >>"$work/$name.runs"
    done
done

# CPU of the whole process over 10 s while it sits in an open entry (a key ends the
# title screen; the first entry of a triangle then waits).
start_program
pid=$program
while ! xwininfo -root -tree 2>/dev/null | grep -q '"Untitled": '; do sleep 0.01; done
sleep 2
xdotool key space
sleep 1
blinking_cpu=$(cpu_percent "$pid" 10)

printf '%-15s %18s %15s\n' "" "first window (ms)" "peak RSS (MB)"
for name in "${names[@]}"; do
    printf '%-15s %18s %15s\n' "$name" "$(cut -d' ' -f1 "$work/$name.runs" | median)" \
        "$(cut -d' ' -f2 "$work/$name.runs" | median | awk '{printf "%.1f", $1 / 1024}')"
done
echo "medians of $runs runs ($wm X server, 1920x1080)"
echo "CPU of the whole process in an open entry, its cursor blinking: $blinking_cpu % of a core"
