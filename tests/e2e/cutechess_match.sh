#!/usr/bin/env bash
# A short cutechess-cli match of the engine against Fairy-Max, several games at a time, with the engine
# spoken to through UCI or the second xboard protocol. Every game must end in a result of the board
# (mate, stalemate, a draw rule or an adjudication): no loss on time, no illegal move, no stalled or lost
# connection, and no error line of the engine.
#   cutechess_match.sh <engine binary> <cutechess-cli> <uci|xboard> [games]
# Prints a summary line; exits 1 on any fault, 77 (skipped) when cutechess-cli or fairymax is missing.
set -uo pipefail

engine=$(realpath "$1")
runner=$2
protocol=$3
games=${4:-4}
PATH="$PATH:/usr/games"
if [[ ! -x "$runner" ]]; then
  echo "SKIP: no cutechess-cli at $runner (it is built from ../shared/tools/cutechess)"
  exit 77
fi
if ! command -v fairymax >/dev/null; then
  echo "SKIP: fairymax is not installed (Debian package fairymax)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-cutechess-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/engine"
case "$protocol" in
uci) yarvo=(name=yarvo "cmd=$engine" arg=-uci proto=uci "dir=$work/engine") ;;
xboard) yarvo=(name=yarvo "cmd=$engine" arg=-w proto=xboard "dir=$work/engine") ;;
*) echo "unknown protocol $protocol" >&2; exit 2 ;;
esac

# 40 moves in 8 s: a game takes under a minute, and the clocks run low enough to show a flag that falls.
timeout 900 "$runner" -engine "${yarvo[@]}" -engine name=fairymax cmd=fairymax proto=xboard \
  -each tc=40/8 -games 2 -rounds $(((games + 1) / 2)) -repeat -concurrency 4 \
  -draw movenumber=60 movecount=8 score=10 -resign movecount=4 score=900 \
  -pgnout "$work/games.pgn" -debug all >"$work/match.log" 2>&1
status=$?

fail() {
  echo "FAIL ($protocol): $*"
  grep -E '^Finished game|^Score' "$work/match.log" | tail -n 20
  exit 1
}
[[ $status -eq 0 ]] || fail "cutechess-cli exited with status $status: $(tail -n 5 "$work/match.log")"
finished=$(grep -c '^Finished game' "$work/match.log")
[[ "$finished" -eq $(((games + 1) / 2 * 2)) ]] || fail "$finished games finished"
# A fault names its side: "{White loses on time}", "{Black makes an illegal move: ...}". Only the engine's
# count; the opponent's (Fairy-Max may flag on a busy machine) are reported.
read -r faults others <<<"$(awk '/^Finished game/ {
    players = $0; sub(/^[^(]*\(/, "", players); sub(/\).*/, "", players)
    split(players, side, " vs ")
    comment = $0; sub(/^[^{]*\{/, "", comment)
    if (tolower(comment) !~ /on time|illegal|stall|disconnect|connection|terminat|crash|unknown/) next
    faulty = comment ~ /^White/ ? side[1] : side[2]
    if (faulty == "yarvo") mine++; else theirs++
  } END { print mine + 0, theirs + 0 }' "$work/match.log")"
[[ "$faults" -eq 0 ]] || fail "$faults games ended on a fault of the engine: $(grep -iE 'on time|illegal|stall|disconnect|connection|terminat|crash' "$work/match.log" | grep '^Finished')"
errors=$(grep -E '<yarvo\([0-9]+\): (Error|tellusererror|info string)' "$work/match.log" || true)
[[ -z "$errors" ]] || fail "the engine reported errors: $(head -n 3 <<<"$errors")"
echo "$protocol: $(grep '^Score of yarvo' "$work/match.log" | tail -n 1), $others faults of the opponent"
