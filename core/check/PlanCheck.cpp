// The check of the plans the grid cannot hold: leg by leg, and round the plan's period.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/Cp1251.h"
#include "core/base/Texts.h"
#include "core/check/TimetableCheck.h"
#include "core/time/DayTexts.h"

namespace {
// Checks home plans one at a time and collects what is wrong as findings. CheckPlans makes a
// short-lived CPlanCheck for each plan not marked deleted, and they all append to one shared
// vector. Run turns the legs' times into minutes, tests each leg's order and flight time, and goes
// on to the round as a whole only when every leg is in order, because ground times are derived
// from the arrivals. Findings can arise out of leg order, so CheckPlans sorts them at the end.
class CPlanCheck {
 public:
  CPlanCheck(const HomePlanEntry& entry, int index, const TimetableFacts& facts,
             const CheckSettings& settings, std::vector<CheckFinding>& findings)
      : m_plan(entry.m_values),
        m_nIndex(index),
        m_nLine(entry.m_source ? entry.m_source->m_nLine : 0),
        m_facts(facts),
        m_settings(settings),
        m_findings(findings) {}

  void Run() {
    const size_t n = m_plan.m_legs.size();
    if (n == 0) return;
    const bool weekly = m_plan.IsWeekly();
    const int period = weekly ? MINUTES_PER_WEEK : PeriodMinutesOf(PeriodDayText(m_plan.m_strPeriod));
    std::vector<int> dep(n), arr(n), flight(n);
    bool ordered = true;
    for (size_t i = 0; i < n; ++i) {
      const PlanLegValues& leg = m_plan.m_legs[i];
      dep[i] = Moment(weekly, leg.m_nDepDay, leg.m_dep);
      arr[i] = Moment(weekly, leg.m_nArrDay, leg.m_arr);
      // Modulo carries a leg over midnight, or over the week's end in a weekly plan: 23:00 to
      // 01:00 is 60 - 1380 = -1320, which becomes 120 minutes. An arrival before the departure
      // thus shows up as a very long flight, not a negative one.
      flight[i] = Modulo(arr[i] - dep[i], weekly ? MINUTES_PER_WEEK : MINUTES_PER_DAY);
      // CheckOrder stands left of && so that it still runs, and reports, for the legs after one
      // that failed.
      ordered = CheckOrder(i, flight[i]) && ordered;
      if (flight[i] > 0 && flight[i] <= LONGEST_LEG_MINUTES) CheckFlightTime(i, flight[i]);
    }
    if (!ordered) return;
    // Flying the legs one after the other, the plan must come round once per period.
    long long round = 0;
    std::vector<int> ground(n);
    for (size_t i = 0; i < n; ++i) {
      // The last leg is followed by the first leg of the next round. With a period of 1440, an
      // arrival at 1320 and a first departure at 480 give -840, so 600 minutes on the ground.
      ground[i] = Modulo(dep[(i + 1) % n] - arr[i], period);
      round += flight[i] + ground[i];
    }
    // Overlapping legs wrap a ground time round the period. With a period of 1440, legs
    // 08:00-10:00 and 09:00-11:00 add up to 120 + 1380 + 120 + 1260 = 2880. Such ground times mean
    // nothing, so the turnaround test is skipped.
    if (round > period) {
      Add(0, PeriodFindingText(weekly));
      return;
    }
    for (size_t i = 0; i < n; ++i) {
      const size_t next = (i + 1) % n;
      // A plan of one leg is followed by itself, so it gets no turnaround test. The finding goes
      // to the leg that leaves too soon, which is leg 0 after the last landing.
      if (n > 1 && ground[i] < m_settings.m_nMinTurnaround) {
        Add(next,
            Txt("PlanCheck",
                "%1 вылетает из %2 через %3 после прилета перелета %4, меньше минимального времени оборота "
                "%5")
                .Arg(LegName(next))
                .Arg(Text(m_plan.m_legs[i].m_strDest))
                .Arg(FormatDuration(ground[i]))
                .Arg(i + 1)
                .Arg(FormatDuration(m_settings.m_nMinTurnaround)),
            FindingKind::Turnaround);
      }
    }
  }

 private:
  static std::string Text(const std::string& bytes) { return Cp1251ToUtf8(bytes); }
  static int Moment(bool weekly, int day, DayMinute time) {
    return weekly ? WeekMinute::OnFileDay(day, time.m_nValue).m_nValue : time.m_nValue;
  }
  static std::string PeriodFindingText(bool weekly) {
    if (weekly)
      return Txt("PlanCheck",
                 "Перелеты плана не идут по порядку времени: облетев их один за другим, ВС не успевает "
                 "вернуться к первому вылету за неделю");
    return Txt("PlanCheck",
               "Перелеты плана не идут по порядку времени: облетев их один за другим, ВС не успевает "
               "вернуться к первому вылету за период плана");
  }
  std::string LegName(size_t leg) const {
    return Txt("PlanCheck", "Перелет %1 (рейс %2)").Arg(leg + 1).Arg(Text(m_plan.m_legs[leg].m_strFlight));
  }
  // A leg leaves from where the one before it landed, the first from where the last landed. Adding
  // the size before subtracting 1 keeps the unsigned index from wrapping at leg 0.
  const std::string& From(size_t leg) const {
    return m_plan.m_legs[(leg + m_plan.m_legs.size() - 1) % m_plan.m_legs.size()].m_strDest;
  }

  // Drops kinds that are switched off. CheckOrder's result does not depend on this, so a plan out
  // of order still ends Run early when time-order findings are off.
  void Add(size_t leg, const std::string& text, FindingKind kind = FindingKind::TimeOrder) {
    if (!m_settings.Runs(kind)) return;
    CheckFinding finding;
    finding.m_nItem = -1;
    finding.m_strRow = m_nLine > 0 ? "line " + std::to_string(m_nLine) : "new";
    finding.m_nColumn = static_cast<int>(leg) + 1;
    finding.m_kind = kind;
    finding.m_strText = text;
    finding.m_nPlan = m_nIndex;
    finding.m_nLeg = static_cast<int>(leg);
    finding.m_nLine = m_nLine;
    m_findings.push_back(std::move(finding));
  }

  bool CheckOrder(size_t leg, int flight) {
    const std::string to = Text(m_plan.m_legs[leg].m_strDest);
    if (flight == 0) {
      Add(leg, Txt("PlanCheck", "%1: прилет в %2 в то же время, что и вылет из %3")
                   .Arg(LegName(leg))
                   .Arg(to)
                   .Arg(Text(From(leg))));
      return false;
    }
    if (flight > LONGEST_LEG_MINUTES) {
      Add(leg, Txt("PlanCheck", "%1: прилет в %2 раньше вылета из %3 (полет длился бы %4)")
                   .Arg(LegName(leg))
                   .Arg(to)
                   .Arg(Text(From(leg)))
                   .Arg(FormatDuration(flight)));
      return false;
    }
    return true;
  }

  // The flight time against the distance flown at the cruise speed of the plan's aircraft type.
  void CheckFlightTime(size_t leg, int flight) {
    const AirportPosition* from = m_facts.Position(From(leg));
    const AirportPosition* to = m_facts.Position(m_plan.m_legs[leg].m_strDest);
    const int speed = CruiseSpeed();
    if (!from || !to || speed <= 0 || from == to) return;
    const std::string text = BlockTimeFinding(GreatCircleKm(*from, *to), speed, flight);
    if (!text.empty()) Add(leg, LegName(leg) + ": " + text, FindingKind::BlockTime);
  }

  int CruiseSpeed() const {
    const auto* type = m_facts.TypeOfNumber(m_plan.AircraftNumber());
    return type && type->second.m_nCruiseSpeed > 0 ? type->second.m_nCruiseSpeed : 0;
  }

  const PlanValues& m_plan;
  int m_nIndex;
  int64_t m_nLine;
  const TimetableFacts& m_facts;
  const CheckSettings& m_settings;
  std::vector<CheckFinding>& m_findings;
};
}  // namespace

std::vector<CheckFinding> CheckPlans(const CHomePlanList& plans, const TimetableFacts& facts,
                                     const CheckSettings& settings) {
  std::vector<CheckFinding> findings;
  for (size_t i = 0; i < plans.Size(); ++i) {
    if (plans.At(i).m_bDeleted) continue;
    CPlanCheck(plans.At(i), static_cast<int>(i), facts, settings, findings).Run();
  }
  std::stable_sort(findings.begin(), findings.end(), [](const CheckFinding& a, const CheckFinding& b) {
    return a.m_nPlan != b.m_nPlan ? a.m_nPlan < b.m_nPlan : a.m_nLeg < b.m_nLeg;
  });
  return findings;
}
