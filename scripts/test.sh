#!/usr/bin/env bash
# Builds everything and runs every test (unit, window and end-to-end against the test server),
# then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
if [ -d fuzz ] && ls fuzz/*.cpp >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELLAMOR_BUILD_FUZZ=ON -DVELLAMOR_BUILD_TESTS=OFF -DVELLAMOR_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzz_targets
  for f in build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] && "$f" -runs=20000 -seed=1 >/dev/null 2>&1 && echo "fuzz: $(basename "$f") ok"
  done
fi
# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/sanitize.sh
