// orlenta-cli export: the rows the window program's Load shows for a traffic file, as CSV.

#include <iostream>
#include <vector>

#include "cli/TimetableSession.h"
#include "core/base/Cp1251.h"

namespace {
// Begin must succeed before Load, and a failing status from either is returned before the CSV
// header is printed.
int RunExport(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, false, 1, options, problem)) return UsageError(command, problem);

  CCliTimetable timetable;
  timetable.OnlyReads();
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  const std::string& path = options.m_files[0];
  if (const int status = timetable.Load(command, path); status != CLI_EXIT_OK) return status;

  const auto& titles = options.m_bEnglishHeader ? TIMETABLE_COLUMN_TITLES_EN : TIMETABLE_COLUMN_TITLES;
  // One vector serves the header and then every row: the loop below overwrites its entries in
  // place, so the title list must have at least TIMETABLE_COLUMNS entries.
  std::vector<std::string> fields(titles.begin(), titles.end());
  WriteCsvLine(std::cout, fields);
  const CGridRowList& grid = timetable.Grid();
  for (int i = 0; i < grid.GetItemCount(); ++i) {
    const TimetableRow* row = grid.GetRowAt(i);
    if (!row) continue;
    for (int col = 0; col < TIMETABLE_COLUMNS; ++col)
      fields[static_cast<size_t>(col)] = Cp1251ToUtf8(row->GetCellText(col));
    WriteCsvLine(std::cout, fields);
  }
  std::cout.flush();
  // Tested after the flush, so that a write error held back by buffering still changes the exit
  // status.
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The export subcommand.
extern const CliCommand g_ExportCommand;
// A const object at namespace scope is otherwise local to its file; the extern declaration above
// lets the command table refer to it.
const CliCommand g_ExportCommand{
    "export", "--airport CODE [--gmt] [--aircraft-folder DIR] [--header ru|en] TRAFFIC_FILE",
    CLI_NOOP(
        "Commands",
        "load the plans of airport CODE from TRAFFIC_FILE as the window program's Load does (local\n"
        "      times, or GMT with --gmt) and print the rows as CSV (UTF-8), one line per row after the\n"
        "      header of the fifteen column titles (as the window program's grid names them; in English\n"
        "      with --header en)"),
    RunExport};
