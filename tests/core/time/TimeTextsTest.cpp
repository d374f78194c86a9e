#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/time/TimeTexts.h"

namespace {

// The three readers of time texts on one table: the grid's strict HH:MM, what a time cell accepts,
// and the traffic file's clock.
TEST(TimeTexts, EachReaderTakesItsOwnFormsOnly) {
  struct Case {
    const char* text;
    int grid;   // minutes, or -1 when refused
    int typed;  // minutes, or -1
    int file;   // minutes, or -1
  };
  const Case cases[] = {
      {"07:30", 450, 450, 450},    {"00:00", 0, 0, 0},
      {"23:59", 1439, 1439, 1439}, {"0730", -1, 450, -1},
      {"07:30:00", 450, 450, 450}, {"07:30:15", 450, 450, -1},  // seconds the grid cannot keep
      {"07:30xyz", 450, 450, -1},  {"24:00", -1, -1, -1},
      {"07:60", -1, -1, -1},       {"7:30", -1, -1, 450},  // authors write hours of one digit
      {"7:30:00", -1, -1, 450},    {"7:3", -1, -1, -1},
      {"07.30", -1, -1, -1},       {"", -1, -1, -1},
      {"07:3", -1, -1, -1},
  };
  const auto minutes = [](std::optional<DayMinute> time) { return time ? time->m_nValue : -1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(minutes(ParseGridTime(c.text)), c.grid);
    EXPECT_EQ(minutes(ParseTypedTime(c.text)), c.typed);
    EXPECT_EQ(minutes(ParseFileClock(c.text)), c.file);
  }
}

TEST(TimeTexts, FormatGridTimeWritesTwoDigitsEach) {
  EXPECT_EQ(FormatGridTime(DayMinute{0}), "00:00");
  EXPECT_EQ(FormatGridTime(DayMinute{450}), "07:30");
  EXPECT_EQ(FormatGridTime(DayMinute::Of(-1)), "23:59");
  for (int m = 0; m < MINUTES_PER_DAY; m += 7)
    EXPECT_EQ(ParseGridTime(FormatGridTime(DayMinute{m}))->m_nValue, m);
}

TEST(TimeTexts, TimeTextsMoveByTheZoneAsTheFileFormsWantThem) {
  struct Case {
    bool toGmt;
    int zone;
    const char* in;
    const char* out;
    DayChange change;
  };
  const Case cases[] = {
      {true, 3, "01:30", "22:30:00", -1},
      {true, -5, "22:00", "03:00:00", +1},
      {false, 3, "22:30:00", "01:30", +1},
      {false, -5, "02:00", "21:00", -1},
      // The hour is read like atoi and the minutes copied as they are; short texts read no minutes.
      {true, 0, "07.3x", "07:3x:00", 0},
      {true, 0, "7", "07:00:00", 0},
      {false, 0, "ab:15:00", "00:15", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string time = c.in;
    const DayChange change =
        c.toGmt ? TimeTextToGmt(time, ZoneOffset{c.zone}) : TimeTextToLocal(time, ZoneOffset{c.zone});
    EXPECT_EQ(time, c.out);
    EXPECT_EQ(change, c.change);
  }
}

TEST(TimeTexts, FormatWeekTimeBuildsTheWeeklyForm) {
  struct Case {
    std::string time;
    std::string days;
    int position;
    std::string out;
  };
  const Case cases[] = {
      {"04:00:00", "0135", 1, "01/04:00"},
      {"23:59:00", "6", 0, "06/23:59"},
      // Positions and characters a short text lacks are left out, never read past its end.
      {"04:00:00", "0135", 4, "0/04:00"},
      {"04:00:00", "0135", -1, "0/04:00"},
      {"04", "1", 0, "01/04:"},
      {"", "", 0, "0/:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time + " " + c.days + " " + std::to_string(c.position));
    EXPECT_EQ(FormatWeekTime(c.time, c.days, c.position), c.out);
  }
}

}  // namespace
