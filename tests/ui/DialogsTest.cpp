// The time-zone prompt and the airport settings dialog, driven with key and mouse events (on Qt's
// offscreen platform; on Windows on the desktop). Messages over the dialogs are captured instead of
// shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "core/refdata/ReferenceTables.h"
#include "tests/support/CleanState.h"
#include "ui/dialogs/EnterDialog.h"
#include "ui/dialogs/GmtTimeDialog.h"

namespace {

// Shows the dialog and waits until it is the active window.
void ShowActive(QWidget& dialog) {
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Another window takes the activation and goes, and the dialog is active again. The other window
// is modal too: on Windows a modal dialog disables every other window of the program, which then
// cannot be activated.
void ActivateAnotherWindowAndComeBack(QWidget& dialog) {
  QWidget other;
  other.setWindowModality(Qt::ApplicationModal);
  ShowActive(other);
  ASSERT_FALSE(dialog.isActiveWindow());
  other.hide();
  ShowActive(dialog);
}

// Replaces the edit's text by typing it.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// The texts of the dialog's labels, group boxes and buttons.
QStringList TextsOf(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) texts << box->title();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  return texts;
}

// True when the edit has the focus with its whole text selected.
bool FocusedWithAllSelected(const QLineEdit* edit) {
  // An empty edit has nothing to select.
  return QApplication::focusWidget() == edit && edit->selectedText() == edit->text() &&
         (edit->text().isEmpty() || edit->selectionStart() == 0);
}

// ------------------------------------------------------------------ time-zone prompt

class GmtTimeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dialog.SetMessageHook([this](QWidget*, const QString& text) { m_messages << text; });
  }

  CGmtTimeDialog m_dialog{"uudd"};
  QStringList m_messages;
};

TEST_F(GmtTimeDialogTest, ShowsItsTextsAndTheOffsetZero) {
  EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Установка часового пояса"));
  EXPECT_EQ(m_dialog.PromptLabel()->text(),
            QStringLiteral("Для аэропорта UUDD не задан часовой пояс введите его в формате (+03 или -12)"));
  const QStringList texts = TextsOf(m_dialog);
  EXPECT_TRUE(texts.contains(QStringLiteral("GMT")));
  // Beside the prompt: what Cancel does.
  EXPECT_TRUE(texts.contains(
      QStringLiteral("Отмена — пояс не задается, время этого аэропорта считается по Гринвичу (GMT+0).")));
  EXPECT_EQ(m_dialog.CancelButton()->text(), QStringLiteral("Отмена"));
  EXPECT_EQ(m_dialog.OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(m_dialog.OffsetEdit()->text(), QStringLiteral("0"));
  // Proportions of the 235 x 96 dialog units.
  const double ratio = static_cast<double>(m_dialog.width()) / m_dialog.height();
  EXPECT_GT(ratio, 1.2);
  EXPECT_LT(ratio, 3.5);
}

TEST_F(GmtTimeDialogTest, OpensWithTheOffsetSelected) {
  ShowActive(m_dialog);
  EXPECT_TRUE(FocusedWithAllSelected(m_dialog.OffsetEdit()));
  EXPECT_EQ(m_dialog.OffsetEdit()->selectedText(), QStringLiteral("0"));
  EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(GmtTimeDialogTest, ReactivationBringsTheFocusBackToTheOffset) {
  ShowActive(m_dialog);
  m_dialog.CancelButton()->setFocus();
  ASSERT_NO_FATAL_FAILURE(ActivateAnotherWindowAndComeBack(m_dialog));
  EXPECT_TRUE(FocusedWithAllSelected(m_dialog.OffsetEdit()));
}

TEST(GmtTimeDialogAccept, TakesWholeNumbersInRange) {
  const std::pair<const char*, int> accepted[] = {
      {"13", 13}, {"-13", -13}, {"+03", 3}, {"-12", -12}, {"0", 0}};
  for (const auto& [text, value] : accepted) {
    CGmtTimeDialog dialog("UUEE");
    QStringList messages;
    dialog.SetMessageHook([&messages](QWidget*, const QString& message) { messages << message; });
    ShowActive(dialog);
    TypeInto(dialog.OffsetEdit(), QString::fromLatin1(text));
    QTest::keyClick(dialog.OffsetEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << text;
    EXPECT_FALSE(dialog.isVisible()) << text;
    EXPECT_EQ(dialog.Offset(), value) << text;
    EXPECT_TRUE(messages.isEmpty()) << text;
  }
}

TEST(GmtTimeDialogAccept, RefusesOtherTextsAndStaysOpen) {
  for (const char* text : {"14", "-14", "abc", "", "3h", "+"}) {
    CGmtTimeDialog dialog("UUEE");
    QStringList messages;
    dialog.SetMessageHook([&messages](QWidget*, const QString& message) { messages << message; });
    ShowActive(dialog);
    TypeInto(dialog.OffsetEdit(), QString::fromLatin1(text));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << text;
    EXPECT_NE(dialog.result(), QDialog::Accepted) << text;
    ASSERT_EQ(messages.size(), 1) << text;
    EXPECT_TRUE(messages.front().contains(QStringLiteral("-13"))) << text;
    EXPECT_TRUE(messages.front().contains(QStringLiteral("13"))) << text;
    EXPECT_EQ(dialog.Offset(), 0) << text;
    EXPECT_TRUE(FocusedWithAllSelected(dialog.OffsetEdit())) << text;
  }
}

TEST_F(GmtTimeDialogTest, CancelClosesWithoutChecking) {
  ShowActive(m_dialog);
  TypeInto(m_dialog.OffsetEdit(), QStringLiteral("abc"));
  QTest::mouseClick(m_dialog.CancelButton(), Qt::LeftButton);
  EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(m_dialog.isVisible());
  EXPECT_TRUE(m_messages.isEmpty());

  CGmtTimeDialog escaped("UUEE");
  ShowActive(escaped);
  TypeInto(escaped.OffsetEdit(), QStringLiteral("99"));
  QTest::keyClick(escaped.OffsetEdit(), Qt::Key_Escape);
  EXPECT_EQ(escaped.result(), QDialog::Rejected);
}

// ------------------------------------------------------------------ airport settings dialog

class EnterDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_AirportTable.Insert("UUDD");
    g_AirportTable.Insert("UUEE");
    m_dialog.SetMessageHook([this](QWidget*, const QString& text) { m_messages << text; });
  }

  // Types the code and the percent, then presses OK.
  void Confirm(const QString& code, const QString& percent) {
    m_dialog.CodeEdit()->setText(code);
    m_dialog.PercentEdit()->setText(percent);
    QTest::mouseClick(m_dialog.OkButton(), Qt::LeftButton);
  }

  CEnterDialog m_dialog;
  QStringList m_messages;
};

TEST_F(EnterDialogTest, OpensWithTheDefaultsAndItsTexts) {
  EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Базовые настройки"));
  EXPECT_EQ(m_dialog.CodeEdit()->text(), QStringLiteral("UUDD"));
  EXPECT_EQ(m_dialog.PercentEdit()->text(), QStringLiteral("100"));
  EXPECT_TRUE(m_dialog.LocalButton()->isChecked());
  EXPECT_FALSE(m_dialog.GmtButton()->isChecked());
  const QStringList texts = TextsOf(m_dialog);
  for (const QString& expected : {QStringLiteral("Орлента / Orlenta"), QStringLiteral("Базовые настройки"),
                                  QStringLiteral("ICAO код Аэропорта для которого составляется расписание"),
                                  QStringLiteral("Дефолтный трафик при вставке в расписание (%) "),
                                  QStringLiteral("Время в расписании"), QStringLiteral("Местное (GMT+ N)"),
                                  QStringLiteral("Гринвич (GMT)"), QStringLiteral("Отмена")}) {
    EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
  }
  // OK is written with the Cyrillic letters О and К.
  EXPECT_EQ(m_dialog.OkButton()->text(), QString::fromUtf8("\xD0\x9E\xD0\x9A"));
  const double ratio = static_cast<double>(m_dialog.width()) / m_dialog.height();
  EXPECT_GT(ratio, 1.5);
  EXPECT_LT(ratio, 4.0);
}

TEST_F(EnterDialogTest, OpensWithoutAMessageAndTheCodeSelected) {
  g_AirportTable.Clear();  // UUDD unknown: opening still checks nothing
  ShowActive(m_dialog);
  EXPECT_TRUE(m_messages.isEmpty());
  EXPECT_TRUE(FocusedWithAllSelected(m_dialog.CodeEdit()));
  EXPECT_EQ(m_dialog.CodeEdit()->selectedText(), QStringLiteral("UUDD"));
}

TEST_F(EnterDialogTest, ReactivationBringsTheFocusBackToTheCode) {
  ShowActive(m_dialog);
  m_dialog.PercentEdit()->setFocus();
  ASSERT_NO_FATAL_FAILURE(ActivateAnotherWindowAndComeBack(m_dialog));
  EXPECT_TRUE(FocusedWithAllSelected(m_dialog.CodeEdit()));
}

TEST_F(EnterDialogTest, TypingIsLimitedToFourCharactersAndDigits) {
  ShowActive(m_dialog);
  TypeInto(m_dialog.CodeEdit(), QStringLiteral("uueex"));
  EXPECT_EQ(m_dialog.CodeEdit()->text(), QStringLiteral("uuee"));
  TypeInto(m_dialog.PercentEdit(), QStringLiteral("a5-b0"));
  EXPECT_EQ(m_dialog.PercentEdit()->text(), QStringLiteral("50"));
}

TEST_F(EnterDialogTest, OkGivesTheUpperCaseCodeThePercentAndTheMode) {
  ShowActive(m_dialog);
  TypeInto(m_dialog.CodeEdit(), QStringLiteral("uuee"));
  TypeInto(m_dialog.PercentEdit(), QStringLiteral("75"));
  QTest::mouseClick(m_dialog.GmtButton(), Qt::LeftButton);
  QTest::keyClick(m_dialog.PercentEdit(), Qt::Key_Return);
  EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(m_messages.isEmpty());
  EXPECT_EQ(m_dialog.Values().m_strCode, "UUEE");
  EXPECT_EQ(m_dialog.Values().m_nPercent, 75u);
  EXPECT_TRUE(m_dialog.Values().m_bGmtMode);
}

TEST_F(EnterDialogTest, PercentBoundsAreAccepted) {
  for (const QString& percent : {QStringLiteral("0"), QStringLiteral("100")}) {
    CEnterDialog dialog;
    QStringList messages;
    dialog.SetMessageHook([&messages](QWidget*, const QString& text) { messages << text; });
    ShowActive(dialog);
    dialog.PercentEdit()->setText(percent);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << percent.toStdString();
    EXPECT_EQ(dialog.Values().m_nPercent, percent.toUInt());
    EXPECT_FALSE(dialog.Values().m_bGmtMode);
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(EnterDialogTest, RefusedPercentKeepsTheDialogOpen) {
  ShowActive(m_dialog);
  for (const QString& percent : {QStringLiteral("101"), QStringLiteral(""), QStringLiteral("x")}) {
    m_messages.clear();
    Confirm(QStringLiteral("XXXX"), percent);  // the percent is checked before the airport
    EXPECT_TRUE(m_dialog.isVisible()) << percent.toStdString();
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_messages.size(), 1) << percent.toStdString();
    EXPECT_TRUE(m_messages.front().contains(QStringLiteral("от 0 до 100"))) << percent.toStdString();
    // The percent field has the keys, its text selected; the airport stays as typed.
    EXPECT_TRUE(FocusedWithAllSelected(m_dialog.PercentEdit()));
    EXPECT_EQ(m_dialog.CodeEdit()->text(), QStringLiteral("XXXX"));
  }
}

TEST_F(EnterDialogTest, UnknownAirportShowsTheMessageAndStaysOpen) {
  ShowActive(m_dialog);
  Confirm(QStringLiteral("xxxx"), QStringLiteral("50"));
  EXPECT_TRUE(m_dialog.isVisible());
  EXPECT_EQ(m_messages, QStringList{QStringLiteral("Введенный аэропорт не найден!")});
  EXPECT_TRUE(FocusedWithAllSelected(m_dialog.CodeEdit()));

  // The user corrects the code and confirms.
  m_messages.clear();
  TypeInto(m_dialog.CodeEdit(), QStringLiteral("uudd"));
  QTest::keyClick(m_dialog.CodeEdit(), Qt::Key_Return);
  EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
  EXPECT_EQ(m_dialog.Values().m_strCode, "UUDD");
  EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(EnterDialogTest, CancelClosesAtOnce) {
  ShowActive(m_dialog);
  Confirm(QStringLiteral("zzzz"), QStringLiteral(""));
  m_messages.clear();
  QTest::mouseClick(m_dialog.CancelButton(), Qt::LeftButton);
  EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(m_dialog.isVisible());
  EXPECT_TRUE(m_messages.isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
  // Off screen unless told otherwise, also when the test list is read at build time, outside
  // CTest's environment. Not on Windows: Qt's offscreen platform there has no fonts and never
  // activates a window, so the tests take the desktop (wine hands no QT_ variable to a program).
#ifndef _WIN32
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#else
  // Windows' own file dialog is no widget a test can answer: the tests get Qt's, with the same
  // options the program sets (the program itself keeps the native one).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  InstallCleanState();
  return RUN_ALL_TESTS();
}
