#pragma once
// The time-zone prompt: asks for the GMT offset of an airport that has none.

#include <string>

#include "ui/dialogs/ModalForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Modal prompt for the offset of one airport; after OK Offset() holds a value in -13 ... 13.
class CGmtTimeDialog : public CModalForm {
  Q_OBJECT

 public:
  // The prompt for the airport code (Windows-1251 bytes); the offset starts at 0.
  explicit CGmtTimeDialog(const std::string& code, QWidget* parent = nullptr);

  // The offset confirmed by OK (0 until then).
  int Offset() const { return m_nOffset; }

  // The prompt naming the airport.
  QLabel* PromptLabel() const { return m_pPrompt; }
  // The offset typed.
  QLineEdit* OffsetEdit() const { return m_pEdit; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }

 public slots:
  // Validates the offset; closes only when it is a whole number in -13 ... 13.
  void accept() override;

 private:
  // Writes the prompt for the airport.
  void SetPromptText();

  std::string m_strCode;  // upper-case airport code, Windows-1251 bytes
  int m_nOffset = 0;      // the offset confirmed
  QLabel* m_pPrompt = nullptr;
  QLineEdit* m_pEdit = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCancel = nullptr;
};
