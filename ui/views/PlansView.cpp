/*
 * Builds a dock whose tree shows a plan model, and turns the tree's current line into the plan and
 * leg numbers that the buttons hand to the model's commands. The model's reset signals tie it
 * together: before a reset the expanded lines are noted as keys, and after it they are expanded
 * again and the summary and buttons brought up to date. A generation number of the plan list,
 * compared with the last one read, decides whether the list needs reading again.
 */
#include "ui/views/PlansView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/timetable/HomePlanList.h"
#include "ui/views/PlansModel.h"

CPlansView::CPlansView(CHomePlanList& plans, COrlentaView& view, QUndoStack& undo, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("PlansView", "Планы"), parent), m_plans(plans) {
  setObjectName(QStringLiteral("plansDock"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* bar = new QHBoxLayout;
  m_pSummary = new QLabel(body);
  bar->addWidget(m_pSummary, 1);
  m_pShowRows = new QCheckBox(QCoreApplication::translate("PlansView", "И строки таблицы"), body);
  m_pShowRows->setObjectName(QStringLiteral("showRows"));
  m_pShowRows->setToolTip(
      QCoreApplication::translate("PlansView",
                                  "Показать после планов и строки таблицы, как планы (только для просмотра: "
                                  "строки правятся в таблице)"));
  bar->addWidget(m_pShowRows);
  // The first string becomes the button's object name, which Button() looks up, so a name changed
  // here must change at its callers too. The texts are only marked for translation here; the loop
  // below translates them.
  const struct {
    const char* m_pszName;
    const char* m_pszText;
    const char* m_pszTip;
  } buttons[] = {
      {"addLeg", QT_TRANSLATE_NOOP("PlansView", "Добавить перелет"),
       QT_TRANSLATE_NOOP("PlansView", "Добавить перелет после выбранного (копию его)")},
      {"deleteLeg", QT_TRANSLATE_NOOP("PlansView", "Удалить перелет"),
       QT_TRANSLATE_NOOP("PlansView", "Удалить выбранный перелет")},
      {"copyPlan", QT_TRANSLATE_NOOP("PlansView", "Копировать план"),
       QT_TRANSLATE_NOOP("PlansView", "Добавить копию выбранного плана")},
      {"deletePlan", QT_TRANSLATE_NOOP("PlansView", "Удалить план"),
       QT_TRANSLATE_NOOP("PlansView", "Удалить выбранный план из расписания")},
  };
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QCoreApplication::translate("PlansView", b.m_pszText), body);
    button->setObjectName(QString::fromUtf8(b.m_pszName));
    button->setToolTip(QCoreApplication::translate("PlansView", b.m_pszTip));
    bar->addWidget(button);
  }
  layout->addLayout(bar);

  m_pModel = new CPlansModel(plans, view, undo, this);
  m_pTree = new QTreeView(body);
  m_pTree->setObjectName(QStringLiteral("plans"));
  m_pTree->setModel(m_pModel);
  m_pTree->setAlternatingRowColors(true);
  // Spares the view measuring each line, and holds only while all lines are equally high.
  m_pTree->setUniformRowHeights(true);
  m_pTree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  m_pTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_pTree->header()->setStretchLastSection(true);
  layout->addWidget(m_pTree);
  m_pProblem = new QLabel(body);
  m_pProblem->setObjectName(QStringLiteral("plansProblem"));
  m_pProblem->setStyleSheet(QStringLiteral("color: #b00000"));
  layout->addWidget(m_pProblem);
  setWidget(body);

  connect(m_pModel, &CPlansModel::Refused, m_pProblem, &QLabel::setText);
  // The legs shown stay shown when the tree is read again.
  connect(m_pModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    m_expanded.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
      const QModelIndex index = m_pModel->index(row, 0);
      if (m_pTree->isExpanded(index)) m_expanded << m_pModel->KeyAt(index);
    }
  });
  // Must be connected after setModel: the view's own reset handler, which collapses everything,
  // then runs first and does not undo this expansion.
  connect(m_pModel, &QAbstractItemModel::modelReset, this, [this] {
    for (const int key : m_expanded) m_pTree->expand(m_pModel->IndexOfKey(key));
    const QString summary =
        m_pModel->ShowsRows()
            ? QCoreApplication::translate("PlansView",
                                          "Планов, которые таблица не показывает: %1; строк таблицы: %2")
                  .arg(m_pModel->PlanCount())
                  .arg(m_pModel->RowCount())
            : QCoreApplication::translate("PlansView", "Планов, которые таблица не показывает: %1")
                  .arg(m_pModel->PlanCount());
    m_pSummary->setText(summary);
    // A reset clears the current line without emitting currentChanged, so the buttons would
    // otherwise keep their old state.
    UpdateButtons();
  });
  // setModel creates the selection model, so this too has to follow it; giving the tree another
  // model would lose this connection.
  connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
  connect(m_pShowRows, &QCheckBox::toggled, m_pModel, &CPlansModel::SetShowRows);
  // A row is edited in the grid: Enter or a double click takes the user there.
  connect(m_pTree, &QTreeView::activated, this, [this](const QModelIndex& index) {
    const int row = m_pModel->RowAt(index);
    if (row >= 0) emit RowRequested(row);
  });
  connect(Button("addLeg"), &QPushButton::clicked, this,
          [this] { m_pModel->AddLegAfter(CurrentPlan(), CurrentLeg()); });
  connect(Button("deleteLeg"), &QPushButton::clicked, this,
          [this] { m_pModel->DeleteLeg(CurrentPlan(), CurrentLeg()); });
  connect(Button("copyPlan"), &QPushButton::clicked, this, [this] { m_pModel->CopyPlan(CurrentPlan()); });
  connect(Button("deletePlan"), &QPushButton::clicked, this, [this] { m_pModel->DeletePlan(CurrentPlan()); });
  // Comes last so that the handlers above catch a reset from this first read; the summary text is
  // set nowhere else.
  RefreshIfReloaded();
}

// Searches the dock's descendants at every depth and returns null for an unknown name, which the
// callers in this class do not test for.
QPushButton* CPlansView::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromUtf8(name));
}

void CPlansView::RefreshIfReloaded() {
  if (m_nGeneration == m_plans.Generation()) return;
  // Stored before Refresh, so a call made during the reset returns at once.
  m_nGeneration = m_plans.Generation();
  m_pModel->Refresh();
}

void CPlansView::ShowPlan(int plan, int leg) {
  // The list is read first, so that the numbers are looked up in its present state.
  RefreshIfReloaded();
  // A plan is selected at its first column; a leg, say leg 1, at column 2, its departure. When no
  // line matches, the panel is left as it was.
  const QModelIndex index = m_pModel->IndexOf(plan, leg, leg < 0 ? 0 : 2);
  if (!index.isValid()) return;
  show();
  raise();
  if (leg >= 0) m_pTree->expand(index.parent());
  m_pTree->setCurrentIndex(index);
  m_pTree->scrollTo(index);
  m_pTree->setFocus();
}

int CPlansView::CurrentPlan() const {
  return m_pModel->PlanAt(m_pTree->currentIndex());
}

int CPlansView::CurrentLeg() const {
  return CPlansModel::LegAt(m_pTree->currentIndex());
}

void CPlansView::UpdateButtons() {
  // A line that belongs to no plan, such as a grid row, gives -1 and disables all four buttons. On
  // a plan's own line only the leg deletion is disabled, and adding a leg then passes -1 as the
  // leg.
  const bool plan = CurrentPlan() >= 0;
  Button("addLeg")->setEnabled(plan);
  Button("deleteLeg")->setEnabled(plan && CurrentLeg() >= 0);
  Button("copyPlan")->setEnabled(plan);
  Button("deletePlan")->setEnabled(plan);
}
