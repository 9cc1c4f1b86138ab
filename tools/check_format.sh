#!/usr/bin/env bash
# Fails, naming the lines, when a source file differs from .clang-format.
# Fix with: clang-format -i on the files it names.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror
echo "check_format: every source file matches .clang-format"
