/*
 * Both readers take one byte at a time and drop the byte that brings the position to the file's
 * length, so "abc" at the end yields "ab". An empty token can mean adjacent separators or the end
 * of the file; callers have to tell these apart themselves.
 */
#include "startup/TokenReader.h"

std::string ReadToken(CFile& file, const SeparatorSet& separators) {
  const uint64_t length = file.GetLength();
  std::string token;
  unsigned char b = 0;
  for (;;) {
    if (!file.ReadByte(b) || file.GetPosition() == length) return token;
    // Holds a slash back until the next byte is known. In "a/b," the slash is kept and b becomes
    // the current byte, still to be tested as a separator.
    while (b == '/') {
      unsigned char c = 0;
      if (!file.ReadByte(c) || file.GetPosition() == length) {
        token += '/';
        return token;
      }
      if (c == '/') return token;
      token += '/';
      b = c;
    }
    if (separators.Contains(b)) return token;
    token += static_cast<char>(b);
  }
}

std::string ReadPlainToken(CFile& file, const SeparatorSet& separators) {
  const uint64_t length = file.GetLength();
  std::string token;
  unsigned char b = 0;
  for (;;) {
    if (!file.ReadByte(b) || file.GetPosition() == length) return token;
    if (separators.Contains(b)) return token;
    token += static_cast<char>(b);
  }
}

void StripCharacters(std::string& text, const SeparatorSet& characters) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (!characters.Contains(static_cast<unsigned char>(c))) kept += c;
  }
  text = std::move(kept);
}
