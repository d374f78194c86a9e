/*
 * Shifts leg times between GMT and airport local time, both ways through Move with opposite signs.
 * LocalTimesOf builds the list of local times and SetLocalTimes writes such a list back. Both take
 * the zones from the plan's destinations, so changed airports must be in the plan first.
 */
#include "core/timetable/PlanTimes.h"

namespace {
// A time and day of a leg moved by the zone: local from GMT (sign +1) or GMT from local (-1).
void Move(bool weekly, int sign, ZoneOffset zone, int day, DayMinute time, int& outDay, DayMinute& outTime) {
  // The sum may leave the day: 23:30 with a zone of +180 minutes gives 1590, which a weekly plan
  // carries into its day.
  const int minutes = time.m_nValue + sign * zone.Minutes();
  if (weekly) {
    const WeekMinute moment = WeekMinute::OnFileDay(day, minutes);
    outDay = moment.FileDay();
    outTime = moment.TimeOfDay();
  } else {
    outDay = -1;
    outTime = DayMinute::Of(minutes);
  }
}
}  // namespace

const std::string& DepartureAirportOf(const PlanValues& plan, size_t leg) {
  const size_t n = plan.m_legs.size();
  // Adding n keeps the unsigned index from dropping below zero: with 3 legs, leg 0 gives index 2.
  // The plan needs at least one leg.
  return plan.m_legs[(leg + n - 1) % n].m_strDest;
}

std::vector<PlanLegTimes> LocalTimesOf(const PlanValues& plan, const ZoneOfCode& zoneOf) {
  const bool weekly = plan.IsWeekly();
  std::vector<PlanLegTimes> times;
  for (size_t i = 0; i < plan.m_legs.size(); ++i) {
    const PlanLegValues& leg = plan.m_legs[i];
    PlanLegTimes t;
    Move(weekly, +1, zoneOf(DepartureAirportOf(plan, i)), leg.m_nDepDay, leg.m_dep, t.m_nDepDay, t.m_dep);
    Move(weekly, +1, zoneOf(leg.m_strDest), leg.m_nArrDay, leg.m_arr, t.m_nArrDay, t.m_arr);
    times.push_back(t);
  }
  return times;
}

void SetLocalTimes(PlanValues& plan, const std::vector<PlanLegTimes>& times, const ZoneOfCode& zoneOf) {
  const bool weekly = plan.IsWeekly();
  for (size_t i = 0; i < plan.m_legs.size() && i < times.size(); ++i) {
    PlanLegValues& leg = plan.m_legs[i];
    const PlanLegTimes& t = times[i];
    Move(weekly, -1, zoneOf(DepartureAirportOf(plan, i)), t.m_nDepDay, t.m_dep, leg.m_nDepDay, leg.m_dep);
    Move(weekly, -1, zoneOf(leg.m_strDest), t.m_nArrDay, t.m_arr, leg.m_nArrDay, leg.m_arr);
  }
}
