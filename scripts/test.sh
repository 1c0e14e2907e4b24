#!/usr/bin/env bash
# Sets up and builds Boutique Hall with warnings as errors, then runs every test headless:
# clang-tidy over src/, then unit tests, end-to-end driver scripts, the art check, the damage
# sweep, the kill harness, the random-event run and the fuzz targets, at CI size; then both
# suites again in the sanitizer tree (scripts/sanitize.sh). No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-test -DBOUTIQUE_WERROR=ON
scripts/tidy.sh build-test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
# The fuzz targets, briefly (scripts/fuzz.sh 10000000 is the full run).
scripts/fuzz.sh 20000
# Unit tests and end-to-end scripts under the address and undefined-behaviour sanitizers.
scripts/sanitize.sh
