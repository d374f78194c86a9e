#include "core/timetable/TimeCodes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

namespace {

// Without a view there is no time mode to honour; times then pass through unchanged.
bool InGmtMode() {
  return g_pTimetableView == nullptr || g_pTimetableView->m_bGmtTime;
}

// The hour of a time text: its first two characters read like atoi (fewer when the text is shorter).
int HourOf(const std::string& time) {
  return AtoI(std::string_view(time).substr(0, 2));
}

// The minute text of a time: its fourth and fifth characters as they are. A text too short to
// hold both counts as having no minutes, so "00" stands in.
std::string MinutesOf(const std::string& time) {
  return time.size() >= 5 ? time.substr(3, 2) : "00";
}

// Brings an hour into 0..23 and reports the day it fell on. Offsets of the zone prompt (-13..13)
// move a valid hour by at most one day; larger offsets (gmttime.dat is not range-checked) and
// odd hours from a traffic file are wrapped by whole days and reported as the nearest day
// change the callers know (-1 or +1).
DayChange WrapHour(long long& h) {
  long long days = h / 24;
  if (h % 24 < 0) --days;
  h -= days * 24;
  return static_cast<DayChange>(std::clamp<long long>(days, -1, 1));
}

// "%02i" of an hour in 0..23.
std::string TwoDigits(long long h) {
  std::string text = std::to_string(h);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

int ZoneOffsetOf(const std::string& code) {
  if (InGmtMode()) return 0;
  const int* offset = g_AirportTable.Find(code);
  if (!offset || *offset == NO_TIME_ZONE) return 0;
  return *offset;
}

DayChange LocalToGmt(std::string& time, std::string& airport) {
  const int hour = HourOf(time);
  const std::string minutes = MinutesOf(time);
  int offset = 0;
  if (!InGmtMode()) {
    MakeUpperAscii(airport);
    offset = ZoneOffsetOf(airport);
  }
  long long h = static_cast<long long>(hour) - offset;
  const DayChange change = WrapHour(h);
  time = TwoDigits(h) + ":" + minutes + ":00";
  return change;
}

DayChange GmtToLocal(std::string& time, std::string& airport) {
  const int hour = HourOf(time);
  const std::string minutes = MinutesOf(time);
  int offset = 0;
  if (!InGmtMode()) {
    MakeUpperAscii(airport);
    // An offset the user enters now already applies to this time.
    g_pTimetableView->EnsureTimeZone(airport);
    offset = ZoneOffsetOf(airport);
  }
  long long h = static_cast<long long>(hour) + offset;
  const DayChange change = WrapHour(h);
  time = TwoDigits(h) + ":" + minutes;
  return change;
}

void ShiftWeekDays(std::string& days, int shift, bool sort) {
  std::vector<long long> values;
  values.reserve(days.size());
  for (const char c : days) {
    long long value = static_cast<long long>(AtoI(std::string_view(&c, 1))) + shift;
    if (value < 0) value = 6;
    if (value > 6) value = 0;
    values.push_back(value);
  }
  if (sort) std::sort(values.begin(), values.end());
  std::string text;
  text.reserve(values.size());
  for (const long long value : values) text += static_cast<char>('0' + value);
  days = text;
}

std::string FormatWeekTime(const std::string& time, const std::string& days, int position) {
  // Characters a short text does not have are left out rather than read past its end.
  const std::string_view t(time);
  std::string text = "0";
  if (position >= 0 && static_cast<size_t>(position) < days.size())
    text += days[static_cast<size_t>(position)];
  text += "/";
  text += t.substr(0, 2);
  text += ":";
  if (t.size() > 3) text += t.substr(3, 2);
  return text;
}
