#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them all, after a short run of each fuzz target (scripts/fuzz.sh).
# Installs what the tree needs first (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

# ccache finds the objects of another clone of the tree too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

BUILD_DIR=${OSTREL_TEST_BUILD_DIR:-build/asan}
JOBS=${OSTREL_JOBS:-$(nproc)}

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_SANITIZE=ON -DOSTREL_BUILD_TESTS=ON -DOSTREL_BUILD_BENCH=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

# A short run of every fuzz target (its own clang build folder); the tests
# run also when it fails, and the script fails after them.
fuzz_status=0
./scripts/fuzz.sh || fuzz_status=$?

cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" "$@"
exit "$fuzz_status"
