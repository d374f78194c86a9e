#pragma once
// The time-zone prompt (dialog 135): asks for the GMT offset of an airport that has none.

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// Modal prompt for the offset of one airport; after OK Offset() holds a value in -13 ... 13.
class CGmtTimeDialog : public QDialog {
  Q_OBJECT

 public:
  // How a message box over the dialog is shown; replaceable so tests can capture it.
  using MessageHook = std::function<void(QWidget* parent, const QString& text)>;

  // The prompt for the airport code (Windows-1251 bytes); the offset starts at 0.
  explicit CGmtTimeDialog(const std::string& code, QWidget* parent = nullptr);

  // The offset confirmed by OK (0 until then).
  int Offset() const { return m_nOffset; }
  // Replaces the way validation messages are shown (null restores the message box).
  void SetMessageHook(MessageHook hook);

  // Static text 1020 with the prompt.
  QLabel* PromptLabel() const { return m_pPrompt; }
  // Edit box 1018 with the offset.
  QLineEdit* OffsetEdit() const { return m_pEdit; }
  // Push button 1 (OK).
  QPushButton* OkButton() const { return m_pOk; }
  // Push button 2 (Cancel).
  QPushButton* CancelButton() const { return m_pCancel; }

 public slots:
  // Validates the offset; closes only when it is a whole number in -13 ... 13.
  void accept() override;

 protected:
  // Puts the focus into the edit box whenever the dialog becomes active other than by a click.
  bool event(QEvent* event) override;
  // The same focus rule when the dialog opens.
  void showEvent(QShowEvent* event) override;

 private:
  // Fills static text 1020 with the prompt for the airport.
  void SetPromptText();
  // Focus to edit box 1018 with its whole text selected and the caret in view.
  void FocusOffsetEdit();

  std::string m_strCode;             // upper-case airport code, Windows-1251 bytes
  int m_nOffset = 0;                 // the offset exchanged with edit box 1018
  MessageHook m_fnMessage;           // replaces the message box when set
  QLabel* m_pPrompt = nullptr;       // static text 1020
  QLineEdit* m_pEdit = nullptr;      // edit box 1018
  QPushButton* m_pOk = nullptr;      // push button 1
  QPushButton* m_pCancel = nullptr;  // push button 2
};
