/*
 * Checks the rows behind the timetable grid without a real window: the cells and their shared
 * strings, the row list with its current row, and the registry that finds a list by key. Most
 * tests append named rows, change the list and then read columns 0 and 1 back to see which rows
 * are left and which numbers they carry. Observers stand in for the window, either to record the
 * order of notifications or to change the list in the middle of a delete. The row list owns the
 * records handed to it, while the observer and the registry are linked to it by plain pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rows/GridRegistry.h"
#include "core/rows/GridRowList.h"
#include "core/rows/TimetableRow.h"

namespace {

using Strings = std::vector<std::string>;

// A row whose column 1 names it, so that tests can follow rows through deletes.
std::unique_ptr<TimetableRow> NamedRow(const std::string& name) {
  // Returns an owning pointer, which AppendRow takes over. Column 0 is left alone because it shows
  // the number the list gives on appending.
  auto row = std::make_unique<TimetableRow>();
  row->m_cells[1].m_items = {name};
  return row;
}

// Reads column 0, the number of each row. Like Names, it needs a record behind each item and so
// cannot be used after FreeAllRows, when GetRowAt returns null.
Strings Numbers(const CGridRowList& grid) {
  Strings out;
  for (int i = 0; i < grid.GetItemCount(); ++i) out.push_back(grid.GetRowAt(i)->GetCellText(0));
  return out;
}

Strings Names(const CGridRowList& grid) {
  Strings out;
  for (int i = 0; i < grid.GetItemCount(); ++i) out.push_back(grid.GetRowAt(i)->GetCellText(1));
  return out;
}

// Records the notifications of the row list in order.
class CRecordingObserver : public CGridRowObserver {
 public:
  // Kept as text in one list, so that a single comparison checks both which notifications came and
  // in what order.
  Strings m_events;
  void CloseEditor() override { m_events.push_back("close"); }
  void OnRowAppended(int index) override { m_events.push_back("appended " + std::to_string(index)); }
  void OnRowAboutToBeRemoved(int index) override { m_events.push_back("removing " + std::to_string(index)); }
  void OnRowRemoved(int index) override { m_events.push_back("removed " + std::to_string(index)); }
  void OnAboutToReset() override { m_events.push_back("resetting"); }
  void OnReset() override { m_events.push_back("reset"); }
};

// A cell shows the entry at m_nIndex. Setting text replaces that entry and leaves the others, so
// with index 1 "B737" becomes "IL86" between its neighbours. The empty list is the one case in
// which an entry is added.
TEST(GridCellTest, ShownTextAndSettingTheText) {
  GridCell cell;
  EXPECT_EQ(cell.GetText(), "");
  cell.SetText("UUDD");  // an empty list takes the text as its only entry
  EXPECT_EQ(cell.m_items, (Strings{"UUDD"}));
  cell.SetText("UUEE");
  EXPECT_EQ(cell.m_items, (Strings{"UUEE"}));

  GridCell combo;
  combo.m_items = {"A320", "B737", "TU154"};
  combo.m_nIndex = 1;
  EXPECT_EQ(combo.GetText(), "B737");
  combo.SetText("IL86");  // a drop-down replaces the entry at its index
  EXPECT_EQ(combo.m_items, (Strings{"A320", "IL86", "TU154"}));

  // An index outside the list shows nothing and changes nothing.
  combo.m_nIndex = 3;
  // Index 3 is one past the last of three entries, and -1 lies before the first. Both read as
  // empty text, and SetText must then not write or grow the list.
  EXPECT_EQ(combo.GetText(), "");
  combo.SetText("X");
  combo.m_nIndex = -1;
  EXPECT_EQ(combo.GetText(), "");
  combo.SetText("X");
  EXPECT_EQ(combo.m_items, (Strings{"A320", "IL86", "TU154"}));
}

// Copies of a cell's strings share them until one of them changes its own.
TEST(GridCellTest, CopiesShareTheirStringsUntilOneChanges) {
  GridCell first;
  first.m_items = {"A320", "B737"};
  GridCell second = first;
  // Copying a cell copies no strings at first. Any change, by SetText, push_back or clear, must
  // detach the copy beforehand, or it would show up in the other cell too.
  EXPECT_TRUE(second.m_items.SharesWith(first.m_items));
  second.SetText("B747");  // the current string of the copy
  EXPECT_FALSE(second.m_items.SharesWith(first.m_items));
  EXPECT_EQ(first.m_items, (Strings{"A320", "B737"}));
  EXPECT_EQ(second.m_items, (Strings{"B747", "B737"}));
  GridCell third = first;
  third.m_items.push_back("TU154");
  EXPECT_EQ(first.m_items.size(), 2u);
  EXPECT_EQ(third.m_items.size(), 3u);
  // Clearing the copy must leave the first cell's strings in place, which the last check confirms.
  third.m_items.clear();
  EXPECT_TRUE(third.m_items.empty());
  EXPECT_EQ(first.GetText(), "A320");
}

// Rows appended between BeginAppending and EndAppending reach the window in one report, nested
// calls included; alone, each append is reported.
TEST(GridRowListTest, AppendingTogetherIsOneReport) {
  // Overrides both report forms, so a batch that arrived as single reports would show as extra
  // entries with count 1.
  struct Recorder : CGridRowObserver {
    std::vector<std::pair<int, int>> reports;  // first, count
    void OnRowAppended(int index) override { reports.emplace_back(index, 1); }
    void OnRowsAppended(int first, int count) override { reports.emplace_back(first, count); }
  } recorder;
  CGridRowList list;
  list.SetObserver(&recorder);
  list.AppendRow(std::make_unique<TimetableRow>());
  {
    // Two nested scopes on one list. The inner one ends first and must not send a report of its
    // own while the outer one is open.
    const CAppendingRows outer(&list);
    const CAppendingRows inner(&list);
    for (int i = 0; i < 3; ++i) list.AppendRow(std::make_unique<TimetableRow>());
    // Still the one report for the row appended before the block; the three new rows are held back
    // until the scopes end.
    EXPECT_EQ(recorder.reports.size(), 1u);
  }
  { const CAppendingRows none(&list); }  // nothing appended: nothing reported
  // Row 0 was reported alone as {0, 1}. The batch starts at index 1 and has three rows, hence {1,
  // 3}.
  EXPECT_EQ(recorder.reports, (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}}));
  EXPECT_EQ(list.GetItemCount(), 4);
  EXPECT_EQ(list.GetRowAt(3)->m_strNumber, "3");
  list.SetObserver(nullptr);
}

// A fresh record has no cell type, text, number or validator. Columns outside 0 to
// TIMETABLE_COLUMNS - 1 read as empty text, so callers may ask for them.
TEST(GridCellTest, NewRecordStartsEmpty) {
  const TimetableRow row;
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    EXPECT_EQ(row.m_nCellType[col], CELL_NONE);
    EXPECT_TRUE(row.m_cells[col].m_items.empty());
    EXPECT_EQ(row.m_cells[col].m_nIndex, 0);
    EXPECT_EQ(row.GetCellText(col), "");
  }
  EXPECT_EQ(row.m_strNumber, "");
  EXPECT_EQ(row.m_pfnValidate, nullptr);
  EXPECT_EQ(row.GetCellText(TIMETABLE_COLUMNS), "");
  EXPECT_EQ(row.GetCellText(-1), "");
}

// The number is the item index at the time of appending and is not adjusted later. Deleting row 3
// of ten therefore leaves a gap after "2".
TEST(GridRowListTest, RowsKeepTheNumberTheyWereAppendedWith) {
  CGridRowList grid;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(grid.AppendRow(NamedRow("r" + std::to_string(i))), i);
  EXPECT_EQ(grid.GetRowAt(0)->m_strNumber, "0");
  grid.m_nCurRow = 3;
  EXPECT_TRUE(grid.DeleteCurrentRow());
  EXPECT_EQ(Numbers(grid), (Strings{"0", "1", "2", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(grid.m_nCurRow, 3);  // now on the row that followed
  EXPECT_EQ(grid.GetRowAt(3)->GetCellText(1), "r4");

  // A row appended after a delete takes its item index, so numbers can repeat.
  CGridRowList small;
  for (int i = 0; i < 3; ++i) small.AppendRow(NamedRow("s" + std::to_string(i)));
  small.m_nCurRow = 1;
  EXPECT_TRUE(small.DeleteCurrentRow());
  EXPECT_EQ(small.AppendRow(NamedRow("s3")), 2);
  // After deleting "1" from "0", "1", "2", two rows are left, so the next one gets index 2 and a
  // second "2" appears. A number is thus no unique key for a row.
  EXPECT_EQ(Numbers(small), (Strings{"0", "2", "2"}));
  EXPECT_EQ(Names(small), (Strings{"s0", "s2", "s3"}));
}

TEST(GridRowListTest, DeleteCurrentRowFollowsTheCurrentRowRules) {
  // A list of rows r0, r1 and so on, the current row before the delete, and the state expected
  // after it.
  struct Case {
    int rows;
    int current;
    bool deleted;
    Strings left;
    int currentAfter;
  };
  // Current -1 counts as row 0 when there are rows. After a delete the current row keeps its index
  // but is limited to the last one left: with 3 rows and current 2, two remain and it becomes 1;
  // with a single row none remain and it becomes -1. Any other index outside the list deletes
  // nothing and stays as it is.
  const Case cases[] = {
      {0, 0, false, {}, 0},
      {0, -1, false, {}, -1},
      {1, 0, true, {}, -1},           // the only row: current goes to -1
      {3, 2, true, {"r0", "r1"}, 1},  // the last row: current moves up
      {3, 0, true, {"r1", "r2"}, 0},
      {3, -1, true, {"r1", "r2"}, 0},        // -1 acts on row 0
      {3, 3, false, {"r0", "r1", "r2"}, 3},  // outside: nothing changes
      {3, -2, false, {"r0", "r1", "r2"}, -2},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(std::to_string(c.rows) + " rows, current " + std::to_string(c.current));
    CGridRowList grid;
    for (int i = 0; i < c.rows; ++i) grid.AppendRow(NamedRow("r" + std::to_string(i)));
    grid.m_nCurRow = c.current;
    EXPECT_EQ(grid.DeleteCurrentRow(), c.deleted);
    EXPECT_EQ(Names(grid), c.left);
    EXPECT_EQ(grid.m_nCurRow, c.currentAfter);
  }
}

TEST(GridRowListTest, DeletingTheOnlyRowThenTheNextDeleteActsOnRowZero) {
  CGridRowList grid;
  grid.AppendRow(NamedRow("a"));
  EXPECT_TRUE(grid.DeleteCurrentRow());
  EXPECT_EQ(grid.GetItemCount(), 0);
  EXPECT_EQ(grid.m_nCurRow, -1);
  // The current row is -1 and the list is empty, so there is no row 0 to fall back on.
  EXPECT_FALSE(grid.DeleteCurrentRow());
  grid.AppendRow(NamedRow("b"));
  grid.AppendRow(NamedRow("c"));
  // Current -1 now means row 0 again, so "b" goes and "c" is left.
  EXPECT_TRUE(grid.DeleteCurrentRow());
  EXPECT_EQ(Names(grid), (Strings{"c"}));
}

TEST(GridRowListTest, WindowClosesItsEditorBeforeARowGoes) {
  CGridRowList grid;
  CRecordingObserver window;
  grid.SetObserver(&window);
  grid.AppendRow(NamedRow("a"));
  grid.AppendRow(NamedRow("b"));
  // Outside the two rows, so the delete is refused before the window hears of it; no "close" is
  // recorded.
  grid.m_nCurRow = 5;
  EXPECT_FALSE(grid.DeleteCurrentRow());  // nothing to delete: the editor stays open
  grid.m_nCurRow = 1;
  EXPECT_TRUE(grid.DeleteCurrentRow());
  grid.FreeAllRows();
  grid.DeleteAllItems();
  // The editor closes while its row still exists, and the row is announced before and reported
  // after its removal. FreeAllRows and DeleteAllItems together give just one pair of reset
  // notifications, without a "close".
  EXPECT_EQ(window.m_events,
            (Strings{"appended 0", "appended 1", "close", "removing 1", "removed 1", "resetting", "reset"}));
  EXPECT_EQ(grid.GetItemCount(), 0);
}

// A window whose closing editor empties the list (a commit that started a new timetable, say).
class CClearingObserver : public CGridRowObserver {
 public:
  CGridRowList* m_pGrid = nullptr;
  // Calls back into the list while DeleteCurrentRow is still running, so whatever the list worked
  // out beforehand about its rows no longer holds.
  void CloseEditor() override { m_pGrid->DeleteAllItems(); }
};

// DeleteCurrentRow asks the window to close its editor first and must look at the list again
// afterwards. An index checked only before the call would point to a row that is gone. The result
// is false, because the delete itself removed nothing.
TEST(GridRowListTest, DeleteAfterTheEditorEmptiedTheListDeletesNothing) {
  CGridRowList grid;
  CClearingObserver window;
  window.m_pGrid = &grid;
  grid.SetObserver(&window);
  grid.AppendRow(NamedRow("a"));
  EXPECT_FALSE(grid.DeleteCurrentRow());
  EXPECT_EQ(grid.GetItemCount(), 0);
  // The window is declared after the grid and so is destroyed before it; detaching it keeps the
  // grid from holding a pointer to a dead observer.
  grid.SetObserver(nullptr);
}

// Emptying takes two steps: FreeAllRows drops the records but keeps the items, so the count stays
// 3 and GetRowAt gives null, and DeleteAllItems then removes the items. Code that walks the rows
// in between must allow for null. Numbering starts at 0 again afterwards.
TEST(GridRowListTest, FreeAllRowsLeavesTheItemsWithoutRecords) {
  CGridRowList grid;
  for (int i = 0; i < 3; ++i) grid.AppendRow(NamedRow("r"));
  grid.FreeAllRows();
  EXPECT_EQ(grid.GetItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(grid.GetRowAt(i), nullptr);
  grid.DeleteAllItems();
  EXPECT_EQ(grid.GetItemCount(), 0);
  EXPECT_EQ(grid.AppendRow(NamedRow("new")), 0);
}

// A null record is refused with -1, so a null from GetRowAt does not stem from appending one.
TEST(GridRowListTest, NullRecordIsNotAppended) {
  CGridRowList grid;
  EXPECT_EQ(grid.AppendRow(nullptr), -1);
  EXPECT_EQ(grid.GetItemCount(), 0);
}

// The rows were appended as c0, a1, b2, a3. The two "a" rows compare equal and keep their order, 1
// before 3, and each number moves along with its row.
TEST(GridRowListTest, SortReordersItemsStablyAndKeepsNumbers) {
  CGridRowList grid;
  for (const char* name : {"c", "a", "b", "a"}) grid.AppendRow(NamedRow(name));
  grid.SortItems(
      [](const TimetableRow& x, const TimetableRow& y) { return x.GetCellText(1) < y.GetCellText(1); });
  EXPECT_EQ(Names(grid), (Strings{"a", "a", "b", "c"}));
  EXPECT_EQ(Numbers(grid), (Strings{"1", "3", "2", "0"}));
}

TEST(GridRegistryTest, RowsThroughTheRegistry) {
  GridRegistry registry;
  CGridRowList grid;
  EXPECT_EQ(registry.Find(TIMETABLE_GRID_KEY), nullptr);
  // Without a grid under the key the result is -1. The record was handed over by then, so the
  // caller does not get it back.
  EXPECT_EQ(registry.AppendRow(TIMETABLE_GRID_KEY, NamedRow("lost")), -1);
  EXPECT_EQ(registry.GetRow(TIMETABLE_GRID_KEY, 0), nullptr);

  registry.Register(TIMETABLE_GRID_KEY, &grid);
  EXPECT_EQ(registry.Find(TIMETABLE_GRID_KEY), &grid);
  EXPECT_EQ(registry.AppendRow(TIMETABLE_GRID_KEY, NamedRow("a")), 0);
  EXPECT_EQ(registry.AppendRow(TIMETABLE_GRID_KEY, NamedRow("b")), 1);
  ASSERT_NE(registry.GetRow(TIMETABLE_GRID_KEY, 1), nullptr);
  EXPECT_EQ(registry.GetRow(TIMETABLE_GRID_KEY, 1)->GetCellText(1), "b");
  EXPECT_EQ(registry.GetRow(TIMETABLE_GRID_KEY, 2), nullptr);
  EXPECT_EQ(registry.GetRow(TIMETABLE_GRID_KEY, -1), nullptr);
  // Nothing is registered under 506, so rows cannot be read or appended there.
  EXPECT_EQ(registry.GetRow(506, 0), nullptr);
  EXPECT_EQ(registry.AppendRow(506, NamedRow("lost")), -1);
  EXPECT_EQ(registry.Find(506), nullptr);
  // The look-ups of an unknown key in between must not disturb the grid found before, nor may the
  // refused rows end up in it.
  EXPECT_EQ(registry.Find(TIMETABLE_GRID_KEY), &grid);
  EXPECT_EQ(grid.GetItemCount(), 2);
}

TEST(GridRegistryTest, ReRegisteringAKeyIsSeenByTheNextLookUp) {
  GridRegistry registry;
  CGridRowList first;
  CGridRowList second;
  registry.Register(TIMETABLE_GRID_KEY, &first);
  EXPECT_EQ(registry.Find(TIMETABLE_GRID_KEY), &first);  // now cached
  // Registering a key again replaces its grid. The remembered result of the last Find has to be
  // given up too, or the next look-up would still return the first list.
  registry.Register(TIMETABLE_GRID_KEY, &second);
  EXPECT_EQ(registry.Find(TIMETABLE_GRID_KEY), &second);

  // Key 0 is the cache's starting key; a grid registered under it is still found.
  GridRegistry fresh;
  fresh.Register(0, &first);
  // A cache that took its starting key for a real earlier look-up would answer null here.
  EXPECT_EQ(fresh.Find(0), &first);
}

}  // namespace
