// The plans the grid cannot hold, loaded beside it into the view's plan list, edited there and saved
// in the same write as the rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timetable/HomePlanList.h"
#include "tests/core/timetable/TrafficFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Three legs on a weekly schedule, which a grid row cannot hold. The time forms are mixed on
// purpose (1/6:00:00 beside 01/11:00) and a comment ends the line, so a save that rewrote more
// than the edited field would show.
const std::string kTour =
    "AC#12,RA-85600,50%,WEEK,IFR,1/6:00:00,1/7:30:00,310,F,101,UUDD,1/8:30:00,1/10:00:00,310,F,102,KJFK,"
    "01/11:00,01/13:00,320,F,103,UUEE // Mondays";
// Its airports are UUDD and KJFK; it goes neither into the grid nor into the list, yet a save must
// keep its line.
const std::string kOther =
    "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,KJFK";
const std::string kRow =
    "AC#13,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3,UUDD,07:00:00,09:00:00,310,F,4,UUEE";
// The xx in place of the first departure time makes the line unreadable as a plan.
const std::string kUnreadable =
    "AC#12,N3,50%,24Hr,IFR,xx,06:00:00,310,F,5,UUDD,07:00:00,09:00:00,310,F,6,UUEE";
const std::string kNotInstalled =
    "AC#777,N4,50%,24Hr,VFR,04:00:00,06:00:00,310,R,7,UUDD,07:00:00,09:00:00,310,R,8,UUEE";

class HomePlanListTest : public TrafficTest {
 protected:
  // The list has to be attached before the load, since the load is what fills it.
  void SetUp() override {
    TrafficTest::SetUp();
    m_view.SetPlanList(&m_plans);
    m_file = "// merged\r\n" + kTour + "\r\n" + kOther + "\r\n" + kRow + "\r\n" + kUnreadable + "\r\n" +
             kNotInstalled + "\r\n";
    WriteFileBytes("plans.txt", m_file);
    ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
  }
  CHomePlanList m_plans;
  std::string m_file;
};

TEST_F(HomePlanListTest, ALoadPutsThePlansTheGridCannotHoldInTheListAndNamesOnlyUnreadableLines) {
  EXPECT_EQ(m_grid.GetItemCount(), 1);
  ASSERT_EQ(m_plans.Size(), 2u);
  EXPECT_EQ(m_plans.At(0).m_source->m_nLine, 2);
  EXPECT_EQ(m_plans.At(0).m_values.m_legs.size(), 3u);
  EXPECT_EQ(m_plans.At(1).m_values.m_strAircraft, "AC#777");
  EXPECT_EQ(m_plans.At(1).m_source->m_hidden, HiddenReason::NoAircraft);
  const Strings messages = m_platform.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("поля не читаются как план: 1 (строка 5)"), std::string::npos) << messages[0];
  // Plans that went into the list must not also be reported as left out, so the message says
  // nothing of tours.
  EXPECT_EQ(messages[0].find("туры"), std::string::npos) << messages[0];
  // Unedited, a Save gives every line back, the row's after the others.
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual("// merged\r\n" + kTour + "\r\n" + kOther + "\r\n" + kUnreadable + "\r\n" +
                             kNotInstalled + "\r\n" + kRow + "\r\n",
                         ReadFileBytes("plans.txt")));
}

TEST_F(HomePlanListTest, ASaveWritesEditedPlansInTheirPlaceLeavesDeletedOnesOutAndAddsNewOnes) {
  PlanValues tour = m_plans.At(0).m_values;
  // Moves the second leg's departure from 8:30 to 8:45, the one difference expected in the tour's
  // saved line.
  tour.m_legs[1].m_dep = DayMinute{8 * 60 + 45};
  m_plans.SetValues(0, tour);
  m_plans.SetDeleted(1, true);
  // The copy is taken after the edit, so the new plan also departs at 8:45 and differs from the
  // tour in its tail number alone.
  PlanValues copy = tour;
  copy.m_strTail = "RA-85601";
  m_plans.AddNew(copy);
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  // An edited plan keeps its source line's text apart from the changed field: the old time forms
  // and the trailing comment stay.
  const std::string editedTour =
      "AC#12,RA-85600,50%,WEEK,IFR,1/6:00:00,1/7:30:00,310,F,101,UUDD,1/8:45:00,1/10:00:00,310,F,102,KJFK,"
      "01/11:00,01/13:00,320,F,103,UUEE // Mondays";
  // An added plan has no source line to follow, so its times are written in the 01/06:00 form and
  // it has no comment. It goes after the kept lines and before the grid's rows.
  const std::string newTour =
      "AC#12,RA-85601,50%,WEEK,IFR,01/06:00,01/07:30,310,F,101,UUDD,01/08:45,01/10:00,310,F,102,KJFK,"
      "01/11:00,01/13:00,320,F,103,UUEE";
  EXPECT_TRUE(BytesEqual("// merged\r\n" + editedTour + "\r\n" + kOther + "\r\n" + kUnreadable + "\r\n" +
                             newTour + "\r\n" + kRow + "\r\n",
                         ReadFileBytes("plans.txt")));
  // The list now holds the plans as saved: a second Save changes nothing.
  EXPECT_FALSE(m_plans.AnyChanged());
  // The edited tour and the added plan remain; the plan marked deleted left the list with the
  // save.
  ASSERT_EQ(m_plans.Size(), 2u);
  const std::string saved = ReadFileBytes("plans.txt");
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(saved, ReadFileBytes("plans.txt")));
}

TEST_F(HomePlanListTest, AnEditedPlanWhoseLineChangedInTheFileMeanwhileWritesNothing) {
  PlanValues tour = m_plans.At(0).m_values;
  tour.m_strPercent = "60";
  m_plans.SetValues(0, tour);
  std::string changed = m_file;
  // The replacement has the same length, so the line stays in its place and only its content no
  // longer matches what was loaded.
  changed.replace(changed.find("RA-85600"), 8, "RA-99999");
  WriteFileBytes("plans.txt", changed);
  // Drops the message shown by the load in SetUp, so the counts below belong to the save.
  m_platform.m_calls.clear();
  // Asked whether to write over the changed file: yes (No is "write over").
  m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::No);
  EXPECT_FALSE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_EQ(m_platform.CallsOf("yesnocancel").size(), 1u);
  EXPECT_TRUE(BytesEqual(changed, ReadFileBytes("plans.txt")));
  const Strings messages = m_platform.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("План строки 2"), std::string::npos) << messages[0];
}

TEST_F(HomePlanListTest, ANewTimetableEmptiesTheList) {
  m_view.EmptyTimetableGrid();
  EXPECT_EQ(m_plans.Size(), 0u);
}

}  // namespace
