#pragma once
// The fuzz targets' platform: every question is answered Cancel or No, nothing is shown, and a
// progress position beyond the range set stops the run.

#include <string>

#include "core/platform/Platform.h"

// A platform whose every question is answered Cancel or No.
class CCancellingPlatform : public CPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  YesNoCancel AskYesNoCancel(const std::string&) override { return YesNoCancel::Cancel; }
  void ReportFileError(const CFileError&) override {}
  bool ChooseFolder(const std::string&, std::string&) override { return false; }
  bool ChooseOpenFile(const std::string&, std::string&) override { return false; }
  bool ChooseSaveFile(const std::string&, std::string&) override { return false; }
  bool RunEnterDialog(EnterDialogValues&) override { return false; }
  bool RunGmtTimeDialog(const std::string&, int&) override { return false; }
  void SetFormText(int, const std::string&) override {}
  void ProgressSetRange(unsigned long long upper) override { m_nRange = upper; }
  void ProgressSetStep(int) override {}
  void ProgressStepIt() override {}
  void ProgressSetPos(unsigned long long pos) override {
    if (pos > m_nRange) __builtin_trap();
  }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  bool RunProgramAndWait(const std::string&) override { return false; }
  void OpenDocument(const std::string&) override {}

  unsigned long long m_nRange = 0;  // the range last set
};
