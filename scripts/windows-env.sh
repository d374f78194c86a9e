# Sourced by the Windows scripts (windows-core-tests.sh, build-windows.sh): installs what building
# for Windows and running under wine need, and sets up, once, in a cache folder outside the clone:
#   - GoogleTest for Windows, built from Debian's googletest source (/usr/src/googletest);
#   - two locales (Russian and US English, UTF-8) so that wine runs with the code page 1251 or 1252
#     and still names the Linux files in UTF-8;
#   - a wine prefix per code page, created headless with wineboot.
# Runs sharing the cache (two clones, CI beside a developer) take turns: set-up and each wine run
# hold a lock. Defines: root, cache, jobs, toolchain, gtest_prefix, and in_wine_codepage.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${ORLENTA_WINDOWS_CACHE:-$HOME/.cache/orlenta-windows}
jobs=${ORLENTA_JOBS:-8}
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$cache"
exec 9>"$cache/.setup.lock"
flock 9

# The caller may name more packages in ORLENTA_WINDOWS_PACKAGES.
# shellcheck disable=SC2086
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 fonts-wine googletest locales \
  ${ORLENTA_WINDOWS_PACKAGES:-}

toolchain=$root/cmake/mingw-w64-x86_64.cmake

# GoogleTest for Windows, once per version of Debian's source.
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_prefix=$cache/googletest-$gtest_version
if [ ! -f "$gtest_prefix/.built" ]; then
  echo "windows-env: building GoogleTest $gtest_version for Windows"
  rm -rf "$cache/build-googletest" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$cache/build-googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
  cmake --build "$cache/build-googletest" -j"$jobs" >/dev/null
  cmake --install "$cache/build-googletest" >/dev/null
  rm -rf "$cache/build-googletest"
  touch "$gtest_prefix/.built"
fi

# Wine takes its code page from the locale; glibc needs the locale compiled to pass file names in
# UTF-8. Compiled into the cache (LOCPATH), so the machine's own locales stay as they are.
export LOCPATH=$cache/locale
for locale in ru_RU en_US; do
  if [ ! -d "$LOCPATH/$locale.UTF-8" ]; then
    mkdir -p "$LOCPATH"
    rm -rf "$LOCPATH/.new"
    localedef -i "$locale" -f UTF-8 "$LOCPATH/.new"
    mv "$LOCPATH/.new" "$LOCPATH/$locale.UTF-8"
  fi
done

# Wine without a display: console programs need none (the widget tests and the smoke test get a
# display of their own from Xvfb; orlenta-cli's week picture draws without one). Gecko and Mono
# are not needed and would ask to be downloaded. Without its debugger a program that crashes just
# ends (and its test fails); winedbg would keep the prefix's wineserver, and so the run, waiting.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export WINEARCH=win64
unset WINEPREFIX

# The locale that gives wine the code page.
wine_locale() {
  case "$1" in
    1251) echo ru_RU.UTF-8 ;;
    1252) echo en_US.UTF-8 ;;
    *) echo "windows-env: unknown code page $1" >&2; return 2 ;;
  esac
}

# One prefix per code page, never the user's ~/.wine: processes of one prefix share a wineserver,
# and a code page is a setting of the whole prefix.
for codepage in 1251 1252; do
  prefix=$cache/wine-$codepage
  if [ ! -f "$prefix/.ready" ]; then
    echo "windows-env: creating the wine prefix $prefix"
    rm -rf "$prefix"
    locale=$(wine_locale "$codepage")
    env -u DISPLAY WINEPREFIX="$prefix" LC_ALL="$locale" LANG="$locale" wineboot -i >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver -w
    touch "$prefix/.ready"
  fi
  # Wine's own Tahoma, the font behind Windows' dialog font ("MS Shell Dlg"): wine as packaged does
  # not find the fonts of fonts-wine, so without it every window would be drawn in a serif fallback
  # of the host. Copied into the prefix's Fonts folder, where wine looks.
  for font in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
    if [ -f "$font" ] && ! cmp -s "$font" "$prefix/drive_c/windows/Fonts/${font##*/}"; then
      mkdir -p "$prefix/drive_c/windows/Fonts"
      cp "$font" "$prefix/drive_c/windows/Fonts/"
    fi
  done
done
flock -u 9
exec 9>&-

# in_wine_codepage 1251|1252 COMMAND...: runs the command with wine's system code page set, in that
# code page's prefix, and waits until every program it started under wine has ended. The wineserver
# is up before the command's first program and stays while programs follow each other (-p5): many
# programs started at once against a server still starting up now and then failed to start.
in_wine_codepage() {
  local codepage=$1 locale
  shift
  locale=$(wine_locale "$codepage") || return 2
  WINEPREFIX="$cache/wine-$codepage" LC_ALL="$locale" LANG="$locale" \
    flock -o "$cache/wine-$codepage.lock" env -u DISPLAY \
    bash -c 'wineserver -p5; "$@"; status=$?; timeout 120 wineserver -w || wineserver -k; exit $status' in_wine "$@"
}
