#!/usr/bin/env bash
# The steps of analysis_mode.sh, run inside the virtual display.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
start_window
trap 'kill $pid 2>/dev/null || true' EXIT

# The deepest iteration the log has written since its last search began, and that search's FEN.
last_search() {
  awk '/Starting search/ { getline; fen = $0; depth = 0 }
       /Dpt:/ { match($0, /Dpt:[0-9]+/); d = substr($0, RSTART + 4, RLENGTH - 4) + 0; if (d > depth) depth = d }
       END { print depth, fen }' pv.txt 2>/dev/null || true
}
# The last search is of a position whose FEN holds the text, and has reached depth 4.
analysing() {
  local depth fen
  read -r depth fen <<<"$(last_search)"
  [[ "$fen" == *"$1"* ]] && ((${depth:-0} >= 4))
}
expect_analysis() {
  until_true analysing "$1" || { echo "no analysis of '$1': the log's last search is $(last_search)"; exit 1; }
}
searches() {
  grep -c "Starting search" pv.txt 2>/dev/null || echo 0
}
menu l 2 # Logs: Verbose, Timings, Principal Variation
keys ctrl+a
expect_analysis "RNBQKBNR w"
square e2
square e4
expect_analysis "4P3/8/PPPP1PPP/RNBQKBNR b"
# The analysis box is refreshed about once a second; let it show the line of the new position.
sleep 2
shot analysis-mode
clock_area before.png
sleep 2.5
clock_area after.png
difference=$(compare -metric AE before.png after.png null: 2>&1 || true)
[[ "$difference" == "0" ]] || { echo "the clocks ran while analysing: $difference pixels changed"; exit 1; }
[[ "$(grep -c "Starting search" pv.txt)" -ge 2 ]]
keys Left
expect_analysis "RNBQKBNR w"
keys Right
expect_analysis "4P3/8/PPPP1PPP/RNBQKBNR b"
# Every search of the log was analysis: the computer played no move for Black.
if grep -A1 "Starting search" pv.txt | grep -q "4p3"; then
  echo "the computer answered e4 while analysing"
  exit 1
fi
# Leaving the mode gives the computer, which plays Black, its move.
keys ctrl+a
answered() {
  cat AutoSave*.yar 2>/dev/null | grep -oE '[A-H][1-8][-*][A-H][1-8]' | wc -l | grep -qx 2
}
until_true answered || { echo "the computer did not answer once the mode was left"; exit 1; }
