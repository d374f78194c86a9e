#pragma once
// What orlenta-cli prints comes partly from files (cell texts, titles, names): a control character
// in one (an escape sequence, a backspace) must not reach the terminal as a command. Every byte
// below 0x20 other than the line feed and the tab, and DEL, is printed as \xHH instead.

#include <ostream>
#include <streambuf>
#include <string>

class CEscapingBuf : public std::streambuf {
 public:
  explicit CEscapingBuf(std::streambuf* target) : m_pTarget(target) {}

  // The escaped form of the text (for tests and for texts printed elsewhere).
  static std::string Escaped(const std::string& text);
  // True once a write to the target came short (a full disk or a closed pipe).
  bool Failed() const { return m_bFailed; }
  // The buffer the escaped bytes go to.
  std::streambuf* Target() const { return m_pTarget; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  static bool IsEscaped(unsigned char c) { return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F; }
  bool Put(const char* s, std::streamsize n);

  std::streambuf* m_pTarget;
  bool m_bFailed = false;
};

// Puts an escaping buffer in front of a stream's for as long as it lives.
class CEscapedStream {
 public:
  explicit CEscapedStream(std::ostream& stream) : m_stream(stream), m_buf(stream.rdbuf()) {
    m_stream.rdbuf(&m_buf);
  }
  ~CEscapedStream() {
    m_stream.flush();
    m_stream.rdbuf(m_buf.Target());
  }
  CEscapedStream(const CEscapedStream&) = delete;
  CEscapedStream& operator=(const CEscapedStream&) = delete;
  bool Failed() const { return m_buf.Failed(); }

 private:
  std::ostream& m_stream;
  CEscapingBuf m_buf;
};
