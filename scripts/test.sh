#!/usr/bin/env bash
# Sets up and builds Boutique Hall with warnings as errors, then runs every test headless:
# unit tests, end-to-end driver scripts and the art check. No display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-test -DBOUTIQUE_WERROR=ON
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
