// The window program's platform on Qt's offscreen platform: modal windows are answered by a timer
// that finds them once they are open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/base/FileError.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"
#include "tests/support/TestFiles.h"
#include "ui/dialogs/EnterDialog.h"
#include "ui/dialogs/GmtTimeDialog.h"
#include "ui/platform/QtPlatform.h"

namespace {

// Runs act on the first modal window of type T that opens while the timer lives.
template <typename T>
class CModalAnswer {
 public:
  // Construct this before the call that opens the window. That call blocks in its own event loop,
  // where the timer keeps firing, so the callback runs inside the blocked call. The lambda holds
  // this, so the object has to stay in place until the call returns; its timer ends the connection
  // when it dies.
  explicit CModalAnswer(std::function<void(T*)> act) : m_fnAct(std::move(act)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      // The cast gives null both when no modal window is open and when the open one is of another
      // type. In either case the timer keeps polling and that window is left unanswered.
      if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
        // Stopping comes before the action, because the action may close the window or run a
        // nested event loop, and a further tick there would act a second time. One object
        // therefore answers one window; a second window needs a second object.
        m_timer.stop();
        m_bAnswered = true;
        m_fnAct(modal);
      }
    });
    m_timer.start(5);
  }
  // True once a window was found and answered.
  bool Answered() const { return m_bAnswered; }

 private:
  // Declared ahead of the timer, so it is destroyed after it and the timer cannot outlive the
  // function it calls.
  std::function<void(T*)> m_fnAct;
  QTimer m_timer;
  bool m_bAnswered = false;
};

// What a message box showed.
struct ShownBox {
  // Copies, not pointers into the box, since the checks run after the call that owned the box has
  // returned.
  QString m_strCaption;
  QString m_strText;
  // In the order the box lists them; a button that is not a standard one would appear as NoButton.
  QList<QMessageBox::StandardButton> m_buttons;
};

// Call it from the answering callback before pressing a button, while the box is still open.
ShownBox Describe(QMessageBox* box) {
  ShownBox shown{box->windowTitle(), box->text(), {}};
  for (QAbstractButton* button : box->buttons()) shown.m_buttons << box->standardButton(button);
  return shown;
}

TEST(QtPlatformMessages, ShowMessageHasTheCaptionTheTextAndOk) {
  CQtPlatform platform;
  ShownBox shown;
  CModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
    shown = Describe(box);
    box->button(QMessageBox::Ok)->click();
  });
  // Returns after the callback has clicked OK, so shown is already filled when the next lines read
  // it.
  platform.ShowMessage("Не выбран путь к папке AIRCRAFT");
  EXPECT_TRUE(answer.Answered());
  EXPECT_EQ(shown.m_strCaption, QStringLiteral("Orlenta"));
  EXPECT_EQ(shown.m_strText, QStringLiteral("Не выбран путь к папке AIRCRAFT"));
  EXPECT_EQ(shown.m_buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

TEST(QtPlatformMessages, AskYesNoGivesTheAnswer) {
  CQtPlatform platform;
  for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
    ShownBox shown;
    // A new object for each round, as one stops after its first window. The round with Yes expects
    // true, the round with No expects false.
    CModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
      shown = Describe(box);
      box->button(button)->click();
    });
    EXPECT_EQ(platform.AskYesNo("Вы хотите компилировать расписание?"), button == QMessageBox::Yes);
    EXPECT_EQ(shown.m_strCaption, QStringLiteral("Orlenta"));
    EXPECT_EQ(shown.m_strText, QStringLiteral("Вы хотите компилировать расписание?"));
    // Count and membership together pin the set to Yes and No without depending on the order in
    // which the box lists them.
    EXPECT_EQ(shown.m_buttons.size(), 2);
    EXPECT_TRUE(shown.m_buttons.contains(QMessageBox::Yes) && shown.m_buttons.contains(QMessageBox::No));
  }
}

// Enter gives the answer the caller names: Yes unless another loses nothing.
TEST(QtPlatformMessages, AskYesNoCancelTakesEnterAsTheAnswerNamed) {
  CQtPlatform platform;
  for (const YesNoCancel enter : {YesNoCancel::Yes, YesNoCancel::No, YesNoCancel::Cancel}) {
    // The key goes to the box, not to a certain button, so the box's default button decides. With
    // enter set to No, Return has to come back as No; a fixed default would fail two of the three
    // rounds.
    CModalAnswer<QMessageBox> answer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(platform.AskYesNoCancel("Файл изменен", enter), enter);
    EXPECT_TRUE(answer.Answered());
  }
}

TEST(QtPlatformMessages, TheCommonSystemReasonsAreShownInRussianAndTheOthersAsTheSystemSaysThem) {
  // The system reasons are built with strerror rather than written out, so they match whatever
  // wording the running system uses. Text around a known reason survives the translation: the
  // suffix " (injected fault)" is kept, and so is the quoted name 'plans.bak'. A null shown marks
  // a reason that has no translation.
  const struct {
    std::string reason;
    const char* shown;
  } cases[] = {
      {std::strerror(ENOENT), "нет такого файла или папки"},
      {std::strerror(EACCES), "доступ запрещён"},
      {std::strerror(ENOSPC), "на диске нет свободного места"},
      {std::strerror(EROFS), "файловая система доступна только для чтения"},
      {std::strerror(EEXIST), "файл уже существует"},
      {std::strerror(EISDIR), "это папка, а не файл"},
      {std::strerror(EMFILE), "открыто слишком много файлов"},
      {std::strerror(ENOTDIR), "часть пути - не папка"},
      {std::strerror(EINVAL), "недопустимое имя или значение"},
      {std::generic_category().message(ENOENT), "нет такого файла или папки"},
      {std::string(std::strerror(ENOSPC)) + " (injected fault)",
       "на диске нет свободного места (injected fault)"},
      {"'plans.bak' already exists", "файл 'plans.bak' уже существует"},
      // The program's own reasons for refusing a write.
      {REASON_WRITE_PROTECTED, "файл защищен от записи"},
      {REASON_FOLDER_WRITE_PROTECTED, "папка файла защищена от записи"},
      {REASON_NOT_A_PLAIN_FILE, "это не обычный файл"},
      {REASON_WRITER_BUSY,
       "этот файл сейчас записывает другая программа Orlenta; ничего не записано, повторите, когда она "
       "закончит"},
      {REASON_INVALID_NAME, "такого имени файла в этой системе быть не может"},
      {REASON_FILE_IN_USE, "файл открыт другой программой"},
      {std::strerror(EIO), nullptr},
      {"injected fault", nullptr},
  };
  for (const auto& c : cases) {
    // Translations are UTF-8 literals, while an untranslated reason is expected back unchanged,
    // decoded from the system's 8-bit encoding in which strerror delivers it.
    const QString expected = c.shown ? QString::fromUtf8(c.shown) : QString::fromLocal8Bit(c.reason);
    EXPECT_EQ(CQtPlatform::FileErrorReason(c.reason), expected) << c.reason;
  }
}

TEST(QtPlatformMessages, FileErrorNamesTheFileAndTheReason) {
  CQtPlatform platform;
  // The reason is given in English, so finding the Russian sentence in the text below shows that
  // FileErrorText passes it through the same translation as FileErrorReason.
  const CFileError error(FileOp::Write, "data/flightplans.txt", "No space left on device");
  const QString text = CQtPlatform::FileErrorText(error);
  EXPECT_TRUE(text.contains(QStringLiteral("data/flightplans.txt")));
  EXPECT_TRUE(text.contains(QStringLiteral("Причина: на диске нет свободного места"))) << text.toStdString();
  QString shownText;
  CModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
    shownText = box->text();
    // Closing without a particular button is enough here, because ReportFileError gives no answer
    // back.
    box->accept();
  });
  platform.ReportFileError(error);
  // Equality with the static text carries the checks on the file name and the reason over to the
  // box the user sees.
  EXPECT_EQ(shownText, text);
}

TEST(QtPlatformLegend, FormTextsReachTheHook) {
  CQtPlatform platform;
  platform.SetFormText(1009, "Аэропорт UUDD");  // no legend yet: nothing happens
  QList<QPair<int, QString>> texts;
  platform.SetFormTextHook([&texts](int id, const QString& text) { texts << qMakePair(id, text); });
  platform.SetFormText(1009, "Аэропорт UUDD");
  platform.SetFormText(1007,
                       "AI flight will only appear if \t\tthe traffic percent control is 5% or greater");
  // Two, not three: the text set before the hook was installed is dropped, not delivered late. The
  // assertion also guards the indexing that follows.
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], qMakePair(1009, QStringLiteral("Аэропорт UUDD")));
  EXPECT_EQ(texts[1].second,
            QStringLiteral("AI flight will only appear if \t\tthe traffic percent control is 5% or greater"));
}

TEST(QtPlatformProgress, DrivesTheBarAndScalesLargeRanges) {
  CQtPlatform platform;
  platform.ProgressSetRange(3);  // no bar yet: nothing happens
  platform.ProgressStepIt();
  QProgressBar bar;
  platform.SetProgressBar(&bar);
  // Two steps of 1 from position 0 give 2. The later step of 10 would reach 12 and is held at the
  // maximum of 5.
  platform.ProgressSetRange(5);
  platform.ProgressSetStep(1);
  platform.ProgressSetPos(0);
  platform.ProgressStepIt();
  platform.ProgressStepIt();
  EXPECT_EQ(bar.maximum(), 5);
  EXPECT_EQ(bar.value(), 2);
  platform.ProgressSetStep(10);
  platform.ProgressStepIt();  // does not pass the end
  EXPECT_EQ(bar.value(), 5);
  platform.ProgressSetPos(0);
  EXPECT_EQ(bar.value(), 0);

  // This range is far beyond the int that QProgressBar counts in, so the bar has to work on a
  // scaled range. Position 1000000000000 of 4000000000000 is a quarter, hence the ratio 0.25 with
  // a small tolerance for rounding to whole bar units.
  platform.ProgressSetRange(4000000000000ULL);
  platform.ProgressSetPos(1000000000000ULL);
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_GT(bar.maximum(), 0);
  EXPECT_NEAR(static_cast<double>(bar.value()) / bar.maximum(), 0.25, 0.001);
  // The end is compared exactly: rounding in the scaling must not leave the bar one unit short of
  // full.
  platform.ProgressSetPos(4000000000000ULL);
  EXPECT_EQ(bar.value(), bar.maximum());
}

TEST(QtPlatformCursor, WaitCursorIsBalanced) {
  {
    // The inner block exists for its closing brace: the platform is destroyed there, before the
    // last check looks at the cursor.
    CQtPlatform platform;
    platform.BeginWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    platform.EndWaitCursor();  // one too many restores nothing of anybody else's
    // Has no matching EndWaitCursor, so the wait cursor is still set when the platform is
    // destroyed and its destructor has to take it away.
    platform.BeginWaitCursor();
  }
  // A platform that goes away restores what it set.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ------------------------------------------------------------------ dialogs through the platform

TEST(QtPlatformDialogs, EnterDialogReturnsTheCheckedValues) {
  // The dialog refuses an airport that is not in this table and stays open. The answering object
  // has used up its one action by then, so without this entry the call below would not return.
  g_AirportTable.Insert("UUEE");
  CQtPlatform platform;
  EnterDialogValues values;
  // The code is typed in lower case and expected back as UUEE. The percent and the mode differ
  // from the dialog's opening values of 100 and local time, so a result that was not copied out
  // would show.
  CModalAnswer<CEnterDialog> answer([](CEnterDialog* dialog) {
    dialog->CodeEdit()->setText(QStringLiteral("uuee"));
    dialog->PercentEdit()->setText(QStringLiteral("40"));
    dialog->GmtButton()->setChecked(true);
    dialog->OkButton()->click();
  });
  ASSERT_TRUE(platform.RunEnterDialog(values));
  EXPECT_EQ(values.m_strCode, "UUEE");
  EXPECT_EQ(values.m_nPercent, 40u);
  EXPECT_TRUE(values.m_bGmtMode);

  EnterDialogValues cancelled;
  // The first answering object is still in scope, but its timer stopped after the first dialog, so
  // this one alone handles the second.
  CModalAnswer<CEnterDialog> cancel([](CEnterDialog* dialog) {
    dialog->CodeEdit()->setText(QStringLiteral("UUEE"));
    dialog->CancelButton()->click();
  });
  EXPECT_FALSE(platform.RunEnterDialog(cancelled));
  // UUDD is what the values held before the call; the UUEE typed before Cancel must not reach the
  // caller.
  EXPECT_EQ(cancelled.m_strCode, "UUDD");
}

TEST(QtPlatformDialogs, ZonePromptReturnsTheOffset) {
  CQtPlatform platform;
  QString prompt;
  CModalAnswer<CGmtTimeDialog> answer([&prompt](CGmtTimeDialog* dialog) {
    prompt = dialog->PromptLabel()->text();
    // The leading zero is accepted, and the text is read as decimal -5.
    dialog->OffsetEdit()->setText(QStringLiteral("-05"));
    dialog->OkButton()->click();
  });
  int offset = 0;
  ASSERT_TRUE(platform.RunGmtTimeDialog("UUDD", offset));
  EXPECT_EQ(offset, -5);
  EXPECT_TRUE(prompt.contains(QStringLiteral("UUDD")));

  CModalAnswer<CGmtTimeDialog> cancel([](CGmtTimeDialog* dialog) { dialog->reject(); });
  // Differs from both 0 and the earlier -5, so any write to the offset on Cancel would be noticed.
  offset = 7;
  EXPECT_FALSE(platform.RunGmtTimeDialog("UUDD", offset));
  EXPECT_EQ(offset, 7);
}

TEST(QtPlatformDialogs, SaveDialogTakesTxtAndNeverAsksToOverwrite) {
  CTempDir dir;
  // The file has to exist beforehand: otherwise there would be nothing to overwrite, and the
  // canonical paths compared at the end would both be empty and equal.
  WriteFileBytes("plans.txt", "old");
  CQtPlatform platform;
  bool bNoConfirm = false;
  QString suffix;
  QStringList filters;
  CModalAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
    bNoConfirm = dialog->testOption(QFileDialog::DontConfirmOverwrite);
    suffix = dialog->defaultSuffix();
    filters = dialog->nameFilters();
    // A dialog that would ask before overwriting is refused rather than left waiting.
    if (!bNoConfirm) {
      dialog->reject();
      return;
    }
    dialog->selectFile(QStringLiteral("plans.txt"));
    // QFileDialog declares its accept as protected, while the one in QDialog is public. The call
    // through the base is virtual, so the file dialog's own version still runs with its checks and
    // its suffix handling.
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string path;
  ASSERT_TRUE(platform.ChooseSaveFile("Сохранить расписание", "flightplans.txt", path));
  EXPECT_TRUE(bNoConfirm);
  EXPECT_EQ(suffix, QStringLiteral("txt"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("Traffic Files (*.txt)")});
  // Canonical paths resolve relative names and symbolic links, so a temporary folder reached
  // through a link still compares equal.
  EXPECT_EQ(QFileInfo(QFile::decodeName(path.c_str())).canonicalFilePath(),
            QFileInfo(QStringLiteral("plans.txt")).canonicalFilePath());
}

TEST(QtPlatformDialogs, OpenDialogShowsTheInitialNameAndAddsTheSuffix) {
  CTempDir dir;
  CQtPlatform platform;
  QString initial;
  CModalAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
    // value(0) gives an empty string for an empty list, so a dialog without an initial name fails
    // the check below instead of indexing past the end.
    initial = dialog->selectedFiles().value(0);
    dialog->selectFile(QStringLiteral("newplans"));
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string path = "unchanged";
  ASSERT_TRUE(platform.ChooseOpenFile("flightplans.txt", path));
  EXPECT_TRUE(initial.endsWith(QStringLiteral("flightplans.txt")));
  // The chosen file need not exist; a name without extension gets .txt.
  EXPECT_TRUE(QDir::isAbsolutePath(QFile::decodeName(path.c_str())));
  // The ending is compared, not the canonical path, because newplans.txt does not exist and would
  // have none.
  EXPECT_TRUE(QString::fromStdString(path).endsWith(QStringLiteral("newplans.txt")));

  CModalAnswer<QFileDialog> cancel([](QFileDialog* dialog) { dialog->reject(); });
  // Refilled because the accepted dialog above has overwritten it; a cancelled dialog must leave
  // the caller's text as it was.
  path = "unchanged";
  EXPECT_FALSE(platform.ChooseOpenFile("flightplans.txt", path));
  EXPECT_EQ(path, "unchanged");
}

TEST(QtPlatformDialogs, FolderChooserHasTheTitleAndKeepsThePathOnCancel) {
  CTempDir dir;
  QDir().mkdir(QStringLiteral("Aircraft"));
  const QString aircraft = QDir::current().absoluteFilePath(QStringLiteral("Aircraft"));
  CQtPlatform platform;
  QString title;
  CModalAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    // The dialog is first placed in the parent folder, so that Aircraft is an entry to select
    // there and not the folder being shown.
    dialog->setDirectory(QDir::current());
    dialog->selectFile(aircraft);
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string path = "before";
  ASSERT_TRUE(platform.ChooseFolder("Выберите папку AIRCRAFT в каталоге FS2002", path));
  EXPECT_EQ(title, QStringLiteral("Выберите папку AIRCRAFT в каталоге FS2002"));
  EXPECT_EQ(QFileInfo(QFile::decodeName(path.c_str())).canonicalFilePath(),
            QFileInfo(aircraft).canonicalFilePath());

  CModalAnswer<QFileDialog> cancel([](QFileDialog* dialog) { dialog->reject(); });
  path = "before";
  EXPECT_FALSE(platform.ChooseFolder("Выберите папку AIRCRAFT в каталоге FS2002", path));
  EXPECT_EQ(path, "before");
}

TEST(QtPlatformDialogs, AFolderChooserNeverMovesWhereTheFileDialogsOpenOrRelativePathsLead) {
  CTempDir dir;
  QDir().mkpath(QStringLiteral("FS2002/Aircraft"));
  // Taken before the dialog opens. Relative names such as flightplans.txt resolve against the
  // process's working directory, so a folder chooser that moved it would redirect later loads and
  // saves.
  const QString start = QDir::currentPath();
  const QString aircraft = QDir::current().absoluteFilePath(QStringLiteral("FS2002/Aircraft"));
  CQtPlatform platform;
  // The user browses from the top of the file system to the simulator's folder.
  CModalAnswer<QFileDialog> pick([&](QFileDialog* dialog) {
    dialog->setDirectory(QDir::rootPath());
    dialog->selectFile(aircraft);
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string folder;
  ASSERT_TRUE(platform.ChooseFolder("Выберите папку AIRCRAFT в каталоге FS2002", folder));
  EXPECT_EQ(QDir::currentPath(), start);

  // Load and Save then open in the working directory with the relative default name, and the
  // file chosen there is the working directory's.
  for (bool save : {false, true}) {
    // Puts the round into failure messages: false is the open dialog, true the save dialog.
    SCOPED_TRACE(save);
    QString shownFolder, shownFile;
    // Nothing is selected here. The dialog is accepted as it opened, so the returned path shows
    // which folder and name the platform proposed.
    CModalAnswer<QFileDialog> accept([&](QFileDialog* dialog) {
      shownFolder = dialog->directory().absolutePath();
      shownFile = dialog->selectedFiles().value(0);
      static_cast<QDialog*>(dialog)->accept();
    });
    std::string path;
    ASSERT_TRUE(save ? platform.ChooseSaveFile("Сохранить расписание", "flightplans.txt", path)
                     : platform.ChooseOpenFile("flightplans.txt", path));
    EXPECT_EQ(shownFolder, start);
    EXPECT_EQ(shownFile, QDir(start).absoluteFilePath(QStringLiteral("flightplans.txt")));
    // The dialog reports its file with forward slashes, while the returned path uses the system's
    // separators. The two differ on Windows and are the same elsewhere.
    EXPECT_EQ(QFile::decodeName(path.c_str()),
              QDir::toNativeSeparators(QDir(start).absoluteFilePath("flightplans.txt")));
    EXPECT_EQ(QDir::currentPath(), start);
  }
}

// ------------------------------------------------------------------ outside programs, help page

#ifndef Q_OS_WIN
// Writes an executable shell script.
void WriteScript(const QString& name, const std::string& body) {
  WriteFileBytes(name.toStdString(), "#!/bin/sh\n" + body);
  // Adds execute permission to the bits the file already has; without it the system refuses to
  // start the script. The name is relative, so a CTempDir should be alive, or the script lands in
  // the real working directory.
  QFile::setPermissions(name, QFile::permissions(name) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

TEST(QtPlatformPrograms, StartsFromTheWorkingFolderAndWaitsForTheEnd) {
  CTempDir dir;
  // The marker is written only after a pause, so it exists afterwards only if the call waited.
  WriteScript(QStringLiteral("stand-in"), "sleep 1\npwd > marker\n");
  CQtPlatform platform;
  // The bare name has to be found in the working folder, where the script was just written.
  ASSERT_TRUE(platform.RunProgramAndWait("stand-in"));
  const std::string marker = ReadFileBytes("marker");
  ASSERT_FALSE(marker.empty());
  // The output of pwd ends in a newline, which trimmed() removes; canonical paths even out a
  // temporary folder reached through a link.
  EXPECT_EQ(QFileInfo(QString::fromStdString(marker).trimmed()).canonicalFilePath(),
            QDir::current().canonicalPath());
}

TEST(QtPlatformPrograms, MissingProgramCannotBeStarted) {
  CTempDir dir;
  CQtPlatform platform;
  // The temporary folder is empty, so a tool name the program really uses fails just like an
  // invented one.
  EXPECT_FALSE(platform.RunProgramAndWait("TCompiler.exe"));
  EXPECT_FALSE(platform.RunProgramAndWait("no-such-tool-of-orlenta"));
  ProgramLaunch launch;
  EXPECT_FALSE(ResolveProgramLaunch(QStringLiteral("no-such-tool-of-orlenta"), QDir::currentPath(), launch));
}

TEST(QtPlatformPrograms, WindowsToolRunsThroughWineWhenThereIsWine) {
  CTempDir dir;
  WriteScript(QStringLiteral("TCompiler.exe"), "echo ran > marker\n");
  ProgramLaunch launch;
  ASSERT_TRUE(ResolveProgramLaunch(QStringLiteral("TCompiler.exe"), QDir::currentPath(), launch));
  // Looks for wine in PATH and gives an empty string when there is none; the result picks the
  // branch that applies to this machine.
  const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
  const QString tool = QDir::current().absoluteFilePath(QStringLiteral("TCompiler.exe"));
  if (wine.isEmpty()) {
    EXPECT_EQ(launch.m_strProgram, tool);
    EXPECT_TRUE(launch.m_arguments.isEmpty());
    // Without wine the stand-in starts as it is.
    CQtPlatform platform;
    EXPECT_TRUE(platform.RunProgramAndWait("TCompiler.exe"));
    EXPECT_EQ(ReadFileBytes("marker"), "ran\n");
  } else {
    EXPECT_EQ(launch.m_strProgram, wine);
    EXPECT_EQ(launch.m_arguments, QStringList{tool});
  }
}

TEST(QtPlatformPrograms, FileThatCannotRunIsNotStarted) {
  CTempDir dir;
  // Content that a shell could run, but written without execute permission, so the permission is
  // what stops it.
  WriteFileBytes("not-executable", "#!/bin/sh\necho hi\n");
  CQtPlatform platform;
  EXPECT_FALSE(platform.RunProgramAndWait("not-executable"));
}

// A run says how it ended: the exit status, or where the program was looked for and why it did not
// start; while it runs a modal window says so, and its button stops the program.
TEST(QtPlatformPrograms, ARunTellsItsEndAndTheRunningWindowStopsIt) {
  CTempDir dir;
  CQtPlatform platform;
  WriteScript(QStringLiteral("fails"), "exit 3\n");
  const ProgramRun failed = platform.RunProgram("fails", "ИНСТРУМЕНТ");
  // A non-zero status still counts as Finished. The outcome tells whether the program ran to its
  // end, and success is read from the exit code.
  EXPECT_EQ(failed.m_outcome, ProgramRun::Finished);
  EXPECT_EQ(failed.m_nExitCode, 3);

  const ProgramRun missing = platform.RunProgram("no-such-tool-of-orlenta", "ИНСТРУМЕНТ");
  EXPECT_EQ(missing.m_outcome, ProgramRun::NotStarted);
  EXPECT_NE(missing.m_strProgram.find("no-such-tool-of-orlenta"), std::string::npos);
  EXPECT_NE(missing.m_strReason.find("PATH"), std::string::npos) << missing.m_strReason;

  WriteFileBytes("not-executable", "#!/bin/sh\necho hi\n");
  const ProgramRun refused = platform.RunProgram("not-executable", "ИНСТРУМЕНТ");
  EXPECT_EQ(refused.m_outcome, ProgramRun::NotStarted);
  EXPECT_FALSE(refused.m_strReason.empty());

  // exec replaces the shell with sleep, so stopping the started process ends the sleep itself and
  // leaves no child running on.
  WriteScript(QStringLiteral("slow"), "exec sleep 30\n");
  QString shown;
  // Fires inside RunProgram's event loop, 300 ms after it is set. If the window is not up by then
  // nothing is clicked, and the script ends by itself after 30 seconds, so the checks fail and the
  // test does not hang.
  QTimer::singleShot(300, [&] {
    QProgressDialog* running = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      // Hidden progress dialogs may also be among the top-level widgets, so visibility is part of
      // the test.
      if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
        running = dialog;
    }
    if (!running) return;
    shown = running->labelText();
    if (auto* stop = running->findChild<QPushButton*>()) {
      shown += QStringLiteral(" / ") + stop->text();
      stop->click();
    }
  });
  QElapsedTimer clock;
  clock.start();
  const ProgramRun stopped = platform.RunProgram("slow", "ИНСТРУМЕНТ");
  EXPECT_EQ(stopped.m_outcome, ProgramRun::Stopped);
  // Well under the script's 30 seconds, which shows that the program was ended early and not
  // waited out.
  EXPECT_LT(clock.elapsed(), 20000);
  // The second argument of RunProgram is the name shown to the user, with the program itself in
  // brackets. The ampersand marks the button's keyboard shortcut and is part of its text.
  EXPECT_EQ(shown, QStringLiteral("Работает ИНСТРУМЕНТ (slow)... / &Остановить"));
}
#endif

#ifdef ORLENTA_STAND_IN_TOOL
// The real starting of programs, with every question answered Yes and the messages kept.
class CYesPlatform : public CQtPlatform {
 public:
  std::vector<std::string> m_questions;  // every Yes/No question asked
  std::vector<std::string> m_messages;   // every message shown

  // Recording and agreeing without a window lets the view go straight on to start the tool;
  // starting programs is not overridden, so real processes run.
  bool AskYesNo(const std::string& text, bool = true) override {
    m_questions.push_back(text);
    return true;
  }
  void ShowMessage(const std::string& text) override { m_messages.push_back(text); }
};

// The decompile and compile commands start the traffic tools, Windows programs, by their names
// from the working folder, with no argument, in that folder, and wait until they have ended: on
// Windows directly, elsewhere through wine. The stand-in writes its log only after a pause.
TEST(QtPlatformPrograms, TrafficToolsStartWithoutArgumentsInTheWorkingFolderAndAreWaitedFor) {
#ifndef Q_OS_WIN
  // A wine prefix of the build folder's own, never the user's.
  qputenv("WINEPREFIX", ORLENTA_STAND_IN_WINEPREFIX);
  // Environment variables are inherited by started programs, so these are set before the first
  // tool runs. This one silences wine's diagnostic output.
  qputenv("WINEDEBUG", "-all");
  // Disables these two libraries, so that wine does not stop to offer installing its .NET and HTML
  // components when it sets up a new prefix.
  qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");
#endif
  CTempDir dir;
  for (const char* tool : {"TCompiler.exe", "TDecompiler.exe"}) {
    // The same program under both names; it logs the name it was started by, which tells the two
    // commands apart.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORLENTA_STAND_IN_TOOL), QString::fromLatin1(tool)));
  }
  CYesPlatform platform;
  COrlentaView view(platform);
  view.RunDecompiler();
  view.RunCompiler();
  EXPECT_EQ(platform.m_questions, (std::vector<std::string>{"Вы хотите декомпилировать расписание?",
                                                            "Вы хотите компилировать расписание?"}));
  // Each says how it ended.
  EXPECT_EQ(platform.m_messages,
            (std::vector<std::string>{"ДЕКОМПИЛЯТОР закончил работу (код завершения 0).",
                                      "КОМПИЛЯТОР закончил работу (код завершения 0)."}));
  // The folder as the tool sees it; under wine the Linux root is drive Z:.
  std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
#ifndef Q_OS_WIN
  // For example, /tmp/x becomes \tmp\x here and Z:\tmp\x on the next line.
  std::replace(folder.begin(), folder.end(), '/', '\\');
  folder = "Z:" + folder;
#endif
  EXPECT_TRUE(
      BytesEqual("tool=TDecompiler.exe\nfolder=" + folder + "\ntool=TCompiler.exe\nfolder=" + folder + "\n",
                 ReadFileBytes("stand-in.log")));
}
#endif

// Receives the URLs the desktop would open.
class CUrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> m_urls;  // every URL asked for

 public slots:
  // Has to be a slot taking a QUrl, because QDesktopServices calls it by the name given as text
  // when the handler is set.
  void Catch(const QUrl& url) { m_urls << url; }
};

TEST(QtPlatformHelp, OpensTheHelpPageByItsAbsolutePath) {
  CTempDir dir;
  std::filesystem::create_directory("help");
  WriteFileBytes("help/index.html", "<html></html>");
  CUrlCatcher catcher;
  // The handler applies to the whole process, so until it is removed any file URL opened through
  // QDesktopServices goes to the catcher and no real viewer starts.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Catch");
  CQtPlatform platform;
  platform.OpenDocument("help/index.html");
  // Removed before the assertion, which may leave the test early; otherwise the registration would
  // remain after the catcher is destroyed.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.m_urls.size(), 1);
  EXPECT_EQ(catcher.m_urls.front(),
            QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("help/index.html"))));
}

// Without a browser to start the page opens in the program's own window; a page that is not there
// is reported.
class CNoBrowserPlatform : public CQtPlatform {
 public:
  std::vector<std::string> m_messages;
  void ShowMessage(const std::string& text) override { m_messages.push_back(text); }

 protected:
  // Reports that no viewer could be started, which sends OpenDocument to its fallback whatever
  // browsers the machine has.
  bool LaunchViewer(const QUrl&) override { return false; }
};

TEST(QtPlatformHelp, WithoutABrowserTheProgramShowsThePageAndSaysWhenItIsMissing) {
  CTempDir dir;
  std::filesystem::create_directory("help");
  WriteFileBytes("help/index.html", "<html><body><h1>Orlenta</h1><p>Help page</p></body></html>");
  CNoBrowserPlatform platform;
  platform.OpenDocument("help/index.html");
  ASSERT_NE(platform.HelpWindow(), nullptr);
  EXPECT_TRUE(platform.HelpWindow()->isVisible());
  // The plain text has no tags, so this shows that the page was loaded and rendered as HTML.
  EXPECT_TRUE(platform.HelpWindow()->toPlainText().contains(QStringLiteral("Help page")));
  EXPECT_TRUE(platform.m_messages.empty());
  platform.OpenDocument("help/missing.html");
  // The existing page produced no message, so the single one here belongs to the missing page and
  // has to name it.
  ASSERT_EQ(platform.m_messages.size(), 1u);
  EXPECT_NE(platform.m_messages[0].find("Страница справки не найдена"), std::string::npos);
  EXPECT_NE(platform.m_messages[0].find("missing.html"), std::string::npos);
}

}  // namespace

#include "QtPlatformTest.moc"
