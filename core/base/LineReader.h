#pragma once
// Every data file is split into lines before a reader looks at its fields: a line ends at CR LF, at
// LF alone or at CR alone, and the last line may have no end. No byte of a line is lost, and nothing
// in one line can make a reader step into the next.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/File.h"
#include "core/base/TokenReader.h"

// Reads an open file line by line, through the file's read-ahead buffer.
class CLineReader {
 public:
  // Reads the file from its current position.
  explicit CLineReader(CFile& file) : m_file(file) {}

  // The next line without its line end; false (and the line empty) when no line is left. A file of
  // zero bytes has no line; a final line end does not begin another one.
  bool ReadLine(std::string& line);
  // The number of the line last read, counting from 1 (0 before the first).
  int64_t LineNumber() const { return m_nLine; }

 private:
  // Where the next CR or LF lies, remembered between lines, so that a file with one kind of line
  // end is not searched again and again for the other: each byte is looked at once for each.
  class CByteSearch {
   public:
    // Searches for the byte.
    explicit CByteSearch(unsigned char byte) : m_byte(byte) {}
    // The offset of the next such byte in bytes[0, count), which begin at the file position; count
    // when there is none.
    size_t Next(const unsigned char* bytes, size_t count, uint64_t position);

   private:
    unsigned char m_byte;
    bool m_bFound = false;  // m_nAt holds the position of the next such byte
    uint64_t m_nAt = 0;
    uint64_t m_nScanned = 0;  // no such byte before this position, but the one at m_nAt
  };

  // Consumes the LF of a CR LF when it is already in the buffer; otherwise the next call looks.
  void TakeBufferedLineFeed();
  // The offset of the first CR or LF in the buffered bytes[0, count), or count.
  size_t LineEndIn(const unsigned char* bytes, size_t count);

  CByteSearch m_cr{'\r'};
  CByteSearch m_lf{'\n'};
  CFile& m_file;
  int64_t m_nLine = 0;      // 64 bits: a file of short lines may hold more than 2^31 of them
  bool m_bAfterCr = false;  // the last line ended at CR: an LF right behind belongs to that end
};

// Takes the next field of a line with the token rules: the bytes up to the first separator (consumed,
// not part of the field) or up to "//" (both slashes consumed; the rest of the line is then the next
// field's), or to the end of the line. With slashes false a slash is an ordinary byte.
std::string_view TakeLineField(std::string_view& rest, const SeparatorSet& separators, bool slashes = true);
