// The checks that must hold before a Save or an Append writes a byte.

#include <gtest/gtest.h>

#include <string>

#include "core/rows/TimetableRow.h"
#include "core/timetable/TimeCodes.h"
#include "core/timetable/WriteChecks.h"

namespace {

TEST(WriteChecksTest, DayListsOfDifferentLengthsAreFoundAndPeriodCodesAreNoDayLists) {
  const struct {
    const char* out;
    const char* back;
    bool unequal;
  } cases[] = {
      {"135", "35", true},   {"135", "246", false}, {"1234567", "135", true}, {"1234567", "1234567", false},
      {"12Hr", "35", false}, {"135", "4Hr", false}, {"", "", false},          {"1", "", true},
  };
  for (const auto& c : cases) {
    TimetableRow row;
    row.m_cells[COL_DAYS_OUT].m_items = {c.out};
    row.m_cells[COL_DAYS_RET].m_items = {c.back};
    EXPECT_EQ(HasUnequalDayLists(row), c.unequal) << c.out << " / " << c.back;
  }
}

// A repeat period stands for both legs: the writer takes it from either column and drops what the
// other one holds, so a period facing anything else is refused before writing.
TEST(WriteChecksTest, APeriodMustStandInBothDayColumns) {
  const struct {
    const char* out;
    const char* back;
    bool mismatched;
  } cases[] = {
      {"12Hr", "12Hr", false}, {"1234567", "1234567", false}, {"135", "246", false},
      {"12Hr", "135", true},   {"135", "4Hr", true},          {"1234567", "12Hr", true},
      {"12Hr", "6Hr", true},   {"1234567", "135", true},      {"8Hr", "1234567", true},
  };
  for (const auto& c : cases) {
    TimetableRow row;
    row.m_cells[COL_DAYS_OUT].m_items = {c.out};
    row.m_cells[COL_DAYS_RET].m_items = {c.back};
    EXPECT_EQ(HasMismatchedPeriods(row), c.mismatched) << c.out << " / " << c.back;
  }
}

}  // namespace
