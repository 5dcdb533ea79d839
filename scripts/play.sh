#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ridgeline_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIDGELINE_TESTS=OFF -DRIDGELINE_BENCH=OFF >/dev/null
cmake --build build --target ridgeline rl_assets
exec build/ridgeline "$@"
