// The settings file and the data paths: reading at start-up, rewriting by Change directory, and the
// AIRCRAFT folder chooser.

#include "core/view/Settings.h"

#include <array>

#include "core/base/FileAccess.h"
#include "core/base/FileReplace.h"
#include "core/base/NativePath.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/base/TokenReader.h"

const char* const AIRCRAFT_FOLDER_TITLE =
    TEXT_NOOP("FileDialogs", "Выберите папку AIRCRAFT в каталоге FS2002");

namespace {
// Every key and every value of the settings file ends at CR, LF or '='.
const SeparatorSet kSettingsSeparators{'\r', '\n', '='};

// The six keys in the order the file is written, with the path each one sets.
std::array<std::pair<const char*, std::string DataPaths::*>, 6> Keys() {
  return {{{"fullpath", &DataPaths::fullpath},
           {"aircfg", &DataPaths::aircfg},
           {"airports", &DataPaths::airports},
           {"aircraft", &DataPaths::aircraft},
           {"flightplan", &DataPaths::flightplan},
           {"gmttime", &DataPaths::gmttime}}};
}

// True when the last byte the reader consumed is a line end.
bool EndedByLineEnd(CFile& file) {
  const uint64_t position = file.GetPosition();
  if (position == 0) return false;
  file.SeekBack(position - 1);
  unsigned char last = 0;
  return file.ReadByte(last) && (last == '\r' || last == '\n');
}

}  // namespace

bool ReadSettingsFrom(CFile& file, DataPaths& paths) {
  const uint64_t length = file.GetLength();
  for (;;) {
    const uint64_t start = file.GetPosition();
    const std::string key = ReadToken(file, kSettingsSeparators);
    for (const auto& [name, member] : Keys()) {
      if (EqualsNoCase(key, name)) {
        paths.*member = ReadToken(file, kSettingsSeparators);
        break;
      }
    }
    // "[end]" ends the file when a line end follows it, whichever: CR LF, LF (a file saved by a
    // Linux editor) or CR. Without one the file was cut short: "[end]" as its very last bytes loses
    // its last byte and reads "[end"; "[end]" followed by '=' or, at the very end, by one other byte
    // is no end line either.
    if (EqualsNoCase(key, "[end]") && EndedByLineEnd(file)) return true;
    // A round that consumed nothing means the file ended early (it shrank while being read).
    if (file.GetPosition() >= length || file.GetPosition() == start) return false;
  }
}

std::string FormatSettings(const DataPaths& paths) {
  std::string text = "[begin]\r\n";
  for (const auto& [name, member] : Keys()) {
    text += name;
    text += '=';
    text += paths.*member;
    text += "\r\n";
  }
  text += "[end]\r\n";
  return text;
}

bool COrlentaView::ReadSettings(const std::string& path) {
  CFile file;
  std::string failure;
  if (!OpenForReading(file, path, failure)) {
    m_strStartupError = failure;
    return false;
  }
  // The paths change only when the whole file was accepted.
  DataPaths paths = m_paths;
  bool accepted = false;
  try {
    accepted = ReadSettingsFrom(file, paths);
    file.Close();
  } catch (const CFileError& error) {
    m_strStartupError =
        Txt("Startup", "%1: не удается прочитать (%2)").Arg(PathText(path)).Arg(ReasonText(error.Reason()));
    return false;
  }
  if (!accepted) {
    m_strStartupError =
        Txt("Startup", "%1: нет строки \"[end]\" (после нее должен быть конец строки)").Arg(PathText(path));
    return false;
  }
  m_paths = paths;
  return true;
}

void COrlentaView::WriteSettings() {
  const std::string& path = m_strSettingsPath;
  // The settings file is never created here: without it the next start fails anyway, and a file
  // that vanished while the program ran is reported rather than quietly made anew.
  if (!CFile::Exists(path)) throw CFileError(FileOp::Replace, path, "No such file or directory");
  // Written whole beside the old file and then put in its place, so a failure never leaves the
  // next start without settings.
  ReplaceFileContent(path, FormatSettings(m_paths));
}

bool COrlentaView::ChooseAircraftFolder(std::string& path) {
  std::string picked = path;
  if (!Platform().ChooseFolder(TranslateText("FileDialogs", AIRCRAFT_FOLDER_TITLE), picked) || picked.empty())
    return false;
  // timetable.ini holds the folder as bytes of the system code page: a name with a character the
  // code page lacks would come back from it as another folder.
  if (IsUnicodeOnlyPath(picked)) {
    Platform().ShowMessage(
        Txt("Settings",
            "Папку \"%1\" нельзя записать в timetable.ini: в ее имени есть знаки, которых нет в "
            "кодовой странице системы. Папка AIRCRAFT не изменена; выберите папку с другим "
            "именем.")
            .Arg(PathText(picked)));
    return false;
  }
  path = picked;
  return true;
}

void COrlentaView::OnChangeDirectory() {
  std::string folder = m_paths.fullpath;
  // Cancel changes nothing, the settings file included.
  if (!ChooseAircraftFolder(folder)) return;
  if (folder != m_paths.fullpath) {
    m_paths.fullpath = folder;
    m_bCatalogueBuilt = false;  // the next timetable scans the new folder
  }
  WriteSettings();
}
