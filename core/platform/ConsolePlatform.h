#pragma once
// The command line's platform: no questions are asked (Yes/No answers No, dialogs answer Cancel),
// messages go to standard error, nothing is drawn.

#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "core/platform/Platform.h"

// Non-interactive platform for orlenta-cli.
class CConsolePlatform : public CPlatform {
 public:
  // Messages are written, one a line, to the given stream.
  explicit CConsolePlatform(std::ostream& messages);

  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text, bool enterYes = true) override;
  // Answers Cancel: nothing unsaved is ever dropped without a person saying so.
  YesNoCancel AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer = YesNoCancel::Yes) override;
  void ReportFileError(const CFileError& error) override;
  bool ChooseFolder(const std::string& title, std::string& path) override;
  bool ChooseOpenFile(const std::string& initialName, std::string& path) override;
  bool ChooseSaveFile(const std::string& title, const std::string& initialName, std::string& path) override;
  // Answers with the values given to AnswerEnterDialog (once), otherwise Cancel.
  bool RunEnterDialog(EnterDialogValues& values) override;
  // Answers Cancel and names each airport so converted with offset 0 once on the message stream.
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

  // The settings dialog's answer for the next time it is run: the values a command's options
  // give, already checked as the dialog's OK checks them.
  void AnswerEnterDialog(const EnterDialogValues& values) { m_enterAnswer = values; }

 private:
  std::ostream& m_messages;
  std::set<std::string> m_zonePromptsNamed;
  std::optional<EnterDialogValues> m_enterAnswer;
};
