#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs all
# the tests headless (no display and no sound card needed), the crash-safety test among them; then
# runs each fuzz target briefly on its corpus. Arguments go to ctest (and skip the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
# Xvfb and openbox: the window tests also run the window on a private X server, with a window
# manager and without one. The checks' own packages come with them.
ridgeline_install_deps xvfb openbox "${RIDGELINE_CHECK_PACKAGES[@]}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRIDGELINE_SANITIZE=ON -DRIDGELINE_BENCH=OFF >/dev/null
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "$@"
# Each fuzz target for a short while on its committed corpus (not when the tests were narrowed).
if [ $# -eq 0 ]; then
  scripts/fuzz.sh --ci
fi
