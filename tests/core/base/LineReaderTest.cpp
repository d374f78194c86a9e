#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/LineReader.h"
#include "tests/support/TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

// Every line of the file through the reader.
Lines ReadAll(CFile& file) {
  CLineReader reader(file);
  Lines lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(static_cast<int>(lines.size()), reader.LineNumber());
  EXPECT_EQ(file.GetPosition(), file.GetLength());
  return lines;
}

TEST(LineReader, SplitsAtEveryKindOfLineEndAndLosesNoByte) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"\r\n\n\r", {"", "", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("x\0y,\xC0//z\r\n", 10), {std::string("x\0y,\xC0//z", 8)}},
  };
  for (const auto& c : cases) {
    CFile file = CFile::FromMemory(c.bytes);
    EXPECT_EQ(c.lines, ReadAll(file)) << testing::PrintToString(c.bytes);
  }
}

TEST(LineReader, ALineEndAcrossABufferRefillIsOneLineEnd) {
  CTempDir dir;
  // The file's read-ahead holds 64 KiB: a CR as its last byte, the LF as the first of the next.
  for (const std::string& end : {std::string("\r\n"), std::string("\r"), std::string("\n")}) {
    std::string bytes(65535, 'a');
    bytes += end + "b" + std::string(70000, 'c') + end;
    WriteFileBytes("lines.txt", bytes);
    CFile file;
    ASSERT_TRUE(file.OpenRead("lines.txt"));
    const Lines lines = ReadAll(file);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::string(65535, 'a'), lines[0]);
    EXPECT_EQ("b" + std::string(70000, 'c'), lines[1]);
  }
}

TEST(TakeLineField, FollowsTheTokenRulesWithinTheLine) {
  const SeparatorSet comma{','};
  const SeparatorSet slash{'/'};
  std::string_view rest = "a,,b//c,d";
  EXPECT_EQ("a", TakeLineField(rest, comma));
  EXPECT_EQ("", TakeLineField(rest, comma));
  EXPECT_EQ("b", TakeLineField(rest, comma));  // "//" ends a field at once
  EXPECT_EQ("c", TakeLineField(rest, comma));
  EXPECT_EQ("d", TakeLineField(rest, comma));  // the end of the line ends the last field, whole
  EXPECT_EQ("", TakeLineField(rest, comma));
  rest = "a/b,c";
  EXPECT_EQ("a/b,c", TakeLineField(rest, slash));  // a single slash is never a separator
  rest = "a/b,c";
  EXPECT_EQ("a", TakeLineField(rest, slash, false));
  rest = "x/";
  EXPECT_EQ("x/", TakeLineField(rest, comma));
}

}  // namespace
