// orlenta-cli week: the home airport's movements per day and hour for the rows Load shows, as the
// window program's week view draws them (PNG) or as counts (CSV).

#include <iostream>
#include <vector>

#include "cli/TimetableSession.h"
#include "cli/WeekPicture.h"
#include "core/base/Cp1251.h"
#include "core/base/Texts.h"
#include "core/check/TimetableFacts.h"
#include "core/check/WeekCounts.h"

namespace {
// The week command's own options, taken out before the timetable's.
struct WeekOptions {
  bool m_bCsv = false;   // --csv: print the counts
  std::string m_strPng;  // --png FILE: draw the picture into FILE
};

// Copies what is not the week's own into rest, in order, and hands it back through args: {"--csv",
// "--gmt", "t.txt"} leaves {"--gmt", "t.txt"} with m_bCsv set. On false, problem holds the text
// for the usage error.
bool TakeWeekOptions(std::vector<std::string>& args, WeekOptions& week, std::string& problem) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    // The "--" is passed on with the names, so the timetable's parser meets it too, and a file
    // called --csv behind it is not taken for the option.
    if (args[i] == "--") {
      // What follows is file names, taken as they are.
      rest.insert(rest.end(), args.begin() + static_cast<long>(i), args.end());
      break;
    }
    if (args[i] == "--csv") {
      week.m_bCsv = true;
    } else if (args[i] == "--png") {
      if (i + 1 == args.size()) {
        problem = CliTranslate("Options", "--png needs a file");
        return false;
      }
      // Stepping over the value keeps the loop from reading it as an argument of its own. It is
      // taken unchecked: "--png --csv" names a file "--csv". A later --png replaces an earlier
      // one.
      week.m_strPng = args[++i];
    } else if (args[i].rfind("--png=", 0) == 0) {
      // 6 is the length of "--png=". With nothing behind it m_strPng stays empty, which the checks
      // below treat as no picture wanted.
      week.m_strPng = args[i].substr(6);
    } else {
      rest.push_back(args[i]);
    }
  }
  args = rest;
  if (!week.m_bCsv && week.m_strPng.empty()) {
    problem = CliTranslate("Options", "give --png FILE, --csv or both");
    return false;
  }
  if (!week.m_strPng.empty() && !WeekPictureAvailable()) {
    problem =
        CliTranslate("Options", "--png is not available: this orlenta-cli was built without Qt (use --csv)");
    return false;
  }
  return true;
}

int RunWeek(const CliCommand& command, const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  WeekOptions week;
  TimetableOptions options;
  std::string problem;
  // The week's options must be taken out first, since the timetable's parser is given only what is
  // left in args.
  if (!TakeWeekOptions(args, week, problem) || !ParseTimetableOptions(args, false, 1, options, problem))
    return UsageError(command, problem);

  CCliTimetable timetable;
  timetable.OnlyReads();
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  COrlentaView& view = timetable.View();
  const std::string& path = options.m_files[0];
  timetable.KeepPlans();
  if (const int status = timetable.Load(command, path); status != CLI_EXIT_OK) return status;

  const WeekCounts counts =
      CountWeekMovements(timetable.Grid(), FactsOfView(view), timetable.Plans().LivePlans());
  // The picture comes before the counts, so when it cannot be written the command ends with
  // nothing printed, even with --csv.
  if (!week.m_strPng.empty()) {
    const std::string title =
        view.m_bGmtTime ? Txt("WeekCommand", "%1 (GMT)").Arg(Cp1251ToUtf8(view.m_strAirport)).Str()
                        : Txt("WeekCommand", "%1 (местное время)").Arg(Cp1251ToUtf8(view.m_strAirport)).Str();
    if (!WriteWeekPicturePng(counts, title, week.m_strPng, problem)) {
      std::cerr << CLI_NAME << " week: " << problem << '\n';
      return CLI_EXIT_FILE_ERROR;
    }
  }
  if (week.m_bCsv) std::cout << WeekCountsCsv(counts);
  // Buffered output may fail only when it is flushed (a full disk behind a redirection), so the
  // stream is tested after that.
  std::cout.flush();
  return std::cout ? CLI_EXIT_OK : CLI_EXIT_FILE_ERROR;
}
}  // namespace

// The week subcommand.
extern const CliCommand g_WeekCommand;
// The extern declaration above gives this const object external linkage; without it the name would
// be local to this file.
const CliCommand g_WeekCommand{
    "week", "--airport CODE [--gmt] [--aircraft-folder DIR] TRAFFIC_FILE [--png FILE] [--csv]",
    CLI_NOOP(
        "Commands",
        "load the plans of airport CODE from TRAFFIC_FILE as export does and count the home airport's\n"
        "      departures and arrivals per day and hour (local times, or GMT with --gmt): --png draws the\n"
        "      window program's week view into FILE without a display (needs an orlenta-cli built with\n"
        "      Qt), --csv prints the counts (day 1 = Monday .. 7, hours 00-23, totals)"),
    RunWeek};
