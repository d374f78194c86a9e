#pragma once
// The plans the grid cannot hold as a tree: one line per plan (its line in the file, aircraft, tail,
// percentage, period, flight rules and route), its legs below it (days, times in the timetable's
// time, altitude, flag, flight number, airport). Every field is edited in place with the grid's
// rules, and every change is a command on the grid's undo stack.

#include <QAbstractItemModel>
#include <QString>
#include <vector>

#include "core/check/TimetableCheck.h"
#include "core/timetable/HomePlanList.h"
#include "core/timetable/PlanTimes.h"

class CGridRowList;
class COrlentaView;
class QUndoStack;

// The columns: of a plan line, and of a leg line below it.
enum PlansColumn : int {
  PLANS_COL_NAME,     // plan: its line in the file; leg: its number
  PLANS_COL_FIRST,    // plan: aircraft; leg: departure day
  PLANS_COL_SECOND,   // plan: tail; leg: departure
  PLANS_COL_THIRD,    // plan: percentage; leg: arrival day
  PLANS_COL_FOURTH,   // plan: period; leg: arrival
  PLANS_COL_FIFTH,    // plan: flight rules; leg: altitude
  PLANS_COL_FLAG,     // leg: flag
  PLANS_COL_FLIGHT,   // leg: flight number
  PLANS_COL_AIRPORT,  // plan: the route; leg: the airport it lands at
  PLANS_COLUMNS
};

// The model over the view's plan list.
class CPlansModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  CPlansModel(CHomePlanList& plans, COrlentaView& view, QUndoStack& undo, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Checks the text as the grid checks a cell; a refused text changes nothing and Refused says why.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Reads the list again (after a Load, a New, a Save or an undone command).
  void Refresh();
  // The grid's rows, which the tree shows after the plans (read only) while ShowRows is on.
  void SetRows(const CGridRowList* rows) { m_pRows = rows; }
  void SetShowRows(bool show);
  bool ShowsRows() const { return m_bShowRows; }
  // The number of the tree's top lines that are plans of the list, and that are rows of the grid.
  int PlanCount() const { return static_cast<int>(m_shown.size()); }
  int RowCount() const { return static_cast<int>(m_rowPlans.size()); }
  // The grid row (its index in the grid) of a line of the tree that shows one, or -1.
  int RowAt(const QModelIndex& index) const;
  // Identifies a top line across a Refresh: a plan by its index in the list, a row by its grid
  // index (as -2 - index); -1 for none.
  int KeyAt(const QModelIndex& index) const;
  QModelIndex IndexOfKey(int key) const;
  // The plan (its index in the list) of a line of the tree, or -1.
  int PlanAt(const QModelIndex& index) const;
  // The leg of a leg line, or -1.
  static int LegAt(const QModelIndex& index);
  // The tree line of a plan of the list (and of one of its legs when leg >= 0).
  QModelIndex IndexOf(int plan, int leg = -1, int column = PLANS_COL_NAME) const;

  // Commands on the selected plan; each is one step for Undo.
  void AddLegAfter(int plan, int leg);
  void DeleteLeg(int plan, int leg);
  void CopyPlan(int plan);
  void DeletePlan(int plan);

 signals:
  // A text was refused; the sentence says why (empty once a text was taken).
  void Refused(const QString& why);

 private:
  // The times of a plan in the timetable's time.
  std::vector<PlanLegTimes> TimesOf(const PlanValues& values) const;
  ZoneOfCode Zones() const;
  // Pushes the change of a plan's values as a command.
  void PushValues(int plan, PlanValues after, const QString& what);
  // The values shown on a top line (of a plan or a row).
  const PlanValues* ValuesAtTop(size_t top) const;
  QVariant PlanData(const HomePlanEntry& entry, int plan, int column, int role) const;
  QVariant HeadData(const PlanValues& v, int column, int role) const;
  QVariant RowData(size_t row, int column, int role) const;
  QVariant LegData(const PlanValues& values, int plan, int leg, int column, int role) const;
  void ReadRows();
  // The sentence of the first finding of time order for the plan (leg -1) or leg, else empty.
  QString TimeOrderFinding(int plan, int leg) const;
  bool SetPlanField(int plan, int column, const QString& text);
  bool SetLegField(int plan, int leg, int column, const QString& text);
  bool Refuse(const QString& why);

  friend class CPlanCommand;
  CHomePlanList& m_plans;
  COrlentaView& m_view;
  QUndoStack& m_undo;
  std::vector<int> m_shown;                   // the list's plans that are not deleted, in order
  std::vector<CheckFinding> m_orderFindings;  // time order, for the marks
  // A row of the grid as the plan a Save would write for it.
  struct RowPlan {
    int m_nItem;            // its index in the grid
    std::string m_strName;  // its number in the grid
    PlanValues m_values;
  };
  const CGridRowList* m_pRows = nullptr;
  bool m_bShowRows = false;
  std::vector<RowPlan> m_rowPlans;  // shown after the plans while m_bShowRows
};
