// Feeds arbitrary bytes to the cell validation of every column, in both time modes, and checks
// that whatever is accepted is stored in its column's form. The same bytes also go through the
// time conversions as a time text, which must always give a valid hour.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "fuzz/FuzzPlatform.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsDigit(char c, char high) {
  return c >= '0' && c <= high;
}

// The stored form of an accepted day text: a period code as the writer knows it, or a day list.
void CheckDays(const std::string& out) {
  for (const char* code : PERIOD_CODES) {
    if (out == code) return;
  }
  Check(!out.empty() && out.size() <= 7);
  for (size_t i = 0; i < out.size(); ++i) {
    Check(out[i] >= '1' && out[i] <= '7');
    Check(i == 0 || out[i] >= out[i - 1]);
  }
}

// HH:MM with a valid hour and minute.
void CheckGridTime(const std::string& out) {
  Check(out.size() == 5 && out[2] == ':');
  Check(IsDigit(out[0], '2') && IsDigit(out[1], out[0] == '2' ? '3' : '9'));
  Check(IsDigit(out[3], '5') && IsDigit(out[4], '9'));
}

// A two-digit hour 00..23 at the start of a converted time.
void CheckHour(const std::string& time) {
  Check(time.size() >= 3 && time[2] == ':');
  Check(IsDigit(time[0], '2') && IsDigit(time[1], time[0] == '2' ? '3' : '9'));
}

void CheckNumber(const std::string& out, int low, int high) {
  Check(!out.empty() && out[0] != '0');
  const long long n = std::stoll(out);
  Check(n >= low && n <= high);
  Check(std::to_string(n) == out);
}

struct Fixture {
  CCancellingPlatform platform;
  COrlentaView view{platform};
  CGridRowList grid;
  GridRegistry registry;

  Fixture() {
    // The zone prompt is shown only when its answer could be kept in the zone file; Cancel
    // leaves the file as it is.
    const auto zones = FuzzScratchFolder() / "gmttime.dat";
    std::ofstream(zones, std::ios::binary | std::ios::app).flush();
    view.m_paths.gmttime = zones.string();
    const std::pair<const char*, int> airports[] = {
        {"UUDD", 3},       {"UUEE", NO_TIME_ZONE}, {"KJFK", -5}, {"ZZ30", 30},   {"ZZ40", -40},
        {"ZMAX", INT_MAX}, {"ZMIN", INT_MIN},      {"", 2},      {"\xC0\xC1", 1}};
    for (const auto& [code, offset] : airports) {
      g_AirportTable.Insert(code);
      *g_AirportTable.Find(code) = offset;
    }
    AircraftType a320;
    a320.m_variants = {{"A320 Aeroflot", "Aeroflot", 1}, {"A320 S7", "S7", 2}};
    AircraftType tu154;
    tu154.m_variants = {{"TU154 Pulkovo", "Pulkovo", 3}};
    g_AircraftCatalogue.Insert("A320", a320);
    g_AircraftCatalogue.Insert("TU154", tu154);
    registry.Register(TIMETABLE_GRID_KEY, &grid);
    view.SetFrameRegistry(&registry);
    view.m_nDefaultTraffic = 100;
    view.OnAddRow();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  if (size < 1) return 0;
  fixture.view.m_bGmtTime = (data[0] & 1) != 0;
  const int typeIndex = static_cast<int8_t>(data[0]) >> 1;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  TimetableRow& row = *fixture.grid.GetRowAt(0);

  for (int col = -1; col <= TIMETABLE_COLUMNS; ++col) {
    CellEditInfo info;
    info.m_strIn = text;
    info.m_pRow = &row;
    info.m_nCol = col;
    if (col == COL_TYPE) row.m_cells[COL_TYPE].m_nIndex = typeIndex;
    const bool accepted = ValidateCell(&info);
    switch (col) {
      case COL_DAYS_OUT:
      case COL_DAYS_RET:
        if (accepted) CheckDays(info.m_strOut);
        break;
      case COL_DEP_OUT:
      case COL_ARR_OUT:
      case COL_DEP_RET:
      case COL_ARR_RET:
        if (accepted) CheckGridTime(info.m_strOut);
        break;
      case COL_FLIGHT_OUT:
      case COL_FLIGHT_RET:
        // A number, or a number after an airline's code, in capitals.
        if (accepted && IsDigitsText(info.m_strOut)) CheckNumber(info.m_strOut, 1, 99999);
        if (accepted)
          Check(IsFlightNumberText(info.m_strOut) && info.m_strOut == ToUpperAscii(info.m_strOut));
        break;
      case COL_ALT_OUT:
      case COL_ALT_RET:
        if (accepted) CheckNumber(info.m_strOut, 10, 400);
        break;
      case COL_TYPE: {
        Check(accepted);
        const auto* type = g_AircraftCatalogue.TypeAt(typeIndex);
        if (type) Check(row.m_cells[COL_AIRLINE].m_items.size() == type->second.m_variants.size());
        if (type) Check(row.m_cells[COL_AIRLINE].m_nIndex == 0);
        break;
      }
      case COL_AIRPORT:
        if (accepted) Check(g_AirportTable.Find(info.m_strOut) != nullptr);
        break;
      case COL_TRAFFIC:
        if (accepted) CheckNumber(info.m_strOut, 1, 100);
        break;
      default:
        Check(accepted && info.m_strOut == text);
        break;
    }
  }
  row.m_cells[COL_TYPE].m_nIndex = 0;

  // The bytes as a time text and as an airport code of the conversions.
  std::string airport = text.substr(0, 4);
  std::string gmt = text;
  const DayChange toGmt = LocalToGmt(gmt, airport);
  Check(toGmt >= -1 && toGmt <= 1 && gmt.size() == 8);
  CheckHour(gmt);
  std::string local = text;
  const DayChange toLocal = GmtToLocal(local, airport);
  Check(toLocal >= -1 && toLocal <= 1 && local.size() == 5);
  CheckHour(local);
  std::string days = text.substr(0, 16);
  ShiftWeekDays(days, toGmt, true);
  for (const char c : days) Check(c >= '0' && c <= '6');
  FormatWeekTime(gmt, days, static_cast<int>(size % 9) - 1);
  return 0;
}
