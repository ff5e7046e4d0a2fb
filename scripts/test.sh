#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, whose libraries the fuzz harnesses then run on. Each
# build names all its options, so options left in a folder's cache by an earlier configure cannot turn tests
# off, and a run that finds no test fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"
jobs=$(nproc)
options=(-DYARVO_TESTS=ON -DYARVO_GUI=ON)

# Runs the tests of a build folder: one per processor, and the six on virtual displays beside them (their
# clocks, not the processors, set how long they take; see tests/CMakeLists.txt).
run_tests() {
  local processors="$1/processors.json"
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"processors": [{"id": "all", "slots": %d}]}]}\n' \
    "$jobs" >"$processors"
  ctest --test-dir "$1" --no-tests=error --output-on-failure -j $((jobs + 6)) --resource-spec-file "$processors"
}

# Optimised as the program ships, without debug information: it would double the compile time of the tests,
# whose own code is not optimised (see tests/CMakeLists.txt). clang compiles it in two thirds of GCC's time;
# scripts/run.sh builds the program with the system's compiler, GCC.
"$top/scripts/build.sh" build "${options[@]}" -DYARVO_SANITIZE=OFF -DYARVO_BENCH=ON -DYARVO_FUZZ=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DYARVO_TEST_CODE_OPTIONS=-O0
run_tests "$top/build"

# With the sanitizers clang compiles in a third of GCC's time; -O1 with line tables is what fuzzing
# services use: reports keep their file and line. The tests' own code is not optimised (see
# tests/CMakeLists.txt). The fuzz harnesses share these libraries.
"$top/scripts/build.sh" build-asan "${options[@]}" -DYARVO_SANITIZE=ON -DYARVO_BENCH=OFF -DYARVO_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DYARVO_TEST_CODE_OPTIONS=-O0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$top/build-asan"

# Every reader of outside text under libFuzzer for a short while, on the committed corpora.
FUZZ_BIN="$top/build-asan/fuzz" FUZZ_WORK="$top/build-asan/fuzz-runs" "$top/scripts/fuzz.sh" 30
