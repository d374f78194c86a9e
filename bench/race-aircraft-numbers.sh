#!/usr/bin/env bash
# Two programs number new aircraft at once: two orlenta-cli catalogue runs, each with an AIRCRAFT
# folder of its own holding aircraft that aircraft.txt does not list yet. Counts the rounds
# after which two titles of aircraft.txt share a number.
#
#     bench/race-aircraft-numbers.sh ORLENTA_CLI ROUNDS
set -euo pipefail
cli=$(realpath "$1")
rounds=${2:-100}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/demo/." "$work/"
cd "$work"
cp aircraft.txt aircraft.orig
# The first run's folder is a hangar of 1,000 packages, so that it reads aircraft.txt well before
# it numbers; the second, with one package, starts while the first is scanning.
for ((p = 0; p < 1000; p++)); do
  mkdir -p "extra-one/p$p"
  printf '[fltsim.0]\r\ntitle=Race one %d\r\nui_type=Race one\r\nui_variation=V%d\r\n[General]\r\ncruise_speed=400\r\n' \
    "$p" "$p" > "extra-one/p$p/aircraft.cfg"
done
mkdir -p extra-two/new
printf '[fltsim.0]\r\ntitle=Race two\r\nui_type=Race two\r\nui_variation=Test\r\n[General]\r\ncruise_speed=400\r\n' \
  > extra-two/new/aircraft.cfg
shared=0
for ((i = 0; i < rounds; i++)); do
  cp aircraft.orig aircraft.txt
  "$cli" catalogue --aircraft-folder extra-one >/dev/null 2>&1 &
  first=$!
  sleep "$(awk -v s=$RANDOM 'BEGIN{srand(s); printf "%.3f", rand()*0.02}')"
  "$cli" catalogue --aircraft-folder extra-two >/dev/null 2>&1 || true
  wait "$first" || true
  if [ -n "$(tr -d '\r' < aircraft.txt | cut -d, -f1 | sort | uniq -d)" ]; then shared=$((shared + 1)); fi
done
echo "rounds $rounds: two titles with one number after $shared"
