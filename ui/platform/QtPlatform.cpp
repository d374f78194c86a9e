#include "ui/platform/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QUrl>
#include <climits>

#include "core/base/FileError.h"
#include "ui/dialogs/EnterDialog.h"
#include "ui/dialogs/GmtTimeDialog.h"

namespace {
// The filter of every traffic-file dialog.
const char* const TRAFFIC_FILE_FILTER = "Traffic Files (*.txt)";

// Paths are bytes in the local 8-bit encoding of file names.
QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

// A chosen path in the form the file functions take.
std::string QStringToPath(const QString& path) {
  return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

// The file operation as a verb of the report.
QString OperationVerb(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return QStringLiteral("открыть");
    case FileOp::Create:
      return QStringLiteral("создать");
    case FileOp::Read:
      return QStringLiteral("прочитать");
    case FileOp::Write:
      return QStringLiteral("записать");
    case FileOp::Delete:
      return QStringLiteral("удалить");
    case FileOp::Replace:
      return QStringLiteral("заменить");
    case FileOp::Close:
      return QStringLiteral("закрыть");
    case FileOp::Sync:
      return QStringLiteral("сохранить на диск");
    case FileOp::Lock:
      return QStringLiteral("заблокировать");
  }
  return QString::fromLatin1(FileOpName(op));
}

// The file in the working directory when it exists there as a file.
QString InWorkingDirectory(const QString& name, const QString& workingDirectory) {
  const QFileInfo info(QDir(workingDirectory), name);
  return info.isFile() ? info.absoluteFilePath() : QString();
}
}  // namespace

bool ResolveProgramLaunch(const QString& name, const QString& workingDirectory, ProgramLaunch& launch) {
  QString found = InWorkingDirectory(name, workingDirectory);
  if (found.isEmpty()) found = QStandardPaths::findExecutable(name);
#ifndef Q_OS_WIN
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
  launch.m_arguments.clear();
  return true;
}

CQtPlatform::CQtPlatform() = default;

CQtPlatform::~CQtPlatform() {
  while (m_nWaitCursors > 0) EndWaitCursor();
}

void CQtPlatform::SetOwnerWindow(QWidget* owner) {
  m_pOwner = owner;
}

void CQtPlatform::SetFormTextHook(FormTextHook hook) {
  m_fnFormText = std::move(hook);
}

void CQtPlatform::SetProgressBar(QProgressBar* bar) {
  m_pProgress = bar;
  UpdateProgressBar();
}

QWidget* CQtPlatform::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (m_pOwner) return m_pOwner;
  return QApplication::activeWindow();
}

void CQtPlatform::ShowMessage(const std::string& text) {
  ShowOrlentaMessage(Owner(), QString::fromStdString(text));
}

bool CQtPlatform::AskYesNo(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(ORLENTA_MESSAGE_CAPTION),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, Owner());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

QString CQtPlatform::FileErrorText(const CFileError& error) {
  return QStringLiteral("Не удалось %1 файл \"%2\".\nПричина: %3")
      .arg(OperationVerb(error.Op()), PathToQString(error.Path()), QString::fromLocal8Bit(error.Reason()));
}

void CQtPlatform::ReportFileError(const CFileError& error) {
  ShowOrlentaMessage(Owner(), FileErrorText(error));
}

bool CQtPlatform::ChooseFolder(const std::string& title, std::string& path) {
  // Rooted at the top of the file system; the dialog's name field takes a typed path.
  const QString chosen = QFileDialog::getExistingDirectory(Owner(), QString::fromStdString(title),
                                                           QDir::rootPath(), QFileDialog::ShowDirsOnly);
  if (chosen.isEmpty()) return false;
  path = QStringToPath(chosen);
  return true;
}

bool CQtPlatform::ChooseTrafficFile(bool bSave, const std::string& initialName, std::string& path) {
  QFileDialog dialog(Owner(), bSave ? QStringLiteral("Сохранить как") : QStringLiteral("Открыть"), QString(),
                     QString::fromLatin1(TRAFFIC_FILE_FILTER));
  dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The chosen file need not exist, and saving over one asks nothing.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (bSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (!initialName.empty()) dialog.selectFile(PathToQString(initialName));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return false;
  path = QStringToPath(QFileInfo(files.front()).absoluteFilePath());
  return true;
}

bool CQtPlatform::ChooseOpenFile(const std::string& initialName, std::string& path) {
  return ChooseTrafficFile(false, initialName, path);
}

bool CQtPlatform::ChooseSaveFile(const std::string& initialName, std::string& path) {
  return ChooseTrafficFile(true, initialName, path);
}

bool CQtPlatform::RunEnterDialog(EnterDialogValues& values) {
  CEnterDialog dialog(values, Owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

bool CQtPlatform::RunGmtTimeDialog(const std::string& code, int& offset) {
  CGmtTimeDialog dialog(code, Owner());
  if (dialog.exec() != QDialog::Accepted) return false;
  offset = dialog.Offset();
  return true;
}

void CQtPlatform::SetFormText(int id, const std::string& text) {
  if (m_fnFormText) m_fnFormText(id, QString::fromStdString(text));
}

void CQtPlatform::ProgressSetRange(unsigned long long upper) {
  m_nProgressUpper = upper;
  if (m_nProgressPos > m_nProgressUpper) m_nProgressPos = m_nProgressUpper;
  UpdateProgressBar();
}

void CQtPlatform::ProgressSetStep(int step) {
  m_nProgressStep = step;
}

void CQtPlatform::ProgressStepIt() {
  // A step never leaves the range: below 0 stays at 0, past the end stays at the end.
  if (m_nProgressStep < 0) {
    const auto back = static_cast<unsigned long long>(-static_cast<long long>(m_nProgressStep));
    m_nProgressPos = back > m_nProgressPos ? 0 : m_nProgressPos - back;
  } else {
    const auto ahead = static_cast<unsigned long long>(m_nProgressStep);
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
  if (m_nProgressUpper <= static_cast<unsigned long long>(INT_MAX)) {
    m_pProgress->setRange(0, static_cast<int>(m_nProgressUpper));
    m_pProgress->setValue(static_cast<int>(m_nProgressPos));
  } else {
    const long double share =
        static_cast<long double>(m_nProgressPos) / static_cast<long double>(m_nProgressUpper);
    m_pProgress->setRange(0, static_cast<int>(kScaledMaximum));
    m_pProgress->setValue(static_cast<int>(share * kScaledMaximum));
  }
}

void CQtPlatform::BeginWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++m_nWaitCursors;
}

void CQtPlatform::EndWaitCursor() {
  if (m_nWaitCursors == 0) return;
  QApplication::restoreOverrideCursor();
  --m_nWaitCursors;
}

bool CQtPlatform::RunProgramAndWait(const std::string& program) {
  const QString workingDirectory = QDir::currentPath();
  ProgramLaunch launch;
  if (!ResolveProgramLaunch(PathToQString(program), workingDirectory, launch)) return false;
  QProcess process;
  process.setProgram(launch.m_strProgram);
  process.setArguments(launch.m_arguments);
  process.setWorkingDirectory(workingDirectory);
  // The tool talks to our terminal, if any; nothing of its output piles up here.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start();
  if (!process.waitForStarted(-1)) return false;
  // The window stays blocked until the tool has ended, however long it takes.
  process.waitForFinished(-1);
  return true;
}

void CQtPlatform::OpenDocument(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(PathToQString(path)).absoluteFilePath()));
}
