#!/usr/bin/env bash
# A short match of the engine against Fairy-Max with XBoard as the host, on a virtual display. Then the
# XBoard debug log must show, for every game: no illegal move, no loss on time, a result line at the end;
# and that the engine, started with protocol version 1, was spoken to without the 10 s feature wait.
#   xboard_match.sh <engine binary> [games] [log to keep]
# Exits 77 (skipped) when xboard, fairymax or xvfb-run is missing.
set -uo pipefail

engine=$(realpath "$1")
games=${2:-2}
keep=${3:-}
PATH="$PATH:/usr/games"

for tool in xboard fairymax xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian packages xboard, fairymax, xvfb)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-match-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/engine" "$work/home"
log="$work/xboard.debug"

# The engine plays from its own working directory with the settings it starts with there.
# 40 moves in 10 s keeps a game short; a game still going after 100 moves is called a draw.
cd "$work"
HOME="$work/home" timeout 900 xvfb-run -a xboard \
  -fcp "$engine -w" -fd "$work/engine" -firstProtocolVersion 1 \
  -scp fairymax \
  -mg "$games" -tc 0:10 -mps 40 -ponder -adjudicateDrawMoves 100 \
  -debug -nameOfDebugFile "$log" -noGUI -xexit -saveSettingsOnExit false -soundProgram true \
  >"$work/xboard.out" 2>&1
status=$?
[[ -n "$keep" && -f "$log" ]] && cp "$log" "$keep"

fail() {
  echo "FAIL: $*"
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
# The engine's colour comes from each "New game (n): first-second (w|b)" line, the result from the next
# result line: a lost game whose comment speaks of time or a flag is a loss on time.
lost_on_time=$(awk '
  /^New game \([0-9]+\):/ { loss = ($NF == "(w)") ? "0-1" : "1-0" }
  />first : result / && loss != "" && $5 == loss && tolower($0) ~ /time|flag/ { print }' "$log")
[[ -z "$lost_on_time" ]] || fail "the engine lost on time: $lost_on_time"
grep -qiE 'exited unexpectedly|terminated|crashed' "$log" && fail "the engine died during the match"
grep -A1 '>first : xboard' "$log" | grep -q '^protover' && fail "protover was sent to the engine"

# No 10 s wait between the first command and the next one.
gap=$(awk '/>first : xboard/ { start = $1 } start && !seen && />first : / && !/xboard/ { print $1 - start; seen = 1 }' "$log")
[[ -n "$gap" && "$gap" -lt 5000 ]] || fail "the engine's start took ${gap:-?} ms of waiting"

moves=$(grep -c '<first : move ' "$log")
interrupts=$(grep -c '^Interrupting first' "$log")
echo "$games games, $moves moves of the engine, $interrupts SIGINTs to the engine survived"
grep '>first : result ' "$log" | sed 's/^[0-9]* //'
