#pragma once
// Times as texts: the grid's HH:MM, what a user may type into a time cell, the traffic file's
// clock (HH:MM or HH:MM:00) and weekly time (0d/HH:MM), and the conversions of those texts between
// local time and GMT.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/WeekTime.h"

// The time of a text whose first five characters are a grid time HH:MM (00:00 .. 23:59).
std::optional<DayMinute> ParseGridTime(std::string_view text);
// The time typed into a time cell: HH:MM or HHMM, anything after the minutes ignored.
std::optional<DayMinute> ParseTypedTime(std::string_view text);
// The grid time HH:MM.
std::string FormatGridTime(DayMinute time);
// The time of a traffic file's clock text: exactly HH:MM or HH:MM:00, the hour also of one digit
// (other seconds cannot be kept).
std::optional<DayMinute> ParseFileClock(std::string_view text);

// Moves a time text by the zone, local to GMT: the hour is its first two characters read like atoi,
// the minutes its fourth and fifth characters as they are (00 when the text is too short); the text
// becomes HH:MM:00 with the hour in 00..23.
DayChange TimeTextToGmt(std::string& time, ZoneOffset zone);
// Moves a time text (HH:MM, seconds ignored) by the zone, GMT to local, read as TimeTextToGmt
// reads it; the text becomes HH:MM.
DayChange TimeTextToLocal(std::string& time, ZoneOffset zone);

// The weekly time text "0" + days[position] + "/" + HH:MM of the time (its seconds dropped).
std::string FormatWeekTime(const std::string& time, const std::string& days, int position);
