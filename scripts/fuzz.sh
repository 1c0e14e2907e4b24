#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# sanitizers) and runs each over a copy of its seed corpus with its dictionary.
# Usage: scripts/fuzz.sh [RUNS] [BUILD_DIR]
#   RUNS  executions per target (default 20000, the CI size; 10000000 for a full run)
# A crasher is written to BUILD_DIR/crashers/; add it to tests/fuzz/corpus/NAME/ once mended,
# where every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20000}"
build="${2:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBOUTIQUE_FUZZ=ON -DBOUTIQUE_TESTS=OFF -DBOUTIQUE_BENCH=OFF >/dev/null
names=(record promo web script)
cmake --build "$build" --target "${names[@]/#/fuzz_}"
mkdir -p "$build/crashers"
export SDL_VIDEODRIVER=dummy ASAN_OPTIONS="detect_leaks=1:exitcode=86" UBSAN_OPTIONS="halt_on_error=1:exitcode=86"
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $name, $runs runs"
  "$build/fuzz/fuzz_$name" -runs="$runs" -dict="tests/fuzz/$name.dict" -max_len=4096 \
    -artifact_prefix="$build/crashers/$name-" -print_final_stats=1 "$work" 2>&1 |
    grep -E "^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
  # libFuzzer's own exit status is lost in the pipe: a crasher file is the verdict.
  if ls "$build/crashers/$name-"* >/dev/null 2>&1; then
    echo "fuzz: $name found a crasher: $(ls "$build/crashers/$name-"*)"; exit 1
  fi
done
