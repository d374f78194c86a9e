#include "ui/views/TimetableTools.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <utility>
#include <vector>

#include "core/base/Cp1251.h"
#include "core/check/ArrivalTimes.h"
#include "core/check/TimetableCheck.h"
#include "core/check/WeekCounts.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "ui/grid/EditListCtrl.h"
#include "ui/views/CheckPanel.h"
#include "ui/views/PlansModel.h"
#include "ui/views/PlansView.h"
#include "ui/views/WeekView.h"

namespace {
// The remembered minimum ground time, the default when none is remembered.
int RememberedTurnaround() {
  bool ok = false;
  const int minutes =
      QSettings().value(QLatin1String(MIN_TURNAROUND_SETTING), DEFAULT_MIN_TURNAROUND_MINUTES).toInt(&ok);
  return ok && minutes >= 0 ? minutes : DEFAULT_MIN_TURNAROUND_MINUTES;
}

// A toolbar image of the toolbar's size, drawn by the function.
template <typename Draw>
QIcon DrawnIcon(Draw draw) {
  QPixmap pixmap(16, 15);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon(pixmap);
}
}  // namespace

CTimetableTools::CTimetableTools(QMainWindow& frame, COrlentaView& view)
    : QObject(&frame), m_frame(frame), m_view(view) {
  m_view.SetPlanList(&m_plans);
  // An edit of a plan changes the week and the findings as an edit of a row does.
  m_plans.SetChangedHook([this] {
    ScheduleWeekRefresh();
    ScheduleRecheck();
  });
  m_pCheckPanel = new CCheckPanel(RememberedTurnaround(), &frame);
  m_pWeekDock = new QDockWidget(QCoreApplication::translate("TimetableTools", "Неделя"), &frame);
  m_pWeekDock->setObjectName(QStringLiteral("weekDock"));
  m_pWeekView = new CWeekView(m_pWeekDock);
  m_pWeekDock->setWidget(m_pWeekView);

  connect(m_pCheckPanel, &CCheckPanel::CheckRequested, this, &CTimetableTools::OnCheckTimetable);
  connect(m_pCheckPanel, &CCheckPanel::MinTurnaroundChanged, this,
          [](int minutes) { QSettings().setValue(QLatin1String(MIN_TURNAROUND_SETTING), minutes); });
  connect(m_pCheckPanel, &CCheckPanel::CellRequested, this, [this](int item, int column) {
    if (m_pGrid) m_pGrid->SelectCell(item, column);
  });
  connect(m_pCheckPanel, &CCheckPanel::PlanRequested, this, [this](int plan, int leg) {
    if (m_pPlansView) m_pPlansView->ShowPlan(plan, leg);
  });
  connect(m_pCheckPanel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && m_bCheckStale) ScheduleRecheck();
  });
  connect(m_pWeekDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (!visible) return;
    RefreshWeek();
    // Room for the picture at its own height where the window has it.
    m_frame.resizeDocks({m_pWeekDock}, {m_pWeekView->sizeHint().height() + 30}, Qt::Vertical);
  });
}

CTimetableTools::~CTimetableTools() {
  m_plans.SetChangedHook(nullptr);
  if (m_view.PlanList() == &m_plans) m_view.SetPlanList(nullptr);
}

void CTimetableTools::Attach(CEditListCtrl& grid) {
  m_pGrid = &grid;
  m_pPlansView = new CPlansView(m_plans, m_view, grid.Undo().Stack(), &m_frame);
  m_pPlansView->Model().SetRows(&grid.Rows());
  connect(m_pPlansView, &CPlansView::RowRequested, this,
          [this](int item) { m_pGrid->SelectCell(item, COL_DEP_OUT); });
  // The panels are wide and low: they share the bottom as tabs.
  m_frame.addDockWidget(Qt::BottomDockWidgetArea, m_pCheckPanel);
  m_frame.addDockWidget(Qt::BottomDockWidgetArea, m_pWeekDock);
  m_frame.addDockWidget(Qt::BottomDockWidgetArea, m_pPlansView);
  m_frame.tabifyDockWidget(m_pCheckPanel, m_pWeekDock);
  m_frame.tabifyDockWidget(m_pWeekDock, m_pPlansView);
  m_pCheckPanel->hide();
  m_pWeekDock->hide();
  m_pPlansView->hide();
  // The week follows every change of the grid: edits, inserts, deletes, a new timetable.
  const auto schedule = [this] { ScheduleWeekRefresh(); };
  CTimetableModel& model = grid.Model();
  connect(&model, &QAbstractItemModel::dataChanged, this, schedule);
  connect(&model, &QAbstractItemModel::rowsInserted, this, schedule);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, schedule);
  connect(&model, &QAbstractItemModel::modelReset, this, schedule);
  connect(&model, &QAbstractItemModel::layoutChanged, this, schedule);
  // The findings follow every change: an edit (typed, the arrival times, an undo or a redo), a sort,
  // an insert or a delete.
  const auto recheck = [this] { ScheduleRecheck(); };
  connect(&model, &QAbstractItemModel::dataChanged, this, recheck);
  connect(&model, &QAbstractItemModel::rowsInserted, this, recheck);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, recheck);
  connect(&model, &QAbstractItemModel::modelReset, this, recheck);
  connect(&model, &QAbstractItemModel::layoutChanged, this, recheck);
  // A Load or a New fills the plan list along with the grid.
  const auto plans = [this] { QTimer::singleShot(0, this, [this] { RefreshPlans(); }); };
  connect(&model, &QAbstractItemModel::modelReset, this, plans);
  connect(&model, &QAbstractItemModel::rowsInserted, this, plans);
  // The rows the plans view shows follow the grid.
  const auto rows = [this] {
    if (m_bRowsRefreshPending || !m_pPlansView->Model().ShowsRows()) return;
    m_bRowsRefreshPending = true;
    QTimer::singleShot(0, this, [this] {
      m_bRowsRefreshPending = false;
      m_pPlansView->Model().Refresh();
    });
  };
  connect(&model, &QAbstractItemModel::dataChanged, this, rows);
  connect(&model, &QAbstractItemModel::rowsInserted, this, rows);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, rows);
  connect(&model, &QAbstractItemModel::modelReset, this, rows);
  connect(&model, &QAbstractItemModel::layoutChanged, this, rows);
}

void CTimetableTools::RefreshPlans() {
  if (!m_pPlansView) return;
  m_pPlansView->RefreshIfReloaded();
  if (m_plans.Size() == 0) {
    m_bPlansShown = false;
  } else if (!m_bPlansShown) {
    m_bPlansShown = true;
    m_pPlansView->show();
    m_pPlansView->raise();
  }
  ScheduleWeekRefresh();
}

void CTimetableTools::OnCheckTimetable() {
  if (!m_pGrid) return;
  m_pGrid->CloseEditors();  // an open edit counts
  ShowCheckFindings();
  m_pCheckPanel->show();
  m_pCheckPanel->raise();
}

void CTimetableTools::ShowCheckFindings() {
  m_bRecheckPending = false;
  m_bCheckStale = false;
  if (!m_pGrid) return;
  CheckSettings settings;
  settings.m_nMinTurnaround = m_pCheckPanel->MinTurnaround();
  const std::vector<CheckFinding> findings =
      CheckEverything(m_pGrid->Rows(), m_plans, FactsOfView(m_view), settings);
  m_pCheckPanel->ShowFindings(findings);
  m_bChecked = true;
}

void CTimetableTools::ScheduleRecheck() {
  if (!m_bChecked || m_bRecheckPending) return;
  // A hidden panel is checked again when it is shown: the findings then point at the rows as they
  // are, and no edit pays for a check nobody sees.
  if (!m_pCheckPanel->isVisible()) {
    m_bCheckStale = true;
    return;
  }
  m_bRecheckPending = true;
  QTimer::singleShot(0, this, [this] {
    if (m_bRecheckPending) ShowCheckFindings();
  });
}

void CTimetableTools::OnArrivalTimes() {
  if (!m_pGrid) return;
  m_pGrid->CloseEditors();
  const TimetableFacts facts = FactsOfView(m_view);
  std::string refusals;
  std::vector<std::pair<int, ArrivalTimes>> changes;
  for (int item : m_pGrid->SelectedRows()) {
    const TimetableRow* row = m_pGrid->Rows().GetRowAt(item);
    if (!row) continue;
    ArrivalTimes times = ComputeArrivalTimes(*row, facts);
    if (times.m_status != ArrivalTimes::OK) {
      refusals += (refusals.empty() ? "" : "\n") + ArrivalRefusal(times, row->m_strNumber);
      continue;
    }
    if (times.m_strArrOut != row->GetCellText(COL_ARR_OUT) ||
        times.m_strArrRet != row->GetCellText(COL_ARR_RET))
      changes.emplace_back(item, std::move(times));
  }
  if (!changes.empty()) {
    // One command is one step for Undo, however many cells it set.
    QUndoStack& undo = m_pGrid->Undo().Stack();
    undo.beginMacro(QCoreApplication::translate("TimetableTools", "расчет времени прилета"));
    for (const auto& [item, times] : changes) {
      // As if the user had typed them: the row's validation decides, and the change is an edit.
      m_pGrid->CommitCellText(item, COL_ARR_OUT, times.m_strArrOut);
      m_pGrid->CommitCellText(item, COL_ARR_RET, times.m_strArrRet);
    }
    undo.endMacro();
  }
  if (!refusals.empty()) m_view.Platform().ShowMessage(refusals);
}

QString CTimetableTools::WeekTitle() const {
  const QString airport = QString::fromStdString(Cp1251ToUtf8(m_view.m_strAirport));
  if (airport.isEmpty()) return QCoreApplication::translate("TimetableTools", "расписание не начато");
  return airport + (m_view.m_bGmtTime ? QStringLiteral(" (GMT)")
                                      : QCoreApplication::translate("TimetableTools", " (местное время)"));
}

void CTimetableTools::RefreshWeek() {
  m_bWeekRefreshPending = false;
  if (!m_pGrid) return;
  m_pWeekView->SetCounts(CountWeekMovements(m_pGrid->Rows(), FactsOfView(m_view), m_plans.LivePlans()),
                         WeekTitle());
}

void CTimetableTools::ScheduleWeekRefresh() {
  // A week nobody sees is not counted: showing the view counts it (a hub's 20,000 rows take tens
  // of milliseconds at every edit).
  if (!m_pWeekDock->isVisible()) return;
  if (m_bWeekRefreshPending) return;
  m_bWeekRefreshPending = true;
  QTimer::singleShot(0, this, [this] {
    if (m_bWeekRefreshPending) RefreshWeek();
  });
}

QIcon CTimetableTools::CheckIcon() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(QPen(QColor(0, 128, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8), QPointF(6, 12), QPointF(13.5, 3)}));
  });
}

QIcon CTimetableTools::ArrivalIcon() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(QPen(QColor(30, 60, 150), 1.3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1, 12.5, 12.5));
    p.drawLine(QPointF(7.75, 7.25), QPointF(7.75, 3.5));
    p.drawLine(QPointF(7.75, 7.25), QPointF(10.5, 9));
  });
}
