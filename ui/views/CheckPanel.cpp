#include "ui/views/CheckPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where a finding keeps its cell.
constexpr int ROLE_ITEM = Qt::UserRole;
constexpr int ROLE_COLUMN = Qt::UserRole + 1;
constexpr int ROLE_PLAN = Qt::UserRole + 2;  // a plan's finding: the plan and its leg
constexpr int ROLE_LEG = Qt::UserRole + 3;
// The longest minimum ground time the field takes (a day).
constexpr int MAX_TURNAROUND = 24 * 60;
}  // namespace

CCheckPanel::CCheckPanel(int minTurnaround, QWidget* parent)
    : QDockWidget(QStringLiteral("Проверка расписания"), parent) {
  setObjectName(QStringLiteral("checkPanel"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(6, 4, 6, 6);

  auto* bar = new QHBoxLayout;
  m_pSummary = new QLabel(QStringLiteral("Расписание еще не проверено"), body);
  m_pSummary->setObjectName(QStringLiteral("checkSummary"));
  bar->addWidget(m_pSummary, 1);
  bar->addWidget(new QLabel(QStringLiteral("Минимальное время оборота:"), body));
  m_pTurnaround = new QSpinBox(body);
  m_pTurnaround->setObjectName(QStringLiteral("minTurnaround"));
  m_pTurnaround->setRange(0, MAX_TURNAROUND);
  m_pTurnaround->setSingleStep(5);
  m_pTurnaround->setSuffix(QStringLiteral(" мин"));
  m_pTurnaround->setValue(qBound(0, minTurnaround, MAX_TURNAROUND));
  bar->addWidget(m_pTurnaround);
  auto* again = new QPushButton(QStringLiteral("Проверить"), body);
  again->setObjectName(QStringLiteral("checkAgain"));
  bar->addWidget(again);
  layout->addLayout(bar);

  m_pList = new QTreeWidget(body);
  m_pList->setObjectName(QStringLiteral("findings"));
  m_pList->setRootIsDecorated(false);
  m_pList->setUniformRowHeights(true);
  m_pList->setAlternatingRowColors(true);
  m_pList->setHeaderLabels(
      {QStringLiteral("Строка"), QStringLiteral("Столбец"), QStringLiteral("Замечание")});
  m_pList->header()->setStretchLastSection(true);
  m_pList->setColumnWidth(0, 60);
  m_pList->setColumnWidth(1, 130);
  layout->addWidget(m_pList);
  setWidget(body);

  connect(m_pList, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OnItemActivated(item); });
  connect(m_pTurnaround, &QSpinBox::valueChanged, this, &CCheckPanel::MinTurnaroundChanged);
  connect(again, &QPushButton::clicked, this, &CCheckPanel::CheckRequested);
}

void CCheckPanel::ShowFindings(const std::vector<CheckFinding>& findings) {
  m_pList->clear();
  for (const CheckFinding& finding : findings) {
    auto* item = new QTreeWidgetItem(m_pList);
    if (finding.m_nPlan >= 0) {
      item->setText(0, finding.m_nLine > 0 ? QStringLiteral("план, стр. %1").arg(finding.m_nLine)
                                           : QStringLiteral("новый план"));
      item->setText(1, QStringLiteral("перелет %1").arg(finding.m_nLeg + 1));
      item->setData(0, ROLE_PLAN, finding.m_nPlan);
      item->setData(0, ROLE_LEG, finding.m_nLeg);
    } else {
      item->setText(0, QString::fromStdString(finding.m_strRow));
      item->setText(1, QString::fromStdString(CheckColumnName(finding.m_nColumn)));
    }
    item->setText(2, QString::fromStdString(finding.m_strText));
    item->setToolTip(2, item->text(2));
    item->setData(0, ROLE_ITEM, finding.m_nItem);
    item->setData(0, ROLE_COLUMN, finding.m_nColumn);
  }
  m_pSummary->setText(findings.empty() ? QStringLiteral("Замечаний нет")
                                       : QStringLiteral("Замечаний: %1").arg(findings.size()));
}

int CCheckPanel::MinTurnaround() const {
  return m_pTurnaround->value();
}

void CCheckPanel::OnItemActivated(QTreeWidgetItem* item) {
  if (!item) return;
  if (item->data(0, ROLE_PLAN).isValid()) {
    emit PlanRequested(item->data(0, ROLE_PLAN).toInt(), item->data(0, ROLE_LEG).toInt());
    return;
  }
  emit CellRequested(item->data(0, ROLE_ITEM).toInt(), item->data(0, ROLE_COLUMN).toInt());
}
