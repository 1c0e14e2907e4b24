#!/usr/bin/env bash
# Sets up, builds and starts Boutique Hall in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/boutique --windowed "$@"
