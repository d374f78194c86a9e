#!/usr/bin/env bash
# Measures loading and saving a large traffic file against grep, in one run on this machine.
#
#   bench/run.sh BUILD_DIR [WORK_DIR]
#
# BUILD_DIR is a Release build configured with -DORLENTA_BENCH=ON (it holds cli/orlenta-cli and
# bench/orlenta-bench-generate). WORK_DIR (default: a new temporary folder) receives a generated
# data folder with flightplans.txt of 200,000 plan lines (about 40 MB, 1% of them touching the
# home airport UUEE, weekly and period plans mixed).
#
#   load: orlenta-cli export --airport UUEE flightplans.txt (start-up included)
#         against grep -c -i UUEE flightplans.txt
#   save: orlenta-cli import --airport UUEE rows.csv copy.txt (the exported rows, into a fresh copy)
#         against grep -v UUEE flightplans.txt > new.txt
#
# Each command runs BENCH_RUNS times (default 9), the two sides of a pair taking turns, and the
# medians are compared. BENCH_TYPES=N (say 1000) gives the data folder an AIRCRAFT folder of N
# generated types instead of the generator's 12. Targets: each ratio at most 4, peak memory of the load under 64 MB.
# Exit status 0 when every target holds, 1 when one is missed, 2 on a failure.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
build=$(cd "$1" && pwd)
cli="$build/cli/orlenta-cli"
generate="$build/bench/orlenta-bench-generate"
peak="$build/bench/orlenta-bench-peak"
for tool in "$cli" "$generate"; do
  [[ -x "$tool" ]] || { echo "run.sh: $tool is missing (configure with -DORLENTA_BENCH=ON and build)" >&2; exit 2; }
done
work=${2:-$(mktemp -d)}
mkdir -p "$work"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$work"
runs=${BENCH_RUNS:-9}
lines=${BENCH_LINES:-200000}
code=UUEE

echo "generating $lines plan lines in $work"
homeLines=$("$generate" . "$lines")
# BENCH_TYPES=N: an AIRCRAFT folder of N generated types (3-8 liveries each) instead of the 12.
if [[ -n ${BENCH_TYPES:-} ]]; then
  python3 "$here/make-aircraft-folder.py" . "$BENCH_TYPES" > /dev/null
fi
bytes=$(stat -c %s flightplans.txt)

# Nanoseconds taken by the command; its standard output goes to the file OUT, its errors to OUT.err.
elapsed() {
  local out=$1 start end
  shift
  start=$(date +%s%N)
  "$@" > "$out" 2> "$out.err" || true
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
seconds() { awk -v ns="$1" 'BEGIN {printf "%.3f", ns / 1e9}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# One untimed round first: the file is in the page cache for every side, and rows.csv exists.
"$cli" export --airport "$code" flightplans.txt > rows.csv 2> export.err
grep -c -i "$code" flightplans.txt > count.txt || true
rows=$(($(wc -l < rows.csv) - 1))
if [[ $rows -ne $homeLines || $(cat count.txt) -ne $homeLines ]]; then
  echo "run.sh: expected $homeLines rows, export gave $rows and grep counted $(cat count.txt)" >&2
  exit 2
fi

# The loads first, then the saves, so that the saves' writing does not slow the loads down.
load=() grepCount=() save=() grepKeep=()
for ((i = 0; i < runs; i++)); do
  # grep's output goes to a file: with /dev/null GNU grep stops at the first match.
  load+=("$(elapsed export.csv "$cli" export --airport "$code" flightplans.txt)")
  grepCount+=("$(elapsed count.txt grep -c -i "$code" flightplans.txt)")
done
for ((i = 0; i < runs; i++)); do
  cp flightplans.txt copy.txt
  save+=("$(elapsed import.out "$cli" import --airport "$code" rows.csv copy.txt)")
  grepKeep+=("$(elapsed new.txt grep -v "$code" flightplans.txt)")
done
cmp -s rows.csv export.csv || { echo "run.sh: export output changed between runs" >&2; exit 2; }
"$cli" export --airport "$code" copy.txt 2> /dev/null | cmp -s - rows.csv ||
  { echo "run.sh: the saved copy does not load back into the same rows" >&2; exit 2; }

loadNs=$(printf '%s\n' "${load[@]}" | median)
grepCountNs=$(printf '%s\n' "${grepCount[@]}" | median)
saveNs=$(printf '%s\n' "${save[@]}" | median)
grepKeepNs=$(printf '%s\n' "${grepKeep[@]}" | median)

# Peak memory of the load: GNU time where it is, otherwise the bench's own getrusage wrapper.
if /usr/bin/time -f %M true > /dev/null 2>&1; then
  peakKb=$(/usr/bin/time -f %M "$cli" export --airport "$code" flightplans.txt 2>&1 > /dev/null | tail -1)
elif [[ -x "$peak" ]]; then
  peakKb=$("$peak" "$cli" export --airport "$code" flightplans.txt 2>&1 > /dev/null | awk '/^peak-kb/ {print $2}')
else
  peakKb=0
fi

loadRatio=$(ratio "$loadNs" "$grepCountNs")
saveRatio=$(ratio "$saveNs" "$grepKeepNs")
peakMb=$(awk -v kb="$peakKb" 'BEGIN {printf "%.1f", kb / 1024}')
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit) ? "met" : "MISSED"}'; }
loadVerdict=$(verdict "$loadRatio" 4)
saveVerdict=$(verdict "$saveRatio" 4)
peakVerdict=$(awk -v kb="$peakKb" 'BEGIN {print (kb > 0 && kb < 64 * 1024) ? "met" : "MISSED"}')

echo
echo "file: $lines plan lines, $(awk -v b="$bytes" 'BEGIN {printf "%.1f", b / 1e6}') MB, $homeLines touching $code; medians of $runs runs"
printf 'load: orlenta-cli export %ss, grep -c -i %ss: ratio %s (target <= 4: %s)\n' \
  "$(seconds "$loadNs")" "$(seconds "$grepCountNs")" "$loadRatio" "$loadVerdict"
printf 'save: orlenta-cli import %ss, grep -v %ss: ratio %s (target <= 4: %s)\n' \
  "$(seconds "$saveNs")" "$(seconds "$grepKeepNs")" "$saveRatio" "$saveVerdict"
printf 'load peak memory: %s MB (target < 64: %s)\n' "$peakMb" "$peakVerdict"

[[ $loadVerdict == met && $saveVerdict == met && $peakVerdict == met ]]
