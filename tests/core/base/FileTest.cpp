/*
 * Exercises the file layer against real files on disk, then the text helpers beneath it: number
 * parsing, case folding, Windows-1251 conversion, detection of wide encodings and the content
 * hash. The file tests share a fixture that owns a temporary folder, while the others work on
 * literals in memory. Failures that a disk rarely gives are armed through static calls on
 * CFileFaults, so the arming has to come before the operation meant to fail. Opening for reading
 * reports failure by its result, whereas creating, writing and reading throw CFileError, and the
 * tests hold both conventions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/TextUtil.h"
#include "core/base/TokenReader.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestFiles.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the tests can reuse names such as f.txt
  // without meeting each other's files.
  CTempDir m_dir;
};

TEST_F(FileTest, OpensReportFailureByTheirResult) {
  CFile file;
  EXPECT_FALSE(file.OpenRead("missing.txt"));
  EXPECT_FALSE(CFile::Exists("missing.txt"));
  EXPECT_FALSE(file.OpenRead(m_dir.Path().string()));  // a folder is not a file
#ifndef _WIN32
  EXPECT_FALSE(file.OpenRead("/dev/zero"));  // nor is a device: it has no end to read up to
#endif
}

TEST_F(FileTest, CreateWriteAndReadBackBytesUnchanged) {
  // The explicit length 10 keeps the NUL and the byte after it; built from the literal alone, the
  // string would end after "d" with 8 bytes.
  const std::string bytes = std::string("a\r\nb\nc\rd\0\xFF", 10);
  CFile out;
  out.CreateNew("f.txt", "f.txt");
  out.Write(bytes);
  EXPECT_EQ(out.GetPosition(), bytes.size());
  out.Close();
  EXPECT_TRUE(BytesEqual(bytes, ReadFileBytes("f.txt")));

  CFile in;
  ASSERT_TRUE(in.OpenRead("f.txt"));
  EXPECT_EQ(in.GetLength(), bytes.size());
  std::string back(bytes.size(), '\0');
  EXPECT_EQ(in.Read(back.data(), back.size()), bytes.size());
  EXPECT_EQ(back, bytes);
  // At the end of the file a read returns 0 rather than throwing.
  EXPECT_EQ(in.Read(back.data(), 1), 0u);
}

TEST_F(FileTest, CreateNewNeverOpensAnExistingFileOrLink) {
  WriteFileBytes("f.txt", "content");
  CFile out;
  try {
    // The two names differ so that the checks below can tell which one the error carries: it is
    // the second, the one to show, not the path being created.
    out.CreateNew("f.txt", "shown.txt");
    FAIL() << "no file error";
  } catch (const CFileError& e) {
    EXPECT_EQ(e.Path(), "shown.txt");
    EXPECT_EQ(e.Op(), FileOp::Create);
    EXPECT_NE(std::string(e.what()).find("shown.txt"), std::string::npos);
  }
  EXPECT_EQ(ReadFileBytes("f.txt"), "content");
#ifndef _WIN32
  std::filesystem::create_symlink("elsewhere.txt", "link.txt");
  EXPECT_THROW(out.CreateNew("link.txt", "link.txt"), CFileError);
  // The link points at nothing, so a create that followed it would have made this target.
  EXPECT_FALSE(CFile::Exists("elsewhere.txt"));
#endif
}

TEST_F(FileTest, AFileThatShrinksWhileReadEndsWhereItEnds) {
  WriteFileBytes("f.txt", std::string(200000, 'a'));
  CFile in;
  ASSERT_TRUE(in.OpenRead("f.txt"));
  EXPECT_EQ(in.GetLength(), 200000u);
  std::string part(1000, '\0');
  ASSERT_EQ(in.Read(part.data(), part.size()), part.size());
  // The cut falls below the 1000 bytes already read, so the position is then past the real end.
  std::filesystem::resize_file("f.txt", 100);
  // The read-ahead still holds what was there; the next read from the file finds its real end.
  std::string rest(300000, '\0');
  const size_t n = in.Read(rest.data(), rest.size());
  EXPECT_LT(n, 200000u - 1000u);
  // The short read pulls the length down from 200000 to the position reached. Without that, a loop
  // that runs while the position is below the length would never finish.
  EXPECT_EQ(in.GetLength(), in.GetPosition());
  // A reader looping up to the length now stops.
  SeparatorSet comma{','};
  ReadToken(in, comma);
  EXPECT_EQ(in.GetLength(), in.GetPosition());
}

TEST_F(FileTest, FaultSeamFailsTheChosenOperation) {
  // Counts writes only: "one" goes through and "two" fails, leaving nothing of itself in the file.
  CFileFaults::FailNth(FileOp::Write, 2);
  CFile out;
  out.CreateNew("f.txt", "f.txt");
  out.Write("one");
  EXPECT_THROW(out.Write("two"), CFileError);
  out.Close();
  EXPECT_EQ(ReadFileBytes("f.txt"), "one");

  CFileFaults::Reset();
  CFileFaults::FailNth(FileOp::Open, 1);
  CFile in;
  EXPECT_FALSE(in.OpenRead("f.txt"));
  // The fault hits the first open alone, and the same object can be opened after a failed try.
  EXPECT_TRUE(in.OpenRead("f.txt"));
}

TEST_F(FileTest, FaultSeamCanStopWritesAfterSomeBytes) {
  // The budget spans calls: "ab" uses 2 of the 4 bytes, so "cdef" gets "cd" onto the disk before
  // it throws.
  CFileFaults::FailAfterBytes(4);
  CFile out;
  out.CreateNew("f.txt", "f.txt");
  out.Write("ab");
  EXPECT_THROW(out.Write("cdef"), CFileError);
  out.Close();
  EXPECT_EQ(ReadFileBytes("f.txt"), "abcd");
}

TEST_F(FileTest, ReadFaultReachesTheTokenReaderAsAFileError) {
  WriteFileBytes("f.txt", "a,b\n");
  CFileFaults::FailNth(FileOp::Read, 1);
  CFile in;
  // The armed fault doesn't disturb the open; it surfaces at the first token.
  ASSERT_TRUE(in.OpenRead("f.txt"));
  EXPECT_THROW(ReadToken(in, SeparatorSet{','}), CFileError);
}

TEST(TextUtil, AtoiReadsLikeC) {
  struct Case {
    const char* text;
    int value;
  };
  // Parsing stops at the first character that doesn't fit, so "- 1" gives 0, and values out of
  // range clamp to the limits of int. The lowest is written as -2147483647 - 1 because 2147483648
  // itself doesn't fit an int.
  for (const Case& c :
       {Case{"07", 7}, Case{"  -12x", -12}, Case{"+03", 3}, Case{"\t5\r", 5}, Case{"x1", 0}, Case{"", 0},
        Case{"- 1", 0}, Case{"99999999999999", 2147483647}, Case{"-99999999999999", -2147483647 - 1}}) {
    EXPECT_EQ(AtoI(c.text), c.value) << c.text;
  }
}

TEST(TextUtil, CaseRulesTouchAsciiLettersOnly) {
  // E0 is a lower-case Cyrillic letter in Windows-1251 and has to stay as it is.
  EXPECT_EQ(ToUpperAscii("uudd\xE0"), "UUDD\xE0");
  EXPECT_TRUE(EqualsNoCase("FullPath", "FULLPATH"));
  EXPECT_FALSE(EqualsNoCase("fullpath ", "fullpath"));
}

TEST(Cp1251, RoundTripsRussianText) {
  const std::string cp = "\xC0\xFD\xF0\xEE\xEF\xEE\xF0\xF2 \xA8\xB8";  // "Аэропорт Ёё"
  const std::string utf8 = Cp1251ToUtf8(cp);
  EXPECT_EQ(utf8, "Аэропорт Ёё");
  std::string back;
  ASSERT_TRUE(Utf8ToCp1251(utf8, back));
  EXPECT_EQ(back, cp);
  EXPECT_FALSE(Utf8ToCp1251("日本", back));
  EXPECT_FALSE(Utf8ToCp1251("\xC3", back));  // cut sequence
  // A failed conversion leaves the output as the last successful one set it.
  EXPECT_EQ(back, cp);
}

TEST(WideTextEncodingTest, TellsWideEncodingsFromTextOfOneBytePerCharacter) {
  using namespace std::string_literals;
  // The s suffix keeps embedded NULs in the length. In "\0001" the octal escape takes three
  // digits, giving a NUL and then the character 1. FF FE 00 00 also starts with the UTF-16LE mark,
  // so the longer UTF-32LE mark has to win.
  const struct {
    std::string head;
    const char* encoding;  // null: one byte per character
  } cases[] = {
      {"AC#1,N1,50%,24Hr,IFR\r\n", nullptr},
      {"\xEF\xBB\xBF"
       "AC#1,N1\r\n",
       nullptr},                                               // UTF-8 with its mark
      {"\xC0\xFD\xF0\xEE\xF4\xEB\xEE\xF2,UUEE\r\n", nullptr},  // Windows-1251
      {"\xD0\x90\xD1\x8D\xD1\x80\xD0\xBE,UUEE\n", nullptr},    // UTF-8 Russian
      {"A\0"s, nullptr},                                       // too short to tell
      {"", nullptr},
      {"\xFF\xFE"
       "A\0"s,
       "UTF-16LE"},
      {"\xFE\xFF\0A"s, "UTF-16BE"},
      {"\xFF\xFE\0\0"s, "UTF-32LE"},
      {"\0\0\xFE\xFF"s, "UTF-32BE"},
      {"A\0C\0#\0001\0,\0"s, "UTF-16LE"},
      {"\0A\0C\0#\0001\0,"s, "UTF-16BE"},
      // Cyrillic in UTF-16: the high bytes are 04, and NUL in the ASCII between.
      {"\x10\x04\x4D\x04\x40\x04,\0U\0U\0E\0E\0\r\0\n\0"s, "UTF-16LE"},
      {"A\0\0\0C\0\0\0#\0\0\0"s, "UTF-32LE"},
      {"\0\0\0A\0\0\0C\0\0\0#"s, "UTF-32BE"},
  };
  for (const auto& c : cases) {
    const char* found = WideTextEncoding(c.head);
    EXPECT_EQ(found ? std::string(found) : "none", c.encoding ? std::string(c.encoding) : "none")
        << ::testing::PrintToString(c.head);
  }
}

TEST_F(FileTest, AWideTextFileIsRefusedAsAReadError) {
  // The literal is split because A is a hex digit and would otherwise be read as part of \xFE.
  WriteFileBytes("wide.txt", std::string("\xFF\xFE"
                                         "A\0B\0",
                                         6));
  CFile file;
  ASSERT_TRUE(file.OpenRead("wide.txt"));
  try {
    RefuseWideText(file);
    ADD_FAILURE() << "not refused";
  } catch (const CFileError& error) {
    EXPECT_EQ(error.Op(), FileOp::Read);
    EXPECT_EQ(error.Path(), "wide.txt");
    EXPECT_EQ(error.Reason(), std::string(REASON_WIDE_TEXT) + " (UTF-16LE)");
  }
  std::string failure;
  CFile again;
  // The same refusal arrives here as a false result with the message in failure, not as an
  // exception.
  EXPECT_FALSE(OpenForReading(again, "wide.txt", failure));
  EXPECT_EQ(failure, "wide.txt: не удается прочитать (" + std::string(REASON_WIDE_TEXT) + " (UTF-16LE))");
  // Text of one byte per character stays at its start for the reader.
  WriteFileBytes("plain.txt", "AC#1\r\n");
  ASSERT_TRUE(OpenForReading(again, "plain.txt", failure));
  EXPECT_EQ(again.GetPosition(), 0u);
  unsigned char first = 0;
  EXPECT_TRUE(again.ReadByte(first));
  EXPECT_EQ(first, 'A');
}

TEST(ContentHashTest, TheSameBytesCutAnyWayGiveOneValueAndOtherBytesAnother) {
  std::string bytes;
  // The values wrap at 256 and, 7 being odd, run through all byte values before repeating.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  CContentHash whole;
  whole.Add(data, bytes.size());
  // Most sizes leave a shorter last piece: 13 gives 76 full pieces and one of 12, and 999 leaves a
  // single byte.
  for (const size_t piece : {size_t{1}, size_t{3}, size_t{8}, size_t{13}, size_t{999}}) {
    CContentHash cut;
    for (size_t at = 0; at < bytes.size(); at += piece)
      cut.Add(data + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(cut.Value(), whole.Value()) << piece;
  }
  // One byte changed, one more or one fewer, or the zeros of a longer file: another value.
  std::string changed = bytes;
  changed[500] ^= 1;
  for (const std::string& other : {changed, bytes + '\0', bytes.substr(0, 999), std::string(1000, '\0')}) {
    CContentHash hash;
    hash.Add(reinterpret_cast<const unsigned char*>(other.data()), other.size());
    EXPECT_NE(hash.Value(), whole.Value());
  }
  EXPECT_NE(CContentHash().Value(), whole.Value());
}

}  // namespace
