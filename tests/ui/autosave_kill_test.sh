#!/usr/bin/env bash
# A killed program loses no game: the real program on a virtual X server
# plays the computer seats' turns up to the human seat's turn, is killed with
# SIGKILL, starts again, is told Yes to the offer of the unfinished game, and
# stands exactly where the last finished turn left it: closed at once, it
# keeps the very file it was killed with.
# Usage: autosave_kill_test.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "$0")/xvfb_session.sh"
start_x_server

mkdir -p "$XDG_CONFIG_HOME/Brennick"
# Seat 1 a human (1), then Hard (2), Medium (3) and Dummy (4); no turn logs.
printf '[General]\nDisplayLog=0\nPType%%200=1\nPType%%201=2\nPType%%202=3\nPType%%203=4\n' \
  >"$XDG_CONFIG_HOME/Brennick/Kordanth.conf"
kept() { find "$XDG_DATA_HOME" -name autosave.sav 2>/dev/null | head -n 1; }
have_kept() { [ -n "$(kept)" ]; }

"$program" --seed 11 2>"$work/stderr" &
pid=$!
remember_main_window Kordanth
wait_until "New Game dialog" window_shown "New Game"
keys_to "New Game" Return
wait_until "the kept game" have_kept
sleep 1 # the computer seats' turns, up to the human's
cp "$(kept)" "$work/before-kill.sav"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

"$program" --seed 12 2>"$work/stderr" &
pid=$!
remember_main_window Kordanth
wait_until "the offer of the unfinished game" box_over Kordanth
keys_to_box Kordanth Return # Yes
sleep 1
window_shown "New Game" && fail "the New Game dialog opened instead of the kept game"
box_over Kordanth && fail "a box is open after the game was resumed"
keys_to_main_window Escape
wait_for_end
[ "$status" -eq 0 ] || fail "the program ended with status $status"
cmp -s "$work/before-kill.sav" "$(kept)" ||
  fail "the resumed game is not the one that was killed: $(diff "$work/before-kill.sav" "$(kept)" | head -n 5)"
echo "autosave: the game killed with SIGKILL came back exactly as the last turn left it"
