#!/usr/bin/env bash
# Start-up smoke test of the Windows build: orlenta.exe starts under wine on a display of its own
# (Xvfb, with Qt's Windows platform, as on a Windows desktop) in a fresh copy of the demo data,
# in the Russian code page, and must show its main window ("... - Orlenta") and keep running.
#   scripts/windows-smoke-test.sh BUILD_DIR [SCREENSHOT.png]
# With a screenshot name it also begins a timetable for UUEE and loads the demo flight plans by
# keys (xdotool), then saves a picture of the screen.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  # Runs under Xvfb and in the wine prefix (see below).
  build=$2 run_dir=$3 shot=$4
  cd "$run_dir"
  wine "$build/ui/shell/orlenta.exe" >"$run_dir/orlenta.log" 2>&1 &
  pid=$!
  title=""
  for _ in $(seq 1 120); do
    title=$(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]* - Orlenta"' | head -n 1 || true)
    [ -n "$title" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.5
  done
  if [ -z "$title" ]; then
    echo "windows-smoke-test: no main window appeared" >&2
    xwininfo -root -tree 2>/dev/null | grep '"' | head -n 20 >&2 || true
    cat "$run_dir/orlenta.log" >&2
    wineserver -k || true
    exit 1
  fi
  echo "windows-smoke-test: main window $title"
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "windows-smoke-test: orlenta.exe ended by itself" >&2
    exit 1
  fi
  if [ -n "$shot" ]; then
    # No window manager: each window is given the keyboard focus before keys are sent to it.
    keys_to() {
      local name=$1 window=""
      shift
      for _ in $(seq 1 40); do
        window=$(xdotool search --name "$name" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.5
      done
      [ -n "$window" ] || { echo "windows-smoke-test: no window '$name'" >&2; return 1; }
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      sleep 0.5
      "$@"
      sleep 1
    }
    settings="Базовые настройки"
    # New timetable for UUEE (the catalogue scan follows), then Load of the demo's flight plans,
    # whose settings are UUEE again.
    keys_to ' - Orlenta$' xdotool key --clearmodifiers ctrl+n
    keys_to "$settings" xdotool key ctrl+a type --delay 80 UUEE
    keys_to "$settings" xdotool key Return
    sleep 5
    keys_to ' - Orlenta$' xdotool key --clearmodifiers ctrl+o
    # Windows' dialog shows the initial name unselected, with the caret in front of it: the field
    # is emptied before the name is typed.
    keys_to "Открыть" xdotool key End shift+Home BackSpace type --delay 50 flightplans.txt
    keys_to "Открыть" xdotool key Return
    keys_to "$settings" xdotool key ctrl+a type --delay 80 UUEE
    keys_to "$settings" xdotool key Return
    # The demo names airports without a time zone; each prompt is cancelled (asked once per load).
    zone="Установка часового пояса"
    quiet=0
    while [ "$quiet" -lt 6 ]; do
      window=$(xdotool search --onlyvisible --name "$zone" 2>/dev/null | head -n 1 || true)
      if [ -z "$window" ]; then
        quiet=$((quiet + 1))
        sleep 0.5
        continue
      fi
      quiet=0
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      sleep 0.5
      xdotool key Escape
      sleep 1
    done
    sleep 2
    import -window root "$shot"
    echo "windows-smoke-test: screenshot $shot"
  fi
  wineserver -k || true
  exit 0
fi

build=$(cd "${1:?usage: windows-smoke-test.sh BUILD_DIR [SCREENSHOT.png]}" && pwd)
shot=${2:-}
[ -n "$shot" ] && shot=$(cd "$(dirname "$shot")" && pwd)/$(basename "$shot")
ORLENTA_WINDOWS_PACKAGES="xvfb xauth x11-utils xdotool imagemagick"
# shellcheck source=windows-env.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-env.sh"
qt_prefix=$cache/qt-$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/^[0-9]*://')

run_dir=$build/demo-run-windows
rm -rf "$run_dir"
mkdir -p "$run_dir"
cp -R "$root/demo/." "$run_dir/"

winepath=""
for dir in "$qt_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib; do
  winepath+="${winepath:+;}Z:${dir//\//\\}"
done
export WINEPATH=$winepath
unset QT_QPA_PLATFORM
in_wine_codepage 1251 xvfb-run -a -s "-screen 0 1680x1050x24" \
  "$root/scripts/windows-smoke-test.sh" --inside "$build" "$run_dir" "$shot"
