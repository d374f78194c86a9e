#pragma once
// What the fifteen columns of a row hold, and the time and day arithmetic between the grid's local
// or GMT times and day codes and the traffic file's GMT times and day numbers.

#include <array>
#include <string>

// Columns of a timetable row.
enum : int {
  COL_NUMBER = 0,
  COL_DAYS_OUT = 1,
  COL_DEP_OUT = 2,
  COL_ARR_OUT = 3,
  COL_FLIGHT_OUT = 4,
  COL_ALT_OUT = 5,
  COL_TYPE = 6,
  COL_AIRLINE = 7,
  COL_AIRPORT = 8,
  COL_DAYS_RET = 9,
  COL_DEP_RET = 10,
  COL_ARR_RET = 11,
  COL_FLIGHT_RET = 12,
  COL_ALT_RET = 13,
  COL_TRAFFIC = 14,
};

// The day list of a flight that runs every day (the file's period "24Hr").
inline constexpr const char* EVERY_DAY = "1234567";
// The repeat periods of the traffic format, as the writer recognises them.
inline constexpr std::array<const char*, 4> PERIOD_CODES = {"12Hr", "8Hr", "6Hr", "4Hr"};

// Result of a time conversion: the converted time lies on the previous (-1), same (0) or next
// (+1) day. A shift of more than a day (an out-of-range zone offset) is reported as -1 or +1.
using DayChange = int;

// The zone offset used for an airport: 0 in GMT mode, for NO_TIME_ZONE and for an unknown code.
int ZoneOffsetOf(const std::string& code);

// Turns a grid time HH:MM into the GMT time HH:MM:00 (local-time mode: the airport text is
// upper-cased in place). Never prompts. The hour always comes out 00..23; a text too short for
// HH:MM takes its hour from what is there and the minutes 00.
DayChange LocalToGmt(std::string& time, std::string& airport);

// Turns a file time (HH:MM, seconds ignored) into the grid time HH:MM; in local-time mode upper-cases
// the airport text and asks for its time zone first if it has none.
DayChange GmtToLocal(std::string& time, std::string& airport);

// Rewrites a day text as file day numbers shifted by whole days (values wrap 0..6), sorted if asked.
void ShiftWeekDays(std::string& days, int shift, bool sort);

// The weekly time text "0" + days[position] + "/" + HH:MM of the time.
std::string FormatWeekTime(const std::string& time, const std::string& days, int position);
