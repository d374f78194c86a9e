#pragma once
// The tools beyond the grid: the timetable check with its findings panel, arrival times from
// distance and speed, and the week view. The main frame places their commands and panels.

#include <QObject>
#include <QString>

#include "core/timetable/HomePlanList.h"

class CCheckPanel;
class CEditListCtrl;
class CPlansView;
class COrlentaView;
class CWeekView;
class QAction;
class QDockWidget;
class QIcon;
class QMainWindow;

// Command ids of the tools.
enum : int {
  ID_CHECK_TIMETABLE = 32790,  // "Проверить расписание"
  ID_ARRIVAL_TIMES = 32791,    // "Рассчитать время прилета"
  ID_VIEW_WEEK = 32792,        // shows or hides the week view
  ID_VIEW_CHECK = 32793,       // shows or hides the findings panel
  ID_VIEW_PLANS = 32794,       // shows or hides the plans view
};

// The key under which the program remembers the minimum ground time at the destination.
inline constexpr const char* MIN_TURNAROUND_SETTING = "check/minTurnaround";

// The tools and their panels.
class CTimetableTools : public QObject {
  Q_OBJECT

 public:
  // The panels as children of the frame (not docked yet) for the view's timetable; the view keeps
  // the plans the grid cannot hold in the tools' plan list.
  CTimetableTools(QMainWindow& frame, COrlentaView& view);
  ~CTimetableTools() override;

  // Docks the panels (hidden) and starts following the grid; the plans view records its changes on
  // the grid's undo stack.
  void Attach(CEditListCtrl& grid);

  // "Проверить расписание": checks the timetable and shows the findings panel.
  void OnCheckTimetable();
  // "Рассчитать время прилета": sets both arrival cells of the selected rows (or the current row)
  // from distance and speed through the grid's cell commit; rows that lack a position or speed
  // are left as they are and named in one message.
  void OnArrivalTimes();
  // Counts the week again for the view.
  void RefreshWeek();
  // Reads the plans again after a Load, a New or a Save (the first Load that finds some shows them).
  void RefreshPlans();

  // The findings panel.
  CCheckPanel* CheckPanel() const { return m_pCheckPanel; }
  // The dock of the week view.
  QDockWidget* WeekDock() const { return m_pWeekDock; }
  // The week view.
  CWeekView* WeekView() const { return m_pWeekView; }
  // The plans view (once attached).
  CPlansView* PlansView() const { return m_pPlansView; }
  // The plans the grid cannot hold.
  CHomePlanList& Plans() { return m_plans; }

  // The toolbar image of the check.
  static QIcon CheckIcon();
  // The toolbar image of the arrival times.
  static QIcon ArrivalIcon();

 private:
  // The title of the week: home airport and time mode.
  QString WeekTitle() const;
  // Counts the week again once the events at hand are handled (edits come in bursts).
  void ScheduleWeekRefresh();
  // Checks the rows and shows the findings in the panel.
  void ShowCheckFindings();
  // Once rows were added, deleted or moved, checks again when the events at hand are handled: a
  // finding names its row by its place in the grid, and that place has changed.
  void ScheduleRecheck();

  QMainWindow& m_frame;
  COrlentaView& m_view;
  CHomePlanList m_plans;
  CPlansView* m_pPlansView = nullptr;
  bool m_bPlansShown = false;          // the plans view was shown once for a Load that found plans
  bool m_bRowsRefreshPending = false;  // the plans view is to read the grid's rows again
  CEditListCtrl* m_pGrid = nullptr;
  CCheckPanel* m_pCheckPanel;
  QDockWidget* m_pWeekDock;
  CWeekView* m_pWeekView;
  bool m_bWeekRefreshPending = false;
  bool m_bChecked = false;  // the panel shows the findings of a check
  bool m_bRecheckPending = false;
  bool m_bCheckStale = false;  // changes came while the panel was hidden
};
