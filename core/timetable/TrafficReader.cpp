#include "core/timetable/TrafficReader.h"

#include <algorithm>
#include <memory>

#include "core/base/File.h"
#include "core/base/TextUtil.h"
#include "core/base/TokenReader.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/rows/TimetableRow.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {
const SeparatorSet kHash{'#'};
const SeparatorSet kComma{','};
const SeparatorSet kSlash{'/'};
const SeparatorSet kCr{'\r'};
const SeparatorSet kCommaOrCr{',', '\r'};
const SeparatorSet kLfOrSlash{'\n', '/'};

// Hours and minutes of a time of the other-period layout; the seconds are not kept.
constexpr size_t kShortTime = 5;

// Appends the last byte of a weekly day field (nothing for an empty field).
void AppendDay(std::string& days, const std::string& field) {
  if (!field.empty()) days += field.back();
}

// One weekly repetition from the leg 1 departure time to the text after leg 2's destination;
// true when a further repetition follows.
bool ReadWeeklyLegPair(CFile& file, TrafficPlanFields& f) {
  ReadPlainToken(file, kComma, f.m_strDep1);
  SkipPlainToken(file, kSlash);
  ReadPlainToken(file, kComma, f.m_strArr1);
  ReadPlainToken(file, kComma, f.m_strAlt1);
  SkipPlainToken(file, kComma);
  ReadPlainToken(file, kComma, f.m_strFlight1);
  ReadPlainToken(file, kComma, f.m_strDest1);
  ReadPlainToken(file, kSlash, f.m_strDay);
  AppendDay(f.m_strDays2, f.m_strDay);
  ReadPlainToken(file, kComma, f.m_strDep2);
  SkipPlainToken(file, kSlash);
  ReadPlainToken(file, kComma, f.m_strArr2);
  ReadPlainToken(file, kComma, f.m_strAlt2);
  SkipPlainToken(file, kComma);
  ReadPlainToken(file, kComma, f.m_strFlight2);
  ReadPlainToken(file, kCommaOrCr, f.m_strDest2);
  // A day field of two characters or more starts a further repetition of the round trip.
  ReadPlainToken(file, kLfOrSlash, f.m_strDay);
  if (f.m_strDay.size() <= 1) return false;
  AppendDay(f.m_strDays1, f.m_strDay);
  return true;
}

void ReadWeeklyLayout(CFile& file, TrafficPlanFields& f) {
  ReadPlainToken(file, kSlash, f.m_strDay);
  AppendDay(f.m_strDays1, f.m_strDay);
  while (ReadWeeklyLegPair(file, f)) {
  }
}

void CutToShortTime(std::string& time) {
  if (time.size() > kShortTime) time.resize(kShortTime);
}

void ReadOtherLayout(CFile& file, TrafficPlanFields& f) {
  ReadToken(file, kComma, f.m_strDep1);
  ReadToken(file, kComma, f.m_strArr1);
  ReadToken(file, kComma, f.m_strAlt1);
  SkipToken(file, kComma);
  ReadToken(file, kComma, f.m_strFlight1);
  ReadToken(file, kComma, f.m_strDest1);
  ReadToken(file, kComma, f.m_strDep2);
  ReadToken(file, kComma, f.m_strArr2);
  ReadToken(file, kComma, f.m_strAlt2);
  SkipToken(file, kComma);
  ReadToken(file, kComma, f.m_strFlight2);
  // Leg 2's destination runs to the line end, so further legs end up in it.
  ReadToken(file, kCr, f.m_strDest2);
  CutToShortTime(f.m_strDep1);
  CutToShortTime(f.m_strArr1);
  CutToShortTime(f.m_strDep2);
  CutToShortTime(f.m_strArr2);
}

// A first reading of a line over exactly the tokens ReadTrafficPlanFields reads, looking only at
// what decides whether the line touches the home airport and where it ends; most lines belong to
// other airports, and this spares copying their fields. True when the line is to be kept.
bool TouchesHome(CFile& file, const std::string& home, std::string& spare) {
  SkipToken(file, kHash);
  for (int i = 0; i < 3; ++i) SkipToken(file, kComma);  // number, tail number, percentage
  const bool weekly = IsWeeklyPeriod(ReadTokenView(file, kComma, spare));
  SkipToken(file, kComma);  // flight rules
  bool dest1 = false;
  bool dest2 = false;
  if (!weekly) {
    for (int i = 0; i < 5; ++i) SkipToken(file, kComma);  // times, altitude, flag, flight number
    dest1 = EqualsNoCase(home, ReadTokenView(file, kComma, spare));
    for (int i = 0; i < 5; ++i) SkipToken(file, kComma);
    dest2 = EqualsNoCase(home, ReadTokenView(file, kCr, spare));
    return dest1 || dest2;
  }
  // From a departure time to leg 1's destination, and from leg 2's day to its destination.
  static const SeparatorSet* const kToDest1[] = {&kComma, &kSlash, &kComma, &kComma, &kComma, &kComma};
  static const SeparatorSet* const kToDest2[] = {&kSlash, &kComma, &kSlash, &kComma,
                                                 &kComma, &kComma, &kComma};
  SkipPlainToken(file, kSlash);
  do {
    for (const SeparatorSet* set : kToDest1) SkipPlainToken(file, *set);
    dest1 = EqualsNoCase(home, ReadPlainTokenView(file, kComma, spare));
    for (const SeparatorSet* set : kToDest2) SkipPlainToken(file, *set);
    dest2 = EqualsNoCase(home, ReadPlainTokenView(file, kCommaOrCr, spare));
  } while (ReadPlainTokenView(file, kLfOrSlash, spare).size() > 1);
  return dest1 || dest2;
}

// Moves the day codes by the day a departure time moved to in the conversion.
void ShiftByDayChange(std::string& days, DayChange change) {
  if (change != 0) ShiftDayCodes(days, change > 0 ? 1 : -1, true);
}

// Converts the line's times to grid times and its day numbers to day codes; in local-time mode
// the airport codes come back in upper case.
void ConvertTimes(TrafficPlanFields& f, bool weekly) {
  if (weekly) {
    ShiftDayCodes(f.m_strDays1, 0, true);
    ShiftDayCodes(f.m_strDays2, 0, true);
    // Leg 1 starts where leg 2 ends, and leg 2 where leg 1 ends.
    ShiftByDayChange(f.m_strDays1, GmtToLocal(f.m_strDep1, f.m_strDest2));
    GmtToLocal(f.m_strArr1, f.m_strDest1);
    ShiftByDayChange(f.m_strDays2, GmtToLocal(f.m_strDep2, f.m_strDest1));
    GmtToLocal(f.m_strArr2, f.m_strDest2);
    return;
  }
  GmtToLocal(f.m_strDep1, f.m_strDest2);
  GmtToLocal(f.m_strArr1, f.m_strDest1);
  GmtToLocal(f.m_strDep2, f.m_strDest1);
  GmtToLocal(f.m_strArr2, f.m_strDest2);
}

// Column 6 lists every type; column 7 the variations of every type that carries the number, and
// the later match wins the choice.
void ChooseAircraft(TimetableRow& row, int number) {
  GridCell& types = row.m_cells[COL_TYPE];
  GridCell& airlines = row.m_cells[COL_AIRLINE];
  int typeIndex = 0;
  int variantIndex = 0;
  int t = 0;
  for (const auto& [name, type] : g_AircraftCatalogue.Types()) {
    types.m_items.push_back(name);
    bool matched = false;
    for (size_t v = 0; v < type.m_variants.size(); ++v) {
      if (type.m_variants[v].m_nNumber == number) {
        typeIndex = t;
        variantIndex = static_cast<int>(v);
        matched = true;
      }
    }
    if (matched) {
      for (const auto& variant : type.m_variants) airlines.m_items.push_back(variant.m_strVariation);
    }
    ++t;
  }
  if (static_cast<size_t>(typeIndex) < types.m_items.size()) types.m_nIndex = typeIndex;
  if (static_cast<size_t>(variantIndex) < airlines.m_items.size()) airlines.m_nIndex = variantIndex;
}

std::unique_ptr<TimetableRow> BuildRow(const TrafficPlanFields& f, const std::string& home,
                                       const std::string& days1, const std::string& days2,
                                       const std::string& percent) {
  std::unique_ptr<TimetableRow> row = CreateTimetableRow();
  const bool homeIsDest2 = EqualsNoCase(home, f.m_strDest2);
  // The outbound leg is the one that leaves the home airport.
  const std::string& outDays = homeIsDest2 ? days1 : days2;
  const std::string& retDays = homeIsDest2 ? days2 : days1;
  auto set = [&row](int col, const std::string& text) { row->m_cells[col].SetText(text); };
  set(COL_DAYS_OUT, outDays);
  set(COL_DEP_OUT, homeIsDest2 ? f.m_strDep1 : f.m_strDep2);
  set(COL_ARR_OUT, homeIsDest2 ? f.m_strArr1 : f.m_strArr2);
  set(COL_FLIGHT_OUT, homeIsDest2 ? f.m_strFlight1 : f.m_strFlight2);
  set(COL_ALT_OUT, homeIsDest2 ? f.m_strAlt1 : f.m_strAlt2);
  set(COL_AIRPORT, homeIsDest2 ? f.m_strDest1 : f.m_strDest2);
  set(COL_DAYS_RET, retDays);
  set(COL_DEP_RET, homeIsDest2 ? f.m_strDep2 : f.m_strDep1);
  set(COL_ARR_RET, homeIsDest2 ? f.m_strArr2 : f.m_strArr1);
  set(COL_FLIGHT_RET, homeIsDest2 ? f.m_strFlight2 : f.m_strFlight1);
  set(COL_ALT_RET, homeIsDest2 ? f.m_strAlt2 : f.m_strAlt1);
  set(COL_TRAFFIC, percent);
  ChooseAircraft(*row, AtoI(f.m_strNumber));
  return row;
}

// Turns one kept line into a row and hands it to the grid.
void AppendPlanRow(COrlentaView& view, TrafficPlanFields& f) {
  // The day handling takes WEEK in any letter case, while only WEEK itself selected the weekly
  // layout; a line with week in another case therefore comes without day numbers.
  const bool weekly = EqualsNoCase(f.m_strPeriod, "WEEK");
  std::string days1 = f.m_strPeriod;
  std::string days2 = f.m_strPeriod;
  if (EqualsNoCase(f.m_strPeriod, "24Hr")) days1 = days2 = EVERY_DAY;
  ConvertTimes(f, weekly);
  if (weekly) {
    days1 = f.m_strDays1;
    days2 = f.m_strDays2;
  }
  std::string percent = f.m_strPercent;
  if (!percent.empty()) percent.pop_back();
  std::unique_ptr<TimetableRow> row = BuildRow(f, view.m_strAirport, days1, days2, percent);
  if (view.AttachGridRegistry()) view.m_pGridRegistry->AppendRow(TIMETABLE_GRID_KEY, std::move(row));
}
}  // namespace

bool IsWeeklyPeriod(std::string_view period) {
  return period == "WEEK";
}

void ReadTrafficPlanFields(CFile& file, TrafficPlanFields& f) {
  f.m_strDays1.clear();
  f.m_strDays2.clear();
  SkipToken(file, kHash);
  ReadToken(file, kComma, f.m_strNumber);
  SkipToken(file, kComma);
  ReadToken(file, kComma, f.m_strPercent);
  ReadToken(file, kComma, f.m_strPeriod);
  SkipToken(file, kComma);
  if (IsWeeklyPeriod(f.m_strPeriod)) {
    ReadWeeklyLayout(file, f);
  } else {
    ReadOtherLayout(file, f);
  }
}

void ShiftDayCodes(std::string& days, int shift, bool sort) {
  for (char& c : days) {
    int value = (c >= '0' && c <= '9' ? c - '0' : 0) + shift;
    if (value < 1) value = 7;
    if (value > 7) value = 1;
    c = static_cast<char>('0' + value);
  }
  if (sort) std::sort(days.begin(), days.end());
}

void ReadTrafficPlan(COrlentaView& view, CFile& file) {
  CPlatform& platform = view.Platform();
  const CProgressRun progress(platform, file.GetLength());
  TrafficPlanFields fields;
  do {
    // Most lines belong to other airports: a first reading only finds out whether this one is
    // kept, and a kept line is read again in full.
    const uint64_t start = file.GetPosition();
    if (TouchesHome(file, view.m_strAirport, fields.m_strDay)) {
      file.SeekBack(start);
      ReadTrafficPlanFields(file, fields);
      AppendPlanRow(view, fields);
    }
    platform.ProgressSetPos(file.GetPosition());
    // The length as the file object knows it now: a file that shrank ends the reading where it ends.
  } while (file.GetPosition() != file.GetLength());
}

bool COrlentaView::LoadTrafficPlan(const std::string& path) {
  CFile file;
  if (!file.OpenRead(path)) return false;
  ReadTrafficPlan(*this, file);
  file.Close();
  return true;
}
