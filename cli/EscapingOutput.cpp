/*
 * A stream buffer that forwards text to m_pTarget, writing the bytes IsEscaped picks as \xNN.
 * Single characters from overflow take the same path as blocks in xsputn, and Put does the writing
 * and records failures for sync to report.
 */
#include "cli/EscapingOutput.h"

namespace {
// "\x1b" for the byte 0x1B.
void AppendEscape(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}
}  // namespace

std::string CEscapingBuf::Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsEscaped(c)) {
      AppendEscape(out, c);
    } else {
      out += ch;
    }
  }
  return out;
}

// A short write counts as failure; an empty run, as between two adjacent escaped bytes, succeeds
// untouched.
bool CEscapingBuf::Put(const char* s, std::streamsize n) {
  if (n <= 0) return true;
  if (m_pTarget->sputn(s, n) == n) return true;
  m_bFailed = true;
  return false;
}

CEscapingBuf::int_type CEscapingBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

// Returns source bytes accepted, not bytes written: if the escape in "ab\x1b" fails, the result is
// 2.
std::streamsize CEscapingBuf::xsputn(const char* s, std::streamsize n) {
  // Runs of plain bytes go through in one piece.
  std::streamsize start = 0;
  for (std::streamsize i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (!IsEscaped(c)) continue;
    if (!Put(s + start, i - start)) return start;
    std::string escape;
    AppendEscape(escape, c);
    if (!Put(escape.data(), static_cast<std::streamsize>(escape.size()))) return i;
    start = i + 1;
  }
  return Put(s + start, n - start) ? n : start;
}

int CEscapingBuf::sync() {
  if (m_pTarget->pubsync() != 0) m_bFailed = true;
  // The flag is not cleared here, so an earlier failed write still fails this flush.
  return m_bFailed ? -1 : 0;
}
