#!/usr/bin/env bash
# Builds Qt 6 (Core, Gui, Widgets, Test and the Windows platform plugin) for 64-bit Windows from
# the source of Debian's own qt6-base, the same version as the Linux build uses, with the mingw-w64
# compilers. The result goes to a cache folder outside the clone and is built once per Qt version:
#   ${ORLENTA_WINDOWS_CACHE:-~/.cache/orlenta-windows}/qt-<version>
# Prints that folder on the last line of its output. Needs deb-src lines for Debian's archive; adds
# them when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${ORLENTA_WINDOWS_CACHE:-$HOME/.cache/orlenta-windows}
jobs=${ORLENTA_JOBS:-8}
[ "$jobs" -gt 8 ] && jobs=8

# The version of the host's Qt: the cross build runs its moc, rcc and uic, so the two must match.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream#*:}
prefix=$cache/qt-$upstream
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

src_dir=$cache/src
mkdir -p "$src_dir"

# fetch_source PACKAGE VERSION: unpacks Debian's source of the package into the cache once;
# prints the folder.
fetch_source() {
  local package=$1 pversion=$2 tree=$src_dir/$1-$2
  if [ ! -f "$tree/.unpacked" ]; then
    if ! ls "$src_dir/${package}_${pversion#*:}.dsc" >/dev/null 2>&1; then
      if ! apt-get source --print-uris "$package=$pversion" >/dev/null 2>&1; then
        echo "build-windows-qt: adding Debian's source lines (deb-src)" >&2
        local codename
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        "${as_root[@]}" tee /etc/apt/sources.list.d/orlenta-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
        "${as_root[@]}" apt-get update >&2
      fi
      (cd "$src_dir" && apt-get source --download-only "$package=$pversion" >&2) || return 1
    fi
    rm -rf "$tree"
    (cd "$src_dir" && dpkg-source -x "${package}_${pversion#*:}.dsc" "$tree" >&2) || return 1
    touch "$tree/.unpacked"
  fi
  echo "$tree"
}

if [ ! -f "$prefix/.built" ] || [ "$(cat "$prefix/.built")" != "$version" ]; then
  tree=$(fetch_source qt6-base "$version")
  build=$cache/build-qt-$upstream
  rm -rf "$build" "$prefix"
  # Only what Orlenta uses: Widgets and the test library over Gui and Core, the Windows platform
  # plugin (it needs OpenGL, so that stays) and the offscreen one (`-platform offscreen`; it has no
  # fonts on Windows, so no test uses it). Debian's source leaves out the tablet driver's headers
  # (wintab), hence no tablet events.
  cmake -S "$tree" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sessionmanager=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_libpng=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
    -DFEATURE_pkg_config=OFF
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  echo "$version" >"$prefix/.built"
  rm -rf "$build"
fi

# Qt's own Russian texts (the buttons of the questions, the file dialogs): a .qm file does not depend
# on the platform, so the one of Debian's qt6-translations-l10n, of the same Qt, serves Windows too.
mkdir -p "$prefix/translations"
cp -u /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/"

# Qt SVG, for the week view's picture: Debian's qt6-svg source, the version of the host's.
svg_version=$(dpkg-query -W -f='${Version}' qt6-svg-dev 2>/dev/null || apt-cache policy qt6-svg-dev |
  sed -n 's/^ *Candidate: *//p')
if [ -f "$prefix/.built-svg" ] && [ "$(cat "$prefix/.built-svg")" = "$svg_version" ]; then
  :
elif ! tree=$(fetch_source qt6-svg "$svg_version") || [ ! -f "$tree/CMakeLists.txt" ]; then
  # Without it the window program saves the week's picture as PNG only.
  echo "build-windows-qt: the source of Qt SVG ($svg_version) cannot be fetched; building without it" >&2
else
  build=$cache/build-qtsvg-$upstream
  rm -rf "$build"
  cmake -S "$tree" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  echo "$svg_version" >"$prefix/.built-svg"
  rm -rf "$build"
fi
echo "build-windows-qt: Qt $version for Windows is in $prefix"
echo "$prefix"
