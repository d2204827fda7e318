#!/usr/bin/env bash
# Installs what is missing, builds the program (release build in build/) and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-dependencies.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)" --target Tarvello

exec build/tarvello/Tarvello
