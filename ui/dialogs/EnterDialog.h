#pragma once
// The airport settings dialog (dialog 134): home airport, default traffic percent and time mode
// of a new timetable.

#include "core/platform/Platform.h"
#include "ui/dialogs/ModalForm.h"

class CDialogUnits;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Modal settings dialog; after OK Values() holds the checked input with the code in upper case.
class CEnterDialog : public CModalForm {
  Q_OBJECT

 public:
  // The dialog showing the values (a fresh EnterDialogValues holds the fixed defaults).
  explicit CEnterDialog(const EnterDialogValues& values = EnterDialogValues(), QWidget* parent = nullptr);

  // The values as far as OK has taken them; complete after the dialog was accepted.
  const EnterDialogValues& Values() const { return m_values; }

  // Edit box 1003 with the airport code.
  QLineEdit* CodeEdit() const { return m_pCode; }
  // Edit box 1004 with the percent.
  QLineEdit* PercentEdit() const { return m_pPercent; }
  // Radio button 1005 (local time).
  QRadioButton* LocalButton() const { return m_pLocal; }
  // Radio button 1006 (GMT).
  QRadioButton* GmtButton() const { return m_pGmt; }
  // Push button 1 (OK).
  QPushButton* OkButton() const { return m_pOk; }
  // Push button 2 (Cancel).
  QPushButton* CancelButton() const { return m_pCancel; }

 public slots:
  // Runs the checks in order; the first that fails shows its message and keeps the dialog open.
  void accept() override;

 private:
  // Builds the controls at their places in dialog units.
  void CreateControls(const CDialogUnits& units);

  EnterDialogValues m_values;        // code, percent and time mode
  QLineEdit* m_pCode = nullptr;      // edit box 1003
  QLineEdit* m_pPercent = nullptr;   // edit box 1004
  QRadioButton* m_pLocal = nullptr;  // radio button 1005
  QRadioButton* m_pGmt = nullptr;    // radio button 1006
  QPushButton* m_pOk = nullptr;      // push button 1
  QPushButton* m_pCancel = nullptr;  // push button 2
};
