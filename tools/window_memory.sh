#!/usr/bin/env bash
# The window's resident memory (VmRSS) ten seconds into a game of four
# computer seats at Normal speed, at each window size given (the client
# area, as "WIDTH HEIGHT"), under Xvfb on a screen large enough for them.
#   tools/window_memory.sh PROGRAM "912 630" "2006 1386" ...
set -euo pipefail
program=$(realpath "$1")
shift
source "$(dirname "$0")/../tests/ui/xvfb_session.sh"
eval "$(declare -f start_x_server | sed s/1280x800/2560x1600/)"
start_x_server

for size in "$@"; do
  rm -rf "${XDG_DATA_HOME:?}"/*
  mkdir -p "$XDG_CONFIG_HOME/Brennick"
  printf '[General]\nDisplayLog=" 0"\nPType%%200=" 2"\nPType%%201=" 3"\nPType%%202=" 2"\nPType%%203=" 3"\nComputerSpeed=Normal\nWindowSize=%s\n' \
    "$size" >"$XDG_CONFIG_HOME/Brennick/Kordanth.conf"
  "$program" --seed 5 2>"$work/stderr" &
  pid=$!
  wait_until "New Game dialog" window_shown "New Game"
  sleep 1
  keys_to "New Game" Return
  sleep 10
  echo "$size: $(awk '/VmRSS/ {print $2, $3}' "/proc/$pid/status")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
