#!/usr/bin/env bash
# Headless screenshots of a fixed set of runs (the committed levels on several rides, screen shapes
# and moments; the scripted runs of the tests; the front end), for comparing two builds picture by
# picture: tools/dev/screenshot_runs.sh BUILD/ridgeline OUT_DIR, once per build, then
# tools/dev/screenshot_runs.sh --compare OUT_A OUT_B (which prints the differing pixels of each).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
fixtures="$here/tests/fixtures"

if [[ "${1:-}" == "--compare" ]]; then
  a="$2" b="$3" status=0
  for f in "$a"/*.png; do
    name="$(basename "$f")"
    if [[ ! -f "$b/$name" ]]; then echo "$name: missing in $b"; status=1; continue; fi
    diff="$(compare -metric AE "$f" "$b/$name" null: 2>&1 || true)"
    echo "$name: $diff pixels differ"
    [[ "$diff" == "0" ]] || status=1
  done
  exit $status
fi

game="$1" out="$2"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
shot() {  # name, then the game's arguments (a first launch, unless $seen names a data folder)
  local name="$1" data
  shift
  data="$(mktemp -d)"
  [[ -n "${seen:-}" ]] && cp -r "$seen"/. "$data"
  "$game" --headless --no-ads --data-dir "$data" --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
  rm -rf "$data"
}
for level in 1-1 1-2 1-3; do
  for ride in snowboard bmx sled; do
    shot "level$level-$ride-1" --level "$level" --ride "$ride" --frames 1
  done
done
# A player who has seen the first-time tips, riding on.
seen="$(mktemp -d)"
"$game" --headless --no-ads --data-dir "$seen" --frames 1 >/dev/null 2>&1
for key in PUSH_TRICK_TIP MULTI_TRICK_TIP CUSTOM_GRIND; do
  sqlite3 "$seen/preferences.db" "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('$key', 'int', 1);"
done
for level in 1-1 1-2 1-3; do
  for ride in snowboard bmx sled ski; do
    for frames in 120 300 600 1200; do
      shot "level$level-$ride-$frames" --level "$level" --ride "$ride" --frames "$frames"
    done
  done
done
for screen in 1920x1080 1024x768 2560x1080 800x480; do
  shot "level1-3-screen$screen" --level 1-3 --frames 300 --screen "$screen"
done
runs=("combo_rail combo_rail 560" "combo_rail combo_rail_keys 560" "finish_tokens finish_next 600"
      "checkpoint_crash checkpoint_crash 800" "crash_start game_over_continue 2100")
for run in "${runs[@]}"; do
  read -r level input frames <<<"$run"
  for at in 200 $frames; do
    shot "run-$input-$at" --level-file "$fixtures/levels/$level.txt" --input "$fixtures/input/$input.txt" \
      --frames "$at"
  done
done
seen=""
for frames in 1 100 400; do
  shot "front-end-$frames" --frames "$frames"
done
