// Feeds arbitrary bytes to the settings reader. Whatever it accepts must write back in the
// program's eight-line form and read back to the same six paths.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/File.h"
#include "core/view/Settings.h"

namespace {
bool SamePaths(const DataPaths& a, const DataPaths& b) {
  return a.fullpath == b.fullpath && a.aircfg == b.aircfg && a.airports == b.airports &&
         a.aircraft == b.aircraft && a.flightplan == b.flightplan && a.gmttime == b.gmttime;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFile file = CFile::FromMemory(std::string(reinterpret_cast<const char*>(data), size));
  DataPaths paths;
  const bool accepted = ReadSettingsFrom(file, paths);
  if (file.GetPosition() > file.GetLength()) __builtin_trap();
  if (!accepted) return 0;
  CFile written = CFile::FromMemory(FormatSettings(paths));
  DataPaths back;
  back.aircfg = back.airports = back.aircraft = back.flightplan = back.gmttime = "-";
  if (!ReadSettingsFrom(written, back) || !SamePaths(paths, back)) __builtin_trap();
  return 0;
}
