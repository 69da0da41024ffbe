#!/usr/bin/env bash
# Resident memory per live window as a first run allocates it: every case of
# bench_live in a process of its own, and the first of its repetitions read.
# Within one process, later repetitions and cases reuse memory that the
# per-thread malloc arenas of earlier runs kept (malloc_trim does not hand all
# of it back), so their figure is lower than what a window costs.
#
#   bench/devices/live_memory.sh [BUILD_DIR]     (default build/rel)
set -euo pipefail
build=${1:-build/rel}
bench="$build/bin/bench_live"
[ -x "$bench" ] || { echo "no $bench: build the bench_live target first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-10s %12s %12s %12s\n' case first_kib median_kib shm_kib
for args in 16/0 64/0 16/1 64/1 4/2; do
  "$bench" --benchmark_filter="BM_LiveWindows/$args/" --benchmark_out="$out/$$.json" \
    --benchmark_out_format=json >/dev/null 2>&1 || { echo "$args: bench_live failed" >&2; exit 1; }
  python3 - "$out/$$.json" "$args" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
names = {"16/0": "16 CIF", "64/0": "64 CIF", "16/1": "16 D1", "64/1": "64 D1", "4/2": "1080p 2x2"}
rss = [r["rss_per_window_kib"] for r in runs]
print("%-10s %12.0f %12.0f %12.0f" % (names[sys.argv[2]], rss[0], sorted(rss)[len(rss) // 2],
                                       runs[0]["rss_shm_per_window_kib"]))
PY
done
