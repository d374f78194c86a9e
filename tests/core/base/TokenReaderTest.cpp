/*
 * Checks how ReadToken, ReadPlainToken and StripCharacters treat separators, slashes and the end
 * of the data, using files built in memory. Calls on one file continue from each other: a call
 * returns the bytes before a separator and leaves the position behind it. When no separator is
 * met, the call runs to the end and the last byte is dropped, so "abc" gives "ab". Most
 * expectations stand in a table that a single parameterised test runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/base/TokenReader.h"

namespace {

const SeparatorSet kComma{','};
const SeparatorSet kLf{'\n'};
const SeparatorSet kSlash{'/'};

struct TokenCase {
  const char* name;
  std::string bytes;
  std::vector<SeparatorSet> sets;     // one set per call
  // Needs at least as many entries as sets, because the loop counts over sets and indexes this
  // vector with the same number.
  std::vector<std::string> expected;  // one token per call
  bool plain = false;                 // ReadPlainToken instead of ReadToken
  // False makes no claim about the position; it only skips the check.
  bool endsAtLength = false;          // the position equals the length afterwards
};

class TokenReaderCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenReaderCases, GivesTheTokensInOrder) {
  const TokenCase& c = GetParam();
  CFile file = CFile::FromMemory(c.bytes);
  for (size_t i = 0; i < c.sets.size(); ++i) {
    // The same file serves all calls of a case, so a token that consumes too much or too little
    // also spoils the ones after it.
    const std::string token = c.plain ? ReadPlainToken(file, c.sets[i]) : ReadToken(file, c.sets[i]);
    EXPECT_EQ(token, c.expected[i]) << "call " << i;
  }
  if (c.endsAtLength) {
    EXPECT_EQ(file.GetPosition(), file.GetLength());
  }
}

// In "a//b,c\n" ReadToken stops at the double slash and consumes both slashes, so the next call
// gives "b"; ReadPlainToken reads on to the comma and gives "a//b". In "x//" the second slash is
// the file's last byte and is dropped like any other, which leaves "x/". The last case passes
// explicit lengths because its zero byte would otherwise end the string literal early.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TokenReaderCases,
    ::testing::Values(
        TokenCase{"CommaThenLineFeed", "ab,cd\r\n", {kComma, kLf}, {"ab", "cd\r"}, false, true},
        TokenCase{"LastByteIsLost", "abc", {kComma}, {"ab"}, false, true},
        TokenCase{"ConsecutiveSeparators", "a,,b\n", {kComma, kComma, kComma}, {"a", "", "b"}},
        TokenCase{"DoubleSlashEndsToken", "a//b,c\n", {kComma, kComma}, {"a", "b"}},
        TokenCase{"SingleSlashIsKept", "a/b,c\n", {kComma}, {"a/b"}},
        TokenCase{"SlashBeforeSeparator", "a/,b\n", {kComma, kComma}, {"a/", "b"}},
        TokenCase{"SlashNeverSeparatesForReadToken", "a/b\n", {kSlash}, {"a/b"}},
        TokenCase{"SlashSeparatesForPlainToken", "a/b\n", {kSlash, kSlash}, {"a", "b"}, true},
        TokenCase{"PlainIgnoresDoubleSlash", "a//b,c\n", {kComma}, {"a//b"}, true},
        TokenCase{"TrailingDoubleSlash", "x//", {kComma}, {"x/"}, false, true},
        TokenCase{"EmptySetReadsToTheEnd", "abc\r\ndef", {SeparatorSet{}}, {"abc\r\nde"}, false, true},
        TokenCase{"CallAtTheEnd", "a\n", {kLf, kLf, kLf}, {"a", "", ""}, false, true},
        TokenCase{"EmptyFile", "", {kComma, kLf}, {"", ""}, false, true},
        TokenCase{"BytesAreNotTranslated",
                  std::string("\xC0\0\t ,", 5) + "\n",
                  {kComma},
                  {std::string("\xC0\0\t ", 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TokenReader, PositionIsJustBehindTheConsumedSeparator) {
  CFile file = CFile::FromMemory("ab,cd,ef\n");
  EXPECT_EQ(ReadToken(file, kComma), "ab");
  EXPECT_EQ(file.GetPosition(), 3u);
  EXPECT_EQ(ReadToken(file, kComma), "cd");
  EXPECT_EQ(file.GetPosition(), 6u);
}

// The second token ends at a line feed that is also the last byte, so the position must reach the
// full length of 400002 bytes.
TEST(TokenReader, LongLinesCrossTheReadBuffer) {
  const std::string line(200000, 'x');
  CFile file = CFile::FromMemory(line + "," + line + "\n");
  EXPECT_EQ(ReadToken(file, kComma), line);
  EXPECT_EQ(ReadToken(file, kLf), line);
  EXPECT_EQ(file.GetPosition(), file.GetLength());
}

// The string is changed in place, and matching bytes go from the middle as well as from both ends;
// the underscore stays because it is not in the set.
TEST(StripCharacters, RemovesEveryByteOfTheSet) {
  std::string quoted = "\"Jet \"A\" 1\"";
  StripCharacters(quoted, SeparatorSet{'"'});
  EXPECT_EQ(quoted, "Jet A 1");
  std::string plain = "Jet B";
  StripCharacters(plain, SeparatorSet{'"'});
  EXPECT_EQ(plain, "Jet B");
  std::string blanks = " cruise_speed ";
  StripCharacters(blanks, SeparatorSet{' '});
  EXPECT_EQ(blanks, "cruise_speed");
}

}  // namespace
