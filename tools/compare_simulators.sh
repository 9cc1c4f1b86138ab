#!/bin/bash
# Plays the same seeded games with two builds of kordanth-sim and fails at the
# first difference in standard output or in the saved file.
#   tools/compare_simulators.sh OLD_SIM NEW_SIM [GAMES_PER_MIX]
# Run it against a build of an older commit to show that a change kept every
# game the same.
set -euo pipefail
old=$1
new=$2
games=${3:-125}
database=$(dirname "$0")/../data/database.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mixes=(
  "hard,hard,medium,medium,hard,medium,none"
  "hard,medium,dummy,none,none,none,none"
  "hard,hard,hard,hard,hard,hard,hard"
  "medium,dummy,none,medium,none,dummy,none"
)
flags=("" "--claim" "--fortify" "--claim --fortify")

played=0
for mix in "${mixes[@]}"; do
  for ((i = 0; i < games; i++)); do
    seed=$((1000 + i * 7919))
    extra=${flags[$((i % ${#flags[@]}))]}
    for build in old new; do
      sim=${!build}
      # shellcheck disable=SC2086
      "$sim" --seed "$seed" --seats "$mix" --database "$database" $extra --log \
        --save "$work/$build.sav" >"$work/$build.out" 2>"$work/$build.err"
    done
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.sav" "$work/new.sav"; then
      echo "differs: --seed $seed --seats $mix $extra" >&2
      diff "$work/old.out" "$work/new.out" | head -5 >&2 || true
      exit 1
    fi
    played=$((played + 1))
  done
done
echo "$played games, output and saved files identical"
