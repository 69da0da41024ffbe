#!/usr/bin/env bash
# Starts Ostrel from a built tree: first the device simulator with the
# example devices (tools/devsim/example.ini) in the background, then the
# program; when the program ends, or this script is interrupted or
# terminated, the simulator is stopped again.
#
#   scripts/launch.sh [--build DIR] [--no-devsim] [--devsim-config FILE] [-- program arguments]
#
# --build DIR   the build folder holding bin/Ostrel and bin/devsim (default
#               build/ of this tree)
# --no-devsim   start only the program
# --devsim-config FILE
#               the simulator's configuration in place of the example's; the
#               program asks the simulator at the "control" address of its
#               [simulator] section (127.0.0.1:34499 when it gives none)
set -uo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
WITH_DEVSIM=1
DEVSIM_CONFIG="$ROOT/tools/devsim/example.ini"
PROGRAM_ARGS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD=${2:?--build needs a folder}; shift 2 ;;
    --build=*) BUILD=${1#--build=}; shift ;;
    --no-devsim) WITH_DEVSIM=0; shift ;;
    --devsim-config) DEVSIM_CONFIG=${2:?--devsim-config needs a file}; shift 2 ;;
    --devsim-config=*) DEVSIM_CONFIG=${1#--devsim-config=}; shift ;;
    --) shift; PROGRAM_ARGS+=("$@"); break ;;
    *) PROGRAM_ARGS+=("$1"); shift ;;
  esac
done

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  # shellcheck disable=SC2016 # the backquotes are part of the message
  echo 'Ostrel needs an X display: run it in a desktop session, or start one with `Xvfb :99 &` and set DISPLAY=:99' >&2
  exit 1
fi

if [ ! -x "$BUILD/bin/Ostrel" ]; then
  echo "launch.sh: $BUILD/bin/Ostrel is not built (run scripts/run.sh)" >&2
  exit 1
fi

if [ "$WITH_DEVSIM" = 1 ] && [ ! -r "$DEVSIM_CONFIG" ]; then
  echo "launch.sh: cannot read the simulator's configuration $DEVSIM_CONFIG" >&2
  exit 1
fi
# The simulator's control address: "control = ..." of the configuration's
# [simulator] section, else devsim's own default.
DEVSIM_CONTROL=$(awk '
  /^[ \t]*\[/ { section = $0; gsub(/[ \t]/, "", section) }
  section == "[simulator]" && /^[ \t]*control[ \t]*=/ {
    sub(/^[^=]*=[ \t]*/, ""); sub(/[ \t;].*$/, ""); print; exit
  }' "$DEVSIM_CONFIG" 2>/dev/null)
DEVSIM_CONTROL=${DEVSIM_CONTROL:-127.0.0.1:34499}

DEVSIM_PID=
OSTREL_PID=
WORK_DIR=

# Ends a child by its process id: TERM, up to 5 s, then KILL.
stop_child() {
  local pid=$1
  [ -n "$pid" ] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  trap - EXIT INT TERM
  stop_child "$OSTREL_PID"
  stop_child "$DEVSIM_PID"
  [ -n "$WORK_DIR" ] && rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM

if [ "$WITH_DEVSIM" = 1 ]; then
  WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-launch.XXXXXX")
  PORTS_FILE="$WORK_DIR/devsim.ports"
  "$BUILD/bin/devsim" --config "$DEVSIM_CONFIG" --ports-file "$PORTS_FILE" &
  DEVSIM_PID=$!
  # at most 10 s for the simulator to listen
  for _ in $(seq 100); do
    [ -s "$PORTS_FILE" ] && break
    kill -0 "$DEVSIM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$PORTS_FILE" ]; then
    echo "launch.sh: the device simulator did not start within 10 s; Ostrel runs without the example devices" >&2
  fi
  export OSTREL_DEVSIM_CONTROL=$DEVSIM_CONTROL
fi

# The program runs in the background so that a signal to this script is
# handled at once (the trap stops both children).
"$BUILD/bin/Ostrel" "${PROGRAM_ARGS[@]}" &
OSTREL_PID=$!
wait "$OSTREL_PID"
STATUS=$?
OSTREL_PID=
exit "$STATUS"
