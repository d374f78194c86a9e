// orlenta-cli info: the data paths as read and the sizes of the reference tables.

#include <iostream>

#include "cli/CliCommon.h"
#include "core/refdata/ReferenceTables.h"

namespace {
int RunInfo(const CliCommand& command, const std::vector<std::string>& args) {
  if (!args.empty())
    return UsageError(command, CliTxt("Options", "unexpected argument '%1'").Arg(args.front()));
  CCliSession session;
  if (!session.Start()) return CLI_EXIT_STARTUP;
  const DataPaths& paths = session.View().m_paths;
  // The paths are printed as the bytes the settings file holds.
  std::cout << "fullpath=" << paths.fullpath << '\n'
            << "aircfg=" << paths.aircfg << '\n'
            << "airports=" << paths.airports << '\n'
            << "aircraft=" << paths.aircraft << '\n'
            << "flightplan=" << paths.flightplan << '\n'
            << "gmttime=" << paths.gmttime << '\n'
            << "airports: " << g_AirportTable.Size() << '\n'
            << "time zones: " << g_AirportTable.CountWithTimeZone() << '\n'
            << "aircraft titles: " << g_AircraftList.Size() << '\n';
  std::cout.flush();
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The info subcommand.
extern const CliCommand g_InfoCommand;
const CliCommand g_InfoCommand{
    "info", "",
    CLI_NOOP("Commands",
             "start up in the working folder and print the six data paths of timetable.ini,\n"
             "      then the numbers of airports, of airports with a time zone and of aircraft titles"),
    RunInfo};
