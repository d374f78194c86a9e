/*
 * Gives tests a scratch folder as the working directory, moves whole files in and out as raw
 * bytes, and explains where two byte strings part. The working directory belongs to the whole
 * process, so nested CTempDir objects must end in reverse order of creation. WriteStartupFiles
 * uses bare file names and therefore needs a CTempDir alive first, or it overwrites files wherever
 * the process happens to run.
 */
#include "tests/support/TestFiles.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "core/base/NativePath.h"

namespace {
std::string Escape(const std::string& s) {
  std::string out;
  // Unsigned, so that a byte such as 0xD0 prints as \xD0 and isn't sign-extended to a negative
  // int.
  for (unsigned char c : s) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c < 32 || c >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else
      out += static_cast<char>(c);
  }
  return out;
}
}  // namespace

CTempDir::CTempDir() {
  // The counter separates folders within one process, the salt those of test programs running at
  // the same time.
  static std::atomic<int> counter{0};
  static const unsigned salt = std::random_device{}();
  m_previous = std::filesystem::current_path();
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    m_path = base / ("orlenta-test-" + std::to_string(salt) + "-" + std::to_string(counter++));
    // False means the name is already taken, so the next number is tried; a real failure throws
    // and ends the loop.
    if (std::filesystem::create_directory(m_path)) break;
  }
  std::filesystem::current_path(m_path);
}

CTempDir::~CTempDir() {
  std::error_code ec;
  // Leave the folder first: Windows doesn't remove a process's current directory. The error code
  // keeps a failure here from throwing out of the destructor.
  std::filesystem::current_path(m_previous, ec);
  // Write-protected files inside must not keep the folder alive.
  for (auto& entry : std::filesystem::recursive_directory_iterator(m_path, ec)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(m_path, ec);
}

void CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const auto copyFile = [](const fs::path& source, const fs::path& target) {
    // Removing a missing target is no error, so first copies and replacements take the same path.
    fs::remove(target);
    fs::copy_file(source, target);
  };
  if (!fs::is_directory(from)) return copyFile(from, to);
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    // With from "data" and to "out", "data/a/b.txt" goes to "out/a/b.txt". A folder is visited
    // before its contents, so the parent already exists.
    const fs::path target = to / entry.path().lexically_relative(from);
    if (entry.is_directory())
      fs::create_directories(target);
    else
      copyFile(entry.path(), target);
  }
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps Windows from turning each LF into CR LF.
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteStartupFiles() {
  WriteFileBytes(
      "timetable.ini",
      "[begin]\r\nfullpath=\r\naircfg=aircraft.cfg\r\nairports=airports.txt\r\naircraft=aircraft.txt\r\n"
      "flightplan=flightplans.txt\r\ngmttime=gmttime.dat\r\n[end]\r\n");
  WriteFileBytes("airports.txt", "UUEE,55.97,37.41\r\nUUDD,55.40,37.90\r\nEGLL,51.47,-0.45\r\n");
  // UUDD is a listed airport but gets no zone here.
  WriteFileBytes("gmttime.dat", "UUEE,3\r\nEGLL,0\r\n");
  WriteFileBytes("aircraft.txt", "AC#1,450,\"Boeing 737-400\"\r\nAC#2,480,\"Tupolev Tu-154M\"\r\n");
}

::testing::AssertionResult BytesEqual(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  // A difference at offset 50 shows bytes 30 to 89. The start never exceeds either length, so
  // substr can't throw even when one string is a prefix of the other.
  const size_t from = i > 20 ? i - 20 : 0;
  return ::testing::AssertionFailure()
         << "bytes differ at offset " << i << " (expected " << expected.size() << " bytes, got "
         << actual.size() << ")\n  expected: ..." << Escape(expected.substr(from, 60)) << "\n  actual:   ..."
         << Escape(actual.substr(from, 60));
}
