#pragma once
// The traffic week's time values: minutes of a day, minutes of the week from Sunday 00:00 (the
// traffic file's day 0), the day numbers of the file (0 Sunday .. 6) and of the grid (1 Monday .. 7
// Sunday), zone offsets, and the day a time moves to between local time and GMT.

#include <compare>

inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int MINUTES_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR;
inline constexpr int DAYS_PER_WEEK = 7;
inline constexpr int MINUTES_PER_WEEK = DAYS_PER_WEEK * MINUTES_PER_DAY;

// The value modulo m in 0..m-1, also for negative values.
int Modulo(int value, int m);

// Result of a time conversion: the converted time lies on the previous (-1), same (0) or next
// (+1) day. A shift of more than a day (an out-of-range zone offset) is reported as -1 or +1.
using DayChange = int;

// A zone offset in whole hours: local time = GMT + offset.
struct ZoneOffset {
  int m_nHours = 0;

  int Minutes() const { return m_nHours * MINUTES_PER_HOUR; }
  auto operator<=>(const ZoneOffset&) const = default;
};

// A time of day: minutes after midnight, 0..1439.
struct DayMinute {
  int m_nValue = 0;

  // Any count of minutes, taken modulo a day.
  static DayMinute Of(int minutes) { return {Modulo(minutes, MINUTES_PER_DAY)}; }
  int Hour() const { return m_nValue / MINUTES_PER_HOUR; }
  int Minute() const { return m_nValue % MINUTES_PER_HOUR; }
  auto operator<=>(const DayMinute&) const = default;
};

// A moment of the traffic week: minutes from Sunday 00:00, 0..10079.
struct WeekMinute {
  int m_nValue = 0;

  // Any count of minutes from Sunday 00:00, taken modulo a week.
  static WeekMinute Of(int minutes) { return {Modulo(minutes, MINUTES_PER_WEEK)}; }
  // The minute at a time of a file day (0 Sunday .. 6), minutes beyond the day carried over.
  static WeekMinute OnFileDay(int fileDay, int minutesOfDay) {
    return Of(fileDay * MINUTES_PER_DAY + minutesOfDay);
  }
  // The file day 0 (Sunday) .. 6.
  int FileDay() const { return m_nValue / MINUTES_PER_DAY; }
  // The grid day 1 (Monday) .. 7 (Sunday).
  int GridDay() const;
  DayMinute TimeOfDay() const { return {m_nValue % MINUTES_PER_DAY}; }
  auto operator<=>(const WeekMinute&) const = default;
};

// The grid's day 1..7 of a file day 0..6 (file day 0 is Sunday, grid day 7).
int GridDayOfFileDay(int fileDay);
// The file's day 0..6 of a grid day 1..7.
int FileDayOfGridDay(int gridDay);

// A time of day moved by a zone, with the day it landed on.
struct ShiftedTime {
  DayMinute m_time;
  DayChange m_nChange = 0;
};
// The GMT time of a local time at an airport of the zone.
ShiftedTime LocalToGmtTime(DayMinute local, ZoneOffset zone);
// The local time at an airport of the zone of a GMT time.
ShiftedTime GmtToLocalTime(DayMinute gmt, ZoneOffset zone);
// The GMT moment of the week of a local time on a file day at an airport of the zone.
WeekMinute LocalToGmtWeek(int fileDay, DayMinute local, ZoneOffset zone);

// An hour count brought into 0..23, and the day it fell on (wrapped by whole days, the change
// clamped to -1..+1: the callers know no more than one day either way).
struct WrappedHour {
  int m_nHour = 0;
  DayChange m_nChange = 0;
};
WrappedHour WrapHour(long long hour);
