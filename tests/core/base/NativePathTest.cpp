#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/base/File.h"
#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "core/base/NativePath.h"
#include "tests/support/TestFiles.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string Utf8Name(const std::filesystem::path& name) {
  const std::u8string text = name.u8string();
  return std::string(text.begin(), text.end());
}

// A file dialog hands over names in Unicode: whatever the system code page, a name with Cyrillic,
// Greek and Chinese letters (no code page writes all three) is created, replaced under its lock,
// read back and listed under that very name, and shown as it was given.
TEST(NativePath, ANameGivenInUnicodeReachesItsFileWhateverTheCodePage) {
  CTempDir dir;
  for (const std::string name : {"План 3.txt", "Πτήσεις план 航班.txt", "plans.txt"}) {
    const std::string path = PathFromUnicode(name);
    EXPECT_EQ(PathText(path), name);
    CFile out;
    out.CreateNew(path, path);
    out.Write("first\r\n");
    out.Close();
    ReplaceFileContent(path, "second\r\n");
    EXPECT_TRUE(CFile::Exists(path)) << name;
    CFile in;
    ASSERT_TRUE(in.OpenRead(path)) << name;
    char bytes[16] = {};
    EXPECT_EQ(std::string(bytes, in.Read(bytes, sizeof bytes)), "second\r\n");
    in.Close();
    int listed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      listed += Utf8Name(entry.path().filename()) == name ? 1 : 0;
    EXPECT_EQ(listed, 1) << name;
  }
  // A name of plain letters stays the bytes any 8-bit file can hold.
  EXPECT_EQ(PathFromUnicode("C:\\Data\\plans.txt"), "C:\\Data\\plans.txt");
  EXPECT_FALSE(IsUnicodeOnlyPath("plans.txt"));
#ifdef _WIN32
  // Only the name no code page writes whole needs the marked form.
  EXPECT_TRUE(IsUnicodeOnlyPath(PathFromUnicode("Πτήσεις план 航班.txt")));
#else
  EXPECT_FALSE(IsUnicodeOnlyPath(PathFromUnicode("Πτήσεις план 航班.txt")));
  // Bytes that are no UTF-8 are a name copied from a Russian Windows.
  EXPECT_EQ(PathText("\xCF\xEB\xE0\xED.txt"), "План.txt");
#endif
}

// The reasons of failed system calls: the common Windows errors are worded as the C library words
// the same error (the window shows those in the interface's language); the others keep their text
// and number.
TEST(FileErrorReasons, CommonSystemErrorsAreWordedAsTheCLibraryWordsThem) {
  EXPECT_EQ(ErrorCodeText(std::make_error_code(std::errc::no_such_file_or_directory)),
            std::generic_category().message(ENOENT));
#ifdef _WIN32
  const struct {
    DWORD code;
    std::string reason;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, std::strerror(ENOENT)}, {ERROR_PATH_NOT_FOUND, std::strerror(ENOENT)},
      {ERROR_ACCESS_DENIED, std::strerror(EACCES)},  {ERROR_DISK_FULL, std::strerror(ENOSPC)},
      {ERROR_ALREADY_EXISTS, std::strerror(EEXIST)}, {ERROR_INVALID_NAME, REASON_INVALID_NAME},
      {ERROR_SHARING_VIOLATION, REASON_FILE_IN_USE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsErrorText(c.code), c.reason) << c.code;
    EXPECT_EQ(ErrorCodeText(std::error_code(static_cast<int>(c.code), std::system_category())), c.reason);
  }
  const std::string other = WindowsErrorText(ERROR_NOT_SUPPORTED);
  EXPECT_NE(other.find("50"), std::string::npos) << other;
#endif
}

}  // namespace
