#pragma once
// The grid's rows without any window: the ordered items, each owning one TimetableRow, in the order
// the grid shows them, and the current row. The Qt grid control shows and edits this list.

#include <functional>
#include <memory>
#include <vector>

#include "core/rows/TimetableRow.h"

// What a window showing the list wants to hear about; all calls are optional.
class CGridRowObserver {
 public:
  virtual ~CGridRowObserver() = default;
  // An open in-place editor must close (committing its text) before rows change.
  virtual void CloseEditor() {}
  // Item index was appended (or inserted there by InsertRow).
  virtual void OnRowAppended(int /*index*/) {}
  // Items first to first + count - 1 were appended together (after BeginAppending).
  virtual void OnRowsAppended(int first, int count) {
    for (int i = first; i < first + count; ++i) OnRowAppended(i);
  }
  // Item index is about to be removed.
  virtual void OnRowAboutToBeRemoved(int /*index*/) {}
  // Item index was removed.
  virtual void OnRowRemoved(int /*index*/) {}
  // Every item is about to go, or the order is about to change.
  virtual void OnAboutToReset() {}
  // Every item went, or the order changed.
  virtual void OnReset() {}
};

// The item list of the timetable grid.
class CGridRowList {
 public:
  // An empty list with the current row 0.
  CGridRowList() = default;
  // Frees every record (the grid's own destruction).
  ~CGridRowList();
  // The list owns its records, so it is never copied.
  CGridRowList(const CGridRowList&) = delete;
  // The list owns its records, so it is never copied.
  CGridRowList& operator=(const CGridRowList&) = delete;

  // Appends an item owning the record; sets its m_strNumber to the new index; returns the index
  // (-1 and nothing appended for a null record).
  int AppendRow(std::unique_ptr<TimetableRow> row);
  // Number of items.
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // The record of an item, or null when the index is outside or the record was freed.
  TimetableRow* GetRowAt(int index) const;
  // Closes an open editor, frees the current row's record and deletes its item.
  bool DeleteCurrentRow();
  // Puts an item owning the record back at the index (0 to the item count), keeping its
  // m_strNumber, as undoing a delete does; false and nothing inserted for a null record or an
  // index outside. The window hears of it as of an appended item at that index.
  bool InsertRow(int index, std::unique_ptr<TimetableRow> row);
  // Frees the record of the item at the index and deletes the item, as undoing an insert does;
  // the current row stays on its record where it can. False when the index is outside.
  bool RemoveRowAt(int index);
  // Frees the record of every item but leaves the items; DeleteAllItems must follow at once.
  void FreeAllRows();
  // Removes every item from the list.
  void DeleteAllItems();
  // Reorders the items stably by the comparison (true when a goes before b).
  void SortItems(const std::function<bool(const TimetableRow&, const TimetableRow&)>& less);
  // Asks the window to close an open editor (committing it).
  void CloseEditor();
  // Between these the rows appended are reported to the window together, at the end (a Load that
  // appends thousands of rows has the window take them in once). They nest.
  void BeginAppending();
  void EndAppending();

  // Sets the window that shows the list (may be null).
  void SetObserver(CGridRowObserver* observer) { m_pObserver = observer; }

  int m_nCurRow = 0;  // the current row, an item index (-1 after the last item went)

 private:
  std::vector<std::unique_ptr<TimetableRow>> m_items;  // the items in shown order, each owning its record
  CGridRowObserver* m_pObserver = nullptr;             // the window showing the list, if any
  int m_nAppending = 0;                                // BeginAppending depth
  int m_nAppendedFrom = 0;                             // the first item appended since then
};

// Appends to the list as one report to its window while it lives (also when an error ends it).
class CAppendingRows {
 public:
  explicit CAppendingRows(CGridRowList* list) : m_pList(list) {
    if (m_pList) m_pList->BeginAppending();
  }
  ~CAppendingRows() {
    if (m_pList) m_pList->EndAppending();
  }
  CAppendingRows(const CAppendingRows&) = delete;
  CAppendingRows& operator=(const CAppendingRows&) = delete;

 private:
  CGridRowList* m_pList;
};
