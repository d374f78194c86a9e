#pragma once
// The findings of the timetable check in a dockable panel: row, column and what is wrong, one line
// each; a double click takes the grid to the row and cell.

#include <QDockWidget>
#include <vector>

#include "core/check/TimetableCheck.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// The check's panel.
class CCheckPanel : public QDockWidget {
  Q_OBJECT

 public:
  // An empty panel with the minimum ground time shown as minTurnaround.
  explicit CCheckPanel(int minTurnaround, QWidget* parent = nullptr);

  // Shows the findings of a check, replacing those shown.
  void ShowFindings(const std::vector<CheckFinding>& findings);
  // The minimum ground time at the destination the user has set, in minutes.
  int MinTurnaround() const;
  // The list of findings.
  QTreeWidget* List() const { return m_pList; }
  // The line above the list that says how many there are.
  QLabel* Summary() const { return m_pSummary; }
  // The field of the minimum ground time.
  QSpinBox* TurnaroundField() const { return m_pTurnaround; }
  // The choice of the kind of findings shown (all, or one kind).
  QComboBox* KindFilter() const { return m_pKinds; }

  // The list's columns.
  enum Column { COLUMN_ROW = 0, COLUMN_CELL = 1, COLUMN_KIND = 2, COLUMN_TEXT = 3 };

 signals:
  // The user asked for the cell of a finding (grid item, column).
  void CellRequested(int nItem, int nColumn);
  // The user asked for the plan (and leg) of a finding about a plan the grid cannot hold.
  void PlanRequested(int nPlan, int nLeg);
  // The user changed the minimum ground time.
  void MinTurnaroundChanged(int minutes);
  // The user asked for the check again.
  void CheckRequested();

 private:
  // A double click on a finding.
  void OnItemActivated(QTreeWidgetItem* item);
  // Shows the findings of the kind chosen, hides the others, and says how many are shown.
  void ApplyFilter();

  QLabel* m_pSummary;
  QSpinBox* m_pTurnaround;
  QComboBox* m_pKinds;
  QTreeWidget* m_pList;
};
