// orlenta-cli resave: a traffic file loaded as the window program's Load does and saved back into
// the same file as its Save does, with no edit, so that a script can check what a round trip keeps.

#include <iostream>
#include <vector>

#include "cli/TimetableSession.h"
#include "core/refdata/ReferenceTables.h"

namespace {
int RunResave(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, false, 1, options, problem)) return UsageError(command, problem);

  CCliTimetable timetable;
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  // Without aircraft the window program loads nothing, so there is nothing to save (the rebuild
  // has said why).
  if (g_AircraftCatalogue.TypeCount() == 0) return CLI_EXIT_FILE_ERROR;
  COrlentaView& view = timetable.View();
  const std::string& path = options.m_files[0];

  // The load's message about plans it did not show goes to standard error.
  if (!view.LoadTrafficPlan(path)) {
    std::cerr << CLI_NAME << " resave: " << CliTxt("Session", "cannot open '%1' for reading").Arg(path).Str()
              << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  view.AttachGridRegistry();
  return view.WriteTrafficPlan(path, false) ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The resave subcommand.
extern const CliCommand g_ResaveCommand;
const CliCommand g_ResaveCommand{
    "resave", "--airport CODE [--gmt] [--aircraft-folder DIR] TRAFFIC_FILE",
    CLI_NOOP("Commands",
             "load the plans of airport CODE from TRAFFIC_FILE as the window program's Load does and save\n"
             "      them back into TRAFFIC_FILE as its Save does, with no edit; the load's message about\n"
             "      plans not shown goes to standard error"),
    RunResave};
