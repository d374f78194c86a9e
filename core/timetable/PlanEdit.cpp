/*
 * Turns plan values into the text of a plan line while keeping the old bytes of fields that did
 * not change. ValuesOfPlan reads the values out of a parsed plan; once they are edited,
 * EditPlanLine compares them with a fresh reading, copies what is equal and has the rest
 * respelled, the legs through AppendLeg, SpellingOf and Spelled. EditRowLine reaches the same path
 * from two lines, after matching their legs. An edited leg is tied to its old text by m_nFrom
 * alone, so that number must survive the edit. FormatNewPlanLine has no old line to follow and
 * uses a fixed spelling.
 */
#include "core/timetable/PlanEdit.h"

#include <algorithm>

#include "core/base/TextUtil.h"
#include "core/time/DayTexts.h"
#include "core/time/TimeTexts.h"

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The blanks before and after a field's core.
struct Blanks {
  std::string_view m_lead, m_trail;
};

// The trailing scan stops at begin, so a field of blanks alone is all lead, with an empty core and
// trail, and no blank is counted twice. Both parts are views into the field, whose text must
// outlive them.
Blanks BlanksOf(std::string_view field) {
  size_t begin = 0;
  while (begin < field.size() && IsBlank(field[begin])) ++begin;
  size_t end = field.size();
  while (end > begin && IsBlank(field[end - 1])) --end;
  return {field.substr(0, begin), field.substr(end)};
}

std::string_view CoreOf(std::string_view field) {
  const Blanks blanks = BlanksOf(field);
  return field.substr(blanks.m_lead.size(), field.size() - blanks.m_lead.size() - blanks.m_trail.size());
}

// A text field with a new core, in the old field's blanks.
std::string Respelled(std::string_view old, std::string_view core) {
  const Blanks blanks = BlanksOf(old);
  std::string text(blanks.m_lead);
  text.append(core);
  text.append(blanks.m_trail);
  return text;
}

// How a time field is written.
struct TimeSpelling {
  std::string m_strLead, m_strTrail;  // blanks
  bool m_bAtFront = false;            // "@" before the field
  bool m_bAtAfterDay = false;         // "@" after the day of a weekly time
  int m_nDayDigits = 2;               // "01/" or "1/"
  bool m_bShortHour = false;          // an hour below 10 written with one digit
  bool m_bSeconds = true;             // ":00" after the minutes
};

// The writer's spelling of a time of a weekly or a period plan.
TimeSpelling WriterSpelling(bool weekly) {
  TimeSpelling spelling;
  spelling.m_bSeconds = !weekly;
  return spelling;
}

// The spelling of an existing time field (as read by the plan reader, so its form is known good).
TimeSpelling SpellingOf(std::string_view field, bool weekly) {
  TimeSpelling spelling = WriterSpelling(weekly);
  const Blanks blanks = BlanksOf(field);
  spelling.m_strLead = blanks.m_lead;
  spelling.m_strTrail = blanks.m_trail;
  std::string_view text = CoreOf(field);
  // The marks are peeled off from the front until the text starts at the hour: "@01/@9:30" sets
  // both marks and leaves "9:30".
  if (!text.empty() && text.front() == '@') {
    spelling.m_bAtFront = true;
    text.remove_prefix(1);
  }
  const size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    // With a front "@" already gone, the position of the slash is the number of day digits: 1 for
    // "1/", 2 for "01/".
    if (weekly) spelling.m_nDayDigits = static_cast<int>(slash);
    text.remove_prefix(slash + 1);
    if (!text.empty() && text.front() == '@') {
      spelling.m_bAtAfterDay = true;
      text.remove_prefix(1);
    }
  }
  // Counted from the hour: "9:30" has its colon at 1, hence a short hour, and its 4 characters are
  // not more than 1 + 3, hence no seconds; "9:30:00" has 7 and keeps them.
  const size_t colon = text.find(':');
  spelling.m_bShortHour = colon == 1;
  // An old field of the other plan kind gives its blanks and marks, not its seconds.
  if (weekly == (slash != std::string_view::npos)) spelling.m_bSeconds = text.size() > colon + 3;
  return spelling;
}

std::string Spelled(const TimeSpelling& spelling, bool weekly, int day, DayMinute time) {
  std::string text = spelling.m_strLead;
  if (spelling.m_bAtFront) text += '@';
  if (weekly) {
    // A leg that comes from a period plan may still carry day -1; the clamp writes it as day 0, so
    // that no minus sign reaches the line.
    const std::string digits = std::to_string(std::clamp(day, 0, DAYS_PER_WEEK - 1));
    // The day itself is one digit, so a width of 2 needs one zero in front: day 3 gives "03/".
    text.append(static_cast<size_t>(std::max(0, spelling.m_nDayDigits - 1)), '0');
    text += digits;
    text += '/';
    if (spelling.m_bAtAfterDay) text += '@';
  }
  std::string clock = FormatGridTime(time);
  // Only an hour below ten loses a digit: 09:05 becomes "9:05", while 14:05 stays whole.
  if (spelling.m_bShortHour && clock[0] == '0') clock.erase(0, 1);
  text += clock;
  if (spelling.m_bSeconds) text += ":00";
  text += spelling.m_strTrail;
  return text;
}

// The percentage field with a new number, its "%" kept where it had one.
std::string RespelledPercent(std::string_view old, const std::string& number) {
  std::string_view core = CoreOf(old);
  const bool sign = !core.empty() && core.back() == '%';
  return Respelled(old, number + (sign ? "%" : ""));
}

// Views into the plan's m_strSource, so the plan must outlive them.
struct LegFields {
  std::string_view m_dep, m_arr, m_alt, m_flag, m_flight, m_dest;
};

LegFields FieldsOf(const HomePlan& plan, const HomePlanLeg& leg) {
  const std::string_view line = plan.m_strSource;
  return {leg.m_dep.In(line),  leg.m_arr.In(line),    leg.m_alt.In(line),
          leg.m_flag.In(line), leg.m_flight.In(line), leg.m_dest.In(line)};
}

// Each field brings the comma before it, so a leg can follow the head or another leg. The pointers
// old and was go together: both are null for an added leg, which borrows only the spelling of
// model and has its fields written anew.
void AppendLeg(std::string& line, const LegFields* old, const PlanLegValues* was, const PlanLegValues& now,
               bool weekly, bool wasWeekly, const LegFields& model) {
  const LegFields& spell = old ? *old : model;
  // The form of a time depends on the kind of plan, "09:30:00" against "01/09:30", so a change
  // between weekly and period respells the time fields even where their values stay.
  const bool timesAsBefore = was && wasWeekly == weekly;
  const auto time = [&](std::string_view field, int wasDay, DayMinute wasTime, int day, DayMinute value) {
    if (old && timesAsBefore && wasDay == day && wasTime == value) return std::string(field);
    return Spelled(SpellingOf(field, weekly), weekly, day, value);
  };
  const auto text = [&](std::string_view field, const std::string* wasText, const std::string& value) {
    if (old && wasText && *wasText == value) return std::string(field);
    return Respelled(field, value);
  };
  line += ',';
  // The -2 stands for the day of a leg that was not there; it equals neither -1 nor a file day
  // 0..6.
  line +=
      time(spell.m_dep, was ? was->m_nDepDay : -2, was ? was->m_dep : DayMinute{}, now.m_nDepDay, now.m_dep);
  line += ',';
  line +=
      time(spell.m_arr, was ? was->m_nArrDay : -2, was ? was->m_arr : DayMinute{}, now.m_nArrDay, now.m_arr);
  line += ',';
  line += text(spell.m_alt, was ? &was->m_strAlt : nullptr, now.m_strAlt);
  line += ',';
  line += text(spell.m_flag, was ? &was->m_strFlag : nullptr, now.m_strFlag);
  line += ',';
  line += text(spell.m_flight, was ? &was->m_strFlight : nullptr, now.m_strFlight);
  line += ',';
  line += text(spell.m_dest, was ? &was->m_strDest : nullptr, now.m_strDest);
}
}  // namespace

bool PlanValues::IsWeekly() const {
  return PeriodDayText(m_strPeriod) == "WEEK";
}

int PlanValues::AircraftNumber() const {
  const size_t hash = m_strAircraft.find('#');
  return hash == std::string::npos ? 0 : AtoI(std::string_view(m_strAircraft).substr(hash + 1));
}

PlanValues ValuesOfPlan(const HomePlan& plan) {
  PlanValues values;
  values.m_strAircraft = plan.Head(0);
  values.m_strTail = plan.Head(1);
  std::string_view percent = plan.Head(2);
  // The sign goes before the blanks are trimmed, so that "50 %" also gives "50".
  if (!percent.empty() && percent.back() == '%') percent.remove_suffix(1);
  values.m_strPercent = CoreOf(percent);
  values.m_strPeriod = plan.Head(3);
  values.m_strRules = plan.Head(4);
  for (const HomePlanLeg& leg : plan.m_legs) {
    PlanLegValues v;
    // Each leg starts out naming itself, so values handed back unedited reproduce the line, and
    // legs can be reordered or dropped without losing their old text.
    v.m_nFrom = static_cast<int>(values.m_legs.size());
    v.m_nDepDay = leg.m_nDepDay;
    v.m_nArrDay = leg.m_nArrDay;
    v.m_dep = leg.m_depTime;
    v.m_arr = leg.m_arrTime;
    v.m_strAlt = plan.Field(leg.m_alt);
    v.m_strFlag = plan.Field(leg.m_flag);
    v.m_strFlight = plan.Field(leg.m_flight);
    v.m_strDest = plan.Field(leg.m_dest);
    values.m_legs.push_back(std::move(v));
  }
  return values;
}

// The plan needs at least one leg, because its last one is the model for added legs; EditRowLine
// checks this before it calls.
std::string EditPlanLine(const HomePlan& plan, const PlanValues& values) {
  const PlanValues was = ValuesOfPlan(plan);
  const std::string_view line = plan.m_strSource;
  const auto head = [&](size_t i) { return plan.m_head[i].In(line); };
  std::string out(line.substr(0, plan.m_head[0].m_nBegin));  // a byte-order mark, if any
  out += was.m_strAircraft == values.m_strAircraft ? std::string(head(0))
                                                   : Respelled(head(0), values.m_strAircraft);
  out += ',';
  out += was.m_strTail == values.m_strTail ? std::string(head(1)) : Respelled(head(1), values.m_strTail);
  out += ',';
  out += was.m_strPercent == values.m_strPercent ? std::string(head(2))
                                                 : RespelledPercent(head(2), values.m_strPercent);
  out += ',';
  out +=
      was.m_strPeriod == values.m_strPeriod ? std::string(head(3)) : Respelled(head(3), values.m_strPeriod);
  out += ',';
  out += was.m_strRules == values.m_strRules ? std::string(head(4)) : Respelled(head(4), values.m_strRules);
  const bool wasWeekly = plan.m_bWeekly;
  const bool weekly = values.IsWeekly();
  // New legs are spelled as the last leg of the line.
  const LegFields model = FieldsOf(plan, plan.m_legs.back());
  // Legs come out in the order of values.m_legs. A source leg that no m_nFrom names is left out,
  // and an m_nFrom outside the source's legs counts as an added leg.
  for (const PlanLegValues& leg : values.m_legs) {
    const bool old = leg.m_nFrom >= 0 && static_cast<size_t>(leg.m_nFrom) < plan.m_legs.size();
    const size_t from = old ? static_cast<size_t>(leg.m_nFrom) : 0;
    const LegFields fields = old ? FieldsOf(plan, plan.m_legs[from]) : model;
    AppendLeg(out, old ? &fields : nullptr, old ? &was.m_legs[from] : nullptr, leg, weekly, wasWeekly, model);
  }
  out.append(line.substr(plan.m_nPlanEnd));
  return out;
}

namespace {
bool SameRole(const PlanLegValues& a, const PlanLegValues& b, std::string_view home) {
  // Two different airports away from home count as the same role, so a leg whose destination was
  // changed still finds its source leg.
  return EqualsNoCase(a.m_strDest, home) == EqualsNoCase(b.m_strDest, home);
}

// Gives each written leg the source leg it stands for (same role, ending at home or not, on the same
// departure day, else the first of that role left); false when not every leg finds one of its own.
bool MatchLegs(const PlanValues& source, PlanValues& written, std::string_view home) {
  if (source.m_legs.size() != written.m_legs.size()) return false;
  std::vector<bool> taken(source.m_legs.size(), false);
  for (PlanLegValues& leg : written.m_legs) {
    int chosen = -1;
    // With source legs away from home on days 1 and 3, a written one on day 3 skips the first and
    // takes the second. Moved to day 5 it matches no day, and the second pass takes the first one
    // still free. Period plans have day -1 throughout, so there the first pass already pairs the
    // legs of a role in order.
    for (size_t pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (size_t i = 0; i < source.m_legs.size() && chosen < 0; ++i) {
        const PlanLegValues& candidate = source.m_legs[i];
        if (taken[i] || !SameRole(candidate, leg, home)) continue;
        if (pass == 0 && candidate.m_nDepDay != leg.m_nDepDay) continue;
        chosen = static_cast<int>(i);
      }
    }
    // Legs matched before this point keep the m_nFrom they were given, so the caller has to reset
    // them all on false.
    if (chosen < 0) return false;
    taken[static_cast<size_t>(chosen)] = true;
    leg.m_nFrom = chosen;
  }
  return true;
}
}  // namespace

std::string EditRowLine(std::string_view source, std::string_view written, std::string_view home) {
  const std::optional<HomePlan> from = PlanOfLine(source, 0);
  const std::optional<HomePlan> to = PlanOfLine(written, 0);
  if (!from || !to || from->m_legs.empty()) return std::string(written);
  const PlanValues was = ValuesOfPlan(*from);
  PlanValues now = ValuesOfPlan(*to);
  // What the grid does not hold comes from the source; what it holds in another spelling keeps the
  // source's spelling.
  if (from->AircraftNumber() == to->AircraftNumber()) now.m_strAircraft = was.m_strAircraft;
  now.m_strTail = was.m_strTail;
  now.m_strRules = was.m_strRules;
  if (PeriodDayText(was.m_strPeriod) == PeriodDayText(now.m_strPeriod)) now.m_strPeriod = was.m_strPeriod;
  if (MatchLegs(was, now, home)) {
    std::sort(now.m_legs.begin(), now.m_legs.end(),
              [](const PlanLegValues& a, const PlanLegValues& b) { return a.m_nFrom < b.m_nFrom; });
  } else {
    // This also wipes the numbers ValuesOfPlan gave, which count legs of the written line and
    // would make EditPlanLine copy from unrelated source legs.
    for (PlanLegValues& leg : now.m_legs) leg.m_nFrom = -1;
  }
  for (PlanLegValues& leg : now.m_legs) {
    // The flag of the leg it stands for, else of the first source leg of its role.
    const PlanLegValues* flagFrom =
        leg.m_nFrom >= 0 ? &was.m_legs[static_cast<size_t>(leg.m_nFrom)] : nullptr;
    // A leg whose role the source lacks finds nothing here and keeps the writer's flag.
    for (size_t i = 0; !flagFrom && i < was.m_legs.size(); ++i) {
      if (SameRole(was.m_legs[i], leg, home)) flagFrom = &was.m_legs[i];
    }
    if (flagFrom) leg.m_strFlag = flagFrom->m_strFlag;
  }
  return EditPlanLine(*from, now);
}

std::string FormatNewPlanLine(const PlanValues& values) {
  const bool weekly = values.IsWeekly();
  std::string line = values.m_strAircraft + "," + values.m_strTail + "," + values.m_strPercent + "%," +
                     values.m_strPeriod + "," + values.m_strRules;
  const TimeSpelling spelling = WriterSpelling(weekly);
  for (const PlanLegValues& leg : values.m_legs) {
    // A weekly leg on day 1 at 09:05 becomes "01/09:05"; a period plan gives "09:05:00" and its
    // day goes unused. The texts are joined as they stand, so a comma inside one would shift the
    // fields after it.
    line += "," + Spelled(spelling, weekly, leg.m_nDepDay, leg.m_dep);
    line += "," + Spelled(spelling, weekly, leg.m_nArrDay, leg.m_arr);
    line += "," + leg.m_strAlt + "," + leg.m_strFlag + "," + leg.m_strFlight + "," + leg.m_strDest;
  }
  return line;
}
