# Drives the program's real window on an X display with xdotool; sourced by the display tests and the
# screenshot tools. The window sits at the screen's top-left corner at scale 1 without a frame; its
# picture starts below the menu bar.

# Starts the program with the given arguments and waits for its window: sets pid, window, height, top.
# The picture is at scale 1 unless YARVO_SCALE says otherwise (empty: the program's own choice).
start_window() {
  YARVO_SCALE=${YARVO_SCALE-1} QT_QPA_PLATFORM=xcb "$PROGRAM" "$@" &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "^Yarvo Chess" 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || { echo "the window did not appear"; return 1; }
  sleep 1
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  top=$((height - 416))
}

# Waits up to five seconds for the program to end.
wait_for_exit() {
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "the program did not quit"
  return 1
}

# The screen's top-left corner, big enough for the window, its dialogs and its menus, into $SHOTS/name.png.
shot() {
  [[ -z "${SHOTS:-}" ]] || import -window root -crop 720x640+0+0 +repage "$SHOTS/$1.png"
}

# The picture's clock area below the board into the file given (rgb:- for its raw pixels on stdout).
clock_area() {
  import -window "$window" -crop 360x35+10+$((top + 377)) +repage "$1"
}

# A click of a mouse button (1 left, 3 right) on the centre of a square, "e2" and the like, White at
# the bottom.
square() {
  local file=$(($(printf '%d' "'${1:0:1}") - 96)) rank=${1:1:1} button=${2:-1}
  xdotool mousemove --sync $((10 + (file - 1) * 44 + 22)) $((top + 10 + (8 - rank) * 44 + 22)) click "$button"
  sleep 0.3
}

# Keys to the main window, which may have lost the focus to a closed dialog.
keys() {
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$@"
  sleep 0.5
}

# Opens a menu of the bar with Alt and its letter and picks the item so many places down (negative: up
# from the end); separators are skipped.
menu() {
  keys "alt+$1"
  local steps=$2 key=Down
  if ((steps < 0)); then
    steps=$((-steps))
    key=Up
  fi
  for _ in $(seq "$steps"); do xdotool key "$key"; done
  xdotool key Return
  sleep 1
}

# The waits below watch for a state with a deadline of twenty seconds rather than sleeping a fixed time:
# beside the other tests a key can take seconds to reach the window.
until_true() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The visible windows with exactly this title, one id a line.
windows_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
window_shown() {
  [[ -n "$(windows_named "$1")" ]]
}
window_gone() {
  [[ -z "$(windows_named "$1")" ]]
}
# Waits for a window with this title and prints its id.
wait_for_window() {
  until_true window_shown "$1" || { echo "no window '$1' appeared" >&2; return 1; }
  windows_named "$1" | head -1
}
wait_for_no_window() {
  until_true window_gone "$1" || { echo "the window '$1' stayed"; return 1; }
}
# The list of a collection's games that Load Game shows: the wide window of that title (the file chooser
# before it and the progress window between them share the title). Prints its id.
game_list_id() {
  local id width
  for id in $(windows_named "Load Game"); do
    width=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p' || true)
    ((${width:-0} >= 700)) && { echo "$id"; return 0; }
  done
  return 1
}
