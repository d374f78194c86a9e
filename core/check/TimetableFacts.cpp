// The facts around the rows, and the arithmetic of times and distances.

#include "core/check/TimetableFacts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/base/TextUtil.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {
constexpr double EARTH_RADIUS_KM = 6371.0088;
constexpr double KM_PER_NAUTICAL_MILE = 1.852;
constexpr double PI = 3.14159265358979323846;

double Radians(double degrees) {
  return degrees * PI / 180.0;
}
}  // namespace

int TimetableFacts::OffsetMinutes(const std::string& code) const {
  if (m_bGmtTime || !m_pAirports) return 0;
  const auto& entries = m_pAirports->Entries();
  auto it = entries.find(code);
  if (it == entries.end()) it = entries.find(ToUpperAscii(code));
  if (it == entries.end() || it->second == NO_TIME_ZONE) return 0;
  return it->second * 60;
}

const AirportPosition* TimetableFacts::Position(const std::string& code) const {
  if (!m_pAirports) return nullptr;
  const AirportPosition* position = m_pAirports->FindPosition(code);
  return position ? position : m_pAirports->FindPosition(ToUpperAscii(code));
}

int TimetableFacts::CruiseSpeed(const TimetableRow& row) const {
  if (!m_pCatalogue) return 0;
  const auto* type = m_pCatalogue->TypeAt(row.m_cells[COL_TYPE].m_nIndex);
  return type && type->second.m_nCruiseSpeed > 0 ? type->second.m_nCruiseSpeed : 0;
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

bool ParseGridTime(const std::string& text, int& minutes) {
  const auto digit = [&text](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() < 5 || !digit(0) || !digit(1) || text[2] != ':' || !digit(3) || !digit(4)) return false;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int mins = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || mins > 59) return false;
  minutes = hours * 60 + mins;
  return true;
}

int Modulo(int value, int m) {
  const int r = value % m;
  return r < 0 ? r + m : r;
}

std::string FormatGridTime(int minutes) {
  const int m = Modulo(minutes, MINUTES_PER_DAY);
  const int hours = m / 60;
  const int mins = m % 60;
  std::string text;
  text += static_cast<char>('0' + hours / 10);
  text += static_cast<char>('0' + hours % 10);
  text += ':';
  text += static_cast<char>('0' + mins / 10);
  text += static_cast<char>('0' + mins % 10);
  return text;
}

std::string FormatDuration(int minutes) {
  const char* sign = minutes < 0 ? "-" : "";
  const int m = std::abs(minutes);
  if (m < 60) return sign + std::to_string(m) + " мин";
  const int rest = m % 60;
  return sign + std::to_string(m / 60) + " ч " + (rest < 10 ? "0" : "") + std::to_string(rest) + " мин";
}

double GreatCircleKm(const AirportPosition& from, const AirportPosition& to) {
  // The haversine form stays exact for short distances.
  const double lat1 = Radians(from.m_dLatitude);
  const double lat2 = Radians(to.m_dLatitude);
  const double dLat = lat2 - lat1;
  const double dLon = Radians(to.m_dLongitude - from.m_dLongitude);
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * EARTH_RADIUS_KM * std::asin(std::min(1.0, std::sqrt(a)));
}

double ExpectedFlightMinutes(double km, int knots, int allowanceMinutes) {
  if (knots <= 0) return allowanceMinutes;
  return km / KM_PER_NAUTICAL_MILE / knots * 60.0 + allowanceMinutes;
}

bool IsDayList(const std::string& days) {
  if (days.empty()) return false;
  for (char c : days) {
    if (c < '1' || c > '7') return false;
  }
  return true;
}

namespace {
// True when the day text makes the row a plan with a period, as the writer decides it.
bool IsPeriodText(const std::string& days) {
  if (days == EVERY_DAY) return true;
  for (const char* code : PERIOD_CODES) {
    if (days == code) return true;
  }
  return false;
}

// The period in minutes of column 1's text; a day list (the writer's period field then holds it)
// counts as a day.
int PeriodMinutes(const std::string& days) {
  for (const char* code : PERIOD_CODES) {
    if (days == code) return std::atoi(code) * 60;
  }
  return MINUTES_PER_DAY;
}

// The GMT minutes of the week (from Sunday 00:00) of a departure at GMT minute of the day on each
// grid day of the list, ascending.
std::vector<int> WeekDepartures(const std::string& days, int gmtMinuteOfDay) {
  std::vector<int> minutes;
  for (char c : days) {
    if (c < '1' || c > '7') continue;
    const int fileDay = c == '7' ? 0 : c - '0';
    minutes.push_back(Modulo(fileDay * MINUTES_PER_DAY + gmtMinuteOfDay, MINUTES_PER_WEEK));
  }
  std::sort(minutes.begin(), minutes.end());
  return minutes;
}
}  // namespace

RowLegs ReadRowLegs(const TimetableRow& row, const TimetableFacts& facts) {
  RowLegs legs;
  const std::string& daysOut = row.GetCellText(COL_DAYS_OUT);
  const std::string& daysRet = row.GetCellText(COL_DAYS_RET);
  legs.m_bPeriod = IsPeriodText(daysOut) || IsPeriodText(daysRet);
  legs.m_nPeriod = PeriodMinutes(daysOut);
  int depOut = 0, arrOut = 0, depRet = 0, arrRet = 0;
  legs.m_bTimesRead = ParseGridTime(row.GetCellText(COL_DEP_OUT), depOut) &&
                      ParseGridTime(row.GetCellText(COL_ARR_OUT), arrOut) &&
                      ParseGridTime(row.GetCellText(COL_DEP_RET), depRet) &&
                      ParseGridTime(row.GetCellText(COL_ARR_RET), arrRet);
  if (!legs.m_bTimesRead) return legs;
  // The outbound leaves home and lands at the destination; the return the other way round.
  const std::string& destination = row.GetCellText(COL_AIRPORT);
  const int home = facts.OffsetMinutes(facts.m_strHome);
  const int away = facts.OffsetMinutes(destination);
  legs.m_nDepOut = Modulo(depOut - home, MINUTES_PER_DAY);
  legs.m_nArrOut = Modulo(arrOut - away, MINUTES_PER_DAY);
  legs.m_nDepRet = Modulo(depRet - away, MINUTES_PER_DAY);
  legs.m_nArrRet = Modulo(arrRet - home, MINUTES_PER_DAY);
  legs.m_nFlightOut = Modulo(legs.m_nArrOut - legs.m_nDepOut, MINUTES_PER_DAY);
  legs.m_nFlightRet = Modulo(legs.m_nArrRet - legs.m_nDepRet, MINUTES_PER_DAY);
  if (!legs.m_bPeriod) {
    legs.m_outDepartures = WeekDepartures(daysOut, depOut - home);
    legs.m_retDepartures = WeekDepartures(daysRet, depRet - away);
    legs.m_nPairs = std::min(legs.m_outDepartures.size(), legs.m_retDepartures.size());
  }
  return legs;
}

int GridDayOfWeekMinute(int minuteFromSunday) {
  const int fileDay = Modulo(minuteFromSunday, MINUTES_PER_WEEK) / MINUTES_PER_DAY;
  return fileDay == 0 ? 7 : fileDay;
}
