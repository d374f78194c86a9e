#pragma once
// Everything the program asks of the window system goes through this interface: the core calls it
// and never shows a window itself. Texts passed in are UTF-8 (file bytes are decoded by the caller);
// paths are the bytes the file functions take.

#include <string>

#include "core/base/Texts.h"

class CFileError;

// The three values of the airport settings dialog.
struct EnterDialogValues {
  std::string m_strCode = "UUDD";  // ICAO code; upper case after OK
  unsigned m_nPercent = 100;       // default traffic percent, 0 to 100
  bool m_bGmtMode = false;         // true: all times GMT; false: local time
};

// How a run of an outside program went.
struct ProgramRun {
  enum Outcome { NotStarted, Finished, Crashed, Stopped };
  Outcome m_outcome = NotStarted;
  int m_nExitCode = 0;       // Finished: the program's exit status
  std::string m_strProgram;  // where the program was looked for or started from (UTF-8)
  std::string m_strReason;   // NotStarted: why (UTF-8)
};

// The answer to a question with Yes, No and Cancel.
enum class YesNoCancel { Yes, No, Cancel };

// The window system as the program sees it.
class CPlatform {
 public:
  virtual ~CPlatform() = default;

  // A modal message box with the text and an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A modal message box with the text and Yes and No; true for Yes. Enter answers Yes unless
  // enterYes is false (the question whose No loses nothing).
  virtual bool AskYesNo(const std::string& text, bool enterYes = true) = 0;
  // A modal message box with the text and Yes, No and Cancel (Cancel also when it is closed); Enter
  // gives the answer named (Yes, unless another is the one that loses nothing).
  virtual YesNoCancel AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer = YesNoCancel::Yes) = 0;
  // The question before unsaved changes are dropped, with the buttons "Сохранить", "Не сохранять"
  // and "Отмена": Yes, No and Cancel (Cancel also when it is closed; Enter saves).
  virtual YesNoCancel AskSaveChanges(const std::string& text) { return AskYesNoCancel(text); }
  // The general report of a failed file operation (where a command ends).
  virtual void ReportFileError(const CFileError& error) = 0;

  // The folder chooser with the title; true and the path set when a folder was picked, otherwise
  // the path is unchanged.
  virtual bool ChooseFolder(const std::string& title, std::string& path) = 0;
  // The file-open dialog for traffic files, first showing initialName; true and path set on OK.
  virtual bool ChooseOpenFile(const std::string& initialName, std::string& path) = 0;
  // The save-type file dialog for traffic files with the command's title, first showing initialName
  // (none: the working folder, no name); true and path set on OK.
  virtual bool ChooseSaveFile(const std::string& title, const std::string& initialName,
                              std::string& path) = 0;

  // The airport settings dialog, opened with values' defaults; true and values set on OK (the
  // dialog itself refuses invalid input, see ValidateEnterDialog).
  virtual bool RunEnterDialog(EnterDialogValues& values) = 0;
  // The time-zone prompt for the upper-case airport code; true and offset set (-13 to 13) on OK.
  virtual bool RunGmtTimeDialog(const std::string& code, int& offset) = 0;

  // Sets the text of a legend item by its control id (1006, 1007, 1009).
  virtual void SetFormText(int id, const std::string& text) = 0;

  // The progress indicator's four operations.
  virtual void ProgressSetRange(unsigned long long upper) = 0;
  // Sets the amount one step advances.
  virtual void ProgressSetStep(int step) = 0;
  // Advances the indicator by one step.
  virtual void ProgressStepIt() = 0;
  // Sets the indicator's position.
  virtual void ProgressSetPos(unsigned long long pos) = 0;

  // Shows the wait cursor until the matching EndWaitCursor.
  virtual void BeginWaitCursor() = 0;
  // Restores the normal cursor.
  virtual void EndWaitCursor() = 0;

  // Starts the program (no arguments, the working directory) and waits until it has ended;
  // false when it could not be started.
  virtual bool RunProgramAndWait(const std::string& program) = 0;
  // RunProgramAndWait that tells how it went; a window shows that the program (named as the
  // user knows it) runs and lets the user stop it.
  virtual ProgramRun RunProgram(const std::string& program, const std::string& name) {
    (void)name;
    ProgramRun run;
    run.m_strProgram = program;
    if (RunProgramAndWait(program))
      run.m_outcome = ProgramRun::Finished;
    else
      run.m_strReason = Txt("Tools", "программа не найдена или не запускается");
    return run;
  }
  // Shows the page in the user's browser or viewer; the result is not reported.
  virtual void OpenDocument(const std::string& path) = 0;
};

// Ends a run of the progress indicator by setting its position back to 0 when it goes out of
// scope, also when the run ends by a file error.
class CProgressRun {
 public:
  // Starts a run over 0 to upper with the step 1.
  CProgressRun(CPlatform& platform, unsigned long long upper)
      : m_platform(platform), m_nUpper(upper), m_nStride(upper / 100 > 0 ? upper / 100 : 1) {
    m_platform.ProgressSetRange(upper);
    m_platform.ProgressSetStep(1);
  }
  // Sets the position back to 0.
  ~CProgressRun() { m_platform.ProgressSetPos(0); }
  CProgressRun(const CProgressRun&) = delete;
  CProgressRun& operator=(const CProgressRun&) = delete;

  // Moves the indicator to the position, but only when it has gone a hundredth of the range (or
  // to its end) since it was last moved: a reader may call this once a line, and a window that
  // repaints its bar millions of times spends seconds on it.
  void SetPos(unsigned long long pos) {
    if (pos < m_nNext && pos < m_nUpper) return;
    m_platform.ProgressSetPos(pos);
    m_nNext = pos + m_nStride;
  }

 private:
  CPlatform& m_platform;
  unsigned long long m_nUpper = 0;
  unsigned long long m_nStride = 1;  // a hundredth of the range, at least 1
  unsigned long long m_nNext = 0;    // the first position that moves the indicator again
};
