#!/usr/bin/env bash
# The window shots of screenshots.sh, run inside a 1600 x 1000 virtual display under Openbox: a master
# game loaded at the first start (2x, the move list with its header), then maximised with the picture
# at the largest whole factor centred and with smooth scaling; the same game at 1x; the setup palette.
# Each start has fresh preferences. GAME names the game, SHOTS the folder of the PNG files.
set -euo pipefail
source "$TOOLS/../tests/e2e/window_driver.sh"

openbox &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
sleep 1

grab() {
  import -window root "$SHOTS/$1.png"
}
quit() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
maximise() {
  local info x y
  info=$(xwininfo -id "$window")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  xdotool mousemove --sync $((x + 200)) $((y - 8)) click --repeat 2 --delay 80 1
  sleep 1.5
}

export XDG_CONFIG_HOME=$WORK/config-2x
YARVO_SCALE='' start_window "$GAME"
sleep 1
grab window-2x
maximise
grab window-maximised
menu d 5 # Display > Smooth Scaling
sleep 1
grab window-maximised-smooth
quit

export XDG_CONFIG_HOME=$WORK/config-1x
start_window "$GAME"
sleep 1
grab window-1x
quit

export XDG_CONFIG_HOME=$WORK/config-setup
start_window
menu s 0 # Special > Setup Board
dialog=$(xdotool search --name "^Setup Position\$" | tail -1)
info=$(xwininfo -id "$dialog")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
xdotool mousemove --sync $((x + 30)) $((y + 23)) click 1 # Visual Setup
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Return # the hint
sleep 1
# The palette stands above the move list's rows: its Black rook two rows of buttons up, in the fourth
# column. Two rooks go on d5 and e5, the eraser empties e2.
list=$(xdotool search --name '^Move list$' | head -1)
corner() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ' '
}
read -r lx ly <<<"$(corner "$list")"
read -r wx wy <<<"$(corner "$window")"
top=$((wy + height - 416))
on_square() {
  local file=$(($(printf '%d' "'${1:0:1}") - 96)) rank=${1:1:1}
  xdotool mousemove --sync $((wx + 10 + (file - 1) * 44 + 22)) $((top + 10 + (8 - rank) * 44 + 22)) click 1
  sleep 0.3
}
xdotool mousemove --sync $((lx + 143)) $((ly - 86)) click 1
sleep 0.3
on_square d5
on_square e5
xdotool mousemove --sync $((lx + 20)) $((ly - 44)) click 1
sleep 0.3
on_square e2
xdotool mousemove --sync $((lx + 143)) $((ly - 86)) click 1
sleep 0.3
xdotool mousemove --sync $((lx + 143)) $((ly - 86))
sleep 1
grab setup-palette
quit
