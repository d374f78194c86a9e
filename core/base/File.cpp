#include "core/base/File.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/FileFaults.h"
#include "core/base/NativePath.h"

namespace {
constexpr size_t kReadAhead = 64 * 1024;
constexpr size_t kWriteBuffer = 64 * 1024;

int Seek64(std::FILE* f, uint64_t offset, int whence) {
#ifdef _WIN32
  return _fseeki64(f, static_cast<__int64>(offset), whence);
#else
  return fseeko(f, static_cast<off_t>(offset), whence);
#endif
}

uint64_t Tell64(std::FILE* f) {
#ifdef _WIN32
  return static_cast<uint64_t>(_ftelli64(f));
#else
  return static_cast<uint64_t>(ftello(f));
#endif
}

std::string ErrnoText(int err) { return err ? std::strerror(err) : "unknown error"; }

std::filesystem::path ToPath(const std::string& path) { return NativePath(path); }
}  // namespace

CFile::~CFile() {
  try {
    Close();
  } catch (const CFileError&) {
    // A destructor cannot report; callers that care call Close themselves.
  }
}

CFile::CFile(CFile&& other) noexcept { *this = std::move(other); }

CFile& CFile::operator=(CFile&& other) noexcept {
  if (this != &other) {
    try {
      Close();
    } catch (const CFileError&) {
    }
    m_pFile = other.m_pFile;
    m_bMemory = other.m_bMemory;
    m_mode = other.m_mode;
    m_strPath = std::move(other.m_strPath);
    m_buffer = std::move(other.m_buffer);
    m_nBufPos = other.m_nBufPos;
    m_nBufLen = other.m_nBufLen;
    m_writeBuf = std::move(other.m_writeBuf);
    m_nPosition = other.m_nPosition;
    m_nLength = other.m_nLength;
    other.m_pFile = nullptr;
    other.Reset();
  }
  return *this;
}

void CFile::Reset() {
  m_pFile = nullptr;
  m_bMemory = false;
  m_mode = Mode::Closed;
  m_strPath.clear();
  m_buffer.clear();
  m_nBufPos = m_nBufLen = 0;
  m_writeBuf.clear();
  m_nPosition = m_nLength = 0;
}

CFile CFile::FromMemory(std::string bytes) {
  CFile file;
  file.m_bMemory = true;
  file.m_mode = Mode::Read;
  file.m_buffer.assign(bytes.begin(), bytes.end());
  file.m_nBufLen = file.m_buffer.size();
  file.m_nLength = file.m_buffer.size();
  return file;
}

bool CFile::Open(const std::string& path, Mode mode) {
  Close();
  if (CFileFaults::ShouldFail(FileOp::Open)) return false;
  // Only plain files are opened: a folder, a device or a pipe has no length to read up to, and a
  // loader reading one would never reach its end.
  std::error_code ec;
  const auto status = std::filesystem::status(ToPath(path), ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    errno = std::filesystem::is_directory(status) ? EISDIR : ENODEV;
    return false;
  }
  const char* how = mode == Mode::Read ? "rb" : "r+b";
  std::FILE* f = OpenNativeFile(path, how);
  if (!f) return false;
  if (Seek64(f, 0, SEEK_END) != 0) {
    std::fclose(f);
    return false;
  }
  m_nLength = Tell64(f);
  Seek64(f, 0, SEEK_SET);
  m_pFile = f;
  m_mode = mode;
  m_strPath = path;
  m_nPosition = 0;
  return true;
}

bool CFile::OpenRead(const std::string& path) { return Open(path, Mode::Read); }
bool CFile::OpenWrite(const std::string& path) { return Open(path, Mode::Write); }
bool CFile::OpenReadWrite(const std::string& path) { return Open(path, Mode::ReadWrite); }

void CFile::Create(const std::string& path) {
  if (CFileFaults::ShouldFail(FileOp::Create)) throw CFileError(FileOp::Create, path, "injected fault");
  std::FILE* f = OpenNativeFile(path, "wb");
  if (!f) throw CFileError(FileOp::Create, path, ErrnoText(errno));
  if (std::fclose(f) != 0) throw CFileError(FileOp::Create, path, ErrnoText(errno));
}

[[noreturn]] void CFile::Fail(FileOp op) const { throw CFileError(op, m_strPath, ErrnoText(errno)); }

void CFile::DropReadBuffer() {
  if (m_bMemory || m_nBufLen == m_nBufPos) {
    if (!m_bMemory) m_nBufPos = m_nBufLen = 0;
    return;
  }
  // The OS position is ahead of ours by the unread bytes; bring it back.
  m_nBufPos = m_nBufLen = 0;
  if (Seek64(m_pFile, m_nPosition, SEEK_SET) != 0) Fail(FileOp::Read);
}

void CFile::FlushWrites() {
  if (m_writeBuf.empty()) return;
  const size_t n = std::fwrite(m_writeBuf.data(), 1, m_writeBuf.size(), m_pFile);
  const bool ok = n == m_writeBuf.size() && std::fflush(m_pFile) == 0;
  m_writeBuf.clear();
  if (!ok) Fail(FileOp::Write);
}

void CFile::SeekToEnd() {
  if (m_bMemory) {
    m_nBufPos = m_nBufLen;
    m_nPosition = m_nLength;
    return;
  }
  FlushWrites();
  m_nBufPos = m_nBufLen = 0;
  if (Seek64(m_pFile, 0, SEEK_END) != 0) Fail(FileOp::Read);
  m_nPosition = m_nLength = Tell64(m_pFile);
}

void CFile::SeekBack(uint64_t position) {
  if (position > m_nPosition || m_mode != Mode::Read) {
    throw CFileError(FileOp::Read, m_strPath, "cannot move back there");
  }
  const uint64_t back = m_nPosition - position;
  // Still in the read-ahead buffer (always so for a memory file): no request reaches the file.
  if (back <= m_nBufPos) {
    m_nBufPos -= static_cast<size_t>(back);
    m_nPosition = position;
    return;
  }
  if (Seek64(m_pFile, position, SEEK_SET) != 0) Fail(FileOp::Read);
  m_nBufPos = m_nBufLen = 0;
  m_nPosition = position;
}

bool CFile::FillBuffer() {
  if (m_bMemory || !m_pFile || m_mode == Mode::Write) return false;
  FlushWrites();
  if (CFileFaults::ShouldFail(FileOp::Read)) throw CFileError(FileOp::Read, m_strPath, "injected fault");
  m_buffer.resize(kReadAhead);
  const size_t n = std::fread(m_buffer.data(), 1, m_buffer.size(), m_pFile);
  if (n == 0 && std::ferror(m_pFile)) Fail(FileOp::Read);
  m_nBufPos = 0;
  m_nBufLen = n;
  return n > 0;
}

bool CFile::ReadByteSlow(unsigned char& byte) {
  if (!FillBuffer()) return false;
  byte = m_buffer[m_nBufPos++];
  ++m_nPosition;
  return true;
}

size_t CFile::Read(void* buffer, size_t count) {
  auto* out = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  while (done < count) {
    if (m_nBufPos == m_nBufLen && !FillBuffer()) break;
    size_t take = m_nBufLen - m_nBufPos;
    if (take > count - done) take = count - done;
    std::memcpy(out + done, m_buffer.data() + m_nBufPos, take);
    m_nBufPos += take;
    m_nPosition += take;
    done += take;
  }
  return done;
}

void CFile::Write(const void* data, size_t count) {
  if (m_bMemory || !m_pFile || m_mode == Mode::Read) throw CFileError(FileOp::Write, m_strPath, "file not open for writing");
  if (CFileFaults::ShouldFail(FileOp::Write)) throw CFileError(FileOp::Write, m_strPath, "injected fault");
  DropReadBuffer();
  const uint64_t allowed = CFileFaults::WritableBytes(count);
  const auto* bytes = static_cast<const unsigned char*>(data);
  m_writeBuf.insert(m_writeBuf.end(), bytes, bytes + allowed);
  m_nPosition += allowed;
  if (m_nPosition > m_nLength) m_nLength = m_nPosition;
  if (allowed < count) {
    FlushWrites();
    throw CFileError(FileOp::Write, m_strPath, "No space left on device (injected fault)");
  }
  if (m_writeBuf.size() >= kWriteBuffer) FlushWrites();
}

void CFile::Close() {
  if (m_bMemory) {
    Reset();
    return;
  }
  if (!m_pFile) return;
  std::FILE* f = m_pFile;
  const std::string path = m_strPath;
  int flushErr = 0;
  try {
    FlushWrites();
  } catch (const CFileError&) {
    flushErr = errno ? errno : EIO;
  }
  const bool injected = m_mode != Mode::Read && CFileFaults::ShouldFail(FileOp::Close);
  const int closeRc = std::fclose(f);
  const int closeErr = errno;
  Reset();
  if (flushErr) throw CFileError(FileOp::Write, path, ErrnoText(flushErr));
  if (injected) throw CFileError(FileOp::Close, path, "injected fault");
  if (closeRc != 0) throw CFileError(FileOp::Close, path, ErrnoText(closeErr));
}

bool CFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ToPath(path), ec));
}

void CFile::Rename(const std::string& oldPath, const std::string& newPath) {
  if (CFileFaults::ShouldFail(FileOp::Rename)) throw CFileError(FileOp::Rename, oldPath, "injected fault");
  if (Exists(newPath)) throw CFileError(FileOp::Rename, oldPath, "'" + newPath + "' already exists");
  std::error_code ec;
  std::filesystem::rename(ToPath(oldPath), ToPath(newPath), ec);
  if (ec) throw CFileError(FileOp::Rename, oldPath, ec.message());
}

void CFile::Remove(const std::string& path) {
  if (CFileFaults::ShouldFail(FileOp::Delete)) throw CFileError(FileOp::Delete, path, "injected fault");
  std::error_code ec;
  if (!std::filesystem::remove(ToPath(path), ec)) {
    throw CFileError(FileOp::Delete, path, ec ? ec.message() : "No such file or directory");
  }
}

void CFile::Replace(const std::string& newFile, const std::string& target) {
  if (CFileFaults::ShouldFail(FileOp::Replace)) throw CFileError(FileOp::Replace, target, "injected fault");
  std::error_code ec;
  const auto status = std::filesystem::status(ToPath(target), ec);
  if (!ec && std::filesystem::exists(status)) {
    using std::filesystem::perms;
    if ((status.permissions() & perms::owner_write) == perms::none) {
      throw CFileError(FileOp::Replace, target, "the file is write-protected");
    }
  }
  ec.clear();
  std::filesystem::rename(ToPath(newFile), ToPath(target), ec);
  if (ec) throw CFileError(FileOp::Replace, target, ec.message());
}
