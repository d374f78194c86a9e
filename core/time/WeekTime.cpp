/*
 * Does the modulo and day-change arithmetic for moving times between local time and GMT.
 */
#include "core/time/WeekTime.h"

#include <algorithm>

int Modulo(int value, int m) {
  const int r = value % m;
  return r < 0 ? r + m : r;
}

int WeekMinute::GridDay() const {
  return GridDayOfFileDay(FileDay());
}

int GridDayOfFileDay(int fileDay) {
  return fileDay == 0 ? DAYS_PER_WEEK : fileDay;
}

int FileDayOfGridDay(int gridDay) {
  return gridDay == DAYS_PER_WEEK ? 0 : gridDay;
}

namespace {
ShiftedTime Shifted(int minutes) {
  // Taking the modulo off first makes the division round down: -60 gives (-60 - 1380) / 1440 = -1,
  // where -60 / 1440 alone would give 0.
  const int days = (minutes - Modulo(minutes, MINUTES_PER_DAY)) / MINUTES_PER_DAY;
  return {DayMinute::Of(minutes), std::clamp(days, -1, 1)};
}
}  // namespace

ShiftedTime LocalToGmtTime(DayMinute local, ZoneOffset zone) {
  return Shifted(local.m_nValue - zone.Minutes());
}

ShiftedTime GmtToLocalTime(DayMinute gmt, ZoneOffset zone) {
  return Shifted(gmt.m_nValue + zone.Minutes());
}

WeekMinute LocalToGmtWeek(int fileDay, DayMinute local, ZoneOffset zone) {
  return WeekMinute::OnFileDay(fileDay, local.m_nValue - zone.Minutes());
}

WrappedHour WrapHour(long long hour) {
  long long days = hour / HOURS_PER_DAY;
  // Division truncates toward zero, so hour -1 gives 0 days with remainder -1; stepping down makes
  // it hour 23 of day -1.
  if (hour % HOURS_PER_DAY < 0) --days;
  const long long h = hour - days * HOURS_PER_DAY;
  return {static_cast<int>(h), static_cast<DayChange>(std::clamp<long long>(days, -1, 1))};
}
