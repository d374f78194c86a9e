// Feeds arbitrary bytes to the airport list parser as the contents of airports.txt.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/refdata/Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFile file = CFile::FromMemory(std::string(reinterpret_cast<const char*>(data), size));
  AirportTable table;
  ReadAirportRecords(file, table);
  // The whole file is read, and only a file without bytes gives no record.
  if (file.GetPosition() != file.GetLength() || (table.Size() == 0) != (size == 0)) __builtin_trap();
  for (const auto& [code, offset] : table.Entries()) {
    if (offset != NO_TIME_ZONE || code.size() > size || code.find_first_of("\r\n") != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
