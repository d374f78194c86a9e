// The token reader takes runs of ordinary bytes straight from the file's buffer. This target reads
// arbitrary bytes both with it (by value, into a reused text, as a view, or skipping) and with a plain
// byte-by-byte reading of the same rules, and the tokens and positions must agree call for call.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/TokenReader.h"

namespace {
// The token rules, one ReadByte at a time.
std::string ReferenceToken(CFile& file, const SeparatorSet& separators, bool slashes) {
  const uint64_t length = file.GetLength();
  std::string token;
  unsigned char b = 0;
  for (;;) {
    if (!file.ReadByte(b) || file.GetPosition() == length) return token;
    while (slashes && b == '/') {
      unsigned char c = 0;
      if (!file.ReadByte(c) || file.GetPosition() == length) return token + '/';
      if (c == '/') return token;
      token += '/';
      b = c;
    }
    if (separators.Contains(b)) return token;
    token += static_cast<char>(b);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Three separator sets from the first bytes; the fourth set is empty.
  const SeparatorSet sets[] = {SeparatorSet{static_cast<char>(data[0])},
                               SeparatorSet{static_cast<char>(data[1]), '\n'},
                               SeparatorSet{static_cast<char>(data[2]), '/', ','}, SeparatorSet{}};
  const std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);
  CFile fast = CFile::FromMemory(bytes);
  CFile reference = CFile::FromMemory(bytes);
  size_t turn = 0;
  std::string reused;
  do {
    const SeparatorSet& set = sets[(turn + bytes.size()) % 4];
    const bool plain = ((turn / 4) + size) % 3 == 0;
    // By value, into a reused text, or skipped: the same bytes are consumed every way.
    const int way = static_cast<int>((turn + data[0]) % 4);
    std::string a;
    if (way == 0) {
      a = plain ? ReadPlainToken(fast, set) : ReadToken(fast, set);
    } else if (way == 1) {
      reused += "old text";
      plain ? ReadPlainToken(fast, set, reused) : ReadToken(fast, set, reused);
      a = reused;
    } else if (way == 2) {
      plain ? SkipPlainToken(fast, set) : SkipToken(fast, set);
    } else {
      a = std::string(plain ? ReadPlainTokenView(fast, set, reused) : ReadTokenView(fast, set, reused));
    }
    const std::string b = ReferenceToken(reference, set, !plain);
    if ((way != 2 && a != b) || fast.GetPosition() != reference.GetPosition()) __builtin_trap();
    ++turn;
  } while (fast.GetPosition() < fast.GetLength());
  return 0;
}
