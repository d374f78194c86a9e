/*
 * Runs a file through two byte buffers on top of a C stream: reads are served from m_buffer, which
 * FillBuffer refills, and writes gather in m_writeBuf until FlushWrites hands them to the stream.
 * m_nPosition counts bytes consumed or accepted, so it can differ from the stream's own offset
 * while a buffer holds bytes. OpenRead and CreateNew first Close what was held, which leaves
 * buffers and counters clean for the new file. A write error may surface only in a later Write,
 * Sync or Close, so a writer must call Close itself to learn of it.
 */
#include "core/base/File.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/base/FileHooks.h"
#include "core/base/NativePath.h"

namespace {
constexpr size_t kReadAhead = 64 * 1024;
constexpr size_t kWriteBuffer = 64 * 1024;

// The 64-bit calls are needed because the offset of plain fseek is a long, which has 32 bits on
// Windows.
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

std::string ErrnoText(int err) {
  return err ? std::strerror(err) : "unknown error";
}

std::filesystem::path ToPath(const std::string& path) {
  return NativePath(path);
}
}  // namespace

CFile::~CFile() {
  try {
    Close();
  } catch (const CFileError&) {
    // A destructor cannot report; callers that care call Close themselves.
  }
}

CFile::CFile(CFile&& other) noexcept {
  *this = std::move(other);
}

CFile& CFile::operator=(CFile&& other) noexcept {
  if (this != &other) {
    // The operator is noexcept, so an error escaping from here would end the program.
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
    m_writtenHash = other.m_writtenHash;
    m_nLength = other.m_nLength;
    // The source must end up closed, or its destructor would close the same stream a second time.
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
  m_writtenHash = CContentHash();
}

// The whole content becomes the read-ahead buffer and m_pFile stays null. FillBuffer refuses to
// refill a memory file, so the end of the buffer is the end of the file.
CFile CFile::FromMemory(std::string bytes) {
  CFile file;
  file.m_bMemory = true;
  file.m_mode = Mode::Read;
  file.m_buffer.assign(bytes.begin(), bytes.end());
  file.m_nBufLen = file.m_buffer.size();
  file.m_nLength = file.m_buffer.size();
  return file;
}

bool CFile::OpenRead(const std::string& path) {
  Close();
  if (FileFaultInjected(FileOp::Open)) return false;
  // Only plain files are opened: a folder, a device or a pipe has no length to read up to, and a
  // loader reading one would never reach its end.
  std::error_code ec;
  const auto status = std::filesystem::status(ToPath(path), ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    // No system open has failed at this point, so errno is set by hand for callers that turn it
    // into a reason.
    errno = std::filesystem::is_directory(status) ? EISDIR : ENODEV;
    return false;
  }
  std::FILE* f = OpenNativeFile(path, "rb");
  if (!f) return false;
  // The length is taken once, here; bytes appended later do not change it, though Read still
  // returns them.
  if (Seek64(f, 0, SEEK_END) != 0) {
    std::fclose(f);
    return false;
  }
  m_nLength = Tell64(f);
  Seek64(f, 0, SEEK_SET);
  m_pFile = f;
  m_mode = Mode::Read;
  m_strPath = path;
  m_nPosition = 0;
  return true;
}

void CFile::CreateNew(const std::string& path, const std::string& shownPath) {
  Close();
  if (FileFaultInjected(FileOp::Create)) throw CFileError(FileOp::Create, shownPath, "injected fault");
#ifdef _WIN32
  int fd = -1;
  const errno_t rc =
      _wsopen_s(&fd, ToPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (rc != 0) throw CFileError(FileOp::Create, shownPath, ErrnoText(rc));
#else
  // The bits 0666 less the user's umask, as for any new file; TakePermissionsOf may change them.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw CFileError(FileOp::Create, shownPath, ErrnoText(errno));
#endif
  const bool injected = FileFaultInjected(FileOp::Open);
#ifdef _WIN32
  std::FILE* f = injected ? nullptr : _fdopen(fd, "wb");
#else
  std::FILE* f = injected ? nullptr : ::fdopen(fd, "wb");
#endif
  if (!f) {
    // Closing and removing may overwrite errno, so it is kept first.
    const int err = errno;
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
    std::error_code ec;
    // The empty file was created just above; left behind, it would make the next CreateNew on this
    // path fail.
    std::filesystem::remove(ToPath(path), ec);
    throw CFileError(FileOp::Open, shownPath, injected ? "injected fault" : ErrnoText(err));
  }
  m_pFile = f;
  m_mode = Mode::Write;
  m_strPath = shownPath;
  m_nPosition = m_nLength = 0;
}

void CFile::TakePermissionsOf(const std::string& modelPath) {
  if (m_bMemory || !m_pFile || m_mode != Mode::Write) return;
#ifndef _WIN32
  struct stat model {};
  if (::stat(modelPath.c_str(), &model) != 0) Fail(FileOp::Write);
  const int fd = fileno(m_pFile);
  struct stat own {};
  // The owner first: changing it clears the set-user and set-group bits that the mode then sets.
  // Only root may give a file away; for everyone else the file stays theirs.
  if (::fstat(fd, &own) == 0 && (own.st_uid != model.st_uid || own.st_gid != model.st_gid) &&
      ::fchown(fd, model.st_uid, model.st_gid) != 0) {
    // Not allowed: the new content belongs to whoever writes it, as a copy would.
  }
  // The mask drops the file-type bits: a regular file's 0100644 becomes 0644.
  if (::fchmod(fd, model.st_mode & 07777) != 0) Fail(FileOp::Write);
#else
  // The replace call of Windows carries the old file's attributes and security over itself.
  (void)modelPath;
#endif
}

// Reads errno, so it must follow the failed call before anything else can change it.
[[noreturn]] void CFile::Fail(FileOp op) const {
  throw CFileError(op, m_strPath, ErrnoText(errno));
}

void CFile::FlushWrites() {
  if (m_writeBuf.empty()) return;
  const size_t n = std::fwrite(m_writeBuf.data(), 1, m_writeBuf.size(), m_pFile);
  const bool ok = n == m_writeBuf.size() && std::fflush(m_pFile) == 0;
  // Cleared on failure too, so a later Close does not write the same bytes again; part of them may
  // already be in the file.
  m_writeBuf.clear();
  if (!ok) Fail(FileOp::Write);
}

// The order matters: m_writeBuf goes to the stream, the stream to the system, and only then can
// the system be told to put the bytes on the disk. A file not open for writing is left alone
// without an error.
void CFile::Sync() {
  if (m_bMemory || !m_pFile || m_mode != Mode::Write) return;
  FlushWrites();
  if (std::fflush(m_pFile) != 0) Fail(FileOp::Write);
  if (FileFaultInjected(FileOp::Sync)) throw CFileError(FileOp::Sync, m_strPath, "injected fault");
#ifdef _WIN32
  if (_commit(_fileno(m_pFile)) != 0) Fail(FileOp::Sync);
#else
  if (::fsync(fileno(m_pFile)) != 0) Fail(FileOp::Sync);
#endif
}

void CFile::SeekBack(uint64_t position) {
  if (position > m_nPosition || m_mode != Mode::Read) {
    throw CFileError(FileOp::Read, m_strPath, "cannot move back there");
  }
  // The buffer begins at file offset m_nPosition - m_nBufPos. After 70000 bytes read from disk in
  // full chunks, m_nBufPos is 4464: going back to 66000 is 4000 bytes and stays in the buffer,
  // going back to 0 needs a real seek.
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

// Overwrites the buffer, so it may be called only when all of it has been consumed. False means
// the end of the file, and is also the answer for a memory file, a closed one or one open for
// writing.
bool CFile::FillBuffer() {
  if (m_bMemory || !m_pFile || m_mode == Mode::Write) return false;
  FlushWrites();
  if (FileFaultInjected(FileOp::Read)) throw CFileError(FileOp::Read, m_strPath, "injected fault");
  m_buffer.resize(kReadAhead);
  const size_t n = std::fread(m_buffer.data(), 1, m_buffer.size(), m_pFile);
  if (n == 0 && std::ferror(m_pFile)) Fail(FileOp::Read);
  m_nBufPos = 0;
  m_nBufLen = n;
  // The real end came before the length taken at opening: the file shrank while it was read.
  if (n == 0 && m_nPosition < m_nLength) m_nLength = m_nPosition;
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
  // One request may span several refills: 100000 bytes can take 65536 from one chunk and 34464
  // from the next.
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
  if (m_bMemory || !m_pFile || m_mode != Mode::Write) {
    throw CFileError(FileOp::Write, m_strPath, "file not open for writing");
  }
  if (FileFaultInjected(FileOp::Write)) throw CFileError(FileOp::Write, m_strPath, "injected fault");
  // Fewer than count only under an injected limit. With 10 bytes left, a Write of 16 buffers,
  // hashes and flushes 10 and then throws, leaving a partial file as a full disk would.
  const uint64_t allowed = FileWritableBytes(count);
  const auto* bytes = static_cast<const unsigned char*>(data);
  m_writeBuf.insert(m_writeBuf.end(), bytes, bytes + allowed);
  m_writtenHash.Add(bytes, static_cast<size_t>(allowed));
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
  // Copied because Reset clears m_strPath before the errors below are built.
  const std::string path = m_strPath;
  int flushErr = 0;
  try {
    FlushWrites();
  } catch (const CFileError&) {
    // Never 0 after a failed flush, since 0 means success below.
    flushErr = errno ? errno : EIO;
  }
  const bool injected = m_mode == Mode::Write && FileFaultInjected(FileOp::Close);
  // Runs even after a failed flush, so the handle is released and the object ends closed whichever
  // error is thrown. The flush error goes first, as it means lost bytes.
  const int closeRc = std::fclose(f);
  const int closeErr = errno;
  Reset();
  if (flushErr) throw CFileError(FileOp::Write, path, ErrnoText(flushErr));
  if (injected) throw CFileError(FileOp::Close, path, "injected fault");
  if (closeRc != 0) throw CFileError(FileOp::Close, path, ErrnoText(closeErr));
}

// Looks at a link itself, so a link whose target is gone still counts as existing, just as
// CreateNew would refuse its path.
bool CFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ToPath(path), ec));
}
