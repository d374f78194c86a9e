#pragma once
// What the program's two small modal forms share: the caption flags, the application icon, one
// entry box that takes the focus with its whole text selected whenever the form becomes active
// other than by a click, and messages shown over the form through a replaceable hook.

#include <QDialog>
#include <functional>

class CDialogUnits;
class QLineEdit;

// Base of the settings dialog and the time-zone prompt.
class CModalForm : public QDialog {
  Q_OBJECT

 public:
  // How a message box over the dialog is shown; replaceable so tests can capture it.
  using MessageHook = std::function<void(QWidget* parent, const QString& text)>;

  // A modal dialog with caption and system menu.
  explicit CModalForm(QWidget* parent);
  // Replaces the way messages are shown (null restores the message box).
  void SetMessageHook(MessageHook hook);

 protected:
  // Names the box that takes the focus.
  void SetEntry(QLineEdit* entry) { m_pEntry = entry; }
  // Places the application icon at a rectangle given in dialog units.
  void AddIcon(const CDialogUnits& units, int x, int y, int cx, int cy);
  // Shows a message over the dialog through the hook or a message box, then puts the focus back
  // into the entry box (closing a message box reactivates the dialog anyway; a captured message
  // activates nothing).
  void ShowMessage(const QString& text);
  // Focus to the entry box with its whole text selected and the caret in view.
  void FocusEntry();
  // Puts the focus into the entry box whenever the dialog becomes active other than by a click.
  bool event(QEvent* event) override;
  // The same focus rule when the dialog opens.
  void showEvent(QShowEvent* event) override;

 private:
  MessageHook m_fnMessage;        // replaces the message box when set
  QLineEdit* m_pEntry = nullptr;  // the box that takes the focus
};
