#pragma once
// The file object every read and write of the program goes through: 8-bit bytes, never translated,
// read through a buffer while the caller sees the position just behind the last byte it consumed.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/base/FileError.h"

// A hash of a file's content, for telling one content from another (not against an adversary): the
// bytes are fed in order, in pieces of any size, and taken eight at a time, so that a hash of tens of
// megabytes costs a few milliseconds; the same bytes give the same value however they were cut.
class CContentHash {
 public:
  void Add(const unsigned char* bytes, size_t count) {
    while (count > 0 && m_nPending > 0 && m_nPending < 8) {
      m_pending[m_nPending++] = *bytes++;
      --count;
      if (m_nPending == 8) {
        Mix(Word(m_pending));
        m_nPending = 0;
      }
    }
    for (; count >= 8; bytes += 8, count -= 8) Mix(Word(bytes));
    while (count-- > 0) m_pending[m_nPending++] = *bytes++;
  }
  // The value of the bytes fed so far (the last few, short of a word, included).
  uint64_t Value() const {
    uint64_t h = m_nHash;
    for (size_t i = 0; i < m_nPending; ++i) h = (h ^ m_pending[i]) * kPrime;
    return (h ^ m_nLength) * kPrime;
  }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  static uint64_t Word(const unsigned char* b) {
    uint64_t w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | b[i];
    return w;
  }
  void Mix(uint64_t word) {
    m_nHash = (m_nHash ^ word) * kPrime;
    m_nHash ^= m_nHash >> 29;
    m_nLength += 8;
  }
  uint64_t m_nHash = 1469598103934665603ull;
  uint64_t m_nLength = 0;  // bytes in whole words
  unsigned char m_pending[8] = {};
  size_t m_nPending = 0;
};

// An open file (on disk or in memory). Opening reports failure by its result; a failing read,
// write or close raises CFileError.
class CFile {
 public:
  // A closed file object.
  CFile() = default;
  // Closes the file if it is open; a failure here is swallowed (call Close to see it).
  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Moves the open file into a new object.
  CFile(CFile&& other) noexcept;
  // Moves the open file in, closing what this object held.
  CFile& operator=(CFile&& other) noexcept;

  // A read-only file backed by the given bytes (tests and fuzz targets use it).
  static CFile FromMemory(std::string bytes);

  // Opens an existing file read-only; false when it is missing or cannot be read.
  bool OpenRead(const std::string& path);
  // Creates a new file under the path and opens it for writing; the path must not exist yet (a
  // link there is not followed). Errors, this one's and later ones, name shownPath: the file a
  // person knows, when this one only stands in for it. Raises CFileError when it cannot.
  void CreateNew(const std::string& path, const std::string& shownPath);
  // Gives the file opened by CreateNew the permission bits (and, where allowed, the owner) of the
  // file under modelPath; raises CFileError when the bits cannot be set.
  void TakePermissionsOf(const std::string& modelPath);

  // Reads up to count bytes; returns how many were read (0 only at the end of the file). A read
  // that finds the end before the length taken at opening (the file shrank) makes the length the
  // end that was found, so that a reader looping up to the length stops there.
  size_t Read(void* buffer, size_t count);
  // Reads one byte; false at the end of the file. The token reader's fast path.
  bool ReadByte(unsigned char& byte) {
    if (m_nBufPos < m_nBufLen) {
      byte = m_buffer[m_nBufPos++];
      ++m_nPosition;
      return true;
    }
    return ReadByteSlow(byte);
  }
  // The bytes read ahead and not consumed yet (count of them set; none before the first read), so
  // that a reader can scan them in bulk.
  const unsigned char* BufferedBytes(size_t& count) const {
    count = m_nBufLen - m_nBufPos;
    return m_buffer.data() + m_nBufPos;
  }
  // Consumes count bytes of those BufferedBytes gave, exactly as count ReadByte calls would.
  void ConsumeBuffered(size_t count) {
    m_nBufPos += count;
    m_nPosition += count;
  }
  // Moves the position of a read-only file back to an earlier one, so that a reader can read a
  // stretch again; raises CFileError when the file cannot be positioned there.
  void SeekBack(uint64_t position);
  // Writes the bytes unchanged; raises CFileError when they cannot all be written.
  void Write(const void* data, size_t count);
  // Writes the bytes of a text unchanged.
  void Write(const std::string& text) { Write(text.data(), text.size()); }
  // The position just behind the last byte read or written.
  uint64_t GetPosition() const { return m_nPosition; }
  // The file's length in bytes: as taken at opening, or the real end once a read found it earlier.
  uint64_t GetLength() const { return m_nLength; }
  // The hash of every byte written since it was created.
  uint64_t WrittenHash() const { return m_writtenHash.Value(); }
  // The path it was opened or created with (empty for a file in memory).
  const std::string& Path() const { return m_strPath; }
  // Writes what is buffered and makes the system put the file's bytes on the disk; raises
  // CFileError when it cannot.
  void Sync();
  // Flushes and closes; raises CFileError when buffered bytes cannot be written. After it the file
  // can be opened again by path.
  void Close();

  // True when something exists under the path.
  static bool Exists(const std::string& path);

 private:
  enum class Mode { Closed, Read, Write };
  bool ReadByteSlow(unsigned char& byte);
  bool FillBuffer();
  void FlushWrites();
  [[noreturn]] void Fail(FileOp op) const;
  void Reset();

  std::FILE* m_pFile = nullptr;
  bool m_bMemory = false;
  Mode m_mode = Mode::Closed;
  std::string m_strPath;
  std::vector<unsigned char> m_buffer;  // read-ahead bytes, or the whole memory file
  size_t m_nBufPos = 0;
  size_t m_nBufLen = 0;
  std::vector<unsigned char> m_writeBuf;
  uint64_t m_nPosition = 0;
  uint64_t m_nLength = 0;
  CContentHash m_writtenHash;
};
