#include "core/base/TokenReader.h"

namespace {
// Where the bytes of a token go: into a text, or nowhere for a dropped field.
class CTokenSink {
 public:
  explicit CTokenSink(std::string* token) : m_pToken(token) {}
  void Append(const unsigned char* bytes, size_t count) {
    if (m_pToken) m_pToken->append(reinterpret_cast<const char*>(bytes), count);
  }
  void Add(unsigned char byte) {
    if (m_pToken) *m_pToken += static_cast<char>(byte);
  }

 private:
  std::string* m_pToken;
};
}  // namespace

// Runs of ordinary bytes are still taken from the buffer in one piece (a long token may span
// several refills); a slash, the file's last byte and an empty buffer go byte by byte.
void token_reader_detail::ReadByBytes(CFile& file, const SeparatorSet& separators, bool slashes,
                                      std::string* token) {
  CTokenSink sink(token);
  const uint64_t length = file.GetLength();
  for (;;) {
    size_t count = 0;
    const unsigned char* bytes = file.BufferedBytes(count);
    const uint64_t position = file.GetPosition();
    if (count != 0 && position + 1 < length) {
      if (count > length - 1 - position) count = static_cast<size_t>(length - 1 - position);
      const size_t n = token_reader_detail::OrdinaryRun(bytes, count, separators, slashes);
      sink.Append(bytes, n);
      if (n < count && !(slashes && bytes[n] == '/')) {
        file.ConsumeBuffered(n + 1);
        return;
      }
      file.ConsumeBuffered(n);
      if (n == count) continue;
    }
    // Byte by byte: read b; the last byte of the file ends the token without joining it.
    unsigned char b = 0;
    if (!file.ReadByte(b) || file.GetPosition() == length) return;
    // The first slash is never compared with the separators; a second one ends the token.
    while (slashes && b == '/') {
      unsigned char c = 0;
      if (!file.ReadByte(c) || file.GetPosition() == length) {
        sink.Add('/');
        return;
      }
      if (c == '/') return;
      sink.Add('/');
      b = c;
    }
    if (separators.Contains(b)) return;
    sink.Add(b);
  }
}

std::string ReadToken(CFile& file, const SeparatorSet& separators) {
  std::string token;
  ReadToken(file, separators, token);
  return token;
}

std::string ReadPlainToken(CFile& file, const SeparatorSet& separators) {
  std::string token;
  ReadPlainToken(file, separators, token);
  return token;
}

void StripCharacters(std::string& text, const SeparatorSet& characters) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (!characters.Contains(static_cast<unsigned char>(c))) kept += c;
  }
  text = std::move(kept);
}
