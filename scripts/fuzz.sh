#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in their own build folder and runs each over its
# seed corpus (tests/fuzz/corpus/<target>) for a few seconds. Fails when a
# target finds a fault; the input that shows it is kept in
# build/fuzz/findings/<target>/ (add it to the corpus with its fix and a test).
#
#   scripts/fuzz.sh                  every target, OSTREL_FUZZ_SECONDS (4) each
#   scripts/fuzz.sh fuzz_store_xml   only the targets named
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${OSTREL_FUZZ_BUILD_DIR:-build/fuzz}
SECONDS_EACH=${OSTREL_FUZZ_SECONDS:-4}
JOBS=${OSTREL_JOBS:-$(nproc)}
TARGETS=(fuzz_frame_splitter fuzz_player_input fuzz_device_answers fuzz_devsim_requests
         fuzz_devices_backup fuzz_store_xml fuzz_store_db fuzz_gui_notices fuzz_gui_files fuzz_gui_pages)
if [ $# -gt 0 ]; then TARGETS=("$@"); fi

./scripts/setup.sh

# ccache finds the objects of another clone of the tree too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

start=$(date +%s)
mkdir -p "$BUILD_DIR"
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOSTREL_FUZZ=ON -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=OFF > "$BUILD_DIR/configure.log" 2>&1 ||
  { cat "$BUILD_DIR/configure.log"; exit 1; }
cmake --build "$BUILD_DIR" -j "$JOBS" --target fuzz_targets
built=$(date +%s)

build_abs=$(cd "$BUILD_DIR" && pwd)
work="$build_abs/work"
findings="$build_abs/findings"
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
passed=0
failed=0
for t in "${TARGETS[@]}"; do
  rm -rf "${work:?}/$t" "${work:?}/$t.tmp"
  mkdir -p "$work/$t" "$findings/$t" "$work/$t.tmp"
  t0=$(date +%s)
  # New inputs go to the work folder; the corpus in the tree stays as it is.
  if TMPDIR="$work/$t.tmp" "$BUILD_DIR/bin/$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 \
       -max_len=65536 -artifact_prefix="$findings/$t/" -print_final_stats=1 \
       "$work/$t" "tests/fuzz/corpus/$t" > "$work/$t.log" 2>&1; then
    passed=$((passed + 1))
    echo "fuzz: $t ok ($(( $(date +%s) - t0 )) s, $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$work/$t.log" | grep -o '[0-9]*$') runs)"
  else
    failed=$((failed + 1))
    echo "fuzz: $t FAILED; its input is in $findings/$t/" >&2
    tail -n 60 "$work/$t.log" >&2
  fi
done
echo "fuzz: build $((built - start)) s, runs $(( $(date +%s) - built )) s"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
