#include "core/base/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/base/FileAccess.h"
#include "core/base/FileHooks.h"
#include "core/base/NativePath.h"

const char* const TEMPORARY_FILE_SUFFIX = ".orlenta-new";
const char* const LOCK_FILE_SUFFIX = ".orlenta-lock";

namespace fs = std::filesystem;

namespace {
// More links in a row than this are taken for a loop, as the system itself does.
constexpr int kMaxLinks = 40;

std::string ErrnoText(int err) {
  return err ? std::strerror(err) : "unknown error";
}

#ifndef _WIN32
// The folder a file lies in, as a path that names it ("." for a bare file name). Windows asks
// nothing of the folder itself.
fs::path FolderOf(const std::string& path) {
  const fs::path folder = NativePath(path).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}
#endif

// True when the permission bits give the owner no right to write: such a file or folder is left
// alone also by a program that runs as root and could write it anyway.
bool WriteProtected(const fs::file_status& status) {
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Removes a file of ours (a temporary file); the fault seam may make it fail.
bool RemoveOurFile(const std::string& path, std::string& reason) {
  if (FileFaultInjected(FileOp::Delete)) {
    reason = "injected fault";
    return false;
  }
  std::error_code ec;
  fs::remove(NativePath(path), ec);
  if (ec) reason = ErrorCodeText(ec);
  return !ec;
}

// Why the file under target (links followed) may not be written, or empty when it may; exists
// tells whether a file is there.
std::string WriteRefusal(const std::string& target, bool& exists) {
  std::error_code ec;
  const fs::file_status status = fs::status(NativePath(target), ec);
  exists = fs::exists(status);
  if (exists) {
    if (fs::is_directory(status)) return ErrnoText(EISDIR);
    if (!fs::is_regular_file(status)) return REASON_NOT_A_PLAIN_FILE;
    if (WriteProtected(status)) return REASON_WRITE_PROTECTED;
#ifndef _WIN32
    if (::access(target.c_str(), W_OK) != 0) return ErrnoText(errno);
#endif
  }
#ifndef _WIN32
  // On Windows the read-only mark of a folder says nothing about its files; elsewhere a folder
  // that its owner may not write is left alone like a write-protected file.
  const fs::file_status folder = fs::status(FolderOf(target), ec);
  if (!ec && fs::is_directory(folder) && WriteProtected(folder)) return REASON_FOLDER_WRITE_PROTECTED;
#endif
  return std::string();
}

#ifndef _WIN32
// After the rename the folder's entry is put on the disk too; a failure here cannot undo the
// replacement and is not reported.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) != 0) {
    // Some file systems cannot sync a folder; the content itself is on the disk already.
  }
  ::close(fd);
}
#endif
}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(NativePath(current), ec);
    if (ec || !fs::is_symlink(status)) return current;
    fs::path target = fs::read_symlink(NativePath(current), ec);
    if (ec) throw CFileError(FileOp::Open, path, ErrorCodeText(ec));
    // A relative link is read from the link's own folder.
    if (target.is_relative()) target = NativePath(current).parent_path() / target;
    current = PathOf(target);
  }
  throw CFileError(FileOp::Open, path, ErrnoText(ELOOP));
}

std::string TemporaryPathOf(const std::string& path) {
  return FollowLinks(path) + TEMPORARY_FILE_SUFFIX;
}

CFileReplacement::CFileReplacement(const std::string& path)
    : m_strShown(path),
      m_strTarget(FollowLinks(path)),
      m_strTemporary(m_strTarget + TEMPORARY_FILE_SUFFIX),
      m_strLock(m_strTarget + LOCK_FILE_SUFFIX) {
  // Checked before the lock, so that a protected file is refused without a lock file beside it, and
  // again under it: a writer that held the lock may have made or replaced the file meanwhile (where
  // the replace call is not atomic the name is even missing for a moment).
  CheckWritable();
  Lock();
  try {
    CheckWritable();
    // Under the lock no other writer of ours runs: a file under the temporary name was left by one
    // that never finished, and goes.
    std::error_code ec;
    const fs::file_status left = fs::symlink_status(NativePath(m_strTemporary), ec);
    if (fs::exists(left)) {
      if (fs::is_directory(left) || (!fs::is_regular_file(left) && !fs::is_symlink(left))) {
        throw CFileError(
            FileOp::Create, m_strShown,
            "the name of its temporary file '" + m_strTemporary + "' is taken by a folder or a device");
      }
      std::string reason;
      if (!RemoveOurFile(m_strTemporary, reason)) {
        throw CFileError(
            FileOp::Delete, m_strShown,
            "the unfinished temporary file '" + m_strTemporary + "' cannot be removed (" + reason + ")");
      }
    }
    m_output.CreateNew(m_strTemporary, m_strShown);
    m_bTemporaryMade = true;
    if (m_bTargetExists) m_output.TakePermissionsOf(m_strTarget);
  } catch (...) {
    Abandon();
    throw;
  }
}

CFileReplacement::~CFileReplacement() {
  if (!m_bCommitted) Abandon();
}

void CFileReplacement::CheckWritable() {
  const std::string refusal = WriteRefusal(m_strTarget, m_bTargetExists);
  if (!refusal.empty()) throw CFileError(FileOp::Replace, m_strShown, refusal);
}

void CFileReplacement::Lock() {
  if (FileFaultInjected(FileOp::Lock)) throw CFileError(FileOp::Lock, m_strShown, "injected fault");
#ifdef _WIN32
  // Opened without any sharing, the lock file keeps every other writer out until it is closed, and
  // goes with the handle, also when the program is ended.
  const std::wstring lock = NativePath(m_strLock).wstring();
  HANDLE handle = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD err = GetLastError();
    if (err == ERROR_SHARING_VIOLATION) throw CFileError(FileOp::Lock, m_strShown, REASON_WRITER_BUSY);
    throw CFileError(FileOp::Lock, m_strShown, WindowsErrorText(err) + " (lock file '" + m_strLock + "')");
  }
  m_hLock = handle;
#else
  // flock() ends with the process, so a killed writer never leaves a lock that is still held.
  for (int attempt = 0;; ++attempt) {
    const int fd = ::open(m_strLock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      throw CFileError(FileOp::Lock, m_strShown, ErrnoText(errno) + " (lock file '" + m_strLock + "')");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) throw CFileError(FileOp::Lock, m_strShown, REASON_WRITER_BUSY);
      throw CFileError(FileOp::Lock, m_strShown, ErrnoText(err) + " (lock file '" + m_strLock + "')");
    }
    // A writer that finished between our open and our lock has removed the file we locked; that
    // lock guards nothing, and the lock file is made anew.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::lstat(m_strLock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      m_nLock = fd;
      return;
    }
    ::close(fd);
    if (attempt == 100) throw CFileError(FileOp::Lock, m_strShown, REASON_WRITER_BUSY);
  }
#endif
}

void CFileReplacement::Unlock() noexcept {
#ifdef _WIN32
  if (m_hLock) CloseHandle(static_cast<HANDLE>(m_hLock));
  m_hLock = nullptr;
#else
  if (m_nLock < 0) return;
  // Removed while still held, so that no other writer can lock the name we are about to let go.
  ::unlink(m_strLock.c_str());
  ::close(m_nLock);
  m_nLock = -1;
#endif
}

void CFileReplacement::Abandon() noexcept {
  try {
    m_output.Close();
  } catch (const CFileError&) {
    // The content is thrown away; how its file closes does not matter any more.
  }
  if (m_bTemporaryMade) {
    std::string reason;
    // Should even this fail, the temporary file is replaced by the next write of the file.
    RemoveOurFile(m_strTemporary, reason);
    m_bTemporaryMade = false;
  }
  Unlock();
}

void CFileReplacement::Commit() {
  m_output.Sync();
  m_output.Close();
  if (FileFaultInjected(FileOp::Replace)) throw CFileError(FileOp::Replace, m_strShown, "injected fault");
#ifdef _WIN32
  // By full names: ReplaceFileW of wine refuses names relative to the working folder.
  std::error_code ec;
  const std::wstring from = fs::absolute(NativePath(m_strTemporary), ec).wstring();
  const std::wstring to = fs::absolute(NativePath(m_strTarget), ec).wstring();
  const BOOL replaced = m_bTargetExists ? ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                        : MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
  if (!replaced) {
    throw CFileError(FileOp::Replace, m_strShown,
                     WindowsErrorText(GetLastError()) + " (putting '" + m_strTemporary + "' in its place)");
  }
#else
  if (::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0) {
    throw CFileError(FileOp::Replace, m_strShown,
                     ErrnoText(errno) + " (putting '" + m_strTemporary + "' in its place)");
  }
  SyncFolder(FolderOf(m_strTarget));
#endif
  m_bTemporaryMade = false;
  m_bCommitted = true;
  Unlock();
}

void ReplaceFileContent(const std::string& path, const std::string& content) {
  CFileReplacement file(path);
  file.Output().Write(content);
  file.Commit();
}

bool AppendLinesToFile(const std::string& path, const std::string& lines) {
  CFileReplacement file(path);
  if (!file.TargetExists()) return false;
  bool atLineStart = true;
  if (!CopyFileBytes(file.TargetPath(), file.Output(), atLineStart)) {
    throw CFileError(FileOp::Open, path, OpenFailureReason(file.TargetPath()));
  }
  if (!atLineStart) file.Output().Write("\r\n");
  file.Output().Write(lines);
  file.Commit();
  return true;
}

bool CanReplaceFile(const std::string& path) {
  std::string target;
  try {
    target = FollowLinks(path);
  } catch (const CFileError&) {
    return false;
  }
  bool exists = false;
  if (!WriteRefusal(target, exists).empty() || !exists) return false;
  CFile probe;
  if (!probe.OpenRead(target)) return false;
  probe.Close();
  return true;
}
