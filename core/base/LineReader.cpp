/*
 * Splits an open file into lines and a line into fields. ReadLine works on the file's read-ahead
 * buffer: it finds the nearest CR or LF, appends the bytes before it and consumes them together
 * with that end; when the buffer is empty it reads a single byte instead. A flag kept between
 * calls ties an LF to the CR before it, even across a refill. TakeLineField cuts fields off the
 * front of a text without copying.
 */
#include "core/base/LineReader.h"

#include <algorithm>
#include <cstring>

size_t CLineReader::CByteSearch::Next(const unsigned char* bytes, size_t count, uint64_t position) {
  const uint64_t end = position + count;
  // A hit found earlier and not yet passed answers without a new search; when it lies beyond these
  // bytes the answer is count.
  if (m_bFound && m_nAt >= position) return m_nAt < end ? static_cast<size_t>(m_nAt - position) : count;
  const uint64_t from = std::max(position, m_nScanned);
  if (from >= end) return count;
  const auto* start = bytes + (from - position);
  const void* hit = std::memchr(start, m_byte, static_cast<size_t>(end - from));
  if (!hit) {
    m_bFound = false;
    m_nScanned = end;
    return count;
  }
  m_bFound = true;
  m_nAt = from + static_cast<uint64_t>(static_cast<const unsigned char*>(hit) - start);
  m_nScanned = m_nAt + 1;
  return static_cast<size_t>(m_nAt - position);
}

size_t CLineReader::LineEndIn(const unsigned char* bytes, size_t count) {
  const uint64_t position = m_file.GetPosition();
  return std::min(m_cr.Next(bytes, count, position), m_lf.Next(bytes, count, position));
}

void CLineReader::TakeBufferedLineFeed() {
  size_t available = 0;
  const unsigned char* bytes = m_file.BufferedBytes(available);
  // With an empty buffer the flag stays set, so ReadLine still drops an LF that turns out to come
  // next.
  if (available == 0) return;
  if (bytes[0] == '\n') m_file.ConsumeBuffered(1);
  m_bAfterCr = false;
}

bool CLineReader::ReadLine(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    size_t available = 0;
    const unsigned char* bytes = m_file.BufferedBytes(available);
    if (available == 0) {
      unsigned char byte = 0;
      if (!m_file.ReadByte(byte)) break;
      if (m_bAfterCr) {
        m_bAfterCr = false;
        if (byte == '\n') continue;  // the second byte of a CR LF that spanned a refill
      }
      any = true;
      if (byte == '\n') break;
      if (byte == '\r') {
        m_bAfterCr = true;
        TakeBufferedLineFeed();
        break;
      }
      line += static_cast<char>(byte);
      continue;
    }
    if (m_bAfterCr) {
      TakeBufferedLineFeed();
      continue;
    }
    any = true;
    const size_t n = LineEndIn(bytes, available);
    line.append(reinterpret_cast<const char*>(bytes), n);
    if (n == available) {
      m_file.ConsumeBuffered(n);
      continue;
    }
    const bool cr = bytes[n] == '\r';
    m_file.ConsumeBuffered(n + 1);
    if (cr) {
      m_bAfterCr = true;
      TakeBufferedLineFeed();
    }
    break;
  }
  // A last line without an end still counts; an LF dropped after a CR does not set any, so CR LF
  // at the end of the file gives no extra empty line.
  if (any) ++m_nLine;
  return any;
}

std::string_view TakeLineField(std::string_view& rest, const SeparatorSet& separators, bool slashes) {
  for (size_t i = 0; i < rest.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(rest[i]);
    if (slashes && byte == '/') {
      // "a//b" gives "a" and leaves "b"; "a///b" gives "a" and leaves "/b".
      if (i + 1 < rest.size() && rest[i + 1] == '/') {
        const std::string_view field = rest.substr(0, i);
        rest.remove_prefix(i + 2);
        return field;
      }
      continue;  // a single slash is an ordinary byte and never a separator
    }
    if (separators.Contains(byte)) {
      const std::string_view field = rest.substr(0, i);
      rest.remove_prefix(i + 1);
      return field;
    }
  }
  const std::string_view field = rest;
  rest = {};
  return field;
}
