#!/usr/bin/env bash
# The widget tests of a Windows build under wine: run by build-windows.sh in the build folder, in
# a wine prefix, on a virtual display. They run one at a time: windows of two tests on one display
# would take the activation from each other.
#  - Each test program gets a wine desktop of its own (one X window inside which wine places its
#    windows itself): on a bare X display without a window manager wine waits about two seconds
#    whenever a window is shown.
#  - A persistent wineserver keeps wine's own services running from one test to the next: started
#    by a test, they would hold its output, and CTest would wait for them to end (about three
#    seconds a test).
set -uo pipefail

wineserver -p
# The test programs, as CTest starts them (wine PROGRAM ARGUMENTS...).
programs=$(ctest -N --label-regex widget --show-only=json-v1 | python3 -c '
import json, os, sys
print("\n".join(sorted({os.path.basename(test["command"][1]) for test in json.load(sys.stdin)["tests"]})))')
for exe in $programs; do
  wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$exe\\Explorer" /v Desktop /d OrlentaTests /f
done </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v OrlentaTests /d 1680x1050 /f </dev/null >/dev/null 2>&1
status=0
ctest --output-on-failure --timeout 120 --label-regex widget || status=1
wineserver -k
exit $status
