#pragma once
// What one line of a traffic file is for the home airport: a plan the grid shows whole as a row, a
// plan of the home airport the grid cannot hold whole (and why), or any other line (comments,
// blank lines, other airports' plans). Load and Save decide by the same rules, so that a Save
// replaces exactly the lines a Load turned into rows and keeps every other line as it was.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/DayTexts.h"

class AircraftCatalogue;

// What a line is for the home airport.
enum class TrafficLineKind { Other, Row, Hidden };

// Why a plan of the home airport is not shown as a row, in the order the load message lists them.
enum class HiddenReason : int { MoreLegs = 0, DaysDiffer = 1, NoAircraft = 2, Unreadable = 3 };
// Number of hidden reasons.
constexpr int HIDDEN_REASON_COUNT = 4;

// Where a time field carries an "@": none, before the whole field, or after the day of a weekly
// time ("01/@04:00").
enum class AtMark : unsigned char { None, Front, AfterDay };

// One leg of a plan line: departure, arrival, altitude, flag, flight number, arrival airport.
struct PlanLeg {
  std::string_view m_dep, m_arr, m_alt, m_flag, m_flight, m_dest;  // the fields as written
  std::string m_strDepTime, m_strArrTime;  // HH:MM, the "@", the day and the seconds taken off
  int m_nDepDay = -1, m_nArrDay = -1;      // weekly plans: the day numbers 0 to 6
  AtMark m_depAt = AtMark::None, m_arrAt = AtMark::None;
  bool m_bTimesRead = false;  // both times read as times of the plan's kind
};

// The fields of a plan line. The views point into the line, which must outlive the plan.
struct TrafficPlan {
  std::vector<std::string_view> m_fields;  // every comma-separated field of the plan part, as written
  std::string_view m_number;               // the digits after "AC#" (as written, blanks trimmed)
  std::string_view m_percent;              // the percentage without its "%"
  std::string_view m_period;               // the period as written, blanks trimmed
  bool m_bWeekly = false;                  // the period is WEEK (any letter case)
  std::vector<PlanLeg> m_legs;             // the legs in line order
  size_t m_nPlanEnd = 0;  // where the plan part ends: blanks before a comment, the comment, follow
};

// Splits a line into its plan fields and legs (reading the times too when asked); false when the plan
// part is not a head of five fields followed by whole legs of six fields. Nothing else is checked.
bool ParsePlanLine(std::string_view line, TrafficPlan& plan, bool readTimes = true);

// True when the percentage, the altitudes and the flight numbers of the plan are of the form the
// grid's editor takes (digits; a flight number may begin with an airline's code). Their ranges are
// the editor's to enforce when a cell is edited: a file's FL410 stays a row.
bool CellsAsTheEditorTakesThem(const TrafficPlan& plan);

// The rules of one home airport and one catalogue.
class CTrafficLineRules {
 public:
  // The home airport's code and the installed aircraft, taken now.
  CTrafficLineRules(const std::string& home, const AircraftCatalogue& catalogue);

  // What the line is. For Row and Hidden the plan holds its fields; for Hidden the reason is set.
  TrafficLineKind Classify(std::string_view line, TrafficPlan& plan, HiddenReason& reason) const;
  // True when the field names the home airport (letter case ignored, blanks around it too).
  bool IsHome(std::string_view field) const;

 private:
  // A home plan that reads: which rule of the grid, if any, keeps it from being a row.
  bool FitsTheGrid(const TrafficPlan& plan, HiddenReason& reason) const;

  std::string m_strHome;
  std::set<int> m_numbers;  // the numbers of the installed aircraft
};
