#!/usr/bin/env bash
# Runs the game in a window for a while and samples its resident memory: the memory of a window
# that plays on should stay flat. tools/dev/window_memory.sh BUILD/ridgeline SECONDS EVERY [ARGS...]
# prints one line per sample: seconds, resident kilobytes (VmRSS), private kilobytes (RssAnon) and
# the frames drawn so far (from --trace). Set DISPLAY (an Xvfb server, say) or SDL_VIDEODRIVER.
set -euo pipefail
game="$1" seconds="$2" every="$3"
shift 3
data="$(mktemp -d)" frames="$(mktemp)"
trap 'rm -rf "$data" "$frames"' EXIT
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
"$game" --level 1-3 --data-dir "$data" --trace "$@" >"$frames" 2>/dev/null &
pid=$!
echo "seconds rss_kb anon_kb frames"
for ((t = 0; t <= seconds; t += every)); do
  ((t > 0)) && sleep "$every"
  kill -0 "$pid" 2>/dev/null || { echo "the game ended after $t s" >&2; exit 1; }
  rss="$(awk '/^VmRSS:/{print $2}' /proc/$pid/status)"
  anon="$(awk '/^RssAnon:/{print $2}' /proc/$pid/status)"
  echo "$t $rss $anon $(wc -l <"$frames")"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
