#pragma once
// The window program's platform: message boxes, file and folder dialogs, the two modal dialogs,
// the legend's texts, the frame's progress bar, the wait cursor, outside programs and the help page.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/Platform.h"

class QProgressBar;
class QWidget;

// The caption of every message box (the program sets none of its own).
inline constexpr const char* ORLENTA_MESSAGE_CAPTION = "Orlenta";

// A modal message box over parent with the text, the caption "Orlenta" and an OK button.
void ShowOrlentaMessage(QWidget* parent, const QString& text);

// How an outside program is started: the program to run and its arguments.
struct ProgramLaunch {
  QString m_strProgram;      // the executable actually started
  QStringList m_arguments;   // its arguments (the tool itself when it runs through wine)
};

// Finds how to start the named tool from the working directory: a name ending in ".exe" runs
// through wine when wine is on the PATH (outside Windows); otherwise the name is looked for in the
// working directory, then on the PATH. False when it is found nowhere.
bool ResolveProgramLaunch(const QString& name, const QString& workingDirectory, ProgramLaunch& launch);

// Qt implementation of the platform.
class CQtPlatform : public CPlatform {
 public:
  // Receives the texts of the legend's items by control id.
  using FormTextHook = std::function<void(int id, const QString& text)>;

  // A platform without owner window, legend or progress bar yet.
  CQtPlatform();
  ~CQtPlatform() override;

  // The main window that owns message boxes and dialogs (null: the active window).
  void SetOwnerWindow(QWidget* owner);
  // The legend that shows the texts of SetFormText (null: the texts are dropped).
  void SetFormTextHook(FormTextHook hook);
  // The frame's progress bar (null: the progress operations do nothing visible).
  void SetProgressBar(QProgressBar* bar);

  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void ReportFileError(const CFileError& error) override;
  bool ChooseFolder(const std::string& title, std::string& path) override;
  bool ChooseOpenFile(const std::string& initialName, std::string& path) override;
  bool ChooseSaveFile(const std::string& initialName, std::string& path) override;
  bool RunEnterDialog(EnterDialogValues& values) override;
  bool RunGmtTimeDialog(const std::string& code, int& offset) override;
  void SetFormText(int id, const std::string& text) override;
  void ProgressSetRange(unsigned long long upper) override;
  void ProgressSetStep(int step) override;
  void ProgressStepIt() override;
  void ProgressSetPos(unsigned long long pos) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  bool RunProgramAndWait(const std::string& program) override;
  void OpenDocument(const std::string& path) override;

  // The text ReportFileError shows for the error (names the file and the reason).
  static QString FileErrorText(const CFileError& error);

 private:
  // The widget that owns a modal window opened now.
  QWidget* Owner() const;
  // Shows the current logical position on the bar, scaled when the range exceeds an int.
  void UpdateProgressBar();
  // The traffic-file dialog in open or save form; true and path set on OK.
  bool ChooseTrafficFile(bool bSave, const std::string& initialName, std::string& path);

  QPointer<QWidget> m_pOwner;
  QPointer<QProgressBar> m_pProgress;
  FormTextHook m_fnFormText;
  unsigned long long m_nProgressUpper = 100;  // the range's upper end (the lower is 0)
  unsigned long long m_nProgressPos = 0;      // the logical position within the range
  int m_nProgressStep = 10;                   // what one step advances
  int m_nWaitCursors = 0;                     // wait cursors shown and not yet restored
};
