#!/usr/bin/env bash
# The run command: builds, assembles the pack in build/pack and starts the menu in a window.
# What the programs keep there (the menu's list, flashcard files) survives rebuilds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build/pack
exec ./KZOMENU.EXE
