// Feeds arbitrary bytes to the token reader with separator sets taken from the input itself.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/TokenReader.h"

// Splits the same bytes twice, through separate in-memory files: first switching between two
// separator sets on each token, then with the plain reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SeparatorSet first{static_cast<char>(data[0])};
  const SeparatorSet second{static_cast<char>(data[1]), '\n'};
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  CFile file = CFile::FromMemory(bytes);
  CFile plain = CFile::FromMemory(bytes);
  uint64_t last = 0;
  int turn = 0;
  do {
    std::string token = ReadToken(file, (turn++ % 2) ? second : first);
    // Each read must move forward until the end, or this loop would never finish; an empty text
    // passes because position and length are both 0.
    if (file.GetPosition() <= last && file.GetPosition() != file.GetLength()) __builtin_trap();
    last = file.GetPosition();
    StripCharacters(token, first);
  } while (file.GetPosition() < file.GetLength());
  // Nothing is compared here; the pass only has to reach the end.
  do {
    ReadPlainToken(plain, first);
  } while (plain.GetPosition() < plain.GetLength());
  return 0;
}
