/*
 * Checks how strings of weekday digits are renumbered, moved by a day change and recognised as
 * periods or day lists. Tables of literal inputs and outputs run through the general shift, and
 * each row is then repeated through the named form for its numbering, so the two must agree.
 * Sunday is 0 in file numbering and 7 in grid numbering, which is why the wrap differs between
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/DayTexts.h"

namespace {

// Grid days to file days (the writer) and file days to grid days (the reader) are one rule in two
// numberings: each digit moved by the shift and wrapped once into the numbering's seven days.
TEST(DayTexts, ShiftDayDigitsRenumbersWrapsAndSortsInBothNumberings) {
  struct Case {
    DayNumbering numbering;
    std::string in;
    int shift;
    bool sort;
    std::string out;
  };
  const DayNumbering F = DayNumbering::File;
  const DayNumbering G = DayNumbering::Grid;
  // Grid "1357" at shift 0 turns 7 into 0 and sorts to "0135"; file "0135" at -1 gives 6, 0, 2, 4
  // and sorts to "0246". Duplicates survive, and a letter counts as 0, which the grid numbering
  // writes as 7.
  const Case cases[] = {
      {F, "1357", 0, true, "0135"},
      {F, "0135", -1, true, "0246"},
      {F, "0135", +1, false, "1246"},
      {F, "113", 0, true, "113"},
      {F, "1234567", 0, false, "1234560"},
      {F, "1234567", 0, true, "0123456"},
      {F, "6", +1, true, "0"},
      {F, "0", -1, true, "6"},
      {F, "7a", 0, false, "00"},
      {F, "", +1, true, ""},
      {F, "3122", 0, true, "1223"},
      {G, "0135", 0, true, "1357"},
      {G, "30", 0, true, "37"},
      {G, "1357", 1, false, "2461"},
      {G, "7", 1, true, "1"},
      {G, "1", -1, true, "7"},
      {G, "113", 0, true, "113"},
      {G, "a8", 0, false, "71"},
      {G, "", 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.numbering == F ? "file " : "grid ") + c.in + " shift " + std::to_string(c.shift));
    // The shift edits its argument in place, so each call gets a fresh copy of the input.
    std::string days = c.in;
    ShiftDayDigits(days, c.shift, c.sort, c.numbering);
    EXPECT_EQ(days, c.out);
    // The named forms are the same rule.
    std::string named = c.in;
    if (c.numbering == F)
      ShiftWeekDays(named, c.shift, c.sort);
    else
      ShiftDayCodes(named, c.shift, c.sort);
    EXPECT_EQ(named, c.out);
  }
}

TEST(DayTexts, ADayChangeMovesEveryDayAndSorts) {
  // Moved by one, 0136 becomes 1, 2, 4 and 7; the 7 wraps to 0 and sorts to the front.
  std::string days = "0136";
  ShiftByDayChange(days, +1, DayNumbering::File);
  EXPECT_EQ(days, "0124");
  // In grid numbering 1 moves back to 7 while 3 and 7 become 2 and 6, hence "267" after sorting.
  days = "137";
  ShiftByDayChange(days, -1, DayNumbering::Grid);
  EXPECT_EQ(days, "267");
  ShiftByDayChange(days, 0, DayNumbering::Grid);
  EXPECT_EQ(days, "267");
}

TEST(DayTexts, PeriodsAndDayLists) {
  struct Case {
    const char* days;
    bool period;
    int minutes;
    bool dayList;
  };
  // A period's minutes are its hours times 60, so "4Hr" gives 240; texts that are no such period
  // give a whole day. The spelling is case-sensitive here, and "1230" is no day list because the
  // grid has no day 0.
  const Case cases[] = {
      {"1234567", true, MINUTES_PER_DAY, true},
      {"12Hr", true, 720, false},
      {"4Hr", true, 240, false},
      {"12hr", false, MINUTES_PER_DAY, false},
      {"135", false, MINUTES_PER_DAY, true},
      {"1230", false, MINUTES_PER_DAY, false},
      {"", false, MINUTES_PER_DAY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(IsPeriodDayText(c.days), c.period);
    EXPECT_EQ(PeriodMinutesOf(c.days), c.minutes);
    EXPECT_EQ(IsDayList(c.days), c.dayList);
  }
  // The x is skipped, and grid day 7 comes out as file day 0.
  EXPECT_EQ(FileDaysOfDayList("1x7"), (std::vector<int>{1, 0}));
}

TEST(DayTexts, PeriodDayTextReadsTheFilesSpellings) {
  EXPECT_EQ(PeriodDayText("WEEK"), "WEEK");
  EXPECT_EQ(PeriodDayText(" week\t"), "WEEK");
  // A full day's period is given back as the list of all seven grid days, not as a period text.
  EXPECT_EQ(PeriodDayText("24hr"), "1234567");
  EXPECT_EQ(PeriodDayText("12HR"), "12Hr");
  EXPECT_EQ(PeriodDayText("5Hr"), "");
  EXPECT_EQ(PeriodDayText(""), "");
}

}  // namespace
