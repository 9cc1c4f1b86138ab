#!/bin/bash
# Builds game_bench at another commit and at the working tree (Release) and
# runs the two one after the other, pinned to one core, so that their figures
# come from the same run of the same machine.
#   bench/compare_with.sh REV [FILTER]
set -euo pipefail
rev=$1
filter=${2:-SixSeats}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/source" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git -C "$root" worktree add --detach "$work/source" "$rev" >/dev/null
build() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORDANTH_UI=OFF \
    -DKORDANTH_TESTS=OFF >/dev/null
  cmake --build "$2" --target game_bench >/dev/null
}
build "$work/source" "$work/old"
build "$root" "$work/new"

run() {
  taskset -c 0 "$1" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_min_time=1 |
    grep -E "_median"
}
for round in 1 2; do
  echo "round $round, $rev:"
  run "$work/old/game_bench"
  echo "round $round, working tree:"
  run "$work/new/game_bench"
done
