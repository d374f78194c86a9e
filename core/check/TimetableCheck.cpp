// The timetable check, row by row, then across rows for flight numbers.

#include "core/check/TimetableCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/base/Cp1251.h"
#include "core/timetable/TimeCodes.h"

namespace {

// One leg of a row as the check looks at it.
struct LegView {
  const char* m_pszName;  // "Прямой рейс" or "Обратный рейс"
  int m_nArrCol;          // the arrival column a finding points at
  int m_nFlightCol;       // the flight number's column
  int m_nFlight;          // arrival after departure, minutes
  std::string m_strFrom;  // where it leaves
  std::string m_strTo;    // where it lands
};

class CRowCheck {
 public:
  CRowCheck(const TimetableRow& row, int item, const TimetableFacts& facts, const CheckSettings& settings,
            std::vector<CheckFinding>& findings)
      : m_row(row), m_nItem(item), m_facts(facts), m_settings(settings), m_findings(findings) {}

  void Run() {
    const std::string& destination = m_row.GetCellText(COL_AIRPORT);
    if (m_facts.IsHome(destination)) {
      Add(COL_AIRPORT, FindingKind::HomeDestination,
          "Аэропорт назначения " + Text(destination) + " совпадает с домашним аэропортом " +
              Text(m_facts.m_strHome) + ": рейс никуда не летит");
    }
    const RowLegs legs = ReadRowLegs(m_row, m_facts);
    const std::string& daysOut = m_row.GetCellText(COL_DAYS_OUT);
    const std::string& daysRet = m_row.GetCellText(COL_DAYS_RET);
    if (!legs.m_bPeriod && daysOut.size() != daysRet.size()) {
      Add(COL_DAYS_RET, FindingKind::DayLists,
          "Списки дней разной длины (" + Text(daysOut) + " и " + Text(daysRet) +
              "): дни туда и обратно идут парами, лишние дни более длинного списка не попадут в расписание");
    }
    if (!legs.m_bTimesRead) return;
    const LegView out{"Прямой рейс",     COL_ARR_OUT,       COL_FLIGHT_OUT,
                      legs.m_nFlightOut, m_facts.m_strHome, destination};
    const LegView ret{"Обратный рейс",   COL_ARR_RET, COL_FLIGHT_RET,
                      legs.m_nFlightRet, destination, m_facts.m_strHome};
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
    return std::string(leg.m_pszName) + " " + Text(m_row.GetCellText(leg.m_nFlightCol));
  }

  void Add(int column, FindingKind kind, const std::string& text) {
    m_findings.push_back({m_nItem, m_row.m_strNumber, column, kind, text});
  }

  // The arrival must follow the departure: a leg over midnight is believed up to a limit.
  bool CheckOrder(const LegView& leg) {
    if (leg.m_nFlight == 0) {
      Add(leg.m_nArrCol, FindingKind::TimeOrder,
          LegName(leg) + ": прилет в " + Text(leg.m_strTo) + " в то же время, что и вылет из " +
              Text(leg.m_strFrom) + ", с учетом часовых поясов");
      return false;
    }
    if (leg.m_nFlight > LONGEST_LEG_MINUTES) {
      Add(leg.m_nArrCol, FindingKind::TimeOrder,
          LegName(leg) + ": прилет в " + Text(leg.m_strTo) + " раньше вылета из " + Text(leg.m_strFrom) +
              " с учетом часовых поясов (через полночь полет длился бы " + FormatDuration(leg.m_nFlight) +
              ")");
      return false;
    }
    return true;
  }

  // The flight time against the distance flown at the type's cruise speed.
  void CheckFlightTime(const LegView& leg) {
    const AirportPosition* from = m_facts.Position(leg.m_strFrom);
    const AirportPosition* to = m_facts.Position(leg.m_strTo);
    const int speed = m_facts.CruiseSpeed(m_row);
    if (!from || !to || speed <= 0 || m_facts.IsHome(m_row.GetCellText(COL_AIRPORT))) return;
    const double km = GreatCircleKm(*from, *to);
    const double expected = ExpectedFlightMinutes(km, speed, m_settings.m_nAllowance);
    const char* verdict = nullptr;
    if (leg.m_nFlight < expected * (1.0 - FLIGHT_TIME_SHORTER))
      verdict = "слишком короткое";
    else if (leg.m_nFlight > expected * (1.0 + FLIGHT_TIME_LONGER))
      verdict = "слишком длинное";
    if (!verdict) return;
    Add(leg.m_nArrCol, FindingKind::FlightTime,
        LegName(leg) + ": время полета " + FormatDuration(leg.m_nFlight) + " " + verdict + " — " +
            std::to_string(std::lround(km)) + " км на крейсерской скорости " + std::to_string(speed) +
            " уз с " + std::to_string(m_settings.m_nAllowance) + " мин на руление, набор и снижение дают " +
            FormatDuration(static_cast<int>(std::lround(expected))));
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
            "Обратный рейс " + flight + " вылетает из " + where + " раньше, чем туда прилетает прямой рейс");
      } else if (ground < minimum) {
        Add(COL_DEP_RET, FindingKind::Turnaround, TooShort(flight, where, ground, minimum, 0));
      }
      return;
    }
    if (legs.m_nPairs == 0) return;
    // The simulator flies the legs in the file's order, so the week's events must follow each
    // other once round the week; the ground time at the destination runs from an outbound arrival
    // to the next return departure in that order.
    const size_t n = legs.m_nPairs;
    const int firstReturnArrival = Modulo(legs.m_retDepartures[0] + legs.m_nFlightRet, MINUTES_PER_WEEK);
    const bool outboundFirst =
        legs.m_outDepartures[0] < firstReturnArrival || legs.m_retDepartures[0] > firstReturnArrival;
    std::vector<int> events;
    for (size_t i = 0; i < n; ++i) {
      const int out = legs.m_outDepartures[i];
      const int ret = legs.m_retDepartures[i];
      const int outLeg[2] = {out, out + legs.m_nFlightOut};
      const int retLeg[2] = {ret, ret + legs.m_nFlightRet};
      const int* first = outboundFirst ? outLeg : retLeg;
      const int* second = outboundFirst ? retLeg : outLeg;
      events.insert(events.end(), {first[0], first[1], second[0], second[1]});
    }
    long long round = 0;
    for (size_t k = 0; k < events.size(); ++k)
      round += Modulo(events[(k + 1) % events.size()] - events[k], MINUTES_PER_WEEK);
    for (size_t i = 0; i < n; ++i) {
      const int arrival = legs.m_outDepartures[i] + legs.m_nFlightOut;
      const int next = legs.m_retDepartures[outboundFirst ? i : (i + 1) % n];
      const int ground = Modulo(next - arrival, MINUTES_PER_WEEK);
      if (ground >= minimum) continue;
      const int localDay =
          WeekMinute::Of(next + m_facts.OffsetMinutes(m_row.GetCellText(COL_AIRPORT))).GridDay();
      Add(COL_DEP_RET, FindingKind::Turnaround, TooShort(flight, where, ground, minimum, localDay));
      return;  // one finding per row is enough to send the user there
    }
    if (round > MINUTES_PER_WEEK) {
      Add(COL_DEP_RET, FindingKind::Turnaround,
          "Обратный рейс " + flight + " вылетает из " + where +
              " раньше, чем туда прилетает прямой рейс, или прямой вылетает раньше, чем вернулся обратный");
    }
  }

  static std::string TooShort(const std::string& flight, const std::string& where, int ground, int minimum,
                              int day) {
    return "Обратный рейс " + flight + (day ? " в день " + std::to_string(day) : std::string()) +
           " вылетает из " + where + " через " + FormatDuration(ground) +
           " после прилета прямого рейса, меньше минимального времени оборота " + FormatDuration(minimum);
  }

  const TimetableRow& m_row;
  int m_nItem;
  const TimetableFacts& m_facts;
  const CheckSettings& m_settings;
  std::vector<CheckFinding>& m_findings;
};

// The grid days a leg flies on: every day for a plan with a period, else the digits of its list.
std::set<int> DaysFlown(const std::string& days, bool period) {
  std::set<int> flown;
  if (period) {
    for (int d = 1; d <= 7; ++d) flown.insert(d);
  } else {
    for (char c : days) {
      if (c >= '1' && c <= '7') flown.insert(c - '0');
    }
  }
  return flown;
}

// Flight numbers are the airline's: one number flies once a day. The later row gets the finding.
void CheckFlightNumbers(const CGridRowList& rows, const TimetableFacts& facts,
                        std::vector<CheckFinding>& findings) {
  std::map<std::pair<std::string, int>, int> firstUse;  // (number, day) -> item
  for (int item = 0; item < rows.GetItemCount(); ++item) {
    const TimetableRow* row = rows.GetRowAt(item);
    if (!row) continue;
    const bool period = ReadRowLegs(*row, facts).m_bPeriod;
    static constexpr std::pair<int, int> LEGS[] = {{COL_FLIGHT_OUT, COL_DAYS_OUT},
                                                   {COL_FLIGHT_RET, COL_DAYS_RET}};
    for (const auto& [flightCol, daysCol] : LEGS) {
      const std::string& number = row->GetCellText(flightCol);
      if (number.empty()) continue;
      bool reported = false;
      for (int day : DaysFlown(row->GetCellText(daysCol), period)) {
        const auto [it, isNew] = firstUse.emplace(std::pair{number, day}, item);
        if (isNew || it->second == item || reported) continue;
        const TimetableRow* other = rows.GetRowAt(it->second);
        findings.push_back({item, row->m_strNumber, flightCol, FindingKind::DuplicateFlight,
                            "Рейс " + Cp1251ToUtf8(number) + " в день " + std::to_string(day) +
                                " уже есть в строке " + Cp1251ToUtf8(other ? other->m_strNumber : "?")});
        reported = true;
      }
    }
  }
}

}  // namespace

std::vector<CheckFinding> CheckTimetable(const CGridRowList& rows, const TimetableFacts& facts,
                                         const CheckSettings& settings) {
  std::vector<CheckFinding> findings;
  for (int item = 0; item < rows.GetItemCount(); ++item) {
    if (const TimetableRow* row = rows.GetRowAt(item)) CRowCheck(*row, item, facts, settings, findings).Run();
  }
  CheckFlightNumbers(rows, facts, findings);
  std::stable_sort(findings.begin(), findings.end(), [](const CheckFinding& a, const CheckFinding& b) {
    return a.m_nItem != b.m_nItem ? a.m_nItem < b.m_nItem : a.m_nColumn < b.m_nColumn;
  });
  return findings;
}

std::string CheckColumnName(int column) {
  static const char* const NAMES[TIMETABLE_COLUMNS] = {"№",
                                                       "День (туда)",
                                                       "Вылет (туда)",
                                                       "Прилет (туда)",
                                                       "Рейс (туда)",
                                                       "Высота (туда)",
                                                       "Тип ВС",
                                                       "Авиакомпания",
                                                       "Аэропорт",
                                                       "День (обратно)",
                                                       "Вылет (обратно)",
                                                       "Прилет (обратно)",
                                                       "Рейс (обратно)",
                                                       "Высота (обратно)",
                                                       "Траф %"};
  return column >= 0 && column < TIMETABLE_COLUMNS ? NAMES[column] : std::to_string(column);
}
