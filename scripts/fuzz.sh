#!/usr/bin/env bash
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz, then runs each for a number of seconds on its committed corpus, as many at a time as there
# are processors (each harness keeps one busy).
#   scripts/fuzz.sh [seconds per harness, default 30] [harness names, default all]
# New inputs go to build-fuzz/corpus/<harness>, never into the repository. A crash or sanitizer report
# fails the run once the harnesses beside it have ended, the input left in build-fuzz/artifacts/<harness>/.
# An input that takes more than a second is run again on its own afterwards and fails only when it needs
# more than a second of processor time, so a busy machine does not pass for a hang.
# FUZZ_BIN=<folder> runs the harnesses found there instead of building them; FUZZ_WORK=<folder> keeps the
# grown corpora, artifacts and logs there instead of in build-fuzz; FUZZ_JOBS=<n> runs n harnesses at a
# time.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build="$top/build-fuzz"
work=${FUZZ_WORK:-$build}

harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
  for dir in "$top"/fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
fi
if [[ -z "${FUZZ_BIN:-}" ]]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DYARVO_FUZZ=ON -DYARVO_TESTS=OFF -DYARVO_BENCH=OFF -DYARVO_GUI=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]/#/fuzz_}"
fi
bin=${FUZZ_BIN:-$build/fuzz}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Processor seconds (user + system) of one run of a harness on a file.
cpu_seconds() {
  local name=$1 input=$2 TIMEFORMAT='%3U %3S'
  { time "$bin/fuzz_$name" "$input" >>"$work/fuzz_$name.log" 2>&1; } 2>&1 | awk '{print $1 + $2}'
}

# Runs each slow input of a harness again alone and fails when it takes more than a second of processor
# time beyond the harness's own start-up: wall time on a shared machine says little.
confirm_slow_inputs() {
  local name=$1 artifacts=$2 input empty base used
  empty=$(mktemp)
  base=$(cpu_seconds "$name" "$empty")
  rm -f "$empty"
  for input in "$artifacts"/timeout-*; do
    [[ -e "$input" ]] || continue
    used=$(cpu_seconds "$name" "$input")
    if awk -v u="$used" -v b="$base" 'BEGIN { exit !(u - b > 1) }'; then
      echo "fuzz_$name: $input hangs (${used}s of processor time)" >&2
      return 1
    fi
    echo "fuzz_$name: $(basename "$input") took ${used}s of processor time (start-up ${base}s): slow only on a busy machine"
    mv "$input" "$artifacts/slow-on-busy-machine-${input##*/timeout-}"
  done
}

# Fuzzes one harness, then prints its last progress line (executions, coverage, corpus size) and checks the
# slow inputs met on the way.
fuzz_harness() {
  local name=$1 corpus="$work/corpus/$1" artifacts="$work/artifacts/$1" status=0
  mkdir -p "$corpus" "$artifacts"
  "$bin/fuzz_$name" -fork=1 -ignore_timeouts=1 -timeout=1 -max_total_time="$seconds" \
    -artifact_prefix="$artifacts/" "$corpus" "$top/fuzz/corpus/$name" >"$work/fuzz_$name.log" 2>&1 || status=$?
  # 70 is libFuzzer's exit code when the only trouble was slow inputs, which are checked below.
  if [[ $status -ne 0 && $status -ne 70 ]]; then
    tail -n 60 "$work/fuzz_$name.log"
    echo "fuzz_$name failed; the input is in $artifacts"
    return 1
  fi
  grep -E '^#[0-9]+: cov:' "$work/fuzz_$name.log" | tail -n 1
  confirm_slow_inputs "$name" "$artifacts"
}

# Each harness reports into a file of its own, shown whole when it ends, so reports running side by side
# do not interleave.
declare -A running=()
failed=0
finish_one() {
  local pid name
  wait -n -p pid "${!running[@]}" || failed=1
  name=${running[$pid]}
  unset "running[$pid]"
  echo "== fuzz_$name for ${seconds}s"
  cat "$work/fuzz_$name.report"
}

mkdir -p "$work"
for name in "${harnesses[@]}"; do
  [[ ${#running[@]} -lt ${FUZZ_JOBS:-$(nproc)} ]] || finish_one
  [[ $failed -eq 0 ]] || break
  fuzz_harness "$name" >"$work/fuzz_$name.report" 2>&1 &
  running[$!]=$name
done
while [[ ${#running[@]} -gt 0 ]]; do finish_one; done
[[ $failed -eq 0 ]] || {
  echo "fuzzing failed" >&2
  exit 1
}
