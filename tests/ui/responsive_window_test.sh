#!/usr/bin/env bash
# The window answers while computer seats play: the real program on a virtual
# X server, games of computer seats only.
# - Every seat a Dummy: nobody can ever attack, and the window says so within
#   2 s of the game's start.
# - Seven computer seats, some of which attack: Escape typed 3 s into the game
#   ends the program within 1 s, with status 0 and the settings written.
# - F2 in the middle of such a game asks before abandoning it and starts a
#   new one from the New Game dialog.
# Usage: responsive_window_test.sh PROGRAM
set -euo pipefail

program=$1
source "$(dirname "$0")/xvfb_session.sh"
start_x_server

settings=$XDG_CONFIG_HOME/Brennick/Kordanth.conf

# Seat types as the settings store keeps them (4 is Dummy, 3 Medium, 2 Hard);
# no turn logs, so that only the boxes this test waits for can open.
seat_settings() {
  mkdir -p "$(dirname "$settings")"
  {
    echo "[General]"
    echo "DisplayLog=0"
    local seat=0
    for type in "$@"; do
      echo "PType%20$seat=$type"
      seat=$((seat + 1))
    done
  } >"$settings"
}

# Times in milliseconds.
now() { echo $(($(date +%s%N) / 1000000)); }
since() { echo $(($(now) - $1)); }

# Starts the program and accepts the New Game dialog with the stored seats.
start_game() {
  "$program" --seed "$1" 2>"$work/stderr" &
  pid=$!
  remember_main_window Kordanth
  wait_until "New Game dialog" window_shown "New Game"
  keys_to "New Game" Return
  wait_until "the game to start" window_gone "New Game"
}

# 1. Dummies only: the message box over the main window comes at once.
seat_settings 4 4 4 4 4 4 4
start_game 3
started=$(now)
wait_until "the message that no seat can attack" box_over Kordanth
took=$(since "$started")
[ "$took" -le 2000 ] || fail "the message that no seat can attack came after $took ms"
echo "responsive window: with Dummy seats only the game was ended after $took ms"
keys_to_box Kordanth Return # the message box: OK
wait_until "statistics window" window_shown Statistics
press_escape_on Statistics
wait_until "statistics closing" window_gone Statistics
keys_to_main_window Escape
wait_for_end
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# 2. Seven computer seats: Escape 3 s into the game.
seat_settings 2 3 4 2 4 3 4
start_game 5
sleep 3
box_over Kordanth && fail "a box is open 3 s into a game of computer seats"
rm -f "$settings"
escaped=$(now)
keys_to_main_window Escape
wait_for_end 30
took=$(since "$escaped")
[ "$status" -eq 0 ] || fail "the program ended with status $status after Escape"
[ "$took" -le 1000 ] || fail "the program took $took ms to end after Escape"
grep -q 'PType%206=" 4"' "$settings" || fail "the settings were not written: $(cat "$settings" 2>&1)"
echo "responsive window: Escape in a game of computer seats ended the program after $took ms"

# 3. F2 in the middle of such a game: the question, then a new game. The
# game that Escape left is offered first; No starts a new one.
seat_settings 2 3 4 2 4 3 4
"$program" --seed 6 2>"$work/stderr" &
pid=$!
remember_main_window Kordanth
wait_until "the offer of the game left unfinished" box_over Kordanth
keys_to_box Kordanth Escape
wait_until "New Game dialog" window_shown "New Game"
keys_to "New Game" Return
wait_until "the game to start" window_gone "New Game"
sleep 2
keys_to_main_window F2
wait_until "the question before abandoning the game" box_over Kordanth
keys_to_box Kordanth Return # "Abort Current Game?": Yes is the default answer
wait_until "New Game dialog" window_shown "New Game"
keys_to "New Game" Return
wait_until "the new game to start" window_gone "New Game"
sleep 1
keys_to_main_window Escape
wait_for_end 30
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "responsive window: F2 in a game of computer seats started a new game"
