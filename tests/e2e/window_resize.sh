#!/usr/bin/env bash
# The real window under a window manager (Openbox) on a 1600 x 1000 virtual screen: it opens with the
# picture at twice its size, and a resize and a maximise change the picture's size while a click still
# lands on the square under the pointer; a click on a move in the move list shows that position.
#   window_resize.sh <program>
# Exits 77 (skipped) when Xvfb, xdotool, xclip, openbox or xwininfo is missing.
set -uo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool, xclip, openbox, x11-utils" Xvfb xdotool xclip openbox xwininfo

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-resize-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'HashTableSize(K) 256\nAutoSave Off\nComputerBlack Off\nPieceSlide Off\n' >"$work/zererore.opt"
cd "$work"
export PROGRAM=$program XDG_CONFIG_HOME=$work/config
if timeout 200 bash "$here/on_display.sh" 1600x1000x24 bash "$here/window_resize_steps.sh"; then
  echo "PASS"
else
  echo "FAIL: the picture did not follow the window, or a click missed its square or move"
  exit 1
fi
