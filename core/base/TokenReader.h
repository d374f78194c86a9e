#pragma once
// The one reader every text file of the program is read through: the next token up to a byte of
// the separator set chosen for that call, with the traffic files' "//" ending a token at once.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/File.h"

// A set of bytes; only membership matters. An empty set separates nothing.
class SeparatorSet {
 public:
  // The empty set.
  SeparatorSet() = default;
  // The set of the given bytes.
  SeparatorSet(std::initializer_list<char> bytes) {
    for (char c : bytes) m_member[static_cast<unsigned char>(c)] = 1;
  }
  // True when the byte is in the set.
  bool Contains(unsigned char byte) const { return m_member[byte] != 0; }

 private:
  std::array<unsigned char, 256> m_member{};  // one entry per byte value, so a test is one look-up
};

// Reads the next token: the bytes up to the first separator (consumed, not part of the token) or up
// to "//" (both slashes consumed). The last byte of a file is never part of a token.
std::string ReadToken(CFile& file, const SeparatorSet& separators);

// As ReadToken, but a slash is an ordinary byte (and a separator if it is in the set).
std::string ReadPlainToken(CFile& file, const SeparatorSet& separators);

// ReadToken into the given text (replacing it), for readers that reuse their texts line by line.
inline void ReadToken(CFile& file, const SeparatorSet& separators, std::string& token);
// ReadPlainToken into the given text (replacing it).
inline void ReadPlainToken(CFile& file, const SeparatorSet& separators, std::string& token);
// Consumes what ReadToken would read and keeps nothing (for fields a reader drops).
inline void SkipToken(CFile& file, const SeparatorSet& separators);
// Consumes what ReadPlainToken would read and keeps nothing.
inline void SkipPlainToken(CFile& file, const SeparatorSet& separators);

// Reads the next token as ReadToken would and returns a view of it that stays valid until the
// file is read again: straight into the file's buffer when the token lies wholly in it, otherwise
// into spare. For readers that only look at a field.
inline std::string_view ReadTokenView(CFile& file, const SeparatorSet& separators, std::string& spare);
// As ReadTokenView, with the rules of ReadPlainToken.
inline std::string_view ReadPlainTokenView(CFile& file, const SeparatorSet& separators, std::string& spare);

// Removes every byte of the set from the text, in place, keeping the order of the others.
void StripCharacters(std::string& text, const SeparatorSet& characters);

namespace token_reader_detail {
// The token rules read byte by byte, into the text or (null) nowhere; slashes selects the "//" rule.
void ReadByBytes(CFile& file, const SeparatorSet& separators, bool slashes, std::string* token);

// The length of the run at the start of bytes[0, count) of bytes that are neither separators nor
// (with slashes) slashes.
inline size_t OrdinaryRun(const unsigned char* bytes, size_t count, const SeparatorSet& separators,
                          bool slashes) {
  size_t n = 0;
  while (n < count && !separators.Contains(bytes[n]) && !(slashes && bytes[n] == '/')) ++n;
  return n;
}

// The common case at the speed of the buffer: a token whose bytes and ending separator all lie in
// the file's read-ahead buffer, with no slash (when slashes count) and not at the file's last byte.
// Then start and count name its bytes, the separator is consumed and the result is true; otherwise
// nothing is consumed and the byte-wise rules must read it.
inline bool TakeBufferedToken(CFile& file, const SeparatorSet& separators, bool slashes, const char*& start,
                              size_t& count) {
  size_t available = 0;
  const unsigned char* bytes = file.BufferedBytes(available);
  const uint64_t position = file.GetPosition();
  const uint64_t length = file.GetLength();
  if (available == 0 || position + 1 >= length) return false;
  if (available > length - 1 - position) available = static_cast<size_t>(length - 1 - position);
  const size_t n = OrdinaryRun(bytes, available, separators, slashes);
  if (n == available || (slashes && bytes[n] == '/')) return false;
  start = reinterpret_cast<const char*>(bytes);
  count = n;
  file.ConsumeBuffered(n + 1);
  return true;
}
}  // namespace token_reader_detail

inline void ReadToken(CFile& file, const SeparatorSet& separators, std::string& token) {
  const char* start = nullptr;
  size_t count = 0;
  if (token_reader_detail::TakeBufferedToken(file, separators, true, start, count)) {
    token.clear();
    token.append(start, count);
  } else {
    token.clear();
    token_reader_detail::ReadByBytes(file, separators, true, &token);
  }
}

inline void ReadPlainToken(CFile& file, const SeparatorSet& separators, std::string& token) {
  const char* start = nullptr;
  size_t count = 0;
  if (token_reader_detail::TakeBufferedToken(file, separators, false, start, count)) {
    token.clear();
    token.append(start, count);
  } else {
    token.clear();
    token_reader_detail::ReadByBytes(file, separators, false, &token);
  }
}

inline void SkipToken(CFile& file, const SeparatorSet& separators) {
  const char* start = nullptr;
  size_t count = 0;
  if (!token_reader_detail::TakeBufferedToken(file, separators, true, start, count)) {
    token_reader_detail::ReadByBytes(file, separators, true, nullptr);
  }
}

inline void SkipPlainToken(CFile& file, const SeparatorSet& separators) {
  const char* start = nullptr;
  size_t count = 0;
  if (!token_reader_detail::TakeBufferedToken(file, separators, false, start, count)) {
    token_reader_detail::ReadByBytes(file, separators, false, nullptr);
  }
}

inline std::string_view ReadTokenView(CFile& file, const SeparatorSet& separators, std::string& spare) {
  const char* start = nullptr;
  size_t count = 0;
  if (token_reader_detail::TakeBufferedToken(file, separators, true, start, count)) return {start, count};
  spare.clear();
  token_reader_detail::ReadByBytes(file, separators, true, &spare);
  return spare;
}

inline std::string_view ReadPlainTokenView(CFile& file, const SeparatorSet& separators, std::string& spare) {
  const char* start = nullptr;
  size_t count = 0;
  if (token_reader_detail::TakeBufferedToken(file, separators, false, start, count)) return {start, count};
  spare.clear();
  token_reader_detail::ReadByBytes(file, separators, false, &spare);
  return spare;
}
