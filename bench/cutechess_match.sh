#!/usr/bin/env bash
# A match on cutechess-cli: this engine (xboard protocol 1) against another build of it or another xboard
# engine, both colours of each 8-move opening, several games at once, a fixed number of games or an SPRT.
#   bench/cutechess_match.sh <engine folder> <opponent> <games> [cutechess-cli options ...]
# The engine folder holds the binary `yarvo` and its options file zererore.opt (so each build plays with
# its own settings). The opponent is another such folder, or the command of an xboard engine on the PATH
# with its arguments (fairymax, "phalanx -b- -l-" for Phalanx without its book and learning). Extra options go to cutechess-cli as they are, e.g. `-sprt elo0=0 elo1=20 alpha=0.05
# beta=0.1`. Environment:
#   CUTECHESS    cutechess-cli (default ../cc-build/build/cutechess-cli beside the repository)
#   TC           time control (default 40/10: 40 moves in 10 s, repeating)
#   CONCURRENCY  games at once (default 6)
#   OPENINGS     PGN of openings (default ../shared/data/pgn/8moves_v3.pgn beside the repository)
#   PGNOUT       where the games go (default a temporary file, named at the end)
# Prints cutechess-cli's running score and its final Elo difference with the 95 % margin.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
[[ $# -ge 3 ]] || {
  sed -n '2,14p' "$0"
  exit 2
}
engine=$(cd "$1" && pwd)
opponent=$2
games=$3
shift 3
cutechess=${CUTECHESS:-$top/../../cc-build/build/cutechess-cli}
[[ -x "$cutechess" ]] || cutechess=/work/cc-build/build/cutechess-cli
openings=${OPENINGS:-$top/../../shared/data/pgn/8moves_v3.pgn}
[[ -f "$openings" ]] || openings=/work/shared/data/pgn/8moves_v3.pgn
pgnout=${PGNOUT:-$(mktemp /tmp/yarvo-cutechess-XXXXXX.pgn)}
PATH="$PATH:/usr/games"

# An engine folder plays its own binary from that folder; anything else is a command.
engine_args() {
  local where=$1 name=$2
  if [[ -d "$where" ]]; then
    local dir
    dir=$(cd "$where" && pwd)
    echo "name=$name cmd=$dir/yarvo arg=-w dir=$dir proto=xboard"
  else
    local words
    read -r -a words <<<"$where"
    local line="name=${words[0]} cmd=${words[0]} proto=xboard"
    for word in "${words[@]:1}"; do line+=" arg=$word"; done
    echo "$line"
  fi
}

read -r -a first <<<"$(engine_args "$engine" "$(basename "$engine")")"
read -r -a second <<<"$(engine_args "$opponent" "$(basename "$opponent")-opp")"
echo "start $(date -u +%FT%TZ): $engine against $opponent, $games games, tc=${TC:-40/10}, $(uptime)"
"$cutechess" -engine "${first[@]}" -engine "${second[@]}" \
  -each tc="${TC:-40/10}" timemargin=200 \
  -games 2 -rounds $(((games + 1) / 2)) -repeat -concurrency "${CONCURRENCY:-6}" \
  -openings file="$openings" format=pgn order=random -srand 28 \
  -draw movenumber=60 movecount=10 score=5 -resign movecount=6 score=1000 \
  -ratinginterval 20 -recover -pgnout "$pgnout" "$@"
echo "games: $pgnout"
