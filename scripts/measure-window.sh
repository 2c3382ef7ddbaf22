#!/usr/bin/env bash
# Measures the window program under a virtual X server, side by side with a minimal
# SDL2 program built on the fly: time from start to the first window, peak resident
# memory, and the CPU the whole process uses while an entry is open.
#   scripts/measure-window.sh [build-dir] [bare|evilwm]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
wm=${2:-bare}
runs=${RUNS:-5}
[[ -x $build/triangle ]] || { echo "no $build/triangle: build it first" >&2; exit 1; }
# The X server and the window manager as the journeys start them (no screenshots read).
source tests/e2e/x_session.sh "$build/triangle" ""
work=$xs_work

# The smallest SDL2 program with the same window: one clear, then it waits for events.
# Given "full", it asks for full screen as the program does; given "stretch" as well, it
# stretches one 640 x 400 streaming texture over the screen, as the program presents.
cat >"$work/minimal.cpp" <<'CPP'
#include <SDL.h>
#include <cstring>
int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 400, SDL_WINDOW_SHOWN);
    const bool stretch = argc > 1 && std::strcmp(argv[1], "stretch") == 0;
    if (stretch || (argc > 1 && std::strcmp(argv[1], "full") == 0))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RenderClear(renderer);
    if (stretch) {
        static Uint32 pixels[640 * 400];
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                 SDL_TEXTUREACCESS_STREAMING, 640, 400);
        // A few frames, as the program shows while its screen is drawn: the driver's
        // buffers of the screen's size are all in use then.
        for (int frame = 0; frame < 4; ++frame) {
            SDL_UpdateTexture(texture, nullptr, pixels, 640 * 4);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    SDL_Quit();
}
CPP
g++ -O2 "$work/minimal.cpp" $(sdl2-config --cflags --libs) -o "$work/minimal" ||
    fail "the minimal SDL2 program did not build"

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
declare -A commands=([minimal]="$work/minimal" [minimal-full]="$work/minimal full"
                     [minimal-stretch]="$work/minimal stretch"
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

printf '%-13s %18s %15s\n' "" "first window (ms)" "peak RSS (MB)"
for name in "${names[@]}"; do
    printf '%-13s %18s %15s\n' "$name" "$(cut -d' ' -f1 "$work/$name.runs" | median)" \
        "$(cut -d' ' -f2 "$work/$name.runs" | median | awk '{printf "%.1f", $1 / 1024}')"
done
echo "medians of $runs runs ($wm X server, 1920x1080)"
echo "CPU of the whole process in an open entry, its cursor blinking: $blinking_cpu % of a core"
