#!/usr/bin/env bash
# Two writers of one traffic file, started a little apart: orlenta-cli import --append (adds a row
# of the home airport) and orlenta-cli resave (which read the file before the append and writes it
# after). Counts the appends that ended with status 0 and yet are not in the file afterwards.
#
#     bench/race-append-resave.sh ORLENTA_CLI ROUNDS [LINES]
#
# Works in a scratch copy of the demo data with a generated hub file of LINES lines (default 8000).
set -euo pipefail
cli=$(realpath "$1")
rounds=${2:-100}
lines=${3:-8000}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/demo/." "$work/"
cd "$work"
python3 "$root/bench/make-hub-file.py" . UUEE "$lines" 7 > hub.txt 2>/dev/null
# One row to append: flight 9999, which the hub file does not have.
printf '%s\n%s\n' \
  "№,День,Вылет,Прилет,Рейс,Высота,Тип ВС,Авиакомпания,Аэропорт,День,Вылет,Прилет,Рейс,Высота,Траф %" \
  "$("$cli" export --airport UUEE hub.txt 2>/dev/null | sed 1d | grep -v '"' | head -1 | awk -F, 'BEGIN{OFS=","} {$5=9999; $13=9998; print}')" \
  > row.csv
lost=0 appended=0 resaved=0 refused=0
for ((i = 0; i < rounds; i++)); do
  cp hub.txt plans.txt
  delay=$(awk -v s=$RANDOM 'BEGIN{srand(s); printf "%.3f", rand()*0.15}')
  "$cli" resave --airport UUEE plans.txt >/dev/null 2>resave.err & resave=$!
  sleep "$delay"
  if "$cli" import --airport UUEE --append row.csv plans.txt >/dev/null 2>append.err; then
    appended=$((appended + 1))
    append_ok=1
  else
    append_ok=0
    [ -n "${RACE_VERBOSE:-}" ] && sed -n 1,3p append.err >&2
  fi
  if wait "$resave"; then resaved=$((resaved + 1)); else refused=$((refused + 1)); fi
  if [ "$append_ok" = 1 ] && ! grep -q ',F,9999,' plans.txt; then lost=$((lost + 1)); fi
done
echo "rounds $rounds: appends ok $appended, lost $lost; resave ok $resaved, refused $refused"
