#!/usr/bin/env bash
# Analysis mode on the real window: Ctrl+A starts the computer thinking on the start position, a move
# on the board moves the thinking to the new position while the computer, which plays Black, answers
# nothing, Left takes the move back and the thinking follows; the clocks stand meanwhile. The thinking is
# read from the principal-variation log (Logs > Principal Variation), where each search begins with the
# FEN of its position.
#   analysis_mode.sh <program> [folder for the screenshots]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -uo pipefail
program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/analysis_mode_steps.sh
on_display=$(dirname "$(realpath "$0")")/on_display.sh

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import compare

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-analysis-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'HashTableSize(K) 8000\nOpenings Off\nComputerBlack On\nComputerWhite Off\n' >"$work/zererore.opt"
cd "$work"
shots=""
[[ $# -ge 2 ]] && shots=$(realpath "$2")
export PROGRAM=$program XDG_CONFIG_HOME=$work/config SHOTS=$shots
if timeout 150 bash "$on_display" 1280x800x24 bash "$steps"; then
  echo "PASS"
else
  echo "FAIL"
  exit 1
fi
