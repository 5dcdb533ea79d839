#!/usr/bin/env bash
# Builds the Debian package of the game: a Release build with Debian's hardening flags in
# build-deb/, then cpack. Prints the .deb's path; when lintian is installed, its report on the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
# help2man writes the manual page, dpkg-dev and file find the libraries the package depends on.
ridgeline_install_deps help2man dpkg-dev file
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS
# Build type None: the optimisation and hardening come from the flags above, as in a Debian build.
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DRIDGELINE_TESTS=OFF -DRIDGELINE_BENCH=OFF >/dev/null
cmake --build build-deb -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls -t build-deb/ridgeline_*.deb | head -n 1)
echo "$deb"
if command -v lintian >/dev/null; then
  lintian --info "$deb" || true
fi
