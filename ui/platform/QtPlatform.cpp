/*
 * Serves callers that speak in std::string and plain values by showing Qt dialogs, driving a
 * progress bar and running other programs. Text comes in as UTF-8, while paths go through their
 * own pair of conversions at the border, so the two must not be mixed. Dialogs take their parent
 * from one place, which prefers a modal window already open. The working directory is recorded at
 * construction and put back after a file or folder dialog, since relative names are resolved
 * against it. Progress range, step and position are kept here and only mirrored to the bar, so
 * they may be set before a bar is attached.
 */
#include "ui/platform/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <climits>

#include "core/base/FileError.h"
#include "core/base/NativePath.h"
#include "ui/dialogs/EnterDialog.h"
#include "ui/dialogs/GmtTimeDialog.h"

namespace {
// The filter of every traffic-file dialog.
const char* const TRAFFIC_FILE_FILTER = "Traffic Files (*.txt)";

}  // namespace

// Turns a path in the program's own byte form into Qt text, for display and for Qt's file classes.
// QStringToPath goes the other way; change the two together, or a path chosen in a dialog would no
// longer name the same file when it comes back.
QString PathToQString(const std::string& path) {
#ifdef Q_OS_WIN
  // fromStdString decodes UTF-8, so this branch relies on PathText delivering UTF-8.
  return QString::fromStdString(PathText(path));
#else
  // File names here are bytes in the system's file name encoding, which decodeName undoes, so they
  // are not simply read as UTF-8 text.
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

std::string QStringToPath(const QString& path) {
#ifdef Q_OS_WIN
  // Qt writes paths with forward slashes; the separators are changed before the conversion so that
  // the rest of the program gets backslashes.
  return PathFromUnicode(QDir::toNativeSeparators(path).toStdString());
#else
  return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
#endif
}

namespace {

// The report of a failed file operation, one sentence for each operation: %1 the file, %2 the reason.
QString FileErrorSentence(FileOp op) {
  // There is no default label, so a compiler can warn when FileOp gains an operation without a
  // sentence. A value outside the cases still gets the general sentence after the switch.
  switch (op) {
    case FileOp::Open:
      return QCoreApplication::translate("QtPlatform", "Не удалось открыть файл \"%1\".\nПричина: %2");
    case FileOp::Create:
      return QCoreApplication::translate("QtPlatform", "Не удалось создать файл \"%1\".\nПричина: %2");
    case FileOp::Read:
      return QCoreApplication::translate("QtPlatform", "Не удалось прочитать файл \"%1\".\nПричина: %2");
    case FileOp::Write:
      return QCoreApplication::translate("QtPlatform", "Не удалось записать файл \"%1\".\nПричина: %2");
    case FileOp::Delete:
      return QCoreApplication::translate("QtPlatform", "Не удалось удалить файл \"%1\".\nПричина: %2");
    case FileOp::Replace:
      return QCoreApplication::translate("QtPlatform", "Не удалось заменить файл \"%1\".\nПричина: %2");
    case FileOp::Close:
      return QCoreApplication::translate("QtPlatform", "Не удалось закрыть файл \"%1\".\nПричина: %2");
    case FileOp::Sync:
      return QCoreApplication::translate("QtPlatform",
                                         "Не удалось сохранить на диск файл \"%1\".\nПричина: %2");
    case FileOp::Lock:
      return QCoreApplication::translate("QtPlatform", "Не удалось заблокировать файл \"%1\".\nПричина: %2");
  }
  return QCoreApplication::translate("QtPlatform", "Не удалось использовать файл \"%1\".\nПричина: %2");
}

// The file in the working directory when it exists there as a file.
QString InWorkingDirectory(const QString& name, const QString& workingDirectory) {
  // An absolute name makes QFileInfo disregard the directory, so a full path is tested as it
  // stands.
  const QFileInfo info(QDir(workingDirectory), name);
  // A folder of that name does not count and gives the empty string, which the caller takes as not
  // found. Permission to execute is not tested here; the lack of it shows when the process is
  // started.
  return info.isFile() ? info.absoluteFilePath() : QString();
}
}  // namespace

// Fills launch and returns true when there is something to start; on false launch is left
// untouched. A file in the working directory wins over one of the same name on the PATH.
bool ResolveProgramLaunch(const QString& name, const QString& workingDirectory, ProgramLaunch& launch) {
  QString found = InWorkingDirectory(name, workingDirectory);
  if (found.isEmpty()) found = QStandardPaths::findExecutable(name);
#ifndef Q_OS_WIN
  // Outside Windows an .exe goes through wine where wine is installed: tool.exe found as
  // /work/tool.exe gives wine's path as the program and /work/tool.exe as its one argument.
  // Without wine the code falls through and the found file is started directly.
  if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (!wine.isEmpty()) {
      // wine takes the tool by path; one that is not found anywhere cannot be started.
      if (found.isEmpty()) return false;
      launch.m_strProgram = wine;
      launch.m_arguments = QStringList{found};
      return true;
    }
  }
#endif
  if (found.isEmpty()) return false;
  launch.m_strProgram = found;
  // RunProgram tells a wine launch from a direct one by whether there are arguments, so a launch
  // object used before must lose its old ones.
  launch.m_arguments.clear();
  return true;
}

// The directory current at this moment is the one restored after dialogs and used to resolve
// relative names, so the process must already be in its working folder when the object is made.
CQtPlatform::CQtPlatform() : m_strWorkingDirectory(QDir::currentPath()) {}

// System file dialogs can change the process's current directory. This puts it back, and must run
// after the dialog closes whether the user accepted or cancelled.
void CQtPlatform::KeepWorkingDirectory() const {
  if (QDir::currentPath() != m_strWorkingDirectory) QDir::setCurrent(m_strWorkingDirectory);
}

// Takes back the wait cursors still pushed, so the application does not keep an hourglass. The
// help window has no parent that would delete it, so it is deleted here, which needs the
// QApplication to be still alive.
CQtPlatform::~CQtPlatform() {
  while (m_nWaitCursors > 0) EndWaitCursor();
  delete m_pHelpWindow;
}

void CQtPlatform::SetOwnerWindow(QWidget* owner) {
  m_pOwner = owner;
}

void CQtPlatform::SetFormTextHook(FormTextHook hook) {
  m_fnFormText = std::move(hook);
}

void CQtPlatform::SetProgressBar(QProgressBar* bar) {
  m_pProgress = bar;
  // The bar shows the current range and position at once, even if they were set before it was
  // attached. A null bar ends the display while counting goes on.
  UpdateProgressBar();
}

// An open modal dialog comes first: it blocks the main window, so a box parented to that window
// could land behind the dialog. The result can be null, and the dialog then has no parent.
QWidget* CQtPlatform::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (m_pOwner) return m_pOwner;
  return QApplication::activeWindow();
}

void CQtPlatform::ShowMessage(const std::string& text) {
  ShowOrlentaMessage(Owner(), QString::fromStdString(text));
}

bool CQtPlatform::AskYesNo(const std::string& text, bool enterYes) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(ORLENTA_MESSAGE_CAPTION),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, Owner());
  // Enter gives the answer the caller chose, but Escape or closing the box means No, so dismissing
  // the question never confirms it.
  box.setDefaultButton(enterYes ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtPlatform", "&Да"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtPlatform", "&Нет"));
  return box.exec() == QMessageBox::Yes;
}

YesNoCancel CQtPlatform::AskSaveChanges(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(ORLENTA_MESSAGE_CAPTION),
                  QString::fromStdString(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Owner());
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  box.button(QMessageBox::Save)->setText(QCoreApplication::translate("QtPlatform", "&Сохранить"));
  box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("QtPlatform", "&Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtPlatform", "Отмена"));
  // Save maps to Yes and Discard to No. Anything else, including a closed box, is Cancel, so
  // changes are not dropped by dismissing the question.
  switch (box.exec()) {
    case QMessageBox::Save:
      return YesNoCancel::Yes;
    case QMessageBox::Discard:
      return YesNoCancel::No;
    default:
      return YesNoCancel::Cancel;
  }
}

YesNoCancel CQtPlatform::AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(ORLENTA_MESSAGE_CAPTION),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  Owner());
  box.setDefaultButton(enterAnswer == YesNoCancel::Yes  ? QMessageBox::Yes
                       : enterAnswer == YesNoCancel::No ? QMessageBox::No
                                                        : QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  // The program's answers are Russian whether or not Qt's own translation is installed.
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtPlatform", "&Да"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtPlatform", "&Нет"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("QtPlatform", "Отмена"));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return YesNoCancel::Yes;
    case QMessageBox::No:
      return YesNoCancel::No;
    default:
      return YesNoCancel::Cancel;
  }
}

// Translates a reason in three attempts: the known words, a name already taken, then the raw text.
// Translated words are UTF-8 but the remainder is in the system's 8-bit encoding, hence the two
// different decoders.
QString CQtPlatform::FileErrorReason(const std::string& reason) {
  // What follows the known words (such as a note of a test's fault) is kept, in the system's 8-bit
  // text.
  std::string text, rest;
  if (KnownReasonText(reason, text, rest)) return QString::fromStdString(text) + QString::fromLocal8Bit(rest);
  // The rename's own wording of a name already taken.
  const std::string taken = " already exists";
  // The strict size test requires a name before the ending. For "a.txt already exists", 20
  // characters less the ending's 15 leaves the 5 of "a.txt"; the bare ending alone falls through
  // to the last return.
  if (reason.size() > taken.size() && reason.compare(reason.size() - taken.size(), taken.size(), taken) == 0)
    return QCoreApplication::translate("QtPlatform", "файл %1 уже существует")
        .arg(QString::fromLocal8Bit(reason.substr(0, reason.size() - taken.size())));
  return QString::fromLocal8Bit(reason);
}

QString CQtPlatform::FileErrorText(const CFileError& error) {
  // Both values go into one arg call, which fills the places in a single pass. With two chained
  // calls a file named "50%2.txt" would have its own %2 replaced by the reason.
  return FileErrorSentence(error.Op()).arg(PathToQString(error.Path()), FileErrorReason(error.Reason()));
}

void CQtPlatform::ReportFileError(const CFileError& error) {
  ShowOrlentaMessage(Owner(), FileErrorText(error));
}

// path is both the starting folder and the result; it changes only when a folder was chosen.
bool CQtPlatform::ChooseFolder(const std::string& title, std::string& path) {
  // Opens at the folder given (the current AIRCRAFT folder) where it exists, else the working
  // folder; the dialog's name field takes a typed path.
  const QFileInfo current(QDir(m_strWorkingDirectory), path.empty() ? QString() : PathToQString(path));
  // The empty test is needed as well as isDir. A relative path is resolved against the recorded
  // working directory, not the process's current one.
  const QString start = !path.empty() && current.isDir() ? current.absoluteFilePath() : m_strWorkingDirectory;
  const QString chosen = QFileDialog::getExistingDirectory(Owner(), QString::fromStdString(title), start,
                                                           QFileDialog::ShowDirsOnly);
  KeepWorkingDirectory();
  if (chosen.isEmpty()) return false;
  path = QStringToPath(chosen);
  return true;
}

// Shared by opening and saving, which differ in accept mode, title and the overwrite option. path
// is written only on success.
bool CQtPlatform::ChooseTrafficFile(bool bSave, const QString& title, const std::string& initialName,
                                    std::string& path) {
  // The dialog opens where the initial name lies, a relative one in the working directory: left
  // to itself it would open in the last folder any file dialog showed (after the folder chooser,
  // the top of the file system) and the relative name would point there.
  const QFileInfo initial(QDir(m_strWorkingDirectory),
                          initialName.empty() ? QString() : PathToQString(initialName));
  const QString folder = initialName.empty() ? m_strWorkingDirectory : initial.absolutePath();
  QFileDialog dialog(Owner(), title, folder, QString::fromLatin1(TRAFFIC_FILE_FILTER));
  dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The chosen file need not exist, and saving over one asks nothing.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (bSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A name typed without an extension gets one: "monday" comes back as "monday.txt".
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (!initialName.empty()) dialog.selectFile(initial.absoluteFilePath());
  const int nResult = dialog.exec();
  // Runs before the result is looked at, so a cancelled dialog restores the directory too.
  KeepWorkingDirectory();
  if (nResult != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return false;
  // The result is absolute, so it stays valid whatever the current directory is later.
  path = QStringToPath(QFileInfo(files.front()).absoluteFilePath());
  return true;
}

bool CQtPlatform::ChooseOpenFile(const std::string& initialName, std::string& path) {
  return ChooseTrafficFile(false, QCoreApplication::translate("QtPlatform", "Открыть"), initialName, path);
}

bool CQtPlatform::ChooseSaveFile(const std::string& title, const std::string& initialName,
                                 std::string& path) {
  return ChooseTrafficFile(true, QString::fromStdString(title), initialName, path);
}

// The caller's values serve as the dialog's starting contents and are replaced only on acceptance;
// a cancelled dialog also leaves the stored settings alone.
bool CQtPlatform::RunEnterDialog(EnterDialogValues& values) {
  CEnterDialog dialog(values, Owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  // Remembered for the next run as well.
  QSettings remembered;
  remembered.setValue(QLatin1String(ENTER_AIRPORT_SETTING), QString::fromStdString(values.m_strCode));
  remembered.setValue(QLatin1String(ENTER_PERCENT_SETTING), values.m_nPercent);
  remembered.setValue(QLatin1String(ENTER_GMT_SETTING), values.m_bGmtMode);
  return true;
}

// The values passed in are the defaults for settings not yet stored, so a first run gets them
// back, with the percentage limited to 100. The keys must match those RunEnterDialog writes.
EnterDialogValues RememberedEnterValues(EnterDialogValues values) {
  const QSettings remembered;
  values.m_strCode =
      remembered.value(QLatin1String(ENTER_AIRPORT_SETTING), QString::fromStdString(values.m_strCode))
          .toString()
          .toStdString();
  // Settings can be edited outside the program, so the percentage is forced into 0 to 100: a
  // stored 150 becomes 100, and text that is not a number reads as 0.
  values.m_nPercent =
      qBound(0u, remembered.value(QLatin1String(ENTER_PERCENT_SETTING), values.m_nPercent).toUInt(), 100u);
  values.m_bGmtMode = remembered.value(QLatin1String(ENTER_GMT_SETTING), values.m_bGmtMode).toBool();
  return values;
}

bool CQtPlatform::RunGmtTimeDialog(const std::string& code, int& offset) {
  CGmtTimeDialog dialog(code, Owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  offset = dialog.Offset();
  return true;
}

void CQtPlatform::SetFormText(int id, const std::string& text) {
  // Without a hook the text is dropped.
  if (m_fnFormText) m_fnFormText(id, QString::fromStdString(text));
}

void CQtPlatform::ProgressSetRange(unsigned long long upper) {
  m_nProgressUpper = upper;
  // Keeps the position at or below the upper end when the range shrinks; ProgressStepIt subtracts
  // the two as unsigned values and relies on this.
  if (m_nProgressPos > m_nProgressUpper) m_nProgressPos = m_nProgressUpper;
  UpdateProgressBar();
}

void CQtPlatform::ProgressSetStep(int step) {
  m_nProgressStep = step;
}

void CQtPlatform::ProgressStepIt() {
  // A step never leaves the range: below 0 stays at 0, past the end stays at the end.
  if (m_nProgressStep < 0) {
    // Widened before the sign is changed, because the negative of the smallest int does not fit in
    // an int.
    const auto back = static_cast<unsigned long long>(-static_cast<long long>(m_nProgressStep));
    // Compared before subtracting, since an unsigned position would wrap round below zero: at 4 a
    // step of -10 gives 0.
    m_nProgressPos = back > m_nProgressPos ? 0 : m_nProgressPos - back;
  } else {
    const auto ahead = static_cast<unsigned long long>(m_nProgressStep);
    // Compares with the room left rather than with the sum, which could overflow: with the end at
    // 100 and the position at 95, a step of 10 exceeds the remaining 5 and gives 100.
    m_nProgressPos = ahead > m_nProgressUpper - m_nProgressPos ? m_nProgressUpper : m_nProgressPos + ahead;
  }
  UpdateProgressBar();
}

void CQtPlatform::ProgressSetPos(unsigned long long pos) {
  m_nProgressPos = pos > m_nProgressUpper ? m_nProgressUpper : pos;
  UpdateProgressBar();
}

void CQtPlatform::UpdateProgressBar() {
  if (!m_pProgress) return;
  // The bar counts in int; a larger range is shown on a scale of a million.
  constexpr unsigned long long kScaledMaximum = 1000000;
  // Ranges up to INT_MAX are passed on exactly. An upper end of 0 gives the range 0 to 0, which Qt
  // shows as a busy bar without a percentage.
  if (m_nProgressUpper <= static_cast<unsigned long long>(INT_MAX)) {
    m_pProgress->setRange(0, static_cast<int>(m_nProgressUpper));
    m_pProgress->setValue(static_cast<int>(m_nProgressPos));
  } else {
    // Dividing first in floating point avoids the overflow that position times a million could
    // cause in integers. Position 1,000,000,000 of 4,000,000,000 is a share of 0.25, shown as
    // 250,000.
    const long double share =
        static_cast<long double>(m_nProgressPos) / static_cast<long double>(m_nProgressUpper);
    m_pProgress->setRange(0, static_cast<int>(kScaledMaximum));
    m_pProgress->setValue(static_cast<int>(share * kScaledMaximum));
  }
}

// Qt stacks override cursors, so calls may nest; each one needs its own EndWaitCursor before the
// normal cursor returns.
void CQtPlatform::BeginWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++m_nWaitCursors;
}

void CQtPlatform::EndWaitCursor() {
  // A surplus call does nothing, so it cannot take away an override cursor that other code has
  // set.
  if (m_nWaitCursors == 0) return;
  QApplication::restoreOverrideCursor();
  --m_nWaitCursors;
}

bool CQtPlatform::RunProgramAndWait(const std::string& program) {
  // True means only that the program started: a crash, a stop by the user or a non-zero exit code
  // also gives true. Callers that need the difference use RunProgram.
  return RunProgram(program, program).m_outcome != ProgramRun::NotStarted;
}

// Starts the program, waits for its end while the windows stay alive, and reports how it ended.
// Both early returns fill in the reason and leave m_outcome at its initial value; the exit code is
// set only for a normal finish.
ProgramRun CQtPlatform::RunProgram(const std::string& program, const std::string& name) {
  const QString workingDirectory = QDir::currentPath();
  ProgramRun run;
  ProgramLaunch launch;
  if (!ResolveProgramLaunch(PathToQString(program), workingDirectory, launch)) {
    // Nothing was found, so the report names the full path that was tried in the working
    // directory.
    run.m_strProgram = QDir(workingDirectory).absoluteFilePath(PathToQString(program)).toStdString();
    run.m_strReason = QCoreApplication::translate(
                          "QtPlatform", "программы нет ни в рабочей папке, ни в путях поиска программ (PATH)")
                          .toStdString();
    return run;
  }
  // Under wine the tool is the first argument, so the report names the tool and not wine.
  run.m_strProgram =
      (launch.m_arguments.isEmpty() ? launch.m_strProgram : launch.m_arguments.front()).toStdString();
  QProcess process;
  // Program and arguments are given separately and no shell is involved, so spaces in a path need
  // no quoting.
  process.setProgram(launch.m_strProgram);
  process.setArguments(launch.m_arguments);
  process.setWorkingDirectory(workingDirectory);
  // The tool talks to our terminal, if any; nothing of its output piles up here.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start();
  // Waits without a time limit until the system has started the process or refused to.
  if (!process.waitForStarted(-1)) {
    run.m_strReason =
        process.error() == QProcess::FailedToStart
            ? QCoreApplication::translate(
                  "QtPlatform", "система не запускает этот файл (нет права на запуск или это не программа)")
                  .toStdString()
            : process.errorString().toStdString();
    return run;
  }
  // While the tool runs the window keeps painting; a modal window says what runs and can stop it.
  QProgressDialog running(
      QCoreApplication::translate("QtPlatform", "Работает %1 (%2)...")
          .arg(QString::fromStdString(name), QFileInfo(PathToQString(program)).fileName()),
      QCoreApplication::translate("QtPlatform", "&Остановить"), 0, 0, Owner());
  running.setWindowTitle(QString::fromLatin1(ORLENTA_MESSAGE_CAPTION));
  running.setWindowModality(Qt::ApplicationModal);
  // Shows the window without Qt's usual delay. Its range of 0 to 0 makes the bar a busy indicator,
  // as the tool's progress is unknown.
  running.setMinimumDuration(0);
  running.setAutoClose(false);
  running.setAutoReset(false);
  bool stopped = false;
  QEventLoop loop;
  // The loop ends when the process does. Stopping only kills the process, and the finished signal
  // that follows then ends the loop.
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&running, &QProgressDialog::canceled, &loop, [&] {
    stopped = true;
    process.kill();
  });
  // A short tool may have ended before the signals were connected; its finished signal would never
  // come again and the loop would wait forever, so it is skipped.
  if (process.state() != QProcess::NotRunning) {
    running.show();
    loop.exec();
  }
  // The loop can also be ended from outside, as when the application quits. The exit status below
  // needs a process that has really ended.
  if (process.state() != QProcess::NotRunning) process.waitForFinished(-1);
  running.hide();
  // Tested first because a killed process also reports CrashExit and would otherwise be taken for
  // a crash.
  if (stopped) {
    run.m_outcome = ProgramRun::Stopped;
  } else if (process.exitStatus() == QProcess::CrashExit) {
    run.m_outcome = ProgramRun::Crashed;
  } else {
    run.m_outcome = ProgramRun::Finished;
    run.m_nExitCode = process.exitCode();
  }
  return run;
}

// Tries the system's viewer first and falls back to a window of the program. A missing page is
// reported with its full path, so the user can see where it was looked for.
void CQtPlatform::OpenDocument(const std::string& path) {
  const QFileInfo page(PathToQString(path));
  if (!page.isFile()) {
    ShowMessage(QCoreApplication::translate("QtPlatform", "Страница справки не найдена: %1")
                    .arg(QDir::toNativeSeparators(page.absoluteFilePath()))
                    .toStdString());
    return;
  }
  if (LaunchViewer(QUrl::fromLocalFile(page.absoluteFilePath()))) return;
  // No browser to start: the program's own window shows the page.
  if (!m_pHelpWindow) {
    m_pHelpWindow = new QTextBrowser(nullptr);
    // Closing only hides the window, so the pointer stays valid and the next page reuses the same
    // window.
    m_pHelpWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pHelpWindow->setObjectName(QStringLiteral("helpWindow"));
    m_pHelpWindow->setOpenExternalLinks(false);
    m_pHelpWindow->resize(900, 700);
  }
  m_pHelpWindow->setWindowTitle(QCoreApplication::translate("QtPlatform", "Справка - Orlenta"));
  m_pHelpWindow->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
  m_pHelpWindow->show();
  m_pHelpWindow->raise();
  m_pHelpWindow->activateWindow();
}

bool CQtPlatform::LaunchViewer(const QUrl& url) {
  // True says that the system accepted the request, not that the page was displayed.
  return QDesktopServices::openUrl(url);
}
