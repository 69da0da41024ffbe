#!/usr/bin/env bash
# Proves that the suite holds on a busy machine: clones the tree (a clean
# clone of this repository's HEAD, or of the commit given), keeps every core
# busy with stress-ng, and under that load
#   1. runs the test command (.ci/run: setup, sanitizer build, fuzz runs,
#      every test),
#   2. repeats the screen, program and X11 tests three times in a row
#      (ctest -R '[Ss]creens|[Pp]rogram|[Xx]11' --repeat until-fail:3),
#   3. runs every benchmark once (skipped with --no-bench),
# and after each step checks that no process the suite started is left.
# Prints the time of each step, the runs counted and the ten slowest tests.
#
#   scripts/test_under_load.sh [--no-bench] [COMMIT]
#
# Environment: OSTREL_LOAD_DIR (where the clone goes; a new folder under
# /tmp by default, kept for its logs), OSTREL_LOAD_CPUS (stress-ng workers,
# default every core), OSTREL_JOBS (passed on to the test command and
# ctest), OSTREL_LOAD_BUILD (an existing sanitizer build folder: no clone
# and no test command, only the repeated tests and the benchmarks there).
# Installs what it needs first (as root), stress-ng among it.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=1
commit=HEAD
for arg in "$@"; do
  case "$arg" in
    --no-bench) bench=0 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    *) commit=$arg ;;
  esac
done

"$here/scripts/setup.sh" --load

work=${OSTREL_LOAD_DIR:-$(mktemp -d /tmp/ostrel-load.XXXXXX)}
mkdir -p "$work"
build=${OSTREL_LOAD_BUILD:-}
if [ -z "$build" ]; then
  clone="$work/clone"
  rm -rf "$clone"
  git clone -q --no-hardlinks "$here" "$clone"
  git -C "$clone" checkout -q --detach "$(git -C "$here" rev-parse "$commit")"
  echo "load: clone of $(git -C "$clone" rev-parse --short HEAD) in $clone"
  build="$clone/build/asan"
else
  build=$(cd "$build" && pwd)
fi

# Every process the suite starts inherits this mark (Xvfb, devsim, the
# program, openbox, probes); whatever carries it after a step was left over.
mark="OSTREL_LOAD_RUN=$$-$RANDOM"
export "${mark?}"

cpus=${OSTREL_LOAD_CPUS:-$(nproc)}
stress-ng --cpu "$cpus" --quiet >/dev/null 2>&1 &
stress=$!
# shellcheck disable=SC2317
stop_load() { kill "$stress" 2>/dev/null || true; wait "$stress" 2>/dev/null || true; }
trap stop_load EXIT
echo "load: stress-ng --cpu $cpus (pid $stress)"

# The processes that carry the mark, but for this script, the shell running
# this function with its own commands, and stress-ng.
leftovers() {
  local pid parent self=$BASHPID
  for env in /proc/[0-9]*/environ; do
    pid=${env#/proc/}
    pid=${pid%/environ}
    case "$pid" in "$$"|"$self"|"$stress") continue ;; esac
    if { tr '\0' '\n' <"$env"; } 2>/dev/null | grep -qx "$mark"; then
      case "$(cat "/proc/$pid/comm" 2>/dev/null)" in stress-ng*|"") continue ;; esac
      parent=$(cut -d' ' -f4 "/proc/$pid/stat" 2>/dev/null || true)
      case "$parent" in "$$"|"$self") continue ;; esac
      echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
    fi
  done
}
failed=0
check_leftovers() {
  local left
  left=$(leftovers)
  if [ -n "$left" ]; then
    echo "load: processes left after $1:"
    echo "$left"
    failed=1
  else
    echo "load: no process left after $1"
  fi
}

step() {
  local name=$1 log=$2
  shift 2
  local start=$SECONDS status=0
  "$@" >"$log" 2>&1 || status=$?
  echo "load: $name: exit $status in $((SECONDS - start)) s (log $log)"
  tail -n 3 "$log" | sed 's/^/  /'
  [ "$status" -eq 0 ] || failed=1
  check_leftovers "$name"
}

if [ -z "${OSTREL_LOAD_BUILD:-}" ]; then
  cd "$clone"
  step "test command" "$work/ci.log" bash .ci/run
  # The ten slowest tests of the whole run.
  echo "load: ten slowest tests:"
  grep -E 'Test +#[0-9]+: ' "$work/ci.log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
    sort -rn | head -n 10 | sed 's/^/  /'
fi

cd "$build"
step "screen, program and X11 tests, three times" "$work/repeat.log" \
  ctest -R '[Ss]creens|[Pp]rogram|[Xx]11' --repeat until-fail:3 --output-on-failure -j "${OSTREL_JOBS:-$(nproc)}"
echo "load: $(grep -cE 'Test +#[0-9]+: .* Passed' "$work/repeat.log") passed runs of" \
  "$(ctest -N -R '[Ss]creens|[Pp]rogram|[Xx]11' | grep -cE 'Test +#')" "tests"

if [ "$bench" -eq 1 ]; then
  run_benches() {
    local b status=0
    for b in bin/bench_*; do
      echo "== $b"
      "$b" || status=1
    done
    return "$status"
  }
  step "every benchmark once" "$work/bench.log" run_benches
fi

if [ "$failed" -ne 0 ]; then
  echo "load: FAILED"
  exit 1
fi
echo "load: passed"
