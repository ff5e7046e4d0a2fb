#!/usr/bin/env bash
# The engine's playing strength: a match against another engine under XBoard on a virtual display, each
# opening of the 8-move collection played twice (once with each colour), then wins, draws, losses, the
# score, the Elo difference with its 95 % margin and the faults (illegal moves, losses on time, crashes).
#   bench/strength_match.sh <engine binary> <games> [xboard time control ...]
#   bench/strength_match.sh --report <XBoard debug logs>  (the figures of a match so far, or of kept logs)
# The time control defaults to 40 moves in 1 minute; neither engine thinks on the other's time, so one
# match keeps one core busy. Environment:
#   HALVES    1 plays the match as two halves side by side, one core each, each half with its own half of
#             the openings (the number of games must divide by 4); the figures are those of both halves
#   OPPONENT  the other engine's command (default fairymax); OPPONENT_UCI=1 when it speaks UCI (XBoard then
#             runs it through polyglot, Debian package polyglot), e.g. OPPONENT=phalanx, or
#             OPPONENT="gnuchess --uci" OPPONENT_UCI=1
#   OPPONENT_PROTOCOL  1 for an opponent that speaks protocol 1 only (another build of this engine: then
#             OPPONENT="<binary> -w"), so that XBoard does not wait for its features
#   FIRST     another xboard engine's command to play in place of the binary, which is then ignored (to
#             measure the opponents against each other: FIRST=phalanx OPPONENT=fairymax)
#   OPENINGS  a PGN file of openings (default ../shared/data/pgn/8moves_v3.pgn beside the repository)
#   LOSS_THRESHOLD  a game is given up for lost once both engines agree for 6 plies that the loser's score
#             is below this many centipawns (default -1000; 0 plays every game to its end)
#   KEEP      a folder to copy XBoard's debug log and the games into
# Needs xboard and Xvfb. Exits 1 when the match could not be played or had a fault.
set -uo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)

# Plays games under XBoard on a virtual display, the openings taken in turn from a PGN file, each twice;
# leaves the debug log and the games in the folder given.
play() {
  local work=$1 openings=$2 games=$3
  shift 3
  local control=("$@")
  [[ ${#control[@]} -gt 0 ]] || control=(-tc 1 -mps 40)
  local opponent=${OPPONENT:-fairymax}
  PATH="$PATH:/usr/games"
  local opponent_options=()
  [[ "${OPPONENT_UCI:-0}" == 1 ]] && opponent_options=(-sUCI true)
  [[ -n "${OPPONENT_PROTOCOL:-}" ]] && opponent_options+=(-secondProtocolVersion "$OPPONENT_PROTOCOL")
  mkdir "$work/engine" "$work/opponent" "$work/home"
  echo "start: $(date -u +%FT%TZ), ${first[0]}: $games games against $opponent, ${control[*]}, $(uptime)"
  (cd "$work" && HOME="$work/home" bash "$top/tests/e2e/on_display.sh" 1280x1024x24 xboard \
    -fcp "${first[@]}" -fd "$work/engine" \
    -scp "$opponent" -sd "$work/opponent" "${opponent_options[@]}" \
    -mg "$games" "${control[@]}" -xponder -lgf "$openings" -lgi -2 -adjudicateDrawMoves 200 \
    -adjudicateLossThreshold "${LOSS_THRESHOLD:--1000}" \
    -autoCallFlag true -debug -nameOfDebugFile "$work/xboard.debug" -sgf "$work/games.pgn" \
    -noGUI -xexit -saveSettingsOnExit false -soundProgram true >"$work/xboard.out" 2>&1)
}

# Prints the first engine's results in debug logs; fails when a log shows a fault.
report() {
  local wins draws losses on_time illegal crashes
  read -r wins draws losses on_time <<<"$(cat "$@" | awk -f "$top/tests/e2e/match_results.awk")"
  illegal=$(cat "$@" | grep -E '^GameEnds\([1-9][0-9]*, ' | grep -ciE 'illegal|invalid')
  crashes=$(cat "$@" | grep -ciE 'first.*(exited unexpectedly|terminated|crashed)')
  # Score, Elo difference and its 95 % margin from the spread of the games' results.
  awk -v w="$wins" -v d="$draws" -v l="$losses" -v ill="$illegal" -v cr="$crashes" -v ot="$on_time" '
    function elo(s) { return s <= 0.001 ? -1200 : s >= 0.999 ? 1200 : -400 * log(1 / s - 1) / log(10) }
    BEGIN {
      n = w + d + l
      if (n == 0) { print "no game was finished"; exit 1 }
      s = (w + d / 2) / n
      var = (w * (1 - s) ^ 2 + d * (0.5 - s) ^ 2 + l * s ^ 2) / n
      margin = 1.96 * sqrt(var / n)
      printf "+%d =%d -%d of %d: score %.1f %%, ", w, d, l, n, 100 * s
      if (s == 0 || s == 1) print "Elo beyond what a one-sided score can measure"
      else printf "Elo %+.0f +- %.0f (95 %%)\n", elo(s), (elo(s + margin) - elo(s - margin)) / 2
      printf "faults: %d illegal moves, %d losses on time, %d crashes\n", ill, ot, cr
      exit (ill + ot + cr > 0)
    }'
}

# Openings first+1 to first+count of a PGN file.
openings_between() {
  awk -v first="$2" -v count="$3" 'BEGIN { RS = "\\[Event "; ORS = "" }
    NR > first + 1 && NR <= first + count + 1 { print "[Event " $0 }' "$1"
}

# The match as two halves on two cores: its first half of the openings in $work/a, the second in $work/b;
# their logs and games joined in $work.
play_halves() {
  local openings=$1 games=$2
  shift 2
  if ((games % 4 != 0)); then
    echo "HALVES=1 needs a number of games that divides by 4"
    return 1
  fi
  local quarter=$((games / 4)) skip=0 half pid status=0 pids=()
  for half in a b; do
    mkdir "$work/$half"
    openings_between "$openings" $skip $quarter >"$work/$half/openings.pgn"
    play "$work/$half" "$work/$half/openings.pgn" $((games / 2)) "$@" &
    pids+=($!)
    skip=$quarter
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  cat "$work/a/xboard.debug" "$work/b/xboard.debug" >"$work/xboard.debug"
  cat "$work/a/games.pgn" "$work/b/games.pgn" >"$work/games.pgn"
  return $status
}

main() {
  if [[ "${1:-}" == --report ]]; then
    report "${@:2}"
    return
  fi
  # This program's binary plays in engine mode and speaks protocol 1; another engine (FIRST) speaks for
  # itself.
  if [[ -n "${FIRST:-}" ]]; then
    first=("$FIRST")
  else
    first=("$(realpath "$1") -w" -firstProtocolVersion 1)
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-strength-XXXXXX")
  trap 'rm -rf "$work"' EXIT
  local openings status
  openings=$(realpath "${OPENINGS:-$top/../shared/data/pgn/8moves_v3.pgn}")
  if [[ "${HALVES:-0}" == 1 ]]; then
    play_halves "$openings" "${@:2}"
  else
    play "$work" "$openings" "${@:2}"
  fi
  status=$?
  if [[ -n "${KEEP:-}" ]]; then
    mkdir -p "$KEEP"
    cp "$work/xboard.debug" "$work/games.pgn" "$KEEP/" 2>/dev/null
  fi
  [[ $status -eq 0 && -s "$work/games.pgn" ]] || {
    echo "the match did not run: xboard exited with status $status"
    tail -n 20 "$work/xboard.out"
    return 1
  }
  report "$work/xboard.debug"
}

# The whole script is parsed before anything runs, and main and exit on one line are parsed together: bash
# reads a script from the file's current text after each command, so the line after main could be a part
# of an edited script.
main "$@"; exit
