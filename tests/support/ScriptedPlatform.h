#pragma once
// The tests' platform: answers are queued by the test, and every call is recorded so that a test
// can assert which message appeared and in which order.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Platform.h"

// Scripted platform; an unscripted question answers No or Cancel.
class CScriptedPlatform : public CPlatform {
 public:
  // Answers of the coming Yes/No questions, in order.
  std::deque<bool> m_yesNoAnswers;
  // Answers of the coming Yes/No/Cancel questions, in order (unscripted: Cancel).
  std::deque<YesNoCancel> m_yesNoCancelAnswers;
  // Answers of the coming folder choosers: a path picks it, nullopt cancels.
  std::deque<std::optional<std::string>> m_folderAnswers;
  // Answers of the coming open-file dialogs.
  std::deque<std::optional<std::string>> m_openFileAnswers;
  // Answers of the coming save-file dialogs.
  std::deque<std::optional<std::string>> m_saveFileAnswers;
  // Answers of the coming settings dialogs.
  std::deque<std::optional<EnterDialogValues>> m_enterAnswers;
  // Answers of the coming zone prompts: an offset confirms it, nullopt cancels.
  std::deque<std::optional<int>> m_zoneAnswers;
  // Results of the coming program starts (true: started and ended).
  std::deque<bool> m_programResults;

  // Every call, in order, as "kind: detail" ("message: ...", "yesno: ...", "yesnocancel: ...", "zone: UUDD",
  // ...).
  std::vector<std::string> m_calls;
  // The texts of the legend items as last set, by id.
  std::vector<std::pair<int, std::string>> m_formTexts;
  // Progress operations as "range N", "step N", "stepit", "pos N".
  std::vector<std::string> m_progress;
  // Number of wait-cursor begins and ends.
  int m_nWaitBegins = 0;
  int m_nWaitEnds = 0;

  // The calls whose kind is the given one ("message" gives the texts of every message box).
  std::vector<std::string> CallsOf(const std::string& kind) const;

  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text, bool enterYes = true) override;
  // The answer Enter would have given to the last Yes/No question.
  bool m_bLastEnterYes = true;
  YesNoCancel AskSaveChanges(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text, YesNoCancel enterAnswer = YesNoCancel::Yes) override;
  // The answer Enter would have given to the last Yes/No/Cancel question.
  YesNoCancel m_lastEnterAnswer = YesNoCancel::Yes;
  void ReportFileError(const CFileError& error) override;
  bool ChooseFolder(const std::string& title, std::string& path) override;
  bool ChooseOpenFile(const std::string& initialName, std::string& path) override;
  bool ChooseSaveFile(const std::string& title, const std::string& initialName, std::string& path) override;
  // The title of the last save dialog.
  std::string m_strLastSaveTitle;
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
};
