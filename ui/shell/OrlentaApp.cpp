#include "ui/shell/OrlentaApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <exception>

#include "core/base/FileError.h"
#include "core/view/OrlentaView.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/MainFrame.h"

// The images of the toolbar and the program's icon; outside any namespace, as Qt requires.
static void InitShellResources() {
  Q_INIT_RESOURCE(shell);
}

COrlentaApp::COrlentaApp(int& argc, char** argv) : QApplication(argc, argv) {
  InitShellResources();
  setApplicationName(QStringLiteral("Orlenta"));
  // The key of the per-user settings (what the window remembers: the legend, the recent files, the
  // minimum ground time, the settings dialog's values).
  setOrganizationName(QStringLiteral("Orlenta"));
  QIcon icon;
  for (const char* size : {"16", "32", "48", "256"})
    icon.addFile(QStringLiteral(":/icons/orlenta-%1.png").arg(QLatin1String(size)));
  setWindowIcon(icon);
  // The whole interface speaks one language: in Russian the buttons of its questions ("Да",
  // "Нет") and the file dialogs do too, where Qt's translation is installed; in English the
  // program's own texts come from its translation and Qt's are its own.
  m_language = ChosenLanguage();
  if (m_language == Language::Russian) {
    if (m_qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      installTranslator(&m_qtTexts);
  } else if (m_ownTexts.load(QStringLiteral(":/translations/orlenta_en.qm"))) {
    installTranslator(&m_ownTexts);
  }
  // The core's texts go through the same translator, and the reasons of failed file operations
  // through the reports' own.
  SetTextTranslator([](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  });
  SetReasonTranslator(
      [](const std::string& reason) { return CQtPlatform::FileErrorReason(reason).toStdString(); });
}

Language COrlentaApp::ChosenLanguage() {
  const QString chosen = QSettings().value(QLatin1String(LANGUAGE_SETTING)).toString();
  if (chosen == QLatin1String("ru")) return Language::Russian;
  if (chosen == QLatin1String("en")) return Language::English;
  return LanguageOfLocaleName(QLocale::system().name().toStdString());
}

COrlentaApp::~COrlentaApp() {
  SetTextTranslator(nullptr);
  SetReasonTranslator(nullptr);
  m_pFrame.reset();
  m_pView.reset();
}

std::string COrlentaApp::DocumentArgument() const {
  // The first argument that is not an option names the document; Qt has removed its own options.
  const QStringList args = arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    // A path as the file functions take it: the system's 8-bit encoding of file names (on Windows
    // the system code page), not UTF-8.
    if (!args[i].isEmpty() && !args[i].startsWith(QLatin1Char('-'))) return QStringToPath(args[i]);
  }
  return std::string();
}

std::string COrlentaApp::DocumentTitle(const std::string& argument) {
  const auto slash = argument.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? argument : argument.substr(slash + 1);
  return name.empty() ? std::string("Airport") : name;
}

std::string COrlentaApp::StartupFailureText(const std::string& reason) {
  return QCoreApplication::translate("OrlentaApp", "Программа не может начать работу:\n%1")
      .arg(reason.empty() ? QCoreApplication::translate("OrlentaApp", "неизвестная ошибка")
                          : QString::fromStdString(reason))
      .toStdString();
}

bool COrlentaApp::OfferDemoFolder(CPlatform& platform) {
  if (QFileInfo::exists(QStringLiteral("timetable.ini"))) return false;
  QString demo = m_strBundledDemo;
  if (demo.isEmpty()) {
    const QDir program(applicationDirPath());
    for (const QString& candidate : {program.filePath(QStringLiteral("demo")),
                                     program.filePath(QStringLiteral("../share/orlenta/demo"))}) {
      if (QFileInfo::exists(candidate + QStringLiteral("/timetable.ini"))) {
        demo = candidate;
        break;
      }
    }
  }
  if (demo.isEmpty() || !QFileInfo::exists(demo + QStringLiteral("/timetable.ini"))) return false;
  const QString documents = m_strDocuments.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                : m_strDocuments;
  const QString target = QDir(documents).filePath(QStringLiteral("Orlenta"));
  const QString shown = QDir::toNativeSeparators(target);
  const bool made = QFileInfo::exists(target + QStringLiteral("/timetable.ini"));
  const std::string question =
      (made ? QCoreApplication::translate(
                  "OrlentaApp",
                  "В папке, где запущена программа, нет файла настроек timetable.ini.\n\n"
                  "Работать в вашей копии демонстрационных данных, %1?")
            : QCoreApplication::translate(
                  "OrlentaApp",
                  "В папке, где запущена программа, нет файла настроек timetable.ini.\n\n"
                  "Скопировать демонстрационные данные программы в %1 и работать там? "
                  "(Ваши файлы там не перезаписываются.)"))
          .arg(shown)
          .toStdString();
  if (!platform.AskYesNo(question)) return false;
  if (!made) {
    // Every file of the demo that is not there yet; nothing there is overwritten.
    QDirIterator files(demo, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString file = files.next();
      const QString copy = QDir(target).filePath(QDir(demo).relativeFilePath(file));
      QDir().mkpath(QFileInfo(copy).absolutePath());
      if (!QFileInfo::exists(copy)) QFile::copy(file, copy);
    }
  }
  return QDir::setCurrent(target);
}

bool COrlentaApp::InitInstance(CPlatform& platform) {
  m_pPlatform = &platform;
  // The view and its start-up come first: the main window exists only once they succeeded.
  m_pView = std::make_unique<COrlentaView>(platform);
  // The settings dialog opens with what it was last given, also in an earlier run.
  m_pView->m_lastEnterValues = RememberedEnterValues(m_pView->m_lastEnterValues);
  // A file that fails while it is read or written here ends the start-up like one that cannot be
  // opened: the message names the file and the reason.
  bool started = false;
  try {
    started = m_pView->OnCreate();
  } catch (const CFileError& error) {
    m_pView->m_strStartupError = error.what();
  }
  if (!started) {
    platform.ShowMessage(StartupFailureText(m_pView->m_strStartupError));
    m_pView.reset();
    return false;
  }
  // A file named on the command line only names the window, after the same start-up.
  m_pFrame = std::make_unique<CMainFrame>(*m_pView, DocumentTitle(DocumentArgument()));
  connect(m_pFrame.get(), &CMainFrame::AboutRequested, this, &COrlentaApp::OnAppAbout);
  if (m_fnFrameCreated) m_fnFrameCreated(*m_pFrame);
  // The screen's work area first: without a window manager a request to maximise goes unanswered.
  if (QScreen* screen = m_pFrame->screen()) m_pFrame->setGeometry(screen->availableGeometry());
  m_pFrame->showMaximized();
  m_pFrame->repaint();
  return true;
}

int COrlentaApp::Run(CPlatform& platform) {
  if (!InitInstance(platform)) return STARTUP_FAILED_EXIT;
  const int status = exec();
  // The platform may go before the application object does.
  m_pPlatform = nullptr;
  return status;
}

bool COrlentaApp::notify(QObject* receiver, QEvent* event) {
  if (!m_pPlatform) return QApplication::notify(receiver, event);
  // Nothing may leave a handler through the event loop, which would end the program and lose
  // the rows not yet saved.
  try {
    return QApplication::notify(receiver, event);
  } catch (const CFileError& error) {
    m_pPlatform->ReportFileError(error);
  } catch (const std::exception& error) {
    m_pPlatform->ShowMessage(error.what());
  }
  return true;
}

void COrlentaApp::OnAppAbout() {
  CAboutDlg dialog(m_pFrame.get());
  dialog.exec();
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(QStringLiteral("About Orlenta"));
  const CDialogUnits units(font());
  setFixedSize(units.X(221), units.Y(85));

  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(QStringLiteral(":/icons/orlenta-32.png")).pixmap(32, 32));
  icon->move(units.X(11), units.Y(17));
  icon->resize(32, 32);

  // The version line, then the two credit lines.
  const struct {
    const char* m_pszText;
    int m_nX, m_nY;
  } lines[] = {
      {"ORLENTA Version " ORLENTA_VERSION_SHORT " for FS2002", 40, 10},
      {QT_TRANSLATE_NOOP("OrlentaApp", "Редактор расписания AI-трафика"), 40, 25},
      {QT_TRANSLATE_NOOP("OrlentaApp", "© Разработчики Orlenta"), 39, 41},
  };
  for (const auto& line : lines) {
    auto* label = new QLabel(QCoreApplication::translate("OrlentaApp", line.m_pszText), this);
    label->setTextFormat(Qt::PlainText);
    label->move(units.X(line.m_nX), units.Y(line.m_nY));
    label->resize(units.X(221 - line.m_nX - 4), units.Y(10));
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(units.Rect(90, 62, 50, 16));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
