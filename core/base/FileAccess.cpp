#include "core/base/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/NativePath.h"

std::string OpenFailureReason(const std::string& path) {
  const int err = errno;
  std::error_code ec;
  const auto status = std::filesystem::status(NativePath(path), ec);
  if (std::filesystem::is_directory(status)) return std::strerror(EISDIR);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return REASON_NOT_A_PLAIN_FILE;
  return err ? std::strerror(err) : "unknown reason";
}

bool OpenForReading(CFile& file, const std::string& path, std::string& failure) {
  errno = 0;
  if (file.OpenRead(path)) return true;
  failure = path + ": cannot be opened (" + OpenFailureReason(path) + ")";
  return false;
}

bool CopyFileBytes(const std::string& path, CFile& output, bool& atLineStart) {
  CFile in;
  errno = 0;
  if (!in.OpenRead(path)) return false;
  std::vector<char> buffer(64 * 1024);
  atLineStart = true;
  for (;;) {
    const size_t n = in.Read(buffer.data(), buffer.size());
    if (n == 0) break;
    output.Write(buffer.data(), n);
    // Every data file is read line by line, and a CR alone ends a line as an LF does.
    atLineStart = buffer[n - 1] == '\n' || buffer[n - 1] == '\r';
  }
  in.Close();
  return true;
}
