#!/usr/bin/env bash
# Makes a PGN collection of 100 000 games from the game files beside the repository (the master files and
# 8moves_v3.pgn, over again until there are enough, cut after the 100 000th game) in a temporary folder, and
# times the Load Game list on it with bench_game_list: the whole reading, its longest slice and the loading
# of the last game.
#   bench/game_list.sh <bench_game_list> [data folder, default ../shared/data/pgn beside the repository]
set -euo pipefail
bench=$(realpath "$1")
data=${2:-$(dirname "$(realpath "$0")")/../../shared/data/pgn}
work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-game-list-XXXXXX")
trap 'rm -rf "$work"' EXIT

sources=("$data"/masters/*.pgn "$data"/8moves_v3.pgn)
for _ in 1 2 3 4; do for file in "${sources[@]}"; do cat "$file" && echo; done; done |
  awk '/^\[Event / { ++games } games <= 100000 { print }' >"$work/games.pgn"
"$bench" "$work/games.pgn"
