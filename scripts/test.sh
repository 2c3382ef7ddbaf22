#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and one with ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
build_suite() {
  local dir=$1; shift
  # Asked for by name: a build first made by the run command has them off.
  cmake -S . -B "$dir" -DTRIANGLE_BUILD_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}
passed=0
run_tests() {
  local dir=$1; shift
  local log
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure "$@") | tee "$log"
  local count
  count=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
  passed=$((passed + ${count:-0}))
  rm -f "$log"
}
# The tests of the real window (each with an X server of its own) run after the rest,
# a few at a time, so that their timing does not depend on the load of the unit tests.
build_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build -j"$jobs" -LE 'window|journey'
run_tests build -j4 -L 'window|journey'
build_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTRIANGLE_SANITIZE=address
run_tests build-asan -j"$jobs" -LE 'window|journey'
run_tests build-asan -j4 -L 'window|journey'
# Under ThreadSanitizer the real window runs many times slower: its tests run one at a
# time, and the journeys (the same program, already run twice above) not at all.
build_suite build-tsan -DCMAKE_BUILD_TYPE=Debug -DTRIANGLE_SANITIZE=thread
run_tests build-tsan -j"$jobs" -LE 'window|journey'
run_tests build-tsan -j1 -L window

# ---- Fuzzing: each libFuzzer target briefly, from the checked-in corpus ----
scripts/fuzz.sh 20

echo "all suites: $passed passed, 0 failed"
