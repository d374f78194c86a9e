#include "cli/PlansCsv.h"

#include "core/base/Cp1251.h"
#include "core/time/TimeTexts.h"
#include "core/timetable/TimeCodes.h"

const std::array<const char*, PLAN_COLUMNS> PLANS_CSV_HEADER = {
    "line", "aircraft", "tail", "percent",  "period", "rules",  "leg",        "dep_day",
    "dep",  "arr_day",  "arr",  "altitude", "flag",   "flight", "destination"};

namespace {
std::string Utf8(std::string_view bytes) {
  return Cp1251ToUtf8(std::string(bytes));
}

// A leg's time and day in the timetable's time at the airport of the zone: the day moves with the
// time in weekly plans; period plans have none.
void LocalTime(bool weekly, int gmtDay, DayMinute gmt, ZoneOffset zone, std::string& day, std::string& time) {
  if (weekly) {
    const WeekMinute local = WeekMinute::OnFileDay(gmtDay, gmt.m_nValue + zone.Minutes());
    day = std::to_string(local.FileDay());
    time = FormatGridTime(local.TimeOfDay());
  } else {
    day.clear();
    time = FormatGridTime(GmtToLocalTime(gmt, zone).m_time);
  }
}
}  // namespace

ZoneOffset ZoneOfAirport(std::string_view code) {
  std::string airport(code);
  PrepareZone(airport);
  return {ZoneOffsetOf(airport)};
}

std::vector<PlanCsvRow> PlanCsvRows(const HomePlan& plan) {
  std::string_view percent = plan.Head(2);
  if (!percent.empty() && percent.back() == '%') percent.remove_suffix(1);
  PlanCsvRow head;
  head[PLAN_COL_LINE] = std::to_string(plan.m_nLine);
  head[PLAN_COL_AIRCRAFT] = Utf8(plan.Head(0));
  head[PLAN_COL_TAIL] = Utf8(plan.Head(1));
  head[PLAN_COL_PERCENT] = Utf8(percent);
  head[PLAN_COL_PERIOD] = Utf8(plan.Head(3));
  head[PLAN_COL_RULES] = Utf8(plan.Head(4));
  std::vector<PlanCsvRow> rows;
  for (size_t i = 0; i < plan.m_legs.size(); ++i) {
    const HomePlanLeg& leg = plan.m_legs[i];
    PlanCsvRow row = head;
    row[PLAN_COL_LEG] = std::to_string(i + 1);
    LocalTime(plan.m_bWeekly, leg.m_nDepDay, leg.m_depTime, ZoneOfAirport(plan.DepartureAirport(i)),
              row[PLAN_COL_DEP_DAY], row[PLAN_COL_DEP]);
    LocalTime(plan.m_bWeekly, leg.m_nArrDay, leg.m_arrTime, ZoneOfAirport(plan.Field(leg.m_dest)),
              row[PLAN_COL_ARR_DAY], row[PLAN_COL_ARR]);
    row[PLAN_COL_ALTITUDE] = Utf8(plan.Field(leg.m_alt));
    row[PLAN_COL_FLAG] = Utf8(plan.Field(leg.m_flag));
    row[PLAN_COL_FLIGHT] = Utf8(plan.Field(leg.m_flight));
    row[PLAN_COL_DESTINATION] = Utf8(plan.Field(leg.m_dest));
    rows.push_back(std::move(row));
  }
  return rows;
}
