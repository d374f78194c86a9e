#!/usr/bin/env bash
# Builds the core, orlenta-cli and their tests for 64-bit Windows (no Qt needed) and runs the tests
# under wine, headless, once with the Western code page (1252) and once with the Russian one (1251).
# Installs what is missing. The build folder is build-windows-core/ unless ORLENTA_BUILD_DIR names
# another; the cache (GoogleTest for Windows, the wine prefix) is ~/.cache/orlenta-windows unless
# ORLENTA_WINDOWS_CACHE names another.
set -euo pipefail

# shellcheck source=windows-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-env.sh"
build=${ORLENTA_BUILD_DIR:-$root/build-windows-core}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORLENTA_WERROR="${ORLENTA_WERROR:-OFF}" \
  -DCMAKE_PREFIX_PATH="$gtest_prefix" -DORLENTA_GUI=OFF -DORLENTA_TESTS=ON
# Test discovery starts each test program under wine, with the code page of the first run.
in_wine_codepage 1252 cmake --build "$build" -j"$jobs"

status=0
for codepage in 1252 1251; do
  echo "windows-core-tests: the tests under wine, code page $codepage"
  # A failing test counts at once: no test is run a second time.
  if ! (cd "$build" && in_wine_codepage "$codepage" ctest --output-on-failure -j"$jobs" --timeout 120); then
    status=1
  fi
done
exit $status
