#!/usr/bin/env bash
# Builds Orlenta for 64-bit Windows and tests it under wine, headless:
#   1. installs what is missing (mingw-w64, wine, nsis, ...);
#   2. builds Qt for Windows from Debian's qt6-base source, once (scripts/build-windows-qt.sh);
#   3. builds the window program, orlenta-cli and every test into build-windows/;
#   4. runs every test under wine (the widget tests on Qt's Windows platform on Xvfb; the Russian
#      code page 1251), and starts orlenta.exe under wine on a copy of the demo data as a smoke test;
#   5. makes the package: a zip and an installer in build-windows/package/ (scripts/package-windows.sh).
# ORLENTA_BUILD_DIR names another build folder, ORLENTA_WINDOWS_CACHE another cache folder
# (~/.cache/orlenta-windows), ORLENTA_JOBS the parallel jobs (at most 8).
set -euo pipefail

ORLENTA_WINDOWS_PACKAGES="nsis zip dpkg-dev xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core"
# shellcheck source=windows-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-env.sh"
build=${ORLENTA_BUILD_DIR:-$root/build-windows}

qt_prefix=$("$root/scripts/build-windows-qt.sh" | tail -n 1)
mingw_runtime="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORLENTA_WERROR="${ORLENTA_WERROR:-OFF}" \
  -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DORLENTA_GUI=ON -DORLENTA_TESTS=ON -DORLENTA_WIDGET_TESTS=ON

# Programs started under wine find Qt's DLLs and the compiler's runtime DLLs on WINEPATH (drive Z:
# is the Linux root); Qt finds its plugins beside its DLLs.
winepath=""
for dir in "$qt_prefix/bin" ${mingw_runtime//;/ }; do winepath+="${winepath:+;}Z:${dir//\//\\}"; done
export WINEPATH=$winepath
# Wine hands no QT_ variable to a Windows program: the programs and tests run on Qt's Windows
# platform, with the fonts of the prefix (wine's Tahoma, see windows-env.sh) and the host's.

# Test discovery at build time starts each test program under wine.
in_wine_codepage 1251 cmake --build "$build" -j"$jobs"

status=0
echo "build-windows: the core and command-line tests under wine, code page 1251"
(cd "$build" && in_wine_codepage 1251 ctest --output-on-failure -j"$jobs" --timeout 120 \
  --label-exclude widget) || status=1
# The widget tests run on Qt's Windows platform on a virtual display, one at a time (see
# windows-widget-tests.sh).
echo "build-windows: the widget tests under wine on Xvfb, code page 1251"
(cd "$build" && in_wine_codepage 1251 xvfb-run -a -s "-screen 0 1680x1050x24" \
  "$root/scripts/windows-widget-tests.sh") || status=1

echo "build-windows: orlenta.exe under wine on a copy of the demo data"
"$root/scripts/windows-smoke-test.sh" "$build" || status=1

"$root/scripts/package-windows.sh" "$build" "$qt_prefix" || status=1
exit $status
