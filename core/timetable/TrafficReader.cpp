#include "core/timetable/TrafficReader.h"

#include <algorithm>
#include <memory>

#include "core/base/Cp1251.h"
#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/LineReader.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/rows/TimetableRow.h"
#include "core/timetable/HomePlanList.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {
// Converts the line's times to grid times and its day numbers to day codes; in local-time mode
// the airport codes come back in upper case, and an airport without a zone is asked for first.
void ConvertTimes(TrafficPlanFields& f, bool weekly) {
  PrepareZone(f.m_strDest2);
  PrepareZone(f.m_strDest1);
  if (weekly) {
    ShiftDayCodes(f.m_strDays1, 0, true);
    ShiftDayCodes(f.m_strDays2, 0, true);
    // Leg 1 starts where leg 2 ends, and leg 2 where leg 1 ends.
    ShiftByDayChange(f.m_strDays1, GmtToLocal(f.m_strDep1, f.m_strDest2), DayNumbering::Grid);
    GmtToLocal(f.m_strArr1, f.m_strDest1);
    ShiftByDayChange(f.m_strDays2, GmtToLocal(f.m_strDep2, f.m_strDest1), DayNumbering::Grid);
    GmtToLocal(f.m_strArr2, f.m_strDest2);
    return;
  }
  GmtToLocal(f.m_strDep1, f.m_strDest2);
  GmtToLocal(f.m_strArr1, f.m_strDest1);
  GmtToLocal(f.m_strDep2, f.m_strDest1);
  GmtToLocal(f.m_strArr2, f.m_strDest2);
}

// Column 6 lists every type; column 7 the variations of every type that carries the number, and
// the later match wins the choice.
void ChooseAircraft(TimetableRow& row, int number) {
  GridCell& types = row.m_cells[COL_TYPE];
  GridCell& airlines = row.m_cells[COL_AIRLINE];
  // The lists are the catalogue's, shared by every row.
  types.m_items = g_AircraftCatalogue.TypeChoices();
  const std::vector<std::pair<int, int>>& matches = g_AircraftCatalogue.VariantsOfNumber(number);
  int typeIndex = 0;
  int variantIndex = 0;
  if (matches.size() == 1) {
    std::tie(typeIndex, variantIndex) = matches.front();
    airlines.m_items = g_AircraftCatalogue.AirlineChoices(typeIndex);
  } else if (!matches.empty()) {
    // Types that share the number (two packages): their variations one after the other, the last
    // match choosing.
    int lastType = -1;
    for (const auto& [t, v] : matches) {
      if (t != lastType) {
        for (const std::string& airline : g_AircraftCatalogue.AirlineChoices(t))
          airlines.m_items.push_back(airline);
        lastType = t;
      }
      typeIndex = t;
      variantIndex = v;
    }
  }
  if (static_cast<size_t>(typeIndex) < types.m_items.size()) types.m_nIndex = typeIndex;
  if (static_cast<size_t>(variantIndex) < airlines.m_items.size()) airlines.m_nIndex = variantIndex;
}

std::unique_ptr<TimetableRow> BuildRow(const TrafficPlanFields& f, const std::string& home,
                                       const std::string& days1, const std::string& days2,
                                       const std::string& percent) {
  std::unique_ptr<TimetableRow> row = CreateTimetableRow();
  const bool homeIsDest2 = EqualsNoCase(home, f.m_strDest2);
  // The outbound leg is the one that leaves the home airport.
  const std::string& outDays = homeIsDest2 ? days1 : days2;
  const std::string& retDays = homeIsDest2 ? days2 : days1;
  auto set = [&row](int col, const std::string& text) { row->m_cells[col].SetText(text); };
  set(COL_DAYS_OUT, outDays);
  set(COL_DEP_OUT, homeIsDest2 ? f.m_strDep1 : f.m_strDep2);
  set(COL_ARR_OUT, homeIsDest2 ? f.m_strArr1 : f.m_strArr2);
  set(COL_FLIGHT_OUT, homeIsDest2 ? f.m_strFlight1 : f.m_strFlight2);
  set(COL_ALT_OUT, homeIsDest2 ? f.m_strAlt1 : f.m_strAlt2);
  set(COL_AIRPORT, homeIsDest2 ? f.m_strDest1 : f.m_strDest2);
  set(COL_DAYS_RET, retDays);
  set(COL_DEP_RET, homeIsDest2 ? f.m_strDep2 : f.m_strDep1);
  set(COL_ARR_RET, homeIsDest2 ? f.m_strArr2 : f.m_strArr1);
  set(COL_FLIGHT_RET, homeIsDest2 ? f.m_strFlight2 : f.m_strFlight1);
  set(COL_ALT_RET, homeIsDest2 ? f.m_strAlt2 : f.m_strAlt1);
  set(COL_TRAFFIC, percent);
  ChooseAircraft(*row, AtoI(f.m_strNumber));
  return row;
}

// Turns a plan that the grid holds whole into a row and hands it to the grid. The row remembers its
// line and its cells, so that a Save writes the line as it was while the row is not edited.
void AppendPlanRow(COrlentaView& view, TrafficPlanFields& f, const std::string& line, int64_t lineNumber) {
  const bool weekly = f.m_strPeriod == "WEEK";
  std::string days1 = f.m_strPeriod;
  std::string days2 = f.m_strPeriod;
  if (f.m_strPeriod == "24Hr") days1 = days2 = EVERY_DAY;
  ConvertTimes(f, weekly);
  if (weekly) {
    days1 = f.m_strDays1;
    days2 = f.m_strDays2;
  }
  std::unique_ptr<TimetableRow> row = BuildRow(f, view.m_strAirport, days1, days2, f.m_strPercent);
  row->RememberSource(line);
  row->m_nSourceLine = lineNumber;
  if (view.AttachGridRegistry()) view.m_pGridRegistry->AppendRow(TIMETABLE_GRID_KEY, std::move(row));
}

// The load message's line of each reason: %1 the count, %2 the line (the first texts) or the lines.
const char* const kReasonOneLine[HIDDEN_REASON_COUNT] = {
    TEXT_NOOP("LoadMessage", "- больше двух перелетов (туры): %1 (строка %2)"),
    TEXT_NOOP("LoadMessage", "- перелеты различаются по дням недели: %1 (строка %2)"),
    TEXT_NOOP("LoadMessage", "- ВС с этим номером не установлен: %1 (строка %2)"),
    TEXT_NOOP("LoadMessage", "- поля не читаются как план: %1 (строка %2)"),
};
const char* const kReasonLines[HIDDEN_REASON_COUNT] = {
    TEXT_NOOP("LoadMessage", "- больше двух перелетов (туры): %1 (строки %2)"),
    TEXT_NOOP("LoadMessage", "- перелеты различаются по дням недели: %1 (строки %2)"),
    TEXT_NOOP("LoadMessage", "- ВС с этим номером не установлен: %1 (строки %2)"),
    TEXT_NOOP("LoadMessage", "- поля не читаются как план: %1 (строки %2)"),
};
}  // namespace

void TakePlanFields(const TrafficPlan& plan, TrafficPlanFields& f) {
  f.m_strNumber.assign(plan.m_number);
  f.m_strPercent.assign(plan.m_percent);
  const std::string period = PeriodDayText(plan.m_period);
  f.m_strPeriod = period == EVERY_DAY ? "24Hr" : period;
  f.m_strDays1.clear();
  f.m_strDays2.clear();
  if (plan.m_bWeekly) {
    for (size_t i = 0; i + 1 < plan.m_legs.size(); i += 2) {
      f.m_strDays1 += static_cast<char>('0' + plan.m_legs[i].m_nDepDay);
      f.m_strDays2 += static_cast<char>('0' + plan.m_legs[i + 1].m_nDepDay);
    }
  }
  const PlanLeg& one = plan.m_legs[0];
  const PlanLeg& two = plan.m_legs[1];
  f.m_strDep1 = one.m_strDepTime;
  f.m_strArr1 = one.m_strArrTime;
  f.m_strAlt1.assign(one.m_alt);
  f.m_strFlight1.assign(one.m_flight);
  f.m_strDest1.assign(one.m_dest);
  f.m_strDep2 = two.m_strDepTime;
  f.m_strArr2 = two.m_strArrTime;
  f.m_strAlt2.assign(two.m_alt);
  f.m_strFlight2.assign(two.m_flight);
  f.m_strDest2.assign(two.m_dest);
}

void TrafficLoadReport::Add(HiddenReason reason, int64_t line) {
  const auto r = static_cast<size_t>(reason);
  ++m_nCount[r];
  if (m_lines[r].size() < REPORT_LINES_SHOWN) m_lines[r].push_back(line);
}

int TrafficLoadReport::Total() const {
  int total = 0;
  for (const int count : m_nCount) total += count;
  return total;
}

std::string HiddenPlansMessage(const TrafficLoadReport& report, const std::string& home) {
  const int total = report.Total();
  if (total == 0) return {};
  std::string text = Txt("LoadMessage", "Планы аэропорта %1, не показанные в таблице: %2.")
                         .Arg(Cp1251ToUtf8(home))
                         .Arg(total);
  for (size_t r = 0; r < HIDDEN_REASON_COUNT; ++r) {
    if (report.m_nCount[r] == 0) continue;
    std::string lines;
    for (size_t i = 0; i < report.m_lines[r].size(); ++i) {
      if (i) lines += ", ";
      lines += std::to_string(report.m_lines[r][i]);
    }
    if (static_cast<size_t>(report.m_nCount[r]) > report.m_lines[r].size()) lines += ", ...";
    text += "\n";
    text += Txt("LoadMessage", report.m_lines[r].size() == 1 ? kReasonOneLine[r] : kReasonLines[r])
                .Arg(report.m_nCount[r])
                .Arg(lines)
                .Str();
  }
  text += "\n";
  text += Txt("LoadMessage", "При сохранении эти строки останутся в файле без изменений.").Str();
  return text;
}

TrafficLoadReport ReadTrafficPlan(COrlentaView& view, CFile& file) {
  CPlatform& platform = view.Platform();
  CProgressRun progress(platform, file.GetLength());
  const CTrafficLineRules rules(view.m_strAirport, g_AircraftCatalogue);
  TrafficLoadReport report;
  CLineReader lines(file);
  std::string line;
  TrafficPlan plan;
  TrafficPlanFields fields;
  HiddenReason reason = HiddenReason::Unreadable;
  while (lines.ReadLine(line)) {
    switch (rules.Classify(line, plan, reason)) {
      case TrafficLineKind::Row:
        TakePlanFields(plan, fields);
        AppendPlanRow(view, fields, line, lines.LineNumber());
        break;
      case TrafficLineKind::Hidden:
        // With a plan list beside the grid only the lines that do not read as a plan stay unseen.
        if (CHomePlanList* plans = view.PlanList(); plans && reason != HiddenReason::Unreadable) {
          plans->Add(MakeHomePlan(lines.LineNumber(), line, plan, TrafficLineKind::Hidden, reason));
        } else {
          report.Add(reason, lines.LineNumber());
        }
        break;
      case TrafficLineKind::Other:
        break;
    }
    progress.SetPos(file.GetPosition());
  }
  return report;
}

bool COrlentaView::LoadTrafficPlan(const std::string& path) {
  // The file's identity and time before it is opened, its bytes' hash from this handle after the
  // read: a file another program puts in its place meanwhile differs from what was read.
  const FileFingerprint before = StatusOf(path);
  CFile file;
  if (!file.OpenRead(path)) return false;
  RefuseWideText(file);
  // The window takes the rows in once they are all read, not one by one.
  AttachGridRegistry();
  const CAppendingRows appending(m_pGridRegistry ? m_pGridRegistry->Find(TIMETABLE_GRID_KEY) : nullptr);
  const TrafficLoadReport report = ReadTrafficPlan(*this, file);
  m_loadedFile = FingerprintOf(file, before);
  m_strLoadedPath = path;
  file.Close();
  // The user hears once which plans of the home airport stay in the file without being shown.
  const std::string message = HiddenPlansMessage(report, m_strAirport);
  if (!message.empty()) m_platform.ShowMessage(message);
  return true;
}
