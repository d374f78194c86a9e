// Counting the week's movements at the home airport.

#include "core/check/WeekCounts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/Texts.h"
#include "core/time/DayTexts.h"
#include "core/timetable/TimeCodes.h"

// The order must match the day index of WeekCounts, 0 for Monday. The extern declaration in the
// header gives this const array external linkage, so other sources can use it.
const std::array<const char*, 7> WEEK_DAY_NAMES = {
    TEXT_NOOP("Week", "Пн"), TEXT_NOOP("Week", "Вт"), TEXT_NOOP("Week", "Ср"), TEXT_NOOP("Week", "Чт"),
    TEXT_NOOP("Week", "Пт"), TEXT_NOOP("Week", "Сб"), TEXT_NOOP("Week", "Вс")};

namespace {

// Collects movements into a WeekCounts it does not own. Add is called once for each movement;
// Finish must follow the last Add, since the maxima and the sorted type list are worked out only
// there.
class CWeekCounter {
 public:
  explicit CWeekCounter(WeekCounts& counts) : m_counts(counts) {}

  // One movement at a minute of the week counted from Sunday 00:00, in the home airport's time.
  void Add(int minuteFromSunday, const std::string& type, bool departure) {
    // Callers add flight times, repeats and the zone offset without wrapping, so the sum may be
    // negative or lie past the week. It has to become a minute of the week before day and hour can
    // index the arrays.
    const WeekMinute minute = WeekMinute::Of(minuteFromSunday);
    const int day = minute.GridDay() - 1;  // Monday first
    const int hour = minute.TimeOfDay().Hour();
    ++m_counts.m_cells[day][hour];
    // The condition picks one of the two arrays by reference, so a cell always equals its
    // departures plus its arrivals.
    ++(departure ? m_counts.m_departures : m_counts.m_arrivals)[day][hour];
    ++m_counts.m_dayTotals[day];
    ++m_counts.m_hourTotals[hour];
    ++m_counts.m_nTotal;
    ++m_types[type];
  }

  void Finish() {
    for (const auto& day : m_counts.m_cells)
      m_counts.m_nMaxCell = std::max(m_counts.m_nMaxCell, *std::max_element(day.begin(), day.end()));
    // Departures and arrivals share one maximum, so their two maps can be coloured on the same
    // scale.
    for (const auto* half : {&m_counts.m_departures, &m_counts.m_arrivals}) {
      for (const auto& day : *half)
        m_counts.m_nMaxHalf = std::max(m_counts.m_nMaxHalf, *std::max_element(day.begin(), day.end()));
    }
    m_counts.m_types.assign(m_types.begin(), m_types.end());
    // The map delivers the types in name order, and the stable sort keeps that order among types
    // with equal counts.
    std::stable_sort(m_counts.m_types.begin(), m_counts.m_types.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
  }

 private:
  WeekCounts& m_counts;
  std::map<std::string, int> m_types;
};

}  // namespace

namespace {
// The type a plan's aircraft number belongs to, or the aircraft field when none is installed.
std::string PlanTypeName(const PlanValues& plan, const TimetableFacts& facts) {
  // Using the catalogue's type name lets a plan count together with rows whose type cell holds the
  // same name.
  const auto* type = facts.TypeOfNumber(plan.AircraftNumber());
  return type ? type->first : plan.m_strAircraft;
}

void CountPlan(CWeekCounter& counter, const PlanValues& plan, const TimetableFacts& facts, int home) {
  const std::string type = PlanTypeName(plan, facts);
  const bool weekly = plan.IsWeekly();
  const int period = weekly ? MINUTES_PER_WEEK : PeriodMinutesOf(PeriodDayText(plan.m_strPeriod));
  // A weekly plan is counted once, a 24-hour period 7 times and a 12-hour period 14 times. The
  // lower bound keeps a period longer than a week at one repeat.
  const int repeats = std::max(1, MINUTES_PER_WEEK / period);
  const size_t n = plan.m_legs.size();
  // Each movement in GMT minutes of the week (weekly plans) or of its first period, and whether it
  // is a departure.
  std::vector<std::pair<int, bool>> movements;
  for (size_t i = 0; i < n; ++i) {
    const PlanLegValues& leg = plan.m_legs[i];
    // A leg stores only its destination, so it departs from where the leg before it landed; the
    // first leg follows the last, as the plan runs in a circle. Adding n first keeps the unsigned
    // index from wrapping below zero. In a plan of one leg, the leg is its own predecessor.
    const PlanLegValues& before = plan.m_legs[(i + n - 1) % n];
    if (facts.IsHome(before.m_strDest))
      movements.emplace_back(
          weekly ? WeekMinute::OnFileDay(leg.m_nDepDay, leg.m_dep.m_nValue).m_nValue : leg.m_dep.m_nValue,
          true);
    if (facts.IsHome(leg.m_strDest))
      movements.emplace_back(
          weekly ? WeekMinute::OnFileDay(leg.m_nArrDay, leg.m_arr.m_nValue).m_nValue : leg.m_arr.m_nValue,
          false);
  }
  for (const auto& [minute, departure] : movements) {
    for (int k = 0; k < repeats; ++k) counter.Add(minute + k * period + home, type, departure);
  }
}
}  // namespace

WeekCounts CountWeekMovements(const CGridRowList& rows, const TimetableFacts& facts,
                              const std::vector<const PlanValues*>& plans) {
  WeekCounts counts;
  CWeekCounter counter(counts);
  // Leg and plan times are in GMT; this offset brings them back to the timetable's time and is 0
  // in GMT mode.
  const int home = facts.OffsetMinutes(facts.m_strHome);
  for (int item = 0; item < rows.GetItemCount(); ++item) {
    const TimetableRow* row = rows.GetRowAt(item);
    if (!row) continue;
    const RowLegs legs = ReadRowLegs(*row, facts);
    if (!legs.m_bTimesRead) continue;
    const std::string& type = row->GetCellText(COL_TYPE);
    // A touch-and-go: both legs land at home, and both leave from there.
    const bool touchAndGo = facts.IsHome(row->GetCellText(COL_AIRPORT));
    // Takes both departures in GMT minutes. Arrivals are the departure plus the flight time, so
    // they fall on the right day: a return leaving Monday 23:00 (2820) with 150 minutes of flight
    // lands at 2970, Tuesday 01:30.
    const auto count = [&](int outDeparture, int retDeparture) {
      counter.Add(outDeparture + home, type, true);
      counter.Add(retDeparture + legs.m_nFlightRet + home, type, false);
      if (!touchAndGo) return;
      counter.Add(outDeparture + legs.m_nFlightOut + home, type, false);
      counter.Add(retDeparture + home, type, true);
    };
    if (legs.m_bPeriod) {
      // The plan repeats all week, as often a day as its period fits.
      const int repeats = std::max(1, MINUTES_PER_DAY / legs.m_nPeriod);
      for (int day = 0; day < 7; ++day) {
        for (int k = 0; k < repeats; ++k) {
          const int base = day * MINUTES_PER_DAY + k * legs.m_nPeriod;
          count(base + legs.m_nDepOut, base + legs.m_nDepRet);
        }
      }
      continue;
    }
    // The file holds the pairs of the shorter day list only.
    for (size_t i = 0; i < legs.m_nPairs; ++i) count(legs.m_outDepartures[i], legs.m_retDepartures[i]);
  }
  for (const PlanValues* plan : plans) {
    if (plan && !plan->m_legs.empty()) CountPlan(counter, *plan, facts, home);
  }
  counter.Finish();
  return counts;
}

HeatColour HeatColourOf(int count, int maxCount) {
  if (count <= 0 || maxCount <= 0) return {247, 247, 247};
  // Three stops: light yellow, orange, dark red.
  static const HeatColour STOPS[] = {{255, 237, 160}, {253, 141, 60}, {189, 0, 38}};
  // The scale runs from a count of 1 to maxCount; a maximum of 1 would divide by zero, so its
  // cells get the top colour directly.
  const double t = maxCount == 1 ? 1.0 : static_cast<double>(count - 1) / (maxCount - 1);
  const double scaled = std::clamp(t, 0.0, 1.0) * 2.0;
  // The busiest cell scales to 2.0; capping the index at 1 keeps lower + 1 inside the three stops
  // and gives f = 1, dark red. For 2 of 5, scaled is 0.5, halfway between the first two stops:
  // {254, 189, 110}.
  const int lower = std::min(1, static_cast<int>(scaled));
  const double f = scaled - lower;
  const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  const HeatColour& a = STOPS[lower];
  const HeatColour& b = STOPS[lower + 1];
  return {mix(a.m_nRed, b.m_nRed), mix(a.m_nGreen, b.m_nGreen), mix(a.m_nBlue, b.m_nBlue)};
}

std::string WeekCountsCsv(const WeekCounts& counts) {
  std::string csv = "day";
  for (int hour = 0; hour < 24; ++hour) csv += (hour < 10 ? ",0" : ",") + std::to_string(hour);
  csv += ",total\n";
  for (int day = 0; day < 7; ++day) {
    csv += std::to_string(day + 1);
    for (int hour = 0; hour < 24; ++hour) csv += "," + std::to_string(counts.m_cells[day][hour]);
    csv += "," + std::to_string(counts.m_dayTotals[day]) + "\n";
  }
  csv += "total";
  for (int hour = 0; hour < 24; ++hour) csv += "," + std::to_string(counts.m_hourTotals[hour]);
  // Add raises the day, hour and overall totals together, so this last figure matches both the
  // total column and the total row.
  csv += "," + std::to_string(counts.m_nTotal) + "\n";
  return csv;
}
