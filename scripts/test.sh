#!/usr/bin/env bash
# Installs what is missing, builds everything (window program included) and runs every test.
# The build folder is build/ unless ORLENTA_BUILD_DIR names another.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORLENTA_BUILD_DIR:-$root/build}
jobs=${ORLENTA_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh"

# ORLENTA_WERROR=ON (as CI sets it) makes every compiler warning an error.
cmake -S "$root" -B "$build" -G Ninja -DORLENTA_GUI=ON -DORLENTA_TESTS=ON -DORLENTA_WIDGET_TESTS=ON \
  -DORLENTA_WERROR="${ORLENTA_WERROR:-OFF}" -DORLENTA_BENCH=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$jobs"

# Widget tests need no display: Qt draws off screen.
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$jobs"
