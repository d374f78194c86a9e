// The commands that start the outside traffic tools and open the help page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/view/OrlentaView.h"
#include "tests/support/ScriptedPlatform.h"

namespace {

using Calls = std::vector<std::string>;

// One of the two tool commands with its texts.
struct ToolCommand {
  const char* m_pszName;
  void (COrlentaView::*m_pfnCommand)();
  std::string m_strQuestion;
  std::string m_strProgram;
  std::string m_strName;
  std::string m_strFailure;
};

class ToolCommandTest : public ::testing::TestWithParam<ToolCommand> {
 protected:
  // Runs the command with the answer to its question and the result of starting the tool.
  Calls Run(bool bYes, bool bStarted) {
    m_platform.m_yesNoAnswers = {bYes};
    m_platform.m_programResults = {bStarted};
    (m_view.*GetParam().m_pfnCommand)();
    return m_platform.m_calls;
  }

  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
};

TEST_P(ToolCommandTest, NoStartsNothing) {
  EXPECT_EQ(Run(false, true), Calls{"yesno: " + GetParam().m_strQuestion});
}

TEST_P(ToolCommandTest, ToolThatStartsIsWaitedForAndItsEndIsReported) {
  EXPECT_EQ(Run(true, true),
            (Calls{"yesno: " + GetParam().m_strQuestion, "run: " + GetParam().m_strProgram,
                   "message: " + GetParam().m_strName + " закончил работу (код завершения 0)."}));
}

TEST_P(ToolCommandTest, ToolThatCannotStartIsReportedWithItsPathAndTheReason) {
  EXPECT_EQ(Run(true, false),
            (Calls{"yesno: " + GetParam().m_strQuestion, "run: " + GetParam().m_strProgram,
                   "message: " + GetParam().m_strFailure + "\n\nПрограмма: " + GetParam().m_strProgram +
                       "\nПричина: программа не найдена или не запускается"}));
}

// A tool's run as the platform tells it: each outcome is said in words.
class ReportingPlatform : public CScriptedPlatform {
 public:
  ProgramRun m_run;
  ProgramRun RunProgram(const std::string& program, const std::string& name) override {
    m_calls.push_back("run: " + program + " as " + name);
    return m_run;
  }
};

TEST(ToolOutcome, ExitStatusCrashAndStopAreReported) {
  const struct {
    ProgramRun::Outcome outcome;
    int code;
    const char* message;
  } cases[] = {
      {ProgramRun::Finished, 2, "КОМПИЛЯТОР закончил работу с ошибкой: код завершения 2."},
      {ProgramRun::Crashed, 0, "КОМПИЛЯТОР завершился аварийно."},
      {ProgramRun::Stopped, 0, "КОМПИЛЯТОР остановлен."},
  };
  for (const auto& c : cases) {
    ReportingPlatform platform;
    COrlentaView view(platform);
    platform.m_yesNoAnswers = {true};
    platform.m_run.m_outcome = c.outcome;
    platform.m_run.m_nExitCode = c.code;
    view.RunCompiler();
    EXPECT_EQ(platform.CallsOf("message"), Calls{c.message});
    EXPECT_EQ(platform.CallsOf("run"), Calls{"TCompiler.exe as КОМПИЛЯТОР"});
  }
}

// With changes not saved, Compile offers to save first: Yes saves (and compiles only when the save
// went through), No compiles the file as it is, Cancel does nothing.
TEST(ToolOutcome, CompileOffersToSaveUnsavedChangesFirst) {
  for (const YesNoCancel answer : {YesNoCancel::Yes, YesNoCancel::No, YesNoCancel::Cancel}) {
    CScriptedPlatform platform;
    COrlentaView view(platform);
    view.SetModified(true);
    platform.m_yesNoCancelAnswers = {answer};
    platform.m_programResults = {true};
    view.RunCompiler();
    ASSERT_EQ(platform.CallsOf("yesnocancel").size(), 1u);
    EXPECT_NE(platform.CallsOf("yesnocancel")[0].find("Да — сохранить и компилировать"), std::string::npos);
    // Yes: the save dialog, cancelled here, so nothing is compiled.
    EXPECT_EQ(platform.CallsOf("save file").size(), answer == YesNoCancel::Yes ? 1u : 0u);
    EXPECT_EQ(platform.CallsOf("run").size(), answer == YesNoCancel::No ? 1u : 0u);
    // The question of the command itself is not asked again.
    EXPECT_TRUE(platform.CallsOf("yesno").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolCommandTest,
    ::testing::Values(ToolCommand{"Decompiler", &COrlentaView::RunDecompiler,
                                  "Вы хотите декомпилировать расписание?", "TDecompiler.exe", "ДЕКОМПИЛЯТОР",
                                  "Не могу запустить ДЕКОМПИЛЯТОР !!!"},
                      ToolCommand{"Compiler", &COrlentaView::RunCompiler,
                                  "Вы хотите компилировать расписание?", "TCompiler.exe", "КОМПИЛЯТОР",
                                  "Не могу запустить КОМПИЛЯТОР !!!"}),
    [](const ::testing::TestParamInfo<ToolCommand>& info) { return std::string(info.param.m_pszName); });

TEST(HelpCommand, OpensTheHelpPageOfTheWorkingFolderAndShowsNothingElse) {
  CScriptedPlatform platform;
  COrlentaView view(platform);
  view.OnHelp();
#ifdef _WIN32
  EXPECT_EQ(platform.m_calls, Calls{"open document: help\\index.html"});
#else
  EXPECT_EQ(platform.m_calls, Calls{"open document: help/index.html"});
#endif
}

}  // namespace
