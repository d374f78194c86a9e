// Arrival times of a row from distance and speed.

#include "core/check/ArrivalTimes.h"

#include <cmath>
#include <optional>

#include "core/base/Cp1251.h"
#include "core/base/Texts.h"
#include "core/timetable/TimeCodes.h"

namespace {
// The arrival, in the arrival airport's grid time, of a departure in the departure airport's.
std::string Arrival(int departure, int fromOffset, int toOffset, double flightMinutes) {
  // Offsets are local time minus GMT. Leaving at 23:50 (1430) with offsets 180 and 120 and 97
  // minutes of flight gives 1347 here, 1467 in local time, 293 steps of 5, and 1465 % 1440 = 25,
  // so 00:25.
  const double gmt = departure - fromOffset + flightMinutes;
  const long steps = std::lround((gmt + toOffset) / ARRIVAL_ROUNDING_MINUTES);
  return FormatGridTime(DayMinute::Of(static_cast<int>(steps * ARRIVAL_ROUNDING_MINUTES % MINUTES_PER_DAY)));
}
}  // namespace

// Checks positions, then speed, then departure times, and returns at the first failure, so a row
// with several gaps reports just one and both arrivals stay empty.
ArrivalTimes ComputeArrivalTimes(const TimetableRow& row, const TimetableFacts& facts, int allowanceMinutes) {
  ArrivalTimes result;
  const std::string& destination = row.GetCellText(COL_AIRPORT);
  // Home is tested first, so it is the code reported when both airports lack a position.
  for (const std::string* code : {&facts.m_strHome, &destination}) {
    if (!facts.Position(*code)) {
      result.m_status = ArrivalTimes::NO_POSITION;
      result.m_strMissing = *code;
      return result;
    }
  }
  const int speed = facts.CruiseSpeed(row);
  if (speed <= 0) {
    result.m_status = ArrivalTimes::NO_SPEED;
    result.m_strMissing = row.GetCellText(COL_TYPE);
    return result;
  }
  const std::optional<DayMinute> depOut = ParseGridTime(row.GetCellText(COL_DEP_OUT));
  const std::optional<DayMinute> depRet = ParseGridTime(row.GetCellText(COL_DEP_RET));
  // One unreadable departure refuses both arrivals, even if the other could be worked out.
  if (!depOut || !depRet) {
    result.m_status = ArrivalTimes::NO_TIME;
    return result;
  }
  // Both positions can be dereferenced because the loop above has returned if either was missing.
  const double km = GreatCircleKm(*facts.Position(facts.m_strHome), *facts.Position(destination));
  const double minutes = ExpectedFlightMinutes(km, speed, allowanceMinutes);
  const int home = facts.OffsetMinutes(facts.m_strHome);
  const int away = facts.OffsetMinutes(destination);
  result.m_strArrOut = Arrival(depOut->m_nValue, home, away, minutes);
  // The return leg swaps the offsets but uses the same flight minutes as the way out.
  result.m_strArrRet = Arrival(depRet->m_nValue, away, home, minutes);
  return result;
}

// The row number and the missing name come in as CP1251 bytes and are converted before they join
// the UTF-8 sentence. For OK the result is an empty string.
std::string ArrivalRefusal(const ArrivalTimes& result, const std::string& rowNumber) {
  const std::string row = Cp1251ToUtf8(rowNumber);
  switch (result.m_status) {
    case ArrivalTimes::NO_POSITION:
      return Txt("ArrivalTimes",
                 "Строка %1: для аэропорта %2 в airports.txt нет координат, время прилета не рассчитать")
          .Arg(row)
          .Arg(Cp1251ToUtf8(result.m_strMissing));
    case ArrivalTimes::NO_SPEED:
      return Txt("ArrivalTimes",
                 "Строка %1: для типа ВС %2 не известна крейсерская скорость (cruise_speed в aircraft.cfg), "
                 "время прилета не рассчитать")
          .Arg(row)
          .Arg(Cp1251ToUtf8(result.m_strMissing));
    case ArrivalTimes::NO_TIME:
      return Txt("ArrivalTimes", "Строка %1: время вылета не задано, время прилета не рассчитать").Arg(row);
    case ArrivalTimes::OK:
      break;
  }
  return {};
}
