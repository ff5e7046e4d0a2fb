#!/usr/bin/env bash
# The steps of clipboard_game_list.sh, run inside the virtual display.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
start_window
trap 'kill $pid 2>/dev/null || true' EXIT

# The desktop clipboard, as another program sets and reads it.
clipboard_in() {
  printf '%s' "$1" | xclip -selection clipboard -i
  sleep 0.3
}
expect_clipboard() {
  local text
  text=$(xclip -selection clipboard -o 2>/dev/null || true)
  if ! grep -qF -- "$1" <<<"$text"; then
    echo "the clipboard holds '$text', without '$1'"
    return 1
  fi
}
# Waits for a window with exactly this title; fails after five seconds.
wait_for_window() {
  for _ in $(seq 50); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no window '$1' appeared"
  return 1
}

# A Kinglet game pasted from the clipboard, then copied back as the program writes it.
clipboard_in $'[Event "Pasted"]\n[Variant "Kinglet"]\n\n1. e3 e6 2. Nf3 *\n'
keys ctrl+v
keys ctrl+shift+c
expect_clipboard '[Variant "Kinglet"]'
expect_clipboard '1. e3  e6 2. Nf3 '

# A FEN sets up its position; Copy Position gives it back.
clipboard_in '4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 40'
keys ctrl+v
keys ctrl+c
expect_clipboard '4k3/4p3/8/8/8/8/4P3/4K3 b'

# Text that is neither: a message, and the position stays.
clipboard_in 'no chess here'
keys ctrl+v

wait_for_window Paste
shot paste-refused
xdotool key Return
sleep 0.5
keys ctrl+c
expect_clipboard '4k3/4p3/8/8/8/8/4P3/4K3 b'

# Load Game on the collection: its list, then the third game.
keys l
wait_for_window "Load Game"
xdotool type --delay 20 "$WORK/club.pgn"
xdotool key Return
sleep 2
wait_for_window "Load Game"
# The list alone, whatever its size.
[[ -z "${SHOTS:-}" ]] || import -window "$(xdotool search --name '^Load Game$' | tail -1)" "$SHOTS/game-list.png"
xdotool key Down Down Return
sleep 1
keys ctrl+shift+c
expect_clipboard '[Variant "Chess"]'
expect_clipboard '1. c4  c5 2. Nc3  Nc6 3. g3 '
