#!/usr/bin/env bash
# Builds the whole tree (release build in build/) and starts the program with
# the device simulator's example devices (scripts/launch.sh).
# Installs what the tree needs first (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

JOBS=${OSTREL_JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_SANITIZE=OFF -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON
cmake --build build -j "$JOBS"

exec ./scripts/launch.sh --build build "$@"
