#pragma once
// The position fields of an airports.txt record: latitude, longitude and elevation after the code,
// written like N55* 58.37',E37* 24.89',622.

#include <string_view>

#include "core/refdata/ReferenceTables.h"

// Reads the fields that follow the code's comma (a CR before the line feed is allowed). False, and
// the position unchanged, when latitude or longitude do not read: hemisphere letter (N or S, then
// E or W), whole degrees, '*', blanks, minutes below 60 with an optional fraction, '''. The
// elevation after the next comma is read like atoi; a missing one gives 0.
bool ReadAirportPosition(std::string_view fields, AirportPosition& position);
