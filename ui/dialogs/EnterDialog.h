#pragma once
// The airport settings dialog: home airport, default traffic percent and time mode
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

  // The airport code.
  QLineEdit* CodeEdit() const { return m_pCode; }
  // The default traffic percent.
  QLineEdit* PercentEdit() const { return m_pPercent; }
  // The local-time choice.
  QRadioButton* LocalButton() const { return m_pLocal; }
  // The GMT choice.
  QRadioButton* GmtButton() const { return m_pGmt; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }

 public slots:
  // Runs the checks in order; the first that fails shows its message and keeps the dialog open.
  void accept() override;

 private:
  // Builds the controls at their places in dialog units.
  void CreateControls(const CDialogUnits& units);

  EnterDialogValues m_values;  // code, percent and time mode
  QLineEdit* m_pCode = nullptr;
  QLineEdit* m_pPercent = nullptr;
  QRadioButton* m_pLocal = nullptr;
  QRadioButton* m_pGmt = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCancel = nullptr;
};
