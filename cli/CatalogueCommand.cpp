// orlenta-cli catalogue: the aircraft catalogue of the AIRCRAFT folder as CSV, built exactly as
// beginning a timetable builds it (new aircraft are appended to aircraft.txt).

#include <iostream>

#include "cli/CliCommon.h"
#include "core/base/Cp1251.h"
#include "core/refdata/ReferenceTables.h"

namespace {
const char* const kFolderOption = "--aircraft-folder";

// Reads the options; false (and the problem set) on a usage error.
bool ParseOptions(const std::vector<std::string>& args, bool& folderGiven, std::string& folder,
                  std::string& problem) {
  const std::string withValue = std::string(kFolderOption) + "=";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == kFolderOption) {
      if (i + 1 == args.size()) {
        problem = CliTxt("Options", "%1 needs a folder").Arg(kFolderOption);
        return false;
      }
      folder = args[++i];
      folderGiven = true;
    } else if (arg.rfind(withValue, 0) == 0) {
      folder = arg.substr(withValue.size());
      folderGiven = true;
    } else {
      problem = CliTxt("Options", "unexpected argument '%1'").Arg(arg);
      return false;
    }
  }
  return true;
}

// One CSV line per variant, in catalogue order; a type without variants gets one line of its own.
void WriteCatalogue(std::ostream& out, const AircraftCatalogue& catalogue) {
  WriteCsvLine(out, {"type", "variation", "title", "number", "cruise_speed"});
  for (const auto& [name, type] : catalogue.Types()) {
    const std::string typeName = Cp1251ToUtf8(name);
    const std::string speed = std::to_string(type.m_nCruiseSpeed);
    if (type.m_variants.empty()) WriteCsvLine(out, {typeName, "", "", "", speed});
    for (const AircraftVariant& variant : type.m_variants) {
      WriteCsvLine(out, {typeName, Cp1251ToUtf8(variant.m_strVariation), Cp1251ToUtf8(variant.m_strTitle),
                         std::to_string(variant.m_nNumber), speed});
    }
  }
}

// How many variants are left without a number (aircraft.txt could not be appended to).
int CountUnnumbered(const AircraftCatalogue& catalogue) {
  int count = 0;
  for (const auto& [name, type] : catalogue.Types()) {
    for (const AircraftVariant& variant : type.m_variants) count += variant.m_nNumber == 0 ? 1 : 0;
  }
  return count;
}

int RunCatalogue(const CliCommand& command, const std::vector<std::string>& args) {
  bool folderGiven = false;
  std::string folder;
  std::string problem;
  if (!ParseOptions(args, folderGiven, folder, problem)) return UsageError(command, problem);

  CCliSession session;
  if (!session.Start()) return CLI_EXIT_STARTUP;
  COrlentaView& view = session.View();
  if (folderGiven) view.m_paths.fullpath = folder;  // for this run only; timetable.ini is not changed
  if (view.m_paths.fullpath.empty()) {
    std::cerr
        << CLI_NAME << " catalogue: "
        << CliTxt(
               "Session",
               "the AIRCRAFT folder is not set: put it after fullpath= in %1 or give --aircraft-folder DIR")
               .Arg(view.m_strSettingsPath)
               .Str()
        << "\n";
    return CLI_EXIT_USAGE;
  }

  // An empty catalogue is reported by the rebuild itself, through the platform, on stderr.
  view.RebuildAircraftCatalogue();
  WriteCatalogue(std::cout, g_AircraftCatalogue);
  std::cout.flush();
  if (const int unnumbered = CountUnnumbered(g_AircraftCatalogue); unnumbered > 0) {
    std::cerr << CLI_NAME << " catalogue: "
              << CliTxt("Catalogue", "%1 aircraft have no number (%2 could not be appended to)")
                     .Arg(unnumbered)
                     .Arg(view.m_paths.aircraft)
                     .Str()
              << "\n";
  }
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The catalogue subcommand.
extern const CliCommand g_CatalogueCommand;
const CliCommand g_CatalogueCommand{
    "catalogue", "[--aircraft-folder DIR]",
    CLI_NOOP("Commands",
             "build the aircraft catalogue from the AIRCRAFT folder (fullpath of timetable.ini, or DIR\n"
             "      for this run), append new aircraft to aircraft.txt and print the catalogue as CSV:\n"
             "      type,variation,title,number,cruise_speed"),
    RunCatalogue};
