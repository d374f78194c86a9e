#pragma once
// The timetable grid: one item per round trip, fifteen columns, every cell edited in place with
// the text field or a drop-down list. It owns the row list that the registry hands to the engine.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/rows/GridRowList.h"
#include "ui/grid/GridUndo.h"
#include "ui/grid/InPlaceEdit.h"
#include "ui/grid/SortListCtrl.h"
#include "ui/grid/TimetableModel.h"

class CInPlaceCombo;

// The editable timetable grid.
class CEditListCtrl : public CSortListCtrl, public CGridRowObserver {
  Q_OBJECT

 public:
  // The grid with its columns set up and no rows.
  explicit CEditListCtrl(QWidget* pParent = nullptr);
  // Frees every record; the editors go with the grid's window.
  ~CEditListCtrl() override;

  // The room of an opened drop-down list, in pixels.
  static constexpr int DROPDOWN_ROOM = 600;

  // The grid's items: what the frame enters in its registry.
  CGridRowList& Rows() { return m_rows; }
  // The model the grid shows.
  CTimetableModel& Model() { return m_model; }
  // Appends an item owning the record; returns its index.
  int AppendRow(std::unique_ptr<TimetableRow> row) { return m_rows.AppendRow(std::move(row)); }
  // Closes an open editor, then frees the current row and deletes its item.
  bool DeleteCurrentRow() { return m_rows.DeleteCurrentRow(); }
  // Frees every record; DeleteAllItems must follow at once.
  void FreeAllRows() { m_rows.FreeAllRows(); }
  // Removes every item.
  void DeleteAllItems() { m_rows.DeleteAllItems(); }
  // Number of items.
  int GetItemCount() const { return m_rows.GetItemCount(); }

  // Opens the editor of the current cell (m_rows.m_nCurRow, m_nCurCol).
  void EditCurrentCell();
  // Stores the text editor's text in the current cell through the row's callback; false if refused.
  bool CommitText();
  // Commits the current cell's open text field (a drop-down has stored its choice already).
  bool CommitCurrent();
  // Stores a text in a cell as a finished edit does: through the row's callback, false if refused
  // (LastRefusal then says why). Every change of a cell's text goes through here, whoever makes it.
  bool CommitCellText(int nRow, int nCol, const std::string& text);
  // Why the last refused commit was refused (UTF-8; empty when the callback gave no reason).
  const std::string& LastRefusal() const { return m_strLastRefusal; }
  // True while the text field holds a text its cell refused: it stays open on that cell, marked,
  // until the text is corrected or the edit is cancelled with Esc.
  bool HasRefusedText() const { return m_refused.m_nRow >= 0; }
  // Why it was refused (empty when nothing is).
  QString RefusedReason() const { return m_refused.m_strReason; }
  // Opens the field again on the refused cell with the refused text, unless a dialog is up.
  void ReturnToRefusedCell();
  // Makes the cell current, selects its row, shows it and opens its editor.
  void SelectCell(int nRow, int nCol);
  // The selected rows in ascending order, or the current row when none is selected.
  std::vector<int> SelectedRows() const;
  // Hides the text editor if it is open, committing it through its focus loss.
  void HideActiveEditor();
  // Hides every shown editor, the drop-downs too, each reporting as it closes.
  void CloseEditors();
  // The cell type of a cell, CELL_NONE outside the rows and columns.
  int CellType(int nRow, int nCol) const;

  // The grid's undo stack.
  CGridUndo& Undo() { return m_undo; }
  // Makes (nRow, nCol) the current cell, marks its row and scrolls it into sight.
  void SetCurrentCell(int nRow, int nCol);
  // Undo and redo of a cell edit: the record of item nRow takes the cells of contents again.
  void RestoreRowCells(int nRow, int nCol, const TimetableRow& contents);
  // Undo of a delete, redo of an insert: a copy of the record becomes item nRow again.
  void PutRowBack(int nRow, const TimetableRow& row);
  // Undo of an insert, redo of a delete: item nRow goes.
  void TakeRowAway(int nRow);
  // Undo and redo of a sort: item order[i] becomes item i; the current row stays on its record.
  void ApplyOrder(const std::vector<int>& order);

  // The background of the current row, which shows what Delete removes.
  static QColor CurrentRowColour();

  // The current column; the current row is m_rows.m_nCurRow (DeleteCurrentRow uses it too).
  int m_nCurCol = 0;
  CInPlaceEdit m_edit;                        // the one text field, created on first use
  std::map<int, CInPlaceCombo*> m_mapCombos;  // one drop-down per column, created on first use
  CInPlaceEdit* m_pActiveEditor = nullptr;    // the editor to hide before scrolling or moving
  bool m_bRepaintPending = false;             // repaint everything when the next editor opens

 signals:
  // A text typed into a cell was refused: why, a sentence for the user.
  void CellRefused(const QString& reason);

 protected:
  // Columns, styles and owner drawing, after the base set-up.
  void InitList() override;
  // Column 0 compares as numbers, every other column as text.
  int Compare(int nIndex1, int nIndex2, SortContext* pContext) override;
  // A sort by a column title: reorders, records it for undo, keeps the current row on its record.
  void ApplySortOrder(const std::vector<int>& order) override;
  // The list's own current cell (moved by the arrow keys and clicks) is the grid's current cell.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  // The row list asks for the open editors to close (committing) before rows change.
  void CloseEditor() override;
  // An item was appended: the model shows it.
  void OnRowAppended(int nIndex) override;
  // Items appended together (a Load).
  void OnRowsAppended(int nFirst, int nCount) override;
  // An item is about to go: the model announces it.
  void OnRowAboutToBeRemoved(int nIndex) override;
  // The announced item went.
  void OnRowRemoved(int nIndex) override;
  // Every item is about to go or be reordered: the editors close, the model resets.
  void OnAboutToReset() override;
  // The reset is over.
  void OnReset() override;

  // Grid messages from the editors, and Tab kept for the grid.
  bool event(QEvent* pEvent) override;
  // Grid messages from the editors, which are children of the viewport.
  bool viewportEvent(QEvent* pEvent) override;
  // Hides the editor before a column divider is dragged or a title is clicked.
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  // Enter or F2 opens the current cell's editor, Space or F4 opens a drop-down's list; every other
  // key moves the current cell as usual.
  void keyPressEvent(QKeyEvent* pEvent) override;
  // The pointer shape follows the cell type under it.
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  // Hides the editor before the wheel scrolls.
  void wheelEvent(QWheelEvent* pEvent) override;
  // Draws the focus rectangle around the list's focused row.
  void paintEvent(QPaintEvent* pEvent) override;
  // A new font resizes the columns and rows to it.
  void changeEvent(QEvent* pEvent) override;

 private:
  friend class CGridRowDelegate;  // draws the cells with DrawCell

  // Answers one grid message.
  int OnGridMessage(int nCode, QObject* pParam);
  // GM_EDIT_CLOSED.
  void OnEditClosed();
  // GM_COMBO_CLOSED.
  void OnComboClosed(CInPlaceCombo* pCombo);
  // GM_NEXT_CELL.
  void OnNextCell();
  // GM_PREV_CELL.
  void OnPrevCell();
  // GM_ENTER and GM_NEXT_ROW.
  void OnNextRow();
  // GM_PREV_ROW.
  void OnPrevRow();
  // A click on a cell.
  void OnClick(const QModelIndex& index);
  // Column widths and row height for the grid's font.
  void FitToFont();
  // Opens a drop-down on the cell rectangle.
  void OpenCombo(const QRect& rect, GridCell& cell);
  // Draws one cell of a row.
  void DrawCell(QPainter* pDC, const QRect& rect, const QModelIndex& index) const;
  // Moves the list's own current index onto the grid's current cell.
  void SyncCurrentIndex();
  // Widens the type and airline columns for the longest names of the rows to measure (once, after
  // the rows came or changed); Schedule adds rows nFirst to nLast to them.
  void FitNameColumns();
  void ScheduleFitNameColumns(int nFirst, int nLast);
  int m_nFitFirst = 0, m_nFitLast = -1;  // the rows to measure; none while first > last

  // A refused text and where: the field reopens there with it.
  struct RefusedText {
    int m_nRow = -1, m_nCol = -1;
    QString m_strText;
    QString m_strReason;
  };
  // Remembers the field's text as refused at the current cell and tells the window why.
  void Refused(const QString& reason);
  RefusedText m_refused;
  std::string m_strLastRefusal;

  CGridRowList m_rows;              // the items, each owning its record
  CTimetableModel m_model{m_rows};  // the rows as the view sees them
  CGridUndo m_undo{*this};          // every change, for undo and redo
  TimetableRow m_removing;          // a copy of the record that is being deleted
  bool m_bRowsChanging = false;     // items are being inserted, removed or reordered
  bool m_bSorting = false;          // the reorder under way is a sort (not an emptying)
};
