#pragma once
// What the fifteen columns of a row hold, and the time and day arithmetic of the view's timetable:
// the time mode and the airports' zones applied to the texts of the grid and the traffic file.

#include <string>

#include "core/time/DayTexts.h"
#include "core/time/TimeTexts.h"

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

// The zone offset used for an airport: 0 in GMT mode, for NO_TIME_ZONE and for an unknown code.
int ZoneOffsetOf(const std::string& code);

// Turns a grid time HH:MM into the GMT time HH:MM:00 (local-time mode: the airport text is
// upper-cased in place). The hour always comes out 00..23; a text too short for HH:MM takes its
// hour from what is there and the minutes 00.
DayChange LocalToGmt(std::string& time, std::string& airport);

// Turns a file time (HH:MM, seconds ignored) into the grid time HH:MM (local-time mode: the
// airport text is upper-cased in place). An airport without a zone converts with 0: a caller that
// wants it asked for runs the zone prompt first (PrepareZone).
DayChange GmtToLocal(std::string& time, std::string& airport);

// Before a file time of the airport is turned into local time: in local-time mode upper-cases the
// airport text and asks for its time zone if it has none, so that the answer applies at once.
void PrepareZone(std::string& airport);
