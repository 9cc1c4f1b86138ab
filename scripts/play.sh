#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORDANTH_TESTS=OFF -DKORDANTH_BENCH=OFF
cmake --build build -j "$(nproc)"
exec build/kordanth "$@"
