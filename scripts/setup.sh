#!/usr/bin/env bash
# Installs every Debian package that the tree needs to build, test and run.
# Idempotent: when everything is already installed it only checks and returns.
# With --load also what scripts/test_under_load.sh needs.
set -euo pipefail

PKGS=(
  # build
  build-essential cmake ninja-build ccache pkg-config
  # core library and GUI program
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite
  # the restore program and the backup page copy databases through SQLite's
  # online backup; the tests judge database files with SQLite's shell
  libsqlite3-dev sqlite3
  libtinyxml-dev
  # players, device simulator
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libx264-dev
  libx11-dev libxext-dev libxtst-dev
  libasound2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # bench_draw measures libyuv's scaling and conversion beside the player's own
  libyuv-dev
  # fuzz targets: clang with libFuzzer and the sanitizers' runtimes
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick ffmpeg
  # the whole-program tests read what the program stored with sqlite3
  sqlite3
  # GUI program: fonts, and for whole-program runs a window manager and
  # keystrokes from outside
  fonts-liberation2 openbox xdotool
  # translations: lupdate and lrelease, Qt's own translations, and a font
  # with the Chinese characters
  qttools5-dev-tools qttranslations5-l10n fonts-wqy-microhei
)

# scripts/test_under_load.sh keeps every core busy while the suite runs.
if [ "${1:-}" = "--load" ]; then
  PKGS+=(stress-ng)
fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
