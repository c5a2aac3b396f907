#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the pack need, when any of
# them is missing (as root, or through sudo).
set -euo pipefail

packages=(cmake make g++ libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  console-data xvfb xauth xdotool imagemagick x11-utils clang libclang-rt-14-dev sox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
