// Feeds arbitrary bytes to the time-zone parser; the airports are read from the same bytes, so
// the codes of the records can match.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/refdata/Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  AirportTable table;
  CFile airports = CFile::FromMemory(bytes);
  ReadAirportRecords(airports, table);
  table.Insert("UUDD");
  const size_t airportCount = table.Size();
  CFile zones = CFile::FromMemory(bytes);
  ReadTimeZoneRecords(zones, table);
  // Time zones never add or remove airports.
  if (zones.GetPosition() != zones.GetLength() || table.Size() != airportCount) __builtin_trap();
  return 0;
}
