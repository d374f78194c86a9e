// The check and the week's counts of the plans the grid cannot hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/check/TimetableCheck.h"
#include "core/check/WeekCounts.h"
#include "core/timetable/HomePlanList.h"
#include "tests/core/check/CheckFixture.h"

namespace {

class PlanCheckTest : public CheckTest {
 protected:
  // A list of the one plan of the line (times GMT; UUEE and ULLI are +3).
  CHomePlanList ListOf(const std::vector<std::string>& lines) {
    CHomePlanList list;
    int number = 1;
    for (const std::string& line : lines) {
      std::optional<HomePlan> plan = PlanOfLine(line, number++);
      EXPECT_TRUE(plan.has_value()) << line;
      if (plan) list.Add(std::move(*plan));
    }
    return list;
  }
};

TEST_F(PlanCheckTest, EachBrokenPlanGivesItsFindingAndASoundOneNone) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<std::pair<FindingKind, int>> findings;  // kind and leg (from 1)
  };
  const Case cases[] = {
      {"SoundDailyTourThroughHome",
       "AC#12,RA-1,50%,24Hr,IFR,06:00:00,07:20:00,310,F,1,ULLI,08:10:00,09:30:00,310,F,2,UUEE",
       {}},
      {"SoundWeeklyTourHomeTwice",
       "AC#12,RA-1,50%,WEEK,IFR,01/06:00,01/07:20,310,F,1,ULLI,01/08:10,01/09:30,310,F,2,UUEE,"
       "01/10:30,01/10:55,100,F,3,UUDD,01/12:00,01/12:25,100,F,4,UUEE",
       {}},
      {"TurnaroundTooShort",
       "AC#12,RA-1,50%,24Hr,IFR,06:00:00,07:20:00,310,F,1,ULLI,07:35:00,08:55:00,310,F,2,UUEE",
       {{FindingKind::Turnaround, 2}}},
      {"ArrivalBeforeDeparture",
       "AC#12,RA-1,50%,24Hr,IFR,06:00:00,05:00:00,310,F,1,ULLI,08:10:00,09:30:00,310,F,2,UUEE",
       {{FindingKind::TimeOrder, 1}}},
      {"LegsNotInTimeOrderRoundTheWeek",
       "AC#12,RA-1,50%,WEEK,IFR,03/06:00,03/07:20,310,F,1,ULLI,01/08:10,01/09:30,310,F,2,UUEE,"
       "02/06:00,02/07:20,310,F,3,ULLI,04/08:10,04/09:30,310,F,4,UUEE",
       {{FindingKind::TimeOrder, 1}}},
      {"FlightTooShortForTheDistance",
       "AC#12,RA-1,50%,24Hr,IFR,06:00:00,06:20:00,310,F,1,ULLI,08:10:00,09:30:00,310,F,2,UUEE",
       {{FindingKind::BlockTime, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CheckFinding> findings = CheckPlans(ListOf({c.line}), Facts());
    std::vector<std::pair<FindingKind, int>> got;
    for (const CheckFinding& f : findings) {
      got.emplace_back(f.m_kind, f.m_nLeg + 1);
      EXPECT_EQ(f.m_nPlan, 0);
      EXPECT_EQ(f.m_nLine, 1);
      EXPECT_EQ(f.m_strRow, "line 1");
      EXPECT_FALSE(f.m_strText.empty());
    }
    EXPECT_EQ(got, c.findings);
  }
}

TEST_F(PlanCheckTest, DeletedPlansAreNotChecked) {
  CHomePlanList list =
      ListOf({"AC#12,RA-1,50%,24Hr,IFR,06:00:00,05:00:00,310,F,1,ULLI,08:10:00,09:30:00,310,F,2,UUEE"});
  list.SetDeleted(0, true);
  EXPECT_TRUE(CheckPlans(list, Facts()).empty());
}

TEST_F(PlanCheckTest, TheWeekCountsEveryDepartureFromAndArrivalAtHome) {
  // A tour through home twice a Monday (4 movements), a daily touch-and-go flown twice at home (a
  // departure and an arrival per leg: 4 a day, 28 a week), a 12-hour shuttle (2 per period, 28 a
  // week) and a plan that never touches home (none).
  const CHomePlanList list = ListOf({
      "AC#12,RA-1,50%,WEEK,IFR,01/06:00,01/07:20,310,F,1,ULLI,01/08:10,01/09:30,310,F,2,UUEE,"
      "01/10:30,01/10:55,100,F,3,UUDD,01/12:00,01/12:25,100,F,4,UUEE",
      "AC#13,RA-2,50%,24Hr,VFR,10:00:00,10:30:00,30,F,5,UUEE,11:00:00,11:30:00,30,F,6,UUEE",
      "AC#30,RA-3,50%,12Hr,IFR,01:00:00,02:20:00,310,F,7,ULLI,03:00:00,04:20:00,310,F,8,UUEE",
      "AC#30,RA-4,50%,24Hr,IFR,01:00:00,02:20:00,310,F,9,ULLI,03:00:00,04:20:00,310,F,10,UUDD",
  });
  CGridRowList noRows;
  const WeekCounts counts = CountWeekMovements(noRows, Facts(), list.LivePlans());
  EXPECT_EQ(counts.m_nTotal, 4 + 28 + 28);
  // Monday (day 0): the tour's four in local time (+3): 09:00 departure, 12:30 arrival, 13:30
  // departure (beside the touch-and-go's two), 15:25 arrival.
  EXPECT_EQ(counts.m_cells[0][9], 1);
  EXPECT_EQ(counts.m_cells[0][12], 1);
  EXPECT_EQ(counts.m_cells[0][15], 1);
  // The 12-hour shuttle leaves home at 04:00 and 16:00 and lands there at 07:20 and 19:20.
  for (const size_t hour : {4u, 7u, 16u, 19u}) EXPECT_EQ(counts.m_cells[3][hour], 1) << hour;
  // The touch-and-go at 13:00 and 13:30, 14:00 and 14:30 local, every day.
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(counts.m_cells[static_cast<size_t>(day)][13], day == 0 ? 3 : 2) << day;
    EXPECT_EQ(counts.m_cells[static_cast<size_t>(day)][14], 2) << day;
  }
  // The types: by the catalogue's type of each number.
  ASSERT_FALSE(counts.m_types.empty());
  EXPECT_EQ(counts.m_types[0].first, "A320");
}

}  // namespace
