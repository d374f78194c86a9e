#pragma once
// Every plan of the home airport in a traffic file, whatever the grid can hold: one line read as a
// plan, with its line number, its bytes, the byte span of every field, and each leg's days and GMT
// times. Rows and the plans the grid cannot show (tours, weekly plans that differ by day, aircraft
// not installed) alike; only lines whose fields do not read as a plan are left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/WeekTime.h"
#include "core/timetable/TrafficLines.h"

class CFile;

// Where a field lies in its line: the first byte and the count, blanks around it included.
struct FieldSpan {
  size_t m_nBegin = 0;
  size_t m_nLength = 0;

  // The field's bytes in the line.
  std::string_view In(std::string_view line) const { return line.substr(m_nBegin, m_nLength); }
};

// One leg of a home plan.
struct HomePlanLeg {
  FieldSpan m_dep, m_arr, m_alt, m_flag, m_flight, m_dest;  // the six fields
  int m_nDepDay = -1, m_nArrDay = -1;  // weekly plans: file days 0 (Sunday) .. 6; -1 in period plans
  DayMinute m_depTime, m_arrTime;      // GMT times of the day
};

// One plan of the home airport.
struct HomePlan {
  int64_t m_nLine = 0;            // line number in the file, 1 for the first
  std::string m_strSource;        // the line's bytes, its line end left out
  std::vector<FieldSpan> m_head;  // aircraft, tail number, percentage, period, flight rules
  std::vector<HomePlanLeg> m_legs;
  size_t m_nPlanEnd = 0;                 // where the comment (with the blanks before it) begins
  bool m_bWeekly = false;                // a WEEK plan (else one with a period such as 24Hr)
  bool m_bRow = false;                   // the grid shows it as a row
  std::optional<HiddenReason> m_hidden;  // why the grid does not show it, when it does not

  // A head field as written, blanks around it taken off: 0 aircraft, 1 tail, 2 percentage,
  // 3 period, 4 flight rules.
  std::string_view Head(size_t field) const;
  // A leg field as written, blanks taken off.
  std::string_view Field(const FieldSpan& span) const;
  // The aircraft number (the digits after "AC#").
  int AircraftNumber() const;
};

// The plan of a line the rules classified as a row or a hidden plan (its fields read).
HomePlan MakeHomePlan(int64_t number, std::string_view line, const TrafficPlan& plan, TrafficLineKind kind,
                      HiddenReason reason);

// One line read as a plan whatever airport it serves (every leg's times read); none when its fields
// do not come out as a plan.
std::optional<HomePlan> PlanOfLine(std::string_view line, int64_t number);

// The plans of the home airport in the rest of the open file, read by the rules. Lines of the home
// airport that do not read as a plan are counted in unreadable (with the first few line numbers).
std::vector<HomePlan> ReadHomePlans(CFile& file, const CTrafficLineRules& rules, int& unreadable,
                                    std::vector<int64_t>& unreadableLines);
