#include "ui/grid/InPlaceCombo.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/grid/GridMessages.h"

namespace {

// Item data role under which an entry keeps the address of its string.
constexpr int ENTRY_DATA_ROLE = Qt::UserRole + 1;

// Measures and draws the opened list's entries the drop-down's way.
class CComboEntryDelegate : public QAbstractItemDelegate {
 public:
  explicit CComboEntryDelegate(const CInPlaceCombo* pCombo)
      : QAbstractItemDelegate(nullptr), m_pCombo(pCombo) {}

  void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    m_pCombo->DrawItem(pPainter, option.rect, option.state & QStyle::State_Selected,
                       m_pCombo->EntryData(index.row()));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override {
    return {option.rect.width(), m_pCombo->MeasureItem()};
  }

 private:
  const CInPlaceCombo* m_pCombo;
};

}  // namespace

CInPlaceCombo::CInPlaceCombo(QWidget* pParent) : QComboBox(pParent) {
  hide();
  auto* pDelegate = new CComboEntryDelegate(this);
  pDelegate->setParent(this);
  setItemDelegate(pDelegate);
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A choice in the open list arrives here after the list has closed: the close-up reports it.
  connect(this, &QComboBox::activated, this, [this](int) { FinishCloseUp(); });
}

CInPlaceCombo::~CInPlaceCombo() = default;

void CInPlaceCombo::Create(const QRect& rect, int nListRoom) {
  m_nListRoom = nListRoom;
  setMaxVisibleItems(qMax(1, m_nListRoom / MeasureItem()));
  setGeometry(rect);
}

int CInPlaceCombo::AddEntry(const std::string* pText) {
  addItem(CellTextToQString(pText ? *pText : std::string()));
  const int nIndex = count() - 1;
  setItemData(nIndex, QVariant::fromValue(reinterpret_cast<quintptr>(pText)), ENTRY_DATA_ROLE);
  return nIndex;
}

const std::string* CInPlaceCombo::EntryData(int nIndex) const {
  if (nIndex < 0 || nIndex >= count()) return nullptr;
  return reinterpret_cast<const std::string*>(itemData(nIndex, ENTRY_DATA_ROLE).value<quintptr>());
}

void CInPlaceCombo::DrawItem(QPainter* pDC, const QRect& rect, bool bSelected,
                             const std::string* pText) const {
  if (count() == 0) return;
  pDC->save();
  pDC->fillRect(rect, m_crItemBack);
  pDC->setPen(palette().color(QPalette::Text));
  if (bSelected) {
    pDC->setPen(QColor(0, 0, 0));
    pDC->fillRect(rect, m_crSelBack);
  }
  if (pText) {
    pDC->setFont(font());
    const QString text = CellTextToQString(*pText);
    const int nFormat = Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Centred; a text wider than its room shows its start, as the grid's cells do, instead of
    // losing both ends.
    const bool bFits = QFontMetrics(font()).size(nFormat, text).width() <= rect.width();
    pDC->drawText(rect, nFormat | (bFits ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter), text);
  }
  pDC->restore();
}

unsigned CInPlaceCombo::OnGetDlgCode() const {
  return DLGC_WANTALLKEYS;
}

bool CInPlaceCombo::event(QEvent* pEvent) {
  if (pEvent->type() == QEvent::KeyPress && (OnGetDlgCode() & DLGC_WANTALLKEYS)) {
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    if (pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab) {
      keyPressEvent(pKey);
      return true;
    }
  }
  return QComboBox::event(pEvent);
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* pEvent) {
  const int nKey = pEvent->key();
  if (nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab) {
    // Tab goes on through the row as in the text cells: the choice is stored, the next cell opens.
    const bool bBack = nKey == Qt::Key_Backtab || (pEvent->modifiers() & Qt::ShiftModifier);
    QWidget* pParent = parentWidget();
    OnCloseUp();
    if (pParent) SendGridMessage(pParent, bBack ? GM_PREV_CELL : GM_NEXT_CELL);
    pEvent->accept();
    return;
  }
  if (nKey == Qt::Key_Escape && !IsListOpen()) {
    // Esc cancels: the entry the cell had stays.
    setCurrentIndex(m_nOpenedIndex);
    OnCloseUp();
    pEvent->accept();
    return;
  }
  if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) HideSelf();
  const bool bAlt = pEvent->modifiers() & Qt::AltModifier;
  if (nKey == Qt::Key_Up && bAlt) {
    // Alt+Up opens the list as Alt+Down does.
    showPopup();
  } else if ((nKey == Qt::Key_Left || nKey == Qt::Key_Right) && !bAlt) {
    // Left and Right step through the entries as Up and Down do.
    QKeyEvent step(pEvent->type(), nKey == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, pEvent->modifiers(),
                   pEvent->text(), pEvent->isAutoRepeat(), static_cast<quint16>(pEvent->count()));
    QComboBox::keyPressEvent(&step);
  } else {
    QComboBox::keyPressEvent(pEvent);
  }
  // The drop-down keeps every key it is given; none goes on to the grid behind it.
  pEvent->accept();
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* pEvent) {
  QComboBox::focusOutEvent(pEvent);
  // The opened list takes the focus only while it is open; the drop-down goes on.
  if (pEvent->reason() == Qt::PopupFocusReason || IsListOpen()) return;
  OnCloseUp();
}

void CInPlaceCombo::showEvent(QShowEvent* pEvent) {
  m_nOpenedIndex = currentIndex();
  QComboBox::showEvent(pEvent);
}

void CInPlaceCombo::OnCloseUp() {
  m_bCloseUpDue = false;
  if (QWidget::mouseGrabber() == this) releaseMouse();
  HideSelf();
  if (QWidget* pParent = parentWidget()) SendGridMessage(pParent, GM_COMBO_CLOSED, this);
}

void CInPlaceCombo::HideSelf() {
  // Hiding takes the focus from the drop-down; its focus loss then reports once.
  if (hasFocus() && parentWidget()) parentWidget()->setFocus(Qt::OtherFocusReason);
  hide();
}

void CInPlaceCombo::paintEvent(QPaintEvent* /*pEvent*/) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawItem(&painter, field, hasFocus(), EntryData(currentIndex()));
}

void CInPlaceCombo::showPopup() {
  QComboBox::showPopup();
  QWidget* pPopup = view()->window();
  if (pPopup == window() || !pPopup->isVisible()) return;
  // The list drops below the cell into the room it was given, or opens above the cell where the
  // screen has no room below it; the chosen entry stays in sight.
  QRect list = pPopup->geometry();
  int nHeight = list.height();
  if (m_nListRoom > 0) nHeight = qMin(nHeight, m_nListRoom);
  const QRect screenRect = screen() ? screen()->availableGeometry() : QRect();
  const int nBelowTop = mapToGlobal(QPoint(0, height())).y();
  const int nAboveBottom = mapToGlobal(QPoint(0, 0)).y();
  const int nRoomBelow = screenRect.isValid() ? screenRect.bottom() + 1 - nBelowTop : nHeight;
  const int nRoomAbove = screenRect.isValid() ? nAboveBottom - screenRect.top() : 0;
  if (nHeight <= nRoomBelow || nRoomBelow >= nRoomAbove) {
    nHeight = qMax(qMin(nHeight, nRoomBelow), MeasureItem());
    list.setRect(list.x(), nBelowTop, list.width(), nHeight);
  } else {
    nHeight = qMin(nHeight, nRoomAbove);
    list.setRect(list.x(), nAboveBottom - nHeight, list.width(), nHeight);
  }
  pPopup->setGeometry(list);
  if (pPopup->layout()) pPopup->layout()->activate();
  view()->scrollTo(view()->currentIndex(), QAbstractItemView::EnsureVisible);
}

bool CInPlaceCombo::IsListOpen() const {
  const QWidget* pPopup = view()->window();
  return pPopup != window() && pPopup->isVisible();
}

void CInPlaceCombo::hidePopup() {
  const bool bWasOpen = IsListOpen();
  QComboBox::hidePopup();
  if (!bWasOpen) return;
  // The entry clicked or picked with Enter is applied right after this returns; a list closed
  // with Escape or by a click elsewhere brings no choice, and the report follows at once after
  // the event that closed it.
  m_bCloseUpDue = true;
  QMetaObject::invokeMethod(this, &CInPlaceCombo::FinishCloseUp, Qt::QueuedConnection);
}

void CInPlaceCombo::FinishCloseUp() {
  if (m_bCloseUpDue) OnCloseUp();
}
