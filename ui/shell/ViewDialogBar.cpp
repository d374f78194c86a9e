#include "ui/shell/ViewDialogBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

#include "ui/dialogs/DialogUnits.h"
#include "ui/grid/EditListCtrl.h"

namespace {
// The form's size in dialog units.
constexpr int kFormWidth = 562;
constexpr int kFormHeight = 332;
// The list control of the form: id, place and size in dialog units.
constexpr int kGridId = 1001;
constexpr int kGridX = 6, kGridY = 2, kGridWidth = 549, kGridHeight = 323;
}  // namespace

CViewDialogBar::CViewDialogBar(QWidget* parent) : QDockWidget(parent), m_pForm(new QWidget(this)) {
  setObjectName(QStringLiteral("gridPanel"));
  // A dialog bar: docked for good, without a caption of its own.
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  setAllowedAreas(Qt::LeftDockWidgetArea);
  auto* noCaption = new QWidget(this);
  noCaption->setLayout(new QHBoxLayout);
  noCaption->layout()->setContentsMargins(0, 0, 0, 0);
  setTitleBarWidget(noCaption);

  const CDialogUnits units(font());
  m_pForm->setObjectName(QStringLiteral("gridPanelForm"));
  m_pForm->resize(units.X(kFormWidth), units.Y(kFormHeight));

  // The grid takes over the form's list control: its place until the first layout, and its id.
  m_pGrid = new CEditListCtrl(m_pForm);
  m_pGrid->setObjectName(QStringLiteral("grid%1").arg(kGridId));
  m_pGrid->setGeometry(units.Rect(kGridX, kGridY, kGridWidth, kGridHeight));

  // The form opens as wide as its template, or as the grid's columns (which follow the font) and
  // its scroll bar where they are wider; on a small screen it may be narrower, and the grid then
  // scrolls sideways.
  const auto measure = [this, units] {
    const int columns = m_pGrid->horizontalHeader()->length() +
                        m_pGrid->verticalScrollBar()->sizeHint().width() + 2 * m_pGrid->frameWidth();
    m_nPreferredWidth = qMax(units.X(kFormWidth), columns + 2 * GRID_MARGIN);
  };
  measure();
  // Columns that grow for long names make the panel want more room.
  connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this, measure] {
    const int before = m_nPreferredWidth;
    measure();
    if (m_nPreferredWidth != before) emit PreferredWidthChanged();
  });
  m_pForm->setMinimumWidth(MINIMUM_WIDTH);

  m_pForm->installEventFilter(this);
  setWidget(m_pForm);
  PlaceGrid();
}

CViewDialogBar::~CViewDialogBar() = default;

QWidget* CViewDialogBar::GridWidget() const {
  return m_pGrid;
}

CGridRowList* CViewDialogBar::GridRows() const {
  return &m_pGrid->Rows();
}

bool CViewDialogBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pForm && event->type() == QEvent::Resize) PlaceGrid();
  return QDockWidget::eventFilter(watched, event);
}

void CViewDialogBar::PlaceGrid() {
  if (!m_pGrid) return;
  const QRect client = m_pForm->rect();
  m_pGrid->setGeometry(client.left() + GRID_MARGIN, client.top() + GRID_MARGIN,
                       qMax(0, client.width() - 2 * GRID_MARGIN), qMax(0, client.height() - 2 * GRID_MARGIN));
  m_pGrid->update();
}
