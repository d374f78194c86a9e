#pragma once
// Days as texts: the grid's day lists (digits 1 Monday .. 7 Sunday) and period codes, the traffic
// file's day numbers (0 Sunday .. 6) and periods, and moving day texts by whole days.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/WeekTime.h"

// The day list of a flight that runs every day (the file's period "24Hr").
inline constexpr const char* EVERY_DAY = "1234567";
// The repeat periods of the traffic format, as the writer recognises them.
inline constexpr std::array<const char*, 4> PERIOD_CODES = {"12Hr", "8Hr", "6Hr", "4Hr"};

// True when the day text makes a row a plan with a period: EVERY_DAY or a period code, exactly.
bool IsPeriodDayText(std::string_view days);
// The period in minutes of a day text: a period code's hours, a day for anything else.
int PeriodMinutesOf(std::string_view days);
// True when the day text is a day list of digits 1..7 (not a period code).
bool IsDayList(std::string_view days);
// A traffic file's period field as the grid's day columns show it: "1234567" for 24Hr, else the
// period's code in the writer's spelling ("12Hr"), or "WEEK"; any letter case and blanks around
// it are read; empty when it is none of these.
std::string PeriodDayText(std::string_view period);

// How the digits of a day text count the days.
enum class DayNumbering {
  File,  // the traffic file's 0 (Sunday) .. 6
  Grid,  // the grid's 1 (Monday) .. 7 (Sunday)
};
// Rewrites every character of the day text as a day of the numbering moved by whole days: its
// digit value (0 for any other character) plus the shift, wrapped once into the numbering's range,
// so that a shift of 0 renumbers the other numbering's days; sorted if asked, repeats kept.
void ShiftDayDigits(std::string& days, int shift, bool sort, DayNumbering numbering);
// Moves the day text by the day a time moved to in its conversion (sorted).
void ShiftByDayChange(std::string& days, DayChange change, DayNumbering numbering);
// Grid days to file day numbers shifted by whole days (ShiftDayDigits in the file's numbering).
void ShiftWeekDays(std::string& days, int shift, bool sort);
// File day numbers to grid day codes shifted by whole days (ShiftDayDigits in the grid's numbering).
void ShiftDayCodes(std::string& days, int shift, bool sort);
// The file days 0..6 of the grid day digits 1..7 of the text, in its order; other characters skipped.
std::vector<int> FileDaysOfDayList(std::string_view days);
