/*
 * Runs a table of small inputs through the line-editing copy and compares output bytes and line
 * count. Each case goes from memory to a real file and is read back, so line ends are checked
 * exactly as written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/File.h"
#include "core/base/LineEdits.h"
#include "tests/support/TestFiles.h"

namespace {

// Copies the bytes with the edits through a file in a temporary folder.
std::string Copied(const std::string& bytes, const LineEdits& edits, const std::string& added,
                   int64_t& lines) {
  CFile in = CFile::FromMemory(bytes);
  // CreateNew refuses an existing file, and the previous case left one.
  std::filesystem::remove("out.txt");
  CFile out;
  out.CreateNew("out.txt", "out.txt");
  lines = CopyWithLineEdits(in, out, edits, added);
  // Closed before the file is read back, so that all its bytes are there.
  out.Close();
  return ReadFileBytes("out.txt");
}

TEST(LineEdits, EveryLineKeepsItsOwnLineEndAndOnlyEditedLinesChange) {
  CTempDir dir;
  struct Case {
    const char* name;
    std::string in;
    LineEdits edits;
    std::string added;
    std::string out;
    int64_t lines;
  };
  // Edits are keyed by line number from 1, and nullopt removes the line. The count is of input
  // lines: removing two of four still gives 4, and added text isn't counted.
  const Case cases[] = {
      {"NoEdit", "a\r\nb\nc\rd", {}, "", "a\r\nb\nc\rd", 4},
      {"ReplacedKeepTheirEnds", "a\r\nb\nc\rd", {{1, "A1"}, {3, "C"}, {4, "D4"}}, "", "A1\r\nb\nC\rD4", 4},
      {"RemovedGoWithTheirEnds",
       "a\r\nb\nc\rd\r\n",
       {{2, std::nullopt}, {4, std::nullopt}},
       "",
       "a\r\nc\r",
       4},
      {"EmptyLinesCount", "\r\n\r\nx\r\n", {{2, "two"}}, "", "\r\ntwo\r\nx\r\n", 3},
      {"AddedAfterAnEndedLine", "a\r\n", {}, "n\r\n", "a\r\nn\r\n", 1},
      {"AddedAfterAnUnendedLineGetsALineEndFirst", "a", {}, "n\r\n", "a\r\nn\r\n", 1},
      {"AddedToAnEmptyFile", "", {}, "n\r\n", "n\r\n", 0},
      {"EditsBeyondTheEndAreNoLines", "a\n", {{5, "x"}}, "", "a\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t lines = -1;
    EXPECT_TRUE(BytesEqual(c.out, Copied(c.in, c.edits, c.added, lines)));
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
