#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given
# number of seconds (default 20), all at once, starting from the checked-in corpus.
# New inputs go to build-fuzz/corpus/<target>/ and findings to build-fuzz/findings/<target>/;
# the checked-in corpus never grows by itself. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(line_input_fuzz number_text_fuzz program_fuzz)

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIANGLE_FUZZ=ON \
    -DTRIANGLE_BUILD_APP=OFF -DTRIANGLE_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >/dev/null

declare -A max_len=([line_input_fuzz]=1024 [number_text_fuzz]=16 [program_fuzz]=512)
pids=()
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$work" "$findings"
  build-fuzz/fuzz/"$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" \
      -max_len="${max_len[$target]:-1024}" -timeout=30 -print_final_stats=1 \
      $( [[ -f fuzz/$target.dict ]] && echo "-dict=fuzz/$target.dict" ) \
      -artifact_prefix="$findings/" >"build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "build-fuzz/$target.log")
    runs=${runs:-0}
    echo "$target: ok, $runs runs in ${seconds}s ($((runs / seconds)) per second)"
  else
    status=1
    echo "$target: FAILED, see build-fuzz/$target.log and build-fuzz/findings/$target/"
    grep -a -A3 -E 'check failed|ERROR:' "build-fuzz/$target.log" | head -20 || true
  fi
done
exit $status
