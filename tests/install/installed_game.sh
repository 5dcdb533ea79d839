#!/usr/bin/env bash
# Installs the build under a fresh prefix and plays the installed program from there: it must find
# its pictures and levels beside itself (not in the build folder), keep --assets first, and bring
# its desktop entry, icons, AppStream file and manual page.
#   installed_game.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 app_id=$3
prefix=$(mktemp -d /tmp/ridgeline-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix/usr" > /dev/null
game=$prefix/usr/games/ridgeline
data=$prefix/usr/share/games/ridgeline
share=$prefix/usr/share

for f in "$game" "$data/Textures/location1_tiles_HD.png" "$share/applications/$app_id.desktop" \
         "$share/metainfo/$app_id.metainfo.xml" "$share/doc/ridgeline/copyright" \
         "$share/doc/ridgeline/changelog.Debian.gz"; do
  [ -e "$f" ] || fail "not installed: ${f#$prefix}"
done
ls "$data"/Levels/Location1/Level1* > /dev/null 2>&1 || fail "no level files in ${data#$prefix}"
[ -x "$game" ] || fail "the program is not executable"
if command -v help2man > /dev/null; then
  [ -e "$share/man/man6/ridgeline.6.gz" ] || fail "no manual page"
fi

# Every icon is the size its folder says (a PNG's width and height are bytes 16-23).
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/ridgeline.png
  [ -e "$icon" ] || fail "no ${size} px icon"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size} px icon is ${w}x${h}"
done

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop entry"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" > "$prefix/appstream.txt" 2>&1 ||
    { cat "$prefix/appstream.txt" >&2; fail "AppStream file"; }
fi

play() {  # plays level 1-1 for a moment from another folder; prints the state line
  (cd / && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --headless --level 1-1 --frames 30 \
      --state --data-dir "$prefix/saves" "$@" 2> "$prefix/stderr.txt")
}
state=$(play) || { cat "$prefix/stderr.txt" >&2; fail "the installed game did not run"; }
grep -q '"scene":1,"state":[0-9]' <<< "$state" || fail "the installed game is not in play: $state"

# Without its installed levels the installed game has no level 1-1: it reads its own data folder.
mkdir "$prefix/levels-aside"
mv "$data/Levels" "$prefix/levels-aside/"
if play > /dev/null; then fail "the installed game played without its installed levels"; fi
grep -q "level could not be loaded" "$prefix/stderr.txt" || { cat "$prefix/stderr.txt" >&2; fail "unexpected error"; }
# --assets is still looked in first.
play --assets "$prefix/levels-aside" > /dev/null || { cat "$prefix/stderr.txt" >&2; fail "--assets was not used"; }
echo "installed game: all checks passed"
