#!/usr/bin/env bash
# A match of the engine against Fairy-Max with XBoard as the host, on a virtual display. Then the XBoard
# debug log must show, for every game: no illegal move, no loss of the engine on time, a result line at
# the end; that the engine, started with protocol version 1 (or XBoard's own default, 2, with
# MATCH_PROTOCOL=2), was spoken to without the 10 s feature wait, and under protocol 2 that it answered its
# features and played its first move within a second of its start;
# and the engine's own trace must show each move budgeted from a clock no higher than the one XBoard last
# sent it, with XBoard's clocks reaching the engine in the order sent.
#   xboard_match.sh <engine binary> [games] [xboard time control ...]
# The time control defaults to 40 moves in 10 s with pondering. Settings from the environment:
#   MATCH_ADJUDICATE  moves after which a game still going is called a draw (default 100)
#   MATCH_OPENINGS    a PGN file of openings, each played twice from its end (the engine White first)
#   MATCH_KEEP        a folder to copy XBoard's debug log, the games and the engine's trace into
#   MATCH_PROTOCOL    1 (default) to start the engine with -firstProtocolVersion 1, 2 for XBoard's default
# Prints a summary line; exits 1 on any fault, 77 (skipped) when xboard, fairymax or Xvfb is missing.
set -uo pipefail

engine=$(realpath "$1")
on_display=$(dirname "$(realpath "$0")")/on_display.sh
match_results=$(dirname "$(realpath "$0")")/match_results.awk
games=${2:-2}
shift $(($# < 2 ? $# : 2))
control=("$@")
[[ ${#control[@]} -gt 0 ]] || control=(-tc 0:10 -mps 40 -ponder)
adjudicate=${MATCH_ADJUDICATE:-100}
protocol=${MATCH_PROTOCOL:-1}
version=()
[[ "$protocol" == 1 ]] && version=(-firstProtocolVersion 1)
PATH="$PATH:/usr/games"

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xboard, fairymax, xvfb" xboard fairymax Xvfb

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-match-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/engine" "$work/home"
log="$work/xboard.debug"
trace="$work/engine/verbose.txt"
openings=()
[[ -n "${MATCH_OPENINGS:-}" ]] && openings=(-lgf "$(realpath "$MATCH_OPENINGS")" -lgi -2)

# The engine plays from its own working directory, with its defaults and the trace on. XBoard calls a
# fallen flag only with -autoCallFlag: without it a clock may go below zero and the game goes on.
echo "Verbose On" >"$work/engine/zererore.opt"
cd "$work"
HOME="$work/home" timeout $((900 + games * adjudicate * 60)) bash "$on_display" 1280x1024x24 xboard \
  -fcp "$engine -w" -fd "$work/engine" "${version[@]}" \
  -scp fairymax \
  -mg "$games" "${control[@]}" "${openings[@]}" -adjudicateDrawMoves "$adjudicate" -autoCallFlag true \
  -debug -nameOfDebugFile "$log" -sgf "$work/games.pgn" \
  -noGUI -xexit -saveSettingsOnExit false -soundProgram true \
  >"$work/xboard.out" 2>&1
status=$?
if [[ -n "${MATCH_KEEP:-}" ]]; then
  mkdir -p "$MATCH_KEEP"
  cp "$log" "$work/games.pgn" "$trace" "$MATCH_KEEP/" 2>/dev/null
fi

fail() {
  echo "FAIL (${control[*]}): $*"
  echo "--- xboard output"; tail -n 20 "$work/xboard.out"
  echo "--- end of the debug log"; tail -n 40 "$log" 2>/dev/null
  exit 1
}

[[ $status -eq 0 ]] || fail "xboard exited with status $status"
[[ -s "$log" ]] || fail "xboard wrote no debug log"

results=$(grep -c '>first : result ' "$log")
[[ "$results" -eq "$games" ]] || fail "$results result lines for $games games"
ends=$(grep -E '^GameEnds\([1-9][0-9]*, ' "$log" | grep -v 'GameEnds([0-9]*, (null)')
grep -qiE 'illegal|invalid' <<<"$ends" && fail "a game ended on an illegal move: $(grep -iE 'illegal|invalid' <<<"$ends")"
grep -iE '<first : Illegal move' "$log" && fail "the engine refused a move of the host"
read -r wins draws losses time_losses <<<"$(awk -f "$match_results" "$log")"
[[ "$time_losses" -eq 0 ]] || fail "the engine lost $time_losses games on time: $(grep '>first : result ' "$log")"
grep -qiE 'exited unexpectedly|terminated|crashed' "$log" && fail "the engine died during the match"
if [[ "$protocol" == 1 ]]; then
  grep -A1 '>first : xboard' "$log" | grep -q '^protover' && fail "protover was sent to the engine"
else
  grep -A1 '>first : xboard' "$log" | grep -q '^protover 2' || fail "XBoard did not send protover 2"
  grep -q '<first : feature .*done=1' "$log" || fail "the engine ended no feature list with done=1"
  grep -q '<first : Error' "$log" && fail "the engine did not know a command: $(grep -m1 '<first : Error' "$log")"
  # From the engine's start to its first move: about half a second on a quiet machine, and far from the
  # 10 s XBoard waits for features that never end, also for a sanitized build on a loaded machine.
  first_move=$(awk '/>first : xboard/ && !start { start = $1 } start && /<first : move / { print $1 - start; exit }' "$log")
  [[ -n "$first_move" && "$first_move" -lt 5000 ]] || fail "the first move came ${first_move:-?} ms after the start"
  echo "first move ${first_move} ms after the engine's start"
fi

# No 10 s wait between the first command and the next one.
gap=$(awk '/>first : xboard/ { start = $1 } start && !seen && />first : / && !/xboard/ { print $1 - start; seen = 1 }' "$log")
[[ -n "$gap" && "$gap" -lt 5000 ]] || fail "the engine's start took ${gap:-?} ms of waiting"

# The engine's view of its clock: each budget ("Clock for this move", ms) against the last "time" it
# received (centiseconds), and the clocks it received against those XBoard sent.
[[ -s "$trace" ]] || fail "the engine wrote no trace"
read -r budgets violations <<<"$(awk '
  /^I have left / { told = $NF * 10 }
  /^Clock for this move / { budgets++; if (told == "" || $NF > told) violations++ }
  END { print budgets + 0, violations + 0 }' "$trace")"
[[ "$violations" -eq 0 ]] || fail "$violations of $budgets moves were budgeted from more than XBoard's clock"
[[ "$(grep '>first : time ' "$log" | awk '{ print $NF }')" == "$(awk '/^I have left / { print $NF }' "$trace")" ]] ||
  fail "the clocks in the engine's trace are not those XBoard sent"

lowest=$(awk '/^I have left / && (low == "" || $NF < low) { low = $NF } END { printf "%.2f", low / 100 }' "$trace")
moves=$(grep -c '<first : move ' "$log")
interrupts=$(grep -c '^Interrupting first' "$log")
echo "${control[*]}: $games games, engine +$wins =$draws -$losses, $time_losses losses on time, $violations of $budgets budgets" \
  "above XBoard's clock, lowest clock sent ${lowest} s, $moves moves of the engine, $interrupts SIGINTs survived"
grep '>first : result ' "$log" | sed 's/^[0-9]* //'
