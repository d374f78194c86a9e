#include "ui/grid/InPlaceEdit.h"

#include <QApplication>
#include <QBrush>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "ui/grid/GridMessages.h"

namespace {

// Refuses every change that would make the text wider than the field, as a field that does not
// scroll sideways does.
class CFitWidthValidator : public QValidator {
 public:
  explicit CFitWidthValidator(QLineEdit* pEdit) : QValidator(pEdit), m_pEdit(pEdit) {}

  State validate(QString& input, int& /*pos*/) const override {
    QStyleOptionFrame option;
    option.initFrom(m_pEdit);
    option.lineWidth = m_pEdit->hasFrame() ? m_pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    QRect room = m_pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_pEdit);
    room = room.marginsRemoved(m_pEdit->textMargins());
    // The field keeps 2 pixels on each side of its text and 1 for the caret.
    const int width = room.width() - 2 * 2 - 1;
    return m_pEdit->fontMetrics().horizontalAdvance(input) <= width ? Acceptable : Invalid;
  }

 private:
  QLineEdit* m_pEdit;
};

// True for what reaches the field as character input: printable text, Backspace and the
// clipboard and undo characters (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z).
bool IsCharacterInput(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Backspace) return true;
  if ((event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
    return key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X || key == Qt::Key_Z;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// True for the keys that move the caret or delete inside the field: Delete, Home, End, Left and
// Right, alone or with Shift (which selects).
bool IsFieldKey(const QKeyEvent& event) {
  const int key = event.key();
  if ((event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return false;
  return key == Qt::Key_Delete || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left ||
         key == Qt::Key_Right;
}

// True for a key pressed with Alt and without Ctrl: a system key (menu mnemonics, window
// switching), which the field neither maps nor types. Ctrl+Alt is AltGr and types as usual.
bool IsSystemKey(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

}  // namespace

CInPlaceEdit::CInPlaceEdit() : QLineEdit(nullptr) {
  hide();
}

CInPlaceEdit::~CInPlaceEdit() = default;

bool CInPlaceEdit::Create(QWidget* pParent, const QRect& rect, bool bBorder, bool bAutoHScroll) {
  setParent(pParent);
  setFrame(bBorder);
  setValidator(bAutoHScroll ? nullptr : new CFitWidthValidator(this));
  setGeometry(rect);
  if (OnCreate() != 0) return false;
  m_bCreated = true;
  show();
  return true;
}

int CInPlaceEdit::OnCreate() {
  setTextMargins(3, 0, 2, 0);
  return 0;
}

void CInPlaceEdit::SetData(const char* pszText) {
  m_pData = pszText;
  InitText();
  FocusAndSelectAll();
}

void CInPlaceEdit::InitText() {
  setText(CellTextToQString(m_pData ? static_cast<const char*>(m_pData) : ""));
}

void CInPlaceEdit::FocusAndSelectAll() {
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void CInPlaceEdit::SetBackColor(const QColor& crBack) {
  m_crBack = crBack;
  m_brBack = std::make_unique<QBrush>(crBack);
  ApplyBackColor();
}

void CInPlaceEdit::ApplyBackColor() {
  QPalette colours = palette();
  if (CtlColor(colours)) setPalette(colours);
}

const QBrush* CInPlaceEdit::CtlColor(QPalette& colours) const {
  if (!m_brBack) return nullptr;
  colours.setBrush(QPalette::Base, *m_brBack);
  return m_brBack.get();
}

unsigned CInPlaceEdit::OnGetDlgCode() const {
  return DLGC_WANTALLKEYS;
}

bool CInPlaceEdit::OnKeyDown(int nKey, Qt::KeyboardModifiers modifiers) {
  QWidget* pParent = parentWidget();
  if (!pParent) return false;
  int nMessage = 0;
  switch (nKey) {
    case Qt::Key_Tab:
      nMessage = (modifiers & Qt::ShiftModifier) ? GM_PREV_CELL : GM_NEXT_CELL;
      break;
    case Qt::Key_Backtab:
      nMessage = GM_PREV_CELL;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      nMessage = GM_ENTER;
      break;
    case Qt::Key_Left:
      if (modifiers & Qt::ShiftModifier) return false;
      nMessage = GM_PREV_CELL;
      break;
    case Qt::Key_Right:
      // Right moves the caret; past the end of the text it goes to the next cell.
      // (With Ctrl it goes wherever the caret is.)
      if (!(modifiers & Qt::ControlModifier) &&
          (hasSelectedText() || cursorPosition() < text().size() || (modifiers & Qt::ShiftModifier)))
        return false;
      nMessage = GM_NEXT_CELL;
      break;
    case Qt::Key_Up:
      nMessage = GM_PREV_ROW;
      break;
    case Qt::Key_Down:
      nMessage = GM_NEXT_ROW;
      break;
    default:
      return false;
  }
  SendGridMessage(pParent, nMessage);
  return true;
}

void CInPlaceEdit::OnKillFocus(QWidget* /*pNewWnd*/) {
  EndEdit();
}

void CInPlaceEdit::EndEdit() {
  OnClose();
  hide();
}

void CInPlaceEdit::OnClose() {
  if (QWidget* pParent = parentWidget())
    SendGridMessage(pParent, m_bCancelling ? GM_EDIT_CANCELLED : GM_EDIT_CLOSED);
}

bool CInPlaceEdit::event(QEvent* pEvent) {
  if (pEvent->type() == QEvent::ShortcutOverride) {
    // The keys that edit inside the field are the field's; the program's other shortcuts
    // (Insert, Ctrl+S, ...) win.
    if (IsFieldKey(*static_cast<QKeyEvent*>(pEvent))) {
      pEvent->accept();
      return true;
    }
    pEvent->ignore();
    return false;
  }
  if (pEvent->type() == QEvent::KeyPress && (OnGetDlgCode() & DLGC_WANTALLKEYS)) {
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    if (pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab) {
      keyPressEvent(pKey);
      return true;
    }
  }
  return QLineEdit::event(pEvent);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* pEvent) {
  pEvent->accept();
  if (IsSystemKey(*pEvent)) return;
  if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
    // Esc cancels the edit: the cell keeps what it held, the field closes.
    InitText();
    m_bCancelling = true;
    if (QWidget* pParent = parentWidget(); pParent && hasFocus()) pParent->setFocus(Qt::OtherFocusReason);
    if (isVisible()) EndEdit();
    m_bCancelling = false;
    return;
  }
  const bool bAtStart = !hasSelectedText() && cursorPosition() == 0;
  const bool bField = IsFieldKey(*pEvent);
  // Left at the start of the text goes to the previous cell; elsewhere it moves the caret.
  // A key that went to the grid is done with: the field may be open on another cell by now.
  if ((pEvent->key() != Qt::Key_Left || bAtStart || (pEvent->modifiers() & Qt::ControlModifier)) &&
      OnKeyDown(pEvent->key(), pEvent->modifiers()))
    return;
  if (!isVisible()) return;
  // Character input and the keys that move the caret or delete edit the field.
  if (IsCharacterInput(*pEvent) || (bField && !(pEvent->key() == Qt::Key_Left && bAtStart)))
    QLineEdit::keyPressEvent(pEvent);
  pEvent->accept();
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* pEvent) {
  QLineEdit::focusOutEvent(pEvent);
  // A context menu takes the focus only while it is open; the edit goes on.
  if (pEvent->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) return;
  OnKillFocus(QApplication::focusWidget());
}
