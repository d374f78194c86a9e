#pragma once
// The fuzz targets' platform: every question is answered Cancel or No, nothing is shown, and a
// progress position beyond the range set stops the run.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/platform/Platform.h"

// The one folder a fuzz run writes its files in: its own, in memory (/dev/shm) where the system
// has it, so that the writes and their syncs cost no disk; removed with everything in it when the
// run ends normally. libFuzzer often ends a run without the exit handlers (a finding, a time
// limit), so a run also removes the folders of earlier runs whose process is gone.
inline const std::filesystem::path& FuzzScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    const std::string prefix = "orlenta-fuzz-";
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const int pid = std::atoi(name.c_str() + prefix.size());
      if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
      }
    }
    std::filesystem::path made = base / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(made, ec);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(FuzzScratchFolder(), ignored);
    });
    return made;
  }();
  return folder;
}

// A platform whose every question is answered Cancel or No.
class CCancellingPlatform : public CPlatform {
 public:
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&, bool = true) override { return false; }
  YesNoCancel AskYesNoCancel(const std::string&, YesNoCancel = YesNoCancel::Yes) override {
    return YesNoCancel::Cancel;
  }
  void ReportFileError(const CFileError&) override {}
  bool ChooseFolder(const std::string&, std::string&) override { return false; }
  bool ChooseOpenFile(const std::string&, std::string&) override { return false; }
  bool ChooseSaveFile(const std::string&, const std::string&, std::string&) override { return false; }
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
