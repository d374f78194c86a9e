// The CSV reader of import: records one at a time, as RFC 4180 and spreadsheets write them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CsvReader.h"
#include "core/base/File.h"
#include "tests/support/TestFiles.h"

namespace {

using Fields = std::vector<std::string>;

struct Case {
  const char* name;
  std::string text;
  std::vector<std::pair<int, Fields>> records;  // line, fields
  // Records before the faulty one are still expected, so a caller can have taken some when the
  // problem comes.
  std::string problem;                          // after the records, or empty
};

// Every record of the reader until it stops, and its problem.
std::vector<std::pair<int, Fields>> ReadAll(CFile& file, std::string& problem) {
  CCsvReader reader(file);
  std::vector<std::pair<int, Fields>> records;
  CsvRecord record;
  while (reader.ReadRecord(record, problem)) records.emplace_back(record.m_nLine, record.m_fields);
  return records;
}

TEST(CsvReader, ReadsRecordsAsSpreadsheetsWriteThem) {
  // A line end closes a record and doesn't open another, so "x,y" with its line feed is one
  // record. A blank line is still a record, with one empty field. The text with a NUL is built
  // with its length, 7, because a plain literal would end at the NUL.
  const std::vector<Case> cases = {
      {"empty", "", {}, ""},
      {"lf and crlf", "a,b\nc,d\r\ne", {{1, {"a", "b"}}, {2, {"c", "d"}}, {3, {"e"}}}, ""},
      {"byte order mark", "\xEF\xBB\xBFx,y\n", {{1, {"x", "y"}}}, ""},
      {"mark only at the start", "x\n\xEF\xBB\xBFy\n", {{1, {"x"}}, {2, {"\xEF\xBB\xBFy"}}}, ""},
      {"quoted", "\"a,b\",\"say \"\"hi\"\"\"\n", {{1, {"a,b", "say \"hi\""}}}, ""},
      {"line break in quotes", "\"1\r\n2\",x\ny\n", {{1, {"1\r\n2", "x"}}, {3, {"y"}}}, ""},
      {"lone cr is text", "a\rb,c\n", {{1, {"a\rb", "c"}}}, ""},
      {"empty fields", ",,\n\n", {{1, {"", "", ""}}, {2, {""}}}, ""},
      {"nul kept for the caller", std::string("8\0 5,x\n", 7), {{1, {std::string("8\0 5", 4), "x"}}}, ""},
      {"unclosed quote", "a\n\"b\nc", {{1, {"a"}}}, "line 2: a quoted field is not closed"},
      {"text after quote", "\"a\"b,c\n", {}, "line 1: text after a closing quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFile file = CFile::FromMemory(c.text);
    std::string problem;
    // ReadAll fills problem, so this has to come before the check of problem.
    EXPECT_EQ(c.records, ReadAll(file, problem));
    EXPECT_EQ(c.problem, problem);
  }
}

TEST(CsvReader, AFieldLargerThanTheReadBufferComesWhole) {
  CTempDir dir;
  const std::string big(200000, 'q');
  WriteFileBytes("big.csv", "h\n\"" + big + "\r\n" + big + "\",2\nlast");
  CFile file;
  ASSERT_TRUE(file.OpenRead("big.csv"));
  std::string problem;
  const auto records = ReadAll(file, problem);
  EXPECT_EQ(problem, "");
  // Stops the test here if records are missing, as the checks below index into the vector.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].second, (Fields{big + "\r\n" + big, "2"}));
  EXPECT_EQ(records[2], (std::pair<int, Fields>{4, {"last"}}));  // the quoted line break counts
}

}  // namespace
