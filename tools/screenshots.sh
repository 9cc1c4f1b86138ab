#!/usr/bin/env bash
# Pictures of the window for people to look at, taken under Xvfb from a game
# of four computer seats: a computer turn at Normal speed (attack arrows with
# their dice), then the game log beside the window at Fast speed, then the
# main window alone at 1.0, 1.5 and 2.2 times its designed size and filling
# the screen, in both seat palettes.
#   tools/screenshots.sh PROGRAM OUT_DIR
# Every picture is kept; pick the ones that show what you look for.
set -euo pipefail
program=$(realpath "$1")
shots=$(mkdir -p "$2" && realpath "$2")
source "$(dirname "$0")/../tests/ui/xvfb_session.sh"
# Wide enough for the game log beside the window, and for 2.2 times the window.
eval "$(declare -f start_x_server | sed s/1280x800/2560x1600/)"
start_x_server

# One game with the given extra settings; takes count pictures, pause apart,
# of the whole screen, or of the main window alone when asked.
take() {
  local name=$1 count=$2 pause=$3 settings=$4 only_main=${5:-}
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
  local shown=root
  [ -z "$only_main" ] || shown=$(xdotool search --onlyvisible --name '^Kordanth$' | head -n 1)
  for i in $(seq 1 "$count"); do
    import -window "$shown" "$shots/$name$(printf %02d "$i").png"
    sleep "$pause"
  done
  kill "$pid" || true
  wait "$pid" 2>/dev/null || true
}

take normal 60 0.2 'GameLogOpen=" 0"'
take log 8 1.5 $'GameLogOpen=-1\nComputerSpeed=Fast'
# The sizes of the window's client area; the last one fills the screen.
for size in "1.0x 912 630" "1.5x 1368 945" "2.2x 2006 1386" "filling 2560 1560"; do
  read -r scale width height <<<"$size"
  for palette in 0 -1; do
    take "size-$scale-palette$palette-" 3 2 \
      $'ComputerSpeed=Slow\nWindowSize='"$width $height"$'\nColourBlindPalette='"$palette" main
  done
done
echo "screenshots in $shots"
