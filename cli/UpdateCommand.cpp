// orlenta-cli update: a plans CSV (the form plans prints, edited in a spreadsheet) applied to the
// traffic file in place. Every line keeps its position and, unless its plan changed, its bytes; a
// changed plan gets the minimal edit on its own line; new plans go at the end; a plan whose "leg"
// column says "delete" goes. Nothing is written when a cell is refused or a line no longer holds the
// plan the CSV was made from.

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CsvReader.h"
#include "cli/PlansCsv.h"
#include "cli/TimetableSession.h"
#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/FileReplace.h"
#include "core/base/LineEdits.h"
#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/time/DayTexts.h"
#include "core/time/TimeTexts.h"
#include "core/timetable/HomePlans.h"
#include "core/timetable/PlanEdit.h"
#include "core/timetable/PlanTimes.h"
#include "core/timetable/RowEditing.h"

namespace {
// The word in the leg column that deletes the plan.
constexpr const char* DELETE_WORD = "delete";

// One CSV line of a leg.
struct CsvLeg {
  int m_nCsvLine = 0;
  PlanCsvRow m_cells;
};

// The CSV lines of one plan: of the plan on a line of the file, or of a new plan (line 0).
struct CsvPlan {
  int m_nLine = 0;
  std::vector<CsvLeg> m_legs;
};

class CProblems {
 public:
  void Add(int csvLine, size_t col, const std::string& text, const std::string& what) {
    Add(CliTxt("Update", "line %1, column \"%2\": \"%3\" %4")
            .Arg(csvLine)
            .Arg(PLANS_CSV_HEADER[col])
            .Arg(ShownText(text))
            .Arg(what));
  }
  void Add(const std::string& problem) {
    std::cerr << CLI_NAME << " update: " << problem << '\n';
    ++m_nCount;
  }
  bool Empty() const { return m_nCount == 0; }

 private:
  size_t m_nCount = 0;
};

bool AllDigits(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SameHead(const PlanCsvRow& a, const PlanCsvRow& b) {
  for (size_t col = PLAN_COL_AIRCRAFT; col <= PLAN_COL_RULES; ++col) {
    if (a[col] != b[col]) return false;
  }
  return true;
}

// Reads the CSV into plans: consecutive lines with the same "line" are one plan; lines with an
// empty "line" are new plans, a new one beginning where the head fields change or "leg" is 1 again.
bool ReadCsvPlans(const std::string& path, CProblems& problems, std::vector<CsvPlan>& plans) {
  CFile file;
  if (!file.OpenRead(path)) {
    problems.Add(CliTxt("Session", "cannot open '%1' for reading").Arg(path));
    return false;
  }
  RefuseWideText(file);
  CCsvReader reader(file);
  CsvRecord record;
  std::string problem;
  bool more = reader.ReadRecord(record, problem);
  while (more && IsBlankRecord(record)) more = reader.ReadRecord(record, problem);
  const std::vector<std::string> header(PLANS_CSV_HEADER.begin(), PLANS_CSV_HEADER.end());
  if (problem.empty() && (!more || record.m_fields != header)) {
    std::string titles;
    for (size_t c = 0; c < header.size(); ++c) titles += (c ? "," : "") + header[c];
    problem = CliTxt("Csv", "line %1: the header line is missing; expected %2")
                  .Arg(more ? record.m_nLine : 1)
                  .Arg(titles);
  }
  std::set<int> seen;
  while (problem.empty() && reader.ReadRecord(record, problem)) {
    if (IsBlankRecord(record)) continue;
    if (record.m_fields.size() != PLAN_COLUMNS) {
      problems.Add(CliTxt("Csv", "line %1: %2 fields, %3 expected")
                       .Arg(record.m_nLine)
                       .Arg(record.m_fields.size())
                       .Arg(PLAN_COLUMNS));
      continue;
    }
    CsvLeg leg;
    leg.m_nCsvLine = record.m_nLine;
    std::copy(record.m_fields.begin(), record.m_fields.end(), leg.m_cells.begin());
    const std::string& lineText = leg.m_cells[PLAN_COL_LINE];
    int line = 0;
    if (!lineText.empty()) {
      if (!AllDigits(lineText) || AtoI(lineText) < 1) {
        problems.Add(leg.m_nCsvLine, PLAN_COL_LINE, lineText, CliTranslate("Update", "is no line number"));
        continue;
      }
      line = AtoI(lineText);
    }
    const bool continues = !plans.empty() && plans.back().m_nLine == line &&
                           (line != 0 || (leg.m_cells[PLAN_COL_LEG] != "1" &&
                                          SameHead(plans.back().m_legs[0].m_cells, leg.m_cells)));
    if (!continues) {
      if (line != 0 && !seen.insert(line).second) {
        problems.Add(leg.m_nCsvLine, PLAN_COL_LINE, lineText,
                     CliTranslate("Update", "names a plan whose lines came earlier already"));
        continue;
      }
      plans.push_back({line, {}});
    }
    plans.back().m_legs.push_back(std::move(leg));
  }
  if (!problem.empty()) {
    problems.Add(problem);
    return false;
  }
  return true;
}

// The checks of the cells: each returns the value to store, or sets what is wrong.
class CCellReader {
 public:
  CCellReader(CProblems& problems, int csvLine) : m_problems(problems), m_nCsvLine(csvLine) {}

  // The cell in Windows-1251, or nothing (the problem added) when no plan line can hold it.
  std::optional<std::string> Text(size_t col, const std::string& utf8) {
    std::string text;
    if (utf8.find_first_of("\r\n") != std::string::npos)
      return Refuse(col, utf8, CliTranslate("Update", "holds a line break"));
    if (std::any_of(utf8.begin(), utf8.end(),
                    [](char c) { return IsControlByte(static_cast<unsigned char>(c)); }))
      return Refuse(col, utf8, CliTranslate("Update", "holds a control character"));
    if (utf8.find(',') != std::string::npos || utf8.find("//") != std::string::npos)
      return Refuse(col, utf8,
                    CliTranslate("Update", "holds a comma or //, which would break the plan line"));
    if (!Utf8ToCp1251(utf8, text))
      return Refuse(col, utf8, CliTranslate("Update", "cannot be written in Windows-1251"));
    return text;
  }
  std::optional<std::string> Aircraft(const std::string& utf8) {
    const std::optional<std::string> text = Text(PLAN_COL_AIRCRAFT, utf8);
    if (!text) return text;
    const size_t hash = text->find('#');
    if (hash == std::string::npos || !EqualsNoCase(text->substr(0, hash), "AC") ||
        !AllDigits(text->substr(hash + 1)))
      return Refuse(PLAN_COL_AIRCRAFT, utf8,
                    CliTranslate("Update", "is not an aircraft number such as AC#12"));
    return text;
  }
  std::optional<std::string> NonEmpty(size_t col, const std::string& utf8) {
    std::optional<std::string> text = Text(col, utf8);
    if (text && text->find_first_not_of(" \t") == std::string::npos)
      return Refuse(col, utf8, CliTranslate("Update", "is empty"));
    return text;
  }
  // A number as the grid takes it: digits (a percentage may keep its "%"), stored without leading
  // zeros.
  std::optional<std::string> Number(size_t col, const std::string& utf8, int low, int high) {
    std::string digits = utf8;
    if (col == PLAN_COL_PERCENT && !digits.empty() && digits.back() == '%') digits.pop_back();
    if (!AllDigits(digits) || AtoI(digits) < low || AtoI(digits) > high)
      return Refuse(col, utf8, CliTxt("Update", "is not a number from %1 to %2").Arg(low).Arg(high));
    return IntToText(AtoI(digits));
  }
  // A flight number as the grid takes it: a number, or a number after an airline's code.
  std::optional<std::string> Flight(const std::string& utf8) {
    if (std::optional<std::string> coded = AirlineFlightText(utf8)) return coded;
    return Number(PLAN_COL_FLIGHT, utf8, 1, 99999);
  }
  std::optional<std::string> Period(const std::string& utf8) {
    if (PeriodDayText(utf8).empty())
      return Refuse(PLAN_COL_PERIOD, utf8,
                    CliTranslate("Update", "is not WEEK, 24Hr, 12Hr, 8Hr, 6Hr or 4Hr"));
    return utf8;
  }
  std::optional<std::string> Rules(const std::string& utf8) {
    if (!EqualsNoCase(utf8, "IFR") && !EqualsNoCase(utf8, "VFR"))
      return Refuse(PLAN_COL_RULES, utf8, CliTranslate("Update", "is not IFR or VFR"));
    return utf8;
  }
  std::optional<std::string> Flag(const std::string& utf8) {
    if (!EqualsNoCase(utf8, "F") && !EqualsNoCase(utf8, "R"))
      return Refuse(PLAN_COL_FLAG, utf8, CliTranslate("Update", "is not F or R"));
    return ToUpperAscii(utf8);
  }
  std::optional<std::string> Airport(const std::string& utf8) {
    std::string code = ToUpperAscii(utf8);
    if (!g_AirportTable.Find(code))
      return Refuse(PLAN_COL_DESTINATION, utf8, CliTranslate("Update", "is not in the airport list"));
    return code;
  }
  std::optional<DayMinute> Time(size_t col, const std::string& utf8) {
    const std::optional<DayMinute> time = utf8.size() <= 5 ? ParseTypedTime(utf8) : std::nullopt;
    if (!time) Refuse(col, utf8, CliTranslate("Update", "is not a time HH:MM"));
    return time;
  }
  std::optional<int> Day(size_t col, const std::string& utf8, bool weekly) {
    if (!weekly) {
      if (!utf8.empty())
        Refuse(col, utf8, CliTranslate("Update", "must be empty: the plan has a period, not days"));
      return utf8.empty() ? std::optional<int>(-1) : std::nullopt;
    }
    if (utf8.size() != 1 || utf8[0] < '0' || utf8[0] > '6') {
      Refuse(col, utf8, CliTranslate("Update", "is not a day from 0 (Sunday) to 6"));
      return std::nullopt;
    }
    return utf8[0] - '0';
  }

 private:
  std::nullopt_t Refuse(size_t col, const std::string& text, const std::string& what) {
    m_problems.Add(m_nCsvLine, col, text, what);
    return std::nullopt;
  }
  CProblems& m_problems;
  int m_nCsvLine;
};

// A cell that holds what plans printed for the line is taken as the file has it; any other is
// checked.
template <typename T, typename Check>
bool TakeCell(const PlanCsvRow* old, const PlanCsvRow& row, size_t col, const T& oldValue, T& value,
              Check check) {
  if (old && (*old)[col] == row[col]) {
    value = oldValue;
    return true;
  }
  const auto checked = check(row[col]);
  if (!checked) return false;
  value = *checked;
  return true;
}

// The plan's values from its CSV lines, times turned into GMT; false (problems added) when a cell
// is refused.
bool ReadValues(const CsvPlan& csv, const HomePlan* plan, CProblems& problems, PlanValues& values) {
  const std::vector<PlanCsvRow> oldRows = plan ? PlanCsvRows(*plan) : std::vector<PlanCsvRow>();
  const PlanValues was = plan ? ValuesOfPlan(*plan) : PlanValues();
  const PlanCsvRow* oldHead = oldRows.empty() ? nullptr : &oldRows[0];
  const PlanCsvRow& head = csv.m_legs[0].m_cells;
  bool ok = true;
  for (const CsvLeg& leg : csv.m_legs) {
    for (size_t col = PLAN_COL_AIRCRAFT; col <= PLAN_COL_RULES; ++col) {
      if (leg.m_cells[col] != head[col]) {
        problems.Add(leg.m_nCsvLine, col, leg.m_cells[col],
                     CliTranslate("Update", "differs from the plan's first line"));
        ok = false;
      }
    }
  }
  CCellReader cells(problems, csv.m_legs[0].m_nCsvLine);
  ok = TakeCell(oldHead, head, PLAN_COL_AIRCRAFT, was.m_strAircraft, values.m_strAircraft,
                [&](const std::string& t) { return cells.Aircraft(t); }) &&
       ok;
  ok = TakeCell(oldHead, head, PLAN_COL_TAIL, was.m_strTail, values.m_strTail,
                [&](const std::string& t) { return cells.NonEmpty(PLAN_COL_TAIL, t); }) &&
       ok;
  ok = TakeCell(oldHead, head, PLAN_COL_PERCENT, was.m_strPercent, values.m_strPercent,
                [&](const std::string& t) { return cells.Number(PLAN_COL_PERCENT, t, 1, 100); }) &&
       ok;
  ok = TakeCell(oldHead, head, PLAN_COL_PERIOD, was.m_strPeriod, values.m_strPeriod,
                [&](const std::string& t) { return cells.Period(t); }) &&
       ok;
  ok = TakeCell(oldHead, head, PLAN_COL_RULES, was.m_strRules, values.m_strRules,
                [&](const std::string& t) { return cells.Rules(t); }) &&
       ok;
  if (!ok) return false;
  const bool weekly = values.IsWeekly();

  // The legs in the CSV's order; "leg" k stands for the line's leg k the first time it is named.
  std::vector<bool> used(plan ? plan->m_legs.size() : 0, false);
  std::vector<int> localDep, localArr;
  for (const CsvLeg& leg : csv.m_legs) {
    CCellReader cell(problems, leg.m_nCsvLine);
    const PlanCsvRow& row = leg.m_cells;
    PlanLegValues v;
    const std::string& number = row[PLAN_COL_LEG];
    if (AllDigits(number) && AtoI(number) >= 1 && static_cast<size_t>(AtoI(number)) <= used.size() &&
        !used[static_cast<size_t>(AtoI(number) - 1)]) {
      v.m_nFrom = AtoI(number) - 1;
      used[static_cast<size_t>(v.m_nFrom)] = true;
    }
    const PlanCsvRow* old = v.m_nFrom >= 0 ? &oldRows[static_cast<size_t>(v.m_nFrom)] : nullptr;
    const PlanLegValues* from = v.m_nFrom >= 0 ? &was.m_legs[static_cast<size_t>(v.m_nFrom)] : nullptr;
    const auto day = [&](size_t col) { return cell.Day(col, row[col], weekly); };
    const auto time = [&](size_t col) { return cell.Time(col, row[col]); };
    const std::optional<int> depDay = day(PLAN_COL_DEP_DAY);
    const std::optional<int> arrDay = day(PLAN_COL_ARR_DAY);
    const std::optional<DayMinute> dep = time(PLAN_COL_DEP);
    const std::optional<DayMinute> arr = time(PLAN_COL_ARR);
    bool legOk = depDay && arrDay && dep && arr;
    legOk = TakeCell(old, row, PLAN_COL_ALTITUDE, from ? from->m_strAlt : std::string(), v.m_strAlt,
                     [&](const std::string& t) { return cell.Number(PLAN_COL_ALTITUDE, t, 10, 400); }) &&
            legOk;
    legOk = TakeCell(old, row, PLAN_COL_FLAG, from ? from->m_strFlag : std::string(), v.m_strFlag,
                     [&](const std::string& t) { return cell.Flag(t); }) &&
            legOk;
    legOk = TakeCell(old, row, PLAN_COL_FLIGHT, from ? from->m_strFlight : std::string(), v.m_strFlight,
                     [&](const std::string& t) { return cell.Flight(t); }) &&
            legOk;
    legOk = TakeCell(old, row, PLAN_COL_DESTINATION, from ? from->m_strDest : std::string(), v.m_strDest,
                     [&](const std::string& t) { return cell.Airport(t); }) &&
            legOk;
    if (!legOk) {
      ok = false;
      continue;
    }
    v.m_nDepDay = *depDay;
    v.m_nArrDay = *arrDay;
    localDep.push_back(dep->m_nValue);
    localArr.push_back(arr->m_nValue);
    values.m_legs.push_back(std::move(v));
  }
  if (!ok) return false;
  // Local times to GMT, each at the airport where it happens.
  std::vector<PlanLegTimes> times;
  for (size_t i = 0; i < values.m_legs.size(); ++i)
    times.push_back({values.m_legs[i].m_nDepDay, values.m_legs[i].m_nArrDay, DayMinute{localDep[i]},
                     DayMinute{localArr[i]}});
  SetLocalTimes(values, times, [](const std::string& code) { return ZoneOfAirport(code); });
  return true;
}

bool IsDeletion(const CsvPlan& plan) {
  return std::any_of(plan.m_legs.begin(), plan.m_legs.end(),
                     [](const CsvLeg& leg) { return EqualsNoCase(leg.m_cells[PLAN_COL_LEG], DELETE_WORD); });
}

// The file's plans by their line numbers.
std::map<int64_t, HomePlan> PlansByLine(const std::string& path, const std::string& home) {
  CFile file;
  std::map<int64_t, HomePlan> byLine;
  if (!file.OpenRead(path)) return byLine;
  RefuseWideText(file);
  const CTrafficLineRules rules(home, g_AircraftCatalogue);
  int unreadable = 0;
  std::vector<int64_t> unreadableLines;
  for (HomePlan& plan : ReadHomePlans(file, rules, unreadable, unreadableLines)) {
    const int64_t line = plan.m_nLine;
    byLine.emplace(line, std::move(plan));
  }
  return byLine;
}

int RunUpdate(const CliCommand& command, const std::vector<std::string>& args) {
  TimetableOptions options;
  std::string problem;
  if (!ParseTimetableOptions(args, false, 2, options, problem)) return UsageError(command, problem);
  const std::string& csvPath = options.m_files[0];
  const std::string& trafficPath = options.m_files[1];

  CCliTimetable timetable;
  if (const int status = timetable.Begin(command, options); status != CLI_EXIT_OK) return status;
  const std::string home = timetable.View().m_strAirport;

  CProblems problems;
  std::vector<CsvPlan> csvPlans;
  if (!ReadCsvPlans(csvPath, problems, csvPlans) || !problems.Empty()) {
    std::cerr << CLI_NAME << " update: " << CliTranslate("Update", "nothing was written") << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  if (!CFile::Exists(trafficPath)) {
    std::cerr << CLI_NAME
              << " update: " << CliTxt("Session", "cannot open '%1' for reading").Arg(trafficPath).Str()
              << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  // The file is read and replaced under its lock, so that no other writer comes in between.
  CFileReplacement replacement(trafficPath);
  const std::map<int64_t, HomePlan> plans = PlansByLine(replacement.TargetPath(), home);
  LineEdits edits;
  std::string added;
  for (const CsvPlan& csv : csvPlans) {
    const HomePlan* plan = nullptr;
    if (csv.m_nLine != 0) {
      const auto it = plans.find(csv.m_nLine);
      const PlanCsvRow& head = csv.m_legs[0].m_cells;
      // The plan the CSV was made from: a plan of the home airport on that line, of the same
      // aircraft or the same tail (changing both at once is a new plan, not an edit).
      const std::string aircraft =
          it == plans.end() ? std::string() : Cp1251ToUtf8(std::string(it->second.Head(0)));
      const std::string tail =
          it == plans.end() ? std::string() : Cp1251ToUtf8(std::string(it->second.Head(1)));
      if (it == plans.end() || (aircraft != head[PLAN_COL_AIRCRAFT] && tail != head[PLAN_COL_TAIL])) {
        problems.Add(
            CliTxt(
                "Update",
                "line %1: line %2 of %3 no longer holds the plan this CSV was made from (the file changed)")
                .Arg(csv.m_legs[0].m_nCsvLine)
                .Arg(csv.m_nLine)
                .Arg(trafficPath));
        continue;
      }
      plan = &it->second;
      if (IsDeletion(csv)) {
        edits[csv.m_nLine] = std::nullopt;
        continue;
      }
    } else if (IsDeletion(csv)) {
      continue;  // a new plan deleted at once
    }
    PlanValues values;
    if (!ReadValues(csv, plan, problems, values)) continue;
    if (values.m_legs.empty()) continue;
    if (!plan) {
      added += FormatNewPlanLine(values) + "\r\n";
    } else if (!(values == ValuesOfPlan(*plan))) {
      edits[csv.m_nLine] = EditPlanLine(*plan, values);
    }
  }
  if (!problems.Empty()) {
    std::cerr << CLI_NAME << " update: " << CliTranslate("Update", "nothing was written") << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  CFile in;
  if (!in.OpenRead(replacement.TargetPath())) {
    std::cerr << CLI_NAME
              << " update: " << CliTxt("Session", "cannot open '%1' for reading").Arg(trafficPath).Str()
              << "\n";
    return CLI_EXIT_FILE_ERROR;
  }
  RefuseWideText(in);
  CopyWithLineEdits(in, replacement.Output(), edits, added);
  in.Close();
  replacement.Commit();
  return CLI_EXIT_OK;
}
}  // namespace

// The update subcommand.
extern const CliCommand g_UpdateCommand;
const CliCommand g_UpdateCommand{
    "update", "--airport CODE [--gmt] [--aircraft-folder DIR] PLANS_CSV TRAFFIC_FILE",
    CLI_NOOP(
        "Commands",
        "apply PLANS_CSV (the form plans prints) to TRAFFIC_FILE in place: every line keeps its place and,\n"
        "      unless its plan changed, its bytes; a changed plan changes only the fields that changed; "
        "lines\n"
        "      with an empty line column are new plans, added at the end; \"delete\" in the leg column of\n"
        "      a plan's line deletes that plan; plans not in the CSV stay; a refused cell, or a line that "
        "no\n"
        "      longer holds its plan, writes nothing (status 1)"),
    RunUpdate};
