// The view's commands that run the outside traffic tools and open the help page.

#include <string>

#include "core/base/Texts.h"
#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

namespace {
// Asks (unless the user has already said to run it), starts the tool, waits for it and says how
// it ended: the failure with the path and the reason when it could not be started.
void RunTrafficTool(CPlatform& platform, const char* question, const char* program, const char* name,
                    const char* failure, bool asked = false) {
  if (!asked && !platform.AskYesNo(TranslateText("Tools", question))) return;
  const ProgramRun run = platform.RunProgram(program, TranslateText("Tools", name));
  const std::string tool = TranslateText("Tools", name);
  switch (run.m_outcome) {
    case ProgramRun::NotStarted:
      platform.ShowMessage(Txt("Tools", "%1\n\nПрограмма: %2\nПричина: %3")
                               .Arg(TranslateText("Tools", failure))
                               .Arg(run.m_strProgram)
                               .Arg(run.m_strReason));
      break;
    case ProgramRun::Finished:
      platform.ShowMessage(run.m_nExitCode == 0
                               ? Txt("Tools", "%1 закончил работу (код завершения 0).").Arg(tool).Str()
                               : Txt("Tools", "%1 закончил работу с ошибкой: код завершения %2.")
                                     .Arg(tool)
                                     .Arg(run.m_nExitCode)
                                     .Str());
      break;
    case ProgramRun::Crashed:
      platform.ShowMessage(Txt("Tools", "%1 завершился аварийно.").Arg(tool));
      break;
    case ProgramRun::Stopped:
      platform.ShowMessage(Txt("Tools", "%1 остановлен.").Arg(tool));
      break;
  }
}
}  // namespace

void COrlentaView::RunDecompiler() {
  RunTrafficTool(m_platform, TEXT_NOOP("Tools", "Вы хотите декомпилировать расписание?"), "TDecompiler.exe",
                 TEXT_NOOP("Tools", "ДЕКОМПИЛЯТОР"),
                 TEXT_NOOP("Tools", "Не могу запустить ДЕКОМПИЛЯТОР !!!"));
}

void COrlentaView::RunCompiler() {
  // The compiler reads the file: changes not saved would not be in it.
  const bool asked = m_bModified;
  if (m_bModified) {
    switch (m_platform.AskYesNoCancel(
        Txt("Tools",
            "В расписании есть изменения, которые не сохранены: компилятор возьмет файл таким, каким он был "
            "при последнем сохранении.\n\nДа — сохранить и компилировать.\nНет — компилировать без "
            "сохранения.\nОтмена — не компилировать."))) {
      case YesNoCancel::Yes:
        if (!SaveWithDialog(SAVE_TITLE)) return;
        break;
      case YesNoCancel::No:
        break;
      case YesNoCancel::Cancel:
        return;
    }
  }
  RunTrafficTool(m_platform, TEXT_NOOP("Tools", "Вы хотите компилировать расписание?"), "TCompiler.exe",
                 TEXT_NOOP("Tools", "КОМПИЛЯТОР"), TEXT_NOOP("Tools", "Не могу запустить КОМПИЛЯТОР !!!"),
                 asked);
}

void COrlentaView::OnHelp() {
  // The page of the interface's language.
#ifdef _WIN32
  m_platform.OpenDocument(TranslateText("Help", "help\\index.html"));
#else
  m_platform.OpenDocument(TranslateText("Help", "help/index.html"));
#endif
}
