#!/usr/bin/env bash
# The real window under a window manager (Openbox) on a virtual display opens with its whole frame on the
# screen: the title bar, by which it is dragged, and the close box in it are within reach.
#   window_frame.sh <program>
# Exits 77 (skipped) when Xvfb, xdotool, openbox or xwininfo is missing.
set -uo pipefail
program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/window_frame_steps.sh
on_display=$(dirname "$(realpath "$0")")/on_display.sh

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool, openbox, x11-utils" Xvfb xdotool openbox xwininfo xprop

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-frame-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'HashTableSize(K) 256\nAutoSave Off\n' >"$work/zererore.opt"
cd "$work"
export PROGRAM=$program XDG_CONFIG_HOME=$work/config
if timeout 120 bash "$on_display" 1024x768x24 bash "$steps"; then
  echo "PASS"
else
  echo "FAIL: the window's frame is not wholly on the screen"
  exit 1
fi
