#!/usr/bin/env bash
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz, then runs each for a number of seconds on its committed corpus (one second at most per
# input). New inputs go to build-fuzz/corpus/<harness>, never into the repository.
#   scripts/fuzz.sh [seconds per harness, default 30] [harness names, default all]
# Fails on the first harness that finds a crash, a sanitizer report or a hang; the input that did it is
# left in build-fuzz/artifacts/<harness>/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build="$top/build-fuzz"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DYARVO_FUZZ=ON -DYARVO_TESTS=OFF -DYARVO_BENCH=OFF -DYARVO_GUI=OFF >/dev/null
harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
  for dir in "$top"/fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
fi
cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for name in "${harnesses[@]}"; do
  work="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  echo "== fuzz_$name for ${seconds}s"
  "$build/fuzz/fuzz_$name" -timeout=1 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" "$top/fuzz/corpus/$name" 2>"$build/fuzz_$name.log" || {
    tail -n 60 "$build/fuzz_$name.log"
    echo "fuzz_$name failed; the input is in $artifacts" >&2
    exit 1
  }
  grep -E '^#[0-9]+[[:space:]]+DONE|^Done|stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz_$name.log"
done
