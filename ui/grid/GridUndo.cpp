#include "ui/grid/GridUndo.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include "ui/grid/EditListCtrl.h"

// One change of the grid: redo does it again, undo takes it back. The change is already done when
// the command is pushed, so the stack's first redo does nothing.
class CGridCommand : public QUndoCommand {
 public:
  CGridCommand(CGridUndo& undo, const QString& text) : QUndoCommand(text), m_undo(undo) {}

  void undo() override {
    const CUndoSuspend quiet(m_undo);
    Undo(m_undo.m_grid);
  }
  void redo() override {
    if (m_bFirstRedo) {
      m_bFirstRedo = false;
      return;
    }
    const CUndoSuspend quiet(m_undo);
    Redo(m_undo.m_grid);
  }

 protected:
  virtual void Undo(CEditListCtrl& grid) = 0;
  virtual void Redo(CEditListCtrl& grid) = 0;

 private:
  CGridUndo& m_undo;
  bool m_bFirstRedo = true;
};

namespace {

// A cell edit: the whole record before and after, since a choice of type also refills the airlines.
class CCellCommand : public CGridCommand {
 public:
  CCellCommand(CGridUndo& undo, int nRow, int nCol, const TimetableRow& before, const TimetableRow& after)
      : CGridCommand(undo, QCoreApplication::translate("GridUndo", "изменение ячейки")),
        m_nRow(nRow),
        m_nCol(nCol),
        m_before(before),
        m_after(after) {}

 protected:
  void Undo(CEditListCtrl& grid) override { grid.RestoreRowCells(m_nRow, m_nCol, m_before); }
  void Redo(CEditListCtrl& grid) override { grid.RestoreRowCells(m_nRow, m_nCol, m_after); }

 private:
  int m_nRow, m_nCol;
  TimetableRow m_before, m_after;
};

// A row added (bInsert) or deleted: the record and its item index.
class CRowCommand : public CGridCommand {
 public:
  CRowCommand(CGridUndo& undo, bool bInsert, int nRow, const TimetableRow& row)
      : CGridCommand(undo, bInsert ? QCoreApplication::translate("GridUndo", "добавление строки")
                                   : QCoreApplication::translate("GridUndo", "удаление строки")),
        m_bInsert(bInsert),
        m_nRow(nRow),
        m_row(row) {}

 protected:
  void Undo(CEditListCtrl& grid) override { Apply(grid, !m_bInsert); }
  void Redo(CEditListCtrl& grid) override { Apply(grid, m_bInsert); }

 private:
  void Apply(CEditListCtrl& grid, bool bInsert) {
    if (bInsert)
      grid.PutRowBack(m_nRow, m_row);
    else
      grid.TakeRowAway(m_nRow);
  }

  bool m_bInsert;
  int m_nRow;
  TimetableRow m_row;
};

// A sort: the order it made, and its inverse to take it back.
class CSortCommand : public CGridCommand {
 public:
  CSortCommand(CGridUndo& undo, const std::vector<int>& order)
      : CGridCommand(undo, QCoreApplication::translate("GridUndo", "сортировка")),
        m_order(order),
        m_inverse(order.size()) {
    for (size_t i = 0; i < order.size(); ++i) m_inverse[static_cast<size_t>(order[i])] = static_cast<int>(i);
  }

 protected:
  void Undo(CEditListCtrl& grid) override { grid.ApplyOrder(m_inverse); }
  void Redo(CEditListCtrl& grid) override { grid.ApplyOrder(m_order); }

 private:
  std::vector<int> m_order, m_inverse;
};

}  // namespace

CGridUndo::CGridUndo(CEditListCtrl& grid) : m_grid(grid) {}

void CGridUndo::Clear() {
  m_stack.clear();
}

void CGridUndo::Push(CGridCommand* pCommand) {
  m_stack.push(pCommand);
}

void CGridUndo::CellEdited(int nRow, int nCol, const TimetableRow& before, const TimetableRow& after) {
  if (!IsRecording() || SameCells(before, after)) return;
  Push(new CCellCommand(*this, nRow, nCol, before, after));
}

void CGridUndo::RowInserted(int nRow, const TimetableRow& row) {
  if (IsRecording()) Push(new CRowCommand(*this, true, nRow, row));
}

void CGridUndo::RowDeleted(int nRow, const TimetableRow& row) {
  if (IsRecording()) Push(new CRowCommand(*this, false, nRow, row));
}

void CGridUndo::Sorted(const std::vector<int>& order) {
  if (!IsRecording()) return;
  // A sort that moved nothing is no change.
  bool bMoved = false;
  for (size_t i = 0; i < order.size() && !bMoved; ++i) bMoved = order[i] != static_cast<int>(i);
  if (bMoved) Push(new CSortCommand(*this, order));
}

bool CGridUndo::SameCells(const TimetableRow& a, const TimetableRow& b) {
  for (int col = 0; col < TIMETABLE_COLUMNS; ++col) {
    if (a.m_cells[col].m_items != b.m_cells[col].m_items ||
        a.m_cells[col].m_nIndex != b.m_cells[col].m_nIndex)
      return false;
  }
  return true;
}
