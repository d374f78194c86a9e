// Helpers the reference-data loaders share: opening with a reason, and appending at a line start.

#include "refdata/Loaders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "startup/TextUtil.h"

bool OpenForReading(CFile& file, const std::string& path, std::string& failure) {
  errno = 0;
  if (file.OpenRead(path)) return true;
  int err = errno;
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::path(path), ec)) err = EISDIR;
  failure = path + ": cannot be opened (" + (err ? std::strerror(err) : "unknown reason") + ")";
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

std::string FormatAircraftLine(int number, int cruiseSpeed, const std::string& title) {
  return "AC#" + IntToText(number) + "," + IntToText(cruiseSpeed) + ",\"" + title + "\"\r\n";
}

std::string FormatTimeZoneRecord(const std::string& code, int offset) {
  return code + "," + IntToText(offset) + "\r\n";
}
