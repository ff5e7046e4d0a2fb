#!/usr/bin/env bash
# The steps of window_resize.sh, run inside the virtual display. Each move is played by clicks where the
# picture shows its squares at the window's size now, and checked by the position Copy Position gives.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"

openbox &
wm=$!
sleep 1
YARVO_SCALE='' start_window
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT

# The client area on the screen: sets cx, cy, cw, ch.
client() {
  local info
  info=$(xwininfo -id "$window")
  cx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  cy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  cw=$(sed -n 's/.*Width: *//p' <<<"$info")
  ch=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# At the first start the picture fills its part of the window at twice its size: what is left of the
# window's width is the panel's, what is left of its height the menu bar's.
until_true bash -c "xwininfo -id $window | grep -q 'Height: *8[3-9][0-9]'" || { echo "the window did not open at 2x"; exit 1; }
client
echo "first start: ${cw}x$ch"
panel=$((cw - 1280)) bar=$((ch - 832))
((panel >= 200 && panel <= 400 && bar >= 10 && bar <= 60)) || { echo "no 2x picture with the panel beside it"; exit 1; }

# The picture as the program places it now: the largest whole factor that fits the canvas, centred. Sets
# factor, px, py (the picture's top-left corner on the screen).
picture() {
  client
  local width=$((cw - panel)) height=$((ch - bar))
  factor=$((width / 640 < height / 416 ? width / 640 : height / 416))
  ((factor >= 1)) || factor=1
  px=$((cx + (width - 640 * factor) / 2))
  py=$((cy + bar + (height - 416 * factor) / 2))
}

# Clicks the centre of a square ("e2"), White at the bottom, at the picture's size now.
click_square() {
  local file=$(($(printf '%d' "'${1:0:1}") - 96)) rank=${1:1:1}
  xdotool mousemove --sync $((px + factor * (10 + (file - 1) * 44 + 22))) \
    $((py + factor * (10 + (8 - rank) * 44 + 22))) click 1
  sleep 0.3
}
play() {
  picture
  echo "playing $1$2 at ${factor}x, the picture at $px,$py in ${cw}x$ch"
  click_square "$1"
  click_square "$2"
}

# The position's FEN through Copy Position, with the keys going to the picture.
fen_holds() {
  xdotool mousemove --sync $((px + factor * 620)) $((py + factor * 400)) click 1
  keys ctrl+c
  grep -qF -- "$1" <<<"$(xclip -selection clipboard -o 2>/dev/null || true)"
}
expect_fen() {
  until_true fen_holds "$1" && return 0
  echo "the position is '$(xclip -selection clipboard -o 2>/dev/null || true)', not '$1'"
  return 1
}

play e2 e4
expect_fen 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b'

# Smaller: the picture goes back to its own size, centred in the room left.
xdotool windowsize "$window" 1100 700
until_true bash -c "xwininfo -id $window | grep -q 'Width: *1100'" || { echo "the window kept its size"; exit 1; }
sleep 0.5
play e7 e5
[[ $factor == 1 ]] || { echo "at 1100 x 700 the picture is not at its own size"; exit 1; }
expect_fen 'rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w'

# Maximised by a double click on the title bar, as a user does it: twice the size again.
client
xdotool mousemove --sync $((cx + 200)) $((cy - 8)) click --repeat 2 --delay 80 1
until_true bash -c "xwininfo -id $window | grep -q 'Width: *1600'" || { echo "the window was not maximised"; exit 1; }
sleep 0.5
play g1 f3
[[ $factor == 2 ]] || { echo "maximised, the picture is not at twice its size"; exit 1; }
expect_fen 'rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b'

# The move list: the first row's Black move is 1... e5, its White move 1. e4.
list=$(xdotool search --name '^Move list$' | head -1)
[[ -n "$list" ]] || { echo "no move list"; exit 1; }
info=$(xwininfo -id "$list")
lx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
ly=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
lw=$(sed -n 's/.*Width: *//p' <<<"$info")
xdotool mousemove --sync $((lx + lw * 8 / 10)) $((ly + 6)) click 1
sleep 0.5
expect_fen 'rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w'
xdotool mousemove --sync $((lx + lw * 45 / 100)) $((ly + 6)) click 1
sleep 0.5
expect_fen 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b'
echo "every click landed"
