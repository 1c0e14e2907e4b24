#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# sanitizers) and runs each over a copy of its seed corpus with its dictionary.
# Usage: scripts/fuzz.sh [RUNS] [BUILD_DIR] [JOBS] [TARGETS...]
#   RUNS     executions per target (default 20000, the CI size; 10000000 for a full run)
#   JOBS     fuzzing processes per target (default 1); more split RUNS between them, share the
#            corpus and run at nice 10 so a shared machine stays usable
#   TARGETS  some of: record promo web script (default all)
# A crasher is written to BUILD_DIR/crashers/; add it to tests/fuzz/corpus/NAME/ once mended,
# where every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
runs="${1:-20000}"
build="${2:-build-fuzz}"
jobs="${3:-1}"
shift 3 2>/dev/null || shift $#
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(record promo web script)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBOUTIQUE_FUZZ=ON -DBOUTIQUE_TESTS=OFF -DBOUTIQUE_BENCH=OFF >/dev/null
cmake --build "$build" --target "${names[@]/#/fuzz_}"
build="$(cd "$build" && pwd)"
mkdir -p "$build/crashers"
export SDL_VIDEODRIVER=dummy ASAN_OPTIONS="detect_leaks=1:exitcode=86" UBSAN_OPTIONS="halt_on_error=1:exitcode=86"
for name in "${names[@]}"; do
  work="$build/corpus/$name"
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  # Stdout and stderr of the code under test are closed (the PNG loader warns on every broken
  # picture); libFuzzer and the sanitizers keep a copy of stderr for their own reports.
  args=(-dict="$root/tests/fuzz/$name.dict" -max_len=4096 -close_fd_mask=3
        -artifact_prefix="$build/crashers/$name-" -print_final_stats=1)
  start=$(date +%s)
  if [ "$jobs" -le 1 ]; then
    echo "fuzz: $name, $runs runs"
    "$build/fuzz/fuzz_$name" -runs="$runs" "${args[@]}" "$work" 2>&1 |
      grep -E "^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
  else
    # Each job runs its share to the end; libFuzzer writes job N's output to fuzz-N.log in
    # the folder it starts in, and the jobs pick up each other's finds from the shared corpus.
    logs="$build/logs/$name"
    rm -rf "$logs" && mkdir -p "$logs"
    echo "fuzz: $name, $runs runs in $jobs jobs"
    (cd "$logs" && nice -n 10 "$build/fuzz/fuzz_$name" -jobs="$jobs" -workers="$jobs" \
       -runs=$(( (runs + jobs - 1) / jobs )) "${args[@]}" "$work" >/dev/null 2>&1) || true
    total=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
            awk '{ s += $1 } END { print s + 0 }')
    grep -hE "^(==[0-9]+==ERROR|SUMMARY)" "$logs"/fuzz-*.log || true
    echo "fuzz: $name, $total executions in $(( $(date +%s) - start )) s"
  fi
  # libFuzzer's own exit status is lost in the pipe: a crasher file is the verdict.
  if ls "$build/crashers/$name-"* >/dev/null 2>&1; then
    echo "fuzz: $name found a crasher: $(ls "$build/crashers/$name-"*)"; exit 1
  fi
done
