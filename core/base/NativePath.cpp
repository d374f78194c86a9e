/*
 * Converts between the program's byte paths and std::filesystem paths, with one set of definitions
 * for Windows and another for other systems. On Windows every conversion passes through UTF-16:
 * NativePath picks the code page by the leading mark, and PathOf tries NarrowPath first and falls
 * back to the marked form. Elsewhere the bytes pass through unchanged, and only PathText looks at
 * their encoding. No state is kept between calls.
 */
#include "core/base/NativePath.h"

#include "core/base/Cp1251.h"

bool IsUnicodeOnlyPath(const std::string& path) {
  return !path.empty() && path[0] == UNICODE_PATH_MARK;
}

#ifdef _WIN32
#include <windows.h>

namespace {
std::wstring Widen(const char* bytes, size_t count, UINT codePage) {
  // The API treats a zero length as an error, so empty input returns early; with an explicit
  // length no terminator is counted or written.
  if (count == 0) return {};
  const int size = static_cast<int>(count);
  const int wide = MultiByteToWideChar(codePage, 0, bytes, size, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring name(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, 0, bytes, size, name.data(), wide);
  return name;
}

std::string Utf8Of(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string text(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
  return text;
}
}  // namespace

std::filesystem::path NativePath(const std::string& path) {
  // The mark is not part of the name: of the 6 bytes "\x01a.ini" only the last 5 are decoded.
  if (IsUnicodeOnlyPath(path)) return std::filesystem::path(Widen(path.data() + 1, path.size() - 1, CP_UTF8));
  return std::filesystem::path(Widen(path.data(), path.size(), CP_ACP));
}

bool NarrowPath(const std::filesystem::path& name, std::string& path) {
  const std::wstring& wide = name.native();
  path.clear();
  if (wide.empty()) return true;
  const int size = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a similar-looking letter could be substituted without setting
  // lossy, and the result would name a different file.
  const int bytes =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lossy);
  if (bytes <= 0 || lossy) return false;
  path.assign(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, path.data(), bytes, nullptr, &lossy);
  if (lossy) path.clear();
  return !lossy;
}

std::string PathOf(const std::filesystem::path& name) {
  std::string path;
  if (NarrowPath(name, path)) return path;
  return UNICODE_PATH_MARK + Utf8Of(name.native());
}

std::string PathFromUnicode(const std::string& utf8) {
  return PathOf(std::filesystem::path(Widen(utf8.data(), utf8.size(), CP_UTF8)));
}

std::string PathText(const std::string& path) {
  if (IsUnicodeOnlyPath(path)) return path.substr(1);
  return Utf8Of(Widen(path.data(), path.size(), CP_ACP));
}

std::FILE* OpenNativeFile(const std::string& path, const char* mode) {
  // Widening char by char is enough because fopen modes such as "rb" are plain ASCII.
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(NativePath(path).c_str(), wideMode.c_str());
}

#else

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(path);
}

bool NarrowPath(const std::filesystem::path& name, std::string& path) {
  path = name.native();
  return true;
}

std::string PathOf(const std::filesystem::path& name) {
  return name.native();
}

std::string PathFromUnicode(const std::string& utf8) {
  return utf8;
}

std::string PathText(const std::string& path) {
  if (IsUnicodeOnlyPath(path)) return path.substr(1);
  // UTF-8 is tested first because its strict byte patterns rarely fit Windows-1251 text: CF F3 is
  // invalid UTF-8, so it is read as two Cyrillic letters.
  return IsValidUtf8(path) ? path : Cp1251ToUtf8(path);
}

std::FILE* OpenNativeFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

#endif
