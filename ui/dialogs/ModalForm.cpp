/*
 * Gives dialogs a shared focus rule and a shared way to show messages. Opening, activation with no
 * mouse button down and the end of a message lead to FocusEntry, which acts on the box named
 * through SetEntry.
 */
#include "ui/dialogs/ModalForm.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "ui/dialogs/DialogUnits.h"
#include "ui/dialogs/OrlentaMessage.h"

CModalForm::CModalForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
}

void CModalForm::SetMessageHook(MessageHook hook) {
  m_fnMessage = std::move(hook);
}

void CModalForm::AddIcon(const CDialogUnits& units, int x, int y, int cx, int cy) {
  auto* icon = units.Place(new QLabel(this), x, y, cx, cy);
  // Without an application icon the label keeps its place but stays empty.
  if (!QApplication::windowIcon().isNull()) icon->setPixmap(QApplication::windowIcon().pixmap(icon->size()));
}

void CModalForm::ShowMessage(const QString& text) {
  if (m_fnMessage) {
    m_fnMessage(this, text);
  } else {
    ShowOrlentaMessage(this, text);
  }
  FocusEntry();
}

void CModalForm::FocusEntry() {
  if (!m_pEntry) return;
  m_pEntry->setFocus(Qt::OtherFocusReason);
  // Selecting everything leaves the caret at the end, which the edit scrolls into view.
  m_pEntry->selectAll();
}

bool CModalForm::event(QEvent* event) {
  // The base class handles the event first, so the entry box has the last word on the focus.
  const bool handled = QDialog::event(event);
  // A click that activates the dialog keeps the focus where it lands.
  if (event->type() == QEvent::WindowActivate && QGuiApplication::mouseButtons() == Qt::NoButton) {
    FocusEntry();
  }
  return handled;
}

void CModalForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusEntry();
}
