#pragma once
// The checks of the values typed into the airport settings dialog and the time-zone prompt. They
// hold no window, so the dialogs and the command line refuse the same input with the same words.

#include <string>
#include <string_view>

#include "core/platform/Platform.h"

// Which check of the settings dialog's OK refused the input (the first failing one).
enum class EnterCheck {
  Ok,                 // every check passed; the values are complete
  PercentNotNumber,   // the percent is not an unsigned whole number
  PercentOutOfRange,  // the percent lies outside 0 to 100
  AirportNotFound,    // the upper-case code is not in the airport table
};

// Runs the settings dialog's OK checks in their order: time mode, code, percent, then the code in
// upper case against g_AirportTable. values takes each value as far as the checks got.
EnterCheck ValidateEnterDialog(bool bLocalSelected, std::string_view code, std::string_view percentText,
                               EnterDialogValues& values);

// The message shown for a refused check (UTF-8); empty for EnterCheck::Ok.
std::string EnterCheckMessage(EnterCheck check);

// Which check of the time-zone prompt's OK refused the input.
enum class ZoneCheck {
  Ok,          // a whole number in -13 ... 13
  NotNumber,   // not a whole number with an optional sign
  OutOfRange,  // a whole number outside -13 ... 13
};

// Lowest and highest offset the user may enter, in hours.
constexpr int MIN_ZONE_OFFSET = -13;
constexpr int MAX_ZONE_OFFSET = 13;

// Checks the offset text of the time-zone prompt ("+03" is 3); offset is set only on Ok.
ZoneCheck ValidateZoneOffset(std::string_view text, int& offset);

// The message shown for a refused offset (UTF-8); empty for ZoneCheck::Ok.
std::string ZoneCheckMessage(ZoneCheck check);
