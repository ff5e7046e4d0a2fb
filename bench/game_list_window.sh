#!/usr/bin/env bash
# The Load Game list of 100 000 games on the real window under xvfb-run: the time from the file chooser's
# Return to the list on the screen, then the last game loaded (End, Return) and checked through Copy Game.
#   bench/game_list_window.sh <program> [data folder, default ../shared/data/pgn beside the repository]
set -euo pipefail
export PROGRAM=$(realpath "$1")
data=${2:-$(dirname "$(realpath "$0")")/../../shared/data/pgn}
here=$(dirname "$(realpath "$0")")
export WORK=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-game-list-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
sources=("$data"/masters/*.pgn "$data"/8moves_v3.pgn)
for _ in 1 2 3 4; do for file in "${sources[@]}"; do cat "$file" && echo; done; done |
  awk '/^\[Event / { ++games } games <= 100000 { print }' >"$WORK/games.pgn"
# The last game's first move, as the list will load it.
export LAST_MOVE=$(awk '/^\[Event / { game = "" } !/^\[/ && NF { game = game " " $0 } END { print game }' \
  "$WORK/games.pgn" | grep -oE '1\. *[^ ]+' | head -1)
printf 'HashTableSize(K) 1024\nOpenings Off\nAutoSave Off\n' >"$WORK/zererore.opt"
cd "$WORK"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  source "'"$here"'/../tests/e2e/window_driver.sh"
  start_window
  trap "kill \$pid 2>/dev/null || true" EXIT
  keys l
  sleep 1
  xdotool type --delay 10 "$WORK/games.pgn"
  start=$(date +%s%N)
  xdotool key Return
  until game_list_id >/dev/null; do sleep 0.2; done
  echo "list of 100000 games on the screen after $((($(date +%s%N) - start) / 1000000)) ms"
  start=$(date +%s%N)
  xdotool key ctrl+End Return
  sleep 1
  keys ctrl+shift+c
  if xclip -selection clipboard -o | grep -qF -- "$LAST_MOVE"; then
    echo "the last game loaded (it begins $LAST_MOVE)"
  else
    echo "the last game was not loaded: the clipboard holds"
    xclip -selection clipboard -o
    exit 1
  fi
'
