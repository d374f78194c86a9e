#pragma once
// The check of a whole timetable: what the grid accepts cell by cell but the simulator's traffic
// cannot fly. Each finding names the row, the column and what is wrong in a sentence.

#include <string>
#include <vector>

#include "core/check/TimetableFacts.h"
#include "core/rows/GridRowList.h"
#include "core/timetable/HomePlanList.h"

// The ground time at the destination a return leg needs at least, unless the user sets another.
inline constexpr int DEFAULT_MIN_TURNAROUND_MINUTES = 30;
// The longest leg over midnight the check believes; a longer one is an arrival before departure.
inline constexpr int LONGEST_LEG_MINUTES = 18 * 60;
// A leg may be this much shorter or longer than distance and cruise speed give.
inline constexpr double FLIGHT_TIME_SHORTER = 0.25;
inline constexpr double FLIGHT_TIME_LONGER = 0.50;

// What a finding is about.
enum class FindingKind {
  TimeOrder,        // arrival not after departure
  FlightTime,       // flight time far from distance at cruise speed
  Turnaround,       // return leaves too soon after the outbound arrived
  DuplicateFlight,  // the same flight number twice on one day
  DayLists,         // outbound and return day lists of different lengths
  HomeDestination,  // destination equal to the home airport
};

// One thing wrong in the timetable.
struct CheckFinding {
  int m_nItem = 0;       // the grid item (its index in the shown order); -1 for a plan's finding
  std::string m_strRow;  // the row number column 0 shows
  int m_nColumn = 0;     // the column it concerns
  FindingKind m_kind = FindingKind::TimeOrder;
  std::string m_strText;  // the sentence, UTF-8
  int m_nPlan = -1;       // a plan's finding: the plan's index in the plan list
  int m_nLeg = -1;        // and its leg, from 0
  int64_t m_nLine = 0;    // and the plan's line in the file (0 for a plan added since the Load)
};

// What the user may set about the check.
struct CheckSettings {
  int m_nMinTurnaround = DEFAULT_MIN_TURNAROUND_MINUTES;  // minutes on the ground at the destination
  int m_nAllowance = FLIGHT_ALLOWANCE_MINUTES;            // minutes on top of the time at cruise speed
};

// Checks every row; the findings are ordered by item, then column.
std::vector<CheckFinding> CheckTimetable(const CGridRowList& rows, const TimetableFacts& facts,
                                         const CheckSettings& settings = {});

// Checks every plan of the list that is not deleted: each leg's arrival after its departure and its
// flight time against distance and cruise speed, the legs in time order round the plan's period or
// week, and the ground time between them; the findings are ordered by plan, then leg.
std::vector<CheckFinding> CheckPlans(const CHomePlanList& plans, const TimetableFacts& facts,
                                     const CheckSettings& settings = {});

// The name of a column in a finding: its title, with the leg for the columns both legs have.
std::string CheckColumnName(int column);
