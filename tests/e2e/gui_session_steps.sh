#!/usr/bin/env bash
# The steps of gui_session.sh, run inside the virtual display.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
start_window
trap 'kill $pid 2>/dev/null || true' EXIT

# The half-moves of the game as the program saved it after its last move (it saves after every move).
half_moves() {
  cat AutoSave*.yar 2>/dev/null | grep -oE '[A-H][1-8][-*][A-H][1-8]' | wc -l
}
# A move by two clicks, then the wait until the game holds the given number of half-moves (the computer
# answers with a move of its own while it plays the other side).
move() {
  square "$1"
  square "$2"
  for _ in $(seq 300); do
    (($(half_moves) == $3)) && return 0
    sleep 0.1
  done
  echo "after $1-$2 the game holds $(half_moves) half-moves, not $3"
  return 1
}

# The clock of the side to move runs: the clock area changes within five seconds.
clock_runs() {
  local before
  before=$(clock_area rgb:- | md5sum)
  for _ in $(seq 50); do
    sleep 0.1
    [[ $(clock_area rgb:- | md5sum) != "$before" ]] && return 0
  done
  echo "the clock of the side to move stood still"
  return 1
}

move e2 e4 2
move d2 d4 4
shot session-moves
keys Left # take back the computer's answer and then 2. d4; the computer stops playing Black
keys Left
clock_runs # White's clock, back at its value for this move, runs on from there
move g1 f3 3
# File menu: New Game, Load Game, Save Game, Save Game as PGN.
menu f 3
tags=$(wait_for_window "Save PGN")
shot session-pgn-dialog
xdotool windowfocus --sync "$tags" key Return # the event as proposed, append ticked
chooser=$(wait_for_window "Save Game")
xdotool windowfocus --sync "$chooser" type --delay 20 "$WORK/session.pgn"
xdotool key Return
wait_for_no_window "Save Game"
menu f -1 # Exit, the last item
wait_for_exit
