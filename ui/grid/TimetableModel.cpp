/*
 * Presents the timetable's row list to Qt views as a flat table and turns changes of that list
 * into model signals. The rows stay in m_rows; the model adds the column titles and m_nShownRows,
 * the row count the views have been told about. Appended rows are reported once the list has
 * grown, a removal by two calls around the change, and an append that does not match the count
 * ends in a full reset. Sorting reads cells through ItemText and returns through ReorderItems.
 */
#include "ui/grid/TimetableModel.h"

#include <unordered_map>

#include "ui/grid/GridMessages.h"

namespace {
// ItemText returns a reference, so its empty answer has to be a string that outlives the call.
const std::string kNoText;
}  // namespace

CTimetableModel::CTimetableModel(CGridRowList& rows, QObject* pParent)
    : CSortableItemModel(pParent), m_rows(rows), m_nShownRows(rows.GetItemCount()) {}

void CTimetableModel::InsertColumn(int nIndex, const QString& title) {
  // An index out of range is clamped: with 3 titles, 9 becomes 3 and appends.
  nIndex = qBound(0, nIndex, static_cast<int>(m_titles.size()));
  beginInsertColumns(QModelIndex(), nIndex, nIndex);
  m_titles.insert(nIndex, title);
  endInsertColumns();
}

// Call it after the list has taken the row: with 5 rows shown, index 2 counts as an insertion only
// if the list now holds 6.
void CTimetableModel::RowAppended(int nIndex) {
  // Items are appended at the end, or put back where they were by an undo.
  if (nIndex < 0 || nIndex > m_nShownRows || m_rows.GetItemCount() != m_nShownRows + 1) {
    AboutToReset();
    Reset();
    return;
  }
  beginInsertRows(QModelIndex(), nIndex, nIndex);
  ++m_nShownRows;
  endInsertRows();
}

void CTimetableModel::RowsAppended(int nFirst, int nCount) {
  if (nCount <= 0) return;
  // With 5 rows shown, nFirst 5 and nCount 3 need a list of 8 and announce rows 5 to 7.
  if (nFirst != m_nShownRows || m_rows.GetItemCount() != m_nShownRows + nCount) {
    AboutToReset();
    Reset();
    return;
  }
  beginInsertRows(QModelIndex(), nFirst, nFirst + nCount - 1);
  m_nShownRows += nCount;
  endInsertRows();
}

// Opens a removal that RowRemoved must close; the shown count drops only there.
void CTimetableModel::RowAboutToBeRemoved(int nIndex) {
  beginRemoveRows(QModelIndex(), nIndex, nIndex);
}

void CTimetableModel::RowRemoved() {
  --m_nShownRows;
  endRemoveRows();
}

void CTimetableModel::AboutToReset() {
  beginResetModel();
}

void CTimetableModel::Reset() {
  // The count is taken over between the start and the end of the reset, so views read the new one
  // when it ends.
  m_nShownRows = m_rows.GetItemCount();
  endResetModel();
}

void CTimetableModel::CellChanged(int nRow, int nColumn) {
  const QModelIndex cell = index(nRow, nColumn);
  if (cell.isValid()) emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void CTimetableModel::RowChanged(int nRow) {
  if (nRow < 0 || nRow >= m_nShownRows || m_titles.isEmpty()) return;
  emit dataChanged(index(nRow, 0), index(nRow, columnCount() - 1), {Qt::DisplayRole});
}

int CTimetableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_nShownRows;
}

int CTimetableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant CTimetableModel::data(const QModelIndex& index, int nRole) const {
  if ((nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole) || !index.isValid() ||
      index.row() >= m_nShownRows)
    return {};
  // Columns from 15 on show nothing; a freed record shows nothing either.
  if (index.column() >= TIMETABLE_COLUMNS) return {};
  const TimetableRow* pRow = m_rows.GetRowAt(index.row());
  if (!pRow) return {};
  return CellTextToQString(pRow->GetCellText(index.column()));
}

QVariant CTimetableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
  if (nRole != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (nSection < 0 || nSection >= m_titles.size()) return {};
    return m_titles.at(nSection);
  }
  if (nSection < 0 || nSection >= m_nShownRows) return {};
  // Row titles are the row positions, counted from 0.
  return nSection;
}

Qt::ItemFlags CTimetableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Cells are edited by the grid's own editors, never by the view's.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

const std::string& CTimetableModel::ItemText(int nRow, int nColumn) const {
  if (nColumn < 0 || nColumn >= TIMETABLE_COLUMNS) return kNoText;
  const TimetableRow* pRow = m_rows.GetRowAt(nRow);
  return pRow ? pRow->GetCellText(nColumn) : kNoText;
}

// Each record is ranked by its place in order, and the list is then sorted by rank. With order {2,
// 0, 1}, the record at 2 gets rank 0 and comes first, and the one at 0 moves to 1.
void CTimetableModel::ReorderItems(const std::vector<int>& order) {
  std::unordered_map<const TimetableRow*, size_t> rank;
  for (size_t i = 0; i < order.size(); ++i) {
    if (const TimetableRow* pRow = m_rows.GetRowAt(order[i])) rank.emplace(pRow, i);
  }
  // The current row is a record, not a place: it moves with its record.
  const TimetableRow* pCurrent = m_rows.GetRowAt(m_rows.m_nCurRow);
  const auto rankOf = [&rank](const TimetableRow& row) {
    // Records are recognised by address, as their positions change during the sort.
    const auto it = rank.find(&row);
    return it == rank.end() ? rank.size() : it->second;
  };
  m_rows.SortItems([&rankOf](const TimetableRow& a, const TimetableRow& b) { return rankOf(a) < rankOf(b); });
  if (!pCurrent) return;
  // The current record is looked up again after the sort, since m_nCurRow still holds its old
  // position.
  for (int i = 0; i < m_rows.GetItemCount(); ++i) {
    if (m_rows.GetRowAt(i) == pCurrent) m_rows.m_nCurRow = i;
  }
}
