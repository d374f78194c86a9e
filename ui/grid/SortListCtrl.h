#pragma once
// A report list that sorts its items when a column title is clicked, with the owner-drawn header.
// The list shows a model whose items it can reorder; texts compare as bytes or as numbers.

#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <vector>

#include "ui/grid/SortHeaderCtrl.h"

// How two texts compare.
enum : int {
  SORT_TEXT = 1,  // byte by byte, as unsigned values
  SORT_INT = 3,   // by their leading integer, read like C atoi
};

class CSortListCtrl;

// What the sort hands to every comparison.
struct SortContext {
  CSortListCtrl* m_pList = nullptr;  // the list being sorted, stored when a sort starts
  int m_nSortColumn = -1;            // the column sorted by; -1 before the first sort
  bool m_bSortAscending = true;      // direction of the last sort
  int m_nSortMode = SORT_TEXT;       // SORT_TEXT or SORT_INT
};

// A table model whose items the sortable list can read as bytes and reorder.
class CSortableItemModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The base model's constructors.
  using QAbstractTableModel::QAbstractTableModel;
  // The bytes of a cell (empty outside the items).
  virtual const std::string& ItemText(int nRow, int nColumn) const = 0;
  // Reorders the items: item order[i] becomes item i.
  virtual void ReorderItems(const std::vector<int>& order) = 0;
};

// The sortable report list.
class CSortListCtrl : public QTableView {
  Q_OBJECT

 public:
  // A list with no sort yet; CreateList sets it up.
  explicit CSortListCtrl(QWidget* pParent = nullptr);
  // The header goes with the list.
  ~CSortListCtrl() override;

  // Runs the one-time set-up InitList, once.
  void CreateList();
  // Shows the model.
  void SetItemModel(CSortableItemModel* pModel);
  // The model shown, or null.
  CSortableItemModel* ItemModel() const { return m_pItemModel; }
  // A click on a column title: sorts ascending, or toggles when the column is sorted already.
  void SortByColumn(int nColumn);
  // The column the arrow stands on, -1 for none: the arrow shows only while the rows are in the
  // order of the sort (a new timetable, an undone sort or an edit that moves a row out of order
  // takes it away).
  int SortArrowColumn() const;

  CSortHeaderCtrl* m_header;  // the header, attached by InitList
  SortContext m_sort;         // column, direction and mode of the sort

 protected:
  // One-time set-up: attaches the header, which prepares its styles and arrows.
  virtual void InitList();
  // Compares items index1 and index2 (positions before the sort) in the sort column.
  virtual int Compare(int nIndex1, int nIndex2, SortContext* pContext);
  // Puts the items into the order the sort found: item order[i] becomes item i.
  virtual void ApplySortOrder(const std::vector<int>& order);

 private:
  // Takes the arrow away when the rows are no longer in the order of the sort.
  void CheckSortOrder();
  bool m_bOrderCheckDue = false;               // a check of the order is queued
  bool m_bSortingNow = false;                  // SortByColumn is putting the rows in order
  CSortableItemModel* m_pItemModel = nullptr;  // the model shown
  bool m_bListReady = false;                   // InitList has run
};
