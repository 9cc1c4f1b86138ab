#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its window and the
# New Game dialog, saves a picture of the screen, closes the dialog and then
# the window with Escape, and checks that the program ended with status 0.
# Twice more, it types preference keys into the window and closes it with
# Escape, to check that the preferences are stored and read back at start.
# It checks that the toolkit's own options are taken and that --seed wants
# plain digits. Then starts a copy of it beside a damaged map database and
# checks that it shows the reader's message and ends with a failure status.
# Usage: smoke_test.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail

program=$1
shots=$2
source "$(dirname "$0")/xvfb_session.sh"
start_x_server

mkdir -p "$shots"
rm -f "$shots/startup.png"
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
  keys_to Kordanth "$@"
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

# The toolkit takes its own options (-platform, -style, ...) before ours are read.
"$program" -platform offscreen -style Fusion --seed 1 2>"$work/stderr" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program refused the toolkit's own options"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
# --seed is read as the simulator reads it: digits only.
for seed in +7 " 7" 12x; do
  status=0
  "$program" -platform offscreen --seed "$seed" 2>"$work/stderr" || status=$?
  [ "$status" -ne 0 ] && grep -q -- "--seed" "$work/stderr" || fail "--seed '$seed' was not refused"
done
echo "smoke test: the toolkit's options are taken and --seed wants digits only"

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
