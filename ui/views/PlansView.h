#pragma once
// The plans view: the plans of the home airport that the grid cannot hold, in a dockable panel
// beside the week and the check; a plan per line, expandable to its legs, edited in place. A line
// in red is a plan (or leg) whose legs do not follow each other in time round its period: the tool
// tip says what is wrong, and the check lists it too. On request the grid's rows follow the plans,
// each as the plan a Save would write for it, read only: Enter takes the user to the row.

#include <QDockWidget>

class CHomePlanList;
class COrlentaView;
class CPlansModel;
class QCheckBox;
class QLabel;
class QTreeView;
class QUndoStack;
class QPushButton;

// The plans' panel.
class CPlansView : public QDockWidget {
  Q_OBJECT

 public:
  CPlansView(CHomePlanList& plans, COrlentaView& view, QUndoStack& undo, QWidget* parent = nullptr);

  CPlansModel& Model() const { return *m_pModel; }
  QTreeView* Tree() const { return m_pTree; }
  // The line that says why a text was refused (empty when none was).
  QLabel* Problem() const { return m_pProblem; }
  QPushButton* Button(const char* name) const;
  // Reads the list again when a Load, a New or a Save changed it.
  void RefreshIfReloaded();
  // Shows the plan's line (and the leg's) and makes it current.
  void ShowPlan(int plan, int leg);
  // The box that shows the grid's rows too.
  QCheckBox* ShowRows() const { return m_pShowRows; }

 signals:
  // The user asked for a row of the grid (its index in the grid) shown in the tree.
  void RowRequested(int item);

 private:
  // The selected plan and leg (-1 when none).
  int CurrentPlan() const;
  int CurrentLeg() const;
  void UpdateButtons();

  CHomePlanList& m_plans;
  CPlansModel* m_pModel;
  QTreeView* m_pTree;
  QLabel* m_pSummary;
  QLabel* m_pProblem;
  QCheckBox* m_pShowRows;
  unsigned m_nGeneration = ~0u;
  QList<int> m_expanded;  // the top lines (CPlansModel::KeyAt) whose legs were shown before a Refresh
};
