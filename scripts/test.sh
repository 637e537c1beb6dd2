#!/usr/bin/env bash
# Builds everything and runs every test (unit, window and end-to-end against the test server),
# then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)
# Tests on explicitly: a build folder configured by run.sh has them off.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLAMOR_BUILD_TESTS=ON -DVELLAMOR_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$jobs")
if [ -d fuzz ] && ls fuzz/*.cpp >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELLAMOR_BUILD_FUZZ=ON -DVELLAMOR_BUILD_TESTS=OFF -DVELLAMOR_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzz_targets
  for f in build-fuzz/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] || continue
    # A target that crashes fails the run, with its own report shown.
    if ! out="$("$f" -runs=20000 -seed=1 2>&1)"; then
      printf '%s\n' "$out" | tail -n 200 >&2
      echo "fuzz: $(basename "$f") FAILED" >&2
      exit 1
    fi
    echo "fuzz: $(basename "$f") ok"
  done
fi
# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/sanitize.sh
