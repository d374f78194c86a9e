#pragma once
// What export and import share: their options, the timetable they begin as the settings dialog
// would, the grid it lives in, and the fifteen column titles of the CSV form.

#include <array>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/HomePlanList.h"

// The titles of the grid's fifteen columns (the grid's own), the CSV header of export and import.
extern const std::array<const char*, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TITLES;
// The same titles in English, the header `export --header en` prints and `import` also takes.
extern const std::array<const char*, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TITLES_EN;

// The options of export and import.
struct TimetableOptions {
  std::string m_strAirport;          // --airport CODE, as given
  bool m_bGmt = false;               // --gmt
  bool m_bAppend = false;            // --append (import only)
  bool m_bEnglishHeader = false;     // --header en (export only): the CSV header in English
  bool m_bFolderGiven = false;       // --aircraft-folder was given
  std::string m_strFolder;           // its folder
  std::vector<std::string> m_files;  // the file arguments, in order
};

// Takes the value of a value option at args[i] ("--name VALUE" or "--name=VALUE", i then at its
// last argument); false when the argument is not that option. A missing value sets the problem.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
               std::string& problem);
// Reads the options (value options as "--name VALUE" or "--name=VALUE"); false and the problem
// set on a usage error. --append is known only when allowAppend is set; exactly fileCount file
// arguments are expected; "--" ends the options (every argument after it is a file).
bool ParseTimetableOptions(const std::vector<std::string>& args, bool allowAppend, size_t fileCount,
                           TimetableOptions& options, std::string& problem);

// A started session with a grid, in which a timetable is begun as the window program begins one.
class CCliTimetable {
 public:
  // A session that is not started yet; the grid is registered for the view.
  CCliTimetable();
  // Runs start-up, the airport check, the folder check, the settings of a new timetable (with the
  // home airport's zone prompt in local-time mode) and the catalogue rebuild, in that order.
  // Returns CLI_EXIT_OK when the timetable is begun, otherwise the exit status (the reason is on
  // standard error).
  int Begin(const CliCommand& command, const TimetableOptions& options);
  // Marks the run as one that only reads the timetable (export, check, week, plans): then an
  // aircraft list that cannot be written is a warning that new aircraft were not numbered, not an
  // error. Call before Begin.
  void OnlyReads() { View().m_bNumberingOptional = true; }
  // Loads the traffic file into the begun timetable as the window program's Load does (its message
  // about plans not shown goes to standard error); with an empty catalogue, as there, nothing is
  // loaded. Returns CLI_EXIT_OK, or CLI_EXIT_FILE_ERROR when the file cannot be opened (said on
  // standard error).
  int Load(const CliCommand& command, const std::string& path);
  // The view of the session.
  COrlentaView& View() { return m_session.View(); }
  // The timetable's grid.
  CGridRowList& Grid() { return m_grid; }
  // Has the next Load keep the plans the grid cannot hold in the plan list, as the window program
  // does (its message then names only the lines that do not read as a plan).
  void KeepPlans() { View().SetPlanList(&m_plans); }
  // The plans a Load kept.
  const CHomePlanList& Plans() const { return m_plans; }

 private:
  CCliSession m_session;
  CGridRowList m_grid;
  GridRegistry m_registry;
  CHomePlanList m_plans;
};
