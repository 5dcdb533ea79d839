#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, when they are missing. As root it runs
# apt-get itself; otherwise it prints the one line to run and fails.
set -euo pipefail

RIDGELINE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libx11-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libcairo2-dev libglm-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
)
# What the checks need besides: clang's libFuzzer for scripts/fuzz.sh, strace for the crash-safety
# test (scripts/test.sh installs these too).
RIDGELINE_CHECK_PACKAGES=(clang-14 libclang-rt-14-dev strace)

ridgeline_missing_packages() {
  local missing=()
  for p in "${RIDGELINE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

ridgeline_install_deps() {
  local missing
  missing=$(ridgeline_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    exit 1
  fi
}
