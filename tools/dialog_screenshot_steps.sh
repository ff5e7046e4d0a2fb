#!/usr/bin/env bash
# The steps of dialog_screenshots.sh, run inside the virtual display.
set -euo pipefail
source "$TOOLS/../tests/e2e/window_driver.sh"

# Clicks a control of the open dialog with the caption, at the control's place in the dialog resource.
click_in_dialog() {
  local caption=$1 x=$2 y=$3 dialog
  dialog=$(xdotool search --name "^$caption\$" | tail -1)
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
  sleep 0.5
}
close_box() {
  xdotool key Escape
  sleep 0.5
}

start_window promote.pgn
keys n
shot new-game
close_box
keys o
shot computer-options
click_in_dialog "Computer Play Options" 90 354
shot advanced-options
close_box
close_box
menu h 0
shot about
close_box
square b2 3
shot board-menu
close_box
square h8
shot turn-warning
close_box
square a7
square a8
shot promote
xdotool key Return
sleep 2
menu f 3
shot save-pgn
close_box
menu s 0
shot setup-position
click_in_dialog "Setup Position" 30 23
shot setup-position-visual
xdotool key Return
sleep 0.5
shot setup-confirm
xdotool key Return
sleep 0.5
square d4 3
shot setup-menu
xdotool key Up Up Return # Exit Setup, just above the separator and Abort Setup
sleep 1
shot setup-board
close_box
square d4 3
xdotool key Up Return # Abort Setup
sleep 0.5
menu s 2
shot create-opening-book
close_box
menu s 3
shot create-polyglot-book
close_box
menu s 4
xdotool type --delay 20 "$PWD/mate.epd"
xdotool key Return
sleep 1
shot run-epd-suite
close_box
close_box
kill "$pid"
