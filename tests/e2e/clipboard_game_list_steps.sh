#!/usr/bin/env bash
# The steps of clipboard_game_list.sh, run inside the virtual display.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
start_window
trap 'kill $pid 2>/dev/null || true' EXIT

clipboard_holds() {
  grep -qF -- "$1" <<<"$(xclip -selection clipboard -o 2>/dev/null || true)"
}
# The desktop clipboard, as another program sets it; the keys come only once it serves the text.
clipboard_in() {
  printf '%s' "$1" | xclip -selection clipboard -i
  until_true clipboard_holds "$1" || { echo "xclip did not take the clipboard"; return 1; }
}
expect_clipboard() {
  until_true clipboard_holds "$1" && return 0
  echo "the clipboard holds '$(xclip -selection clipboard -o 2>/dev/null || true)', without '$1'"
  return 1
}

# A Kinglet game pasted from the clipboard, then copied back as the program writes it.
clipboard_in $'[Event "Pasted"]\n[Variant "Kinglet"]\n\n1. e3 e6 2. Nf3 *\n'
keys ctrl+v
keys ctrl+shift+c
expect_clipboard '[Variant "Kinglet"]'
expect_clipboard '1. e3 e6 2. Nf3 *'

# A FEN sets up its position; Copy Position gives it back, with its move number.
clipboard_in '4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 40'
keys ctrl+v
keys ctrl+c
expect_clipboard '4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 40'

# Text that is neither: a message, and the position stays.
clipboard_in 'no chess here'
keys ctrl+v

message=$(wait_for_window Paste)
shot paste-refused
xdotool windowfocus --sync "$message" key Return
wait_for_no_window Paste
keys ctrl+c
expect_clipboard '4k3/4p3/8/8/8/8/4P3/4K3 b'

# Load Game on the collection: its list, then the third game.
keys l
chooser=$(wait_for_window "Load Game")
xdotool windowfocus --sync "$chooser" type --delay 20 "$WORK/club.pgn"
xdotool key Return
list=$(until_true game_list_id) || { echo "no game list appeared"; exit 1; }
# The list alone, whatever its size.
[[ -z "${SHOTS:-}" ]] || import -window "$list" "$SHOTS/game-list.png"
xdotool windowfocus --sync "$list" key Down Down Return
wait_for_no_window "Load Game"
keys ctrl+shift+c
expect_clipboard '[Variant "Chess"]'
expect_clipboard '1. c4 c5 2. Nc3 Nc6 3. g3 '
