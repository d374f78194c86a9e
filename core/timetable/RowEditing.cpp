#include "core/timetable/RowEditing.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/base/Cp1251.h"
#include "core/base/NativePath.h"
#include "core/base/TextUtil.h"
#include "core/base/Texts.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {

// Defaults of a new row's text cells (the airport a new row flies to, and so on).
constexpr const char* DEFAULT_TIME = "00:00";
constexpr const char* DEFAULT_FLIGHT = "3831";
constexpr const char* DEFAULT_ALTITUDE = "310";
constexpr const char* DEFAULT_AIRPORT = "UUDD";

bool InRange(unsigned char c, char low, char high) {
  return c >= static_cast<unsigned char>(low) && c <= static_cast<unsigned char>(high);
}

// A day column takes a repeat period in any letter case, or a day list of 1 to 7 digits 1..7
// that never goes down. A period is kept in the form the writer recognises.
bool ValidateDays(CellEditInfo& info) {
  for (const char* code : PERIOD_CODES) {
    if (EqualsNoCase(info.m_strIn, code)) {
      info.m_strOut = code;
      return true;
    }
  }
  const std::string& in = info.m_strIn;
  if (in.size() > 7 || in.empty() || !InRange(static_cast<unsigned char>(in[0]), '1', '7')) return false;
  for (size_t i = 1; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c < static_cast<unsigned char>(in[i - 1]) || c > static_cast<unsigned char>('7')) return false;
  }
  return true;
}

// A time column takes HH:MM or HHMM (anything after the minutes is ignored) and stores HH:MM.
bool ValidateTime(CellEditInfo& info) {
  const std::optional<DayMinute> time = ParseTypedTime(info.m_strIn);
  if (!time) return false;
  info.m_strOut = FormatGridTime(*time);
  return true;
}

// A number column stores the number read, whatever the range test says.
bool ValidateNumber(CellEditInfo& info, int low, int high) {
  const int n = AtoI(info.m_strIn);
  info.m_strOut = IntToText(n);
  return n >= low && n <= high;
}

// A flight number: digits alone are stored as the number read (leading zeros dropped); with an
// airline's code in front, as typed in capitals.
bool ValidateFlight(CellEditInfo& info) {
  const std::optional<std::string> coded = AirlineFlightText(info.m_strIn);
  if (!coded) return ValidateNumber(info, 1, 99999);
  info.m_strOut = *coded;
  return true;
}

// Choosing a type resets the airline list to that type's variants, the first one chosen.
bool RefillAirlines(CellEditInfo& info) {
  if (!g_pTimetableView || !g_pTimetableView->m_pGridRegistry || g_AircraftCatalogue.TypeCount() == 0 ||
      !info.m_pRow)
    return true;
  const auto* type = g_AircraftCatalogue.TypeAt(info.m_pRow->m_cells[COL_TYPE].m_nIndex);
  if (!type) return true;
  GridCell& airlines = info.m_pRow->m_cells[COL_AIRLINE];
  airlines.m_items = g_AircraftCatalogue.AirlineChoices(info.m_pRow->m_cells[COL_TYPE].m_nIndex);
  if (!airlines.m_items.empty()) airlines.m_nIndex = 0;
  return true;
}

// The destination must be a known airport; its time zone is asked for once it is accepted.
bool ValidateAirport(CellEditInfo& info) {
  MakeUpperAscii(info.m_strIn);
  if (!g_AirportTable.Find(info.m_strIn)) return false;
  if (g_pTimetableView) g_pTimetableView->EnsureTimeZone(info.m_strIn);
  MakeUpperAscii(info.m_strOut);
  return true;
}

}  // namespace

bool IsDigitsText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsFlightNumberText(std::string_view text) {
  const auto number = [](std::string_view digits) {
    if (!IsDigitsText(digits) || digits.size() > 9) return false;
    const int n = AtoI(digits);
    return n >= 1 && n <= 99999;
  };
  if (number(text)) return true;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto alnum = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
  for (const size_t code : {size_t{2}, size_t{3}}) {
    if (text.size() <= code) continue;
    const std::string_view designator = text.substr(0, code);
    if (std::all_of(designator.begin(), designator.end(), alnum) &&
        std::any_of(designator.begin(), designator.end(), letter) && number(text.substr(code)))
      return true;
  }
  return false;
}

std::optional<std::string> AirlineFlightText(std::string_view text) {
  if (IsDigitsText(text) || !IsFlightNumberText(text)) return std::nullopt;
  return ToUpperAscii(text);
}

std::unique_ptr<TimetableRow> CreateTimetableRow() {
  auto row = std::make_unique<TimetableRow>();
  for (int col = 1; col < TIMETABLE_COLUMNS; ++col) row->m_nCellType[col] = CELL_EDIT;
  row->m_nCellType[COL_NUMBER] = CELL_NONE;
  row->m_nCellType[COL_TYPE] = CELL_COMBO;
  row->m_nCellType[COL_AIRLINE] = CELL_COMBO;
  row->m_pfnValidate = ValidateCell;
  return row;
}

void FillAircraftChoices(TimetableRow& row) {
  GridCell& types = row.m_cells[COL_TYPE];
  types.m_items = g_AircraftCatalogue.TypeChoices();
  GridCell& airlines = row.m_cells[COL_AIRLINE];
  airlines.m_items = g_AircraftCatalogue.AirlineChoices(types.m_nIndex);
}

std::string CellRefusalReason(int col, const std::string& text) {
  if (text.empty())
    return Txt("CellRefusal",
               "Пустое значение не принимается: ячейка хранит прежнее, пока вы его не исправите или не "
               "отмените (Esc)");
  std::string periods;
  for (const char* code : PERIOD_CODES) periods += std::string(periods.empty() ? "" : ", ") + code;
  switch (col) {
    case COL_DAYS_OUT:
    case COL_DAYS_RET:
      return Txt("CellRefusal",
                 "Дни: цифры от 1 до 7 по возрастанию (1 — понедельник), например 135; или 1234567 — "
                 "каждый день; или период: %1")
          .Arg(periods);
    case COL_DEP_OUT:
    case COL_ARR_OUT:
    case COL_DEP_RET:
    case COL_ARR_RET:
      return Txt("CellRefusal", "Время: ЧЧ:ММ или ЧЧММ, от 00:00 до 23:59");
    case COL_FLIGHT_OUT:
    case COL_FLIGHT_RET:
      return Txt("CellRefusal",
                 "Номер рейса: число от 1 до 99999, можно с кодом авиакомпании впереди (SU1101, U6263)");
    case COL_ALT_OUT:
    case COL_ALT_RET:
      return Txt("CellRefusal", "Высота: число от 10 до 400");
    case COL_TRAFFIC:
      return Txt("CellRefusal", "Траф %: число от 1 до 100");
    case COL_AIRPORT:
      if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Txt("CellRefusal",
                   "Код аэропорта пишется латинскими буквами (ICAO, например UUEE); возможно, включена "
                   "русская раскладка клавиатуры");
      return Txt("CellRefusal", "Аэропорта %1 нет в списке аэропортов (%2)")
          .Arg(Cp1251ToUtf8(ToUpperAscii(text)))
          .Arg(g_pTimetableView ? PathText(g_pTimetableView->m_paths.airports) : std::string("airports.txt"));
    default:
      return Txt("CellRefusal", "Значение не принимается");
  }
}

namespace {
bool ValidateCellText(CellEditInfo& info) {
  switch (info.m_nCol) {
    case COL_DAYS_OUT:
    case COL_DAYS_RET:
      return ValidateDays(info);
    case COL_DEP_OUT:
    case COL_ARR_OUT:
    case COL_DEP_RET:
    case COL_ARR_RET:
      return ValidateTime(info);
    case COL_FLIGHT_OUT:
    case COL_FLIGHT_RET:
      return ValidateFlight(info);
    case COL_ALT_OUT:
    case COL_ALT_RET:
      return ValidateNumber(info, 10, 400);
    case COL_TYPE:
      return RefillAirlines(info);
    case COL_AIRLINE:
      return true;
    case COL_AIRPORT:
      return ValidateAirport(info);
    case COL_TRAFFIC:
      // Stored as the number read: the writer puts "%" and a comma after this text, so anything
      // typed behind the number ("50%", "50,x") would break the plan line.
      return ValidateNumber(info, 1, 100);
    default:
      return true;
  }
}
}  // namespace

bool ValidateCell(CellEditInfo* pInfo) {
  if (!pInfo) return false;
  CellEditInfo& info = *pInfo;
  info.m_strOut = info.m_strIn;
  if (ValidateCellText(info)) return true;
  info.m_strReason = CellRefusalReason(info.m_nCol, info.m_strIn);
  return false;
}

void COrlentaView::OnAddRow() {
  AttachGridRegistry();
  auto row = CreateTimetableRow();
  const auto set = [&row](int col, const std::string& text) { row->m_cells[col].m_items = {text}; };
  set(COL_DAYS_OUT, EVERY_DAY);
  set(COL_DEP_OUT, DEFAULT_TIME);
  set(COL_ARR_OUT, DEFAULT_TIME);
  set(COL_FLIGHT_OUT, DEFAULT_FLIGHT);
  set(COL_ALT_OUT, DEFAULT_ALTITUDE);
  set(COL_AIRPORT, DEFAULT_AIRPORT);
  set(COL_DAYS_RET, EVERY_DAY);
  set(COL_DEP_RET, DEFAULT_TIME);
  set(COL_ARR_RET, DEFAULT_TIME);
  set(COL_FLIGHT_RET, DEFAULT_FLIGHT);
  set(COL_ALT_RET, DEFAULT_ALTITUDE);
  set(COL_TRAFFIC, IntToText(m_nDefaultTraffic));
  // Both indexes stay 0: the first type and its first airline are chosen.
  FillAircraftChoices(*row);
  if (m_pGridRegistry && m_pGridRegistry->AppendRow(TIMETABLE_GRID_KEY, std::move(row)) >= 0)
    SetModified(true);
}

void COrlentaView::OnDeleteRow() {
  if (!m_pGridRegistry) return;
  // The row list has the window close an open editor (committing it) before the row goes.
  CGridRowList* grid = m_pGridRegistry->Find(TIMETABLE_GRID_KEY);
  if (grid && grid->DeleteCurrentRow()) SetModified(true);
}
