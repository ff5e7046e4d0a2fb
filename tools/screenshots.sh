#!/usr/bin/env bash
# Makes the screenshots in docs/ again: the real program under xvfb-run at the start, after
# 1. e4 e5 2. Nf3, with the board inverted, with each piece set and each board, with a piece picked to
# show the marks on the board, and while the computer searches. Each shot runs in a fresh directory with
# its own options file. Then analysis mode after 1. e4 (tests/e2e/analysis_mode.sh), and the window on a 1600 x 1000 screen under Openbox (tools/window_screenshot_steps.sh):
# a master game at 2x with the move list, maximised (whole factor and smooth), at 1x, and the setup palette;
# then another master game after Analyse Game at a second a move (tools/game_graph_screenshot_steps.sh).
#   tools/screenshots.sh [build directory, default build-shots]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-shots}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DYARVO_BENCH=ON >/dev/null
cmake --build "$build" --target yarvo yarvo_search_shot -j2 >/dev/null
program=$build/src/yarvo
searcher=$build/bench/window/yarvo_search_shot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[Event "?"]\n[Result "*"]\n\n1. e4 e5 2. Nf3 *\n' >"$work/opening.pgn"

# shot NAME "OPTIONS" COMMAND...: runs the command in a fresh directory on a virtual screen, waits,
# grabs the window's area and crops it to the window. The preferences start fresh in that directory, so the
# board shows its default marks. SHOT_CLICK="x y" clicks the picture there before the grab.
shot() {
  local name=$1 options=$2
  shift 2
  local dir=$work/$name
  mkdir -p "$dir"
  printf 'HashTableSize(K) 8000\nOpenings Off\n%b' "$options" >"$dir/zererore.opt"
  (cd "$dir" && XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
      "$@" & pid=$!
      sleep "$SHOT_WAIT"
      if [[ -n "${SHOT_CLICK:-}" ]]; then
        read -r cx cy <<<"$SHOT_CLICK"
        eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name "^Yarvo Chess" | head -1)")"
        xdotool mousemove --sync $((X + cx)) $((Y + HEIGHT - 416 + cy)) click 1
        sleep 1
      fi
      import -window root "$SHOT_FILE"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true' _ "$@") || true
  # The window sits at the top-left corner; keep its frame and menu with the picture.
  convert "$dir/root.png" -trim +repage -strip PNG8:"$top/docs/$name.png"
  echo "docs/$name.png"
}

mkdir -p "$top/docs"
export SHOT_WAIT=3
SHOT_FILE=$work/start/root.png shot start "" "$program"
SHOT_FILE=$work/opening/root.png shot opening "" "$program" "$work/opening.pgn"
SHOT_FILE=$work/inverted/root.png shot inverted "InvertBoard On\n" "$program" "$work/opening.pgn"
# The opening shot shows piece set 0 on board 0.
for pieces in 1 2; do
  SHOT_FILE=$work/pieces$pieces/root.png shot "pieces$pieces" "Pieces $pieces\n" "$program" "$work/opening.pgn"
done
for board in 1 2; do
  SHOT_FILE=$work/board$board/root.png shot "board$board" "Chessboard $board\n" "$program" "$work/opening.pgn"
done
# The marks on the board: the last move and the coordinates, with Black's b8 knight picked; then seen
# from Black's side with the g8 knight picked, on a light square.
SHOT_CLICK="76 32" SHOT_FILE=$work/feedback/root.png shot feedback "" "$program" "$work/opening.pgn"
SHOT_CLICK="76 340" SHOT_FILE=$work/feedback-inverted/root.png shot feedback-inverted "InvertBoard On\n" \
  "$program" "$work/opening.pgn"
SHOT_WAIT=7 SHOT_FILE=$work/search/root.png shot search "SearchMethod 4\n" "$searcher" 20000

# Analysis mode after 1. e4: the computer thinks for Black, which it plays, and answers nothing.
analysis_dir=$work/analysis
mkdir -p "$analysis_dir"
bash "$top/tests/e2e/analysis_mode.sh" "$program" "$analysis_dir" >/dev/null || true
convert "$analysis_dir/analysis-mode.png" -trim +repage -strip PNG8:"$top/docs/analysis-mode.png"
echo "docs/analysis-mode.png"

# The window that grows, on a screen of 1600 x 1000 under a window manager.
window_dir=$work/window
mkdir -p "$window_dir"
printf 'HashTableSize(K) 8000\nOpenings Off\nComputerBlack Off\n' >"$window_dir/zererore.opt"
(cd "$window_dir" && PROGRAM=$program TOOLS=$top/tools SHOTS=$window_dir WORK=$window_dir \
  GAME=$top/tests/e2e/fixtures/master_game.pgn timeout 120 bash "$top/tests/e2e/on_display.sh" 1600x1000x24 \
  bash "$top/tools/window_screenshot_steps.sh") || true
for name in window-2x window-1x setup-palette; do
  convert "$window_dir/$name.png" -trim +repage -strip PNG8:"$top/docs/$name.png"
  echo "docs/$name.png"
done
for name in window-maximised window-maximised-smooth; do
  convert "$window_dir/$name.png" -strip PNG8:"$top/docs/$name.png"
  echo "docs/$name.png"
done

# Analyse Game on a master game that ends in a win, from the shared collections beside the clone.
graph_dir=$work/graph
mkdir -p "$graph_dir"
printf 'HashTableSize(K) 8000\nOpenings Off\nComputerBlack Off\n' >"$graph_dir/zererore.opt"
masters=$top/../shared/data/pgn/masters/meltwater_tour_final_2021.pgn
# The seventh game of the file: Duda - Carlsen, 0-1 in 41 moves.
awk '/^\[Event /{n++} n==7' "$masters" >"$graph_dir/master.pgn"
(cd "$graph_dir" && PROGRAM=$program TOOLS=$top/tools SHOTS=$graph_dir WORK=$graph_dir \
  GAME=$graph_dir/master.pgn timeout 400 bash "$top/tests/e2e/on_display.sh" 1600x1000x24 \
  bash "$top/tools/game_graph_screenshot_steps.sh") || true
convert "$graph_dir/game-graph.png" -trim +repage -strip PNG8:"$top/docs/game-graph.png"
echo "docs/game-graph.png"
