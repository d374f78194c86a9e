#!/usr/bin/env bash
# Measures the window program (off screen) with a hangar of real size, in one run on this machine:
#
#   bench/window.sh BUILD_DIR [ROWS...]
#
# BUILD_DIR is a Release build configured with -DORLENTA_BENCH=ON (it holds
# bench/orlenta-bench-generate and bench/orlenta-bench-window). For each ROWS (default 1000 20000
# 100000) a data folder is generated under a temporary folder: a traffic file of 2 x ROWS plan
# lines, half of them round trips of the home airport UUEE, and an AIRCRAFT folder of 1,000 types
# with 3 to 8 liveries each (bench/make-aircraft-folder.py). orlenta-bench-window then starts the
# program there, loads, sorts, edits a cell, undoes it and saves, and prints each step's time as a
# ratio to an in-process scan of the same file, the peak memory and the memory per row.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
generate="$build/bench/orlenta-bench-generate"
window="$build/bench/orlenta-bench-window"
for tool in "$generate" "$window"; do
  [[ -x "$tool" ]] || { echo "window.sh: $tool is missing (configure with -DORLENTA_BENCH=ON and build)" >&2; exit 2; }
done
types=${BENCH_TYPES:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for rows in "${@:-1000 20000 100000}"; do
  for n in $rows; do
    data="$work/rows-$n"
    "$generate" "$data" $((2 * n)) 1 2 > /dev/null
    python3 "$here/make-aircraft-folder.py" "$data" "$types" > /dev/null
    echo "== $n home plans, $types aircraft types"
    "$window" "$data" || status=1
  done
done
exit $status
