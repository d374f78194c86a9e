// orlenta-cli check: the timetable check of the window program on the rows Load shows for a
// traffic file, one finding a line.

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "cli/TimetableSession.h"
#include "core/base/TextUtil.h"
#include "core/check/TimetableCheck.h"
#include "core/refdata/ReferenceTables.h"

namespace {
// The check found something: the timetable loaded, but it holds findings.
constexpr int CLI_EXIT_FINDINGS = 3;
// The longest minimum ground time the option takes (a day).
constexpr int MAX_TURNAROUND_MINUTES = 24 * 60;

// Takes every "--name VALUE" (or "--name=VALUE") before "--" out of the arguments and hands its
// value to take; false and the problem set when one has no value (then missing is the problem) or
// take refuses it.
bool TakeOption(std::vector<std::string>& args, const std::string& name, const std::string& missing,
                std::string& problem, const std::function<bool(const std::string&)>& take) {
  for (size_t i = 0; i < args.size() && args[i] != "--";) {
    const size_t start = i;
    std::string value;
    if (!TakeValue(args, i, name, value, problem)) {
      ++i;
      continue;
    }
    if (!problem.empty()) {
      problem = missing;
      return false;
    }
    if (!take(value)) return false;
    args.erase(args.begin() + static_cast<long>(start), args.begin() + static_cast<long>(i + 1));
    i = start;
  }
  return true;
}

// Takes --turnaround MINUTES out of the arguments; false and the problem set when its value is not
// a number of minutes.
bool TakeTurnaround(std::vector<std::string>& args, CheckSettings& settings, std::string& problem) {
  return TakeOption(args, "--turnaround", CliTranslate("Options", "--turnaround needs a value"), problem,
                    [&](const std::string& value) {
                      const int minutes = AtoI(value);
                      if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
                          minutes > MAX_TURNAROUND_MINUTES) {
                        problem = CliTxt("Options", "--turnaround takes whole minutes from 0 to %1, not '%2'")
                                      .Arg(MAX_TURNAROUND_MINUTES)
                                      .Arg(value);
                        return false;
                      }
                      settings.m_nMinTurnaround = minutes;
                      return true;
                    });
}

// Takes --kinds KIND,KIND... out of the arguments: only those checks run.
bool TakeKinds(std::vector<std::string>& args, CheckSettings& settings, std::string& problem) {
  return TakeOption(args, "--kinds", CliTranslate("Options", "--kinds needs a list of kinds"), problem,
                    [&](const std::string& value) {
                      settings.m_nKinds = 0;
                      size_t start = 0;
                      while (start <= value.size()) {
                        const size_t comma = std::min(value.find(',', start), value.size());
                        const std::string name = value.substr(start, comma - start);
                        const std::optional<FindingKind> kind = FindingKindOfName(name);
                        if (!kind) {
                          std::string known;
                          for (int k = 0; k < FINDING_KIND_COUNT; ++k)
                            known +=
                                std::string(k ? ", " : "") + FindingKindName(static_cast<FindingKind>(k));
                          problem = CliTxt("Options", "--kinds takes a comma-separated list of %1; not '%2'")
                                        .Arg(known)
                                        .Arg(name);
                          return false;
                        }
                        settings.m_nKinds |= 1u << static_cast<unsigned>(*kind);
                        start = comma + 1;
                      }
                      return true;
                    });
}

// Takes the flag out of the arguments; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] != flag) continue;
    args.erase(args.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

int RunCheck(const CliCommand& command, const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  CheckSettings settings;
  TimetableOptions options;
  std::string problem;
  const bool legacy = TakeFlag(args, "--legacy-columns");
  if (!TakeTurnaround(args, settings, problem) || !TakeKinds(args, settings, problem) ||
      !ParseTimetableOptions(args, false, 1, options, problem))
    return UsageError(command, problem);

  CCliTimetable timetable;
  timetable.OnlyReads();
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  COrlentaView& view = timetable.View();
  const std::string& path = options.m_files[0];
  timetable.KeepPlans();
  if (const int status = timetable.Load(command, path); status != CLI_EXIT_OK) return status;
  // Without aircraft the window program loads nothing: no finding then says nothing about the file
  // (the rebuild has said why).
  if (g_AircraftCatalogue.TypeCount() == 0) return CLI_EXIT_FILE_ERROR;

  const std::vector<CheckFinding> findings =
      CheckEverything(timetable.Grid(), timetable.Plans(), FactsOfView(view), settings);
  for (const CheckFinding& finding : findings) {
    if (legacy) {
      // The plans the grid cannot hold: "line N" and the leg in place of row and column.
      WriteCsvLine(std::cout, {finding.m_strRow, std::to_string(finding.m_nColumn), finding.m_strText});
      continue;
    }
    const bool plan = finding.m_nPlan >= 0;
    WriteCsvLine(std::cout, {finding.m_nLine > 0 ? std::to_string(finding.m_nLine) : std::string(),
                             plan ? std::string() : finding.m_strRow, std::to_string(finding.m_nColumn),
                             FindingKindName(finding.m_kind), finding.m_strText});
  }
  std::cout.flush();
  if (!std::cout) return CLI_EXIT_FILE_ERROR;
  return findings.empty() ? CLI_EXIT_OK : CLI_EXIT_FINDINGS;
}
}  // namespace

// The check subcommand.
extern const CliCommand g_CheckCommand;
const CliCommand g_CheckCommand{
    "check",
    "--airport CODE [--gmt] [--aircraft-folder DIR] [--turnaround MINUTES] [--kinds KIND,...]\n"
    "      [--legacy-columns] TRAFFIC_FILE",
    CLI_NOOP("Commands",
             "load the plans of airport CODE from TRAFFIC_FILE as export does and check them as the window\n"
             "      program's Check timetable does: one line line,row,column,kind,finding (UTF-8)\n"
             "      per finding: the file line (empty for none), the grid row (empty for the plans the grid\n"
             "      cannot hold, which come after the rows), the column (for those plans the leg, from 1),\n"
             "      the kind (time-order, block-time, turnaround, duplicate, day-lists, home-destination,\n"
             "      continuity, overlap) and the sentence; --kinds runs only the checks listed;\n"
             "      --legacy-columns prints row,column,finding as before (\"line N\",leg,finding for the\n"
             "      plans); --turnaround sets the minimum ground time (default 30 minutes);\n"
             "      exit status 3 when there are findings"),
    RunCheck};
