#!/usr/bin/env bash
# Benchmarks the window side by side with the presenter before it (built from BASELINE,
# by default the last commit that presented through SDL's renderer) and with a minimal
# SDL2 program that opens the same full-screen window with the default renderer. Under
# Xvfb with evilwm, at each screen size, ROUNDS rounds (default 5) in rotated order;
# medians of:
#   - exec to the first full-screen frame (ms),
#   - peak resident memory (MB),
#   - CPU of the whole process while the first entry is open and its cursor blinks (% of
#     a core); per blink, the CPU time of all its threads but the program's own, which
#     polls the keyboard whatever the presenter does (ms per redraw); and the X server's
#     CPU meanwhile.
# Then the ratios of the current program's figures to the other two's.
# A measurement, not a test: the figures depend on the machine and its load.
# Installs what is missing (the test command's packages) and builds what it runs: the
# current tree in BUILD_DIR as a build with the tests (the helpers sit in tests/e2e), and
# BASELINE, taken from the repository's history, in BUILD_DIR/bench-baseline.
#   scripts/bench-presenter.sh [BUILD_DIR] [BASELINE]   (SIZES="1920x1080 3840x2160")
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
baseline=${2:-38fc25a}
rounds=${ROUNDS:-5}
sizes=${SIZES:-1920x1080 3840x2160}
readonly blink_ms=229 sample_s=6

scripts/install-deps.sh test
git rev-parse -q --verify "$baseline^{commit}" >/dev/null ||
    { echo "no commit $baseline in this repository's history" >&2; exit 1; }
echo "building the current tree in $build and $baseline beside it" >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIANGLE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j6 --target triangle first_frame read_screen minimal_window >/dev/null
base_build=$build/bench-baseline
if [[ $(cat "$base_build/revision" 2>/dev/null) != $(git rev-parse "$baseline") ]]; then
    rm -rf "$base_build"
    mkdir -p "$base_build/source"
    git archive "$baseline" | tar -x -C "$base_build/source"
    cmake -S "$base_build/source" -B "$base_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTRIANGLE_BUILD_TESTS=OFF >/dev/null
    cmake --build "$base_build" -j6 --target triangle >/dev/null
    git rev-parse "$baseline" >"$base_build/revision"
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

names=(before now minimal)
# Commands: the minimal program asks for full screen as the program does.
declare -A programs=([before]=$base_build/triangle [now]=$build/triangle
                     [minimal]="$build/tests/e2e/minimal_window full")

# One size, in a session of its own: appends "name startup_ms rss_kb cpu_ns x_cpu_ns
# drawing_ns" to $results/SIZE for each run.
bench_size() (
    size=$1
    set +e  # the session's helpers are written for scripts that go on after a failing command
    source tests/e2e/x_session.sh "$build/triangle" "$build/tests/e2e/read_screen"
    # "ns slices" of each thread of process $1, one line per thread id.
    thread_times() {
        local task ns slices
        for task in /proc/"$1"/task/*; do
            read -r ns _ slices <"$task/schedstat" 2>/dev/null && echo "${task##*/} $ns $slices"
        done
    }
    # The CPU time between two thread_times of all threads but the one that ran most often
    # (the program's thread, which wakes 100 times a second to poll the keyboard).
    drawing_ns() {
        join <(sort "$1") <(sort "$2") |
            awk '{ns = $4 - $2; slices = $5 - $3; total += ns
                  if (slices > most) {most = slices; polling = ns}}
                 END {print total - polling}'
    }
    start_x "$size" -retro
    start_wm
    xvfb=${xs_started[0]}
    for ((round = 0; round < rounds; round++)); do
        for ((i = 0; i < ${#names[@]}; i++)); do
            name=${names[(round + i) % ${#names[@]}]}
            read -ra command <<<"${programs[$name]}"
            startup=$("$build/tests/e2e/first_frame" --full-screen "${command[@]}" |
                sed -n 's/.*full screen \([0-9]*\) ms.*/\1/p') || fail "$name did not start"
            sleep 0.3
            xs_spawn "${command[@]}" >/dev/null 2>&1
            program=$!
            wait_window
            if [[ $name != minimal ]]; then
                focus_on "$window"
                press space
                wait_for 3 1 "Side a? " 7 10
            fi
            # The presenter before stops the cursor 10 s after the entry opened: the
            # sample lies well within.
            sleep 0.5
            before=$(cpu_ns "$program") x_before=$(cpu_ns "$xvfb")
            thread_times "$program" >"$xs_work/threads.before"
            sleep "$sample_s"
            after=$(cpu_ns "$program") x_after=$(cpu_ns "$xvfb")
            thread_times "$program" >"$xs_work/threads.after"
            rss=$(awk '/VmHWM/ {print $2}' "/proc/$program/status")
            echo "$name $startup $rss $((after - before)) $((x_after - x_before))" \
                "$(drawing_ns "$xs_work/threads.before" "$xs_work/threads.after")" \
                >>"$results/$size"
            xs_stop "$program"
        done
    done
)

median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# The median of column $2 among the runs of program $1 in file $3.
column_median() { awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$3" | median; }
# $1 / $2 to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

for size in $sizes; do
    echo "measuring at $size: $rounds rounds of ${names[*]}" >&2
    bench_size "$size" >"$results/$size.log" 2>&1 || { cat "$results/$size.log" >&2; exit 1; }
    file=$results/$size
    declare -A startup=() rss=() cpu=() per_blink=() x_cpu=()
    for name in "${names[@]}"; do
        startup[$name]=$(column_median "$name" 2 "$file")
        rss[$name]=$(column_median "$name" 3 "$file" | awk '{printf "%.1f", $1 / 1024}')
        cpu[$name]=$(column_median "$name" 4 "$file" |
            awk -v s=$sample_s '{printf "%.2f", $1 / 1e7 / s}')
        per_blink[$name]=$(column_median "$name" 6 "$file" |
            awk -v s=$sample_s -v b=$blink_ms '{printf "%.2f", $1 / 1e6 / (s * 1000 / b)}')
        x_cpu[$name]=$(column_median "$name" 5 "$file" |
            awk -v s=$sample_s '{printf "%.2f", $1 / 1e7 / s}')
    done
    echo
    echo "Xvfb $size with evilwm, medians of $rounds rounds (order rotated)"
    printf '%-11s %14s %10s %12s %14s %10s\n' "" "full screen" "peak RSS" "CPU blinking" \
        "CPU per blink" "Xvfb CPU"
    for name in "${names[@]}"; do
        printf '%-11s %11s ms %7s MB %10s %% %11s ms %8s %%\n' "$name" "${startup[$name]}" \
            "${rss[$name]}" "${cpu[$name]}" "${per_blink[$name]}" "${x_cpu[$name]}"
    done
    for other in before minimal; do
        printf '%-11s %14s %10s %12s %14s %10s\n' "now/$other" \
            "$(ratio "${startup[now]}" "${startup[$other]}")" "$(ratio "${rss[now]}" "${rss[$other]}")" \
            "$(ratio "${cpu[now]}" "${cpu[$other]}")" \
            "$(ratio "${per_blink[now]}" "${per_blink[$other]}")" \
            "$(ratio "${x_cpu[now]}" "${x_cpu[$other]}")"
    done
done
