// orlenta-cli plans: every plan of the home airport in a traffic file, rows and the plans the grid
// cannot show alike, one CSV line per leg.

#include <iostream>
#include <string>
#include <vector>

#include "cli/PlansCsv.h"
#include "cli/TimetableSession.h"
#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/Texts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/HomePlans.h"

namespace {
std::string Utf8(std::string_view bytes) {
  return Cp1251ToUtf8(std::string(bytes));
}

void WritePlan(const HomePlan& plan) {
  for (const PlanCsvRow& row : PlanCsvRows(plan)) WriteCsvLine(std::cout, {row.begin(), row.end()});
}

std::string UnreadableMessage(const std::string& home, int count, const std::vector<int64_t>& lines) {
  std::string numbers;
  for (size_t i = 0; i < lines.size(); ++i) numbers += (i ? ", " : "") + std::to_string(lines[i]);
  if (static_cast<size_t>(count) > lines.size()) numbers += ", ...";
  const char* text =
      lines.size() == 1
          ? TEXT_NOOP("PlansCommand", "Строки аэропорта %1, которые не читаются как план: %2 (строка %3)")
          : TEXT_NOOP("PlansCommand", "Строки аэропорта %1, которые не читаются как план: %2 (строки %3)");
  // The pattern is Russian and goes through the core's translator, not the command line's own; the
  // airport code is converted because the message is UTF-8.
  return Txt("PlansCommand", text).Arg(Utf8(home)).Arg(count).Arg(numbers);
}

// Reads the file directly instead of through the timetable's Load. Begin still has to succeed
// first, because the line rules are then built from the view's airport and the aircraft catalogue.
int RunPlans(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, false, 1, options, problem)) return UsageError(command, problem);

  CCliTimetable timetable;
  timetable.OnlyReads();
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  const std::string& path = options.m_files[0];
  CFile file;
  if (!file.OpenRead(path)) {
    std::cerr << CLI_NAME << " " << command.m_pszName << ": "
              << CliTxt("Session", "cannot open '%1' for reading").Arg(path).Str() << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  RefuseWideText(file);
  const COrlentaView& view = timetable.View();
  const CTrafficLineRules rules(view.m_strAirport, g_AircraftCatalogue);
  int unreadable = 0;
  std::vector<int64_t> unreadableLines;
  const std::vector<HomePlan> plans = ReadHomePlans(file, rules, unreadable, unreadableLines);
  file.Close();

  // Printing starts after the whole file has been read, so an exception while reading leaves not
  // even a header on standard output.
  WriteCsvLine(std::cout, {PLANS_CSV_HEADER.begin(), PLANS_CSV_HEADER.end()});
  for (const HomePlan& plan : plans) WritePlan(plan);
  // Goes to standard error to keep the CSV free of it, and leaves the exit status alone:
  // unreadable lines do not make the command fail.
  if (unreadable > 0) std::cerr << UnreadableMessage(view.m_strAirport, unreadable, unreadableLines) << '\n';
  std::cout.flush();
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The plans subcommand.
extern const CliCommand g_PlansCommand;
const CliCommand g_PlansCommand{
    "plans", "--airport CODE [--gmt] [--aircraft-folder DIR] TRAFFIC_FILE",
    CLI_NOOP(
        "Commands",
        "print every plan of airport CODE in TRAFFIC_FILE (the rows of export, tours and weekly plans\n"
        "      that differ by day, plans of aircraft not installed) as CSV (UTF-8), one line per leg:\n"
        "      line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,\n"
        "      destination; days 0 (Sunday) to 6, empty for period plans; times local unless --gmt"),
    RunPlans};
