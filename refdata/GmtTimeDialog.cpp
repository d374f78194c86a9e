/*
 * Builds a fixed-size modal prompt for an airport's GMT offset and lets OK close it only once the
 * typed text passes ValidateZoneOffset. The constructor lays out the controls and shows the
 * starting offset. OK then runs accept(), which either stores the new offset and closes, or shows
 * a message and puts the focus back into the edit box. Cancel goes through reject() and leaves
 * m_nOffset untouched, so Offset() alone does not tell a cancelled prompt from a confirmed 0.
 */
#include "refdata/GmtTimeDialog.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/DialogUnits.h"
#include "app/EnterValidation.h"
#include "platform/QtPlatform.h"
#include "startup/Cp1251.h"
#include "startup/TextUtil.h"

namespace {
// Places the child on the dialog at a rectangle given in dialog units.
void PlaceAt(const CDialogUnits& units, QWidget* child, int x, int y, int width, int height) {
  child->setGeometry(units.Rect(x, y, width, height));
}

// The application icon in a label of the given size in pixels.
QLabel* MakeIconLabel(QWidget* parent, const QRect& rect) {
  auto* label = new QLabel(parent);
  const QIcon icon = QApplication::windowIcon();
  // Without an application icon the label stays empty but still takes its place.
  if (!icon.isNull()) label->setPixmap(icon.pixmap(rect.size()));
  label->setGeometry(rect);
  return label;
}
}  // namespace

CGmtTimeDialog::CGmtTimeDialog(const std::string& code, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_strCode(ToUpperAscii(code)) {
  setWindowTitle(QStringLiteral("Установка часового пояса"));
  setModal(true);

  // The units come from the font the dialog has now; the geometry is computed once, so a font set
  // later would not move the controls.
  const CDialogUnits units(font());
  MakeIconLabel(this, units.Rect(15, 14, 20, 20));

  m_pPrompt = new QLabel(this);
  m_pPrompt->setObjectName(QStringLiteral("1020"));
  m_pPrompt->setWordWrap(true);
  m_pPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceAt(units, m_pPrompt, 47, 16, 173, 22);

  auto* gmt = new QLabel(QStringLiteral("GMT"), this);
  gmt->setAlignment(Qt::AlignCenter);
  PlaceAt(units, gmt, 46, 52, 15, 15);

  m_pEdit = new QLineEdit(this);
  m_pEdit->setObjectName(QStringLiteral("1018"));
  PlaceAt(units, m_pEdit, 63, 52, 22, 15);

  m_pCancel = new QPushButton(QStringLiteral("Отмена"), this);
  PlaceAt(units, m_pCancel, 121, 52, 50, 16);

  m_pOk = new QPushButton(QStringLiteral("OK"), this);
  m_pOk->setDefault(true);
  PlaceAt(units, m_pOk, 178, 52, 50, 16);

  connect(m_pOk, &QPushButton::clicked, this, &CGmtTimeDialog::accept);
  connect(m_pCancel, &QPushButton::clicked, this, &CGmtTimeDialog::reject);

  setFixedSize(units.Rect(0, 0, 235, 82).size());
  // Tab passes Cancel before OK, while Enter still presses OK as the default button.
  setTabOrder(m_pEdit, m_pCancel);
  setTabOrder(m_pCancel, m_pOk);

  SetPromptText();
  m_pEdit->setText(QString::number(m_nOffset));
}

void CGmtTimeDialog::SetMessageHook(MessageHook hook) {
  m_fnMessage = std::move(hook);
}

// The code is kept as Windows-1251 bytes and converted only here, because QString::fromStdString
// expects UTF-8.
void CGmtTimeDialog::SetPromptText() {
  m_pPrompt->setText(
      QStringLiteral("Для аэропорта %1 не задан часовой пояс введите его в формате (+03 или -12)")
          .arg(QString::fromStdString(Cp1251ToUtf8(m_strCode))));
}

void CGmtTimeDialog::FocusOffsetEdit() {
  m_pEdit->setFocus(Qt::OtherFocusReason);
  // Selecting everything leaves the caret at the end, which the edit scrolls into view.
  m_pEdit->selectAll();
}

void CGmtTimeDialog::accept() {
  SetPromptText();
  // Parsed into a local so that rejected text cannot change m_nOffset: after a first try with 15,
  // Offset() is still 0.
  int offset = 0;
  const ZoneCheck check = ValidateZoneOffset(m_pEdit->text().toStdString(), offset);
  if (check != ZoneCheck::Ok) {
    const QString text = QString::fromStdString(ZoneCheckMessage(check));
    if (m_fnMessage) {
      m_fnMessage(this, text);
    } else {
      ShowOrlentaMessage(this, text);
    }
    // Comes after the message, so the rejected text ends up selected and the next typed character
    // replaces it.
    FocusOffsetEdit();
    return;
  }
  m_nOffset = offset;
  QDialog::accept();
}

bool CGmtTimeDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // A click that activates the dialog keeps the focus where it lands.
  if (event->type() == QEvent::WindowActivate && QGuiApplication::mouseButtons() == Qt::NoButton) {
    FocusOffsetEdit();
  }
  return handled;
}

void CGmtTimeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusOffsetEdit();
}
