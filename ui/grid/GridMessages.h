#pragma once
// The private messages through which the in-place editors report to the grid, delivered at once
// (the sender waits until the grid has handled them), and the byte/text conversion of cell texts.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "core/base/Cp1251.h"

// Codes of the grid messages.
enum : int {
  GM_EDIT_CLOSED = 0x857,     // the text editor lost the focus: commit it
  GM_EDIT_CANCELLED = 0x858,  // Esc in the text editor: it closed, nothing to commit
  GM_COMBO_CLOSED = 0x859,    // a drop-down closed: store its entry (parameter = the drop-down)
  GM_NEXT_CELL = 0x85A,       // Tab or Right arrow in the text editor
  GM_PREV_CELL = 0x85B,       // Shift+Tab or Left arrow in the text editor
  GM_ENTER = 0x85C,           // Enter in the text editor
  GM_PREV_ROW = 0x85F,        // Up arrow in the text editor
  GM_NEXT_ROW = 0x860,        // Down arrow in the text editor
};

// The dialog-code answer of a control that wants every key (Tab, Enter, Escape, the arrows).
constexpr unsigned DLGC_WANTALLKEYS = 4;

// One grid message as an event sent straight to the receiving window.
class CGridMessageEvent : public QEvent {
 public:
  // A message with its code and its first parameter.
  CGridMessageEvent(int nCode, QObject* pParam) : QEvent(EventType()), m_nCode(nCode), m_pParam(pParam) {}
  // The event type that carries grid messages.
  static QEvent::Type EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  int m_nCode;        // GM_... code
  QObject* m_pParam;  // first parameter (the drop-down for GM_COMBO_CLOSED), else null
  int m_nResult = 0;  // the receiver's answer
};

// Sends a grid message to the window and waits until it is handled; returns the answer.
inline int SendGridMessage(QObject* pTarget, int nCode, QObject* pParam = nullptr) {
  CGridMessageEvent event(nCode, pParam);
  QCoreApplication::sendEvent(pTarget, &event);
  return event.m_nResult;
}

// A cell's Windows-1251 bytes as the text a person sees.
inline QString CellTextToQString(std::string_view bytes) {
  return QString::fromStdString(Cp1251ToUtf8(bytes));
}

// What a person typed as the cell's Windows-1251 bytes; false when a character cannot be held.
inline bool QStringToCellText(const QString& text, std::string& bytes) {
  return Utf8ToCp1251(text.toStdString(), bytes);
}
