#!/usr/bin/env bash
# The steps of window_frame.sh, run inside the virtual display: the frame's corners, from the client
# area's place on the screen and the frame extents the window manager gives, lie within the screen.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"

openbox &
wm=$!
sleep 1
start_window
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
# The window manager marks the window it has framed.
extents=""
for _ in $(seq 50); do
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
  [[ -n "$extents" ]] && break
  sleep 0.1
done
[[ -n "$extents" ]] || { echo "the window manager did not frame the window"; exit 1; }
IFS=', ' read -r left right top bottom <<<"$extents"
info=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
echo "client area at $x,$y, ${width}x$height; frame extents left $left right $right top $top bottom $bottom"
((x - left >= 0 && y - top >= 0 && x + width + right <= 1024 && y + height + bottom <= 768))
