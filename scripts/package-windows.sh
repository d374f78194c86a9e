#!/usr/bin/env bash
# Makes the Windows package from a Windows build (scripts/build-windows.sh calls it):
#   BUILD/package/Orlenta-<version>-windows-x64.zip        the program folder, to unpack and run
#   BUILD/package/Orlenta-<version>-windows-x64-setup.exe  the installer (nsis)
# The folder holds orlenta.exe, orlenta-cli.exe, the DLLs they load (Qt's and the compiler's runtime,
# found by following the programs' imports, as windeployqt would), Qt's Windows platform and style
# plugins, Qt's Russian texts, qt.conf, README.txt, help/ and demo/.
#   scripts/package-windows.sh BUILD_DIR QT_PREFIX
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: package-windows.sh BUILD_DIR QT_PREFIX}" && pwd)
qt_prefix=${2:?usage: package-windows.sh BUILD_DIR QT_PREFIX}
version=$(sed -n 's/^project(Orlenta VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=Orlenta-$version-windows-x64
out=$build/package
stage=$out/$name
dll_dirs=("$qt_prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

rm -rf "$out"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations"
cp "$build/ui/shell/orlenta.exe" "$build/cli/orlenta-cli.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
cp "$qt_prefix/translations/qtbase_ru.qm" "$stage/translations/"
# Qt looks for its plugins and texts beside the program, not where it was built.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$stage/qt.conf"
cp -R "$root/help" "$stage/help"
# A short readme for the zip: how to start it, where its data goes (in Windows line ends).
sed 's/$/\r/' "$root/res/windows/README.txt" >"$stage/README.txt"
cp -R "$root/demo" "$stage/demo"

# Every DLL that a program or plugin of the folder imports and that is not part of Windows: found
# in Qt's or the compiler's folders, copied, and followed in turn.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage"/*.exe "$stage"/plugins/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    for dir in "${dll_dirs[@]}"; do
      if [ -e "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done < <(imports "$file")
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll

(cd "$out" && zip -qr9 "$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
  "$root/res/windows/orlenta.nsi"
echo "package-windows: $(du -h "$out/$name.zip" | cut -f1) $out/$name.zip"
echo "package-windows: $(du -h "$out/$name-setup.exe" | cut -f1) $out/$name-setup.exe"
echo "package-windows: DLLs: $(cd "$stage" && ls ./*.dll | tr '\n' ' ')"
