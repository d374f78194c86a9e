/*
 * Turns a parsed plan into CSV rows, one per leg. The plan's head fields are converted to UTF-8
 * once and copied into each row, then the leg's own fields are added. Times come from
 * LocalTimesOf, which gets each airport's zone through ZoneOfAirport.
 */
#include "cli/PlansCsv.h"

#include "core/base/Cp1251.h"
#include "core/time/TimeTexts.h"
#include "core/timetable/PlanTimes.h"
#include "core/timetable/TimeCodes.h"

// The order must match PlanColumn, whose values index the row fields.
const std::array<const char*, PLAN_COLUMNS> PLANS_CSV_HEADER = {
    "line", "aircraft", "tail", "percent",  "period", "rules",  "leg",        "dep_day",
    "dep",  "arr_day",  "arr",  "altitude", "flag",   "flight", "destination"};

namespace {
std::string Utf8(std::string_view bytes) {
  return Cp1251ToUtf8(std::string(bytes));
}

// A negative day means none and gives an empty field; 0 is Sunday and prints as "0".
std::string DayText(int day) {
  return day < 0 ? std::string() : std::to_string(day);
}
}  // namespace

// PrepareZone has to run before the offset is read.
ZoneOffset ZoneOfAirport(std::string_view code) {
  std::string airport(code);
  PrepareZone(airport);
  return {ZoneOffsetOf(airport)};
}

std::vector<PlanCsvRow> PlanCsvRows(const HomePlan& plan) {
  // Drops one trailing percent sign, so "85%" becomes "85"; back() needs the check for empty.
  std::string_view percent = plan.Head(2);
  if (!percent.empty() && percent.back() == '%') percent.remove_suffix(1);
  PlanCsvRow head;
  head[PLAN_COL_LINE] = std::to_string(plan.m_nLine);
  head[PLAN_COL_AIRCRAFT] = Utf8(plan.Head(0));
  head[PLAN_COL_TAIL] = Utf8(plan.Head(1));
  head[PLAN_COL_PERCENT] = Utf8(percent);
  head[PLAN_COL_PERIOD] = Utf8(plan.Head(3));
  head[PLAN_COL_RULES] = Utf8(plan.Head(4));
  // Indexed in step with m_legs below, so it must hold an entry for every leg.
  const std::vector<PlanLegTimes> times =
      LocalTimesOf(ValuesOfPlan(plan), [](const std::string& code) { return ZoneOfAirport(code); });
  std::vector<PlanCsvRow> rows;
  for (size_t i = 0; i < plan.m_legs.size(); ++i) {
    const HomePlanLeg& leg = plan.m_legs[i];
    PlanCsvRow row = head;
    row[PLAN_COL_LEG] = std::to_string(i + 1);
    row[PLAN_COL_DEP_DAY] = DayText(times[i].m_nDepDay);
    row[PLAN_COL_DEP] = FormatGridTime(times[i].m_dep);
    row[PLAN_COL_ARR_DAY] = DayText(times[i].m_nArrDay);
    row[PLAN_COL_ARR] = FormatGridTime(times[i].m_arr);
    row[PLAN_COL_ALTITUDE] = Utf8(plan.Field(leg.m_alt));
    row[PLAN_COL_FLAG] = Utf8(plan.Field(leg.m_flag));
    row[PLAN_COL_FLIGHT] = Utf8(plan.Field(leg.m_flight));
    row[PLAN_COL_DESTINATION] = Utf8(plan.Field(leg.m_dest));
    rows.push_back(std::move(row));
  }
  return rows;
}
