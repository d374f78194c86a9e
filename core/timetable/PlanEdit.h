#pragma once
// Editing a plan line so that it changes only where its values changed: every byte outside the
// changed fields stays, and a changed field is written in the spelling the line already uses for it
// (blanks around it, "@" marks, a day of one or two digits, an hour of one digit, seconds or none,
// the "%" of the percentage). Each leg's values name the leg of the line they stand for, so legs may
// be removed, moved or added; legs added take the spelling of the last leg of the line.

#include <string>
#include <string_view>
#include <vector>

#include "core/time/WeekTime.h"
#include "core/timetable/HomePlans.h"

// One leg's values: GMT times and file days as the traffic file holds them, the rest as texts.
struct PlanLegValues {
  int m_nDepDay = -1, m_nArrDay = -1;  // file days 0..6 in weekly plans, -1 in period plans
  DayMinute m_dep, m_arr;
  std::string m_strAlt, m_strFlag, m_strFlight, m_strDest;
  int m_nFrom = -1;  // the leg of the line (from 0) these values stand for; -1 for a leg added

  bool operator==(const PlanLegValues&) const = default;
};

// A plan's values, the texts without the blanks around them.
struct PlanValues {
  std::string m_strAircraft;  // "AC#12" as written
  std::string m_strTail;
  std::string m_strPercent;  // the number, without "%"
  std::string m_strPeriod;   // "WEEK", "24Hr", "12Hr" ... as written
  std::string m_strRules;    // "IFR" or "VFR"
  std::vector<PlanLegValues> m_legs;

  // True when the period is WEEK (any letter case).
  bool IsWeekly() const;
  // The aircraft number (the digits after "#"), 0 when there are none.
  int AircraftNumber() const;
  bool operator==(const PlanValues&) const = default;
};

// The values of a plan as its line holds them.
PlanValues ValuesOfPlan(const HomePlan& plan);

// The plan's line (without its line end) with the values: unchanged fields keep their bytes, changed
// ones are written in the line's spelling, the comment and whatever follows the last leg stay.
std::string EditPlanLine(const HomePlan& plan, const PlanValues& values);

// The line of an edited row: the writer's line for it (without its line end) applied to the row's
// source line as an edit, so that the source keeps what the grid does not show (tail number, flight
// rules, flags, "@" marks, spelling, comment) and every field the edit did not change. Legs keep the
// source's order where the row still has the same legs; otherwise the writer's order, spelled as the
// source's last leg. The written line as it is when the source does not read as a plan.
std::string EditRowLine(std::string_view source, std::string_view written, std::string_view home);

// A line for a plan that has none yet, in the writer's spelling (times HH:MM:00 or 0d/HH:MM, "%"
// after the percentage).
std::string FormatNewPlanLine(const PlanValues& values);
