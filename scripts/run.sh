#!/usr/bin/env bash
# Builds the whole tree (release build in build/) and starts the program.
# Installs what the tree needs first (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

JOBS=${OSTREL_JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_SANITIZE=OFF -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON
cmake --build build -j "$JOBS"

if [ -x build/bin/Ostrel ]; then
  exec build/bin/Ostrel "$@"
fi

echo "The GUI program Ostrel is not built yet: this tree holds the core library so far."
echo "Built:"
ls -1 build/lib/libTamberClient.so* build/bin/ 2>/dev/null | sed 's/^/  /'
echo "Run the benchmarks with: build/bin/bench_bus"
