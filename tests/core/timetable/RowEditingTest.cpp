/*
 * Checks the editing of timetable rows, from the validation of single cells to the commands that
 * add and delete rows. Cell edits go through the callback stored in the row, as they would from
 * the grid, and the results are read from the edit record, the row and the calls the scripted
 * platform has noted. The fixture fills the global airport table and aircraft catalogue, on which
 * airport checks and drop-down lists depend. The view is only offered a grid registry at first; it
 * takes it when a row is added or when AttachGridRegistry is called, and some tests depend on that
 * not having happened yet.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

namespace {

using Strings = std::vector<std::string>;

// Variants are numbered from 1 in the order given, so Aeroflot, S7 and Siberia become 1, 2 and 3.
AircraftType MakeType(const Strings& variations) {
  AircraftType type;
  int number = 1;
  for (const auto& variation : variations)
    type.m_variants.push_back({"title " + variation, variation, number++});
  return type;
}

class RowEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes("gmttime.dat", "");
    // All three codes are known, but only UUDD and UUEE get a zone below. URSS stays at
    // NO_TIME_ZONE, which the prompt tests rely on.
    for (const char* code : {"UUDD", "UUEE", "URSS"}) g_AirportTable.Insert(code);
    *g_AirportTable.Find("UUDD") = 3;
    *g_AirportTable.Find("UUEE") = 3;
    // Inserted out of order: rows name types by their position in byte order.
    g_AircraftCatalogue.Insert("TU154", MakeType({"Pulkovo"}));
    // In byte order A320 is position 0, B737 is 1 and TU154 is 2; the tests choose types by these
    // numbers.
    g_AircraftCatalogue.Insert("A320", MakeType({"Aeroflot", "S7", "Siberia"}));
    g_AircraftCatalogue.Insert("B737", MakeType({"UTair", "Transaero"}));
    m_registry.Register(TIMETABLE_GRID_KEY, &m_grid);
    // This does not set the view's m_pGridRegistry, which stays null until the view attaches
    // itself.
    m_view.SetFrameRegistry(&m_registry);
    m_view.m_nDefaultTraffic = 75;
  }
  // Runs the row's callback as the grid does when a text edit of the column ends.
  bool Commit(TimetableRow& row, int col, const std::string& text, std::string* out = nullptr) {
    // The normalised text comes back through out and is not put into the cell here. It is copied
    // after a refusal too, which the test of refused numbers needs.
    CellEditInfo info;
    info.m_strIn = text;
    info.m_pRow = &row;
    info.m_nCol = col;
    const bool accepted = row.m_pfnValidate(&info);
    if (out) *out = info.m_strOut;
    return accepted;
  }

  // Chooses an entry of a drop-down as the grid does: index stored first, then the callback.
  void Choose(TimetableRow& row, int col, int index) {
    // The type choice is judged by this index: m_strIn stays empty, so a callback run before the
    // store would still see the old type.
    row.m_cells[col].m_nIndex = index;
    CellEditInfo info;
    info.m_pRow = &row;
    info.m_nCol = col;
    row.m_pfnValidate(&info);
  }

  CTempDir m_dir;
  CScriptedPlatform m_platform;
  // Built from m_platform, which therefore has to be declared above it, as members are constructed
  // in the order of their declaration.
  COrlentaView m_view{m_platform};
  CGridRowList m_grid;
  GridRegistry m_registry;
};

// One input is tried in each of the listed columns, so the outbound and return columns are held to
// the same rules.
struct CellCase {
  std::vector<int> cols;
  std::string in;
  bool accepted;
  std::string out;  // checked when accepted
};

// Traffic has to be 1 to 100 and is stored without sign or leading zeros. An airport must match a
// code in the table exactly except for case, so a trailing blank is refused. Airline, row number
// and columns outside the table, such as 15 and -1, accept the text as it is.
TEST_F(RowEditingTest, ValidateCellAcceptsAndNormalisesEachColumnsForms) {
  // Days are up to seven digits from 1 to 7 that never decrease: 113 passes, 531 does not. The
  // only other texts accepted are the periods 4Hr, 6Hr, 8Hr and 12Hr, in either case; 24Hr is
  // refused.
  const std::vector<int> days = {COL_DAYS_OUT, COL_DAYS_RET};
  // Hours and minutes need two digits each, with or without a colon, and what follows them is
  // ignored: 07305 is read as 0730 and stored as 07:30, while 7:30 is refused.
  const std::vector<int> times = {COL_DEP_OUT, COL_ARR_OUT, COL_DEP_RET, COL_ARR_RET};
  // A plain number is read up to the first character that is no digit, has to be 1 to 99999 and
  // loses its leading zeros. Behind an airline code of two or three characters the digits stay as
  // typed, so AFL0835 keeps its zero. The code may hold a digit itself, as in U6263.
  const std::vector<int> flights = {COL_FLIGHT_OUT, COL_FLIGHT_RET};
  // The limits are 10 and 400, both included; leading zeros are dropped.
  const std::vector<int> altitudes = {COL_ALT_OUT, COL_ALT_RET};
  const CellCase cases[] = {
      {days, "135", true, "135"},
      {days, "1357", true, "1357"},
      {days, "113", true, "113"},
      {days, "1234567", true, "1234567"},
      {days, "7777777", true, "7777777"},
      {days, "12Hr", true, "12Hr"},
      // Periods in another case are stored in the form the writer knows.
      {days, "12hr", true, "12Hr"},
      {days, "6HR", true, "6Hr"},
      {days, "8hR", true, "8Hr"},
      {days, "4hr", true, "4Hr"},
      {days, "531", false, ""},
      {days, "12345671", false, ""},
      {days, "11111111", false, ""},
      {days, "0", false, ""},
      {days, "8", false, ""},
      {days, "18", false, ""},
      {days, "1a", false, ""},
      {days, "1\xB0", false, ""},
      {days, "", false, ""},
      {days, " 1", false, ""},
      {days, "24Hr", false, ""},
      {days, "12Hr ", false, ""},
      {times, "0730", true, "07:30"},
      {times, "07:30:00", true, "07:30"},
      {times, "2359", true, "23:59"},
      {times, "23:59", true, "23:59"},
      {times, "0000", true, "00:00"},
      {times, "1959", true, "19:59"},
      {times, "07:30abc", true, "07:30"},
      {times, "07305", true, "07:30"},
      {times, "2400", false, ""},
      {times, "24:00", false, ""},
      {times, "7:30", false, ""},
      {times, "07:3", false, ""},
      {times, "07-30", false, ""},
      {times, "07:60", false, ""},
      {times, "0760", false, ""},
      {times, "07::30", false, ""},
      {times, "3000", false, ""},
      {times, "2a00", false, ""},
      {times, "07:", false, ""},
      {times, "07", false, ""},
      {times, "", false, ""},
      {flights, "00123", true, "123"},
      {flights, "12abc", true, "12"},
      {flights, " +42", true, "42"},
      {flights, "1", true, "1"},
      {flights, "99999", true, "99999"},
      {flights, "0", false, ""},
      {flights, "-5", false, ""},
      {flights, "abc", false, ""},
      {flights, "100000", false, ""},
      {flights, "99999999999999", false, ""},
      {flights, "", false, ""},
      // An airline's code in front, as real files write them, in capitals.
      {flights, "SU1101", true, "SU1101"},
      {flights, "su1101", true, "SU1101"},
      {flights, "U6263", true, "U6263"},
      {flights, "AFL0835", true, "AFL0835"},
      {flights, "SU0", false, ""},
      {flights, "S71101", true, "S71101"},
      {flights, "SUAB1101", false, ""},
      {flights, "SU1234567", false, ""},
      {flights, "S", false, ""},
      {flights, "=1+2", false, ""},
      {flights, "\x1b[31m12", false, ""},
      {altitudes, "0310", true, "310"},
      {altitudes, "10", true, "10"},
      {altitudes, "400", true, "400"},
      {altitudes, "9", false, ""},
      {altitudes, "401", false, ""},
      {altitudes, "-310", false, ""},
      {{COL_TRAFFIC}, "050", true, "50"},
      {{COL_TRAFFIC}, "100", true, "100"},
      {{COL_TRAFFIC}, "1", true, "1"},
      {{COL_TRAFFIC}, " 7%", true, "7"},
      {{COL_TRAFFIC}, "50,AC#1", true, "50"},
      {{COL_TRAFFIC}, "0", false, ""},
      {{COL_TRAFFIC}, "101", false, ""},
      {{COL_TRAFFIC}, "abc", false, ""},
      {{COL_TRAFFIC}, "", false, ""},
      {{COL_AIRPORT}, "uudd", true, "UUDD"},
      {{COL_AIRPORT}, "UuEe", true, "UUEE"},
      {{COL_AIRPORT}, "UUDD", true, "UUDD"},
      {{COL_AIRPORT}, "XXXX", false, ""},
      {{COL_AIRPORT}, "xxxx", false, ""},
      {{COL_AIRPORT}, "UUD", false, ""},
      {{COL_AIRPORT}, "UUDD ", false, ""},
      {{COL_AIRPORT}, "", false, ""},
      {{COL_AIRLINE}, "", true, ""},
      {{COL_NUMBER, 15, -1}, "anything", true, "anything"},
  };
  auto row = CreateTimetableRow();
  for (const auto& c : cases) {
    for (const int col : c.cols) {
      SCOPED_TRACE("column " + std::to_string(col) + " '" + c.in + "'");
      std::string out;
      EXPECT_EQ(Commit(*row, col, c.in, &out), c.accepted);
      if (c.accepted) {
        EXPECT_EQ(out, c.out);
      }
    }
  }
  // The airports accepted above both have a zone, and a refused code does not ask for one.
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

// The number is written out before its range decides: 100000x gives 100000 but is refused for
// being above 99999, and text without a number gives 0. Whether an edit may be stored thus follows
// from the return value alone, not from m_strOut.
TEST_F(RowEditingTest, NumberColumnsHandBackTheNumberReadEvenWhenRefused) {
  struct Case {
    int col;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {COL_FLIGHT_OUT, "-05", "-5"}, {COL_FLIGHT_RET, "100000x", "100000"}, {COL_ALT_RET, "0401x", "401"},
      {COL_ALT_OUT, "abc", "0"},     {COL_TRAFFIC, "0101", "101"},
  };
  auto row = CreateTimetableRow();
  for (const auto& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.col) + " '" + c.in + "'");
    std::string out;
    EXPECT_FALSE(Commit(*row, c.col, c.in, &out));
    EXPECT_EQ(out, c.out);
  }
}

TEST_F(RowEditingTest, ValidateCellWithoutARecordOrARowChangesNothing) {
  EXPECT_FALSE(ValidateCell(nullptr));
  // A type choice handed no row has no airline list to refill.
  m_view.AttachGridRegistry();
  // The record's row pointer is left unset on purpose. The type column is still accepted, and
  // nothing is written to the output.
  CellEditInfo info;
  info.m_nCol = COL_TYPE;
  EXPECT_TRUE(ValidateCell(&info));
  EXPECT_EQ(info.m_strOut, "");
}

// A cancelled prompt is remembered in the view's m_zonePromptsCancelled, while an answered one is
// stored as the zone in the airport table. Either is enough to keep the next commit of the same
// code from asking.
TEST_F(RowEditingTest, AcceptedAirportWithoutZoneBringsUpThePromptOnceUntilAnswered) {
  auto row = CreateTimetableRow();
  std::string out;
  // Cancel: the airport is still accepted, and is not asked for again in this timetable.
  EXPECT_TRUE(Commit(*row, COL_AIRPORT, "urss", &out));
  EXPECT_EQ(out, "URSS");
  EXPECT_TRUE(Commit(*row, COL_AIRPORT, "URSS", &out));
  // Two commits, one prompt: the second finds the code among the cancelled ones.
  EXPECT_EQ(m_platform.CallsOf("zone"), (Strings{"URSS"}));
  EXPECT_EQ(*g_AirportTable.Find("URSS"), NO_TIME_ZONE);

  // The next timetable asks again.
  m_view.m_zonePromptsCancelled.clear();
  // With no answer queued, as above, the scripted prompt counts as cancelled; this one will be
  // answered with zone 4.
  m_platform.m_zoneAnswers.push_back(4);
  EXPECT_TRUE(Commit(*row, COL_AIRPORT, "urss", &out));
  EXPECT_EQ(*g_AirportTable.Find("URSS"), 4);
  EXPECT_TRUE(Commit(*row, COL_AIRPORT, "urss", &out));
  // The count stays at two because the airport has a zone by now.
  EXPECT_EQ(m_platform.CallsOf("zone").size(), 2u);

  // A refused code never prompts.
  EXPECT_FALSE(Commit(*row, COL_AIRPORT, "UUXX", &out));
  EXPECT_EQ(m_platform.CallsOf("zone").size(), 2u);
}

// URSS has no zone, so the same commit would prompt if the view were not in GMT mode.
TEST_F(RowEditingTest, GmtModeAcceptsAirportsWithoutPrompting) {
  m_view.m_bGmtTime = true;
  auto row = CreateTimetableRow();
  std::string out;
  EXPECT_TRUE(Commit(*row, COL_AIRPORT, "urss", &out));
  EXPECT_EQ(out, "URSS");
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

TEST_F(RowEditingTest, NewRowHoldsTheDefaultsAndTheFirstAircraft) {
  m_view.OnAddRow();
  // Adding a row is also what makes the view take the registry offered in SetUp.
  EXPECT_EQ(m_view.m_pGridRegistry, &m_registry);
  ASSERT_EQ(m_grid.GetItemCount(), 1);
  const TimetableRow& row = *m_grid.GetRowAt(0);
  // Indexed by column, from the row number to the traffic share, so a new column needs its text at
  // the matching place. The loop reads one entry for each of TIMETABLE_COLUMNS without a bounds
  // check.
  const Strings texts = {"0",    "1234567", "00:00", "00:00", "3831", "310", "A320", "Aeroflot",
                         "UUDD", "1234567", "00:00", "00:00", "3831", "310", "75"};
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(row.GetCellText(col), texts[static_cast<size_t>(col)]);
    const int kind = col == 0 ? CELL_NONE : (col == COL_TYPE || col == COL_AIRLINE) ? CELL_COMBO : CELL_EDIT;
    EXPECT_EQ(row.m_nCellType[col], kind);
  }
  EXPECT_EQ(row.m_cells[COL_TYPE].m_items, (Strings{"A320", "B737", "TU154"}));
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_items, (Strings{"Aeroflot", "S7", "Siberia"}));
  EXPECT_EQ(row.m_cells[COL_TYPE].m_nIndex, 0);
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_nIndex, 0);
  EXPECT_EQ(row.m_pfnValidate, &ValidateCell);
  // The defaults are not passed through the validation, so no prompt either.
  EXPECT_TRUE(m_platform.m_calls.empty());

  // The default is read when a row is added, so the new value shows in the second row. Row numbers
  // count from 0.
  m_view.m_nDefaultTraffic = 100;
  m_view.OnAddRow();
  ASSERT_EQ(m_grid.GetItemCount(), 2);
  EXPECT_EQ(m_grid.GetRowAt(1)->GetCellText(0), "1");
  EXPECT_EQ(m_grid.GetRowAt(1)->GetCellText(COL_TRAFFIC), "100");
}

// The row is still added and its type cell is still a drop-down, only with no entries and an empty
// text.
TEST_F(RowEditingTest, NewRowWithEmptyCatalogueHasNoAircraftChoices) {
  g_AircraftCatalogue.Clear();
  m_view.OnAddRow();
  ASSERT_EQ(m_grid.GetItemCount(), 1);
  const TimetableRow& row = *m_grid.GetRowAt(0);
  EXPECT_TRUE(row.m_cells[COL_TYPE].m_items.empty());
  EXPECT_TRUE(row.m_cells[COL_AIRLINE].m_items.empty());
  EXPECT_EQ(row.GetCellText(COL_TYPE), "");
  EXPECT_EQ(row.m_nCellType[COL_TYPE], CELL_COMBO);
}

TEST_F(RowEditingTest, CommandsWithoutAFrameRegistryDoNothing) {
  // Takes back the registry that SetUp offered, so neither command can reach the grid.
  m_view.SetFrameRegistry(nullptr);
  m_view.OnAddRow();
  m_view.OnDeleteRow();
  EXPECT_EQ(m_view.m_pGridRegistry, nullptr);
  EXPECT_EQ(m_grid.GetItemCount(), 0);
}

TEST_F(RowEditingTest, ChoosingATypeRefillsTheAirlinesAndSelectsTheFirst) {
  m_view.OnAddRow();
  TimetableRow& row = *m_grid.GetRowAt(0);
  // Starts away from 0, so that the reset to the first airline can be seen.
  row.m_cells[COL_AIRLINE].m_nIndex = 2;
  Choose(row, COL_TYPE, 1);
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_items, (Strings{"UTair", "Transaero"}));
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_nIndex, 0);
  EXPECT_EQ(row.GetCellText(COL_TYPE), "B737");

  // The same type chosen again still resets the airline.
  row.m_cells[COL_AIRLINE].m_nIndex = 1;
  Choose(row, COL_TYPE, 1);
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_nIndex, 0);

  Choose(row, COL_TYPE, 2);
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_items, (Strings{"Pulkovo"}));
  EXPECT_EQ(row.GetCellText(COL_AIRLINE), "Pulkovo");

  // Choosing an airline changes nothing else.
  Choose(row, COL_AIRLINE, 0);
  // The dependence runs one way: the type decides the airline list, but an airline never changes
  // the type.
  EXPECT_EQ(row.m_cells[COL_TYPE].m_nIndex, 2);
  EXPECT_EQ(row.m_cells[COL_AIRLINE].m_items, (Strings{"Pulkovo"}));
}

// Each step takes away one thing the refill needs: first the registry, then the catalogue, then a
// valid type position. The old airline list has to survive each time.
TEST_F(RowEditingTest, TypeChoiceLeavesAirlinesWithoutRegistryOrCatalogue) {
  auto row = CreateTimetableRow();
  FillAircraftChoices(*row);
  // A refill would set this back to 0, so the 2 found below shows that none took place.
  row->m_cells[COL_AIRLINE].m_nIndex = 2;
  Choose(*row, COL_TYPE, 1);  // the registry was never reached
  EXPECT_EQ(row->m_cells[COL_AIRLINE].m_items, (Strings{"Aeroflot", "S7", "Siberia"}));
  EXPECT_EQ(row->m_cells[COL_AIRLINE].m_nIndex, 2);

  m_view.AttachGridRegistry();
  g_AircraftCatalogue.Clear();
  Choose(*row, COL_TYPE, 1);
  EXPECT_EQ(row->m_cells[COL_AIRLINE].m_items, (Strings{"Aeroflot", "S7", "Siberia"}));

  // A type position outside the catalogue keeps the list as it is rather than reading past it.
  g_AircraftCatalogue.Insert("A320", MakeType({"Aeroflot"}));
  // Only one type is installed now, so position 5 lies past the end.
  Choose(*row, COL_TYPE, 5);
  EXPECT_EQ(row->m_cells[COL_AIRLINE].m_items, (Strings{"Aeroflot", "S7", "Siberia"}));
}

TEST_F(RowEditingTest, CreatedRowHasTheEditorPatternAndNoTexts) {
  auto row = CreateTimetableRow();
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    SCOPED_TRACE(col);
    const int kind = col == 0 ? CELL_NONE : (col == COL_TYPE || col == COL_AIRLINE) ? CELL_COMBO : CELL_EDIT;
    EXPECT_EQ(row->m_nCellType[col], kind);
    EXPECT_TRUE(row->m_cells[col].m_items.empty());
  }
  EXPECT_EQ(row->m_pfnValidate, &ValidateCell);

  // The reader picks the aircraft by positions first, then fills the choices.
  row->m_cells[COL_TYPE].m_nIndex = 2;
  // The fill keeps the type index already set and takes the airlines from that type: position 2 is
  // TU154, whose only airline is Pulkovo.
  FillAircraftChoices(*row);
  EXPECT_EQ(row->GetCellText(COL_TYPE), "TU154");
  EXPECT_EQ(row->m_cells[COL_AIRLINE].m_items, (Strings{"Pulkovo"}));
}

// A window that records what the row list tells it; closing the editor commits a pending edit.
class CRecordingWindow : public CGridRowObserver {
 public:
  // Calls are kept in order of arrival, because the delete test is about their sequence.
  std::vector<std::string> m_events;
  TimetableRow* m_pEdited = nullptr;  // the row with an open editor on column 4
  void CloseEditor() override {
    m_events.push_back("close");
    if (!m_pEdited) return;
    CellEditInfo info;
    info.m_strIn = "0777";
    info.m_pRow = m_pEdited;
    info.m_nCol = COL_FLIGHT_OUT;
    // The callback only normalises the text, 0777 to 777; storing it in the cell is left to the
    // window, and only after acceptance.
    if (m_pEdited->m_pfnValidate(&info)) m_pEdited->m_cells[COL_FLIGHT_OUT].SetText(info.m_strOut);
    m_events.push_back("committed " + m_pEdited->GetCellText(COL_FLIGHT_OUT));
    // Dropped after the commit, so a second close commits nothing and the pointer does not outlive
    // the row about to be deleted.
    m_pEdited = nullptr;
  }
  void OnRowAboutToBeRemoved(int index) override { m_events.push_back("remove " + std::to_string(index)); }
};

// The editor has to close while the row still exists, since its commit goes through a pointer to
// that row. Removing first would leave the commit with a deleted row.
TEST_F(RowEditingTest, DeleteRowCommitsAnOpenEditFirstThenRemovesTheCurrentRow) {
  for (int i = 0; i < 3; ++i) m_view.OnAddRow();
  CRecordingWindow window;
  m_grid.SetObserver(&window);
  // OnDeleteRow takes no index; the grid's current row decides which one goes.
  m_grid.m_nCurRow = 1;
  window.m_pEdited = m_grid.GetRowAt(1);
  m_view.OnDeleteRow();
  // The window is local and the grid belongs to the fixture, so the grid must let go of it before
  // the test ends.
  m_grid.SetObserver(nullptr);
  EXPECT_EQ(window.m_events, (Strings{"close", "committed 777", "remove 1"}));
  ASSERT_EQ(m_grid.GetItemCount(), 2);
  EXPECT_EQ(m_grid.GetRowAt(0)->GetCellText(0), "0");
  // The remaining rows are not renumbered: the last one moves to position 1 but still shows 2.
  EXPECT_EQ(m_grid.GetRowAt(1)->GetCellText(0), "2");
}

TEST_F(RowEditingTest, DeleteRowBeforeAnyRowWasAddedDoesNothing) {
  m_view.OnDeleteRow();  // the registry is taken only by adding a row or loading a file
  EXPECT_EQ(m_view.m_pGridRegistry, nullptr);
  m_view.OnAddRow();
  m_view.OnDeleteRow();
  EXPECT_EQ(m_grid.GetItemCount(), 0);
  // The registry is attached by now, so this covers the other case of nothing to delete, an empty
  // grid.
  m_view.OnDeleteRow();
  EXPECT_EQ(m_grid.GetItemCount(), 0);
}

}  // namespace
