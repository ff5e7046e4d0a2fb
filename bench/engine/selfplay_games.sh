#!/usr/bin/env bash
# Plays one build of the engine against itself at a short control under cutechess-cli, to give
# bench_eval_tuning positions labelled by the games' results beside the master games:
#   bench/engine/selfplay_games.sh <yarvo> <games> <pgn out> [time control] [concurrency]
#   build-rel/bench/engine/bench_eval_tuning 8 ../shared/data/pgn/masters/*.pgn <pgn out>
# Each game starts from a random 8-move opening (both colours of it), so the games differ although the
# engine plays itself. Null move and history are on, as in the matches. CUTECHESS names cutechess-cli,
# OPENINGS the PGN of openings.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
engine=$(realpath "$1")
games=$2
out=$(realpath -m "$3")
tc=${4:-40/1}
concurrency=${5:-4}
cutechess=${CUTECHESS:-$(bash "$here/../shared/tools/cutechess/build.sh" "$here/build-cutechess")}
openings=${OPENINGS:-$here/../shared/data/pgn/8moves_v3.pgn}
work=$(mktemp -d /tmp/yarvo-selfgames-XXXXXX)
for side in a b; do
    mkdir -p "$work/$side"
    printf 'UseHistory On\nNullMove On\nAutoSave Off\n' >"$work/$side/zererore.opt"
    cp "$engine" "$work/$side/yarvo"
done
"$cutechess" \
    -engine name=a cmd="$work/a/yarvo" arg=-w proto=xboard dir="$work/a" \
    -engine name=b cmd="$work/b/yarvo" arg=-w proto=xboard dir="$work/b" \
    -each tc="$tc" -games 2 -rounds $((games / 2)) -repeat -concurrency "$concurrency" \
    -openings file="$openings" format=pgn order=random \
    -draw movenumber=40 movecount=8 score=10 -resign movecount=4 score=1000 \
    -pgnout "$out" min >"$work/cutechess.log"
echo "$(grep -c '^\[Result' "$out") games in $out, $(grep -c 'on time' "$work/cutechess.log" || true) lost on time"
