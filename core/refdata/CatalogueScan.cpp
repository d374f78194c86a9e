// Building the aircraft catalogue from the aircraft.cfg files of the AIRCRAFT folder.

#include "core/refdata/CatalogueScan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/NativePath.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/base/TokenReader.h"
#include "core/refdata/Loaders.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

namespace {
// The end of a key or a value in aircraft.cfg.
const SeparatorSet kFieldEnd{'\r', '\n', '='};
const SeparatorSet kBlank{' '};
const SeparatorSet kQuote{'"'};

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

// Collects the variants up to the [General] line; false when the file ends first.
bool CollectVariants(CFile& file, const AircraftList& list, std::string& typeName,
                     std::vector<AircraftVariant>& variants) {
  std::string title;
  std::string variation;
  const uint64_t length = file.GetLength();
  for (;;) {
    const uint64_t start = file.GetPosition();
    const std::string key = ReadToken(file, kFieldEnd);
    if (EqualsNoCase(key, "title")) {
      title = ReadToken(file, kFieldEnd);
    } else if (EqualsNoCase(key, "ui_type")) {
      typeName = ReadToken(file, kFieldEnd);
    } else if (EqualsNoCase(key, "ui_variation")) {
      variation = ReadToken(file, kFieldEnd);
    }
    if (!title.empty() && !variation.empty()) {
      // aircraft.txt keeps no quote characters in its titles, so a quoted title is looked up
      // as it reads back from there.
      std::string listed = title;
      StripCharacters(listed, kQuote);
      variants.push_back(AircraftVariant{title, variation, list.Lookup(listed)});
      title.clear();
      variation.clear();
    }
    if (file.GetPosition() >= length || file.GetPosition() == start) return false;
    if (EqualsNoCase(key, "[General]")) return true;
  }
}

// Finds the first cruise_speed after [General]; false when the file ends first.
bool FindCruiseSpeed(CFile& file, int& speed) {
  const uint64_t length = file.GetLength();
  for (;;) {
    const uint64_t start = file.GetPosition();
    std::string key = ReadToken(file, kFieldEnd);
    StripCharacters(key, kBlank);
    if (file.GetPosition() >= length || file.GetPosition() == start) return false;
    if (EqualsNoCase(key, "cruise_speed")) {
      // The value ends at its line end or, on the file's last line, at the file's end, whose
      // byte the token reader leaves out: the speed is read from there again whole.
      const uint64_t valueStart = file.GetPosition();
      std::string value = ReadToken(file, kFieldEnd);
      if (file.GetPosition() >= length) {
        file.SeekBack(valueStart);
        value.assign(static_cast<size_t>(length - valueStart), '\0');
        value.resize(file.Read(value.data(), value.size()));
        value = value.substr(0, std::min(value.find_first_of("\r\n="), value.find("//")));
      }
      StripCharacters(value, kBlank);
      speed = AtoI(value);
      return true;
    }
  }
}
}  // namespace

bool AircraftFolderLess(const std::string& a, const std::string& b) {
  const auto folded = [](char x, char y) {
    return FoldAscii(static_cast<unsigned char>(x)) < FoldAscii(static_cast<unsigned char>(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
  return a < b;
}

bool ListAircraftFolders(const std::string& folder, std::vector<std::string>& names) {
  // An empty path would name the current folder (or a drive's root) rather than no folder.
  if (folder.empty()) return false;
  std::error_code ec;
  std::filesystem::directory_iterator it(NativePath(folder), ec);
  if (ec) return false;
  std::vector<std::string> found;
  while (it != std::filesystem::directory_iterator()) {
    std::error_code kind;
    if (it->is_directory(kind)) {
      // A name the system code page cannot write cannot be opened by its 8-bit path either.
      std::string name;
      if (NarrowPath(it->path().filename(), name) && !name.empty() && name[0] != '.') {
        found.push_back(std::move(name));
      }
    }
    it.increment(ec);
    if (ec) break;  // what was listed so far is kept, as when a listing ends early
  }
  std::sort(found.begin(), found.end(), AircraftFolderLess);
  names.insert(names.end(), found.begin(), found.end());
  return true;
}

bool ParseAircraftConfig(CFile& file, const AircraftList& list, AircraftCatalogue& catalogue) {
  std::string typeName;
  AircraftType type;
  if (!CollectVariants(file, list, typeName, type.m_variants)) return false;
  if (!FindCruiseSpeed(file, type.m_nCruiseSpeed)) return false;
  catalogue.Insert(typeName, std::move(type));
  return true;
}

ConfigRead ReadAircraftConfig(const std::string& path) {
  CFile file;
  if (!file.OpenRead(path)) {
    std::error_code ec;
    return std::filesystem::exists(NativePath(path), ec) || ec ? ConfigRead::Unreadable : ConfigRead::Missing;
  }
  const bool inserted = ParseAircraftConfig(file, g_AircraftList, g_AircraftCatalogue);
  file.Close();
  return inserted ? ConfigRead::Read : ConfigRead::Unusable;
}

std::string UnreadableConfigsMessage(const std::vector<std::string>& paths) {
  if (paths.empty()) return {};
  constexpr size_t kNamed = 5;
  std::string text =
      Txt("Catalogue", "Не удалось прочитать файлы ВС (%1), их самолеты не в каталоге:").Arg(paths.size());
  for (size_t i = 0; i < paths.size() && i < kNamed; ++i) text += "\n" + paths[i];
  if (paths.size() > kNamed) text += "\n" + Txt("Catalogue", "и еще %1").Arg(paths.size() - kNamed).Str();
  return text;
}

void COrlentaView::RebuildAircraftCatalogue() {
  if (m_bCatalogueBuilt) return;
  g_AircraftCatalogue.Clear();
  std::vector<std::string> folders;
  std::vector<std::string> unreadable;
  if (ListAircraftFolders(m_paths.fullpath, folders)) {
    Platform().ProgressSetRange(folders.size());
    Platform().ProgressSetStep(1);
    try {
      for (const std::string& name : folders) {
        const std::string path =
            m_paths.fullpath + AIRCRAFT_PATH_SEPARATOR + name + AIRCRAFT_PATH_SEPARATOR + m_paths.aircfg;
        if (ReadAircraftConfig(path) == ConfigRead::Unreadable) unreadable.push_back(path);
        Platform().ProgressStepIt();
      }
    } catch (const CFileError&) {
      // The scan ends with the error report; the progress bar must not stay part way.
      Platform().ProgressSetPos(0);
      throw;
    }
  }
  Platform().ProgressSetPos(0);
  m_bCatalogueBuilt = true;
  if (g_AircraftCatalogue.TypeCount() == 0) {
    Platform().ShowMessage(Txt("Catalogue", "Возможно введен неправильный путь к папке AIRCRAFT"));
  }
  if (!unreadable.empty()) Platform().ShowMessage(UnreadableConfigsMessage(unreadable));
  if (!m_bNumberingOptional) {
    AppendNewAircraft();
    return;
  }
  // A run that only reads a timetable goes on without the new numbers: no plan in a file can name
  // an aircraft that has no number yet.
  try {
    AppendNewAircraft();
  } catch (const CFileError& error) {
    Platform().ShowMessage(Txt("Catalogue", "Новые ВС не пронумерованы, список ВС не записан: %1")
                               .Arg(std::string(error.what())));
  }
}
