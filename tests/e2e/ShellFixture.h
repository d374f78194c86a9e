#pragma once
// The window program started in a temporary folder with the scripted platform: the fixture of the
// tests that drive the real main window.

#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"
#include "ui/shell/OrlentaApp.h"

class CLegendView;
class CMainFrame;
class QProgressBar;

// The scripted platform of the window tests: answers and records like its base, and also shows
// the legend's texts in the legend and the progress on the frame's bar, as the Qt platform does.
class CShellPlatform : public CScriptedPlatform {
 public:
  // Starts showing texts and progress in the frame's widgets.
  void Attach(CMainFrame& frame);
  // Stops reaching the frame (before it goes).
  void Detach();

  void SetFormText(int id, const std::string& text) override;
  void ProgressSetRange(unsigned long long upper) override;
  void ProgressSetStep(int step) override;
  void ProgressStepIt() override;
  void ProgressSetPos(unsigned long long pos) override;

  int m_nHighestProgress = 0;  // the highest value the bar showed

 private:
  QPointer<CLegendView> m_pLegend;
  QPointer<QProgressBar> m_pBar;
  int m_nStep = 1;
};

// A temporary working folder, the scripted platform and the application object.
class ShellTest : public ::testing::Test {
 protected:
  // The remembered settings live in the test's own folder, so tests neither share them nor touch
  // the user's.
  void SetUp() override;
  // Ends the program before the platform and the folder go.
  void TearDown() override;
  // Creates the application with the arguments after the program name and runs its start-up;
  // true when the main window is up.
  bool Start(const std::vector<std::string>& arguments = {});
  // The main window; the test fails when there is none.
  CMainFrame& Frame();

  CTempDir m_dir;                       // the working directory of the run
  CShellPlatform m_platform;            // the answers and the record of every call
  std::unique_ptr<COrlentaApp> m_pApp;  // the program

 private:
  std::vector<std::string> m_args;
  std::vector<char*> m_argv;
  int m_argc = 0;
};
