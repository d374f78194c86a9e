// The check across plans: flight numbers per airline and day, and each tail number's legs one after
// the other from where it last landed.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/check/TimetableCheck.h"
#include "core/timetable/HomePlanList.h"
#include "tests/core/check/CheckFixture.h"

namespace {

// Plans of RA-1 that keep it busy at UUEE and ULLI (times GMT; both airports +3).
constexpr const char* kMorningToUlli =
    "AC#12,RA-1,50%,24Hr,IFR,06:00:00,07:20:00,310,F,100,ULLI,08:10:00,09:30:00,310,F,101,UUEE";
// RA-1 is back at UUEE at 09:30 from kMorningToUlli and leaves again here at 10:30, then lands at
// UUEE at 12:25, where the next morning's 06:00 departure starts. The two plans thus chain round
// the day without a break, which makes them the sound pair.
constexpr const char* kNoonToDomodedovo =
    "AC#12,RA-1,50%,24Hr,IFR,10:30:00,10:55:00,100,F,200,UUDD,12:00:00,12:25:00,100,F,201,UUEE";

class FleetCheckTest : public CheckTest {
 protected:
  CHomePlanList ListOf(const std::vector<std::string>& lines) {
    CHomePlanList list;
    int number = 1;
    for (const std::string& line : lines) {
      std::optional<HomePlan> plan = PlanOfLine(line, number++);
      EXPECT_TRUE(plan.has_value()) << line;
      // EXPECT_TRUE does not stop the test, so an empty optional must not be dereferenced. A
      // refused line would also shift the index of each plan after it.
      if (plan) list.Add(std::move(*plan));
    }
    return list;
  }
};

TEST_F(FleetCheckTest, EachConflictGivesOneFindingOnTheLaterPlanAndSoundFleetsNone) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    // The plan counts from 0, so {Overlap, 1, 1} means the first leg of the second line.
    std::vector<std::tuple<FindingKind, int, int>> findings;  // kind, plan, leg (from 1)
    const char* words = "";                                   // in the first finding's text
  };
  // Each case changes one condition of a clash. For flight 100 flown twice, the daily plan meets a
  // weekly one on day 2 only, so the text names that day. With codes in the numbers, SU100 clashes
  // although the aircraft numbers differ (AC#12 and AC#13), while SU101 and S7101 do not. For the
  // overlap, the 07:00 departure falls inside the 06:00 to 07:20 leg, and the broken chain of
  // airports that follows adds no second finding.
  const Case cases[] = {
      {"OneTailFollowsOnThroughTheDay", {kMorningToUlli, kNoonToDomodedovo}, {}},
      {"DifferentAirlinesShareANumber",
       {kMorningToUlli,
        "AC#13,RA-2,50%,24Hr,IFR,14:00:00,15:20:00,310,F,100,ULLI,16:10:00,17:30:00,310,F,9,UUEE"},
       {}},
      {"OneAirlineFliesANumberTwiceADay",
       {kMorningToUlli,
        "AC#12,RA-2,50%,WEEK,IFR,02/14:00,02/15:20,310,F,100,ULLI,02/16:10,02/17:30,310,F,9,UUEE"},
       {{FindingKind::DuplicateFlight, 1, 1}},
       "Рейс 100 (Aeroflot) в день 2 уже есть в плане строки 1 файла"},
      {"TheAirlineCodeOfTheNumberDecides",
       {"AC#12,RA-1,50%,24Hr,IFR,06:00:00,07:20:00,310,F,SU100,ULLI,08:10:00,09:30:00,310,F,SU101,UUEE",
        "AC#13,RA-2,50%,24Hr,IFR,14:00:00,15:20:00,310,F,SU100,ULLI,16:10:00,17:30:00,310,F,S7101,UUEE"},
       {{FindingKind::DuplicateFlight, 1, 1}},
       "Рейс SU100 в день"},
      {"ATailLeavesFromWhereItDidNotLand",
       {kMorningToUlli,
        // A tour ULLI - UUEE - ULLI while RA-1 stands at UUEE: one finding, not one per parting.
        "AC#12,RA-1,50%,24Hr,IFR,10:30:00,11:50:00,310,F,300,UUEE,12:40:00,14:00:00,310,F,301,ULLI"},
       {{FindingKind::Continuity, 1, 1}},
       "вылетает из ULLI, а перед этим прилетело рейсом 101 в UUEE по плану строки 1 файла"},
      {"ATailOnTwoLegsAtOnce",
       {kMorningToUlli,
        "AC#12,RA-1,50%,24Hr,IFR,07:00:00,07:25:00,100,F,200,UUDD,12:00:00,12:25:00,100,F,201,UUEE"},
       {{FindingKind::Overlap, 1, 1}},
       "когда это ВС еще летит рейсом 100 в ULLI"},
      {"OtherTailsAreOtherAircraft",
       {kMorningToUlli,
        "AC#12,RA-2,50%,24Hr,IFR,07:00:00,07:25:00,100,F,200,UUDD,12:00:00,12:25:00,100,F,201,UUEE"},
       {}},
      {"TheSameTailOnAnotherAircraftIsAnotherAeroplane",
       {kMorningToUlli,
        "AC#13,RA-1,50%,24Hr,IFR,07:00:00,07:25:00,100,F,200,UUDD,12:00:00,12:25:00,100,F,201,UUEE"},
       {}},
      {"TheWritersTailIsNoAircraft",
       {"AC#12,N86000,50%,24Hr,IFR,06:00:00,07:20:00,310,F,100,ULLI,08:10:00,09:30:00,310,F,101,UUEE",
        "AC#12,N86000,50%,24Hr,IFR,07:00:00,07:25:00,100,F,200,UUDD,12:00:00,12:25:00,100,F,201,UUEE"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CheckFinding> findings = CheckEverything(m_grid, ListOf(c.lines), Facts());
    std::vector<std::tuple<FindingKind, int, int>> got;
    for (const CheckFinding& f : findings) got.emplace_back(f.m_kind, f.m_nPlan, f.m_nLeg + 1);
    // Comparing whole lists fixes the number and order of findings too, so a surplus one fails the
    // case.
    EXPECT_EQ(got, c.findings);
    if (!findings.empty()) {
      EXPECT_NE(findings.front().m_strText.find(c.words), std::string::npos) << findings.front().m_strText;
      // Every case with a finding has the later plan on its second line.
      EXPECT_EQ(findings.front().m_nLine, 2);
    }
  }
}

TEST_F(FleetCheckTest, OnlyTheKindsAskedForAreLookedFor) {
  const CHomePlanList plans =
      ListOf({kMorningToUlli,
              "AC#12,RA-1,50%,24Hr,IFR,07:00:00,07:25:00,100,F,100,UUDD,12:00:00,12:25:00,100,F,201,UUEE"});
  ASSERT_EQ(CheckEverything(m_grid, plans, Facts()).size(), 2u);  // the overlap and flight 100 twice
  CheckSettings settings;
  // m_nKinds is a bit mask in which each kind's bit is its enum value.
  settings.m_nKinds = 1u << static_cast<unsigned>(FindingKind::Overlap);
  const std::vector<CheckFinding> overlap = CheckEverything(m_grid, plans, Facts(), settings);
  ASSERT_EQ(overlap.size(), 1u);
  EXPECT_EQ(overlap.front().m_kind, FindingKind::Overlap);
  // The full check gave no continuity finding for these plans, so asking for that kind alone must
  // give nothing, not the overlap under another name.
  settings.m_nKinds = 1u << static_cast<unsigned>(FindingKind::Continuity);
  EXPECT_TRUE(CheckEverything(m_grid, plans, Facts(), settings).empty());
}

TEST(FindingKinds, NamesGoBothWaysAndEveryKindHasASeverity) {
  // The loop needs the kinds to run from 0 without gaps up to FINDING_KIND_COUNT. A new kind
  // without a name that reads back, or without a title, fails here.
  for (int k = 0; k < FINDING_KIND_COUNT; ++k) {
    const auto kind = static_cast<FindingKind>(k);
    EXPECT_EQ(FindingKindOfName(FindingKindName(kind)), kind);
    EXPECT_NE(FindingKindTitle(kind), "?");
  }
  EXPECT_FALSE(FindingKindOfName("duplicates").has_value());
  EXPECT_EQ(SeverityOf(FindingKind::Overlap), FindingSeverity::Error);
  EXPECT_EQ(SeverityOf(FindingKind::BlockTime), FindingSeverity::Warning);
  EXPECT_EQ(SeverityOf(FindingKind::HomeDestination), FindingSeverity::Note);
}

}  // namespace
