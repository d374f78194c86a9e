/*
 * Checks the validation behind two dialogs: the timetable settings (airport code, percent, time
 * mode) and the zone offset. The settings check looks up the code in the global airport table,
 * which the fixture fills before each test, and reports the first failure as an enum value. The
 * zone check works on text alone and writes its result through a reference. Separate functions
 * turn the check results into the messages the user reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/refdata/ReferenceTables.h"
#include "core/timetable/EnterValidation.h"

namespace {

class EnterValidation : public ::testing::Test {
 protected:
  // The codes must be in the table before a check runs, or an otherwise valid input would end in
  // AirportNotFound.
  void SetUp() override {
    g_AirportTable.Insert("UUDD");
    g_AirportTable.Insert("UUEE");
  }
};

struct EnterCase {
  const char* code;
  const char* percent;
  EnterCheck expected;
};

TEST_F(EnterValidation, ChecksInTheirOrder) {
  // Spaces around the percent are dropped but not those inside it, and a sign makes it no number,
  // so "-1" is NotNumber and not OutOfRange. A digit string too long for an integer still counts
  // as out of range. "UUD" shows that the beginning of a known code does not match.
  const EnterCase cases[] = {
      {"UUDD", "100", EnterCheck::Ok},
      {"UUDD", "0", EnterCheck::Ok},
      {"uuee", " 50 ", EnterCheck::Ok},
      {"UUDD", "101", EnterCheck::PercentOutOfRange},
      {"UUDD", "99999999999999999999999", EnterCheck::PercentOutOfRange},
      {"UUDD", "", EnterCheck::PercentNotNumber},
      {"UUDD", "  ", EnterCheck::PercentNotNumber},
      {"UUDD", "-1", EnterCheck::PercentNotNumber},
      {"UUDD", "+5", EnterCheck::PercentNotNumber},
      {"UUDD", "5x", EnterCheck::PercentNotNumber},
      {"UUDD", "1 2", EnterCheck::PercentNotNumber},
      // The percent is checked before the airport.
      {"XXXX", "abc", EnterCheck::PercentNotNumber},
      {"XXXX", "200", EnterCheck::PercentOutOfRange},
      {"XXXX", "10", EnterCheck::AirportNotFound},
      {"", "10", EnterCheck::AirportNotFound},
      {"UUD", "10", EnterCheck::AirportNotFound},
  };
  for (const auto& c : cases) {
    EnterDialogValues values;
    EXPECT_EQ(ValidateEnterDialog(true, c.code, c.percent, values), c.expected)
        << "code '" << c.code << "' percent '" << c.percent << "'";
  }
}

TEST_F(EnterValidation, OkGivesTheUpperCaseCodePercentAndMode) {
  EnterDialogValues values;
  // The first argument asks for local time, the opposite sense of m_bGmtMode: false here gives GMT
  // mode.
  ASSERT_EQ(ValidateEnterDialog(false, "uUdD", "7", values), EnterCheck::Ok);
  EXPECT_EQ(values.m_strCode, "UUDD");
  EXPECT_EQ(values.m_nPercent, 7u);
  EXPECT_TRUE(values.m_bGmtMode);

  // The same values object is used again, so a successful check must overwrite the GMT mode left
  // by the call before.
  ASSERT_EQ(ValidateEnterDialog(true, "UUEE", "100", values), EnterCheck::Ok);
  EXPECT_FALSE(values.m_bGmtMode);
}

TEST_F(EnterValidation, CodeIsComparedExactlyAfterUpperCasing) {
  // Only ASCII letters change case; a code with other bytes matches only byte for byte.
  g_AirportTable.Insert("\xC0\xC1");
  EnterDialogValues values;
  // In Windows-1251 these bytes are capital Cyrillic letters, and E0 E1 below are their small
  // forms. The small ones are not raised to capitals, so they miss the entry.
  EXPECT_EQ(ValidateEnterDialog(true, "\xC0\xC1", "1", values), EnterCheck::Ok);
  EXPECT_EQ(ValidateEnterDialog(true, "\xE0\xE1", "1", values), EnterCheck::AirportNotFound);
}

TEST_F(EnterValidation, MessagesNameTheRangeAndTheMissingAirport) {
  EXPECT_NE(EnterCheckMessage(EnterCheck::PercentNotNumber).find("от 0 до 100"), std::string::npos);
  EXPECT_NE(EnterCheckMessage(EnterCheck::PercentOutOfRange).find("от 0 до 100"), std::string::npos);
  EXPECT_EQ(EnterCheckMessage(EnterCheck::AirportNotFound), "Введенный аэропорт не найден!");
  EXPECT_EQ(EnterCheckMessage(EnterCheck::Ok), "");
}

TEST(ZoneOffsetValidation, AcceptsSignedWholeNumbersInRange) {
  // Leading zeros, surrounding spaces and one sign are accepted, and both ends of the range, -13
  // and 13, are valid.
  const std::pair<const char*, int> accepted[] = {
      {"13", 13}, {"-13", -13}, {"+03", 3}, {"-12", -12}, {"0", 0},
      {" 5 ", 5}, {"+0", 0},    {"-0", 0},  {"007", 7},
  };
  for (const auto& [text, value] : accepted) {
    // 99 lies outside the valid range, so finding it afterwards would show that nothing was
    // stored.
    int offset = 99;
    EXPECT_EQ(ValidateZoneOffset(text, offset), ZoneCheck::Ok) << text;
    EXPECT_EQ(offset, value) << text;
  }
}

TEST(ZoneOffsetValidation, RefusesOtherTextsAndLeavesTheOffset) {
  // A whole number beyond the range is told apart from text that is no number, even when it is too
  // long for an integer.
  const std::pair<const char*, ZoneCheck> refused[] = {
      {"14", ZoneCheck::OutOfRange},
      {"-14", ZoneCheck::OutOfRange},
      {"99999999999999999999", ZoneCheck::OutOfRange},
      {"", ZoneCheck::NotNumber},
      {"abc", ZoneCheck::NotNumber},
      {"+", ZoneCheck::NotNumber},
      {"3h", ZoneCheck::NotNumber},
      {"--3", ZoneCheck::NotNumber},
      {"1 2", ZoneCheck::NotNumber},
      {"3.5", ZoneCheck::NotNumber},
  };
  for (const auto& [text, check] : refused) {
    int offset = 99;
    EXPECT_EQ(ValidateZoneOffset(text, offset), check) << text;
    // A refused text must leave the caller's offset as it was, so a caller can keep its old value
    // without saving it first.
    EXPECT_EQ(offset, 99) << text;
  }
  EXPECT_NE(ZoneCheckMessage(ZoneCheck::NotNumber).find("-13"), std::string::npos);
  EXPECT_NE(ZoneCheckMessage(ZoneCheck::OutOfRange).find("-13 ... 13"), std::string::npos);
}

}  // namespace
