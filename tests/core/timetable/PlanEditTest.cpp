/*
 * Checks that a plan line can be edited through its values without disturbing the rest of its
 * text. A line is parsed into a HomePlan, ValuesOfPlan strips the spelling from it, a test changes
 * some values, and EditPlanLine writes them back into the old line. A table of hand-written cases
 * fixes the exact output, and a loop over generated lines checks the same rule byte by byte.
 * FormatNewPlanLine is tested apart, since it has no old line whose spelling it could keep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/File.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/HomePlans.h"
#include "core/timetable/PlanEdit.h"
#include "tests/support/PlanLineGenerator.h"

namespace {

// The line read as a plan of UUEE (AC#12 installed).
HomePlan PlanOf(const std::string& line) {
  // The catalogue needs a type with variant number 12, because that is the aircraft AC#12 in the
  // test lines names.
  AircraftCatalogue catalogue;
  AircraftType type;
  type.m_variants = {{"A320", "Aeroflot", 12}};
  catalogue.Insert("A320", type);
  const CTrafficLineRules rules("UUEE", catalogue);
  // The line break is added only for the reader; EditPlanLine is expected to give the line back
  // without one.
  CFile file = CFile::FromMemory(line + "\r\n");
  int unreadable = 0;
  std::vector<int64_t> lines;
  std::vector<HomePlan> plans = ReadHomePlans(file, rules, unreadable, lines);
  // A fatal assertion cannot be used in a function that returns a value, so a line that fails to
  // parse yields an empty plan. Callers that index the legs assert first that there are some.
  EXPECT_EQ(plans.size(), 1u) << line;
  return plans.empty() ? HomePlan{} : plans[0];
}

// The edit works on the values read from line, and expected is the whole line afterwards, so a
// byte changed by accident elsewhere fails the case too.
struct EditCase {
  const char* name;
  std::string line;
  std::function<void(PlanValues&)> edit;
  std::string expected;
};

// A weekly plan that mixes spellings on purpose: blanks around some fields, one-digit days and
// hours with seconds in the first two legs, an @ after the slash, two-digit days without seconds
// in the third leg, and a trailing comment.
const std::string kTour =
    "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 "
    ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
    "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays";
// A plan without days, with the percentage unsigned, an @ before a time, seconds in the first leg
// but not in the second, and a comment directly after the last field.
const std::string kDaily =
    "AC#12,N86000,100,24Hr,IFR,05:10:00,@06:30:00,300,F,835,ULLI,07:40,09:00,290,F,836,UUEE//x";

// A changed field takes over the pattern of its old text: 6:05 becomes 1/6:05:00 in the first leg,
// and arrival day 2 becomes 02/13:00 in the third. With the middle leg removed, the third keeps
// its own two-digit spelling rather than taking that of the leg whose place it moves into.
TEST(PlanEdit, AnEditChangesOnlyTheFieldsThatChangedInTheLinesOwnSpelling) {
  const EditCase cases[] = {
      {"NothingChanged", kTour, [](PlanValues&) {}, kTour},
      {"TimeOfOneDigitHourWithSeconds", kTour,
       [](PlanValues& v) { v.m_legs[0].m_dep = DayMinute{6 * 60 + 5}; },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:05:00,1/7:30:00, 310 ,F, 101 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"HourPastNineInAShortHourField", kTour,
       [](PlanValues& v) { v.m_legs[1].m_dep = DayMinute{9 * 60 + 45}; },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 "
       ",ULLI,1/@9:45:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"DayOfTwoDigitsWithoutSeconds", kTour, [](PlanValues& v) { v.m_legs[2].m_nArrDay = 2; },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,02/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"FlightNumberInItsBlanks", kTour, [](PlanValues& v) { v.m_legs[0].m_strFlight = "777"; },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 777 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"TailAltitudeFlagDestination", kTour,
       [](PlanValues& v) {
         v.m_strTail = "RA-85601";
         v.m_legs[0].m_strAlt = "330";
         v.m_legs[1].m_strFlag = "F";
         v.m_legs[1].m_strDest = "UUDD";
       },
       "AC#12, RA-85601 ,50%,week,IFR,1/6:00:00,1/7:30:00, 330 ,F, 101 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,F,102,UUDD,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"PercentKeepsItsSign", kTour, [](PlanValues& v) { v.m_strPercent = "75"; },
       "AC#12, RA-85600 ,75%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
      {"PercentWithoutSignStaysWithout", kDaily, [](PlanValues& v) { v.m_strPercent = "40"; },
       "AC#12,N86000,40,24Hr,IFR,05:10:00,@06:30:00,300,F,835,ULLI,07:40,09:00,290,F,836,UUEE//x"},
      {"AtMarkStaysWithTheTime", kDaily, [](PlanValues& v) { v.m_legs[0].m_arr = DayMinute{6 * 60 + 45}; },
       "AC#12,N86000,100,24Hr,IFR,05:10:00,@06:45:00,300,F,835,ULLI,07:40,09:00,290,F,836,UUEE//x"},
      {"TimeWithoutSecondsStaysWithout", kDaily, [](PlanValues& v) { v.m_legs[1].m_dep = DayMinute{8 * 60}; },
       "AC#12,N86000,100,24Hr,IFR,05:10:00,@06:30:00,300,F,835,ULLI,08:00,09:00,290,F,836,UUEE//x"},
      {"AnotherPeriodKeepsTheTimes", kDaily, [](PlanValues& v) { v.m_strPeriod = "12Hr"; },
       "AC#12,N86000,100,12Hr,IFR,05:10:00,@06:30:00,300,F,835,ULLI,07:40,09:00,290,F,836,UUEE//x"},
      {"DailyMadeWeeklyGetsDays", kDaily,
       [](PlanValues& v) {
         // Going from daily to weekly changes the form of each time, so the seconds go: 05:10:00
         // becomes 03/05:10. The @ stays in front of the whole field, as in @03/06:30.
         v.m_strPeriod = "WEEK";
         for (PlanLegValues& leg : v.m_legs) leg.m_nDepDay = leg.m_nArrDay = 3;
       },
       "AC#12,N86000,100,WEEK,IFR,03/05:10,@03/06:30,300,F,835,ULLI,03/07:40,03/09:00,290,F,836,UUEE//x"},
      {"ALegAddedIsSpelledAsTheLast", kTour,
       [](PlanValues& v) {
         PlanLegValues leg = v.m_legs.back();
         leg.m_nDepDay = leg.m_nArrDay = 3;
         leg.m_strFlight = "104";
         // The copy would otherwise still carry the origin of the leg it was made from; -1 marks
         // it as having no text in the old line.
         leg.m_nFrom = -1;
         v.m_legs.push_back(leg);
       },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 "
       ",ULLI,1/@8:30:00,1/10:00:00,310,R,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE,03/11:00,03/13:00,320,F,104,UUEE, // Pulkovo, Mondays"},
      {"ALegRemoved", kTour, [](PlanValues& v) { v.m_legs.erase(v.m_legs.begin() + 1); },
       "AC#12, RA-85600 ,50%,week,IFR,1/6:00:00,1/7:30:00, 310 ,F, 101 ,ULLI,"
       "01/11:00,01/13:00,320,F,103,UUEE, // Pulkovo, Mondays"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HomePlan plan = PlanOf(c.line);
    ASSERT_FALSE(plan.m_legs.empty());
    PlanValues values = ValuesOfPlan(plan);
    c.edit(values);
    EXPECT_EQ(EditPlanLine(plan, values), c.expected);
  }
}

// Blanks, the percent sign and the @ mark are gone from the values: the departure 1/@8:30:00 is
// read as day 1 and minute 510.
TEST(PlanEdit, ValuesAreTheLinesReadWithoutTheirSpelling) {
  const PlanValues values = ValuesOfPlan(PlanOf(kTour));
  EXPECT_EQ(values.m_strAircraft, "AC#12");
  EXPECT_EQ(values.m_strTail, "RA-85600");
  EXPECT_EQ(values.m_strPercent, "50");
  EXPECT_TRUE(values.IsWeekly());
  ASSERT_EQ(values.m_legs.size(), 3u);
  EXPECT_EQ(values.m_legs[1].m_nDepDay, 1);
  EXPECT_EQ(values.m_legs[1].m_dep, DayMinute{8 * 60 + 30});
  EXPECT_EQ(values.m_legs[0].m_strFlight, "101");
  EXPECT_EQ(values.m_legs[1].m_strFlag, "R");
}

// Blanks, @ marks and the comment of the source line do not come through. Weekly times get a
// two-digit day and no seconds.
TEST(PlanEdit, ANewPlanIsWrittenInTheWritersSpelling) {
  PlanValues values = ValuesOfPlan(PlanOf(kTour));
  EXPECT_EQ(FormatNewPlanLine(values),
            "AC#12,RA-85600,50%,week,IFR,01/06:00,01/07:30,310,F,101,ULLI,01/08:30,01/10:00,310,R,102,UWWW,"
            "01/11:00,01/13:00,320,F,103,UUEE");
  values.m_strPeriod = "24Hr";
  for (PlanLegValues& leg : values.m_legs) leg.m_nDepDay = leg.m_nArrDay = -1;
  // Without days the times are written with seconds. The first 50 characters end just after the
  // altitude of the first leg.
  EXPECT_EQ(FormatNewPlanLine(values).substr(0, 50), "AC#12,RA-85600,50%,24Hr,IFR,06:00:00,07:30:00,310,");
}

// Every byte outside [begin, begin + oldLength) of the old line is where it was in the new one.
bool ChangedOnlyWithin(const std::string& was, const std::string& now, const FieldSpan& span) {
  const size_t after = span.m_nBegin + span.m_nLength;
  // If the new line is shorter than the old one without its span, bytes outside the span were
  // lost, and the unsigned subtraction below would wrap.
  if (now.size() + span.m_nLength < was.size()) return false;
  // The length the field has now: when 100 becomes 5, the line is two characters shorter and the
  // span of 3 gives 1.
  const size_t newLength = now.size() + span.m_nLength - was.size();
  return now.compare(0, span.m_nBegin, was, 0, span.m_nBegin) == 0 &&
         now.compare(span.m_nBegin + newLength, std::string::npos, was, after, std::string::npos) == 0;
}

TEST(PlanEdit, OnGeneratedLinesNoChangeKeepsEveryByteAndOneChangeOnlyItsField) {
  CPlanLineGenerator generator(20261226);
  for (int round = 0; round < 2000; ++round) {
    const std::string line = generator.Line();
    SCOPED_TRACE(line);
    const HomePlan plan = PlanOf(line);
    ASSERT_FALSE(plan.m_legs.empty());
    PlanValues values = ValuesOfPlan(plan);
    ASSERT_EQ(EditPlanLine(plan, values), line);

    // The bound is the leg count, which the assertion above has shown not to be zero.
    const size_t leg = static_cast<size_t>(generator.Below(static_cast<int>(values.m_legs.size())));
    PlanLegValues& v = values.m_legs[leg];
    const HomePlanLeg& spans = plan.m_legs[leg];
    FieldSpan changed;
    switch (generator.Below(6)) {
      case 0:
        // The shift is 1 to 600 minutes, less than a day of 1440, so the time cannot come round to
        // its old value.
        v.m_dep = DayMinute::Of(v.m_dep.m_nValue + 1 + generator.Below(600));
        changed = spans.m_dep;
        break;
      case 1:
        // Day 6 goes round to 0. A plan without days has its time moved by 7 minutes instead; both
        // changes fall within the arrival span, which covers day and time.
        if (plan.m_bWeekly) v.m_nArrDay = (v.m_nArrDay + 1) % DAYS_PER_WEEK;
        if (!plan.m_bWeekly) v.m_arr = DayMinute::Of(v.m_arr.m_nValue + 7);
        changed = spans.m_arr;
        break;
      case 2:
        v.m_strFlight += "7";
        changed = spans.m_flight;
        break;
      case 3:
        // The new value is picked to differ from the present one, or the check for a changed line
        // below would fail.
        v.m_strDest = v.m_strDest == "UUDD" ? "ULLI" : "UUDD";
        changed = spans.m_dest;
        break;
      case 4:
        values.m_strPercent = values.m_strPercent == "5" ? "6" : "5";
        changed = plan.m_head[2];
        break;
      default:
        // Unlike the cases above, this one does not look at the present value, so the generator
        // must not produce this tail itself.
        values.m_strTail = "RA-00001";
        changed = plan.m_head[1];
        break;
    }
    const std::string edited = EditPlanLine(plan, values);
    // Needed beside the next check, which an unchanged line would also pass.
    EXPECT_NE(edited, line);
    EXPECT_TRUE(ChangedOnlyWithin(line, edited, changed)) << edited;
    // Read again, the line holds the values given (a destination away from home may make it no plan
    // of UUEE: the last leg always ends there).
    const std::optional<HomePlan> again = PlanOfLine(edited, 1);
    ASSERT_TRUE(again.has_value()) << edited;
    EXPECT_TRUE(ValuesOfPlan(*again) == values) << edited;
  }
}

}  // namespace
