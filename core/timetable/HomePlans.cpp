/*
 * Turns lines of a traffic file into plans that keep their source bytes and know where each field
 * lies in them. ReadHomePlans lets the rules classify each line and hands those that read as plans
 * to MakeHomePlan, while PlanOfLine parses a single line without the rules. Both ways end in
 * MakePlan, which copies the line and stores offsets instead of views, so a plan can be copied or
 * moved without its spans going stale.
 */
#include "core/timetable/HomePlans.h"

#include "core/base/File.h"
#include "core/base/LineReader.h"
#include "core/base/TextUtil.h"
#include "core/time/TimeTexts.h"

namespace {
// How many line numbers of unreadable lines are kept for the message.
constexpr size_t UNREADABLE_LINES_KEPT = 5;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

FieldSpan SpanOf(std::string_view line, std::string_view field) {
  // The field must be a view into the same buffer as the line, since its offset is the difference
  // of the two pointers.
  return {static_cast<size_t>(field.data() - line.data()), field.size()};
}

// The plan read from the line's fields (the rules have read its times).
HomePlan MakePlan(int number, std::string_view line, const TrafficPlan& plan) {
  HomePlan home;
  home.m_nLine = number;
  home.m_strSource.assign(line);
  home.m_nPlanEnd = plan.m_nPlanEnd;
  home.m_bWeekly = plan.m_bWeekly;
  for (size_t i = 0; i < 5; ++i) home.m_head.push_back(SpanOf(line, plan.m_fields[i]));
  // A byte-order mark before the first field is no part of it.
  if (line.substr(0, 3) == "\xEF\xBB\xBF") {
    // Only the span moves; m_strSource keeps the three bytes, so all offsets still fit it. A first
    // field at 0 with 8 bytes becomes one at 3 with 5.
    home.m_head[0].m_nBegin += 3;
    home.m_head[0].m_nLength -= 3;
  }
  for (size_t i = 0; i < plan.m_legs.size(); ++i) {
    const PlanLeg& leg = plan.m_legs[i];
    HomePlanLeg out;
    // The spans hold the fields as written, blanks included: six a leg after the five of the head.
    const size_t at = 5 + 6 * i;
    // The order of the pointers must match the order of the fields in the line. The second leg (i
    // = 1) takes fields 11 to 16.
    FieldSpan* spans[] = {&out.m_dep, &out.m_arr, &out.m_alt, &out.m_flag, &out.m_flight, &out.m_dest};
    for (size_t k = 0; k < 6; ++k) *spans[k] = SpanOf(line, plan.m_fields[at + k]);
    out.m_nDepDay = leg.m_nDepDay;
    out.m_nArrDay = leg.m_nArrDay;
    out.m_depTime = ParseGridTime(leg.m_strDepTime).value_or(DayMinute{});
    out.m_arrTime = ParseGridTime(leg.m_strArrTime).value_or(DayMinute{});
    home.m_legs.push_back(out);
  }
  return home;
}
}  // namespace

std::string_view HomePlan::Head(size_t field) const {
  return field < m_head.size() ? Field(m_head[field]) : std::string_view();
}

std::string_view HomePlan::Field(const FieldSpan& span) const {
  // The view points into m_strSource and is valid only while this plan lives unchanged.
  return TrimBlanks(span.In(m_strSource));
}

int HomePlan::AircraftNumber() const {
  const std::string_view aircraft = Head(0);
  const size_t hash = aircraft.find('#');
  // "AC#123" gives 123; a field without '#' gives 0.
  return hash == std::string_view::npos ? 0 : AtoI(aircraft.substr(hash + 1));
}

HomePlan MakeHomePlan(int64_t number, std::string_view line, const TrafficPlan& plan, TrafficLineKind kind,
                      HiddenReason reason) {
  HomePlan home = MakePlan(number, line, plan);
  home.m_bRow = kind == TrafficLineKind::Row;
  // ReadHomePlans reuses one reason variable for all lines, so a row's reason means nothing and is
  // not stored.
  if (!home.m_bRow) home.m_hidden = reason;
  return home;
}

std::optional<HomePlan> PlanOfLine(std::string_view line, int64_t number) {
  TrafficPlan plan;
  if (!ParsePlanLine(line, plan)) return std::nullopt;
  for (const PlanLeg& leg : plan.m_legs) {
    // MakePlan would turn an unreadable time into 00:00, so such a line is refused first.
    if (!leg.m_bTimesRead) return std::nullopt;
  }
  return MakePlan(number, line, plan);
}

std::vector<HomePlan> ReadHomePlans(CFile& file, const CTrafficLineRules& rules, int& unreadable,
                                    std::vector<int64_t>& unreadableLines) {
  std::vector<HomePlan> plans;
  unreadable = 0;
  unreadableLines.clear();
  CLineReader lines(file);
  std::string line;
  TrafficPlan plan;
  HiddenReason reason = HiddenReason::Unreadable;
  while (lines.ReadLine(line)) {
    const TrafficLineKind kind = rules.Classify(line, plan, reason);
    if (kind == TrafficLineKind::Other) continue;
    // The reason is looked at only when the line is not a row.
    const bool reads = kind == TrafficLineKind::Row || reason != HiddenReason::Unreadable;
    if (!reads) {
      // The count goes on after the list is full: 8 unreadable lines give a count of 8 and the
      // first 5 line numbers.
      if (unreadableLines.size() < UNREADABLE_LINES_KEPT) unreadableLines.push_back(lines.LineNumber());
      ++unreadable;
      continue;
    }
    plans.push_back(MakeHomePlan(lines.LineNumber(), line, plan, kind, reason));
  }
  return plans;
}
