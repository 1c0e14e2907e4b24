#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build Boutique Hall, then builds it.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake flags...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  librsvg2-dev nlohmann-json3-dev zlib1g-dev libpugixml-dev libcurl4-openssl-dev libssl-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-quicksand clang-tidy
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps python3
  # Loaded by the game only when first needed (dlopen), so named here for themselves: the -dev
  # packages above bring them today, but the game runs without their headers.
  librsvg2-2 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libcurl4
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build"
