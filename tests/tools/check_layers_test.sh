#!/bin/bash
# The include check passes on the tree as it is, and fails, naming the file,
# once a lower layer includes a higher one.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$root/tools/check_layers.sh" "$work/tools/"
cp -r "$root/src" "$work/src"

"$work/tools/check_layers.sh" >/dev/null

for upward in 'rules/battle.h:#include "play/round_loop.h"' 'model/board.h:#include "computer/evaluation.h"' \
  'storage/settings.h:#include "ui/menus.h"'; do
  file=${upward%%:*}
  kept=$work/kept.txt
  cp "$work/src/$file" "$kept"
  echo "${upward#*:}" >>"$work/src/$file"
  if output=$("$work/tools/check_layers.sh" 2>&1); then
    echo "an upward include in $file passed the check" >&2
    exit 1
  fi
  grep -q "src/$file" <<<"$output" || {
    echo "the check did not name src/$file: $output" >&2
    exit 1
  }
  cp "$kept" "$work/src/$file"
done
echo "check_layers_test: passes on the tree, fails on each upward include"
