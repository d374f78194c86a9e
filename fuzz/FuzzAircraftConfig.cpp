// Feeds arbitrary bytes to the aircraft.cfg parser.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/refdata/Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AircraftList list;
  list.Insert("A", 1);
  CFile file = CFile::FromMemory(std::string(reinterpret_cast<const char*>(data), size));
  AircraftCatalogue catalogue;
  const bool inserted = ParseAircraftConfig(file, list, catalogue);
  // One file gives at most one type, and only when it says so.
  if (catalogue.TypeCount() != (inserted ? 1 : 0)) __builtin_trap();
  for (const auto& [name, type] : catalogue.Types()) {
    for (const auto& variant : type.m_variants) {
      if (variant.m_strTitle.empty() || variant.m_strVariation.empty()) __builtin_trap();
      // Quote characters do not count in the look-up, as aircraft.txt keeps none.
      std::string listed = variant.m_strTitle;
      std::erase(listed, '"');
      if (variant.m_nNumber != (listed == "A" ? 1 : 0)) __builtin_trap();
    }
  }
  return 0;
}
