#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a plain build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, and one with ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTRIANGLE_SANITIZE=address
run_suite build-tsan -DCMAKE_BUILD_TYPE=Debug -DTRIANGLE_SANITIZE=thread

# ---- Fuzzing: each libFuzzer target briefly, from the checked-in corpus ----
scripts/fuzz.sh 20
