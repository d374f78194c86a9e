/*
 * Parses CSV one record at a time from a byte stream with a small lookahead. ReadRecord decides by
 * peeking where a field or record ends and consumes bytes one by one, counting line feeds as it
 * goes so that problems and records carry line numbers. The other functions judge a record or a
 * byte and shorten text for messages.
 */
#include "cli/CsvReader.h"

#include <utility>

#include "cli/CliTexts.h"

namespace {
// Outside 0 to 255, so no byte, 0xFF included, can pass for the end.
constexpr int kEnd = -1;
}  // namespace

int CCsvReader::Peek(size_t ahead) {
  // ahead may be 2 at most, since m_ahead has room for three entries.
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
  // A line feed at the very end of the file therefore starts no extra empty record.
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
          problem = CliTxt("Csv", "line %1: a quoted field is not closed").Arg(quoteLine);
          return false;
        }
        if (c == '"') {
          // The quote just taken closes the field unless another follows: "a""b" yields a"b.
          if (Peek() != '"') break;
          Get();
        }
        if (c == '\n') ++m_nLine;
        field += static_cast<char>(c);
      }
      if (!atFieldEnd()) {
        problem = CliTxt("Csv", "line %1: text after a closing quote").Arg(m_nLine);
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
    // atFieldEnd stopped at this CR because a line feed follows it, so both are consumed together.
    if (Peek() == '\r') Get();
    if (Peek() == '\n') {
      Get();
      ++m_nLine;
    }
    return true;
  }
}

bool IsBlankRecord(const CsvRecord& record) {
  return record.m_fields.size() == 1 && record.m_fields[0].find_first_not_of(" \t") == std::string::npos;
}

bool IsControlByte(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

std::string ShownText(const std::string& text) {
  constexpr size_t kShownCharacters = 60;
  std::string shown;
  size_t characters = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Characters are counted where a UTF-8 sequence begins.
    if ((c & 0xC0) != 0x80 && characters++ == kShownCharacters) {
      // Reached at the lead byte of character 61, so character 60 keeps all its bytes.
      shown += "...";
      break;
    }
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (IsControlByte(c)) {
      static const char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    } else {
      shown += ch;
    }
  }
  return shown;
}
