#!/usr/bin/env bash
# Builds the sanitizer tree (address and undefined-behaviour sanitizers, every report fatal,
# leak checks on) and runs both suites in it, unit tests and end-to-end scripts, with the
# window check and the kill harness (a third of its normal size), then a short random-event
# run.
# Usage: scripts/sanitize.sh [BUILD_DIR]   (default build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"
# -O1 keeps the stacks readable and the tests quick; line tables only (-g1) are all a report
# needs. Precompiled headers, since CI builds this tree after the normal one.
scripts/setup.sh "$build" -DBOUTIQUE_ASAN=ON -DBOUTIQUE_PCH=ON -DBOUTIQUE_BENCH=OFF \
  -DBOUTIQUE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
source tools/sanitizers/options.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The two suites, the window check (a report at the window's exit fails it) and the kill
# harness (a report at an exit by SIGTERM/SIGINT fails it). The random-event run's CI seeds run
# in the normal tree; here the short runs below.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L "unit|e2e|fuzz|window|kill" -E "^window/events-gl"
# The GL windows without the leak checker: SDL unloads the GL driver (Mesa) at exit, and what
# the driver still holds then shows as leaks of an unknown module, which no suppression can
# name. Every other report stays fatal there.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -R "^window/events-gl"
# The random-event run, briefly: one seed for each record profile, side by side. A report
# exits 86, a broken game check or a hang the run's own codes.
pids=()
for seed in 0 1 2 3 4 5; do
  work="$build/monkey-$seed"
  rm -rf "$work" && mkdir -p "$work"
  "$build/boutique" --headless --monkey 1000 --seed "$seed" --script "$work/replay.script" \
    --data-dir "$work/data" > "$work/log" 2>&1 &
  pids+=($!)
done
failed=()
for seed in 0 1 2 3 4 5; do
  wait "${pids[$seed]}" || failed+=("$seed")
done
for seed in "${failed[@]}"; do
  tail -n 40 "$build/monkey-$seed/log"
  echo "sanitize: random-event seed $seed failed; replay: $build/monkey-$seed/replay.script"
done
[ ${#failed[@]} -eq 0 ] || exit 1
echo "sanitize: six random-event runs of 1,000 events, no report"
