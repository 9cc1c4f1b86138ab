#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its window and the
# New Game dialog, saves a picture of the screen, closes the dialog and then
# the window with Escape, and checks that the program ended with status 0.
# Twice more, it types preference keys into the window and closes it with
# Escape, to check that the preferences are stored and read back at start.
# Then starts a copy of it beside a damaged map database and checks that it
# shows the reader's message and ends with a failure status.
# Usage: smoke_test.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail

program=$1
shots=$2
work=$(mktemp -d)
pid=
xserver=
cleanup() {
  set +e
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  # The server is waited for, so that its display is free again when we end.
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke test: $*" >&2
  cat "$work/stderr" >&2 2>/dev/null || true
  exit 1
}

# Waits up to 30 s for a condition given as a command, while the program runs.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 300); do
    if "$@"; then return 0; fi
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what after 30 s"
}

# The X server picks a free display itself and tells us its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserver=$!
wait_until "X server" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

window_shown() { xwininfo -root -tree | grep -q "\"$1\""; }
window_gone() { ! window_shown "$1"; }
press_escape_on() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$id" ] || fail "window $1 not found"
  xdotool windowfocus --sync "$id" key Escape
}

# Waits up to 30 s for the program to end and leaves its status in $status.
wait_for_end() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running 30 s after Escape"
  status=0
  wait "$pid" || status=$?
  pid=
}

mkdir -p "$shots"
rm -f "$shots/startup.png"
# Settings go to a folder of our own, not the user's.
export XDG_CONFIG_HOME=$work/config
KORDANTH_STARTUP_TIMING=1 KORDANTH_SCREENSHOT=$shots/startup.png \
  "$program" --seed 1 2>"$work/stderr" &
pid=$!

wait_until "main window" window_shown Kordanth
wait_until "New Game dialog" window_shown "New Game"
wait_until "screenshot" test -s "$shots/startup.png"
grep "start-up" "$work/stderr" || true

press_escape_on "New Game"
wait_until "dialog closing" window_gone "New Game"
press_escape_on Kordanth
wait_for_end
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "smoke test: the window came up, closed with Escape and the program ended cleanly"

# Starts the program, cancels the New Game dialog, types the given keys into
# the main window and closes it with Escape.
type_keys_and_close() {
  "$program" --seed 1 2>"$work/stderr" &
  pid=$!
  wait_until "main window" window_shown Kordanth
  wait_until "New Game dialog" window_shown "New Game"
  press_escape_on "New Game"
  wait_until "dialog closing" window_gone "New Game"
  local id
  id=$(xdotool search --onlyvisible --name "^Kordanth\$" | head -n 1)
  xdotool windowfocus --sync "$id" key "$@"
  press_escape_on Kordanth
  wait_for_end
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
stored() { sed -n "s/^$1=//p" "$XDG_CONFIG_HOME/Brennick/Kordanth.conf" | tr -d '"'; }

# K toggles Quick Ending and L the turn log, both on at first.
type_keys_and_close k l
[ "$(stored QuickEnding)" = " 0" ] && [ "$(stored DisplayLog)" = " 0" ] ||
  fail "Quick Ending and the turn log were not stored off: $(cat "$XDG_CONFIG_HOME/Brennick/Kordanth.conf")"
# Started from what was left, K turns Quick Ending on again and the log stays off.
type_keys_and_close k
[ "$(stored QuickEnding)" = "-1" ] && [ "$(stored DisplayLog)" = " 0" ] ||
  fail "the preferences were not read back at start: $(cat "$XDG_CONFIG_HOME/Brennick/Kordanth.conf")"
echo "smoke test: two preferences changed, closed with Escape, read back at the next start"

# The program looks for data/ beside itself first.
mkdir -p "$work/damaged/data"
cp "$program" "$work/damaged/kordanth"
printf '0,"Only one continent",3\n' >"$work/damaged/data/database.txt"
(cd "$work/damaged" && exec ./kordanth 2>"$work/stderr") &
pid=$!
wait_until "message box" window_shown Kordanth
press_escape_on Kordanth
wait_for_end
[ "$status" -ne 0 ] || fail "a damaged map database let the program end with status 0"
grep -q "database.txt" "$work/stderr" || fail "the reader's message names no file"
echo "smoke test: a damaged map database gave its message and status $status"
