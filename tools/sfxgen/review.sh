#!/usr/bin/env bash
# Review sheets of the generated sounds: one spectrogram per clip (sox) and contact sheets of them
# (ImageMagick), with each clip's length, peak and RMS level.
#   tools/sfxgen/review.sh SOUNDS_DIR OUT_DIR
set -euo pipefail
in=${1:?the sounds folder, assets/Sounds of a build}
out=${2:?folder for the pictures}
mkdir -p "$out/spectrograms"
: >"$out/levels.txt"
for f in "$in"/*.wav; do
  name=$(basename "$f" .wav)
  read -r len peak rms < <(sox "$f" -n stat 2>&1 | awk '
    /^Length/ { len = $3 }
    /^Maximum amplitude/ { mx = $3 }
    /^Minimum amplitude/ { mn = -$3 }
    /^RMS +amplitude/ { rms = $3 }
    END { p = mx > mn ? mx : mn; printf "%s %.1f %.1f\n", len, 20 * log(p) / log(10), 20 * log(rms) / log(10) }')
  printf '%-18s %7.3f s  peak %6s dBFS  rms %6s dBFS\n' "$name" "$len" "$peak" "$rms" >>"$out/levels.txt"
  # Long tracks get a wider picture; every clip is shown over its whole length.
  width=600
  [ "${len%.*}" -ge 20 ] && width=1800
  sox "$f" -n remix - spectrogram -x "$width" -y 300 -z 90 -t "$name  ${len}s  peak ${peak} dBFS  rms ${rms} dBFS" \
    -o "$out/spectrograms/$name.png"
done
montage_sheet() {
  local sheet=$1
  shift
  local files=()
  for n in "$@"; do files+=("$out/spectrograms/$n.png"); done
  montage "${files[@]}" -tile 3x -geometry +4+4 -background '#202020' "$out/$sheet.png"
}
cd "$out/spectrograms"
loops=() oneshots=() music=()
while read -r name _; do
  case $name in
    menu_music*) music+=("$name") ;;
    rolling_*|grind_*|engine_loop|boulder_roll|saw_whine|whale_spout) loops+=("$name") ;;
    *) oneshots+=("$name") ;;
  esac
done <"$out/levels.txt"
montage_sheet sheet_loops "${loops[@]}"
montage_sheet sheet_oneshots "${oneshots[@]}"
[ ${#music[@]} -gt 0 ] && montage "${music[@]/%/.png}" -tile 1x -geometry +4+4 -background '#202020' "$out/sheet_music.png"
cat "$out/levels.txt"
