/*
 * Builds a small fixed-size form in dialog units, so its layout scales with the font, and turns
 * the typed text into a GMT offset. The constructor creates the controls, fills in the prompt and
 * shows the starting offset. Both buttons end in the dialog's own slots: OK runs the check in
 * accept(), while Cancel goes straight to reject() and stores nothing.
 */
#include "ui/dialogs/GmtTimeDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/Cp1251.h"
#include "core/base/TextUtil.h"
#include "core/timetable/EnterValidation.h"
#include "ui/dialogs/DialogUnits.h"

CGmtTimeDialog::CGmtTimeDialog(const std::string& code, QWidget* parent)
    : CModalForm(parent), m_strCode(ToUpperAscii(code)) {
  setWindowTitle(QCoreApplication::translate("GmtTimeDialog", "Установка часового пояса"));

  const CDialogUnits units(font());
  AddIcon(units, 15, 14, 20, 20);

  m_pPrompt = new QLabel(this);
  m_pPrompt->setObjectName(QStringLiteral("1020"));
  m_pPrompt->setWordWrap(true);
  m_pPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  units.Place(m_pPrompt, 47, 16, 173, 22);

  auto* gmt = new QLabel(QStringLiteral("GMT"), this);
  gmt->setAlignment(Qt::AlignCenter);
  units.Place(gmt, 46, 52, 15, 15);

  m_pEdit = new QLineEdit(this);
  m_pEdit->setObjectName(QStringLiteral("1018"));
  // ShowMessage() puts the focus back here after a refused offset, so the user can retype at once.
  SetEntry(m_pEdit);
  units.Place(m_pEdit, 63, 52, 22, 15);

  m_pCancel = new QPushButton(QCoreApplication::translate("GmtTimeDialog", "Отмена"), this);
  units.Place(m_pCancel, 121, 52, 50, 16);
  // What Cancel means, beside the prompt.
  m_pCancel->setToolTip(QCoreApplication::translate(
      "GmtTimeDialog", "Не задавать пояс: время аэропорта считается по Гринвичу (GMT+0)"));
  // The promise of GMT+0 holds because only accept() writes m_nOffset, which therefore stays 0
  // after Cancel.
  auto* cancelMeans = new QLabel(
      QCoreApplication::translate(
          "GmtTimeDialog", "Отмена — пояс не задается, время этого аэропорта считается по Гринвичу (GMT+0)."),
      this);
  cancelMeans->setObjectName(QStringLiteral("cancelMeans"));
  cancelMeans->setWordWrap(true);
  cancelMeans->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  units.Place(cancelMeans, 47, 72, 181, 18);

  m_pOk = new QPushButton(QStringLiteral("OK"), this);
  m_pOk->setDefault(true);
  units.Place(m_pOk, 178, 52, 50, 16);

  connect(m_pOk, &QPushButton::clicked, this, &CGmtTimeDialog::accept);
  connect(m_pCancel, &QPushButton::clicked, this, &CGmtTimeDialog::reject);

  // With base units of 6 by 13 pixels this gives (235 * 6 + 2) / 4 = 353 by (96 * 13 + 4) / 8 =
  // 156 pixels.
  setFixedSize(units.Rect(0, 0, 235, 96).size());
  setTabOrder(m_pEdit, m_pCancel);
  setTabOrder(m_pCancel, m_pOk);

  SetPromptText();
  m_pEdit->setText(QString::number(m_nOffset));
}

void CGmtTimeDialog::SetPromptText() {
  m_pPrompt->setText(
      QCoreApplication::translate(
          "GmtTimeDialog", "Для аэропорта %1 не задан часовой пояс введите его в формате (+03 или -12)")
          .arg(QString::fromStdString(Cp1251ToUtf8(m_strCode))));
}

void CGmtTimeDialog::accept() {
  SetPromptText();
  // Parsed into a local, so a refused text never reaches Offset().
  int offset = 0;
  const ZoneCheck check = ValidateZoneOffset(m_pEdit->text().toStdString(), offset);
  if (check != ZoneCheck::Ok) {
    ShowMessage(QString::fromStdString(ZoneCheckMessage(check)));
    return;
  }
  // Stored before the base call, which closes the dialog and lets a waiting caller read Offset().
  m_nOffset = offset;
  QDialog::accept();
}
