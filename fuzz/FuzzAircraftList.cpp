// Feeds arbitrary bytes to the aircraft list parser as the contents of aircraft.txt, and checks
// that a line written for a new aircraft reads back as written.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/refdata/Loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CFile file = CFile::FromMemory(bytes);
  AircraftList list;
  ReadAircraftRecords(file, list);
  // Only a file of nothing but line ends gives no entry; no title reaches into another line.
  const bool onlyLineEnds = bytes.find_first_not_of("\r\n") == std::string::npos;
  if (file.GetPosition() != file.GetLength() || (list.Size() == 0) != onlyLineEnds) __builtin_trap();
  for (const auto& [title, number] : list.Entries()) {
    if (title.find_first_of("\"\r\n") != std::string::npos) __builtin_trap();
  }

  // A title as aircraft.cfg can give it: no line end, no "//", no quote (those are stripped).
  std::string title;
  for (char c : bytes.substr(0, 64)) {
    if (c != '\r' && c != '\n' && c != '"' && c != '/') title += c;
  }
  CFile line = CFile::FromMemory(FormatAircraftLine(static_cast<int>(size), 250, title));
  AircraftList readBack;
  ReadAircraftRecords(line, readBack);
  if (readBack.Size() != 1 || readBack.Lookup(title) != static_cast<int>(size)) __builtin_trap();
  return 0;
}
