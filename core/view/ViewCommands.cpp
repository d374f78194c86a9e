// The view's commands that run the outside traffic tools and open the help page.

#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

namespace {
// Asks, starts the tool and waits for it; reports when it cannot be started.
// (asked: the user has already said to run it).
void RunTrafficTool(CPlatform& platform, const char* question, const char* program, const char* failure,
                    bool asked = false) {
  if (!asked && !platform.AskYesNo(question)) return;
  if (!platform.RunProgramAndWait(program)) platform.ShowMessage(failure);
}
}  // namespace

void COrlentaView::RunDecompiler() {
  RunTrafficTool(m_platform, "Вы хотите декомпилировать расписание?", "TDecompiler.exe",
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
        if (!SaveWithDialog()) return;
        break;
      case YesNoCancel::No:
        break;
      case YesNoCancel::Cancel:
        return;
    }
  }
  RunTrafficTool(m_platform, "Вы хотите компилировать расписание?", "TCompiler.exe",
                 "Не могу запустить КОМПИЛЯТОР !!!", asked);
}

void COrlentaView::OnHelp() {
#ifdef _WIN32
  m_platform.OpenDocument("help\\index.html");
#else
  m_platform.OpenDocument("help/index.html");
#endif
}
