#pragma once
// The file object every read and write of the program goes through: 8-bit bytes, never translated,
// read through a buffer while the caller sees the position just behind the last byte it consumed.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/base/FileError.h"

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
  // Opens an existing file write-only at position 0 (nothing is truncated); false on failure.
  bool OpenWrite(const std::string& path);
  // Opens an existing file for reading and writing at position 0; never creates the file.
  bool OpenReadWrite(const std::string& path);
  // Creates the file, or empties an existing one; raises CFileError when it cannot. The file is not
  // left open: callers open it again for writing.
  static void Create(const std::string& path);

  // Moves the position to the end of the file, so that the next write appends.
  void SeekToEnd();
  // Reads up to count bytes; returns how many were read (0 only at the end of the file).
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
  // The file's length in bytes.
  uint64_t GetLength() const { return m_nLength; }
  // Flushes and closes; raises CFileError when buffered bytes cannot be written. After it the file
  // can be opened again by path.
  void Close();

  // True when something exists under the path.
  static bool Exists(const std::string& path);
  // Gives the file the new path; raises CFileError when it cannot, also when the new path already
  // exists (an existing file is never replaced by a rename).
  static void Rename(const std::string& oldPath, const std::string& newPath);
  // Removes the file; raises CFileError when it cannot.
  static void Remove(const std::string& path);
  // Puts a complete new file in the place of an existing one in one step; raises CFileError when
  // it cannot, also when the existing file is write-protected (it then stays as it was).
  static void Replace(const std::string& newFile, const std::string& target);

 private:
  enum class Mode { Closed, Read, Write, ReadWrite };
  bool Open(const std::string& path, Mode mode);
  bool ReadByteSlow(unsigned char& byte);
  bool FillBuffer();
  void FlushWrites();
  void DropReadBuffer();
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
};
