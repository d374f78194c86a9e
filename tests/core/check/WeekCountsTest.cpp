// The week's movements at the home airport per day and hour, and per type; the colour scale.

#include <gtest/gtest.h>

#include "core/check/WeekCounts.h"
#include "tests/core/check/CheckFixture.h"

namespace {

using WeekTest = CheckTest;

// The cells with movements as "day hour count", day 1 = Monday.
std::vector<std::string> BusyCells(const WeekCounts& counts) {
  std::vector<std::string> cells;
  for (int day = 0; day < 7; ++day) {
    for (int hour = 0; hour < 24; ++hour) {
      if (const int n = counts.m_cells[static_cast<size_t>(day)][static_cast<size_t>(hour)])
        cells.push_back(std::to_string(day + 1) + " " + std::to_string(hour) + " " + std::to_string(n));
    }
  }
  return cells;
}

TEST_F(WeekTest, EveryDayPlanMovesTwiceADay) {
  AddRow(Trip(EVERY_DAY, "07:10", "08:15", "ULLI", EVERY_DAY, "09:00", "10:05"));
  const WeekCounts counts = CountWeekMovements(m_grid, Facts());
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(counts.m_cells[static_cast<size_t>(day)][7], 1);
    EXPECT_EQ(counts.m_cells[static_cast<size_t>(day)][10], 1);
    EXPECT_EQ(counts.m_dayTotals[static_cast<size_t>(day)], 2);
  }
  EXPECT_EQ(counts.m_hourTotals[7], 7);
  EXPECT_EQ(counts.m_nTotal, 14);
  EXPECT_EQ(counts.m_nMaxCell, 1);
  ASSERT_EQ(counts.m_types.size(), 1u);
  EXPECT_EQ(counts.m_types[0], (std::pair<std::string, int>{"A320", 14}));
}

TEST_F(WeekTest, DeparturesAndArrivalsAreCountedApartAndATouchAndGoIsFourMovements) {
  AddRow(Trip(EVERY_DAY, "07:10", "08:15", "ULLI", EVERY_DAY, "09:00", "10:05"));
  // Circuits at home: off at 11:00, down at 11:20, off again at 12:00, down at 12:20.
  AddRow(Trip(EVERY_DAY, "11:00", "11:20", "UUEE", EVERY_DAY, "12:00", "12:20"));
  const WeekCounts counts = CountWeekMovements(m_grid, Facts());
  EXPECT_EQ(counts.m_nTotal, 7 * 6);
  for (size_t day = 0; day < 7; ++day) {
    EXPECT_EQ(counts.m_dayTotals[day], 6);
    EXPECT_EQ(counts.m_departures[day][7], 1);
    EXPECT_EQ(counts.m_arrivals[day][7], 0);
    EXPECT_EQ(counts.m_arrivals[day][10], 1);
    EXPECT_EQ(counts.m_departures[day][11], 1);
    EXPECT_EQ(counts.m_arrivals[day][11], 1);
    EXPECT_EQ(counts.m_cells[day][11], 2);
    EXPECT_EQ(counts.m_departures[day][12], 1);
    EXPECT_EQ(counts.m_arrivals[day][12], 1);
  }
  EXPECT_EQ(counts.m_nMaxCell, 2);
  EXPECT_EQ(counts.m_nMaxHalf, 1);
}

TEST_F(WeekTest, WeeklyPlansCountTheDaysTheFileGetsInTheHomeAirportsTime) {
  // The file pairs the sorted day lists, Sunday first: the returns of Sunday, Tuesday and Thursday
  // (23:30 at ULLI, landing at UUEE after midnight) go with Monday, Wednesday and Friday, and
  // Friday's return, the fourth, is not written.
  AddRow(Trip("135", "06:00", "07:05", "ULLI", "2457", "23:30", "00:35"));
  // 12 hours: four movements a day, with KJFK (-5) the return lands the next day at UUEE.
  AddRow(Trip("12Hr", "01:00", "04:00", "KJFK", "12Hr", "05:00", "22:30"), 1);
  const WeekCounts counts = CountWeekMovements(m_grid, Facts());
  std::vector<std::string> weekly;
  for (const std::string& cell : BusyCells(counts)) {
    if (cell.back() == '1' && cell.find(" 1 ") == std::string::npos &&
        cell.find(" 13 ") == std::string::npos && cell.find(" 22 ") == std::string::npos &&
        cell.find(" 10 ") == std::string::npos)
      weekly.push_back(cell);
  }
  const std::vector<std::string> expected = {"1 0 1", "1 6 1", "3 0 1", "3 6 1", "5 0 1", "5 6 1"};
  EXPECT_EQ(weekly, expected);
  // 12Hr departures at 01:00 and 13:00, arrivals at 10:30 and 22:30, every day.
  for (int day = 0; day < 7; ++day) {
    for (int hour : {1, 13, 10, 22})
      EXPECT_EQ(counts.m_cells[static_cast<size_t>(day)][static_cast<size_t>(hour)], 1);
  }
  EXPECT_EQ(counts.m_nTotal, 6 + 28);
  ASSERT_EQ(counts.m_types.size(), 2u);
  EXPECT_EQ(counts.m_types[0], (std::pair<std::string, int>{"B737", 28}));
  EXPECT_EQ(counts.m_types[1], (std::pair<std::string, int>{"A320", 6}));
}

TEST_F(WeekTest, GmtModeCountsTheGridTimesAsTheyStand) {
  AddRow(Trip("1", "23:00", "00:05", "ULLI", "2", "01:00", "02:05"));
  EXPECT_EQ(BusyCells(CountWeekMovements(m_grid, Facts(true))),
            (std::vector<std::string>{"1 23 1", "2 2 1"}));
  EXPECT_EQ(BusyCells(CountWeekMovements(m_grid, Facts(false))),
            (std::vector<std::string>{"1 23 1", "2 2 1"}));
}

TEST_F(WeekTest, CsvHasADayLinePerDayAndTotals) {
  AddRow(Trip("7", "09:00", "10:05", "ULLI", "7", "11:00", "12:05"));
  const std::string csv = WeekCountsCsv(CountWeekMovements(m_grid, Facts()));
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "day,00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,total");
  EXPECT_NE(csv.find("\n7,0,0,0,0,0,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,2\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.substr(csv.rfind("total")), "total,0,0,0,0,0,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0,0,0,0,2\n");
}

TEST(HeatColour, RunsFromNearWhiteThroughYellowToDarkRed) {
  EXPECT_EQ(HeatColourOf(0, 9), (HeatColour{247, 247, 247}));
  EXPECT_EQ(HeatColourOf(1, 9), (HeatColour{255, 237, 160}));
  EXPECT_EQ(HeatColourOf(5, 9), (HeatColour{253, 141, 60}));
  EXPECT_EQ(HeatColourOf(9, 9), (HeatColour{189, 0, 38}));
  EXPECT_EQ(HeatColourOf(1, 1), (HeatColour{189, 0, 38}));
  // Busier is darker all the way up.
  for (int n = 1; n < 9; ++n) {
    const HeatColour a = HeatColourOf(n, 9);
    const HeatColour b = HeatColourOf(n + 1, 9);
    EXPECT_GT(a.m_nGreen + a.m_nBlue + a.m_nRed, b.m_nGreen + b.m_nBlue + b.m_nRed) << n;
  }
}

}  // namespace
