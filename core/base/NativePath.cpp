/*
 * Converts between the program's 8-bit paths and the system's own file names, and opens files by
 * them. On Windows both directions go through the system code page, with one call to measure the
 * result and a second to fill it; elsewhere the bytes pass through unchanged.
 */
#include "core/base/NativePath.h"

#ifdef _WIN32
#include <windows.h>

std::filesystem::path NativePath(const std::string& path) {
  // The conversion call fails on a length of zero, so an empty path is answered here.
  if (path.empty()) return {};
  const int size = static_cast<int>(path.size());
  const int wide = MultiByteToWideChar(CP_ACP, 0, path.data(), size, nullptr, 0);
  std::wstring name(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), size, name.data(), wide);
  return std::filesystem::path(std::move(name));
}

bool NarrowPath(const std::filesystem::path& name, std::string& path) {
  const std::wstring& wide = name.native();
  path.clear();
  if (wide.empty()) return true;
  const int size = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  const int bytes =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &lossy);
  // With best-fit mapping off, a character the code page lacks sets lossy instead of turning into
  // a similar one, which could name another file.
  if (bytes <= 0 || lossy) return false;
  path.assign(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, path.data(), bytes, nullptr, &lossy);
  return !lossy;
}

std::FILE* OpenNativeFile(const std::string& path, const char* mode) {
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

std::FILE* OpenNativeFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

#endif
