#!/bin/bash
# The include check passes on the tree as it is, and fails, naming the file,
# once a lower layer includes a higher one (the window's rooms included) or a
# file of the window code lies in no room.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$root/tools/check_layers.sh" "$work/tools/"
cp -r "$root/src" "$work/src"

"$work/tools/check_layers.sh" >/dev/null

for upward in 'rules/battle.h:#include "play/round_loop.h"' 'model/board.h:#include "computer/evaluation.h"' \
  'storage/settings.h:#include "ui/menus/menus.h"' \
  'ui/board/map_board.h:#include "ui/replay/turn_replay.h"' \
  'ui/replay/turn_replay.h:#include "ui/sound/sound_output.h"' \
  'ui/sound/shown_owners.h:#include "ui/network/client_session.h"' \
  'ui/network/client_session.h:#include "ui/session/game_session.h"' \
  'ui/widgets/ui_fonts.cpp:#include "ui/board/main_window.h"'; do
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
echo '#include "model/board.h"' >"$work/src/ui/stray.cpp"
if output=$("$work/tools/check_layers.sh" 2>&1) || ! grep -q "src/ui/stray.cpp" <<<"$output"; then
  echo "a window file outside the rooms passed the check: $output" >&2
  exit 1
fi
echo "check_layers_test: passes on the tree, fails on each upward include and a file in no room"
