// The timetable check, row by row, then across rows and plans for flight numbers and aircraft.

#include "core/check/TimetableCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/base/Cp1251.h"
#include "core/base/Texts.h"
#include "core/check/FleetCheck.h"
#include "core/timetable/TimeCodes.h"

namespace {

// One leg of a row as the check looks at it.
struct LegView {
  // Kept untranslated here; LegName looks up the translation and fills in the flight number.
  const char* m_pszName;  // "Прямой рейс %1" or "Обратный рейс %1" (the flight number)
  int m_nArrCol;          // the arrival column a finding points at
  int m_nFlightCol;       // the flight number's column
  int m_nFlight;          // arrival after departure, minutes
  std::string m_strFrom;  // where it leaves
  std::string m_strTo;    // where it lands
};

// Checks one row and appends to the caller's vector. The tests build on each other: the
// destination and the day lists need no times, the order of each leg needs the times read, the
// flight time needs that leg in order, and the turnaround needs both legs in order. It holds
// references only, so the row, facts, settings and vector must outlive it.
class CRowCheck {
 public:
  CRowCheck(const TimetableRow& row, int item, const TimetableFacts& facts, const CheckSettings& settings,
            std::vector<CheckFinding>& findings)
      : m_row(row), m_nItem(item), m_facts(facts), m_settings(settings), m_findings(findings) {}

  void Run() {
    const std::string& destination = m_row.GetCellText(COL_AIRPORT);
    if (m_facts.IsHome(destination)) {
      Add(COL_AIRPORT, FindingKind::HomeDestination,
          Txt("Check", "Аэропорт назначения %1 совпадает с домашним аэропортом %2: рейс никуда не летит")
              .Arg(Text(destination))
              .Arg(Text(m_facts.m_strHome)));
    }
    const RowLegs legs = ReadRowLegs(m_row, m_facts);
    const std::string& daysOut = m_row.GetCellText(COL_DAYS_OUT);
    const std::string& daysRet = m_row.GetCellText(COL_DAYS_RET);
    // The lengths are compared as text, one character against one character. A row flown by period
    // skips this test.
    if (!legs.m_bPeriod && daysOut.size() != daysRet.size()) {
      Add(COL_DAYS_RET, FindingKind::DayLists,
          Txt("Check",
              "Списки дней разной длины (%1 и %2): дни туда и обратно идут парами, лишние дни более длинного "
              "списка не попадут в расписание")
              .Arg(Text(daysOut))
              .Arg(Text(daysRet)));
    }
    // Without readable times nothing below can be computed. Findings already added for the
    // destination and the day lists stay.
    if (!legs.m_bTimesRead) return;
    const LegView out{TEXT_NOOP("Check", "Прямой рейс %1"),
                      COL_ARR_OUT,
                      COL_FLIGHT_OUT,
                      legs.m_nFlightOut,
                      m_facts.m_strHome,
                      destination};
    // The same leg the other way round: home and destination change places, and findings point at
    // the return columns.
    const LegView ret{TEXT_NOOP("Check", "Обратный рейс %1"),
                      COL_ARR_RET,
                      COL_FLIGHT_RET,
                      legs.m_nFlightRet,
                      destination,
                      m_facts.m_strHome};
    // Both legs are tested before either result is used, so a row with two bad legs gets a finding
    // for each.
    const bool outOrdered = CheckOrder(out);
    const bool retOrdered = CheckOrder(ret);
    if (outOrdered) CheckFlightTime(out);
    if (retOrdered) CheckFlightTime(ret);
    // A leg that lands before it leaves spoils every ground time; it is the one thing to fix.
    if (outOrdered && retOrdered) CheckTurnaround(legs);
  }

 private:
  static std::string Text(const std::string& bytes) { return Cp1251ToUtf8(bytes); }

  std::string LegName(const LegView& leg) const {
    return Txt("Check", leg.m_pszName).Arg(Text(m_row.GetCellText(leg.m_nFlightCol)));
  }

  // The switch for kinds is applied here alone, so the tests run and return the same results
  // whether or not their findings are wanted.
  void Add(int column, FindingKind kind, const std::string& text) {
    if (!m_settings.Runs(kind)) return;
    // The values fill the first five fields of CheckFinding by position, so the order there must
    // not change. m_nPlan keeps its -1, by which SortFindings knows a row's finding.
    CheckFinding finding{m_nItem, m_row.m_strNumber, column, kind, text};
    finding.m_nLine = m_row.m_bLoaded ? m_row.m_nSourceLine : 0;
    m_findings.push_back(std::move(finding));
  }

  // The arrival must follow the departure: a leg over midnight is believed up to a limit.
  bool CheckOrder(const LegView& leg) {
    if (leg.m_nFlight == 0) {
      Add(leg.m_nArrCol, FindingKind::TimeOrder,
          Txt("Check", "%1: прилет в %2 в то же время, что и вылет из %3, с учетом часовых поясов")
              .Arg(LegName(leg))
              .Arg(Text(leg.m_strTo))
              .Arg(Text(leg.m_strFrom)));
      return false;
    }
    // A leg of exactly 18 hours (1080 minutes) still passes. One that lands an hour before it
    // leaves, read as crossing midnight, would last 23 hours (1380 minutes) and is reported.
    if (leg.m_nFlight > LONGEST_LEG_MINUTES) {
      Add(leg.m_nArrCol, FindingKind::TimeOrder,
          Txt("Check",
              "%1: прилет в %2 раньше вылета из %3 с учетом часовых поясов (через полночь полет длился бы "
              "%4)")
              .Arg(LegName(leg))
              .Arg(Text(leg.m_strTo))
              .Arg(Text(leg.m_strFrom))
              .Arg(FormatDuration(leg.m_nFlight)));
      return false;
    }
    return true;
  }

  // The flight time against the distance flown at the type's cruise speed.
  void CheckFlightTime(const LegView& leg) {
    const AirportPosition* from = m_facts.Position(leg.m_strFrom);
    const AirportPosition* to = m_facts.Position(leg.m_strTo);
    const int speed = m_facts.CruiseSpeed(m_row);
    // An unknown airport or cruise speed leaves nothing to compare with. A row whose destination
    // is the home airport has no distance to fly and already has its own finding.
    if (!from || !to || speed <= 0 || m_facts.IsHome(m_row.GetCellText(COL_AIRPORT))) return;
    const std::string text = BlockTimeFinding(GreatCircleKm(*from, *to), speed, leg.m_nFlight);
    if (!text.empty())
      Add(leg.m_nArrCol, FindingKind::BlockTime, Txt("Check", "%1: %2").Arg(LegName(leg)).Arg(text));
  }

  // The return must not leave the destination before the outbound has landed there and stood the
  // minimum ground time.
  void CheckTurnaround(const RowLegs& legs) {
    const std::string flight = Text(m_row.GetCellText(COL_FLIGHT_RET));
    const std::string where = Text(m_row.GetCellText(COL_AIRPORT));
    const int minimum = m_settings.m_nMinTurnaround;
    if (legs.m_bPeriod) {
      const int period = legs.m_nPeriod;
      const int ground = Modulo(legs.m_nDepRet - legs.m_nArrOut, period);
      const int home = Modulo(legs.m_nDepOut - legs.m_nArrRet, period);
      // Both legs with both ground times fill exactly one period unless the legs overlap.
      if (legs.m_nFlightOut + ground + legs.m_nFlightRet + home > period) {
        Add(COL_DEP_RET, FindingKind::Turnaround,
            Txt("Check", "Обратный рейс %1 вылетает из %2 раньше, чем туда прилетает прямой рейс")
                .Arg(flight)
                .Arg(where));
      } else if (ground < minimum) {
        Add(COL_DEP_RET, FindingKind::Turnaround, TooShort(flight, where, ground, minimum, 0));
      }
      return;
    }
    // Also guards the reads of element 0 below, which need at least one pair.
    if (legs.m_nPairs == 0) return;
    // The simulator flies the legs in the file's order, so the week's events must follow each
    // other once round the week; the ground time at the destination runs from an outbound arrival
    // to the next return departure in that order.
    const size_t n = legs.m_nPairs;
    const int firstReturnArrival = Modulo(legs.m_retDepartures[0] + legs.m_nFlightRet, MINUTES_PER_WEEK);
    // Decides which leg opens the week. Outbound at 600 with a return 900-1020 puts the outbound
    // first; outbound at 1500 with a return 300-420 puts the return first. A return whose
    // departure is later than its wrapped arrival crosses the week's end, so it closes the week
    // and the outbound comes first.
    const bool outboundFirst =
        legs.m_outDepartures[0] < firstReturnArrival || legs.m_retDepartures[0] > firstReturnArrival;
    std::vector<int> events;
    for (size_t i = 0; i < n; ++i) {
      const int out = legs.m_outDepartures[i];
      const int ret = legs.m_retDepartures[i];
      // Arrivals may run past the week's end; only differences taken through Modulo are used, so
      // they need no wrapping here.
      const int outLeg[2] = {out, out + legs.m_nFlightOut};
      const int retLeg[2] = {ret, ret + legs.m_nFlightRet};
      const int* first = outboundFirst ? outLeg : retLeg;
      const int* second = outboundFirst ? retLeg : outLeg;
      events.insert(events.end(), {first[0], first[1], second[0], second[1]});
    }
    // The gaps between neighbouring events, closed from the last back to the first, add up to a
    // whole number of weeks: one when the order holds, more when an event lies before its
    // predecessor. Outbound 600-720 and return 800-920 give 120 + 80 + 120 + 9760 = 10080.
    long long round = 0;
    for (size_t k = 0; k < events.size(); ++k)
      round += Modulo(events[(k + 1) % events.size()] - events[k], MINUTES_PER_WEEK);
    for (size_t i = 0; i < n; ++i) {
      const int arrival = legs.m_outDepartures[i] + legs.m_nFlightOut;
      // When the return opens the week, the outbound of pair i is followed by the return of pair i
      // + 1, and the last outbound by the first return of the next week.
      const int next = legs.m_retDepartures[outboundFirst ? i : (i + 1) % n];
      const int ground = Modulo(next - arrival, MINUTES_PER_WEEK);
      if (ground >= minimum) continue;
      // The day is named in the destination's local time, so the offset is added before the day is
      // taken. Near midnight it can differ from the day of the unshifted time.
      const int localDay =
          WeekMinute::Of(next + m_facts.OffsetMinutes(m_row.GetCellText(COL_AIRPORT))).GridDay();
      Add(COL_DEP_RET, FindingKind::Turnaround, TooShort(flight, where, ground, minimum, localDay));
      return;  // one finding per row is enough to send the user there
    }
    // Reached only when no ground time fell below the minimum. A return leaving at 700 after a
    // landing at 720 gets a ground time of 10060, which passes the loop and is caught here by the
    // sum.
    if (round > MINUTES_PER_WEEK) {
      Add(COL_DEP_RET, FindingKind::Turnaround,
          Txt("Check",
              "Обратный рейс %1 вылетает из %2 раньше, чем туда прилетает прямой рейс, или прямой вылетает "
              "раньше, чем вернулся обратный")
              .Arg(flight)
              .Arg(where));
    }
  }

  static std::string TooShort(const std::string& flight, const std::string& where, int ground, int minimum,
                              int day) {
    // Day 0 stands for a row flown by period, where no single weekday can be named.
    if (day)
      return Txt("Check",
                 "Обратный рейс %1 в день %2 вылетает из %3 через %4 после прилета прямого рейса, меньше "
                 "минимального времени оборота %5")
          .Arg(flight)
          .Arg(day)
          .Arg(where)
          .Arg(FormatDuration(ground))
          .Arg(FormatDuration(minimum));
    return Txt("Check",
               "Обратный рейс %1 вылетает из %2 через %3 после прилета прямого рейса, меньше минимального "
               "времени оборота %4")
        .Arg(flight)
        .Arg(where)
        .Arg(FormatDuration(ground))
        .Arg(FormatDuration(minimum));
  }

  const TimetableRow& m_row;
  int m_nItem;
  const TimetableFacts& m_facts;
  const CheckSettings& m_settings;
  std::vector<CheckFinding>& m_findings;
};

// Every row alone.
void CheckEachRow(const CGridRowList& rows, const TimetableFacts& facts, const CheckSettings& settings,
                  std::vector<CheckFinding>& findings) {
  for (int item = 0; item < rows.GetItemCount(); ++item) {
    // Items without a row are skipped, but item still counts them, so a finding's index matches
    // the list.
    if (const TimetableRow* row = rows.GetRowAt(item)) CRowCheck(*row, item, facts, settings, findings).Run();
  }
}

}  // namespace

std::vector<CheckFinding> CheckTimetable(const CGridRowList& rows, const TimetableFacts& facts,
                                         const CheckSettings& settings) {
  std::vector<CheckFinding> findings;
  CheckEachRow(rows, facts, settings, findings);
  // No plans are passed, so only the rows are compared with each other. CheckAcross appends
  // unsorted, hence the sort after it.
  CheckAcross(&rows, nullptr, facts, settings, findings);
  SortFindings(findings);
  return findings;
}

void SortFindings(std::vector<CheckFinding>& findings) {
  // The sort is stable: findings on the same cell or leg keep the order they were added in, with
  // those of the single row or plan before those of CheckAcross.
  std::stable_sort(findings.begin(), findings.end(), [](const CheckFinding& a, const CheckFinding& b) {
    // The rows' first, then the plans'.
    if ((a.m_nPlan >= 0) != (b.m_nPlan >= 0)) return b.m_nPlan >= 0;
    if (a.m_nPlan >= 0) return a.m_nPlan != b.m_nPlan ? a.m_nPlan < b.m_nPlan : a.m_nLeg < b.m_nLeg;
    return a.m_nItem != b.m_nItem ? a.m_nItem < b.m_nItem : a.m_nColumn < b.m_nColumn;
  });
}

std::vector<CheckFinding> CheckEverything(const CGridRowList& rows, const CHomePlanList& plans,
                                          const TimetableFacts& facts, const CheckSettings& settings) {
  std::vector<CheckFinding> findings;
  CheckEachRow(rows, facts, settings, findings);
  // CheckPlans returns its own vector, so the texts can be moved out of it. SortFindings puts them
  // in order again together with the rest.
  for (CheckFinding& finding : CheckPlans(plans, facts, settings)) findings.push_back(std::move(finding));
  CheckAcross(&rows, &plans, facts, settings, findings);
  SortFindings(findings);
  return findings;
}

std::string BlockTimeFinding(double km, int knots, int minutes) {
  // Callers pass only a speed above 0; they skip the test when the speed is unknown.
  const BlockTimes times = BlockTimesOf(km, knots);
  // Rounds for the sentence only. The comparisons below use the unrounded limits, and a flight
  // time equal to a limit passes.
  const auto duration = [](double m) { return FormatDuration(static_cast<int>(std::lround(m))); };
  const int64_t distance = std::lround(km);
  if (minutes < times.m_dShortest)
    return Txt("Check",
               "время полета %1 слишком короткое — %2 км на крейсерской скорости %3 уз не пролететь быстрее "
               "чем за %4")
        .Arg(FormatDuration(minutes))
        .Arg(distance)
        .Arg(knots)
        .Arg(duration(times.m_dShortest));
  if (minutes > times.m_dLongest)
    return Txt("Check",
               "время полета %1 слишком длинное — %2 км на крейсерской скорости %3 уз обычно летят за %4, не "
               "дольше %5")
        .Arg(FormatDuration(minutes))
        .Arg(distance)
        .Arg(knots)
        .Arg(duration(times.m_dExpected))
        .Arg(duration(times.m_dLongest));
  // The empty text is what callers take as no finding.
  return {};
}

// These names are matched by FindingKindOfName, so they stay untranslated and must differ from
// each other.
const char* FindingKindName(FindingKind kind) {
  switch (kind) {
    case FindingKind::TimeOrder:
      return "time-order";
    case FindingKind::BlockTime:
      return "block-time";
    case FindingKind::Turnaround:
      return "turnaround";
    case FindingKind::DuplicateFlight:
      return "duplicate";
    case FindingKind::DayLists:
      return "day-lists";
    case FindingKind::HomeDestination:
      return "home-destination";
    case FindingKind::Continuity:
      return "continuity";
    case FindingKind::Overlap:
      return "overlap";
  }
  return "?";
}

std::optional<FindingKind> FindingKindOfName(std::string_view name) {
  // Tries each kind's name in turn, so "duplicate" is found at k = 3. This relies on the kinds
  // being numbered from 0 without gaps and on FINDING_KIND_COUNT covering them; a kind beyond the
  // count would not be found. Case matters.
  for (int k = 0; k < FINDING_KIND_COUNT; ++k) {
    const auto kind = static_cast<FindingKind>(k);
    if (name == FindingKindName(kind)) return kind;
  }
  return std::nullopt;
}

std::string FindingKindTitle(FindingKind kind) {
  switch (kind) {
    case FindingKind::TimeOrder:
      return Txt("Check", "Порядок времени");
    case FindingKind::BlockTime:
      return Txt("Check", "Время полета");
    case FindingKind::Turnaround:
      return Txt("Check", "Время оборота");
    case FindingKind::DuplicateFlight:
      return Txt("Check", "Номер рейса");
    case FindingKind::DayLists:
      return Txt("Check", "Дни недели");
    case FindingKind::HomeDestination:
      return Txt("Check", "Домашний аэропорт");
    case FindingKind::Continuity:
      return Txt("Check", "Путь ВС");
    case FindingKind::Overlap:
      return Txt("Check", "Наложение рейсов ВС");
  }
  return "?";
}

FindingSeverity SeverityOf(FindingKind kind) {
  switch (kind) {
    case FindingKind::TimeOrder:
    case FindingKind::Overlap:
      return FindingSeverity::Error;
    case FindingKind::HomeDestination:
      return FindingSeverity::Note;
    // Takes in every kind not named above, so a newly added kind is a warning until it gets its
    // own case.
    default:
      return FindingSeverity::Warning;
  }
}

const char* SeverityName(FindingSeverity severity) {
  switch (severity) {
    case FindingSeverity::Error:
      return "error";
    case FindingSeverity::Warning:
      return "warning";
    case FindingSeverity::Note:
      return "note";
  }
  return "?";
}

std::string CheckColumnName(int column) {
  // Indexed by column number, so the titles must stand in the order of the grid's columns. The
  // table holds the source texts, and the translation is looked up at each call.
  static const char* const NAMES[TIMETABLE_COLUMNS] = {TEXT_NOOP("CheckColumns", "№"),
                                                       TEXT_NOOP("CheckColumns", "День (туда)"),
                                                       TEXT_NOOP("CheckColumns", "Вылет (туда)"),
                                                       TEXT_NOOP("CheckColumns", "Прилет (туда)"),
                                                       TEXT_NOOP("CheckColumns", "Рейс (туда)"),
                                                       TEXT_NOOP("CheckColumns", "Высота (туда)"),
                                                       TEXT_NOOP("CheckColumns", "Тип ВС"),
                                                       TEXT_NOOP("CheckColumns", "Авиакомпания"),
                                                       TEXT_NOOP("CheckColumns", "Аэропорт"),
                                                       TEXT_NOOP("CheckColumns", "День (обратно)"),
                                                       TEXT_NOOP("CheckColumns", "Вылет (обратно)"),
                                                       TEXT_NOOP("CheckColumns", "Прилет (обратно)"),
                                                       TEXT_NOOP("CheckColumns", "Рейс (обратно)"),
                                                       TEXT_NOOP("CheckColumns", "Высота (обратно)"),
                                                       TEXT_NOOP("CheckColumns", "Траф %")};
  // A number outside the grid comes back as digits, so the table is not read past its ends.
  return column >= 0 && column < TIMETABLE_COLUMNS ? TranslateText("CheckColumns", NAMES[column])
                                                   : std::to_string(column);
}
