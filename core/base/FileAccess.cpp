#include "core/base/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/NativePath.h"

bool OpenForReading(CFile& file, const std::string& path, std::string& failure) {
  errno = 0;
  if (file.OpenRead(path)) return true;
  int err = errno;
  std::error_code ec;
  const auto status = std::filesystem::status(NativePath(path), ec);
  const char* reason = err ? std::strerror(err) : "unknown reason";
  if (std::filesystem::is_directory(status)) reason = std::strerror(EISDIR);
  else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) reason = "not a plain file";
  failure = path + ": cannot be opened (" + reason + ")";
  return false;
}

bool MoveToEndForAppend(CFile& file) {
  // Read the whole file once to learn its last byte; the files are small reference lists.
  char buffer[64 * 1024];
  char last = '\n';
  for (;;) {
    const size_t n = file.Read(buffer, sizeof buffer);
    if (n == 0) break;
    last = buffer[n - 1];
  }
  file.SeekToEnd();
  return last == '\n';
}
