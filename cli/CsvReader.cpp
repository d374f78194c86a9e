#include "cli/CsvReader.h"

#include <utility>

namespace {
constexpr int kEnd = -1;
}  // namespace

int CCsvReader::Peek(size_t ahead) {
  while (m_nAhead <= ahead) {
    unsigned char byte = 0;
    m_ahead[m_nAhead++] = m_file.ReadByte(byte) ? byte : kEnd;
  }
  return m_ahead[ahead];
}

int CCsvReader::Get() {
  const int c = Peek();
  for (size_t i = 1; i < m_nAhead; ++i) m_ahead[i - 1] = m_ahead[i];
  --m_nAhead;
  return c;
}

bool CCsvReader::ReadRecord(CsvRecord& record, std::string& problem) {
  if (!m_bStarted) {
    m_bStarted = true;
    // A spreadsheet's byte order mark.
    if (Peek(0) == 0xEF && Peek(1) == 0xBB && Peek(2) == 0xBF) {
      Get();
      Get();
      Get();
    }
  }
  if (Peek() == kEnd) return false;
  record.m_fields.clear();
  record.m_nLine = m_nLine;
  // Where a field ends: a comma, a line feed, CR LF or the end of the file (a lone CR is text).
  const auto atFieldEnd = [this] {
    const int c = Peek();
    return c == kEnd || c == ',' || c == '\n' || (c == '\r' && Peek(1) == '\n');
  };
  std::string field;
  for (;;) {
    field.clear();
    if (Peek() == '"') {
      // A quoted field: separators and line ends inside are text, "" is one quote.
      const int quoteLine = m_nLine;
      Get();
      for (;;) {
        const int c = Get();
        if (c == kEnd) {
          problem = "line " + std::to_string(quoteLine) + ": a quoted field is not closed";
          return false;
        }
        if (c == '"') {
          if (Peek() != '"') break;
          Get();
        }
        if (c == '\n') ++m_nLine;
        field += static_cast<char>(c);
      }
      if (!atFieldEnd()) {
        problem = "line " + std::to_string(m_nLine) + ": text after a closing quote";
        return false;
      }
    } else {
      while (!atFieldEnd()) field += static_cast<char>(Get());
    }
    record.m_fields.push_back(std::move(field));
    if (Peek() == ',') {
      Get();
      continue;
    }
    if (Peek() == '\r') Get();
    if (Peek() == '\n') {
      Get();
      ++m_nLine;
    }
    return true;
  }
}
