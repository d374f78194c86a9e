/*
 * Keeps the ordered rows and the current row, and tells the observer, if one is set, about
 * changes. Removal, sorting and clearing are announced before and after the change, whereas
 * additions are announced once the row is in place. Between BeginAppending and EndAppending the
 * rows added by AppendRow are held back and reported as one range.
 */
#include "core/rows/GridRowList.h"

#include <algorithm>
#include <string>

CGridRowList::~CGridRowList() {
  FreeAllRows();
}

int CGridRowList::AppendRow(std::unique_ptr<TimetableRow> row) {
  if (!row) return -1;  // an item without a record could never be shown
  const int index = GetItemCount();
  row->m_strNumber = std::to_string(index);
  m_items.push_back(std::move(row));
  if (m_pObserver && m_nAppending == 0) m_pObserver->OnRowAppended(index);
  return index;
}

void CGridRowList::BeginAppending() {
  // Only the outermost call notes the start, so nested batches widen a single report: from 10
  // items, 5 appended rows are reported as first 10, count 5.
  if (m_nAppending++ == 0) m_nAppendedFrom = GetItemCount();
}

void CGridRowList::EndAppending() {
  if (m_nAppending == 0 || --m_nAppending > 0) return;
  const int first = m_nAppendedFrom;
  if (m_pObserver && GetItemCount() > first) m_pObserver->OnRowsAppended(first, GetItemCount() - first);
}

TimetableRow* CGridRowList::GetRowAt(int index) const {
  if (index < 0 || index >= GetItemCount()) return nullptr;
  return m_items[static_cast<size_t>(index)].get();
}

bool CGridRowList::DeleteCurrentRow() {
  if (m_items.empty()) return false;
  if (m_nCurRow == -1) m_nCurRow = 0;
  if (m_nCurRow < 0 || m_nCurRow >= GetItemCount()) return false;
  CloseEditor();
  // Committing the editor's text must not leave us deleting an item that is no longer there.
  if (m_nCurRow < 0 || m_nCurRow >= GetItemCount()) return false;
  // The index is copied so that the notices and the erase name the same item even if the observer
  // moves the current row.
  const int index = m_nCurRow;
  if (m_pObserver) m_pObserver->OnRowAboutToBeRemoved(index);
  m_items.erase(m_items.begin() + index);
  if (m_pObserver) m_pObserver->OnRowRemoved(index);
  // Deleting item 2 of 3 moves the current row to 1; deleting the only item leaves -1.
  if (m_nCurRow >= GetItemCount()) --m_nCurRow;
  return true;
}

bool CGridRowList::InsertRow(int index, std::unique_ptr<TimetableRow> row) {
  if (!row || index < 0 || index > GetItemCount()) return false;
  m_items.insert(m_items.begin() + index, std::move(row));
  // The count already includes the new item, so the second test moves the current row only if it
  // pointed at an existing item; in an empty list it stays 0.
  if (m_nCurRow >= index && m_nCurRow < GetItemCount() - 1) ++m_nCurRow;
  if (m_pObserver) m_pObserver->OnRowAppended(index);
  return true;
}

bool CGridRowList::RemoveRowAt(int index) {
  if (index < 0 || index >= GetItemCount()) return false;
  if (m_pObserver) m_pObserver->OnRowAboutToBeRemoved(index);
  m_items.erase(m_items.begin() + index);
  if (m_pObserver) m_pObserver->OnRowRemoved(index);
  if (m_nCurRow > index || m_nCurRow >= GetItemCount()) --m_nCurRow;
  return true;
}

void CGridRowList::FreeAllRows() {
  for (auto& item : m_items) item.reset();
}

void CGridRowList::DeleteAllItems() {
  if (m_pObserver) m_pObserver->OnAboutToReset();
  m_items.clear();
  if (m_pObserver) m_pObserver->OnReset();
}

void CGridRowList::SortItems(const std::function<bool(const TimetableRow&, const TimetableRow&)>& less) {
  if (m_pObserver) m_pObserver->OnAboutToReset();
  std::stable_sort(m_items.begin(), m_items.end(), [&](const auto& a, const auto& b) {
    // Freed records sort behind the others and two of them count as equal, so the comparison stays
    // consistent and never dereferences null.
    if (!a || !b) return static_cast<bool>(a) && !b;
    return less(*a, *b);
  });
  if (m_pObserver) m_pObserver->OnReset();
}

void CGridRowList::CloseEditor() {
  if (m_pObserver) m_pObserver->CloseEditor();
}
