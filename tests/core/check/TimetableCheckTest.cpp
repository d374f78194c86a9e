// The timetable check: each kind of finding from one deliberately broken row, and the demo data.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/check/TimetableCheck.h"
#include "tests/core/check/CheckFixture.h"

namespace {

struct BrokenRow {
  const char* name;
  RowTexts row;
  std::optional<FindingKind> kind;  // what the row gives alone; none for a row that is fine
  int column;                       // where the finding points
  const char* words;                // a part of its sentence
  int typeIndex = 0;                // the aircraft type (0 A320 450 kt, 1 B737, 2 TU154 no speed)
};

void PrintTo(const BrokenRow& c, std::ostream* os) {
  *os << c.name;
}

class CheckOneRow : public CheckTest, public ::testing::WithParamInterface<BrokenRow> {};

// Beside a sound row (UUEE - ULLI, 65 minutes each way, 55 minutes on the ground), the broken row
// gives its one finding, once, and nothing else.
TEST_P(CheckOneRow, GivesItsFindingOnce) {
  const BrokenRow& c = GetParam();
  AddRow(Trip(EVERY_DAY, "07:00", "08:05", "ULLI", EVERY_DAY, "09:00", "10:05", "200", "201"));
  m_grid.AppendRow(MakeRow(c.row, c.typeIndex));
  const std::vector<CheckFinding> findings = CheckTimetable(m_grid, Facts());
  if (!c.kind) {
    EXPECT_TRUE(findings.empty()) << findings.front().m_strText;
    return;
  }
  ASSERT_EQ(findings.size(), 1u) << findings.front().m_strText << " / " << findings.back().m_strText;
  const CheckFinding& finding = findings.front();
  EXPECT_EQ(finding.m_kind, *c.kind);
  EXPECT_EQ(finding.m_nItem, 1);
  EXPECT_EQ(finding.m_strRow, "1");
  EXPECT_EQ(finding.m_nColumn, c.column);
  EXPECT_NE(finding.m_strText.find(c.words), std::string::npos) << finding.m_strText;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, CheckOneRow,
    ::testing::Values(
        BrokenRow{"SoundRow", Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "14:00", "15:05"),
                  std::nullopt, 0, ""},
        BrokenRow{"ArrivalAtDeparture",
                  Trip(EVERY_DAY, "12:00", "12:00", "ULLI", EVERY_DAY, "14:00", "15:05"),
                  FindingKind::TimeOrder, COL_ARR_OUT, "в то же время"},
        BrokenRow{"ArrivalBeforeDeparture",
                  Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "14:00", "13:30"),
                  FindingKind::TimeOrder, COL_ARR_RET, "раньше вылета"},
        BrokenRow{"ArrivalBeforeDepartureInTheZones",
                  // 12:00 at UUEE is 09:00 GMT; 11:00 at KJFK is 16:00 GMT: fine. 03:00 there is
                  // 08:00 GMT, before the departure.
                  Trip("1", "12:00", "03:00", "KJFK", "3", "14:00", "09:00"), FindingKind::TimeOrder,
                  COL_ARR_OUT, "раньше вылета"},
        BrokenRow{"OvernightLegIsFine", Trip("1", "23:00", "00:05", "ULLI", "2", "07:00", "08:05"),
                  std::nullopt, 0, ""},
        BrokenRow{"FlightTooShort", Trip(EVERY_DAY, "12:00", "12:30", "ULLI", EVERY_DAY, "14:00", "15:05"),
                  FindingKind::BlockTime, COL_ARR_OUT, "слишком короткое"},
        BrokenRow{"FlightTooLong", Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "14:00", "17:00"),
                  FindingKind::BlockTime, COL_ARR_RET, "слишком длинное"},
        BrokenRow{"NoPositionNoFlightTimeCheck",
                  // UUWW has no zone: its times count as GMT, so both legs take 10 minutes.
                  Trip(EVERY_DAY, "12:00", "09:10", "UUWW", EVERY_DAY, "14:00", "17:10"), std::nullopt, 0,
                  ""},
        BrokenRow{"NoSpeedNoFlightTimeCheck",
                  Trip(EVERY_DAY, "12:00", "12:10", "ULLI", EVERY_DAY, "14:00", "14:10"), std::nullopt, 0, "",
                  2},
        BrokenRow{"TurnaroundTooShort",
                  Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "13:25", "14:30"),
                  FindingKind::Turnaround, COL_DEP_RET, "через 20 мин"},
        BrokenRow{"ReturnLeavesBeforeTheOutboundArrives",
                  Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "12:30", "13:35"),
                  FindingKind::Turnaround, COL_DEP_RET, "раньше, чем туда прилетает"},
        BrokenRow{"WeeklyTurnaroundTooShort", Trip("135", "12:00", "13:05", "ULLI", "135", "13:20", "14:25"),
                  FindingKind::Turnaround, COL_DEP_RET, "в день 1"},
        BrokenRow{"WeeklyReturnBeforeTheOutboundArrives",
                  Trip("1", "12:00", "13:05", "ULLI", "1", "12:30", "13:35"), FindingKind::Turnaround,
                  COL_DEP_RET, "раньше, чем туда прилетает"},
        BrokenRow{"WeeklyReturnTheDayBeforeIsBasedAtTheDestination",
                  Trip("3", "12:00", "13:05", "ULLI", "2", "14:00", "15:05"), std::nullopt, 0, ""},
        BrokenRow{"BasedAtTheDestinationIsFine",
                  // The return comes first in the file: the aircraft stays at ULLI overnight.
                  Trip("1357", "17:00", "18:05", "ULLI", "1357", "10:00", "11:05"), std::nullopt, 0, ""},
        BrokenRow{"SameFlightNumberSameDay",
                  Trip("35", "12:00", "13:05", "ULLI", "35", "14:00", "15:05", "201", "300"),
                  FindingKind::DuplicateFlight, COL_FLIGHT_OUT, "в день 3 уже есть в строке 0"},
        BrokenRow{"DayListsOfDifferentLengths", Trip("135", "12:00", "13:05", "ULLI", "24", "14:00", "15:05"),
                  FindingKind::DayLists, COL_DAYS_RET, "135 и 24"},
        BrokenRow{"DestinationIsHome", Trip(EVERY_DAY, "12:00", "13:05", "UUEE", EVERY_DAY, "14:00", "15:05"),
                  FindingKind::HomeDestination, COL_AIRPORT, "совпадает с домашним аэропортом UUEE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckTest, InGmtModeTheZonesDoNotApply) {
  // In local time 12:00 at UUEE (+3) to 08:00 at KJFK (-5) is 09:00 to 13:00 GMT; read as GMT it
  // lands before it leaves.
  AddRow(Trip("1", "12:00", "08:00", "KJFK", "1", "14:00", "23:00"));
  EXPECT_TRUE(CheckTimetable(m_grid, Facts(false)).empty());
  const auto findings = CheckTimetable(m_grid, Facts(true));
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings.front().m_kind, FindingKind::TimeOrder);
}

TEST_F(CheckTest, TheMinimumTurnaroundIsASetting) {
  AddRow(Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "13:50", "14:55"));  // 45 minutes
  EXPECT_TRUE(CheckTimetable(m_grid, Facts()).empty());
  CheckSettings strict;
  strict.m_nMinTurnaround = 60;
  const auto findings = CheckTimetable(m_grid, Facts(), strict);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings.front().m_kind, FindingKind::Turnaround);
  EXPECT_NE(findings.front().m_strText.find("1 ч 00 мин"), std::string::npos) << findings.front().m_strText;
}

TEST_F(CheckTest, FindingsComeInRowAndColumnOrder) {
  AddRow(Trip(EVERY_DAY, "12:00", "12:00", "UUEE", "135", "14:00", "15:05"));
  AddRow(
      Trip(EVERY_DAY, "12:00", "13:05", "ULLI", EVERY_DAY, "14:00", "15:05"));  // flights 100 and 101 again
  const auto findings = CheckTimetable(m_grid, Facts());
  std::vector<std::pair<int, int>> cells;
  for (const CheckFinding& finding : findings) cells.emplace_back(finding.m_nItem, finding.m_nColumn);
  const std::vector<std::pair<int, int>> expected = {
      {0, COL_ARR_OUT}, {0, COL_AIRPORT}, {1, COL_FLIGHT_OUT}, {1, COL_FLIGHT_RET}};
  EXPECT_EQ(cells, expected);
}

// The demo data as a user has it, loaded as Load does.
class DemoCheckTest : public ::testing::Test {
 protected:
  // Loads the demo's plans of the home airport (local time); false when the demo is not there.
  bool LoadDemo(const std::string& home) {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(ORLENTA_DEMO_DIR) / "timetable.ini")) return false;
    fs::copy(ORLENTA_DEMO_DIR, m_dir.Path(), fs::copy_options::recursive);
    m_registry.Register(TIMETABLE_GRID_KEY, &m_grid);
    m_view.SetFrameRegistry(&m_registry);
    EXPECT_TRUE(m_view.OnCreate()) << m_view.m_strStartupError;
    m_view.m_strAirport = home;
    m_view.m_bGmtTime = false;
    m_view.RebuildAircraftCatalogue();
    EXPECT_TRUE(m_view.LoadTrafficPlan("flightplans.txt"));
    return true;
  }

  CTempDir m_dir;
  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
  CGridRowList m_grid;
  GridRegistry m_registry;
};

TEST_F(DemoCheckTest, SheremetyevoIsSound) {
  if (!LoadDemo("UUEE")) GTEST_SKIP() << "no demo data";
  ASSERT_GT(m_grid.GetItemCount(), 20);
  const auto findings = CheckTimetable(m_grid, FactsOfView(m_view));
  EXPECT_TRUE(findings.empty()) << findings.front().m_strRow << ": " << findings.front().m_strText;
}

TEST_F(DemoCheckTest, DomodedovoReusesFlightNumbersOnlyAcrossAirlines) {
  // 101/102 fly for Transaero and Krasair, 601/602 for Austrian and Uzbekistan Airways: the numbers
  // are each airline's own, so none of them is a duplicate.
  if (!LoadDemo("UUDD")) GTEST_SKIP() << "no demo data";
  const auto findings = CheckTimetable(m_grid, FactsOfView(m_view));
  EXPECT_TRUE(findings.empty()) << findings.front().m_strRow << ": " << findings.front().m_strText;
}

TEST_F(DemoCheckTest, ABrokenRowInTheDemoGivesEachKindOnce) {
  if (!LoadDemo("UUEE")) GTEST_SKIP() << "no demo data";
  // One row broken every way a row can be alone (its return lands before it leaves, so its
  // turnaround is not looked at), and a second one for the turnaround, the destination and the
  // flight number it shares with the demo's row 0 (flight 835 to ULLI every day).
  auto broken = CreateTimetableRow();
  const auto set = [](TimetableRow& row, const RowTexts& t) {
    for (const auto& [col, text] : {std::pair{COL_DAYS_OUT, t.days1},
                                    {COL_DEP_OUT, t.dep1},
                                    {COL_ARR_OUT, t.arr1},
                                    {COL_FLIGHT_OUT, t.flight1},
                                    {COL_ALT_OUT, t.alt1},
                                    {COL_AIRPORT, t.airport},
                                    {COL_DAYS_RET, t.days9},
                                    {COL_DEP_RET, t.dep9},
                                    {COL_ARR_RET, t.arr9},
                                    {COL_FLIGHT_RET, t.flight9},
                                    {COL_ALT_RET, t.alt9},
                                    {COL_TRAFFIC, t.traffic}})
      row.m_cells[col].SetText(text);
    FillAircraftChoices(row);
  };
  set(*broken, {"135", "10:00", "10:15", "9001", "310", "ULLI", "24", "12:00", "11:00", "9002", "300", "50"});
  m_grid.AppendRow(std::move(broken));
  // The demo's row 0 flies a Tu-154M of its first airline; so does the second row.
  auto second = CreateTimetableRow();
  const auto& types = g_AircraftCatalogue.Types();
  const auto* aeroflot = FactsOfView(m_view).TypeOfNumber(1);
  ASSERT_NE(aeroflot, nullptr);
  second->m_cells[COL_TYPE].m_nIndex =
      static_cast<int>(std::distance(types.begin(), types.find(aeroflot->first)));
  set(*second, {"1", "10:00", "11:20", "835", "310", "UUEE", "1", "11:30", "12:50", "9003", "300", "50"});
  m_grid.AppendRow(std::move(second));

  std::map<FindingKind, int> kinds;
  for (const CheckFinding& finding : CheckTimetable(m_grid, FactsOfView(m_view))) ++kinds[finding.m_kind];
  const std::map<FindingKind, int> expected = {
      {FindingKind::TimeOrder, 1},       {FindingKind::BlockTime, 1}, {FindingKind::Turnaround, 1},
      {FindingKind::DuplicateFlight, 1}, {FindingKind::DayLists, 1},  {FindingKind::HomeDestination, 1}};
  EXPECT_EQ(kinds, expected);
}

}  // namespace
