#!/usr/bin/env bash
# XBoard's Analysis Mode with the engine under XBoard's default protocol, on a virtual display: XBoard
# sends "analyze", and in the seconds that follow the engine shows its lines, plays no move and knows
# every command.
#   xboard_analysis.sh <engine binary>
# Exits 1 on a fault, 77 (skipped) when xboard or Xvfb is missing.
set -uo pipefail

engine=$(realpath "$1")
on_display=$(dirname "$(realpath "$0")")/on_display.sh
PATH="$PATH:/usr/games"
source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xboard, xvfb" xboard Xvfb

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-analysis-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/engine" "$work/home"
log="$work/xboard.debug"
# XBoard runs until the timeout ends it: Analysis Mode has no end of its own.
(cd "$work" && HOME="$work/home" timeout 8 bash "$on_display" 1024x768x24 xboard \
  -fcp "$engine -w" -fd "$work/engine" -initialMode Analysis \
  -debug -nameOfDebugFile "$log" -saveSettingsOnExit false -soundProgram true >"$work/xboard.out" 2>&1)

fail() {
  echo "FAIL: $*"
  tail -n 30 "$log" 2>/dev/null
  exit 1
}
[[ -s "$log" ]] || fail "xboard wrote no debug log: $(tail -n 5 "$work/xboard.out")"
grep -q '>first : analyze' "$log" || fail "XBoard sent no analyze"
lines=$(grep -cE '<first : [0-9]+ -?[0-9]+ [0-9]+ [0-9]+ ' "$log")
[[ "$lines" -ge 3 ]] || fail "the engine showed $lines lines of analysis"
grep -q '<first : move ' "$log" && fail "the engine played a move while analysing"
grep -q '<first : Error' "$log" && fail "the engine did not know a command: $(grep -m1 '<first : Error' "$log")"
echo "analysis: $lines lines shown, no move played"
