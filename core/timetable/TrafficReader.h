#pragma once
// Reading a traffic flight-plan file into timetable rows: the grid's day codes from the file's day
// numbers, the load of a whole file line by line, and what the user is told about the plans of the
// home airport that the grid cannot show.

#include <string>
#include <string_view>
#include <vector>

#include "core/timetable/TrafficLines.h"

class CFile;
class COrlentaView;

// The fields a row is built from, taken from a plan line that becomes a row.
struct TrafficPlanFields {
  std::string m_strNumber;   // aircraft number (the digits after "#")
  std::string m_strPercent;  // traffic percentage without its "%"
  std::string m_strPeriod;   // "WEEK", "24Hr" or another period such as "12Hr" (the writer's spelling)
  std::string m_strDays1;    // weekly plans: leg 1's departure day number of each leg pair
  std::string m_strDays2;    // weekly plans: leg 2's departure day number of each leg pair
  std::string m_strDep1;     // leg 1 departure time, HH:MM
  std::string m_strArr1;     // leg 1 arrival time
  std::string m_strAlt1;     // leg 1 altitude
  std::string m_strFlight1;  // leg 1 flight number
  std::string m_strDest1;    // leg 1 arrival airport
  std::string m_strDep2;     // leg 2 departure time
  std::string m_strArr2;     // leg 2 arrival time
  std::string m_strAlt2;     // leg 2 altitude
  std::string m_strFlight2;  // leg 2 flight number
  std::string m_strDest2;    // leg 2 arrival airport
};

// Takes the fields of a plan that the rules made a row: the first leg pair, and the day of every pair.
void TakePlanFields(const TrafficPlan& plan, TrafficPlanFields& fields);

// The plans of the home airport a load did not show: how many for each reason, and the first line
// numbers of each.
struct TrafficLoadReport {
  int m_nCount[HIDDEN_REASON_COUNT] = {};             // plans per reason
  std::vector<int64_t> m_lines[HIDDEN_REASON_COUNT];  // their first few line numbers, counted from 1

  // Counts a plan on the line.
  void Add(HiddenReason reason, int64_t line);
  // Plans not shown, for every reason together.
  int Total() const;
};

// How many line numbers the load message names for each reason.
constexpr size_t REPORT_LINES_SHOWN = 5;

// The message after a load that left plans of the home airport out (UTF-8); empty when none.
std::string HiddenPlansMessage(const TrafficLoadReport& report, const std::string& home);

// Reads every line of the open file and appends one row per plan of the view's home airport that
// the grid can hold whole; drives the view's progress indicator. The file is read from its current
// position. Returns what was left out.
TrafficLoadReport ReadTrafficPlan(COrlentaView& view, CFile& file);
