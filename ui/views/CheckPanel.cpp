/*
 * Builds a docked panel that turns the findings of a check into lines of a tree and reports what
 * the user does as signals; it runs no check itself. ShowFindings fills the list and stores each
 * finding's place and kind in item data roles. ApplyFilter then hides or shows lines by the kind
 * role and rewrites the summary, and it also runs when the kind box changes. A double click reads
 * the stored roles back and emits either a plan request or a cell request.
 */
#include "ui/views/CheckPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where a finding keeps its cell.
constexpr int ROLE_ITEM = Qt::UserRole;
// The four roles here are all set on column 0 of an item, whichever column shows the text, so
// readers must ask column 0 too.
constexpr int ROLE_COLUMN = Qt::UserRole + 1;
constexpr int ROLE_PLAN = Qt::UserRole + 2;  // a plan's finding: the plan and its leg
constexpr int ROLE_LEG = Qt::UserRole + 3;
constexpr int ROLE_KIND = Qt::UserRole + 4;  // the finding's kind, a number
// The longest minimum ground time the field takes (a day).
constexpr int MAX_TURNAROUND = 24 * 60;
}  // namespace

// Creates the widgets first and connects them last. The kind box changes its current index when
// its first entry is added, and at that point m_pList does not exist yet, so an earlier connection
// would let ApplyFilter use an unset pointer. Setting the starting turnaround likewise reaches no
// listener.
CCheckPanel::CCheckPanel(int minTurnaround, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("CheckPanel", "Проверка расписания"), parent) {
  setObjectName(QStringLiteral("checkPanel"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(6, 4, 6, 6);

  auto* bar = new QHBoxLayout;
  m_pSummary = new QLabel(QCoreApplication::translate("CheckPanel", "Расписание еще не проверено"), body);
  m_pSummary->setObjectName(QStringLiteral("checkSummary"));
  bar->addWidget(m_pSummary, 1);
  m_pKinds = new QComboBox(body);
  m_pKinds->setObjectName(QStringLiteral("findingKinds"));
  m_pKinds->setToolTip(QCoreApplication::translate("CheckPanel", "Какие замечания показать"));
  // The data -1 stands for all kinds; the real kinds below count from 0, so it can't collide with
  // one.
  m_pKinds->addItem(QCoreApplication::translate("CheckPanel", "Все замечания"), -1);
  // Relies on FindingKind having the consecutive values 0 to FINDING_KIND_COUNT - 1; the number
  // stored here is what ApplyFilter compares.
  for (int k = 0; k < FINDING_KIND_COUNT; ++k)
    m_pKinds->addItem(QString::fromStdString(FindingKindTitle(static_cast<FindingKind>(k))), k);
  m_pKinds->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bar->addWidget(m_pKinds);
  bar->addWidget(new QLabel(QCoreApplication::translate("CheckPanel", "Минимальное время оборота:"), body));
  m_pTurnaround = new QSpinBox(body);
  m_pTurnaround->setObjectName(QStringLiteral("minTurnaround"));
  m_pTurnaround->setRange(0, MAX_TURNAROUND);
  m_pTurnaround->setSingleStep(5);
  m_pTurnaround->setSuffix(QCoreApplication::translate("CheckPanel", " мин"));
  // A stored value outside the range is clamped: 2000 shows as 1440, -5 as 0.
  m_pTurnaround->setValue(qBound(0, minTurnaround, MAX_TURNAROUND));
  bar->addWidget(m_pTurnaround);
  auto* again = new QPushButton(QCoreApplication::translate("CheckPanel", "Проверить"), body);
  again->setObjectName(QStringLiteral("checkAgain"));
  bar->addWidget(again);
  layout->addLayout(bar);

  m_pList = new QTreeWidget(body);
  m_pList->setObjectName(QStringLiteral("findings"));
  m_pList->setRootIsDecorated(false);
  m_pList->setUniformRowHeights(true);
  m_pList->setAlternatingRowColors(true);
  m_pList->setHeaderLabels({QCoreApplication::translate("CheckPanel", "Строка"),
                            QCoreApplication::translate("CheckPanel", "Столбец"),
                            QCoreApplication::translate("CheckPanel", "Вид"),
                            QCoreApplication::translate("CheckPanel", "Замечание")});
  m_pList->header()->setStretchLastSection(true);
  m_pList->setColumnWidth(COLUMN_ROW, 110);
  m_pList->setColumnWidth(COLUMN_CELL, 130);
  m_pList->setColumnWidth(COLUMN_KIND, 200);
  layout->addWidget(m_pList);
  setWidget(body);

  connect(m_pList, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { OnItemActivated(item); });
  connect(m_pKinds, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  connect(m_pTurnaround, &QSpinBox::valueChanged, this, &CCheckPanel::MinTurnaroundChanged);
  connect(again, &QPushButton::clicked, this, &CCheckPanel::CheckRequested);
}

void CCheckPanel::ShowFindings(const std::vector<CheckFinding>& findings) {
  m_pList->clear();
  for (const CheckFinding& finding : findings) {
    auto* item = new QTreeWidgetItem(m_pList);
    // A plan number of 0 or more marks a finding about a plan; otherwise the finding belongs to a
    // grid row and column.
    if (finding.m_nPlan >= 0) {
      item->setText(0, finding.m_nLine > 0
                           ? QCoreApplication::translate("CheckPanel", "план, стр. %1").arg(finding.m_nLine)
                           : QCoreApplication::translate("CheckPanel", "новый план"));
      // Legs count from 0 inside and from 1 for the user: leg 0 reads "перелет 1".
      item->setText(1, QCoreApplication::translate("CheckPanel", "перелет %1").arg(finding.m_nLeg + 1));
      // Set only for a plan's finding: OnItemActivated tells the two sorts apart by whether this
      // role is present.
      item->setData(0, ROLE_PLAN, finding.m_nPlan);
      item->setData(0, ROLE_LEG, finding.m_nLeg);
    } else {
      item->setText(0, QString::fromStdString(finding.m_strRow));
      item->setText(1, QString::fromStdString(CheckColumnName(finding.m_nColumn)));
    }
    item->setText(COLUMN_KIND, QString::fromStdString(FindingKindTitle(finding.m_kind)));
    item->setText(COLUMN_TEXT, QString::fromStdString(finding.m_strText));
    item->setToolTip(COLUMN_TEXT, item->text(COLUMN_TEXT));
    const FindingSeverity severity = SeverityOf(finding.m_kind);
    const QStyle::StandardPixmap icon = severity == FindingSeverity::Error ? QStyle::SP_MessageBoxCritical
                                        : severity == FindingSeverity::Warning
                                            ? QStyle::SP_MessageBoxWarning
                                            : QStyle::SP_MessageBoxInformation;
    item->setIcon(COLUMN_KIND, style()->standardIcon(icon));
    item->setToolTip(COLUMN_KIND, severity == FindingSeverity::Error
                                      ? QCoreApplication::translate("CheckPanel", "Ошибка")
                                  : severity == FindingSeverity::Warning
                                      ? QCoreApplication::translate("CheckPanel", "Предупреждение")
                                      : QCoreApplication::translate("CheckPanel", "Примечание"));
    item->setData(0, ROLE_ITEM, finding.m_nItem);
    item->setData(0, ROLE_COLUMN, finding.m_nColumn);
    item->setData(0, ROLE_KIND, static_cast<int>(finding.m_kind));
  }
  // New items start out visible, so the kind chosen earlier has to be applied again to them.
  ApplyFilter();
}

void CCheckPanel::ApplyFilter() {
  const int kind = m_pKinds->currentData().toInt();
  int shown = 0;
  const int total = m_pList->topLevelItemCount();
  for (int i = 0; i < total; ++i) {
    QTreeWidgetItem* item = m_pList->topLevelItem(i);
    const bool show = kind < 0 || item->data(0, ROLE_KIND).toInt() == kind;
    item->setHidden(!show);
    shown += show ? 1 : 0;
  }
  // Only an empty list counts as having no findings. If five exist and none is of the chosen kind,
  // the summary says 0 of 5.
  if (total == 0)
    m_pSummary->setText(QCoreApplication::translate("CheckPanel", "Замечаний нет"));
  else if (shown == total)
    m_pSummary->setText(QCoreApplication::translate("CheckPanel", "Замечаний: %1").arg(total));
  else
    m_pSummary->setText(
        QCoreApplication::translate("CheckPanel", "Замечаний: %1 из %2").arg(shown).arg(total));
}

int CCheckPanel::MinTurnaround() const {
  return m_pTurnaround->value();
}

void CCheckPanel::OnItemActivated(QTreeWidgetItem* item) {
  if (!item) return;
  // Tests for presence, not for a number, because a missing role read with toInt gives 0, which is
  // also the first plan's number.
  if (item->data(0, ROLE_PLAN).isValid()) {
    emit PlanRequested(item->data(0, ROLE_PLAN).toInt(), item->data(0, ROLE_LEG).toInt());
    return;
  }
  emit CellRequested(item->data(0, ROLE_ITEM).toInt(), item->data(0, ROLE_COLUMN).toInt());
}
