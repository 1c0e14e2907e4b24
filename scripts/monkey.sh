#!/usr/bin/env bash
# The random-event run over several seeds (each seed its own record profile), with the
# game's own checks after every event. Usage: scripts/monkey.sh [EVENTS] [SEEDS] [BUILD_DIR] [PARALLEL]
#   defaults: 5000 events x 9 seeds in build, 1 at a time (the CI size);
#   full size: scripts/monkey.sh 1000000 20 build 5   (each seed well over 72 h of game time)
# Runs at low priority (nice 15). Each seed's report goes to BUILD_DIR/monkey/seed-N.log; a
# failing seed leaves its replay, an ordinary driver script, in BUILD_DIR/monkey/. The bare
# yardstick for memory is the same binary running a script that only quits, measured first.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-5000}"
seeds="${2:-9}"
build="${3:-build}"
parallel="${4:-1}"
out="$build/monkey"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo quit > "$out/bare.script"
/usr/bin/time -f "%M" -o "$out/bare.rss" "$build/boutique" --headless --script "$out/bare.script" \
  --data-dir "$out/bare-data" > /dev/null
echo "monkey: a bare headless run peaks at $(( $(tail -1 "$out/bare.rss") / 1024 )) MiB"
rm -rf "$out/bare-data"

run_seed() {
  local seed="$1"
  rm -rf "$out/data-$seed"
  if nice -n 15 "$build/boutique" --headless --monkey "$events" --seed "$seed" \
      --script "$out/replay-$seed.script" --data-dir "$out/data-$seed" > "$out/seed-$seed.log" 2>&1; then
    rm -rf "$out/data-$seed" "$out/replay-$seed.script" "$out/replay-$seed.script.answers"
    echo "seed $seed: $(grep '^monkey: [0-9]' "$out/seed-$seed.log")"
  else
    echo "seed $seed FAILED: $(tail -3 "$out/seed-$seed.log" | tr '\n' ' ') replay: $out/replay-$seed.script"
    return 1
  fi
}

failed=0
pids=()
for seed in $(seq 0 $((seeds - 1))); do
  run_seed "$seed" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

# The screens no seed reached, from each seed's own list of those it did not.
logs=()
for seed in $(seq 0 $((seeds - 1))); do logs+=("$out/seed-$seed.log"); done
missing=$(grep -h "^monkey: screens not reached:" "${logs[@]}" | sed 's/^monkey: screens not reached://' |
  grep -o '\[[^]]*\]' | sort | uniq -c | awk -v n="$seeds" '$1 == n {$1=""; print}' | tr '\n' ' ')
echo "monkey: screens no seed reached: ${missing:-none}"
exit "$failed"
