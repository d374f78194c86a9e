#pragma once
// Undo and redo of the grid's changes: every cell edit, every row added or deleted and every sort,
// as commands on one undo stack. A command finds its row by its item index; since every change of
// the item order is itself on the stack, undoing in order always finds the right row.

#include <QUndoStack>
#include <vector>

#include "core/rows/TimetableRow.h"

class CEditListCtrl;

// The grid's undo stack and what records into it.
class CGridUndo {
 public:
  // The stack of the grid, empty.
  explicit CGridUndo(CEditListCtrl& grid);

  // The undo stack (the frame's Undo and Redo act on it).
  QUndoStack& Stack() { return m_stack; }
  // True while changes are recorded: not while a command is undone or redone, nor while a
  // timetable is being loaded.
  bool IsRecording() const { return m_nSuspended == 0; }
  // Stops recording until the matching Resume.
  void Suspend() { ++m_nSuspended; }
  // Ends one Suspend.
  void Resume() { --m_nSuspended; }
  // Forgets every command (the rows were all replaced); the stack is then clean.
  void Clear();

  // A cell edit of item nRow in column nCol changed the record from before to after.
  void CellEdited(int nRow, int nCol, const TimetableRow& before, const TimetableRow& after);
  // The record was inserted as item nRow.
  void RowInserted(int nRow, const TimetableRow& row);
  // The record of item nRow was deleted.
  void RowDeleted(int nRow, const TimetableRow& row);
  // The items were reordered: item order[i] became item i.
  void Sorted(const std::vector<int>& order);

  // True when the two records hold the same cells.
  static bool SameCells(const TimetableRow& a, const TimetableRow& b);

 private:
  friend class CGridCommand;
  // Pushes a command whose change is already done.
  void Push(class CGridCommand* pCommand);

  CEditListCtrl& m_grid;
  QUndoStack m_stack;
  int m_nSuspended = 0;
};

// Suspends the recording while it lives.
class CUndoSuspend {
 public:
  // Suspends the grid's recording.
  explicit CUndoSuspend(CGridUndo& undo) : m_undo(undo) { m_undo.Suspend(); }
  // Resumes it.
  ~CUndoSuspend() { m_undo.Resume(); }
  CUndoSuspend(const CUndoSuspend&) = delete;
  CUndoSuspend& operator=(const CUndoSuspend&) = delete;

 private:
  CGridUndo& m_undo;
};
