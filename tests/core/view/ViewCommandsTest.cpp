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

TEST_P(ToolCommandTest, ToolThatStartsIsWaitedForWithoutAMessage) {
  EXPECT_EQ(Run(true, true),
            (Calls{"yesno: " + GetParam().m_strQuestion, "run: " + GetParam().m_strProgram}));
}

TEST_P(ToolCommandTest, ToolThatCannotStartIsReported) {
  EXPECT_EQ(Run(true, false), (Calls{"yesno: " + GetParam().m_strQuestion, "run: " + GetParam().m_strProgram,
                                     "message: " + GetParam().m_strFailure}));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolCommandTest,
    ::testing::Values(ToolCommand{"Decompiler", &COrlentaView::RunDecompiler,
                                  "Вы хотите декомпилировать расписание?", "TDecompiler.exe",
                                  "Не могу запустить ДЕКОМПИЛЯТОР !!!"},
                      ToolCommand{"Compiler", &COrlentaView::RunCompiler,
                                  "Вы хотите компилировать расписание?", "TCompiler.exe",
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
