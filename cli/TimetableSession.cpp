// Beginning a timetable on the command line: the same steps as the window program's New, with the
// settings dialog's values taken from the options.

#include "cli/TimetableSession.h"

#include <iostream>

#include "cli/CliTexts.h"
#include "core/base/Cp1251.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/TimetableColumns.h"
#include "core/timetable/EnterValidation.h"

const std::array<const char*, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TITLES = [] {
  std::array<const char*, TIMETABLE_COLUMNS> titles{};
  for (size_t col = 0; col < titles.size(); ++col) titles[col] = TIMETABLE_COLUMN_TABLE[col].m_pszTitle;
  return titles;
}();

const std::array<const char*, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TITLES_EN = {
    "No.",           "Days out",        "Departure out", "Arrival out", "Flight out",       "Altitude out",
    "Aircraft type", "Airline",         "Airport",       "Days return", "Departure return", "Arrival return",
    "Flight return", "Altitude return", "Traffic %"};

namespace {
// The traffic percent a new timetable gets when the settings dialog is confirmed unchanged.
const char* const kDefaultPercent = "100";
}  // namespace

bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
               std::string& problem) {
  const std::string& arg = args[i];
  if (arg == name) {
    if (i + 1 == args.size()) {
      problem = CliTxt("Options", "%1 needs a value").Arg(name);
    } else {
      value = args[++i];
    }
    return true;
  }
  if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

bool ParseTimetableOptions(const std::vector<std::string>& args, bool allowAppend, size_t fileCount,
                           TimetableOptions& options, std::string& problem) {
  bool airportGiven = false;
  for (size_t i = 0; i < args.size() && problem.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Every argument after "--" is a file, even one that begins with "-".
      options.m_files.insert(options.m_files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    }
    if (TakeValue(args, i, "--airport", options.m_strAirport, problem)) {
      airportGiven = true;
    } else if (TakeValue(args, i, "--aircraft-folder", options.m_strFolder, problem)) {
      options.m_bFolderGiven = true;
    } else if (arg == "--gmt") {
      options.m_bGmt = true;
    } else if (arg == "--append" && allowAppend) {
      options.m_bAppend = true;
    } else if (std::string header; TakeValue(args, i, "--header", header, problem)) {
      // The CSV header: the column titles as they stand (ru, for the scripts that read them) or in
      // English (en).
      if (header == "en")
        options.m_bEnglishHeader = true;
      else if (header != "ru")
        problem = CliTxt("Options", "--header takes ru or en, not '%1'").Arg(header);
    } else if (arg.size() > 1 && arg[0] == '-') {
      problem = CliTxt("Options", "unknown option '%1'").Arg(arg);
    } else {
      options.m_files.push_back(arg);
    }
  }
  if (!problem.empty()) return false;
  if (!airportGiven) {
    problem = CliTranslate("Options", "--airport CODE is required");
    return false;
  }
  if (options.m_files.size() != fileCount) {
    problem = CliTxt("Options", fileCount == 1 ? CLI_NOOP("Options", "expected %1 file, got %2")
                                               : CLI_NOOP("Options", "expected %1 files, got %2"))
                  .Arg(fileCount)
                  .Arg(options.m_files.size());
    return false;
  }
  return true;
}

CCliTimetable::CCliTimetable() {
  m_registry.Register(TIMETABLE_GRID_KEY, &m_grid);
  m_session.View().SetFrameRegistry(&m_registry);
}

int CCliTimetable::Begin(const CliCommand& command, const TimetableOptions& options) {
  if (!m_session.Start()) return CLI_EXIT_STARTUP;
  COrlentaView& view = m_session.View();

  // The settings dialog's checks, with the code from the command line (UTF-8 there).
  std::string code;
  if (!Utf8ToCp1251(options.m_strAirport, code)) code = options.m_strAirport;
  EnterDialogValues values;
  const EnterCheck check = ValidateEnterDialog(!options.m_bGmt, code, kDefaultPercent, values);
  if (check != EnterCheck::Ok) {
    std::cerr << EnterCheckMessage(check) << '\n';
    return CLI_EXIT_USAGE;
  }

  if (options.m_bFolderGiven) view.m_paths.fullpath = options.m_strFolder;  // this run only
  if (view.m_paths.fullpath.empty()) {
    std::cerr
        << CLI_NAME << " " << command.m_pszName << ": "
        << CliTxt(
               "Session",
               "the AIRCRAFT folder is not set: put it after fullpath= in %1 or give --aircraft-folder DIR")
               .Arg(view.m_strSettingsPath)
               .Str()
        << "\n";
    return CLI_EXIT_USAGE;
  }

  // The window program's flow, with the options as the settings dialog's answer. It makes sure the
  // home airport has a zone, empties the grid and builds the catalogue (reporting an empty one
  // itself, and appending new aircraft to aircraft.txt).
  m_session.Platform().AnswerEnterDialog(values);
  if (!view.BeginNewTimetable()) return CLI_EXIT_USAGE;
  return CLI_EXIT_OK;
}

int CCliTimetable::Load(const CliCommand& command, const std::string& path) {
  // As in the window program, an empty catalogue loads nothing.
  if (g_AircraftCatalogue.TypeCount() == 0 || View().LoadTrafficPlan(path)) return CLI_EXIT_OK;
  std::cerr << CLI_NAME << " " << command.m_pszName << ": "
            << CliTxt("Session", "cannot open '%1' for reading").Arg(path).Str() << "\n";
  return CLI_EXIT_FILE_ERROR;
}
