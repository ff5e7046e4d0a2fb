#!/usr/bin/env bash
# A match on cutechess-cli, several games at once (one per processor unless CONCURRENCY says otherwise):
# this engine against another build of it or another engine, both colours of each 8-move opening, a fixed
# number of games or an SPRT. Prints cutechess-cli's running score, its Elo difference with the 95 % margin
# and how the games ended; fails on a fault (loss on time, illegal move, stall, lost connection, crash).
#   bench/cutechess_match.sh <engine> <opponent> <games> [cutechess-cli options ...]
# The engine is a folder holding the binary `yarvo` and its options file zererore.opt (each build then plays
# with its own settings in its own folder), or the path of the binary (it plays in a fresh folder, with the
# default settings). The opponent is another such folder or binary, or the command of another engine on the
# PATH with its arguments (fairymax, "phalanx -b- -l-" for Phalanx without its book and learning). Extra
# options go to cutechess-cli as they are, e.g. `-sprt elo0=0 elo1=20 alpha=0.05 beta=0.1`. Environment:
#   CUTECHESS       cutechess-cli (default: built once into build-cutechess/ beside this tree from
#                   ../shared/tools/cutechess)
#   PROTOCOL        xboard (default) or uci, the protocol this engine's builds are spoken to in; an engine
#                   folder's options file counts only under xboard
#   OPPONENT_PROTO  uci when the opponent command is a UCI engine (default xboard)
#   TC              time control (default 40/10: 40 moves in 10 s, repeating)
#   TIMEMARGIN      milliseconds an engine may overstep its clock before it loses on time (default 0)
#   CONCURRENCY     games at once (default: the number of processors)
#   OPENINGS        PGN of openings (default ../shared/data/pgn/8moves_v3.pgn beside the repository)
#   ORDER           random (default, a fixed seed) or sequential, the order the openings are taken in
#   KEEP            a folder to copy the games (games.pgn) and cutechess-cli's output (match.out) into
#   ENGINE_OPTIONS, OPPONENT_OPTIONS
#                   engine options for cutechess-cli, words like option.UCI_Elo=1500, for each side:
#                   "option.OwnBook=false" for GNU Chess, "option.UCI_LimitStrength=true option.UCI_Elo=2400"
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -ge 3 ]] || {
  sed -n '2,25p' "$0"
  exit 2
}
engine=$1
opponent=$2
games=$3
shift 3
PATH="$PATH:/usr/games"
runner=${CUTECHESS:-}
if [[ -z "$runner" ]]; then
  runner=$(bash "$top/../shared/tools/cutechess/build.sh" "$top/build-cutechess") || exit 1
fi
openings=${OPENINGS:-$top/../shared/data/pgn/8moves_v3.pgn}
opening_options=()
[[ -f "$openings" ]] && opening_options=(-openings "file=$openings" format=pgn "order=${ORDER:-random}")
case "${PROTOCOL:-xboard}" in
uci) yarvo_protocol=(arg=-uci proto=uci) ;;
*) yarvo_protocol=(arg=-w proto=xboard) ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-match-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Prints, one a line, cutechess-cli's words for an engine named `name`: a build of this engine (a folder
# holding `yarvo`, played there, or a binary, played in a fresh folder) or another engine's command.
engine_options() {
  local where=$1 name=$2
  if [[ -d "$where" ]]; then
    local dir
    dir=$(cd "$where" && pwd)
    printf '%s\n' "name=$name" "cmd=$dir/yarvo" "dir=$dir" "${yarvo_protocol[@]}"
  elif [[ -f "$where" && -x "$where" ]]; then
    mkdir "$work/$name"
    printf '%s\n' "name=$name" "cmd=$(realpath "$where")" "dir=$work/$name" "${yarvo_protocol[@]}"
  else
    local words
    read -r -a words <<<"$where"
    mkdir "$work/$name"
    printf '%s\n' "name=$name" "cmd=${words[0]}" "dir=$work/$name" "proto=${OPPONENT_PROTO:-xboard}"
    local word
    for word in "${words[@]:1}"; do echo "arg=$word"; done
  fi
}

first_name=$(basename "${engine%/}")
second_name=$(basename "${opponent%% *}")
[[ "$second_name" != "$first_name" ]] || second_name+=-opp
mapfile -t first < <(engine_options "$engine" "$first_name")
mapfile -t second < <(engine_options "$opponent" "$second_name")
read -r -a first_options <<<"${ENGINE_OPTIONS:-}"
read -r -a second_options <<<"${OPPONENT_OPTIONS:-}"
first+=("${first_options[@]}")
second+=("${second_options[@]}")
tc=${TC:-40/10}
echo "start: $(date -u +%FT%TZ), $engine against $opponent, $games games at $tc, $(uptime)"
"$runner" -engine "${first[@]}" -engine "${second[@]}" \
  -each "tc=$tc" "timemargin=${TIMEMARGIN:-0}" \
  -games 2 -rounds $(((games + 1) / 2)) -repeat "${opening_options[@]}" -srand 28 \
  -concurrency "${CONCURRENCY:-$(nproc)}" -draw movenumber=60 movecount=10 score=5 \
  -resign movecount=6 score=1000 -ratinginterval 20 -recover -pgnout "$work/games.pgn" "$@" 2>&1 |
  tee "$work/match.out"
status=${PIPESTATUS[0]}
if [[ -n "${KEEP:-}" ]]; then
  mkdir -p "$KEEP"
  cp "$work/match.out" "$KEEP/"
  [[ ! -f "$work/games.pgn" ]] || cp "$work/games.pgn" "$KEEP/"
fi
echo "endings:"
grep -oE '\{[^}]*\}$' "$work/match.out" | sort | uniq -c | sort -rn
echo "end: $(date -u +%FT%TZ)"
[[ $status -eq 0 ]] || {
  echo "cutechess-cli failed"
  exit 1
}
faults=$(grep '^Finished game' "$work/match.out" | grep -ciE 'on time|illegal|stall|disconnect|connection|terminat|crash')
[[ "$faults" -eq 0 ]] || {
  echo "$faults games ended on a fault"
  exit 1
}
