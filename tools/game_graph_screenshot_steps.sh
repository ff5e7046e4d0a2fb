#!/usr/bin/env bash
# The Analyse Game shot of screenshots.sh, run inside a 1600 x 1000 virtual display under Openbox: a master
# game loaded at the start, analysed at SECONDS per move (default 1) from Special > Analyse Game, and the
# window grabbed with the score graph under the move list. GAME names the game, SHOTS the folder of the
# PNG file.
set -euo pipefail
source "$TOOLS/../tests/e2e/window_driver.sh"

openbox &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
sleep 1

export XDG_CONFIG_HOME=$WORK/config-graph
YARVO_SCALE='' start_window "$GAME"
sleep 1
menu s 2 # Special > Analyse Game...
dialog=$(wait_for_window "Analyse Game")
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type "${SECONDS_PER_MOVE:-1}"
xdotool key Return
# The progress box has the dialog's title; it goes once every position has been searched.
sleep 2
for _ in $(seq 600); do
  window_gone "Analyse Game" && break
  sleep 0.5
done
window_gone "Analyse Game" || { echo "the analysis did not end" >&2; exit 1; }
sleep 1
import -window root "$SHOTS/game-graph.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
