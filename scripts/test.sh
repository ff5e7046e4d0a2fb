#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. Each build names all its options, so options left
# in a folder's cache by an earlier configure cannot turn tests off, and a run that finds no test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"
jobs=$(nproc)
options=(-DYARVO_TESTS=ON -DYARVO_GUI=ON -DYARVO_FUZZ=OFF)

"$top/scripts/build.sh" build "${options[@]}" -DYARVO_SANITIZE=OFF -DYARVO_BENCH=ON
ctest --test-dir "$top/build" --no-tests=error --output-on-failure -j "$jobs"

"$top/scripts/build.sh" build-asan "${options[@]}" -DYARVO_SANITIZE=ON -DYARVO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-asan" --no-tests=error --output-on-failure -j "$jobs"

# Every reader of outside text under libFuzzer for a short while, on the committed corpora.
"$top/scripts/fuzz.sh" 30
