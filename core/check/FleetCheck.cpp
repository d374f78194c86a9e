// The check across rows and plans: each airline's flight numbers once a day, and each aircraft
// (tail number) flying its plans one leg after the other from where it last landed.

#include "core/check/FleetCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "core/base/Cp1251.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/time/DayTexts.h"
#include "core/timetable/TimeCodes.h"
#include "core/timetable/TrafficWriter.h"

namespace {

// The tail number the writer gives every row it writes: no aircraft of its own.
constexpr const char* WRITER_TAIL = "N86000";

// A row or a plan as the check across them sees it: the plan a Save writes for it.
struct Flown {
  int m_nItem = -1;      // a row: its grid item
  int m_nPlan = -1;      // a plan: its index in the list
  int64_t m_nLine = 0;   // the line in the file, 0 when it has none yet
  std::string m_strRow;  // a row: its number
  std::string m_strAirline;
  PlanValues m_values;
};

// One flight of a leg in the week.
struct LegFlight {
  int m_nDep = 0;  // GMT minutes from Sunday 00:00, 0..week-1
  int m_nArr = 0;  // after m_nDep, possibly beyond the week
  size_t m_nFlown = 0;
  size_t m_nLeg = 0;
};

std::string Text(const std::string& bytes) {
  return Cp1251ToUtf8(bytes);
}

// Where the other one of a finding is: a grid row (its number), a plan of the file (its line) or a
// plan added since; each place has sentences of its own (the order of the sentence tables below).
enum class Place { Row = 0, FileLine = 1, NewPlan = 2 };
Place PlaceOf(const Flown& f) {
  if (f.m_nItem >= 0) return Place::Row;
  return f.m_nLine > 0 ? Place::FileLine : Place::NewPlan;
}
// The row's number or the plan's line, the argument a place's sentence takes.
std::string PlaceArgument(const Flown& f) {
  return f.m_nItem >= 0 ? Text(f.m_strRow) : std::to_string(f.m_nLine);
}

std::string DuplicateText(const std::string& number, const std::string& airline, int day,
                          const Flown& other) {
  static const char* const kTexts[] = {
      TEXT_NOOP("FleetCheck", "Рейс %1%2 в день %3 уже есть в строке %4"),
      TEXT_NOOP("FleetCheck", "Рейс %1%2 в день %3 уже есть в плане строки %4 файла"),
      TEXT_NOOP("FleetCheck", "Рейс %1%2 в день %3 уже есть в новом плане"),
  };
  return Txt("FleetCheck", kTexts[static_cast<int>(PlaceOf(other))])
      .Arg(number)
      .Arg(airline)
      .Arg(day)
      .Arg(PlaceArgument(other));
}

// %1 tail, %2 flight, %3 day, %4 from, %5 the other flight, %6 where it went, %7 the other's place.
std::string AircraftText(bool overlap, const Flown& other) {
  static const char* const kTexts[2][3] = {
      {TEXT_NOOP(
           "FleetCheck",
           "ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по строке %7"),
       TEXT_NOOP("FleetCheck",
                 "ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по плану "
                 "строки %7 файла"),
       TEXT_NOOP("FleetCheck",
                 "ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по новому "
                 "плану")},
      {TEXT_NOOP(
           "FleetCheck",
           "ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по строке %7"),
       TEXT_NOOP("FleetCheck",
                 "ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по плану "
                 "строки %7 файла"),
       TEXT_NOOP("FleetCheck",
                 "ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по новому "
                 "плану")},
  };
  return TranslateText("FleetCheck", kTexts[overlap ? 1 : 0][static_cast<int>(PlaceOf(other))]);
}

// The airline's code in front of a flight number ("SU" of "SU1101", "AFL" of "AFL12"), upper case;
// empty for a plain number.
std::string AirlineCodeOf(const std::string& flight) {
  size_t letters = 0;
  while (letters < flight.size() && std::isalpha(static_cast<unsigned char>(flight[letters]))) ++letters;
  if (letters >= 3) return ToUpperAscii(flight.substr(0, 3));
  if (flight.size() > 2 && (letters > 0 || std::isalpha(static_cast<unsigned char>(flight[1]))))
    return ToUpperAscii(flight.substr(0, 2));
  return {};
}

// The number without the airline's code and without leading zeros.
std::string NumberOf(const std::string& flight, const std::string& code) {
  std::string digits = flight.substr(code.size());
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

class CFleetCheck {
 public:
  CFleetCheck(const TimetableFacts& facts, const CheckSettings& settings, std::vector<CheckFinding>& findings)
      : m_facts(facts), m_settings(settings), m_findings(findings) {}

  void AddRows(const CGridRowList& rows) {
    for (int item = 0; item < rows.GetItemCount(); ++item) {
      const TimetableRow* row = rows.GetRowAt(item);
      if (!row) continue;
      std::optional<PlanValues> values = RowPlanValues(*row, m_facts.m_strHome);
      if (!values || values->m_legs.empty()) continue;
      Flown f;
      f.m_nItem = item;
      f.m_nLine = row->m_bLoaded ? row->m_nSourceLine : 0;
      f.m_strRow = row->m_strNumber;
      f.m_strAirline = row->GetCellText(COL_AIRLINE);
      f.m_values = std::move(*values);
      m_flown.push_back(std::move(f));
    }
  }

  void AddPlans(const CHomePlanList& plans) {
    for (size_t i = 0; i < plans.Size(); ++i) {
      const HomePlanEntry& entry = plans.At(i);
      if (entry.m_bDeleted || entry.m_values.m_legs.empty()) continue;
      Flown f;
      f.m_nPlan = static_cast<int>(i);
      f.m_nLine = entry.m_source ? entry.m_source->m_nLine : 0;
      // An aircraft not installed: its number is all that tells its airline.
      const AircraftVariant* variant = VariantOfNumber(entry.m_values.AircraftNumber());
      f.m_strAirline = variant ? variant->m_strVariation : entry.m_values.m_strAircraft;
      f.m_values = entry.m_values;
      m_flown.push_back(std::move(f));
    }
  }

  void Run() {
    std::vector<std::vector<LegFlight>> flights(m_flown.size());
    for (size_t i = 0; i < m_flown.size(); ++i) flights[i] = FlightsOf(i);
    if (m_settings.Runs(FindingKind::DuplicateFlight)) CheckFlightNumbers(flights);
    if (m_settings.Runs(FindingKind::Continuity) || m_settings.Runs(FindingKind::Overlap))
      CheckAircraft(flights);
  }

 private:
  // The installed aircraft with the number (the first in the catalogue), or null.
  const AircraftVariant* VariantOfNumber(int number) const {
    if (!m_facts.m_pCatalogue || number == 0) return nullptr;
    const std::vector<std::pair<int, int>>& found = m_facts.m_pCatalogue->VariantsOfNumber(number);
    return found.empty() ? nullptr
                         : m_facts.m_pCatalogue->VariantAt(found.front().first, found.front().second);
  }
  const PlanLegValues& Leg(const LegFlight& flight) const {
    return m_flown[flight.m_nFlown].m_values.m_legs[flight.m_nLeg];
  }
  // Where a leg leaves from: where the leg before it in its plan landed.
  const std::string& From(size_t flown, size_t leg) const {
    const auto& legs = m_flown[flown].m_values.m_legs;
    return legs[(leg + legs.size() - 1) % legs.size()].m_strDest;
  }
  // The grid day (1 Monday .. 7 Sunday) of a departure in the time of the airport it leaves.
  int LocalDay(const LegFlight& flight) const {
    const int offset = m_facts.OffsetMinutes(From(flight.m_nFlown, flight.m_nLeg));
    return WeekMinute::Of(flight.m_nDep + offset).GridDay();
  }

  // Every flight of every leg in the week, by departure.
  std::vector<LegFlight> FlightsOf(size_t index) const {
    const PlanValues& plan = m_flown[index].m_values;
    const bool weekly = plan.IsWeekly();
    const int period = weekly ? MINUTES_PER_WEEK : PeriodMinutesOf(PeriodDayText(plan.m_strPeriod));
    std::vector<LegFlight> flights;
    for (size_t leg = 0; leg < plan.m_legs.size(); ++leg) {
      const PlanLegValues& values = plan.m_legs[leg];
      if (weekly) {
        const int dep = WeekMinute::OnFileDay(values.m_nDepDay, values.m_dep.m_nValue).m_nValue;
        const int arr = WeekMinute::OnFileDay(values.m_nArrDay, values.m_arr.m_nValue).m_nValue;
        flights.push_back({dep, dep + Modulo(arr - dep, MINUTES_PER_WEEK), index, leg});
        continue;
      }
      const int flight = Modulo(values.m_arr.m_nValue - values.m_dep.m_nValue, MINUTES_PER_DAY);
      const int first = Modulo(values.m_dep.m_nValue, period);
      for (int dep = first; dep < MINUTES_PER_WEEK; dep += period)
        flights.push_back({dep, dep + flight, index, leg});
    }
    std::sort(flights.begin(), flights.end(),
              [](const LegFlight& a, const LegFlight& b) { return a.m_nDep < b.m_nDep; });
    return flights;
  }

  // What a finding points at: a row's flight column of the leg (the leg that lands at home is the
  // return, unless both do), a plan's leg.
  int Slot(size_t index, size_t leg) const {
    const Flown& at = m_flown[index];
    if (at.m_nItem < 0) return static_cast<int>(leg);
    const bool toHome = m_facts.IsHome(at.m_values.m_legs[leg].m_strDest);
    const bool homeTrip = toHome && m_facts.IsHome(From(index, leg));
    return toHome && !homeTrip ? COL_FLIGHT_RET : COL_FLIGHT_OUT;
  }

  void Add(size_t index, size_t leg, FindingKind kind, std::string text) {
    const Flown& at = m_flown[index];
    CheckFinding finding;
    finding.m_kind = kind;
    finding.m_strText = std::move(text);
    finding.m_nLine = at.m_nLine;
    if (at.m_nItem >= 0) {
      finding.m_nItem = at.m_nItem;
      finding.m_strRow = at.m_strRow;
      finding.m_nColumn = Slot(index, leg);
    } else {
      finding.m_nItem = -1;
      finding.m_strRow = at.m_nLine > 0 ? "line " + std::to_string(at.m_nLine) : "new";
      finding.m_nColumn = static_cast<int>(leg) + 1;
      finding.m_nPlan = at.m_nPlan;
      finding.m_nLeg = static_cast<int>(leg);
    }
    m_findings.push_back(std::move(finding));
  }

  // A flight number is its airline's: one number flies once a day. The later one gets the finding,
  // once for each flight column of a row or leg of a plan.
  void CheckFlightNumbers(const std::vector<std::vector<LegFlight>>& flights) {
    std::map<std::tuple<std::string, std::string, int>, size_t> firstUse;  // (airline, number, day)
    for (size_t i = 0; i < m_flown.size(); ++i) {
      std::set<int> reported;
      // Monday first, as the grid counts the days.
      std::vector<std::pair<int, const LegFlight*>> byDay;
      for (const LegFlight& flight : flights[i]) byDay.emplace_back(LocalDay(flight), &flight);
      std::stable_sort(byDay.begin(), byDay.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [day, one] : byDay) {
        const LegFlight& flight = *one;
        const std::string& number = Leg(flight).m_strFlight;
        if (number.empty() || reported.count(Slot(i, flight.m_nLeg))) continue;
        const std::string code = AirlineCodeOf(number);
        const std::string airline = code.empty() ? "=" + m_flown[i].m_strAirline : code;
        const auto [it, isNew] = firstUse.emplace(std::tuple{airline, NumberOf(number, code), day}, i);
        if (isNew || it->second == i) continue;
        const std::string who = code.empty() ? " (" + Text(m_flown[i].m_strAirline) + ")" : std::string();
        Add(i, flight.m_nLeg, FindingKind::DuplicateFlight,
            DuplicateText(Text(number), who, day, m_flown[it->second]));
        reported.insert(Slot(i, flight.m_nLeg));
      }
    }
  }

  // An aircraft flies one leg at a time, each from where the one before landed. Plans of the same
  // aircraft number and tail number are one aircraft: their flights, in time order round the week, must
  // follow each other. Two plans that do not get one finding, on the later one of the first flight where they
  // part: what follows from it is no news.
  void CheckAircraft(const std::vector<std::vector<LegFlight>>& flights) {
    std::map<std::string, std::vector<size_t>> byTail;
    for (size_t i = 0; i < m_flown.size(); ++i) {
      // One aircraft: one tail number on one installed aircraft (another aircraft with the same tail,
      // in a package merged from several authors, is another aeroplane).
      const std::string tail = ToUpperAscii(m_flown[i].m_values.m_strTail);
      if (!tail.empty() && tail != WRITER_TAIL)
        byTail[std::to_string(m_flown[i].m_values.AircraftNumber()) + "," + tail].push_back(i);
    }
    std::set<std::pair<size_t, size_t>> reported;
    for (const auto& [tail, members] : byTail) {
      if (members.size() < 2) continue;
      std::vector<LegFlight> all;
      for (const size_t i : members) all.insert(all.end(), flights[i].begin(), flights[i].end());
      std::stable_sort(all.begin(), all.end(),
                       [](const LegFlight& a, const LegFlight& b) { return a.m_nDep < b.m_nDep; });
      // Round the week from its first flight; the flight after the week's last one comes last.
      for (size_t k = 1; k <= all.size(); ++k) {
        const LegFlight& before = all[k - 1];
        const LegFlight& now = all[k % all.size()];
        if (before.m_nFlown == now.m_nFlown) continue;  // within one plan its own check speaks
        const int departs = k == all.size() ? now.m_nDep + MINUTES_PER_WEEK : now.m_nDep;
        const std::string& where = Leg(before).m_strDest;
        const std::string& from = From(now.m_nFlown, now.m_nLeg);
        const bool overlap = departs < before.m_nArr;
        if (!overlap && EqualsNoCase(from, where)) continue;
        const std::pair pair{std::min(now.m_nFlown, before.m_nFlown),
                             std::max(now.m_nFlown, before.m_nFlown)};
        if (!reported.insert(pair).second) continue;
        const FindingKind kind = overlap ? FindingKind::Overlap : FindingKind::Continuity;
        if (!m_settings.Runs(kind)) continue;
        const Flown& other = m_flown[before.m_nFlown];
        Add(now.m_nFlown, now.m_nLeg, kind,
            CText(AircraftText(overlap, other))
                .Arg(Text(m_flown[now.m_nFlown].m_values.m_strTail))
                .Arg(Text(Leg(now).m_strFlight))
                .Arg(LocalDay(now))
                .Arg(Text(from))
                .Arg(Text(Leg(before).m_strFlight))
                .Arg(Text(where))
                .Arg(PlaceArgument(other)));
      }
    }
  }

  const TimetableFacts& m_facts;
  const CheckSettings& m_settings;
  std::vector<CheckFinding>& m_findings;
  std::vector<Flown> m_flown;
};

}  // namespace

void CheckAcross(const CGridRowList* rows, const CHomePlanList* plans, const TimetableFacts& facts,
                 const CheckSettings& settings, std::vector<CheckFinding>& findings) {
  CFleetCheck check(facts, settings, findings);
  if (rows) check.AddRows(*rows);
  if (plans) check.AddPlans(*plans);
  check.Run();
}
