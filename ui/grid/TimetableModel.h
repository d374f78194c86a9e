#pragma once
// The Qt model over the grid's row list: one model row per item, one model column per inserted
// grid column; cell texts come from the records each time they are asked for.

#include <QStringList>
#include <string>
#include <vector>

#include "core/rows/GridRowList.h"
#include "ui/grid/SortListCtrl.h"

// The timetable rows as a table model.
class CTimetableModel : public CSortableItemModel {
  Q_OBJECT

 public:
  // A model over the list, with no columns yet.
  explicit CTimetableModel(CGridRowList& rows, QObject* pParent = nullptr);

  // Inserts a column with its title before the column index.
  void InsertColumn(int nIndex, const QString& title);

  // The list reports: item index was appended.
  void RowAppended(int nIndex);
  // Items nFirst to nFirst + nCount - 1 were appended together.
  void RowsAppended(int nFirst, int nCount);
  // The list reports: item index is about to be removed.
  void RowAboutToBeRemoved(int nIndex);
  // The list reports: the item announced by RowAboutToBeRemoved was removed.
  void RowRemoved();
  // The list reports: every item is about to go, or the order is about to change.
  void AboutToReset();
  // The list reports: every item went, or the order changed.
  void Reset();
  // A cell's text or choice changed.
  void CellChanged(int nRow, int nColumn);
  // Several cells of a row changed.
  void RowChanged(int nRow);

  // The items the views have been told about.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The inserted columns.
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // A cell's shown text, decoded from Windows-1251; nothing from column 15 on.
  QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
  // Column titles across, item indices down.
  QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;
  // Cells can be selected; they are edited by the grid's own editors only.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The record's own bytes of a cell (column 0: the row number).
  const std::string& ItemText(int nRow, int nColumn) const override;
  // Reorders the list's items by the order the sort found.
  void ReorderItems(const std::vector<int>& order) override;

 private:
  CGridRowList& m_rows;  // the grid's items
  QStringList m_titles;  // one per inserted column
  int m_nShownRows = 0;  // the item count the views have been told about
};
