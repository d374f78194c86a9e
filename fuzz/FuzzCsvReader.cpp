// Feeds arbitrary bytes to the CSV reader of import as a whole file. Whatever the bytes, the reader
// ends, its records never hold more bytes than the file, their lines only go forward, and records
// written back as CSV (every field quoted) read back as the same fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/CsvReader.h"
#include "core/base/File.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Every record's fields until the reader stops; false when it stopped at a problem.
bool ReadAll(const std::string& bytes, std::vector<CsvRecord>& records) {
  CFile file = CFile::FromMemory(bytes);
  CCsvReader reader(file);
  CsvRecord record;
  std::string problem;
  int line = 1;
  size_t held = 0;
  while (reader.ReadRecord(record, problem)) {
    Check(record.m_nLine >= line);
    line = record.m_nLine;
    Check(!record.m_fields.empty());
    for (const std::string& field : record.m_fields) held += field.size();
    Check(held <= bytes.size());
    records.push_back(record);
  }
  Check(problem.empty() || problem.rfind("line ", 0) == 0);
  return problem.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<CsvRecord> records;
  if (!ReadAll(bytes, records)) return 0;

  std::string written;
  for (const CsvRecord& record : records) {
    for (size_t i = 0; i < record.m_fields.size(); ++i) {
      if (i) written += ',';
      written += '"';
      for (char c : record.m_fields[i]) written += c == '"' ? std::string("\"\"") : std::string(1, c);
      written += '"';
    }
    written += "\r\n";
  }
  std::vector<CsvRecord> again;
  Check(ReadAll(written, again));
  Check(again.size() == records.size());
  for (size_t i = 0; i < records.size(); ++i) Check(again[i].m_fields == records[i].m_fields);
  return 0;
}
