# Sourced by the Windows scripts (windows-core-tests.sh, build-windows.sh): installs what building
# for Windows and running under wine need, and sets up, once, in a cache folder outside the clone:
#   - GoogleTest for Windows, built from Debian's googletest source (/usr/src/googletest);
#   - two locales (Russian and US English, UTF-8) so that wine runs with the code page 1251 or 1252
#     and still names the Linux files in UTF-8;
#   - a wine prefix of its own, created headless with wineboot.
# Defines: root, cache, jobs, gtest_prefix, and the functions in_wine_codepage and stop_wine.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${ORLENTA_WINDOWS_CACHE:-$HOME/.cache/orlenta-windows}
jobs=${ORLENTA_JOBS:-8}
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$cache"

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 googletest locales \
  nsis zip dpkg-dev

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
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8"
  fi
done

# A prefix of our own, never the user's ~/.wine. No display: wine runs console programs and
# Qt's offscreen platform without one. Gecko and Mono are not needed and would ask to download.
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "windows-env: creating the wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  env -u DISPLAY wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.ready"
fi

# in_wine_codepage 1251|1252 COMMAND...: runs the command with wine's system code page set.
in_wine_codepage() {
  local codepage=$1 locale
  shift
  case "$codepage" in
    1251) locale=ru_RU.UTF-8 ;;
    1252) locale=en_US.UTF-8 ;;
    *) echo "windows-env: unknown code page $codepage" >&2; return 2 ;;
  esac
  # A locale change makes wine rewrite the prefix's settings; one wineserver per code page.
  wineserver -k 2>/dev/null || true
  wineserver -w
  env -u DISPLAY LC_ALL="$locale" LANG="$locale" "$@"
}

# Ends this prefix's wineserver once the programs started through wine have ended.
stop_wine() { wineserver -w 2>/dev/null || true; }
