#pragma once
// A plan's times in the timetable's time: each departure in the local time of the airport it leaves
// (where the leg before it landed; the first leg leaves where the last one landed: a plan flies
// round), each arrival in that of the airport it reaches, the day of a weekly plan carried with
// the time. In GMT mode the zones are none and the times are the file's.

#include <functional>
#include <string>
#include <vector>

#include "core/time/WeekTime.h"
#include "core/timetable/PlanEdit.h"

// One leg's times as the user sees them.
struct PlanLegTimes {
  int m_nDepDay = -1, m_nArrDay = -1;  // file days 0..6 in weekly plans, -1 in period plans
  DayMinute m_dep, m_arr;

  bool operator==(const PlanLegTimes&) const = default;
};

// The zone the times of an airport carry.
using ZoneOfCode = std::function<ZoneOffset(const std::string& code)>;

// The airport a leg departs from.
const std::string& DepartureAirportOf(const PlanValues& plan, size_t leg);
// The times of every leg in the zones given.
std::vector<PlanLegTimes> LocalTimesOf(const PlanValues& plan, const ZoneOfCode& zoneOf);
// Sets the legs' GMT times and days from times in the zones given (one for each leg, in order; the
// airports as the plan holds them now).
void SetLocalTimes(PlanValues& plan, const std::vector<PlanLegTimes>& times, const ZoneOfCode& zoneOf);
