#include "ui/grid/SortHeaderCtrl.h"

#include <qdrawutil.h>

#include <QPainter>

namespace {
// The arrows sit in the program's resources under these names (icons 131 and 130).
const char* const ARROW_UP = ":/grid/arrow_up.png";
const char* const ARROW_DOWN = ":/grid/arrow_down.png";
// Appended to the sort column's title: the room the arrow is drawn over.
const QString ARROW_ROOM = QStringLiteral("    ");
// Width of an arrow picture.
constexpr int ARROW_SIZE = 16;
}  // namespace

// The images live in the UI library; this keeps them linked into every program that uses it.
static void LoadGridResources() {
  Q_INIT_RESOURCE(grid);
}

CSortHeaderCtrl::CSortHeaderCtrl(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent) {
  setSectionsClickable(true);
  setSortIndicatorShown(false);
  setHighlightSections(false);
  setStretchLastSection(false);
  setDefaultAlignment(Qt::AlignCenter);
}

void CSortHeaderCtrl::Attach() {
  // Hot tracking and full drag; the list does not let columns be reordered.
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover, true);
  setSectionsMovable(false);
  LoadGridResources();
  m_imageList.clear();
  m_imageList.emplace_back(QString::fromLatin1(ARROW_UP));
  m_imageList.emplace_back(QString::fromLatin1(ARROW_DOWN));
}

void CSortHeaderCtrl::SetSortArrow(int nColumn, bool bAscending) {
  m_nSortColumn = nColumn;
  m_bSortAscending = bAscending;
  viewport()->update();
}

void CSortHeaderCtrl::SetOwnerDrawAll() {
  m_bOwnerDraw = true;
  viewport()->update();
}

void CSortHeaderCtrl::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const {
  if (!m_bOwnerDraw) {
    QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    return;
  }
  pPainter->save();
  DrawHeaderItem(pPainter, rect, nLogicalIndex);
  pPainter->restore();
}

void CSortHeaderCtrl::DrawHeaderItem(QPainter* pDC, const QRect& rect, int nItem) const {
  QString title;
  if (model()) title = model()->headerData(nItem, orientation(), Qt::DisplayRole).toString().left(MAX_TITLE);

  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(pDC, rect, palette(), false, &face);

  const bool bSortColumn = nItem == m_nSortColumn;
  if (bSortColumn) title += ARROW_ROOM;

  // Centred on one line and cut with an ellipsis at the end, as wide as the section; trailing
  // blanks count in the centring.
  pDC->setFont(font());
  pDC->setPen(palette().color(QPalette::ButtonText));
  const QFontMetrics metrics(font());
  const QString shown = metrics.elidedText(title, Qt::ElideRight, rect.width());
  const int nShownWidth = metrics.horizontalAdvance(shown);
  const QRect textRect(rect.left() + (rect.width() - nShownWidth) / 2, rect.top(), nShownWidth,
                       rect.height());
  pDC->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, shown);

  if (!bSortColumn) return;
  const int nImage = m_bSortAscending ? 0 : 1;
  if (nImage >= static_cast<int>(m_imageList.size())) return;
  const QPixmap& arrow = m_imageList[static_cast<size_t>(nImage)];
  const int w = metrics.horizontalAdvance(title);
  const int L = rect.left();
  const int T = rect.top();
  const int R = rect.left() + rect.width();
  const int x = L + w + (R - L - w - ARROW_SIZE) / 2;
  if (x + arrow.width() <= R) pDC->drawPixmap(x, T, arrow);
}
