#!/usr/bin/env bash
# The Edit menu's keys and the Load Game list on the real window, driven by real X input events: paste a
# Kinglet game and a FEN from the desktop clipboard and copy them back, paste text that is neither and
# see the message, then load the third game of a collection of forty from its list.
#   clipboard_game_list.sh <program> [directory for screenshots]
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing.
set -uo pipefail
program=$(realpath "$1")
steps=$(dirname "$(realpath "$0")")/clipboard_game_list_steps.sh
on_display=$(dirname "$(realpath "$0")")/on_display.sh
shots=${2:-}

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool, xclip" Xvfb xdotool xclip

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-lists-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'HashTableSize(K) 1024\nOpenings Off\nPieceSlide Off\nAutoSave Off\n' >"$work/zererore.opt"

# Forty games of a club, each with its own players, result, date and opening; the third opens 1. c4 c5.
whites=(Ada Boris Clara Dmitri Elena Farid Greta Hugo)
blacks=(Ivan Julia Karl Lena Milan Nora Oskar Petra)
results=("1-0" "0-1" "1/2-1/2" "1-0" "*")
openings=("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6" "1. d4 d5 2. c4 e6" "1. c4 c5 2. Nc3 Nc6 3. g3" "1. e4 c5 2. Nf3 d6"
  "1. d4 Nf6 2. c4 g6 3. Nc3 Bg7")
for i in $(seq 0 39); do
  result=${results[i % 5]}
  printf '[Event "Club Championship"]\n[Site "Yarvo"]\n[Date "2024.%02d.%02d"]\n[Round "%d"]\n' \
    $((i / 4 + 1)) $((i % 28 + 1)) $((i + 1))
  printf '[White "%s"]\n[Black "%s"]\n[Result "%s"]\n\n%s %s\n\n' "${whites[i % 8]}" "${blacks[(i * 3) % 8]}" \
    "$result" "${openings[i % 5]}" "$result"
done >"$work/club.pgn"

cd "$work"
# The window keeps its preferences in the session folder, not the user's.
export PROGRAM=$program WORK=$work SHOTS=$shots XDG_CONFIG_HOME=$work/config
timeout 300 bash "$on_display" 1024x768x24 bash "$steps"
status=$?
if [[ $status -ne 0 ]]; then
  echo "FAIL: the steps ended with status $status"
  exit 1
fi
echo "PASS"
