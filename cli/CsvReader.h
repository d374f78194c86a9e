#pragma once
// Reading CSV text (RFC 4180, CR LF or LF line ends, as spreadsheets write it) one record at a
// time from a file, so that memory holds one record, never the whole file.

#include <array>
#include <string>
#include <vector>

#include "core/base/File.h"

// One CSV record: its fields and the line it starts on.
struct CsvRecord {
  std::vector<std::string> m_fields;
  int m_nLine = 0;
};

// Reads the records of an open file in order. A byte order mark at the start is skipped.
class CCsvReader {
 public:
  // Reads from the file's current position (its start).
  explicit CCsvReader(CFile& file) : m_file(file) {}
  // Reads the next record. False at the end of the file, and false with problem set ("line 3: a
  // quoted field is not closed") when the text is not CSV; reading stops there.
  bool ReadRecord(CsvRecord& record, std::string& problem);

 private:
  int Peek(size_t ahead = 0);
  int Get();

  CFile& m_file;
  std::array<int, 3> m_ahead{};  // bytes looked at and not consumed yet
  size_t m_nAhead = 0;
  int m_nLine = 1;
  bool m_bStarted = false;
};

// A record of a line with nothing on it but blanks.
bool IsBlankRecord(const CsvRecord& record);

// A byte no cell can hold: a control character other than tab (line breaks are named apart).
bool IsControlByte(unsigned char c);

// The text as a problem line quotes it: at most its first 60 characters, and its line breaks and
// other control characters written as \r, \n or \xNN, so that the line stays one and short.
std::string ShownText(const std::string& text);
