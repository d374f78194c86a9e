#include "ui/dialogs/EnterDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "core/base/Cp1251.h"
#include "core/timetable/EnterValidation.h"
#include "ui/dialogs/DialogUnits.h"

namespace {
// The code as the airport table holds it: Windows-1251 bytes (UTF-8 when it cannot be encoded,
// which then matches no airport).
std::string CodeBytes(const QString& text) {
  const std::string utf8 = text.toStdString();
  std::string bytes;
  return Utf8ToCp1251(utf8, bytes) ? bytes : utf8;
}

// A group box whose title sits on its frame line, as the form draws it, so that the first control
// inside (placed just below the box's top) keeps clear of the frame.
QGroupBox* MakeGroupBox(const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
                     " padding: 0 2px; }"));
  return box;
}
}  // namespace

CEnterDialog::CEnterDialog(const EnterDialogValues& values, QWidget* parent)
    : CModalForm(parent), m_values(values) {
  setWindowTitle(QCoreApplication::translate("EnterDialog", "Базовые настройки"));
  const CDialogUnits units(font());
  CreateControls(units);
  setFixedSize(units.Rect(0, 0, 330, 151).size());

  m_pCode->setText(QString::fromStdString(Cp1251ToUtf8(m_values.m_strCode)));
  m_pPercent->setText(QString::number(m_values.m_nPercent));
  (m_values.m_bGmtMode ? m_pGmt : m_pLocal)->setChecked(true);
}

void CEnterDialog::CreateControls(const CDialogUnits& units) {
  AddIcon(units, 7, 1, 20, 20);

  auto* title = units.Place(new QLabel(QCoreApplication::translate("EnterDialog", "Орлента / Orlenta"), this),
                            33, 0, 290, 19);
  title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  units.Place(MakeGroupBox(QCoreApplication::translate("EnterDialog", "Базовые настройки"), this), 7, 22, 316,
              57);
  auto* codeLabel =
      units.Place(new QLabel(QCoreApplication::translate(
                                 "EnterDialog", "ICAO код Аэропорта для которого составляется расписание"),
                             this),
                  23, 33, 213, 14);
  codeLabel->setWordWrap(true);
  m_pCode = units.Place(new QLineEdit(this), 243, 33, 70, 14);
  m_pCode->setObjectName(QStringLiteral("1003"));
  m_pCode->setMaxLength(4);
  SetEntry(m_pCode);

  auto* percentLabel = units.Place(
      new QLabel(QCoreApplication::translate("EnterDialog", "Дефолтный трафик при вставке в расписание (%) "),
                 this),
      23, 57, 192, 14);
  percentLabel->setWordWrap(true);
  m_pPercent = units.Place(new QLineEdit(this), 243, 57, 70, 14);
  m_pPercent->setObjectName(QStringLiteral("1004"));
  // Only digits can be typed, as in a number-only edit box.
  m_pPercent->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pPercent));

  units.Place(MakeGroupBox(QCoreApplication::translate("EnterDialog", "Время в расписании"), this), 7, 90,
              120, 50);
  m_pLocal =
      units.Place(new QRadioButton(QCoreApplication::translate("EnterDialog", "Местное (GMT+ N)"), this), 17,
                  101, 102, 14);
  m_pLocal->setObjectName(QStringLiteral("1005"));
  m_pGmt = units.Place(new QRadioButton(QCoreApplication::translate("EnterDialog", "Гринвич (GMT)"), this),
                       17, 118, 87, 14);
  m_pGmt->setObjectName(QStringLiteral("1006"));
  auto* timeGroup = new QButtonGroup(this);
  timeGroup->addButton(m_pLocal);
  timeGroup->addButton(m_pGmt);

  m_pCancel = units.Place(new QPushButton(QCoreApplication::translate("EnterDialog", "Отмена"), this), 220,
                          124, 50, 16);
  // The OK text is written with the Cyrillic letters О and К.
  m_pOk =
      units.Place(new QPushButton(QCoreApplication::translate("EnterDialog", "ОК"), this), 273, 124, 50, 16);
  m_pOk->setDefault(true);
  connect(m_pOk, &QPushButton::clicked, this, &CEnterDialog::accept);
  connect(m_pCancel, &QPushButton::clicked, this, &CEnterDialog::reject);

  setTabOrder(m_pCode, m_pPercent);
  setTabOrder(m_pPercent, m_pLocal);
  setTabOrder(m_pLocal, m_pCancel);
  setTabOrder(m_pCancel, m_pOk);
}

void CEnterDialog::accept() {
  EnterDialogValues values = m_values;
  const EnterCheck check = ValidateEnterDialog(m_pLocal->isChecked(), CodeBytes(m_pCode->text()),
                                               m_pPercent->text().toStdString(), values);
  m_values = values;
  if (check != EnterCheck::Ok) {
    ShowMessage(QString::fromStdString(EnterCheckMessage(check)));
    // The field in error gets the keys, its text selected: what is typed next replaces it.
    QLineEdit* field = check == EnterCheck::AirportNotFound ? m_pCode : m_pPercent;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return;
  }
  QDialog::accept();
}
