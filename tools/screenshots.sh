#!/usr/bin/env bash
# Pictures of the window for people to look at, taken under Xvfb from a game
# of four computer seats: a computer turn at Normal speed (attack arrows with
# their dice), then the game log beside the window at Fast speed.
#   tools/screenshots.sh PROGRAM OUT_DIR
# Every picture is kept; pick the ones that show what you look for.
set -euo pipefail
program=$(realpath "$1")
shots=$(mkdir -p "$2" && realpath "$2")
source "$(dirname "$0")/../tests/ui/xvfb_session.sh"
# Wide enough for the game log beside the window.
eval "$(declare -f start_x_server | sed s/1280x800/1720x800/)"
start_x_server

# One game with the given extra settings; takes count pictures, pause apart.
take() {
  local name=$1 count=$2 pause=$3 settings=$4
  # No game kept from the run before: it would be offered back first.
  rm -rf "${XDG_DATA_HOME:?}"/*
  mkdir -p "$XDG_CONFIG_HOME/Brennick"
  printf '[General]\nDisplayLog=" 0"\nPType%%200=" 2"\nPType%%201=" 3"\nPType%%202=" 2"\nPType%%203=" 3"\n%s\n' \
    "$settings" >"$XDG_CONFIG_HOME/Brennick/Kordanth.conf"
  "$program" --seed 5 2>"$work/stderr" &
  local pid=$!
  wait_until "main window" window_shown Kordanth
  wait_until "New Game dialog" window_shown "New Game"
  sleep 1
  keys_to "New Game" Return
  sleep 0.5
  for i in $(seq 1 "$count"); do
    import -window root "$shots/$name$(printf %02d "$i").png"
    sleep "$pause"
  done
  kill "$pid" || true
  wait "$pid" 2>/dev/null || true
}

take normal 60 0.2 'GameLogOpen=" 0"'
take log 8 1.5 $'GameLogOpen=-1\nComputerSpeed=Fast'
echo "screenshots in $shots"
