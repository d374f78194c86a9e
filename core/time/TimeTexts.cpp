#include "core/time/TimeTexts.h"

#include "core/base/TextUtil.h"

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int TwoDigitValue(char tens, char ones) {
  return (tens - '0') * 10 + (ones - '0');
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

// "%02i" of an hour in 0..23.
std::string TwoDigits(int h) {
  std::string text = std::to_string(h);
  return text.size() < 2 ? "0" + text : text;
}
}  // namespace

std::optional<DayMinute> ParseGridTime(std::string_view text) {
  if (text.size() < 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' || !IsDigit(text[3]) ||
      !IsDigit(text[4]))
    return std::nullopt;
  const int hours = TwoDigitValue(text[0], text[1]);
  const int minutes = TwoDigitValue(text[3], text[4]);
  if (hours >= HOURS_PER_DAY || minutes >= MINUTES_PER_HOUR) return std::nullopt;
  return DayMinute{hours * MINUTES_PER_HOUR + minutes};
}

std::optional<DayMinute> ParseTypedTime(std::string_view text) {
  auto at = [&text](size_t i) -> int { return i < text.size() ? static_cast<unsigned char>(text[i]) : -1; };
  const int h1 = at(0);
  if (h1 < '0' || h1 > '2') return std::nullopt;
  const int h2 = at(1);
  if (h2 < '0' || h2 > (h1 == '2' ? '3' : '9')) return std::nullopt;
  size_t pos = 2;
  if (at(pos) == ':') ++pos;
  const int m1 = at(pos);
  if (m1 < '0' || m1 > '5') return std::nullopt;
  const int m2 = at(pos + 1);
  if (m2 < '0' || m2 > '9') return std::nullopt;
  return DayMinute{TwoDigitValue(static_cast<char>(h1), static_cast<char>(h2)) * MINUTES_PER_HOUR +
                   TwoDigitValue(static_cast<char>(m1), static_cast<char>(m2))};
}

std::string FormatGridTime(DayMinute time) {
  const int hours = time.Hour();
  const int minutes = time.Minute();
  return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
          static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
}

std::optional<DayMinute> ParseFileClock(std::string_view text) {
  // Authors write hours of one digit too (6:40:00); the compiler reads them.
  std::string twoDigits;
  if (text.size() >= 2 && IsDigit(text[0]) && text[1] == ':') {
    twoDigits = "0";
    twoDigits.append(text);
    text = twoDigits;
  }
  if (text.size() != 5 && text.size() != 8) return std::nullopt;
  if (text.size() == 8 && text.substr(5) != ":00") return std::nullopt;
  return ParseGridTime(text);
}

DayChange TimeTextToGmt(std::string& time, ZoneOffset zone) {
  const WrappedHour h = WrapHour(static_cast<long long>(HourOf(time)) - zone.m_nHours);
  time = TwoDigits(h.m_nHour) + ":" + MinutesOf(time) + ":00";
  return h.m_nChange;
}

DayChange TimeTextToLocal(std::string& time, ZoneOffset zone) {
  const WrappedHour h = WrapHour(static_cast<long long>(HourOf(time)) + zone.m_nHours);
  time = TwoDigits(h.m_nHour) + ":" + MinutesOf(time);
  return h.m_nChange;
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
