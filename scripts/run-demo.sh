#!/usr/bin/env bash
# Installs what is missing, builds the window program and opens it on the bundled demo data.
# The demo data is copied once into a writable folder (build/demo-run/), so the editor's changes
# never touch the checked-in files; a later run reuses that copy. Extra arguments go to the program.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORLENTA_BUILD_DIR:-$root/build}
run_dir=$build/demo-run

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DORLENTA_GUI=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target orlenta -j"${ORLENTA_JOBS:-$(nproc)}"

if [ ! -e "$run_dir/timetable.ini" ]; then
  mkdir -p "$run_dir"
  cp -R "$root/demo/." "$run_dir/"
  echo "run-demo: demo data copied to $run_dir"
fi
if [ ! -e "$run_dir/help/index.html" ] && [ -d "$root/help" ]; then
  mkdir -p "$run_dir/help"
  cp -R "$root/help/." "$run_dir/help/"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run-demo: no display found (DISPLAY is not set); start it from a desktop session" >&2
  exit 1
fi

cd "$run_dir"
exec "$build/ui/shell/orlenta" "$@"
