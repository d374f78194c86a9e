#!/usr/bin/env bash
# Two writers of one traffic file, started a little apart: orlenta-cli import --append (adds a row
# of the home airport) and orlenta-cli resave (which may read the file before the append writes it,
# and write it after). Counts the appends that ended with status 0 and yet are not in the file afterwards.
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
# One row to append: flights 9999 and 9998.
printf '%s\n%s\n' \
  "№,День,Вылет,Прилет,Рейс,Высота,Тип ВС,Авиакомпания,Аэропорт,День,Вылет,Прилет,Рейс,Высота,Траф %" \
  "$("$cli" export --airport UUEE hub.txt 2>/dev/null | sed 1d | grep -v '"' | head -1 | awk -F, 'BEGIN{OFS=","} {$5=9999; $13=9998; print}')" \
  > row.csv
# The file may fly flight 9999 already: an append adds one more line of it.
before=$(grep -c ',F,9999,' hub.txt || true)
lost=0 appended=0 resaved=0 refused=0
for ((i = 0; i < rounds; i++)); do
  cp hub.txt plans.txt
  delay=$(awk -v s=$RANDOM 'BEGIN{srand(s); printf "%.3f", rand()*0.1}')
  # The append starts first; the resave a moment later reads the file before the append writes it
  # (most rounds) and writes it after.
  ( if "$cli" import --airport UUEE --append row.csv plans.txt >/dev/null 2>append.err; then
      echo ok >append.status
    else
      echo failed >append.status
      [ -n "${RACE_VERBOSE:-}" ] && sed -n 1,3p append.err >&2
    fi ) &
  append=$!
  sleep "$delay"
  if "$cli" resave --airport UUEE plans.txt >/dev/null 2>resave.err; then
    resaved=$((resaved + 1))
  else
    refused=$((refused + 1))
    [ -n "${RACE_VERBOSE:-}" ] && tail -n 2 resave.err >&2
  fi
  wait "$append"
  if [ "$(cat append.status)" = ok ]; then
    appended=$((appended + 1))
    [ "$(grep -c ',F,9999,' plans.txt || true)" -gt "$before" ] || lost=$((lost + 1))
  fi
done
echo "rounds $rounds: appends ok $appended, lost $lost; resave ok $resaved, refused $refused"
