#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileFaults.h"
#include "core/base/TextUtil.h"
#include "core/base/TokenReader.h"
#include "tests/support/TestFiles.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void TearDown() override { CFileFaults::Reset(); }
  CTempDir m_dir;
};

TEST_F(FileTest, OpensReportFailureByTheirResult) {
  CFile file;
  EXPECT_FALSE(file.OpenRead("missing.txt"));
  EXPECT_FALSE(file.OpenWrite("missing.txt"));
  EXPECT_FALSE(file.OpenReadWrite("missing.txt"));
  EXPECT_FALSE(CFile::Exists("missing.txt"));  // read-write never creates
  EXPECT_FALSE(file.OpenRead(m_dir.Path().string()));  // a folder is not a file
#ifndef _WIN32
  EXPECT_FALSE(file.OpenRead("/dev/zero"));  // nor is a device: it has no end to read up to
  EXPECT_FALSE(file.OpenReadWrite("/dev/null"));
#endif
}

TEST_F(FileTest, CreateWriteAndReadBackBytesUnchanged) {
  const std::string bytes = std::string("a\r\nb\nc\rd\0\xFF", 10);
  CFile::Create("f.txt");
  CFile out;
  ASSERT_TRUE(out.OpenWrite("f.txt"));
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
  EXPECT_EQ(in.Read(back.data(), 1), 0u);
}

TEST_F(FileTest, ReadWriteAppendsAtTheEnd) {
  WriteFileBytes("f.txt", "old\r\n");
  CFile file;
  ASSERT_TRUE(file.OpenReadWrite("f.txt"));
  file.SeekToEnd();
  file.Write("new\r\n");
  file.Close();
  EXPECT_EQ(ReadFileBytes("f.txt"), "old\r\nnew\r\n");
}

TEST_F(FileTest, CreateEmptiesAnExistingFile) {
  WriteFileBytes("f.txt", "content");
  CFile::Create("f.txt");
  EXPECT_EQ(ReadFileBytes("f.txt"), "");
}

TEST_F(FileTest, RenameNeverReplacesAnExistingFile) {
  WriteFileBytes("a.txt", "A");
  WriteFileBytes("a.bak", "B");
  EXPECT_THROW(CFile::Rename("a.txt", "a.bak"), CFileError);
  EXPECT_EQ(ReadFileBytes("a.txt"), "A");
  EXPECT_EQ(ReadFileBytes("a.bak"), "B");
  CFile::Remove("a.bak");
  CFile::Rename("a.txt", "a.bak");
  EXPECT_EQ(ReadFileBytes("a.bak"), "A");
  EXPECT_FALSE(CFile::Exists("a.txt"));
}

TEST_F(FileTest, RemoveOfAMissingFileRaisesAFileError) {
  try {
    CFile::Remove("missing.ini");
    FAIL() << "no file error";
  } catch (const CFileError& e) {
    EXPECT_EQ(e.Path(), "missing.ini");
    EXPECT_EQ(e.Op(), FileOp::Delete);
    EXPECT_NE(std::string(e.what()).find("missing.ini"), std::string::npos);
  }
}

TEST_F(FileTest, ReplaceRefusesAWriteProtectedTarget) {
  WriteFileBytes("t.ini", "old");
  WriteFileBytes("t.new", "new");
  std::filesystem::permissions("t.ini", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_THROW(CFile::Replace("t.new", "t.ini"), CFileError);
  EXPECT_EQ(ReadFileBytes("t.ini"), "old");
  std::filesystem::permissions("t.ini", std::filesystem::perms::owner_all);
  CFile::Replace("t.new", "t.ini");
  EXPECT_EQ(ReadFileBytes("t.ini"), "new");
  EXPECT_FALSE(CFile::Exists("t.new"));
}

TEST_F(FileTest, FaultSeamFailsTheChosenOperation) {
  WriteFileBytes("f.txt", "");
  CFileFaults::FailNth(FileOp::Write, 2);
  CFile out;
  ASSERT_TRUE(out.OpenWrite("f.txt"));
  out.Write("one");
  EXPECT_THROW(out.Write("two"), CFileError);
  out.Close();
  EXPECT_EQ(ReadFileBytes("f.txt"), "one");

  CFileFaults::Reset();
  CFileFaults::FailNth(FileOp::Open, 1);
  CFile in;
  EXPECT_FALSE(in.OpenRead("f.txt"));
  EXPECT_TRUE(in.OpenRead("f.txt"));
}

TEST_F(FileTest, FaultSeamCanStopWritesAfterSomeBytes) {
  CFile::Create("f.txt");
  CFileFaults::FailAfterBytes(4);
  CFile out;
  ASSERT_TRUE(out.OpenWrite("f.txt"));
  out.Write("ab");
  EXPECT_THROW(out.Write("cdef"), CFileError);
  out.Close();
  EXPECT_EQ(ReadFileBytes("f.txt"), "abcd");
}

TEST_F(FileTest, ReadFaultReachesTheTokenReaderAsAFileError) {
  WriteFileBytes("f.txt", "a,b\n");
  CFileFaults::FailNth(FileOp::Read, 1);
  CFile in;
  ASSERT_TRUE(in.OpenRead("f.txt"));
  EXPECT_THROW(ReadToken(in, SeparatorSet{','}), CFileError);
}

TEST(TextUtil, AtoiReadsLikeC) {
  struct Case { const char* text; int value; };
  for (const Case& c : {Case{"07", 7}, Case{"  -12x", -12}, Case{"+03", 3}, Case{"\t5\r", 5},
                        Case{"x1", 0}, Case{"", 0}, Case{"- 1", 0}, Case{"99999999999999", 2147483647},
                        Case{"-99999999999999", -2147483647 - 1}}) {
    EXPECT_EQ(AtoI(c.text), c.value) << c.text;
  }
}

TEST(TextUtil, CaseRulesTouchAsciiLettersOnly) {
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
  EXPECT_EQ(back, cp);
}

}  // namespace
