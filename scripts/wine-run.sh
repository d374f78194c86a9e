#!/usr/bin/env bash
# CTest's and gtest_discover_tests' way to start a Windows program under wine (the toolchain file's
# emulator). Now and then, while several programs start at once, wine fails to start one: it ends
# with a failure before the program has printed a byte. Such a run is started again, twice at most,
# and says so on standard error. A program that ran keeps its result, failures included: every test
# program prints before its first test, so a test that fails has printed something.
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for attempt in 1 2 3; do
  wine "$@" >"$out"
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ]; then
    break
  fi
  echo "wine-run: '$1' ended with status $status before printing anything (attempt $attempt)" >&2
done
cat "$out"
exit "$status"
