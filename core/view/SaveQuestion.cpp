// The question before unsaved changes are dropped (New, Load, the end of the program).

#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

bool COrlentaView::QuerySaveChanges() {
  if (!m_bModified) return true;
  switch (m_platform.AskYesNoCancel("Сохранить изменения?")) {
    case YesNoCancel::No:
      return true;
    case YesNoCancel::Cancel:
      return false;
    case YesNoCancel::Yes:
      break;
  }
  std::string path;
  if (!m_platform.ChooseSaveFile(m_paths.flightplan, path)) return false;
  // A refused or failed Save keeps the timetable (a file error goes on to the command's report).
  if (!WriteTrafficPlan(path, false)) return false;
  SetModified(false);
  return true;
}
