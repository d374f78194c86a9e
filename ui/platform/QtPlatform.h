#pragma once
// The window program's platform: message boxes, file and folder dialogs, the two modal dialogs,
// the legend's texts, the frame's progress bar, the wait cursor, outside programs and the help page.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/platform/Platform.h"
#include "ui/dialogs/OrlentaMessage.h"

class QProgressBar;
class QTextBrowser;
class QUrl;
class QWidget;

// How an outside program is started: the program to run and its arguments.
struct ProgramLaunch {
  QString m_strProgram;     // the executable actually started
  QStringList m_arguments;  // its arguments (the tool itself when it runs through wine)
};

// Finds how to start the named tool from the working directory: a name ending in ".exe" runs
// through wine when wine is on the PATH (outside Windows); otherwise the name is looked for in the
// working directory, then on the PATH. False when it is found nowhere.
bool ResolveProgramLaunch(const QString& name, const QString& workingDirectory, ProgramLaunch& launch);

// A path as text for a person and for Qt's file functions. Paths are bytes in the local 8-bit
// encoding of file names (on Windows a name the code page cannot write is held as marked UTF-8).
QString PathToQString(const std::string& path);
// A name Qt gave (a dialog's choice, an argument, a remembered file) in the form the file
// functions take: on Windows the Unicode name reaches the file whatever the code page.
std::string QStringToPath(const QString& path);

// Where the interface's language chosen in the View menu is remembered ("ru" or "en"; none: the
// system's).
inline constexpr const char* LANGUAGE_SETTING = "language";

// Where the settings dialog's last confirmed values are remembered for the next run.
inline constexpr const char* ENTER_AIRPORT_SETTING = "settings/airport";
inline constexpr const char* ENTER_PERCENT_SETTING = "settings/percent";
inline constexpr const char* ENTER_GMT_SETTING = "settings/gmt";
// The values the settings dialog was last confirmed with, in this run or an earlier one; the
// values given where none is remembered.
EnterDialogValues RememberedEnterValues(EnterDialogValues values);

// Qt implementation of the platform.
class CQtPlatform : public CPlatform {
 public:
  // Receives the texts of the legend's items by control id.
  using FormTextHook = std::function<void(int id, const QString& text)>;

  // A platform without owner window, legend or progress bar yet.
  CQtPlatform();
  // Restores any wait cursor still shown.
  ~CQtPlatform() override;

  // The main window that owns message boxes and dialogs (null: the active window).
  void SetOwnerWindow(QWidget* owner);
  // The legend that shows the texts of SetFormText (null: the texts are dropped).
  void SetFormTextHook(FormTextHook hook);
  // The frame's progress bar (null: the progress operations do nothing visible).
  void SetProgressBar(QProgressBar* bar);

  // A warning box with OK over the owner.
  void ShowMessage(const std::string& text) override;
  // A question box with Yes and No; true for Yes.
  bool AskYesNo(const std::string& text, bool enterYes = true) override;
  YesNoCancel AskSaveChanges(const std::string& text) override;
  // A question box with Yes, No and Cancel (Yes the default; Escape and closing it cancel).
  YesNoCancel AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer = YesNoCancel::Yes) override;
  // A message box naming the file, the failed operation and the reason.
  void ReportFileError(const CFileError& error) override;
  // The folder chooser with the title, started at the top of the file system; a path can be typed.
  // Neither it nor any file dialog changes where relative paths resolve.
  bool ChooseFolder(const std::string& title, std::string& path) override;
  // The open dialog for "Traffic Files (*.txt)", suffix txt; the file need not exist. It opens in
  // the folder of initialName, a relative one taken from the working directory.
  bool ChooseOpenFile(const std::string& initialName, std::string& path) override;
  // The save dialog for "Traffic Files (*.txt)", suffix txt, without overwrite confirmation.
  bool ChooseSaveFile(const std::string& title, const std::string& initialName, std::string& path) override;
  // Runs CEnterDialog modally.
  bool RunEnterDialog(EnterDialogValues& values) override;
  // Runs CGmtTimeDialog modally.
  bool RunGmtTimeDialog(const std::string& code, int& offset) override;
  // Hands the text to the legend hook.
  void SetFormText(int id, const std::string& text) override;
  // Sets the range 0 to upper (larger than an int: shown scaled).
  void ProgressSetRange(unsigned long long upper) override;
  // Sets what one step advances.
  void ProgressSetStep(int step) override;
  // Advances one step, never past either end of the range.
  void ProgressStepIt() override;
  // Sets the position, at most the range's upper end.
  void ProgressSetPos(unsigned long long pos) override;
  // Shows the wait cursor over the whole application.
  void BeginWaitCursor() override;
  // Restores the cursor of the matching BeginWaitCursor.
  void EndWaitCursor() override;
  // Starts the tool found by ResolveProgramLaunch and waits without a time limit.
  bool RunProgramAndWait(const std::string& program) override;
  ProgramRun RunProgram(const std::string& program, const std::string& name) override;
  // The program's own help window once OpenDocument had no browser to start, or null.
  QTextBrowser* HelpWindow() const { return m_pHelpWindow; }
  // Opens the file, by its absolute path, in the desktop's viewer.
  void OpenDocument(const std::string& path) override;

  // The text ReportFileError shows for the error (names the file and the reason).
  static QString FileErrorText(const CFileError& error);
  // The reason of a file error in Russian for the common system errors; the system's text for
  // the rest.
  static QString FileErrorReason(const std::string& reason);
  // The working directory the program was started in (where relative data paths resolve).
  const QString& WorkingDirectory() const { return m_strWorkingDirectory; }

 protected:
  // Hands the page to the desktop's browser; false when none could be started.
  virtual bool LaunchViewer(const QUrl& url);

 private:
  // The widget that owns a modal window opened now.
  QWidget* Owner() const;
  // Shows the current logical position on the bar, scaled when the range exceeds an int.
  void UpdateProgressBar();
  // The traffic-file dialog in open or save form; true and path set on OK.
  bool ChooseTrafficFile(bool bSave, const QString& title, const std::string& initialName, std::string& path);
  // Puts the working directory back should a dialog have moved it.
  void KeepWorkingDirectory() const;

  QString m_strWorkingDirectory;              // the working directory at start
  QTextBrowser* m_pHelpWindow = nullptr;      // the help window, once needed
  QPointer<QWidget> m_pOwner;                 // the main window, once it exists
  QPointer<QProgressBar> m_pProgress;         // the frame's progress bar, once it exists
  FormTextHook m_fnFormText;                  // the legend's receiver of item texts
  unsigned long long m_nProgressUpper = 100;  // the range's upper end (the lower is 0)
  unsigned long long m_nProgressPos = 0;      // the logical position within the range
  int m_nProgressStep = 10;                   // what one step advances
  int m_nWaitCursors = 0;                     // wait cursors shown and not yet restored
};
