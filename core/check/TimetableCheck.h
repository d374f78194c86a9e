#pragma once
// The check of a whole timetable: what the grid accepts cell by cell but the simulator's traffic
// cannot fly. Each finding names the row, the column and what is wrong in a sentence.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/check/TimetableFacts.h"
#include "core/rows/GridRowList.h"
#include "core/timetable/HomePlanList.h"

// The ground time at the destination a return leg needs at least, unless the user sets another.
inline constexpr int DEFAULT_MIN_TURNAROUND_MINUTES = 30;
// The longest leg over midnight the check believes; a longer one is an arrival before departure.
inline constexpr int LONGEST_LEG_MINUTES = 18 * 60;
// What a finding is about.
enum class FindingKind {
  TimeOrder,        // arrival not after departure
  BlockTime,        // flight time outside what distance and cruise speed allow
  Turnaround,       // a leg leaves too soon after the one before it landed
  DuplicateFlight,  // the same flight number of one airline twice on one day
  DayLists,         // outbound and return day lists of different lengths
  HomeDestination,  // destination equal to the home airport (a touch-and-go)
  Continuity,       // an aircraft leaves from an airport other than where it landed last
  Overlap,          // an aircraft on two legs at once
};
inline constexpr int FINDING_KIND_COUNT = 8;

// How much a finding matters.
enum class FindingSeverity {
  Error,    // the simulator cannot fly it as written
  Warning,  // it flies, but not as the author can have meant
  Note,     // worth a look, often intended
};

// The kind's name in the check's output and its --kinds option: "time-order", "block-time",
// "turnaround", "duplicate", "day-lists", "home-destination", "continuity", "overlap".
const char* FindingKindName(FindingKind kind);
// The kind of a name FindingKindName gives; none for another text.
std::optional<FindingKind> FindingKindOfName(std::string_view name);
// The kind as the panel names it (UTF-8).
std::string FindingKindTitle(FindingKind kind);
// The severity of every finding of the kind.
FindingSeverity SeverityOf(FindingKind kind);
// "error", "warning" or "note".
const char* SeverityName(FindingSeverity severity);

// One thing wrong in the timetable.
struct CheckFinding {
  int m_nItem = 0;       // the grid item (its index in the shown order); -1 for a plan's finding
  std::string m_strRow;  // the row number column 0 shows
  int m_nColumn = 0;     // the column it concerns
  FindingKind m_kind = FindingKind::TimeOrder;
  std::string m_strText;  // the sentence, UTF-8
  int m_nPlan = -1;       // a plan's finding: the plan's index in the plan list
  int m_nLeg = -1;        // and its leg, from 0
  int64_t m_nLine = 0;    // the line in the file of the plan or of the row as loaded (0 for one
                          // added since the Load)
};

// What the user may set about the check.
struct CheckSettings {
  int m_nMinTurnaround = DEFAULT_MIN_TURNAROUND_MINUTES;  // minutes on the ground at the destination
  unsigned m_nKinds = (1u << FINDING_KIND_COUNT) - 1;     // the kinds to look for, a bit each

  // True when findings of the kind are looked for.
  bool Runs(FindingKind kind) const { return (m_nKinds >> static_cast<unsigned>(kind)) & 1u; }
};

// Checks every row, each alone and the flight numbers across them; the findings are ordered by
// item, then column.
std::vector<CheckFinding> CheckTimetable(const CGridRowList& rows, const TimetableFacts& facts,
                                         const CheckSettings& settings = {});

// Checks every plan of the list that is not deleted: each leg's arrival after its departure and its
// flight time against distance and cruise speed, the legs in time order round the plan's period or
// week, and the ground time between them; the findings are ordered by plan, then leg.
std::vector<CheckFinding> CheckPlans(const CHomePlanList& plans, const TimetableFacts& facts,
                                     const CheckSettings& settings = {});

// The whole check: every row and every plan alone, then across them all the flight numbers of each
// airline and the aircraft (tail numbers) that fly in more than one plan: a leg that leaves from
// an airport other than where the aircraft last landed, or that starts before its previous leg
// ended. The rows' findings come first (by item, then column), then the plans' (by plan, then leg).
std::vector<CheckFinding> CheckEverything(const CGridRowList& rows, const CHomePlanList& plans,
                                          const TimetableFacts& facts, const CheckSettings& settings = {});

// Orders findings as CheckEverything does.
void SortFindings(std::vector<CheckFinding>& findings);

// What is wrong with a leg of the distance flown at the cruise speed in the minutes given (see
// BlockTimesOf): "время полета ... слишком короткое — ..." or "... слишком длинное — ...", or
// nothing when it is within the bounds.
std::string BlockTimeFinding(double km, int knots, int minutes);

// The name of a column in a finding: its title, with the leg for the columns both legs have.
std::string CheckColumnName(int column);
