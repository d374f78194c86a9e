#include "core/base/LineEdits.h"

#include "core/base/File.h"

namespace {
// Collects output bytes and writes them in large pieces.
class CBufferedOutput {
 public:
  explicit CBufferedOutput(CFile& file) : m_file(file) {}
  ~CBufferedOutput() = default;
  void Put(char c) {
    m_buffer += c;
    if (m_buffer.size() >= 1 << 16) Flush();
  }
  void Put(const std::string& text) {
    m_buffer += text;
    if (m_buffer.size() >= 1 << 16) Flush();
  }
  void Flush() {
    if (!m_buffer.empty()) m_file.Write(m_buffer);
    m_buffer.clear();
  }

 private:
  CFile& m_file;
  std::string m_buffer;
};
}  // namespace

int64_t CopyWithLineEdits(CFile& input, CFile& output, const LineEdits& edits, const std::string& added) {
  CBufferedOutput out(output);
  int64_t line = 0;         // the number of the line being copied (0 before the first byte)
  bool atLineStart = true;  // the next byte begins a line
  bool pendingCr = false;   // a CR ended the line; an LF right after it belongs to that end
  const std::optional<std::string>* edit = nullptr;  // the edit of the current line, if any
  unsigned char c = 0;
  while (input.ReadByte(c)) {
    if (pendingCr) {
      pendingCr = false;
      if (c == '\n') {
        if (!edit || edit->has_value()) out.Put('\n');
        continue;
      }
    }
    if (atLineStart) {
      atLineStart = false;
      ++line;
      const auto it = edits.find(line);
      edit = it == edits.end() ? nullptr : &it->second;
      if (edit && edit->has_value()) out.Put(**edit);
    }
    const bool end = c == '\n' || c == '\r';
    if (!edit || (end && edit->has_value())) out.Put(static_cast<char>(c));
    if (end) {
      atLineStart = true;
      pendingCr = c == '\r';
    }
  }
  if (!added.empty()) {
    if (!atLineStart) out.Put("\r\n");
    out.Put(added);
  }
  out.Flush();
  return line;
}
