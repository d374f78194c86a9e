#pragma once
// The CSV form of the plans of the home airport that plans prints and update reads: one line per leg,
// the times in the timetable's time at the airport where each departure and arrival happens.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/WeekTime.h"
#include "core/timetable/HomePlans.h"

// The columns of a plans CSV line.
enum PlanColumn : size_t {
  PLAN_COL_LINE,
  PLAN_COL_AIRCRAFT,
  PLAN_COL_TAIL,
  PLAN_COL_PERCENT,
  PLAN_COL_PERIOD,
  PLAN_COL_RULES,
  PLAN_COL_LEG,
  PLAN_COL_DEP_DAY,
  PLAN_COL_DEP,
  PLAN_COL_ARR_DAY,
  PLAN_COL_ARR,
  PLAN_COL_ALTITUDE,
  PLAN_COL_FLAG,
  PLAN_COL_FLIGHT,
  PLAN_COL_DESTINATION,
  PLAN_COLUMNS
};

// The header line's fields.
extern const std::array<const char*, PLAN_COLUMNS> PLANS_CSV_HEADER;

// One CSV line's fields (UTF-8).
using PlanCsvRow = std::array<std::string, PLAN_COLUMNS>;

// The zone of an airport as the timetable's times carry it, asked for first where it has none (the
// command line answers Cancel and names the airport once).
ZoneOffset ZoneOfAirport(std::string_view code);

// The CSV lines of a plan, one per leg.
std::vector<PlanCsvRow> PlanCsvRows(const HomePlan& plan);
