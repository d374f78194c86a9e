#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/File.h"
#include "core/timetable/TrafficReader.h"
#include "core/timetable/TrafficWriter.h"
#include "tests/core/timetable/TrafficFixture.h"
#include "tests/support/FileFaults.h"

namespace {

using Strings = std::vector<std::string>;

struct LoadCase {
  const char* name;
  bool gmt;
  const char* home;
  std::string file;
  std::vector<RowTexts> rows;
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadTrafficPlanTest : public TrafficTest {
 protected:
  // Loads the bytes as a traffic file and returns the texts of the rows it gave.
  std::vector<RowTexts> Load(const std::string& bytes) {
    WriteFileBytes("in.txt", bytes);
    EXPECT_TRUE(m_view.LoadTrafficPlan("in.txt"));
    std::vector<RowTexts> rows;
    for (int i = 0; i < m_grid.GetItemCount(); ++i) rows.push_back(TextsOf(*m_grid.GetRowAt(i)));
    return rows;
  }
};

class LoadCaseTest : public LoadTrafficPlanTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCaseTest, GivesTheRows) {
  const LoadCase& c = GetParam();
  m_view.m_bGmtTime = c.gmt;
  m_view.m_strAirport = c.home;
  EXPECT_EQ(c.rows, Load(c.file));
}

const std::string kDailyToUudd =
    "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LoadCaseTest,
    ::testing::Values(
        LoadCase{
            "WrittenWeeklyExample",
            false,
            "UUEE",
            "AC#12,N86000,50%,WEEK,IFR,01/04:00,01/06:00,310,F,3831,UUDD,03/07:00,03/09:00,310,F,3832,UUEE,"
            "03/04:00,03/06:00,310,F,3831,UUDD,05/07:00,05/09:00,310,F,3832,UUEE\r\n",
            {Example("13", "07:00", "09:00", "35", "10:00", "12:00")}},
        LoadCase{"HomeIsLegTwosDestination",
                 true,
                 "UUDD",
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUEE,01/07:00,01/09:00,320,F,2,UUDD\r\n",
                 {{"1", "04:00", "06:00", "1", "310", "UUEE", "1", "07:00", "09:00", "2", "320", "50"}}},
        LoadCase{"HomeIsLegOnesDestination",
                 true,
                 "UUDD",
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,02/07:00,02/09:00,320,F,2,UUEE\r\n",
                 {{"2", "07:00", "09:00", "2", "320", "UUEE", "1", "04:00", "06:00", "1", "310", "50"}}},
        // Other airports give nothing; the home airport matches in any case, and GMT mode keeps it.
        LoadCase{"HomeMatchesWithoutRegardToCase",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n"
                 "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,uudd,07:00:00,09:00:00,310,F,2,uuee\r\n",
                 {{"1234567", "04:00", "06:00", "1", "310", "uudd", "1234567", "07:00", "09:00", "2", "310",
                   "50"}}},
        LoadCase{"LocalTimeUpperCasesTheAirports",
                 false,
                 "UUEE",
                 "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,uudd,07:00:00,09:00:00,310,F,2,uuee\r\n",
                 {{"1234567", "07:00", "09:00", "1", "310", "UUDD", "1234567", "10:00", "12:00", "2", "310",
                   "50"}}},
        // Two repetitions on days 0 and 3 show as 37; seconds are dropped in GMT mode too.
        LoadCase{
            "SundayAndRepetitionsSorted",
            true,
            "UUEE",
            "AC#12,N1,50%,WEEK,IFR,03/04:00:00,03/06:00:00,310,F,1,UUDD,03/07:00:00,03/09:00:00,310,F,2,UUEE,"
            "00/04:00:00,00/06:00:00,310,F,1,UUDD,00/07:00:00,00/09:00:00,310,F,2,UUEE\r\n",
            {{"37", "04:00", "06:00", "1", "310", "UUDD", "37", "07:00", "09:00", "2", "310", "50"}}},
        // +3: 22:30 GMT on day 2 is 01:30 on day 3, and day 7 moves to day 1.
        LoadCase{"DepartureMovesToTheNextDay",
                 false,
                 "UUEE",
                 "AC#12,N1,50%,WEEK,IFR,02/22:30,02/23:30,310,F,1,UUDD,00/22:00,00/23:00,310,F,2,UUEE\r\n",
                 {{"3", "01:30", "02:30", "1", "310", "UUDD", "1", "01:00", "02:00", "2", "310", "50"}}},
        // -5: 02:00 GMT on day 1 is 21:00 on day 7.
        LoadCase{"DepartureMovesToThePreviousDay",
                 false,
                 "UUEE",
                 "AC#12,N1,50%,WEEK,IFR,01/10:00,01/20:00,310,F,1,KJFK,01/02:00,01/10:00,310,F,2,UUEE\r\n",
                 {{"1", "13:00", "15:00", "1", "310", "KJFK", "7", "21:00", "13:00", "2", "310", "50"}}},
        // Day fields of one digit read as those of two.
        LoadCase{"OneDigitDayFields",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,01/07:00,01/09:00,310,F,2,UUEE,"
                 "3/04:00,3/06:00,310,F,1,UUDD,3/07:00,3/09:00,310,F,2,UUEE\r\n" +
                     kDailyToUudd,
                 {{"13", "04:00", "06:00", "1", "310", "UUDD", "13", "07:00", "09:00", "2", "310", "50"},
                  {"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320",
                   "50"}}},
        // A field too many keeps the line from being a row, and nothing of it reaches the next line.
        LoadCase{"TrailingTextStaysInItsLine",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,01/07:00,01/09:00,310,F,2,UUEE,XY\r\n"
                 "AC#13,N1,50%,WEEK,IFR,02/05:00,02/06:00,330,F,7,UUDD,02/08:00,02/09:00,340,F,8,UUEE\r\n",
                 {{"2", "05:00", "06:00", "7", "330", "UUDD", "2", "08:00", "09:00", "8", "340", "50"}}},
        LoadCase{
            "PeriodsShowInBothDayColumns",
            true,
            "UUEE",
            kDailyToUudd +
                "AC#12,N1,50%,24hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE\r\n"
                "AC#12,N1,50%,12hr,IFR,04:00:00,06:00,310,F,1,UUDD,07:00,09:00:00,320,F,2,UUEE\r\n"
                // Seconds the grid cannot show keep the plan out of it.
                "AC#12,N1,50%,12Hr,IFR,04:00:59,06:00:59,310,F,1,UUDD,07:00:59,09:00:59,320,F,2,UUEE\r\n",
            {{"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320", "50"},
             {"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320", "50"},
             {"12Hr", "04:00", "06:00", "1", "310", "UUDD", "12Hr", "07:00", "09:00", "2", "320", "50"}}},
        // A plan of more than two legs is no row, wherever the home airport is in it.
        LoadCase{"MoreLegsAreNoRow",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,12Hr,IFR,04:00:00,06:00:00,310,F,1,UUEE,07:00:00,09:00:00,320,F,2,UUDD,"
                 "10:00:00,11:00:00,330,F,3,URSS\r\n"
                 "AC#12,N1,50%,12Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE,"
                 "10:00:00,11:00:00,330,F,3,URSS\r\n",
                 {}},
        LoadCase{"PercentWithoutSignIsKeptWhole",
                 true,
                 "UUEE",
                 "AC#12,N1,50,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE\r\n",
                 {{"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320",
                   "50"}}},
        LoadCase{"UnendedLastLineIsReadWhole",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE",
                 {{"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320",
                   "50"}}},
        LoadCase{"EmptyFile", true, "UUEE", "", {}},
        // WEEK in any letter case is a weekly plan.
        LoadCase{"WeekInAnyLetterCase",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,week,IFR,01/04:00,01/06:00,310,F,1,UUDD,02/07:00,02/09:00,320,F,2,UUEE\r\n"
                 "AC#12,N1,50%,Week,IFR,01/04:00,01/06:00,310,F,1,UUDD,02/07:00,02/09:00,320,F,2,UUEE,"
                 "03/04:00,03/06:00,310,F,1,UUDD,04/07:00,04/09:00,320,F,2,UUEE\r\n",
                 {{"1", "04:00", "06:00", "1", "310", "UUDD", "2", "07:00", "09:00", "2", "320", "50"},
                  {"13", "04:00", "06:00", "1", "310", "UUDD", "24", "07:00", "09:00", "2", "320", "50"}}},
        // "//" begins a comment in weekly plans too: a comment that cuts the legs short leaves no
        // plan, one right behind the home code leaves the code whole.
        LoadCase{"WeeklyPlansEndAtAComment",
                 true,
                 "UUEE",
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1//x,UUDD,01/07:00,01/09:00,310,F,2,UUEE\r\n"
                 "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,01/07:00,01/09:00,310,F,2,UUEE//x\r\n",
                 {{"1", "04:00", "06:00", "1", "310", "UUDD", "1", "07:00", "09:00", "2", "310", "50"}}},
        // A comment line is a line of its own, and a comment right behind a home code leaves the
        // code whole.
        LoadCase{
            "CommentsEndFields",
            true,
            "UUEE",
            "// header UUEE\r\n" + kDailyToUudd +
                "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,330,F,2,UUEE//x\r\n",
            {{"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "320", "50"},
             {"1234567", "04:00", "06:00", "1", "310", "UUDD", "1234567", "07:00", "09:00", "2", "330",
              "50"}}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(LoadTrafficPlanTest, ChoosesTheAircraftByNumber) {
  m_view.m_bGmtTime = true;
  struct Case {
    int number;
    int type;
    Strings airlines;
    int airline;
  };
  const Case cases[] = {
      {12, 0, {"Aeroflot", "S7", "Siberia"}, 0},
      {20, 1, {"UTair", "Transaero"}, 0},
      {40, 2, {"Pulkovo"}, 0},
      // Both A320 and B737 carry 30: the later type and variant win, the lists of both are shown.
      {30, 1, {"Aeroflot", "S7", "Siberia", "UTair", "Transaero"}, 1},
  };
  std::string file;
  for (const Case& c : cases) {
    file += "AC#" + std::to_string(c.number) +
            ",N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE\r\n";
  }
  // Nobody carries 99: that plan is no row, and the user hears of it.
  file += "AC#99,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,UUEE\r\n";
  Load(file);
  ASSERT_EQ(std::size(cases), static_cast<size_t>(m_grid.GetItemCount()));
  EXPECT_EQ(1u, m_platform.CallsOf("message").size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].number);
    const TimetableRow& row = *m_grid.GetRowAt(static_cast<int>(i));
    EXPECT_EQ((Strings{"A320", "B737", "TU154"}), row.m_cells[COL_TYPE].m_items);
    EXPECT_EQ(cases[i].type, row.m_cells[COL_TYPE].m_nIndex);
    EXPECT_EQ(cases[i].airlines, row.m_cells[COL_AIRLINE].m_items);
    EXPECT_EQ(cases[i].airline, row.m_cells[COL_AIRLINE].m_nIndex);
    EXPECT_EQ(CELL_COMBO, row.m_nCellType[COL_TYPE]);
    EXPECT_EQ(CELL_EDIT, row.m_nCellType[COL_DEP_OUT]);
    EXPECT_EQ(CELL_NONE, row.m_nCellType[COL_NUMBER]);
    EXPECT_EQ(&ValidateCell, row.m_pfnValidate);
    EXPECT_EQ(std::to_string(i), row.m_strNumber);
    // One list of types for all rows, one of airlines per type: held once, not copied per row.
    EXPECT_TRUE(row.m_cells[COL_TYPE].m_items.SharesWith(m_grid.GetRowAt(0)->m_cells[COL_TYPE].m_items));
  }
  EXPECT_TRUE(
      m_grid.GetRowAt(0)->m_cells[COL_AIRLINE].m_items.SharesWith(g_AircraftCatalogue.AirlineChoices(0)));
  // Choosing another type in a row gives it that type's airlines and builds no list anew: every
  // row still shares the catalogue's one list of types.
  TimetableRow& first = *m_grid.GetRowAt(0);
  first.m_cells[COL_TYPE].m_nIndex = 2;
  CellEditInfo info;
  info.m_pRow = &first;
  info.m_nCol = COL_TYPE;
  info.m_strIn = "TU154";
  ASSERT_TRUE(ValidateCell(&info));
  EXPECT_TRUE(first.m_cells[COL_AIRLINE].m_items.SharesWith(g_AircraftCatalogue.AirlineChoices(2)));
  for (int i = 0; i < m_grid.GetItemCount(); ++i)
    EXPECT_TRUE(m_grid.GetRowAt(i)->m_cells[COL_TYPE].m_items.SharesWith(g_AircraftCatalogue.TypeChoices()))
        << i;
}

TEST_F(LoadTrafficPlanTest, AMissingFileGivesFalseAndNothingElse) {
  EXPECT_FALSE(m_view.LoadTrafficPlan("missing.txt"));
  EXPECT_EQ(0, m_grid.GetItemCount());
  EXPECT_TRUE(m_platform.m_progress.empty());
}

TEST_F(LoadTrafficPlanTest, ProgressFollowsEveryLineAndEndsAtZero) {
  m_view.m_bGmtTime = true;
  const std::string other =
      "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,320,F,2,URSS\r\n";
  Load(kDailyToUudd + other);
  // Each line is read with its line end.
  const size_t first = kDailyToUudd.size();
  const size_t total = kDailyToUudd.size() + other.size();
  EXPECT_EQ((Strings{"range " + std::to_string(total), "step 1", "pos " + std::to_string(first),
                     "pos " + std::to_string(total), "pos 0"}),
            m_platform.m_progress);
}

// A file of many lines moves the indicator about a hundred times, not once a line, and it still
// reaches the end before it goes back to 0.
TEST_F(LoadTrafficPlanTest, ProgressMovesAboutAHundredTimesOnALongFile) {
  m_view.m_bGmtTime = true;
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "// line " + std::to_string(i) + "\r\n";
  Load(many);
  const Strings& progress = m_platform.m_progress;
  ASSERT_GE(progress.size(), 4u);
  EXPECT_LE(progress.size(), 2u + 101u + 1u) << "range, step, the moves, pos 0";
  EXPECT_GE(progress.size(), 2u + 90u + 1u);
  EXPECT_EQ(progress[progress.size() - 2], "pos " + std::to_string(many.size()));
  EXPECT_EQ(progress.back(), "pos 0");
}

TEST_F(LoadTrafficPlanTest, AReadErrorStillEndsTheProgressAtZero) {
  m_view.m_bGmtTime = true;
  // A file larger than the read buffer, so that a later read fails part way through.
  std::string big;
  while (big.size() < 200000) big += kDailyToUudd;
  WriteFileBytes("plans.txt", big);
  CFileFaults::FailNth(FileOp::Read, 2);
  EXPECT_THROW(m_view.LoadTrafficPlan("plans.txt"), CFileError);
  CFileFaults::Reset();
  ASSERT_FALSE(m_platform.m_progress.empty());
  EXPECT_EQ("pos 0", m_platform.m_progress.back());
  EXPECT_GT(m_grid.GetItemCount(), 0);
}

TEST_F(LoadTrafficPlanTest, AFileThatShrinksWhileReadEndsTheReading) {
  m_view.m_bGmtTime = true;
  std::string big;
  while (big.size() < 200000) big += kDailyToUudd;
  WriteFileBytes("plans.txt", big);
  CFile file;
  ASSERT_TRUE(file.OpenRead("plans.txt"));
  // Another program cuts the file down after it was opened: the reading ends at the new end.
  std::filesystem::resize_file("plans.txt", kDailyToUudd.size() * 3);
  ReadTrafficPlan(m_view, file);
  EXPECT_EQ(file.GetPosition(), file.GetLength());
  EXPECT_EQ(3, m_grid.GetItemCount());
  EXPECT_EQ("pos 0", m_platform.m_progress.back());
}

TEST_F(LoadTrafficPlanTest, AnAirportWithoutZoneIsAskedForOnceEvenWhenCancelled) {
  // Leg 1 departs UUEE (zone set) and arrives at UUWW; leg 2 departs UUWW; the second line again.
  m_platform.m_zoneAnswers = {std::nullopt, 2};
  const std::string line =
      "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUWW,07:00:00,09:00:00,320,F,2,UUEE\r\n";
  const auto rows = Load(line + line);
  EXPECT_EQ((Strings{"UUWW"}), m_platform.CallsOf("zone"));
  // Cancelled at the first arrival: every time of UUWW is converted with offset 0.
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("06:00", rows[1].arr1);
  EXPECT_EQ("07:00", rows[1].dep9);
  EXPECT_EQ(NO_TIME_ZONE, *g_AirportTable.Find("UUWW"));
}

TEST_F(LoadTrafficPlanTest, AKeptLineAcrossABufferRefillIsReadInFull) {
  // Lines of other airports up to just before the read-ahead size, then the home airport's line
  // across it, so that reading it again goes back to the file.
  m_view.m_bGmtTime = true;
  const std::string other =
      "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,01/07:00,01/09:00,310,F,2,URSS\r\n";
  std::string file;
  while (file.size() + other.size() < 65536 - 40) file += other;
  const std::string home =
      "AC#12,N1,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,UUDD,02/07:00,02/09:00,310,F,2,UUEE,"
      "05/04:00,05/06:00,310,F,1,UUDD,06/07:00,06/09:00,310,F,2,UUEE\r\n";
  file += home + other + home;
  const RowTexts row{"15", "04:00", "06:00", "1", "310", "UUDD", "26", "07:00", "09:00", "2", "310", "50"};
  EXPECT_EQ((std::vector<RowTexts>{row, row}), Load(file));
}

// Rows the writer writes load back as the same rows, in both time modes.
class RoundTripTest : public LoadTrafficPlanTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundTripTest, SavedRowsLoadBackUnchanged) {
  m_view.m_bGmtTime = GetParam();
  m_view.AttachGridRegistry();
  struct Aircraft {
    RowTexts texts;
    int type, variant;
  };
  const std::vector<Aircraft> rows = {
      {Example("1234567", "07:00", "09:00", "1234567", "10:00", "12:00"), 0, 0},
      {Example("13", "07:00", "09:00", "35", "10:00", "12:00"), 0, 1},
      {{"12Hr", "23:15", "01:05", "1", "10", "EGLL", "12Hr", "04:00", "05:30", "99999", "400", "100"}, 1, 0},
      {{"4Hr", "06:00", "07:00", "77", "200", "KJFK", "4Hr", "08:00", "09:00", "78", "200", "050"}, 1, 1},
      // Days shift across Sunday in local time: 01:30 at +3 departs on the day before in GMT.
      {{"17", "01:30", "03:30", "500", "310", "UUDD", "17", "22:00", "23:59", "501", "310", "75"}, 2, 0},
      {{"2456", "20:00", "23:00", "600", "330", "KJFK", "3567", "01:00", "12:00", "601", "330", "20"}, 1, 0},
      // The return leg lies before the outbound one and is written first.
      {{"135", "18:00", "20:00", "700", "290", "UUDD", "135", "06:00", "08:00", "701", "290", "30"}, 0, 0},
      {{"113", "12:00", "13:00", "800", "290", "EGLL", "124", "14:00", "15:00", "801", "290", "30"}, 0, 0},
  };
  for (const Aircraft& r : rows) AddRow(r.texts, r.type, r.variant);
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  m_grid.FreeAllRows();
  m_grid.DeleteAllItems();
  const std::vector<RowTexts> loaded = Load(ReadFileBytes("plans.txt"));
  ASSERT_EQ(rows.size(), loaded.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].texts, loaded[i]) << "row " << i;
    EXPECT_EQ(rows[i].type, m_grid.GetRowAt(static_cast<int>(i))->m_cells[COL_TYPE].m_nIndex) << "row " << i;
    EXPECT_EQ(rows[i].variant, m_grid.GetRowAt(static_cast<int>(i))->m_cells[COL_AIRLINE].m_nIndex)
        << "row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(TimeModes, RoundTripTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Gmt" : "Local";
                         });

}  // namespace
