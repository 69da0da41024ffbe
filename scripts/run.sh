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

echo "The GUI program Ostrel does not exist yet: this tree holds the core library"
echo "(build/lib/libTamberClient.so), the SDK stand-ins and the device simulator."
echo "Starting the device simulator with tools/devsim/example.ini (Ctrl-C stops it)."
exec build/bin/devsim --config tools/devsim/example.ini "$@"
