#pragma once
// The application object: sets up Qt, creates the one view, runs the view's
// start-up before any window exists, and only then builds and shows the main window.

#include <QApplication>
#include <QDialog>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Texts.h"
#include "core/platform/Platform.h"

class CMainFrame;
class COrlentaView;

// The exit status of a run whose start-up failed.
constexpr int STARTUP_FAILED_EXIT = 1;

// The window program.
class COrlentaApp : public QApplication {
  Q_OBJECT

 public:
  // Sets up the toolkit with the process's arguments (argc must outlive the object).
  COrlentaApp(int& argc, char** argv);
  // Closes the window before the view.
  ~COrlentaApp() override;

  // Start-up with the platform given for the run: the view, its start-up sequence,
  // then the main window, shown maximised. On failure one message names the file and the reason,
  // no window is created, and the result is false.
  bool InitInstance(CPlatform& platform);
  // InitInstance, then the event loop; the program's exit status. The platform is not used once
  // this returns.
  int Run(CPlatform& platform);
  // Shows the About box.
  void OnAppAbout();
  // Delivers every event; a failed file operation (or another error) that an event handler lets
  // through, such as a cell commit whose time zone cannot be written, ends that handler with the
  // general report and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  // Called with the frame once it exists and before it is shown, so that the platform can reach
  // the legend and the progress bar.
  void SetFrameCreatedHook(std::function<void(CMainFrame&)> hook) { m_fnFrameCreated = std::move(hook); }
  // Where the demo data that comes with the program lies (default: "demo" beside the program, or
  // share/orlenta/demo above it) and where a user's copy of it is made (default: the documents
  // folder); for tests.
  void SetBundledDemo(const QString& demo, const QString& documents) {
    m_strBundledDemo = demo;
    m_strDocuments = documents;
  }
  // Started in a folder without timetable.ini (a double click in the unpacked zip): offers to work
  // in the user's copy of the bundled demo data (Documents/Orlenta, made once, never overwritten)
  // and makes it the working folder. False when it stays where it is.
  bool OfferDemoFolder(CPlatform& platform);
  // The main window, or null before (or without) a successful start-up.
  CMainFrame* MainFrame() const { return m_pFrame.get(); }
  // The interface's language of this run (chosen when the application object is made).
  Language InterfaceLanguage() const { return m_language; }
  // The language the interface takes at a start: the one chosen in the View menu (remembered under
  // LANGUAGE_SETTING: "ru" or "en"), otherwise the system's (Russian for a Russian locale, English
  // for every other one).
  static Language ChosenLanguage();

  // The view, or null before start-up.
  COrlentaView* View() const { return m_pView.get(); }
  // The first half of the main window's title: the name, without its folders, of a file named on
  // the command line (nothing is read from it), else "Airport".
  static std::string DocumentTitle(const std::string& argument);
  // The text of the message shown when start-up failed, naming the file and the reason.
  static std::string StartupFailureText(const std::string& reason);

 private:
  QString m_strBundledDemo;  // see SetBundledDemo
  QString m_strDocuments;
  // The file named on the command line, if any (only its name is used).
  std::string DocumentArgument() const;

  CPlatform* m_pPlatform = nullptr;                   // the platform of the run, once started
  std::unique_ptr<COrlentaView> m_pView;              // the one view
  std::unique_ptr<CMainFrame> m_pFrame;               // the main window
  std::function<void(CMainFrame&)> m_fnFrameCreated;  // the platform's hook-up
  QTranslator m_qtTexts;                              // Qt's own dialog and button texts in Russian
  QTranslator m_ownTexts;                             // the program's texts in English
  Language m_language = Language::Russian;            // the interface's language of this run
};

// The About box.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  // Builds the box with the icon, the version line and the credits.
  explicit CAboutDlg(QWidget* parent = nullptr);
};
