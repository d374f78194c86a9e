#pragma once
// The time-zone prompt (dialog 135): asks for the GMT offset of an airport that has none.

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

 private:
  // Fills static text 1020 with the prompt for the airport.
  void SetPromptText();

  std::string m_strCode;             // upper-case airport code, Windows-1251 bytes
  int m_nOffset = 0;                 // the offset exchanged with edit box 1018
  QLabel* m_pPrompt = nullptr;       // static text 1020
  QLineEdit* m_pEdit = nullptr;      // edit box 1018
  QPushButton* m_pOk = nullptr;      // push button 1
  QPushButton* m_pCancel = nullptr;  // push button 2
};
