#!/usr/bin/env bash
# Installs what is missing, checks the layers and the formatting, builds
# everything with the address and undefined-behaviour sanitizers and runs
# every test, with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Every include points down the layers of docs/architecture.md.
tools/check_layers.sh
# Every source file matches .clang-format.
tools/check_format.sh
# -O1 rather than -O2: the sanitizers find the same faults, and the Qt-heavy
# test programs compile in about two thirds of the time. -g1 keeps the line
# tables, so a sanitizer's report still names file and line, at a fifth of
# the debug data the many test programs would otherwise each link.
optimise=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
cmake -S . -B build-test "${optimise[@]}" -DKORDANTH_SANITIZE=ON -DKORDANTH_WERROR=ON
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
# The fuzz targets, built with clang, each fuzz for a bounded time.
cmake -S . -B build-fuzz "${optimise[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DKORDANTH_FUZZ=ON -DKORDANTH_WERROR=ON -DKORDANTH_TESTS=OFF -DKORDANTH_UI=OFF -DKORDANTH_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"
