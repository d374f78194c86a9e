// Traffic files as users have them (written by other tools or by hand): what each line is for the
// home airport, and what a Load and Save keep of it, unedited and after one edited cell.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/timetable/TrafficLines.h"
#include "core/timetable/TrafficReader.h"
#include "core/timetable/TrafficWriter.h"
#include "tests/core/timetable/TrafficFixture.h"

namespace {

using Strings = std::vector<std::string>;

// What a line is, with the reason when it is a hidden plan of the home airport.
enum class Is { Row, Other, MoreLegs, DaysDiffer, NoAircraft, Unreadable };

struct LineCase {
  const char* name;
  std::string line;    // without its line end
  Is kind;             // what it is for UUEE
  std::string edited;  // rows: the line a Save writes after the outbound flight number became 777 (the
                       // line with that field changed, every other byte as the author wrote it)
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

// A row of the home airport behind every line of the table: the row edited when the line itself
// is none.
const std::string kAnchor =
    "AC#13,RA-00001,50%,24Hr,IFR,04:00:00,06:00:00,310,F,900,UUDD,07:00:00,09:00:00,310,F,901,UUEE";
const std::string kAnchorEdited =
    "AC#13,RA-00001,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,901,UUEE";

// A weekly plan of a round trip flown every day, day by day, with the outbound flight number given.
std::string WeeklyEveryDay(const std::string& flight) {
  std::string line = "AC#12,RA-85041,50%,WEEK,IFR";
  for (int day = 0; day < 7; ++day) {
    const std::string d = "0" + std::to_string(day) + "/";
    line += "," + d + "04:00," + d + "06:00,310,F," + flight + ",UUDD," + d + "07:00," + d +
            "09:00,310,F,92,UUEE";
  }
  return line;
}

const LineCase kLines[] = {
    // Edited, the plan stays weekly (not 24Hr) and keeps its legs' order (the writer would put the
    // return first).
    {"WeeklyEveryDayStaysWeekly", WeeklyEveryDay("91"), Is::Row, WeeklyEveryDay("777")},
    {"DailyWhoseLegsTheWriterWouldSwap",
     "AC#12,RA-85040,50%,24Hr,IFR,20:00:00,21:30:00,310,F,61,UUDD,02:00:00,03:30:00,310,F,62,UUEE", Is::Row,
     "AC#12,RA-85040,50%,24Hr,IFR,20:00:00,21:30:00,310,F,777,UUDD,02:00:00,03:30:00,310,F,62,UUEE"},
    {"AsOrlentaWritesIt",
     "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3831,UUDD,07:00:00,09:00:00,310,F,3832,UUEE", Is::Row,
     "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,3832,UUEE"},
    // The tail number, the flight rules, each leg's flag and the "@" come back from the line.
    {"RealTailAtTimesRFlagVfr",
     "AC#40,RA-85600,30%,12Hr,VFR,10:00:00,@11:00:00,290,R,101,URSS,12:00:00,@13:00:00,290,F,102,UUEE",
     Is::Row,
     "AC#40,RA-85600,30%,12Hr,VFR,10:00:00,@11:00:00,290,R,777,URSS,12:00:00,@13:00:00,290,F,102,UUEE"},
    {"PercentWithoutSign",
     "AC#12,RA-64010,50,24Hr,IFR,06:00:00,07:30:00,250,F,SU1402,UUDD,08:30:00,10:00:00,250,F,SU1403,UUEE",
     Is::Row,
     "AC#12,RA-64010,50,24Hr,IFR,06:00:00,07:30:00,250,F,777,UUDD,08:30:00,10:00:00,250,F,SU1403,UUEE"},
    {"TailHoldsTheHomeCode",
     "AC#13,UUEE01,100%,24Hr,IFR,05:00:00,06:10:00,270,F,7101,UUDD,07:00:00,08:10:00,270,F,7102,UUEE",
     Is::Row,
     "AC#13,UUEE01,100%,24Hr,IFR,05:00:00,06:10:00,270,F,777,UUDD,07:00:00,08:10:00,270,F,7102,UUEE"},
    {"TailHoldsTheHomeCodeInAnotherAirportsPlan",
     "AC#13,UUEE02,100%,24Hr,IFR,05:00:00,06:10:00,270,F,7101,UUDD,07:00:00,08:10:00,270,F,7102,URSS",
     Is::Other, ""},
    {"HomeCodeInLowerCase",
     "AC#12,RA-85001,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,uuee", Is::Row,
     "AC#12,RA-85001,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,2,UUEE"},
    {"HomeIsLegOnesDestination",
     "AC#12,RA-85009,50%,24Hr,IFR,04:00:00,06:00:00,310,F,91,UUEE,07:00:00,09:00:00,320,F,92,UUDD", Is::Row,
     "AC#12,RA-85009,50%,24Hr,IFR,04:00:00,06:00:00,310,F,91,UUEE,07:00:00,09:00:00,320,F,777,UUDD"},
    {"TrailingCommentWithAComma",
     "AC#12,RA-85002,50%,24Hr,IFR,04:00:00,06:00:00,310,F,11,UUDD,07:00:00,09:00:00,310,F,12,UUEE // "
     "Aeroflot, "
     "daily",
     Is::Row,
     "AC#12,RA-85002,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,12,UUEE // "
     "Aeroflot, "
     "daily"},
    {"CommentRightBehindTheCode",
     "AC#12,RA-85003,50%,24Hr,IFR,04:00:00,06:00:00,310,F,13,UUDD,07:00:00,09:00:00,310,F,14,UUEE//x",
     Is::Row,
     "AC#12,RA-85003,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,14,UUEE//x"},
    {"LowerCasePrefixAndBlanks",
     "ac#12, RA-85008 ,50%, 24hr ,IFR , 04:00:00,06:00:00,310,F,81,UUDD,07:00:00,09:00:00,310,F,82, UUEE ",
     Is::Row,
     "ac#12, RA-85008 ,50%, 24hr ,IFR , 04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,82, UUEE "},
    // What hand-merged files hold: a UTF-8 byte-order mark before the first plan, hours of one
    // digit, a comma after the last field, the period in lower case.
    {"ByteOrderMarkBeforeTheFirstField",
     "\xEF\xBB\xBF"
     "AC#12,RA-85030,50%,24Hr,IFR,04:00:00,06:00:00,310,F,31,UUDD,07:00:00,09:00:00,310,F,32,UUEE",
     Is::Row,
     "\xEF\xBB\xBF"
     "AC#12,RA-85030,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,32,UUEE"},
    {"HoursOfOneDigit",
     "AC#12,RA-85031,50%,24Hr,IFR,4:00:00,6:00:00,310,F,33,UUDD,7:00:00,9:00:00,310,F,34,UUEE", Is::Row,
     "AC#12,RA-85031,50%,24Hr,IFR,4:00:00,6:00:00,310,F,777,UUDD,7:00:00,9:00:00,310,F,34,UUEE"},
    {"CommaAfterTheLastField",
     "AC#12,RA-85032,50%,24Hr,IFR,04:00:00,06:00:00,310,F,35,UUDD,07:00:00,09:00:00,310,F,36,UUEE, // daily",
     Is::Row,
     "AC#12,RA-85032,50%,24Hr,IFR,04:00:00,06:00:00,310,F,777,UUDD,07:00:00,09:00:00,310,F,36,UUEE, // "
     "daily"},
    {"WeeklyInLowerCaseWithHoursOfOneDigit",
     "AC#30,N86000,75%,week,IFR,01/4:00,01/6:00,310,F,37,UUDD,01/7:00,01/9:00,310,F,38,UUEE", Is::Row,
     "AC#30,N86000,75%,week,IFR,01/4:00,01/6:00,310,F,777,UUDD,01/7:00,01/9:00,310,F,38,UUEE"},
    {"TwoCommasAfterTheLastField",
     "AC#12,RA-85033,50%,24Hr,IFR,04:00:00,06:00:00,310,F,35,UUDD,07:00:00,09:00:00,310,F,36,UUEE,,",
     Is::Unreadable, ""},
    {"CommentLine", "// UUEE Sheremetyevo, summer 2026", Is::Other, ""},
    {"BlankLine", "", Is::Other, ""},
    {"BlanksOnly", "   \t", Is::Other, ""},
    {"OtherAirportsPlan",
     "AC#12,RA-85004,50%,24Hr,IFR,04:00:00,06:00:00,310,F,11,URSS,07:00:00,09:00:00,310,F,12,UUDD", Is::Other,
     ""},
    {"HomeCodeInACommentOnly",
     "AC#12,RA-85005,50%,24Hr,IFR,04:00:00,06:00:00,310,F,11,URSS,07:00:00,09:00:00,310,F,12,UUDD // to UUEE",
     Is::Other, ""},
    {"TourThroughHome",
     "AC#12,RA-85006,100%,24Hr,IFR,06:00:00,08:00:00,330,F,501,URSS,09:00:00,11:00:00,330,F,502,UUEE,"
     "12:00:00,14:00:00,330,F,503,ULLI,15:00:00,17:00:00,330,F,504,UUDD",
     Is::MoreLegs, ""},
    {"TourElsewhere",
     "AC#12,RA-85007,100%,24Hr,IFR,06:00:00,08:00:00,330,F,501,URSS,09:00:00,11:00:00,330,F,502,ULLI,"
     "12:00:00,14:00:00,330,F,503,UUDD",
     Is::Other, ""},
    {"WeeklyAsOrlentaWritesIt",
     "AC#30,N86000,75%,WEEK,IFR,01/04:00,01/06:00,310,F,3831,UUDD,03/07:00,03/09:00,310,F,3832,UUEE,"
     "03/04:00,03/06:00,310,F,3831,UUDD,05/07:00,05/09:00,310,F,3832,UUEE",
     Is::Row,
     "AC#30,N86000,75%,WEEK,IFR,01/04:00,01/06:00,310,F,777,UUDD,03/07:00,03/09:00,310,F,3832,UUEE,"
     "03/04:00,03/06:00,310,F,777,UUDD,05/07:00,05/09:00,310,F,3832,UUEE"},
    {"WeeklyOneDigitDaysSecondsAndAtAfterTheDay",
     "AC#20,VP-BWA,40%,WEEK,IFR,1/10:00:00,1/@12:00:00,350,F,SU200,UUDD,1/13:00:00,1/"
     "@15:00:00,350,F,SU201,UUEE,"
     "4/10:00:00,4/@12:00:00,350,F,SU200,UUDD,4/13:00:00,4/@15:00:00,350,F,SU201,UUEE",
     Is::Row,
     "AC#20,VP-BWA,40%,WEEK,IFR,1/10:00:00,1/@12:00:00,350,F,777,UUDD,1/13:00:00,1/"
     "@15:00:00,350,F,SU201,UUEE,"
     "4/10:00:00,4/@12:00:00,350,F,777,UUDD,4/13:00:00,4/@15:00:00,350,F,SU201,UUEE"},
    // Local time moves these departures to the next day; the days come back as they were.
    {"WeeklyAcrossMidnight",
     "AC#12,RA-85014,60%,WEEK,IFR,02/22:30,02/23:30,310,F,41,UUDD,03/01:00,03/02:00,310,F,42,UUEE,"
     "05/22:30,05/23:30,310,F,41,UUDD,06/01:00,06/02:00,310,F,42,UUEE",
     Is::Row,
     "AC#12,RA-85014,60%,WEEK,IFR,02/22:30,02/23:30,310,F,777,UUDD,03/01:00,03/02:00,310,F,42,UUEE,"
     "05/22:30,05/23:30,310,F,777,UUDD,06/01:00,06/02:00,310,F,42,UUEE"},
    {"WeeklyLegsDifferByDay",
     "AC#12,RA-85015,50%,WEEK,IFR,01/10:00,01/11:30,310,F,51,UUDD,01/13:00,01/14:30,310,F,52,UUEE,"
     "05/14:00,05/15:30,310,F,51,UUDD,05/17:00,05/18:30,310,F,52,UUEE",
     Is::DaysDiffer, ""},
    // Saturday's return falls on Sunday, the first day of the file's week: the same flights come
    // back after an edit, in the writer's order.
    {"WeeklyReturnOverTheWeeksEnd",
     "AC#12,RA-85016,50%,WEEK,IFR,03/22:00,03/23:30,310,F,71,UUDD,04/01:00,04/02:30,310,F,72,UUEE,"
     "06/22:00,06/23:30,310,F,71,UUDD,00/01:00,00/02:30,310,F,72,UUEE",
     Is::Row,
     "AC#12,RA-85016,50%,WEEK,IFR,03/22:00,03/23:30,310,F,777,UUDD,04/01:00,04/02:30,310,F,72,UUEE,"
     "06/22:00,06/23:30,310,F,777,UUDD,00/01:00,00/02:30,310,F,72,UUEE"},
    // An arrival on a day the writer would not give it.
    {"WeeklyArrivalOnAnotherDay",
     "AC#12,RA-85024,50%,WEEK,IFR,01/10:00,02/11:30,310,F,51,UUDD,01/13:00,01/14:30,310,F,52,UUEE",
     Is::DaysDiffer, ""},
    {"WeeklyTour",
     "AC#12,RA-85017,50%,WEEK,IFR,01/06:00,01/08:00,330,F,61,URSS,01/09:00,01/11:00,330,F,62,ULLI,"
     "01/12:00,01/14:00,330,F,63,UUEE",
     Is::MoreLegs, ""},
    {"AircraftNotInstalled",
     "AC#99,RA-85018,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::NoAircraft, ""},
    {"TimeThatIsNoTime",
     "AC#12,RA-85019,50%,24Hr,IFR,25:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"SecondsTheGridCannotShow",
     "AC#12,RA-85020,50%,24Hr,IFR,04:00:30,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"FieldMissing",
     "AC#12,RA-85021,50%,24Hr,IFR,04:00:00,06:00:00,310,F,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"UnknownPeriod",
     "AC#12,RA-85022,50%,2Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"OneLeg", "AC#12,RA-85023,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUEE", Is::Unreadable, ""},
    // A row holds what its editor takes: an airline's code before the number and a flight level
    // above the editor's range stay rows; an escape sequence, a formula or letters do not.
    {"FlightWithAnAirlineCode",
     "AC#12,RA-85030,50%,24Hr,IFR,04:00:00,06:00:00,410,F,SU1101,UUDD,07:00:00,09:00:00,410,F,SU1102,UUEE",
     Is::Row,
     "AC#12,RA-85030,50%,24Hr,IFR,04:00:00,06:00:00,410,F,777,UUDD,07:00:00,09:00:00,410,F,SU1102,UUEE"},
    {"FlightWithAnEscapeSequence",
     "AC#12,RA-85031,50%,24Hr,IFR,04:00:00,06:00:00,310,F,\x1b[2J1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"FlightThatIsAFormula",
     "AC#12,RA-85032,50%,24Hr,IFR,04:00:00,06:00:00,310,F,=1+2,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"AltitudeWithLetters",
     "AC#12,RA-85033,50%,24Hr,IFR,04:00:00,06:00:00,310x,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
    {"PercentWithLetters",
     "AC#12,RA-85034,5O%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
     Is::Unreadable, ""},
};

Is KindOf(TrafficLineKind kind, HiddenReason reason) {
  if (kind == TrafficLineKind::Row) return Is::Row;
  if (kind == TrafficLineKind::Other) return Is::Other;
  switch (reason) {
    case HiddenReason::MoreLegs:
      return Is::MoreLegs;
    case HiddenReason::DaysDiffer:
      return Is::DaysDiffer;
    case HiddenReason::NoAircraft:
      return Is::NoAircraft;
    case HiddenReason::Unreadable:
      break;
  }
  return Is::Unreadable;
}

// Each line is loaded in front of the anchor row, in the time mode of the parameter.
class TrafficLineTest : public TrafficTest, public ::testing::WithParamInterface<std::tuple<LineCase, bool>> {
 protected:
  void Reload() {
    m_grid.FreeAllRows();
    m_grid.DeleteAllItems();
    ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
  }
};

TEST_P(TrafficLineTest, IsClassifiedAndSavedAsExpected) {
  const LineCase& c = std::get<0>(GetParam());
  m_view.m_bGmtTime = std::get<1>(GetParam());
  const CTrafficLineRules rules("UUEE", g_AircraftCatalogue);
  TrafficPlan plan;
  HiddenReason reason = HiddenReason::Unreadable;
  const TrafficLineKind kind = rules.Classify(c.line, plan, reason);
  EXPECT_EQ(c.kind, KindOf(kind, reason));

  const std::string file = c.line + "\r\n" + kAnchor + "\r\n";
  WriteFileBytes("plans.txt", file);
  Reload();
  const bool row = c.kind == Is::Row;
  ASSERT_EQ(row ? 2 : 1, m_grid.GetItemCount());
  // A plan of the home airport that is not shown is named in the one message of the load.
  const Strings messages = m_platform.CallsOf("message");
  if (row || c.kind == Is::Other) {
    EXPECT_TRUE(messages.empty());
  } else {
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find(": 1 (строка 1)")) << messages[0];
  }

  // Unedited: every line as it was, the rows after the other lines (here the line comes first either
  // way).
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(file, ReadFileBytes("plans.txt")));

  // One edited cell changes that row's line alone.
  Reload();
  m_grid.GetRowAt(0)->m_cells[COL_FLIGHT_OUT].SetText("777");
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  const std::string expected =
      row ? c.edited + "\r\n" + kAnchor + "\r\n" : c.line + "\r\n" + kAnchorEdited + "\r\n";
  EXPECT_TRUE(BytesEqual(expected, ReadFileBytes("plans.txt")));
}

INSTANTIATE_TEST_SUITE_P(RealWorldLines, TrafficLineTest,
                         ::testing::Combine(::testing::ValuesIn(kLines), ::testing::Values(true, false)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Gmt" : "_Local");
                         });

// The same lines with every kind of line end load the same rows, and a Save without edits gives
// every line back with CR LF, the rows after the other lines.
class LineEndsTest : public TrafficTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineEndsTest, LoadAndSaveKeepEveryLine) {
  const std::string data = std::string(ORLENTA_TEST_DATA) + "/traffic/";
  WriteFileBytes("plans.txt", ReadFileBytes(data + GetParam()));
  ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
  ASSERT_EQ(2, m_grid.GetItemCount());
  EXPECT_EQ((RowTexts{"1234567", "07:00", "09:00", "SU1", "310", "UUDD", "1234567", "10:00", "12:00", "SU2",
                      "310", "50"}),
            TextsOf(*m_grid.GetRowAt(0)));
  EXPECT_EQ((RowTexts{"1", "13:00", "14:00", "5", "90", "UUDD", "1", "15:00", "16:00", "6", "90", "25"}),
            TextsOf(*m_grid.GetRowAt(1)));
  EXPECT_EQ(1u, m_platform.CallsOf("message").size());
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(ReadFileBytes(data + "saved-unedited.txt"), ReadFileBytes("plans.txt")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LineEndsTest,
                         ::testing::Values("lf-only.txt", "cr-only.txt", "mixed-line-ends.txt",
                                           "no-final-line-break.txt"));

TEST_F(TrafficTest, TheLoadMessageCountsByReasonAndNamesTheFirstLines) {
  m_view.m_bGmtTime = true;
  std::string file;
  const std::string tour =
      "AC#12,N1,50%,24Hr,IFR,06:00:00,08:00:00,330,F,1,URSS,09:00:00,11:00:00,330,F,2,UUEE,"
      "12:00:00,14:00:00,330,F,3,UUDD\r\n";
  const std::string missing =
      "AC#99,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n";
  for (int i = 0; i < 7; ++i) file += tour;
  file += "// comment\r\n" + missing;
  WriteFileBytes("plans.txt", file);
  ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
  EXPECT_EQ(0, m_grid.GetItemCount());
  EXPECT_EQ((Strings{"Планы аэропорта UUEE, не показанные в таблице: 8.\n"
                     "- больше двух перелетов (туры): 7 (строки 1, 2, 3, 4, 5, ...)\n"
                     "- ВС с этим номером не установлен: 1 (строка 9)\n"
                     "При сохранении эти строки останутся в файле без изменений."}),
            m_platform.CallsOf("message"));
}

TEST_F(TrafficTest, AnAddedRowIsWrittenAsTheWriterWritesIt) {
  m_view.m_bGmtTime = true;
  WriteFileBytes("plans.txt", kAnchor + "\r\n");
  ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
  AddRow(Example("1234567", "04:00", "06:00", "1234567", "07:00", "09:00"));
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", true));
  EXPECT_TRUE(
      BytesEqual(kAnchor + "\r\n" + kAnchor + "\r\n" + FormatPlanLine(*m_grid.GetRowAt(1), 12, "UUEE"),
                 ReadFileBytes("plans.txt")));
  // A cell edited and put back as it was leaves the row unedited.
  TimetableRow& loaded = *m_grid.GetRowAt(0);
  loaded.m_cells[COL_ALT_OUT].SetText("999");
  EXPECT_FALSE(loaded.IsUnedited());
  loaded.m_cells[COL_ALT_OUT].SetText("310");
  EXPECT_TRUE(loaded.IsUnedited());
  EXPECT_FALSE(m_grid.GetRowAt(1)->IsUnedited());
}

}  // namespace
