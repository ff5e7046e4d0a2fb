#!/usr/bin/env bash
# Plays one build of the engine against another under cutechess-cli, both colours of each 8-move opening,
# and prints cutechess's score, Elo difference with its margin and the SPRT state.
#   bench/engine/selfplay_match.sh <new yarvo> <baseline yarvo> [games] [time control] [concurrency]
# Each engine runs in a folder of its own beside a copy of the binary, whose options file turns null move and
# history on (AutoSave off, so the folders fill with no saved games). CUTECHESS names cutechess-cli,
# OPENINGS the PGN of openings, PGNOUT the file that keeps the games.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
new=$(realpath "$1")
base=$(realpath "$2")
games=${3:-200}
tc=${4:-40/10}
concurrency=${5:-5}
cutechess=${CUTECHESS:-$here/../../cc-build/build/cutechess-cli}
openings=${OPENINGS:-$here/../../shared/data/pgn/8moves_v3.pgn}
work=$(mktemp -d /tmp/yarvo-selfplay-XXXXXX)
for side in new base; do
    mkdir -p "$work/$side"
    printf 'UseHistory On\nNullMove On\nAutoSave Off\n' >"$work/$side/zererore.opt"
done
cp "$new" "$work/new/yarvo"
cp "$base" "$work/base/yarvo"
echo "games in $work/games.pgn" >&2
"$cutechess" \
    -engine name=new cmd="$work/new/yarvo" arg=-w proto=xboard dir="$work/new" \
    -engine name=base cmd="$work/base/yarvo" arg=-w proto=xboard dir="$work/base" \
    -each tc="$tc" -games 2 -rounds $((games / 2)) -repeat -concurrency "$concurrency" \
    -openings file="$openings" format=pgn order=random \
    -draw movenumber=40 movecount=8 score=10 -resign movecount=4 score=1000 \
    -sprt elo0=0 elo1=10 alpha=0.05 beta=0.05 -ratinginterval 20 \
    -pgnout "${PGNOUT:-$work/games.pgn}"
