// orlenta-cli plans: every plan of the home airport in a traffic file, rows and the plans the grid
// cannot show alike, one CSV line per leg.

#include <iostream>
#include <string>
#include <vector>

#include "cli/TimetableSession.h"
#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/HomePlans.h"
#include "core/timetable/TimeCodes.h"

namespace {
const std::vector<std::string> kHeader = {"line",  "aircraft", "tail",    "percent", "period",
                                          "rules", "leg",      "dep_day", "dep",     "arr_day",
                                          "arr",   "altitude", "flag",    "flight",  "destination"};

std::string Utf8(std::string_view bytes) {
  return Cp1251ToUtf8(std::string(bytes));
}

// The zone of an airport as the timetable's times carry it (asked for first where it has none).
ZoneOffset ZoneOfAirport(std::string_view code) {
  std::string airport(code);
  PrepareZone(airport);
  return {ZoneOffsetOf(airport)};
}

// A leg's time and day in the timetable's time at the airport of the zone: the day moves with the
// time in weekly plans; period plans have none.
void LocalTime(const HomePlan& plan, int gmtDay, DayMinute gmt, ZoneOffset zone, std::string& day,
               std::string& time) {
  if (plan.m_bWeekly) {
    const WeekMinute local = WeekMinute::OnFileDay(gmtDay, gmt.m_nValue + zone.Minutes());
    day = std::to_string(local.FileDay());
    time = FormatGridTime(local.TimeOfDay());
  } else {
    day.clear();
    time = FormatGridTime(GmtToLocalTime(gmt, zone).m_time);
  }
}

void WritePlan(const HomePlan& plan) {
  std::string percent(plan.Head(2));
  if (!percent.empty() && percent.back() == '%') percent.pop_back();
  std::vector<std::string> fields = {std::to_string(plan.m_nLine), Utf8(plan.Head(0)),
                                     Utf8(plan.Head(1)),           Utf8(percent),
                                     Utf8(plan.Head(3)),           Utf8(plan.Head(4))};
  fields.resize(kHeader.size());
  for (size_t i = 0; i < plan.m_legs.size(); ++i) {
    const HomePlanLeg& leg = plan.m_legs[i];
    fields[6] = std::to_string(i + 1);
    LocalTime(plan, leg.m_nDepDay, leg.m_depTime, ZoneOfAirport(plan.DepartureAirport(i)), fields[7],
              fields[8]);
    LocalTime(plan, leg.m_nArrDay, leg.m_arrTime, ZoneOfAirport(plan.Field(leg.m_dest)), fields[9],
              fields[10]);
    fields[11] = Utf8(plan.Field(leg.m_alt));
    fields[12] = Utf8(plan.Field(leg.m_flag));
    fields[13] = Utf8(plan.Field(leg.m_flight));
    fields[14] = Utf8(plan.Field(leg.m_dest));
    WriteCsvLine(std::cout, fields);
  }
}

std::string UnreadableMessage(const std::string& home, int count, const std::vector<int>& lines) {
  std::string text =
      "Строки аэропорта " + Utf8(home) + ", которые не читаются как план: " + std::to_string(count);
  text += lines.size() == 1 ? " (строка " : " (строки ";
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? ", " : "") + std::to_string(lines[i]);
  if (static_cast<size_t>(count) > lines.size()) text += ", ...";
  return text + ")";
}

int RunPlans(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, false, 1, options, problem)) return UsageError(command, problem);

  CCliTimetable timetable;
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  const std::string& path = options.m_files[0];
  CFile file;
  if (!file.OpenRead(path)) {
    std::cerr << CLI_NAME << " " << command.m_pszName << ": cannot open '" << path << "' for reading\n";
    return CLI_EXIT_FILE_ERROR;
  }
  const COrlentaView& view = timetable.View();
  const CTrafficLineRules rules(view.m_strAirport, g_AircraftCatalogue);
  int unreadable = 0;
  std::vector<int> unreadableLines;
  const std::vector<HomePlan> plans = ReadHomePlans(file, rules, unreadable, unreadableLines);
  file.Close();

  WriteCsvLine(std::cout, kHeader);
  for (const HomePlan& plan : plans) WritePlan(plan);
  if (unreadable > 0) std::cerr << UnreadableMessage(view.m_strAirport, unreadable, unreadableLines) << '\n';
  std::cout.flush();
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The plans subcommand.
extern const CliCommand g_PlansCommand;
const CliCommand g_PlansCommand{
    "plans", "--airport CODE [--gmt] [--aircraft-folder DIR] TRAFFIC_FILE",
    "print every plan of airport CODE in TRAFFIC_FILE (the rows of export, tours and weekly plans\n"
    "      that differ by day, plans of aircraft not installed) as CSV (UTF-8), one line per leg:\n"
    "      line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,\n"
    "      destination; days 0 (Sunday) to 6, empty for period plans; times local unless --gmt",
    RunPlans};
