#!/usr/bin/env bash
# Installs the Debian packages that the build needs, when any is missing:
#   install-deps.sh [--run] [PACKAGE ...]
# With --run only what building the program and running it in a window or a
# terminal needs; without it also everything the tests use (GoogleTest,
# Google Benchmark, Xvfb, tmux, Emscripten, Chromium ...). Packages named as
# arguments come too (scripts/fuzz.sh asks for clang and its libFuzzer). As
# root it runs apt-get, waiting while another installation holds the package
# manager's lock; otherwise it prints the command to run.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libfreetype-dev fonts-pc libpng-dev libsdl2-dev libncurses-dev
  nlohmann-json3-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps netpbm python3-xlib tmux
  emscripten zopfli chromium lintian clang-format
)

packages=("${run_packages[@]}")
if [ "${1:-}" = "--run" ]; then
  shift
else
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Run, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

# apt-get, waiting (up to 30 minutes in all) while another installation, such
# as a fresh machine's automatic updates, holds the lock.
apt_get() {
  local log
  log=$(mktemp)
  for _ in $(seq 1 180); do
    if apt-get -o DPkg::Lock::Timeout=10 "$@" 2>&1 | tee "$log"; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire' "$log"; then
      rm -f "$log"
      return 1
    fi
    echo "Another installation holds the package manager's lock: waiting for it." >&2
    sleep 10
  done
  rm -f "$log"
  echo "The package manager's lock stayed held for 30 minutes." >&2
  return 1
}

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
