#!/usr/bin/env bash
# Makes the screenshots of the dialogs, message boxes and menus in docs/dialogs/ again: the real program
# under xvfb-run, opened by real key presses and clicks through tests/e2e/window_driver.sh.
#   tools/dialog_screenshots.sh [build directory, default build]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" --target yarvo -j2 >/dev/null
export PROGRAM=$build/src/yarvo SHOTS=$top/docs/dialogs TOOLS=$top/tools
mkdir -p "$SHOTS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'HashTableSize(K) 1024\nOpenings Off\nSearchMethod 0\nLevel 2\nAutoSave Off\n' >"$work/zererore.opt"
# A white pawn one step from promoting, for the promotion dialog.
printf '[FEN "7k/P7/8/8/8/8/8/K7 w - - 0 1"]\n[Result "*"]\n\n*\n' >"$work/promote.pgn"
printf 'r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - bm Qxf7+;\n' >"$work/mate.epd"
cd "$work"
# Fresh preferences, so the board shows its default marks whatever the user chose.
export XDG_CONFIG_HOME=$work/config
xvfb-run -a -s "-screen 0 1024x768x24" bash "$top/tools/dialog_screenshot_steps.sh"
# Keep the palette small, as the other screenshots do.
for png in "$SHOTS"/*.png; do convert "$png" -strip PNG8:"$png"; done
ls "$SHOTS"
