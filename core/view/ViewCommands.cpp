// The view's commands that run the outside traffic tools and open the help page.

#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

namespace {
// Asks, starts the tool and waits for it; reports when it cannot be started.
void RunTrafficTool(CPlatform& platform, const char* question, const char* program, const char* failure) {
  if (!platform.AskYesNo(question)) return;
  if (!platform.RunProgramAndWait(program)) platform.ShowMessage(failure);
}
}  // namespace

void COrlentaView::RunDecompiler() {
  RunTrafficTool(m_platform, "Вы хотите декомпилировать расписание?", "TDecompiler.exe",
                 "Не могу запустить ДЕКОМПИЛЯТОР !!!");
}

void COrlentaView::RunCompiler() {
  RunTrafficTool(m_platform, "Вы хотите компилировать расписание?", "TCompiler.exe",
                 "Не могу запустить КОМПИЛЯТОР !!!");
}

void COrlentaView::OnHelp() {
#ifdef _WIN32
  m_platform.OpenDocument("help\\index.html");
#else
  m_platform.OpenDocument("help/index.html");
#endif
}
