/*
 * Recognises day texts and renumbers or moves their digits. PeriodDayText turns a file's period
 * field into the exact spelling that IsPeriodDayText and PeriodMinutesOf compare with, so its
 * result can go straight to them. The shifting functions all end in ShiftDayDigits and rewrite the
 * caller's string in place.
 */
#include "core/time/DayTexts.h"

#include <algorithm>

#include "core/base/TextUtil.h"

namespace {
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}
}  // namespace

bool IsPeriodDayText(std::string_view days) {
  if (days == EVERY_DAY) return true;
  return std::find(PERIOD_CODES.begin(), PERIOD_CODES.end(), days) != PERIOD_CODES.end();
}

int PeriodMinutesOf(std::string_view days) {
  for (const char* code : PERIOD_CODES) {
    // The hours are the code's leading digits: "12Hr" gives 12 * 60 = 720.
    if (days == code) return AtoI(code) * MINUTES_PER_HOUR;
  }
  return MINUTES_PER_DAY;
}

bool IsDayList(std::string_view days) {
  // all_of is true for an empty range, so an empty text has to be refused separately.
  return !days.empty() && std::all_of(days.begin(), days.end(), [](char c) { return c >= '1' && c <= '7'; });
}

std::string PeriodDayText(std::string_view period) {
  const std::string_view text = TrimBlanks(period);
  if (EqualsNoCase(text, "WEEK")) return "WEEK";
  if (EqualsNoCase(text, "24Hr")) return EVERY_DAY;
  for (const char* code : PERIOD_CODES) {
    if (EqualsNoCase(text, code)) return code;
  }
  return {};
}

void ShiftDayDigits(std::string& days, int shift, bool sort, DayNumbering numbering) {
  const int lowest = numbering == DayNumbering::File ? 0 : 1;
  const int highest = lowest + DAYS_PER_WEEK - 1;
  for (char& c : days) {
    // Widened to long long so that adding a large shift cannot overflow before the range tests.
    long long value = static_cast<long long>(c >= '0' && c <= '9' ? c - '0' : 0) + shift;
    // A value past either end lands on the opposite end. With shift 0, a grid 7 becomes 0 in the
    // file's numbering and a file 0 becomes 7 in the grid's.
    if (value < lowest) value = highest;
    if (value > highest) value = lowest;
    c = static_cast<char>('0' + value);
  }
  if (sort) std::sort(days.begin(), days.end());
}

void ShiftByDayChange(std::string& days, DayChange change, DayNumbering numbering) {
  // Only the sign of the change counts; with no change the text is not even sorted.
  if (change != 0) ShiftDayDigits(days, change > 0 ? 1 : -1, true, numbering);
}

void ShiftWeekDays(std::string& days, int shift, bool sort) {
  ShiftDayDigits(days, shift, sort, DayNumbering::File);
}

void ShiftDayCodes(std::string& days, int shift, bool sort) {
  ShiftDayDigits(days, shift, sort, DayNumbering::Grid);
}

std::vector<int> FileDaysOfDayList(std::string_view days) {
  std::vector<int> fileDays;
  for (const char c : days) {
    if (c >= '1' && c <= '7') fileDays.push_back(FileDayOfGridDay(c - '0'));
  }
  return fileDays;
}
