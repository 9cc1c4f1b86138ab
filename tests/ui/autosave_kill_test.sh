#!/usr/bin/env bash
# A killed program loses no game: the real program on a virtual X server
# plays the computer seats' turns up to the human seat's turn, where three
# armies are placed by clicks on one of the human's countries; it is killed
# with SIGKILL, starts again, is told Yes to the offer of the unfinished game,
# and stands exactly where the last click left it: closed at once, it keeps
# the very file it was killed with, placements included.
# Usage: autosave_kill_test.sh PROGRAM
set -euo pipefail

program=$1
here=$(dirname "$0")
source "$here/xvfb_session.sh"
start_x_server

mkdir -p "$XDG_CONFIG_HOME/Brennick"
# Seat 1 a human (1), then Hard (2), Medium (3) and Dummy (4); no turn logs.
printf '[General]\nDisplayLog=0\nPType%%200=1\nPType%%201=2\nPType%%202=3\nPType%%203=4\n' \
  >"$XDG_CONFIG_HOME/Brennick/Kordanth.conf"
kept() { find "$XDG_DATA_HOME" -name autosave.sav 2>/dev/null | head -n 1; }
have_kept() { [ -n "$(kept)" ]; }
# Line 1 + c of a saved game holds the owner and the armies of country c.
armies_in() { awk -v line=$(($2 + 1)) 'NR == line { print $2 }' "$1"; }
placed() { [ "$(armies_in "$(kept)" "$country")" = "$wanted" ]; }
offer_closed() { ! box_over Kordanth; }

"$program" --seed 11 2>"$work/stderr" &
pid=$!
remember_main_window Kordanth
wait_until "New Game dialog" window_shown "New Game"
keys_to "New Game" Return
# Line 113 starts with the seat whose turn it is.
human_waits() { have_kept && [ "$(awk 'NR == 113 { print $1 }' "$(kept)")" = 0 ]; }
wait_until "the human seat's turn in the kept game" human_waits
cp "$(kept)" "$work/before-clicks.sav"

# The first country of the human seat, and the middle of its label, which is
# its click target: the label table is in twips, 15 to the pixel. The board
# sits under the menu bar, whose height is taken as the status line's: half
# of what the window has beyond the board's 584 pixels.
country=$(awk '$1 == 0 { print NR - 1; exit }' "$work/before-clicks.sav")
[ -n "$country" ] || fail "the human seat owns no country"
read -r left top width height < <(grep -o '{[0-9]*, [0-9]*, [0-9]*, [0-9]*}' \
  "$here/../../src/model/label_layout.h" | tr -d '{},' | sed -n "$((country + 1))p")
window_height=$(xdotool getwindowgeometry "$main_window" | awk '/Geometry/ { split($2, s, "x"); print s[2] }')
x=$(((left + width / 2) / 15))
y=$(((top + height / 2) / 15 + (window_height - 584) / 2))
# Each click is kept before the next one goes.
for click in 1 2 3; do
  wanted=$(($(armies_in "$work/before-clicks.sav" "$country") + click))
  xdotool mousemove --window "$main_window" "$x" "$y" click 1
  wait_until "army $click placed on country $country (clicked at $x,$y) in the kept game" placed
done
cp "$(kept)" "$work/before-kill.sav"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

"$program" --seed 12 2>"$work/stderr" &
pid=$!
remember_main_window Kordanth
wait_until "the offer of the unfinished game" box_over Kordanth
keys_to_box Kordanth Return # Yes
wait_until "the offer to close" offer_closed
window_shown "New Game" && fail "the New Game dialog opened instead of the kept game"
box_over Kordanth && fail "a box is open after the game was resumed"
keys_to_main_window Escape
wait_for_end
[ "$status" -eq 0 ] || fail "the program ended with status $status"
cmp -s "$work/before-kill.sav" "$(kept)" ||
  fail "the resumed game is not the one that was killed: $(diff "$work/before-kill.sav" "$(kept)" | head -n 5)"
echo "autosave: the game killed with SIGKILL came back exactly as the last click left it"
