#!/usr/bin/env bash
# Runs the game in a window for a while and samples its resident memory: the memory of a window
# that plays on should stay flat. tools/dev/window_memory.sh BUILD/ridgeline SECONDS EVERY [ARGS...]
# prints one line per sample: seconds, resident kilobytes (VmRSS), private kilobytes (RssAnon) and
# the frames drawn so far (from --trace). Set DISPLAY (an Xvfb server, say) or SDL_VIDEODRIVER.
# With TAP="X Y" (window pixels) and xdotool, the mouse taps there every TAP_EVERY seconds (3 by
# default), so the run keeps playing: a tap right of the middle jumps, and on the level-complete
# menu of a 1280 x 720 window "650 588" is the replay button.
set -euo pipefail
game="$1" seconds="$2" every="$3"
shift 3
data="$(mktemp -d)" frames="$(mktemp)"
tapper=""
trap 'rm -rf "$data" "$frames"; [[ -n "$tapper" ]] && kill "$tapper" 2>/dev/null || true' EXIT
export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
"$game" --level 1-3 --data-dir "$data" --trace "$@" >"$frames" 2>/dev/null &
pid=$!
if [[ -n "${TAP:-}" ]]; then
  read -r tx ty <<<"$TAP"
  (
    sleep 2
    window="$(xdotool search --sync --pid "$pid" | head -1)"
    while kill -0 "$pid" 2>/dev/null; do
      xdotool mousemove --window "$window" "$tx" "$ty" click 1 2>/dev/null || true
      sleep "${TAP_EVERY:-3}"
    done
  ) &
  tapper=$!
fi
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
