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
// Width of the narrow arrow drawn above a title that leaves no room for the full one.
constexpr int NARROW_ARROW_WIDTH = 9;
// The blue of the arrow pictures.
const QColor NARROW_ARROW_COLOUR(0x20, 0x50, 0xC8);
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

QSize CSortHeaderCtrl::sectionSizeFromContents(int nLogicalIndex) const {
  QSize size = QHeaderView::sectionSizeFromContents(nLogicalIndex);
  size.setHeight(size.height() + ARROW_BAND);
  return size;
}

CSortHeaderCtrl::ItemLayout CSortHeaderCtrl::LayoutItem(const QRect& rect, int nItem) const {
  QString title;
  if (model()) title = model()->headerData(nItem, orientation(), Qt::DisplayRole).toString().left(MAX_TITLE);
  const QFontMetrics metrics(font());
  ItemLayout layout;
  layout.m_bFullArrow = false;
  const QRect textRoom = rect.adjusted(0, ARROW_BAND, 0, 0);
  const auto centred = [&](const QString& text) {
    layout.m_strShown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    const int nShownWidth = metrics.horizontalAdvance(layout.m_strShown);
    layout.m_rcTitle =
        QRect(rect.left() + (rect.width() - nShownWidth) / 2, textRoom.top(), nShownWidth, textRoom.height());
  };
  if (nItem != m_nSortColumn) {
    centred(title);
    return layout;
  }
  // The full arrow sits right of the centred title, over four spaces appended to it, where it fits:
  // x = L + w + (R - L - w - 16) / 2.
  const QString extended = title + ARROW_ROOM;
  const int w = metrics.horizontalAdvance(extended);
  const int L = rect.left();
  const int R = rect.left() + rect.width();
  const int x = L + w + (R - L - w - ARROW_SIZE) / 2;
  if (x + ARROW_SIZE <= R) {
    centred(extended);
    layout.m_rcArrow = QRect(x, rect.top(), ARROW_SIZE, ARROW_SIZE);
    layout.m_bFullArrow = true;
    return layout;
  }
  // Otherwise the title keeps its whole width and a narrow arrow points the way above its middle.
  centred(title);
  layout.m_rcArrow = QRect(rect.left() + (rect.width() - NARROW_ARROW_WIDTH) / 2, rect.top() + 1,
                           NARROW_ARROW_WIDTH, ARROW_BAND - 1);
  return layout;
}

void CSortHeaderCtrl::DrawHeaderItem(QPainter* pDC, const QRect& rect, int nItem) const {
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(pDC, rect, palette(), false, &face);

  const ItemLayout layout = LayoutItem(rect, nItem);
  pDC->setFont(font());
  pDC->setPen(palette().color(QPalette::ButtonText));
  pDC->drawText(layout.m_rcTitle, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                layout.m_strShown);

  if (nItem != m_nSortColumn || layout.m_rcArrow.isEmpty()) return;
  if (layout.m_bFullArrow) {
    const int nImage = m_bSortAscending ? 0 : 1;
    if (nImage < static_cast<int>(m_imageList.size()))
      pDC->drawPixmap(layout.m_rcArrow.topLeft(), m_imageList[static_cast<size_t>(nImage)]);
    return;
  }
  // The narrow arrow: a small triangle in the arrows' blue, pointing up for ascending.
  const QRect& r = layout.m_rcArrow;
  QPolygon triangle;
  if (m_bSortAscending)
    triangle << QPoint(r.left(), r.bottom()) << QPoint(r.right(), r.bottom())
             << QPoint(r.center().x(), r.top());
  else
    triangle << QPoint(r.left(), r.top()) << QPoint(r.right(), r.top()) << QPoint(r.center().x(), r.bottom());
  pDC->save();
  pDC->setRenderHint(QPainter::Antialiasing, false);
  pDC->setPen(NARROW_ARROW_COLOUR);
  pDC->setBrush(NARROW_ARROW_COLOUR);
  pDC->drawPolygon(triangle);
  pDC->restore();
}
