// The facts around the rows, and the arithmetic of times and distances.

#include "core/check/TimetableFacts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/time/DayTexts.h"
#include "core/time/TimeTexts.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {
constexpr double EARTH_RADIUS_KM = 6371.0088;
// A knot is one nautical mile an hour, so kilometres are divided by this before a speed in knots
// divides them.
constexpr double KM_PER_NAUTICAL_MILE = 1.852;
constexpr double PI = 3.14159265358979323846;

double Radians(double degrees) {
  return degrees * PI / 180.0;
}
}  // namespace

ZoneOffset TimetableFacts::ZoneOf(const std::string& code) const {
  if (m_bGmtTime || !m_pAirports) return {};
  return m_pAirports->ZoneOffsetOf(ToUpperAscii(code));
}

const AirportPosition* TimetableFacts::Position(const std::string& code) const {
  if (!m_pAirports) return nullptr;
  const AirportPosition* position = m_pAirports->FindPosition(code);
  // The code is tried as given first; the upper-case copy is looked up only when that finds
  // nothing.
  return position ? position : m_pAirports->FindPosition(ToUpperAscii(code));
}

int TimetableFacts::CruiseSpeed(const TimetableRow& row) const {
  if (!m_pCatalogue) return 0;
  // The type comes from the index stored in the type cell, not from the cell's text. A null type
  // and a speed of zero or less both end as 0, which callers take as unknown.
  const auto* type = m_pCatalogue->TypeAt(row.m_cells[COL_TYPE].m_nIndex);
  return type && type->second.m_nCruiseSpeed > 0 ? type->second.m_nCruiseSpeed : 0;
}

const std::pair<const std::string, AircraftType>* TimetableFacts::TypeOfNumber(int number) const {
  // 0 marks an aircraft without a number, so it is never looked up.
  if (!m_pCatalogue || number == 0) return nullptr;
  const std::vector<std::pair<int, int>>& found = m_pCatalogue->VariantsOfNumber(number);
  // When several variants carry the number, the first one found decides the type.
  return found.empty() ? nullptr : m_pCatalogue->TypeAt(found.front().first);
}

bool TimetableFacts::IsHome(const std::string& code) const {
  return EqualsNoCase(code, m_strHome);
}

TimetableFacts FactsOfView(const COrlentaView& view) {
  TimetableFacts facts;
  facts.m_strHome = view.m_strAirport;
  facts.m_bGmtTime = view.m_bGmtTime;
  facts.m_pAirports = &g_AirportTable;
  facts.m_pCatalogue = &g_AircraftCatalogue;
  return facts;
}

std::string FormatDuration(int minutes) {
  const char* sign = minutes < 0 ? "-" : "";
  const int m = std::abs(minutes);
  if (m < 60) return Txt("Duration", "%1%2 мин").Arg(sign).Arg(m);
  // The sign is written separately, so the hours and the rest are taken from the absolute value:
  // -65 gives "-", 1 and "05".
  const int rest = m % 60;
  return Txt("Duration", "%1%2 ч %3 мин")
      .Arg(sign)
      .Arg(m / 60)
      .Arg((rest < 10 ? "0" : "") + std::to_string(rest));
}

double GreatCircleKm(const AirportPosition& from, const AirportPosition& to) {
  // The haversine form stays exact for short distances.
  const double lat1 = Radians(from.m_dLatitude);
  const double lat2 = Radians(to.m_dLatitude);
  const double dLat = lat2 - lat1;
  const double dLon = Radians(to.m_dLongitude - from.m_dLongitude);
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
  // Rounding can lift the root slightly above 1 for nearly opposite points, where asin would
  // return NaN; the cap prevents that.
  return 2 * EARTH_RADIUS_KM * std::asin(std::min(1.0, std::sqrt(a)));
}

double ExpectedFlightMinutes(double km, int knots, int allowanceMinutes) {
  // Without a known speed only the allowance is left, which also keeps the division below from
  // dividing by zero.
  if (knots <= 0) return allowanceMinutes;
  return km / KM_PER_NAUTICAL_MILE / knots * 60.0 + allowanceMinutes;
}

// For 1852 km at 500 knots: 1000 nautical miles take 120 minutes, so 157.2 are expected, 112 is
// the shortest and 265.8 the longest. An unknown speed (0) gives a cruise time of 0 and leaves the
// fixed parts: 30, 10 and 75.
BlockTimes BlockTimesOf(double km, int knots) {
  BlockTimes times;
  times.m_dCruise = knots > 0 ? km / KM_PER_NAUTICAL_MILE / knots * 60.0 : 0.0;
  times.m_dExpected = times.m_dCruise * 1.06 + 30.0;
  times.m_dShortest = times.m_dCruise * 0.85 + 10.0;
  times.m_dLongest = times.m_dExpected * 1.5 + 30.0;
  return times;
}

namespace {
// The GMT minutes of the week (from Sunday 00:00) of a departure at a local time of the zone on each
// grid day of the list, ascending.
std::vector<int> WeekDepartures(const std::string& days, DayMinute local, ZoneOffset zone) {
  std::vector<int> minutes;
  for (const int fileDay : FileDaysOfDayList(days))
    minutes.push_back(LocalToGmtWeek(fileDay, local, zone).m_nValue);
  // Conversion to GMT can move a departure across the start of the week: Sunday 01:00 at GMT+3 is
  // Saturday 22:00, the last day instead of the first. The day list's order is therefore not
  // enough, and the pairing by index in CountWeekMovements depends on this sort.
  std::sort(minutes.begin(), minutes.end());
  return minutes;
}
}  // namespace

RowLegs ReadRowLegs(const TimetableRow& row, const TimetableFacts& facts) {
  RowLegs legs;
  const std::string& daysOut = row.GetCellText(COL_DAYS_OUT);
  const std::string& daysRet = row.GetCellText(COL_DAYS_RET);
  legs.m_bPeriod = IsPeriodDayText(daysOut) || IsPeriodDayText(daysRet);
  legs.m_nPeriod = PeriodMinutesOf(daysOut);
  const std::optional<DayMinute> depOut = ParseGridTime(row.GetCellText(COL_DEP_OUT));
  const std::optional<DayMinute> arrOut = ParseGridTime(row.GetCellText(COL_ARR_OUT));
  const std::optional<DayMinute> depRet = ParseGridTime(row.GetCellText(COL_DEP_RET));
  const std::optional<DayMinute> arrRet = ParseGridTime(row.GetCellText(COL_ARR_RET));
  legs.m_bTimesRead = depOut && arrOut && depRet && arrRet;
  // The plan kind and period are already set here, but the times, flight times and departure lists
  // still hold their defaults, so callers must test m_bTimesRead before using them.
  if (!legs.m_bTimesRead) return legs;
  // The outbound leaves home and lands at the destination; the return the other way round.
  const ZoneOffset home = facts.ZoneOf(facts.m_strHome);
  const ZoneOffset away = facts.ZoneOf(row.GetCellText(COL_AIRPORT));
  legs.m_nDepOut = LocalToGmtTime(*depOut, home).m_time.m_nValue;
  legs.m_nArrOut = LocalToGmtTime(*arrOut, away).m_time.m_nValue;
  legs.m_nDepRet = LocalToGmtTime(*depRet, away).m_time.m_nValue;
  legs.m_nArrRet = LocalToGmtTime(*arrRet, home).m_time.m_nValue;
  // The times carry no date, so an arrival past midnight is smaller than its departure. Leaving at
  // 1410 (23:30) and landing at 75 (01:15) gives -1335, which the modulo turns into 105 minutes.
  legs.m_nFlightOut = Modulo(legs.m_nArrOut - legs.m_nDepOut, MINUTES_PER_DAY);
  legs.m_nFlightRet = Modulo(legs.m_nArrRet - legs.m_nDepRet, MINUTES_PER_DAY);
  // Only weekly plans have departure lists; for a period plan they stay empty and m_nPairs stays
  // 0.
  if (!legs.m_bPeriod) {
    legs.m_outDepartures = WeekDepartures(daysOut, *depOut, home);
    legs.m_retDepartures = WeekDepartures(daysRet, *depRet, away);
    legs.m_nPairs = std::min(legs.m_outDepartures.size(), legs.m_retDepartures.size());
  }
  return legs;
}
