#!/usr/bin/env bash
# The random-event run over several seeds (each seed its own record profile), with the
# game's own checks after every event. Usage: scripts/monkey.sh [EVENTS] [SEEDS] [BUILD_DIR]
#   defaults: 5000 events x 6 seeds in build (the CI size);
#   full size: scripts/monkey.sh 1000000 20   (each seed well over 72 h of game time)
# A failing seed leaves its replay, an ordinary driver script, in BUILD_DIR/monkey/.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-5000}"
seeds="${2:-6}"
build="${3:-build}"
mkdir -p "$build/monkey"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for seed in $(seq 0 $((seeds - 1))); do
  "$build/boutique" --headless --monkey "$events" --seed "$seed" \
    --script "$build/monkey/replay-$seed.script" --data-dir "$build/monkey/data-$seed" | grep -v "elements seen" || {
    echo "monkey: seed $seed failed; replay: $build/monkey/replay-$seed.script"; exit 1; }
  rm -rf "$build/monkey/data-$seed"
done
