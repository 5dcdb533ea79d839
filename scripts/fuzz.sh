#!/usr/bin/env bash
# Fuzzes the game's readers of outside input with libFuzzer (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer): the level parser, the input timeline, settings.ini, the stored rows
# of the saved game, the command line and the ghost files.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   each target (all by default) for SECONDS (default 300)
#   scripts/fuzz.sh --ci                    each target briefly (20 s, all at once) on its corpus
#
# Targets: LevelText Timeline SettingsFile StoredRows CommandLine GhostResource. The committed seeds
# are in fuzz/corpus/TARGET; what a run learns collects in build-fuzz/corpus/TARGET, and inputs that
# break a rule or crash are kept in build-fuzz/findings/TARGET. The exit status is 1 when anything was
# found. Runs of different targets go side by side, one process each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ridgeline_install_deps "${RIDGELINE_CHECK_PACKAGES[@]}"

ALL_TARGETS=(LevelText Timeline SettingsFile StoredRows CommandLine GhostResource)
seconds=300
if [ "${1:-}" = "--ci" ]; then
  seconds=20
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${ALL_TARGETS[@]}")

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRIDGELINE_FUZZ=ON -DRIDGELINE_TESTS=OFF -DRIDGELINE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets -- -j "${RIDGELINE_JOBS:-8}" >/dev/null

pids=()
for t in "${targets[@]}"; do
  [ -x "build-fuzz/fuzz/fuzz_$t" ] || { echo "no fuzz target '$t' (${ALL_TARGETS[*]})" >&2; exit 2; }
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" \
    >"build-fuzz/findings/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}" || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/findings/$t.log" | tail -1)
  found=$(find "build-fuzz/findings/$t" -type f | wc -l)
  printf '%-13s %10s runs in %s s, %s found\n' "$t" "${runs:-?}" "$seconds" "$found"
  if [ "$found" -ne 0 ] || [ -z "$runs" ]; then
    status=1
    echo "  see build-fuzz/findings/$t.log and build-fuzz/findings/$t/" >&2
    grep -m3 -E "ERROR|rule broken|runtime error" "build-fuzz/findings/$t.log" >&2 || true
  fi
done
exit $status
