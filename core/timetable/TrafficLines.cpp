#include "core/timetable/TrafficLines.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"

namespace {
// Fields of a plan's head: aircraft, tail number, percentage, period, flight rules.
constexpr size_t kHeadFields = 5;
// Fields of one leg: departure, arrival, altitude, flag, flight number, arrival airport.
constexpr size_t kLegFields = 6;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// A clock time [H]H:MM or [H]H:MM:00 into HH:MM. Seconds other than 00 cannot be kept by the grid.
bool ReadClock(std::string_view text, std::string& clock) {
  const std::optional<DayMinute> time = ParseFileClock(text);
  if (!time) return false;
  clock = FormatGridTime(*time);
  return true;
}

// A leg time: [@]HH:MM[:00] in period plans, [@]D/[@]HH:MM[:00] with a day of one or two digits
// (0 to 6) in weekly plans.
bool ReadPlanTime(std::string_view field, bool weekly, int& day, std::string& clock, AtMark& at) {
  std::string_view text = Trim(field);
  at = AtMark::None;
  day = -1;
  if (!text.empty() && text.front() == '@') {
    at = AtMark::Front;
    text.remove_prefix(1);
  }
  if (weekly) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash > 2) return false;
    const std::string_view dayText = text.substr(0, slash);
    if (!AllDigits(dayText)) return false;
    day = AtoI(dayText);
    if (day >= DAYS_PER_WEEK) return false;
    text.remove_prefix(slash + 1);
    if (!text.empty() && text.front() == '@' && at == AtMark::None) {
      at = AtMark::AfterDay;
      text.remove_prefix(1);
    }
  }
  return ReadClock(text, clock);
}

void ReadLegTimes(TrafficPlan& plan) {
  for (PlanLeg& leg : plan.m_legs) {
    leg.m_bTimesRead =
        ReadPlanTime(leg.m_dep, plan.m_bWeekly, leg.m_nDepDay, leg.m_strDepTime, leg.m_depAt) &&
        ReadPlanTime(leg.m_arr, plan.m_bWeekly, leg.m_nArrDay, leg.m_strArrTime, leg.m_arrAt);
  }
}

// The UTF-8 byte-order mark an editor may put before the first field of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The aircraft field: "AC#" (any letter case) and the number; a byte-order mark before it is read
// as a blank.
bool SplitAircraftField(std::string_view field, std::string_view& number) {
  if (field.substr(0, kByteOrderMark.size()) == kByteOrderMark) field.remove_prefix(kByteOrderMark.size());
  const std::string_view text = Trim(field);
  const size_t hash = text.find('#');
  if (hash == std::string_view::npos || !EqualsNoCase(Trim(text.substr(0, hash)), "AC")) return false;
  number = Trim(text.substr(hash + 1));
  return true;
}

// The fields of a home plan read as a plan: the number, the percentage, a known period, the flight
// rules, and every leg's times and airport.
bool ReadsAsAPlan(const TrafficPlan& plan) {
  std::string_view number;
  if (!SplitAircraftField(plan.m_fields[0], number) || !AllDigits(number) || number.size() > 9) return false;
  if (!AllDigits(plan.m_percent) || plan.m_percent.size() > 9) return false;
  if (PeriodDayText(plan.m_period).empty()) return false;
  const std::string_view rules = Trim(plan.m_fields[4]);
  if (!EqualsNoCase(rules, "IFR") && !EqualsNoCase(rules, "VFR")) return false;
  return std::all_of(plan.m_legs.begin(), plan.m_legs.end(),
                     [](const PlanLeg& leg) { return leg.m_bTimesRead && !leg.m_dest.empty(); });
}

// Two legs are one leg of the same round trip on another day.
bool SameLegOnAnotherDay(const PlanLeg& a, const PlanLeg& b) {
  return a.m_strDepTime == b.m_strDepTime && a.m_strArrTime == b.m_strArrTime && a.m_alt == b.m_alt &&
         a.m_flight == b.m_flight && EqualsNoCase(a.m_dest, b.m_dest);
}

size_t DistinctAirports(const TrafficPlan& plan) {
  std::set<std::string> airports;
  for (const PlanLeg& leg : plan.m_legs) airports.insert(ToUpperAscii(leg.m_dest));
  return airports.size();
}

// The writer puts an arrival on the departure's day, or on the next day when it is earlier in the
// day than the departure.
bool ArrivalDayAsWritten(const PlanLeg& leg) {
  const int next = leg.m_strArrTime < leg.m_strDepTime ? 1 : 0;
  return leg.m_nArrDay == (leg.m_nDepDay + next) % DAYS_PER_WEEK;
}

// True when the text holds the code anywhere, letter case ignored: a line without it cannot be a
// plan of the home airport, and most lines of a traffic file are not. The places where the code's
// first letter stands (in either case) are found with memchr, which goes a word at a time.
bool ContainsNoCase(std::string_view text, std::string_view code) {
  if (code.empty()) return true;
  if (text.size() < code.size()) return false;
  const char first = code.front();
  const char lower = static_cast<char>(first >= 'A' && first <= 'Z' ? first + ('a' - 'A') : first);
  const char upper = static_cast<char>(first >= 'a' && first <= 'z' ? first - ('a' - 'A') : first);
  const char* const begin = text.data();
  const char* const end = begin + (text.size() - code.size() + 1);  // past the last possible start
  const auto find = [end](const char* from, char c) {
    const void* at = from < end ? std::memchr(from, c, static_cast<size_t>(end - from)) : nullptr;
    return at ? static_cast<const char*>(at) : end;
  };
  const char* nextUpper = find(begin, upper);
  const char* nextLower = lower == upper ? end : find(begin, lower);
  while (nextUpper != end || nextLower != end) {
    const char* at = nextUpper < nextLower ? nextUpper : nextLower;
    if (EqualsNoCase(std::string_view(at, code.size()), code)) return true;
    if (at == nextUpper) nextUpper = find(at + 1, upper);
    if (at == nextLower) nextLower = find(at + 1, lower);
  }
  return false;
}

}  // namespace

bool ParsePlanLine(std::string_view line, TrafficPlan& plan, bool readTimes) {
  plan.m_fields.clear();
  plan.m_legs.clear();
  // A comment runs from "//" to the end of the line; blanks before it belong to it.
  size_t end = line.find("//");
  if (end == std::string_view::npos) end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  plan.m_nPlanEnd = end;
  std::string_view part = line.substr(0, end);
  for (;;) {
    const size_t comma = part.find(',');
    plan.m_fields.push_back(part.substr(0, comma));
    if (comma == std::string_view::npos) break;
    part.remove_prefix(comma + 1);
  }
  // One empty field after the last leg (a comma at the end) belongs to the line's end, as a comment
  // does.
  if (plan.m_fields.size() > kHeadFields + kLegFields &&
      (plan.m_fields.size() - kHeadFields) % kLegFields == 1 && Trim(plan.m_fields.back()).empty()) {
    plan.m_nPlanEnd = static_cast<size_t>(plan.m_fields.back().data() - line.data()) - 1;
    plan.m_fields.pop_back();
  }
  const size_t count = plan.m_fields.size();
  if (count < kHeadFields + kLegFields || (count - kHeadFields) % kLegFields != 0) return false;
  if (!SplitAircraftField(plan.m_fields[0], plan.m_number)) plan.m_number = {};
  plan.m_percent = Trim(plan.m_fields[2]);
  if (!plan.m_percent.empty() && plan.m_percent.back() == '%') plan.m_percent.remove_suffix(1);
  plan.m_period = Trim(plan.m_fields[3]);
  plan.m_bWeekly = EqualsNoCase(plan.m_period, "WEEK");
  for (size_t i = kHeadFields; i < count; i += kLegFields) {
    PlanLeg leg;
    leg.m_dep = plan.m_fields[i];
    leg.m_arr = plan.m_fields[i + 1];
    leg.m_alt = Trim(plan.m_fields[i + 2]);
    leg.m_flag = plan.m_fields[i + 3];
    leg.m_flight = Trim(plan.m_fields[i + 4]);
    leg.m_dest = Trim(plan.m_fields[i + 5]);
    plan.m_legs.push_back(std::move(leg));
  }
  if (readTimes) ReadLegTimes(plan);
  return true;
}

CTrafficLineRules::CTrafficLineRules(const std::string& home, const AircraftCatalogue& catalogue)
    : m_strHome(home) {
  for (const auto& [name, type] : catalogue.Types()) {
    // A variant without a number is not in aircraft.txt yet, so no plan can name it.
    for (const AircraftVariant& variant : type.m_variants) {
      if (variant.m_nNumber != 0) m_numbers.insert(variant.m_nNumber);
    }
  }
}

bool CTrafficLineRules::IsHome(std::string_view field) const {
  return EqualsNoCase(Trim(field), m_strHome);
}

TrafficLineKind CTrafficLineRules::Classify(std::string_view line, TrafficPlan& plan,
                                            HiddenReason& reason) const {
  if (!ContainsNoCase(line, m_strHome)) return TrafficLineKind::Other;
  if (!ParsePlanLine(line, plan, false)) {
    // A plan head whose legs do not come out whole, with the home code where a leg could have it:
    // a plan of the home airport all the same, and the user hears of it.
    std::string_view number;
    if (plan.m_fields.size() <= kHeadFields || !SplitAircraftField(plan.m_fields[0], number)) {
      return TrafficLineKind::Other;
    }
    const auto legFields = plan.m_fields.begin() + kHeadFields;
    if (std::none_of(legFields, plan.m_fields.end(), [this](std::string_view f) { return IsHome(f); })) {
      return TrafficLineKind::Other;
    }
    reason = HiddenReason::Unreadable;
    return TrafficLineKind::Hidden;
  }
  if (std::none_of(plan.m_legs.begin(), plan.m_legs.end(),
                   [this](const PlanLeg& leg) { return IsHome(leg.m_dest); })) {
    return TrafficLineKind::Other;
  }
  ReadLegTimes(plan);
  if (!ReadsAsAPlan(plan)) {
    reason = HiddenReason::Unreadable;
    return TrafficLineKind::Hidden;
  }
  if (!FitsTheGrid(plan, reason)) return TrafficLineKind::Hidden;
  if (m_numbers.count(AtoI(plan.m_number)) == 0) {
    reason = HiddenReason::NoAircraft;
    return TrafficLineKind::Hidden;
  }
  // A row holds only what its editor would take: a flight number with an escape sequence or a
  // spreadsheet formula stays in the file as it is, unshown.
  if (!CellsAsTheEditorTakesThem(plan)) {
    reason = HiddenReason::Unreadable;
    return TrafficLineKind::Hidden;
  }
  return TrafficLineKind::Row;
}

bool CellsAsTheEditorTakesThem(const TrafficPlan& plan) {
  if (!IsDigitsText(plan.m_percent)) return false;
  return std::all_of(plan.m_legs.begin(), plan.m_legs.end(), [](const PlanLeg& leg) {
    return IsDigitsText(leg.m_alt) && IsFlightNumberText(leg.m_flight);
  });
}

bool CTrafficLineRules::FitsTheGrid(const TrafficPlan& plan, HiddenReason& reason) const {
  const std::vector<PlanLeg>& legs = plan.m_legs;
  // A single leg is no round trip.
  if (legs.size() == 1) {
    reason = HiddenReason::Unreadable;
    return false;
  }
  if (!plan.m_bWeekly) {
    if (legs.size() == 2) return true;
    reason = HiddenReason::MoreLegs;
    return false;
  }
  bool repeats = legs.size() % 2 == 0;
  for (size_t i = 2; repeats && i + 1 < legs.size(); i += 2) {
    repeats = SameLegOnAnotherDay(legs[i], legs[0]) && SameLegOnAnotherDay(legs[i + 1], legs[1]);
  }
  if (!repeats) {
    // A tour through more than two airports, or one round trip that differs from day to day.
    reason = DistinctAirports(plan) > 2 ? HiddenReason::MoreLegs : HiddenReason::DaysDiffer;
    return false;
  }
  // The grid keeps the outbound and the return days as two lists and the writer derives each
  // arrival day from its departure, so every flight of the plan comes back; how the writer groups
  // them into pairs may differ from the line's grouping, which only an edit makes it write.
  if (!std::all_of(legs.begin(), legs.end(), ArrivalDayAsWritten)) {
    reason = HiddenReason::DaysDiffer;
    return false;
  }
  return true;
}
