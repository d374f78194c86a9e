#include <gtest/gtest.h>

#include "core/time/WeekTime.h"

namespace {

TEST(WeekTime, LocalAndGmtMoveByTheZoneAndCarryTheDay) {
  struct Case {
    int local;  // minutes of the day
    int zone;   // hours
    int gmt;
    DayChange change;
  };
  const Case cases[] = {
      {90, 3, 22 * 60 + 30, -1},           // 01:30 at +3 is 22:30 the day before
      {23 * 60 + 30, 3, 20 * 60 + 30, 0},  // 23:30 at +3 the same day
      {22 * 60, -5, 3 * 60, +1},           // 22:00 at -5 is 03:00 the next day
      {0, 0, 0, 0},
      {0, 13, 11 * 60, -1},
      {23 * 60 + 59, -13, 12 * 60 + 59, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.local) + " zone " + std::to_string(c.zone));
    const ShiftedTime gmt = LocalToGmtTime(DayMinute{c.local}, ZoneOffset{c.zone});
    EXPECT_EQ(gmt.m_time.m_nValue, c.gmt);
    EXPECT_EQ(gmt.m_nChange, c.change);
    // And back again, with the opposite carry.
    const ShiftedTime local = GmtToLocalTime(gmt.m_time, ZoneOffset{c.zone});
    EXPECT_EQ(local.m_time.m_nValue, c.local);
    EXPECT_EQ(local.m_nChange, -c.change);
  }
}

TEST(WeekTime, TheWeekBeginsOnSundayForTheFileAndEndsOnSundayForTheGrid) {
  // Sunday 00:00 is file day 0 and grid day 7; Monday is 1 for both; Saturday 23:59 is day 6.
  EXPECT_EQ(WeekMinute::Of(0).FileDay(), 0);
  EXPECT_EQ(WeekMinute::Of(0).GridDay(), 7);
  EXPECT_EQ(WeekMinute::Of(MINUTES_PER_DAY).GridDay(), 1);
  EXPECT_EQ(WeekMinute::Of(MINUTES_PER_WEEK - 1).GridDay(), 6);
  // Minutes before Sunday 00:00 and after the week wrap round it.
  EXPECT_EQ(WeekMinute::Of(-1).m_nValue, MINUTES_PER_WEEK - 1);
  EXPECT_EQ(WeekMinute::Of(MINUTES_PER_WEEK + 5).m_nValue, 5);
  EXPECT_EQ(WeekMinute::Of(MINUTES_PER_DAY + 75).TimeOfDay().Hour(), 1);
  EXPECT_EQ(WeekMinute::Of(MINUTES_PER_DAY + 75).TimeOfDay().Minute(), 15);
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(GridDayOfFileDay(FileDayOfGridDay(day)), day);
  EXPECT_EQ(FileDayOfGridDay(7), 0);
}

TEST(WeekTime, ALocalDepartureLandsOnTheGmtDayOfTheWeek) {
  // Monday 01:30 at +3 is Sunday 22:30 GMT; Saturday 22:00 at -5 is Sunday 03:00 GMT (the week wraps).
  EXPECT_EQ(LocalToGmtWeek(1, DayMinute{90}, ZoneOffset{3}), WeekMinute{22 * 60 + 30});
  EXPECT_EQ(LocalToGmtWeek(6, DayMinute{22 * 60}, ZoneOffset{-5}), WeekMinute{3 * 60});
}

TEST(WeekTime, WrapHourKeepsTheHourInTheDayAndTheChangeToOneDay) {
  struct Case {
    long long hour;
    int wrapped;
    DayChange change;
  };
  const Case cases[] = {{0, 0, 0}, {23, 23, 0}, {24, 0, 1}, {-1, 23, -1}, {99, 3, 1}, {-40, 8, -1}};
  for (const Case& c : cases) {
    const WrappedHour h = WrapHour(c.hour);
    EXPECT_EQ(h.m_nHour, c.wrapped) << c.hour;
    EXPECT_EQ(h.m_nChange, c.change) << c.hour;
  }
  EXPECT_EQ(Modulo(-1, 7), 6);
  EXPECT_EQ(Modulo(14, 7), 0);
}

}  // namespace
