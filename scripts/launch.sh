#!/usr/bin/env bash
# Starts Ostrel from a built tree: first the device simulator with the
# example devices (tools/devsim/example.ini) in the background, then the
# program; when the program ends, or this script is interrupted or
# terminated, the simulator is stopped again. A Recovery ends the program
# and starts it again through RestoreData, outside this script: the
# simulator stays until that copy ends too.
# Where Ostrel already runs on its data root, nothing is started for it:
# the new copy brings the running one forward and ends, and the devices of
# the running copy stay as they are.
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

BUILD_BIN=$(cd "$BUILD/bin" && pwd -P)
DEVSIM_PID=
OSTREL_PID=
WORK_DIR=
# The copies of the program that took the place of the one this script
# started (after a Recovery), followed until they end.
FOLLOWED=
# The mark in the environment of the program this script starts: RestoreData
# and the copy it becomes inherit it, so they are known as this launch's.
LAUNCH_MARK="OSTREL_LAUNCH=$$.$(date +%s%N).$RANDOM"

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
  local pid
  stop_child "$OSTREL_PID"
  for pid in $FOLLOWED; do
    stop_child "$pid"
  done
  stop_child "$DEVSIM_PID"
  [ -n "$WORK_DIR" ] && rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM

# The processes of this launch that still run: the program of this build,
# or its restore program, with this launch's mark in its environment (one
# grep over every process's environment, which this account can read only
# for its own).
launched_programs() {
  local environ pid exe
  for environ in $(grep -lzxF "$LAUNCH_MARK" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
    case "$exe" in
      "$BUILD_BIN/Ostrel" | "$BUILD_BIN/RestoreData") echo "$pid" ;;
    esac
  done
}

# The devices of a simulator that answers on its control port, as
# "Gate 127.0.0.11:34567, ..."; nothing when none answers there.
simulator_devices() {
  [ -x "$BUILD/bin/devsimctl" ] || return 0
  "$BUILD/bin/devsimctl" --control "$1" ports 2>/dev/null |
    awk '$1 == "device" { printf "%s%s %s:%s", (n++ ? ", " : ""), $2, $3, $4 }'
}

start_simulator() {
  WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-launch.XXXXXX")
  local ports_file="$WORK_DIR/devsim.ports" errors="$WORK_DIR/devsim.errors"
  "$BUILD/bin/devsim" --config "$DEVSIM_CONFIG" --ports-file "$ports_file" 2>"$errors" &
  DEVSIM_PID=$!
  # at most 10 s for the simulator to listen
  for _ in $(seq 100); do
    [ -s "$ports_file" ] && break
    kill -0 "$DEVSIM_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$ports_file" ] && return 0
  if kill -0 "$DEVSIM_PID" 2>/dev/null; then
    cat "$errors" >&2
    echo "launch.sh: the device simulator does not listen yet after 10 s; Ostrel starts all the same and finds the example devices once it does" >&2
    return 0
  fi
  wait "$DEVSIM_PID" 2>/dev/null
  DEVSIM_PID=
  # Why it ended (an address or port it could not take), and whose devices
  # the program meets instead.
  local why devices
  why=$(sed -e 's/^devsim: //' "$errors" | paste -sd ';' -)
  devices=$(simulator_devices "$DEVSIM_CONTROL")
  if [ -n "$devices" ]; then
    echo "launch.sh: the device simulator could not start (${why:-it ended at once}): another device simulator already answers on $DEVSIM_CONTROL, with $devices; Ostrel finds that simulator's devices, which this script neither started nor stops" >&2
  else
    echo "launch.sh: the device simulator could not start (${why:-it ended at once}); no other simulator answers on $DEVSIM_CONTROL: Ostrel runs without the example devices" >&2
  fi
}

if [ "$WITH_DEVSIM" = 1 ]; then
  if "$BUILD/bin/Ostrel" --running; then
    # The new copy only brings the running one forward: a simulator started
    # for it would serve the running copy until this script stopped it.
    devices=$(simulator_devices "$DEVSIM_CONTROL")
    if [ -n "$devices" ]; then
      echo "launch.sh: Ostrel already runs on this data root and is brought forward; its devices stay as they are (the device simulator on $DEVSIM_CONTROL serves $devices)" >&2
    else
      echo "launch.sh: Ostrel already runs on this data root and is brought forward; no device simulator answers on $DEVSIM_CONTROL, so its example devices stay offline until one runs ($BUILD/bin/devsim --config $DEVSIM_CONFIG &)" >&2
    fi
  else
    start_simulator
  fi
  export OSTREL_DEVSIM_CONTROL=$DEVSIM_CONTROL
fi

# The program runs in the background so that a signal to this script is
# handled at once (the trap stops both children).
env "$LAUNCH_MARK" "$BUILD/bin/Ostrel" "${PROGRAM_ARGS[@]}" &
OSTREL_PID=$!
wait "$OSTREL_PID"
STATUS=$?
OSTREL_PID=
# A Recovery's restore program and the copy it starts are no children of
# this script: while one of them runs, the simulator stays for it.
if [ -n "$DEVSIM_PID" ]; then
  told=
  while FOLLOWED=$(launched_programs) && [ -n "$FOLLOWED" ]; do
    if [ -z "$told" ]; then
      echo "launch.sh: Ostrel starts again (process $(echo $FOLLOWED)); the device simulator stays until it ends" >&2
      told=1
    fi
    sleep 0.5
  done
fi
exit "$STATUS"
