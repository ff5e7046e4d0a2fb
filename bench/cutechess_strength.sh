#!/usr/bin/env bash
# The engine's playing strength under cutechess-cli, one game per core: a match against another engine,
# each opening of the 8-move collection played twice (once with each colour). Prints cutechess-cli's score,
# Elo difference and the games' endings, and fails on a fault (loss on time, illegal move, stall, crash).
#   bench/cutechess_strength.sh <engine binary> <games> [time control, default 40/60]
# Environment:
#   CUTECHESS    cutechess-cli (default: built once into build-cutechess/ beside this tree from
#                ../shared/tools/cutechess)
#   CONCURRENCY  games at a time (default: the number of processors)
#   PROTOCOL     uci (default) or xboard, the protocol the engine is spoken to in
#   OPPONENT     the other engine's command (default fairymax, an xboard engine); OPPONENT_PROTO=uci for a
#                UCI one
#   OPENINGS     a PGN file of openings (default ../shared/data/pgn/8moves_v3.pgn beside the repository)
#   KEEP         a folder to copy the games and cutechess-cli's output into
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
engine=$(realpath "$1")
games=$2
tc=${3:-40/60}
PATH="$PATH:/usr/games"
runner=${CUTECHESS:-}
if [[ -z "$runner" ]]; then
  runner=$(bash "$top/../shared/tools/cutechess/build.sh" "$top/build-cutechess") || exit 1
fi
openings=${OPENINGS:-$top/../shared/data/pgn/8moves_v3.pgn}
opening_options=()
[[ -f "$openings" ]] && opening_options=(-openings "file=$openings" format=pgn order=sequential)
case "${PROTOCOL:-uci}" in
uci) yarvo_options=(arg=-uci proto=uci) ;;
*) yarvo_options=(arg=-w proto=xboard) ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-strength-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/engine" "$work/opponent"
echo "start: $(date -u +%FT%TZ), $games games against ${OPPONENT:-fairymax} at $tc, $(uptime)"
"$runner" -engine name=yarvo "cmd=$engine" "${yarvo_options[@]}" "dir=$work/engine" \
  -engine name=opponent "cmd=${OPPONENT:-fairymax}" "proto=${OPPONENT_PROTO:-xboard}" "dir=$work/opponent" \
  -each "tc=$tc" -games 2 -rounds $(((games + 1) / 2)) -repeat "${opening_options[@]}" \
  -concurrency "${CONCURRENCY:-$(nproc)}" -draw movenumber=80 movecount=8 score=10 \
  -resign movecount=6 score=1000 -pgnout "$work/games.pgn" >"$work/match.out" 2>&1
status=$?
if [[ -n "${KEEP:-}" ]]; then
  mkdir -p "$KEEP"
  cp "$work/games.pgn" "$work/match.out" "$KEEP/"
fi
grep -E '^(Score of|Elo difference|\.\.\.)' "$work/match.out" | tail -n 5
grep -oE '\{[^}]*\}$' "$work/match.out" | sort | uniq -c | sort -rn
echo "end: $(date -u +%FT%TZ)"
[[ $status -eq 0 ]] || { echo "cutechess-cli failed: $(tail -n 5 "$work/match.out")"; exit 1; }
faults=$(grep '^Finished game' "$work/match.out" | grep -ciE 'on time|illegal|stall|disconnect|connection|terminat|crash')
[[ "$faults" -eq 0 ]] || { echo "$faults games ended on a fault"; exit 1; }
