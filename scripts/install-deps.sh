#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is
# missing, and any packages named as arguments (scripts/fuzz.sh asks for the
# clang compiler and its libFuzzer). As root it runs apt-get; otherwise it
# prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev fonts-pc libpng-dev libsdl2-dev libncurses-dev
  xvfb xauth xdotool x11-apps netpbm python3-xlib tmux
  emscripten chromium
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
