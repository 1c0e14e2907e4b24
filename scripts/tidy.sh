#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file of src/, in parallel, on
# the compile commands of a configured build. Fails on any finding.
# Usage: scripts/tidy.sh [BUILD_DIR] [JOBS]   (defaults: build-test, every core)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
jobs="${2:-$(nproc)}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure the build first (scripts/setup.sh $build)" >&2
  exit 2
fi
start=$(date +%s)
status=0
run-clang-tidy -p "$build" -j "$jobs" -quiet "$PWD/src/" > "$build/clang-tidy.log" 2>&1 || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E '^[^ ].*: (warning|error): ' | sort -u || true)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  echo "clang-tidy found problems (full log: $build/clang-tidy.log):"
  if [ -n "$findings" ]; then echo "$findings"; else tail -n 40 "$build/clang-tidy.log"; fi
  exit 1
fi
echo "clang-tidy: no findings in src/ ($(( $(date +%s) - start )) s, $jobs jobs)"
