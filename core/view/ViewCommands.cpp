// The view's commands that run the outside traffic tools and open the help page.

#include <string>

#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

namespace {
// Asks (unless the user has already said to run it), starts the tool, waits for it and says how
// it ended: the failure with the path and the reason when it could not be started.
void RunTrafficTool(CPlatform& platform, const char* question, const char* program, const char* name,
                    const char* failure, bool asked = false) {
  if (!asked && !platform.AskYesNo(question)) return;
  const ProgramRun run = platform.RunProgram(program, name);
  const std::string tool = name;
  switch (run.m_outcome) {
    case ProgramRun::NotStarted:
      platform.ShowMessage(std::string(failure) + "\n\nПрограмма: " + run.m_strProgram +
                           "\nПричина: " + run.m_strReason);
      break;
    case ProgramRun::Finished:
      platform.ShowMessage(run.m_nExitCode == 0 ? tool + " закончил работу (код завершения 0)."
                                                : tool + " закончил работу с ошибкой: код завершения " +
                                                      std::to_string(run.m_nExitCode) + ".");
      break;
    case ProgramRun::Crashed:
      platform.ShowMessage(tool + " завершился аварийно.");
      break;
    case ProgramRun::Stopped:
      platform.ShowMessage(tool + " остановлен.");
      break;
  }
}
}  // namespace

void COrlentaView::RunDecompiler() {
  RunTrafficTool(m_platform, "Вы хотите декомпилировать расписание?", "TDecompiler.exe", "ДЕКОМПИЛЯТОР",
                 "Не могу запустить ДЕКОМПИЛЯТОР !!!");
}

void COrlentaView::RunCompiler() {
  // The compiler reads the file: changes not saved would not be in it.
  const bool asked = m_bModified;
  if (m_bModified) {
    switch (m_platform.AskYesNoCancel(
        "В расписании есть изменения, которые не сохранены: компилятор возьмет файл таким, каким он был "
        "при последнем сохранении.\n\nДа — сохранить и компилировать.\nНет — компилировать без "
        "сохранения.\nОтмена — не компилировать.")) {
      case YesNoCancel::Yes:
        if (!SaveWithDialog(SAVE_TITLE)) return;
        break;
      case YesNoCancel::No:
        break;
      case YesNoCancel::Cancel:
        return;
    }
  }
  RunTrafficTool(m_platform, "Вы хотите компилировать расписание?", "TCompiler.exe", "КОМПИЛЯТОР",
                 "Не могу запустить КОМПИЛЯТОР !!!", asked);
}

void COrlentaView::OnHelp() {
#ifdef _WIN32
  m_platform.OpenDocument("help\\index.html");
#else
  m_platform.OpenDocument("help/index.html");
#endif
}
