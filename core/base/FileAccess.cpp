#include "core/base/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/base/FileError.h"
#include "core/base/NativePath.h"
#include "core/base/Texts.h"

std::string OpenFailureReason(const std::string& path) {
  const int err = errno;
  std::error_code ec;
  const auto status = std::filesystem::status(NativePath(path), ec);
  if (std::filesystem::is_directory(status)) return std::strerror(EISDIR);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return REASON_NOT_A_PLAIN_FILE;
  return err ? std::strerror(err) : "unknown reason";
}

bool OpenForReading(CFile& file, const std::string& path, std::string& failure, bool* opened) {
  errno = 0;
  if (opened) *opened = false;
  if (!file.OpenRead(path)) {
    failure = Txt("Startup", "%1: не удается открыть (%2)")
                  .Arg(PathText(path))
                  .Arg(ReasonText(OpenFailureReason(path)));
    return false;
  }
  if (opened) *opened = true;
  try {
    RefuseWideText(file);
  } catch (const CFileError& error) {
    file.Close();
    failure =
        Txt("Startup", "%1: не удается прочитать (%2)").Arg(PathText(path)).Arg(ReasonText(error.Reason()));
    return false;
  }
  return true;
}

namespace {
// True when, among the first bytes, those at the positions of one character's high bytes are NUL
// (every one of them) and its low byte is not NUL, in most characters: text of a wide encoding
// whose characters are mostly ASCII or Latin. width is 2 or 4; low the low byte's place in it.
bool LooksWide(std::string_view head, size_t width, size_t low) {
  const size_t characters = head.size() / width;
  if (characters < 2) return false;
  size_t lowSet = 0;
  for (size_t c = 0; c < characters; ++c) {
    const std::string_view ch = head.substr(c * width, width);
    for (size_t i = 0; i < width; ++i) {
      // The byte beside the low one may carry a character beyond Latin (Cyrillic is 04xx).
      const bool nextToLow = width == 2 ? i != low : i == (low == 0 ? 1 : 2);
      if (i != low && !nextToLow && ch[i] != '\0') return false;
    }
    if (ch[low] != '\0') ++lowSet;
  }
  // In UTF-16 the high byte is NUL at least in the blanks, digits and commas of every line.
  size_t highNul = 0;
  const size_t high = width == 2 ? 1 - low : (low == 0 ? 1 : 2);
  for (size_t c = 0; c < characters; ++c) highNul += head[c * width + high] == '\0';
  return lowSet * 10 >= characters * 9 && highNul * 2 >= characters;
}
}  // namespace

const char* WideTextEncoding(std::string_view head) {
  const auto starts = [&](std::string_view mark) { return head.substr(0, mark.size()) == mark; };
  using namespace std::string_view_literals;
  if (starts("\xFF\xFE\0\0"sv)) return "UTF-32LE";
  if (starts("\0\0\xFE\xFF"sv)) return "UTF-32BE";
  if (starts("\xFF\xFE"sv)) return "UTF-16LE";
  if (starts("\xFE\xFF"sv)) return "UTF-16BE";
  if (LooksWide(head, 4, 0)) return "UTF-32LE";
  if (LooksWide(head, 4, 3)) return "UTF-32BE";
  if (LooksWide(head, 2, 0)) return "UTF-16LE";
  if (LooksWide(head, 2, 1)) return "UTF-16BE";
  return nullptr;
}

const char* WideTextEncodingOf(CFile& file) {
  std::string head(512, '\0');
  head.resize(file.Read(head.data(), head.size()));
  file.SeekBack(0);
  return WideTextEncoding(head);
}

void RefuseWideText(CFile& file) {
  if (const char* encoding = WideTextEncodingOf(file))
    throw CFileError(FileOp::Read, file.Path(), std::string(REASON_WIDE_TEXT) + " (" + encoding + ")");
}

bool CopyFileBytes(const std::string& path, CFile& output, bool& atLineStart) {
  CFile in;
  errno = 0;
  if (!in.OpenRead(path)) return false;
  RefuseWideText(in);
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

FileFingerprint StatusOf(const std::string& path) {
  FileFingerprint status;
  std::error_code ec;
  const std::filesystem::path native = NativePath(path);
  const auto size = std::filesystem::file_size(native, ec);
  if (ec) return status;
  const auto modified = std::filesystem::last_write_time(native, ec);
  if (ec) return status;
  status.m_nSize = size;
  status.m_nModified = static_cast<int64_t>(modified.time_since_epoch().count());
#ifndef _WIN32
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0)
    status.m_nIdentity = (static_cast<uint64_t>(st.st_dev) << 40) ^ static_cast<uint64_t>(st.st_ino);
#endif
  status.m_bKnown = true;
  return status;
}

FileFingerprint FingerprintOf(CFile& file, const FileFingerprint& beforeOpening) {
  FileFingerprint print = beforeOpening;
  if (!print.m_bKnown) return print;
  file.SeekBack(0);
  CContentHash hash;
  uint64_t length = 0;
  std::vector<unsigned char> buffer(256 * 1024);
  for (;;) {
    const size_t n = file.Read(buffer.data(), buffer.size());
    if (n == 0) break;
    length += n;
    hash.Add(buffer.data(), n);
  }
  print.m_nHash = hash.Value();
  // The bytes read are what counts: a file that grew or shrank since it was looked at differs.
  print.m_nSize = length;
  return print;
}

FileFingerprint FingerprintOf(const std::string& path) {
  const FileFingerprint status = StatusOf(path);
  CFile file;
  if (!status.m_bKnown || !file.OpenRead(path)) return {};
  return FingerprintOf(file, status);
}
