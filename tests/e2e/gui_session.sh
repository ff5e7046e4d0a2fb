#!/usr/bin/env bash
# A short session with the real window on a virtual display, driven by real X input events: play
# 1. e4 and 2. d4 with the mouse against the computer, take the last move back (the clock of the side to
# move runs on), play 2. Nf3, save the game as PGN through the File menu and quit through it. The PGN file
# on disk must hold the moves.
#   gui_session.sh <program> [directory for screenshots]
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail
program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/gui_session_steps.sh
on_display=$(dirname "$(realpath "$0")")/on_display.sh
shots=${2:-}

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool, imagemagick" Xvfb xdotool import

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-session-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The computer answers at a shallow fixed depth, straight away and without its book; every move is saved,
# which tells the steps when the computer has answered.
printf 'HashTableSize(K) 1024\nOpenings Off\nSearchMethod 0\nLevel 2\nPieceSlide Off\nAutoSave On\n' \
  >"$work/zererore.opt"

cd "$work"
# The window keeps its preferences in the session folder, not the user's.
export PROGRAM=$program WORK=$work SHOTS=$shots XDG_CONFIG_HOME=$work/config
timeout 300 bash "$on_display" 1024x768x24 bash "$steps"
status=$?
if [[ $status -ne 0 ]]; then
  echo "FAIL: the session's steps ended with status $status"
  exit 1
fi
pgn=$work/session.pgn
if [[ ! -f "$pgn" ]]; then
  echo "FAIL: no PGN file was saved"
  exit 1
fi
cat "$pgn"
for moves in "1. e4 " "2. Nf3 "; do
  if ! grep -qF "$moves" "$pgn"; then
    echo "FAIL: the saved game lacks '$moves'"
    exit 1
  fi
done
if grep -qF "d4" <(sed -n '/^1\./,$p' "$pgn"); then
  echo "FAIL: the move taken back is still in the saved game"
  exit 1
fi
echo "PASS"
