// The question before unsaved changes are dropped (New, Load, the end of the program).

#include "core/base/Cp1251.h"
#include "core/base/NativePath.h"
#include "core/base/Texts.h"
#include "core/platform/Platform.h"
#include "core/view/OrlentaView.h"

bool COrlentaView::QuerySaveChanges() {
  if (!m_bModified) return true;
  const std::string question =
      m_strLoadedPath.empty()
          ? Txt("SaveQuestion", "Сохранить изменения?").Str()
          : Txt("SaveQuestion", "Сохранить изменения в файле \"%1\"?").Arg(PathText(m_strLoadedPath)).Str();
  switch (m_platform.AskSaveChanges(question)) {
    case YesNoCancel::No:
      return true;
    case YesNoCancel::Cancel:
      return false;
    case YesNoCancel::Yes:
      break;
  }
  // A refused or failed Save keeps the timetable (a file error goes on to the command's report).
  return SaveTimetable();
}
