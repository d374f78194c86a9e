#pragma once
// The one reader every text file of the program is read through: the next token up to a byte of
// the separator set chosen for that call, with the traffic files' "//" ending a token at once.

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

#include "startup/File.h"

// A set of bytes; only membership matters. An empty set separates nothing.
class SeparatorSet {
 public:
  // The empty set.
  SeparatorSet() = default;
  // The set of the given bytes.
  SeparatorSet(std::initializer_list<char> bytes) {
    for (char c : bytes) m_bits.set(static_cast<unsigned char>(c));
  }
  // True when the byte is in the set.
  bool Contains(unsigned char byte) const { return m_bits.test(byte); }

 private:
  std::bitset<256> m_bits;
};

// Reads the next token: the bytes up to the first separator (consumed, not part of the token) or up
// to "//" (both slashes consumed). The last byte of a file is never part of a token.
std::string ReadToken(CFile& file, const SeparatorSet& separators);

// As ReadToken, but a slash is an ordinary byte (and a separator if it is in the set).
std::string ReadPlainToken(CFile& file, const SeparatorSet& separators);

// Removes every byte of the set from the text, in place, keeping the order of the others.
void StripCharacters(std::string& text, const SeparatorSet& characters);
