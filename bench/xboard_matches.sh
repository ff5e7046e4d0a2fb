#!/usr/bin/env bash
# The engine's clock handling in long matches under XBoard against Fairy-Max: one match per kind of time
# control, each checked by tests/e2e/xboard_match.sh (no loss on time, no move budgeted from more than
# the clock XBoard last sent, no illegal move), then one summary of all four.
#   bench/xboard_matches.sh <engine binary> [games per match]
# Without a number of games each match plays its own (below). Environment: OPENINGS, the 8-move openings
# of the championship match (default ../shared/data/pgn/8moves_v3.pgn beside the repository); ONLY, a
# pattern that picks matches by name; KEEP, a folder for every match's logs. Needs xboard, fairymax and
# xvfb-run, and runs for hours (see bench/README.md). Exits 1 when a match failed or could not run.
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
engine=$(realpath "$1")
games_asked=${2:-}
openings=${OPENINGS:-$top/../shared/data/pgn/8moves_v3.pgn}

# name | games | moves before a long game is called a draw | openings | XBoard's time control
matches=(
  "base 5 s + 10 s|2|100||-tc 0:05 -inc 10"
  "base 30 s + 20 s|2|100||-tc 0:30 -inc 20"
  "sudden death 1 min|10|150||-tc 1 -inc 0"
  "40 moves in 1 min from openings|8|100|$openings|-tc 1 -mps 40"
)

echo "start: $(date -u +%FT%TZ), $(uptime)"
summary=()
failed=0
for match in "${matches[@]}"; do
  IFS='|' read -r name games adjudicate match_openings control <<<"$match"
  [[ -z "${ONLY:-}" || "$name" =~ $ONLY ]] || continue
  games=${games_asked:-$games}
  if [[ -n "$match_openings" && ! -f "$match_openings" ]]; then
    failed=1
    summary+=("FAIL  $name: no openings file at $match_openings (set OPENINGS)")
    continue
  fi
  keep=""
  [[ -n "${KEEP:-}" ]] && keep="$KEEP/${name//[^a-z0-9]/_}"
  started=$SECONDS
  # shellcheck disable=SC2086 # the time control is a list of XBoard arguments
  output=$(MATCH_ADJUDICATE=$adjudicate MATCH_OPENINGS=$match_openings MATCH_KEEP=$keep \
    bash "$top/tests/e2e/xboard_match.sh" "$engine" "$games" $control)
  status=$?
  echo "$output"
  minutes=$(((SECONDS - started) / 60))
  if [[ $status -eq 0 ]]; then
    summary+=("ok    $name ($minutes min): $(head -n 1 <<<"$output")")
  elif [[ $status -eq 77 ]]; then
    failed=1
    summary+=("SKIP  $name: $output")
  else
    failed=1
    summary+=("FAIL  $name ($minutes min): $(grep -m 1 '^FAIL' <<<"$output")")
  fi
done

echo
echo "end: $(date -u +%FT%TZ), $(uptime)"
printf '%s\n' "${summary[@]}"
exit $failed
