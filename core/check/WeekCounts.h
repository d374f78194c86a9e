#pragma once
// The week at a glance: the home airport's movements (departures and arrivals) per day and hour,
// in the timetable's time, and per aircraft type; with the colour scale of the heat map.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/check/TimetableFacts.h"
#include "core/rows/GridRowList.h"
#include "core/timetable/PlanEdit.h"

// The counts of one week.
struct WeekCounts {
  std::array<std::array<int, 24>, 7> m_cells{};       // [day 0 = Monday .. 6 = Sunday][hour 0..23]
  std::array<std::array<int, 24>, 7> m_departures{};  // the cells' departures
  std::array<std::array<int, 24>, 7> m_arrivals{};    // and arrivals
  int m_nMaxHalf = 0;                                 // the most departures or arrivals of a cell
  std::array<int, 7> m_dayTotals{};                   // per day
  std::array<int, 24> m_hourTotals{};                 // per hour, over the week
  int m_nTotal = 0;                                   // every movement of the week
  int m_nMaxCell = 0;                                 // the largest cell, the top of the colour scale
  std::vector<std::pair<std::string, int>> m_types;   // type name (cell bytes) and its movements,
                                                      // most first, then by name
};

// Counts the home airport's movements of every row: each outbound departure and each return
// arrival (and for a row whose destination is the home airport, a touch-and-go, the outbound's
// arrival and the return's departure too), on the days and at the hours the traffic file gives them, in the
// home airport's time (or GMT in GMT mode); and of every plan given: each departure from and each arrival at
// the home airport (a touch-and-go there is two), as often as its period repeats in the week.
WeekCounts CountWeekMovements(const CGridRowList& rows, const TimetableFacts& facts,
                              const std::vector<const PlanValues*>& plans = {});

// A colour of the heat map.
struct HeatColour {
  int m_nRed = 0;
  int m_nGreen = 0;
  int m_nBlue = 0;
  bool operator==(const HeatColour&) const = default;
};

// The colour of a cell with count movements when the busiest cell has maxCount: an empty cell is
// near white, then light yellow through orange to dark red.
HeatColour HeatColourOf(int count, int maxCount);

// The counts as CSV (LF line ends): "day,00,...,23,total", one line per day 1 (Monday) to 7, then
// "total" with the hour totals.
std::string WeekCountsCsv(const WeekCounts& counts);

// The short Russian names of the days, Monday first (UTF-8; translated in the context "Week").
extern const std::array<const char*, 7> WEEK_DAY_NAMES;
