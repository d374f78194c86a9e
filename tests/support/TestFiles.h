#pragma once
// Helpers for tests that work on real files: a fresh temporary folder per test, whole-file reads
// and writes, and byte-exact comparison that names the first differing offset.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A temporary folder that is removed with the object; the process works inside it while it lives.
class CTempDir {
 public:
  // Creates a fresh folder and makes it the current working directory.
  CTempDir();
  // Restores the working directory and removes the folder.
  ~CTempDir();
  // The folder.
  const std::filesystem::path& Path() const { return m_path; }
  // A path inside the folder, as the bytes the file functions take.
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
  std::filesystem::path m_previous;
};

// Copies a file, or a folder with everything in it, to the destination, replacing files already
// there. (std::filesystem's overwrite_existing refuses every existing file in the Windows build of
// libstdc++ 12: it takes all files there for the same one.)
void CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// Writes the bytes to the file, replacing it. Paths are 8-bit, as the program's file functions take.
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The whole file's bytes (empty when it cannot be read).
std::string ReadFileBytes(const std::string& path);
// Writes the four start-up files (timetable.ini with default paths and an empty AIRCRAFT folder,
// three airports, two time zones, two aircraft titles) into the working directory.
void WriteStartupFiles();
// Byte-exact comparison for EXPECT_TRUE/ASSERT_TRUE; on a difference names the first differing
// offset with some context of both sides.
::testing::AssertionResult BytesEqual(const std::string& expected, const std::string& actual);
