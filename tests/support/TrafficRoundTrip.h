#pragma once
// The promise of Load and Save, checked on any bytes: a Save without edits gives back every line of
// the file with its bytes (ended by CR LF), the other lines first in their order, then the rows'
// lines in the grid's order. Header-only, so that the fuzz targets can use it too.

#include <string>
#include <vector>

namespace traffic_round_trip {

// The lines of the bytes, split at CR LF, LF and CR; a last line may have no end.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

// Empty when saved is what a Save without edits must write for the source whose rows came from
// rowLines (in grid order, which is file order after a load); otherwise what is wrong.
inline std::string RoundTripProblem(const std::string& source, const std::string& saved,
                                    const std::vector<std::string>& rowLines) {
  const std::vector<std::string> lines = SplitLines(source);
  std::string expected;
  size_t next = 0;
  for (const std::string& line : lines) {
    if (next < rowLines.size() && line == rowLines[next]) {
      ++next;
      continue;
    }
    expected += line + "\r\n";
  }
  if (next != rowLines.size()) return "a row's line is not a line of the file, in order";
  for (const std::string& line : rowLines) expected += line + "\r\n";
  if (saved == expected) return {};
  size_t at = 0;
  while (at < saved.size() && at < expected.size() && saved[at] == expected[at]) ++at;
  return "saved bytes differ at offset " + std::to_string(at) + " (expected " +
         std::to_string(expected.size()) + " bytes, got " + std::to_string(saved.size()) + ")";
}

}  // namespace traffic_round_trip
