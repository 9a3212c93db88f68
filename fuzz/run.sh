#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 and runs each for a while.
# Usage: fuzz/run.sh [seconds per target, default 60] [build dir, default build-fuzz]
# The working corpora grow under <build dir>/corpus (seeded from fuzz/corpus);
# a failing input is written to <build dir>/artifacts/. Keep it as a
# regression case: copy it to fuzz/regressions/<target>/, where the unit tests
# replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=${2:-build-fuzz}
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_BUILD_FUZZ=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF -DKV_BUILD_GUI=OFF >/dev/null
cmake --build "$dir" --target fuzzers
mkdir -p "$dir/artifacts"
for target in str_to_int str_to_float double_text; do
  corpus="$dir/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  echo "== ${target}_fuzzer, ${seconds} s =="
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/${target}-" "$corpus" 2>&1 | grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|==|SUMMARY|.*ERROR)' || true
  if ls "$dir/artifacts/${target}-"* >/dev/null 2>&1; then
    echo "failing inputs of $target in $dir/artifacts" >&2
    exit 1
  fi
done
