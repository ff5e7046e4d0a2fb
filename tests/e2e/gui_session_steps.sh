#!/usr/bin/env bash
# The steps of gui_session.sh, run inside the virtual display.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
start_window
trap 'kill $pid 2>/dev/null || true' EXIT

# A move by two clicks, then time for the computer's answer at its shallow depth.
move() {
  square "$1"
  square "$2"
  sleep 2
}

move e2 e4
move d2 d4
shot session-moves
keys Left # take back the computer's answer and then 2. d4
keys Left
move g1 f3
# File menu: New Game, Load Game, Save Game, Save Game as PGN.
menu f 3
shot session-pgn-dialog
xdotool key Return # the event as proposed, append ticked
sleep 1
xdotool type --delay 20 "$WORK/session.pgn"
xdotool key Return
sleep 1
menu f -1 # Exit, the last item
wait_for_exit
