/*
 * Decides whether a timetable may be written, judging by the two day columns of its rows.
 * CheckRowsBeforeWriting walks the grid in order and puts the rows through the two predicates,
 * which only read cells. The first row to fail either one ends the walk with a message and false.
 */
#include "core/timetable/WriteChecks.h"

#include <algorithm>
#include <string>

#include "core/base/Cp1251.h"
#include "core/base/Texts.h"
#include "core/rows/GridRegistry.h"
#include "core/rows/TimetableRow.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"

namespace {
// A period code ("12Hr" ...) stands for a plan with a period, not for a list of days.
bool IsPeriodCode(const std::string& days) {
  // The whole text is compared, letter case included, so "12hr" is no period code.
  return std::find_if(PERIOD_CODES.begin(), PERIOD_CODES.end(),
                      [&days](const char* code) { return days == code; }) != PERIOD_CODES.end();
}
}  // namespace

bool HasMismatchedPeriods(const TimetableRow& row) {
  const std::string& out = row.GetCellText(COL_DAYS_OUT);
  const std::string& back = row.GetCellText(COL_DAYS_RET);
  // Two equal columns pass whatever they hold. "12Hr" against "135" is a mismatch; "135" against
  // "246" is not, as neither is a period.
  const bool period = out == EVERY_DAY || back == EVERY_DAY || IsPeriodCode(out) || IsPeriodCode(back);
  return period && out != back;
}

bool HasUnequalDayLists(const TimetableRow& row) {
  const std::string& out = row.GetCellText(COL_DAYS_OUT);
  const std::string& back = row.GetCellText(COL_DAYS_RET);
  // The length of a code counts no days: "12Hr" against "135" would otherwise be reported as 4
  // days to 3.
  if (IsPeriodCode(out) || IsPeriodCode(back)) return false;
  return out.size() != back.size();
}

bool CheckRowsBeforeWriting(COrlentaView& view) {
  if (!view.m_pGridRegistry) return true;
  const CGridRowList* grid = view.m_pGridRegistry->Find(TIMETABLE_GRID_KEY);
  const int count = grid ? grid->GetItemCount() : 0;
  for (int i = 0; i < count; ++i) {
    const TimetableRow* row = grid->GetRowAt(i);
    if (!row) continue;
    // A pair that fails both checks is left to the day-count message below, so exactly one message
    // is shown.
    if (!HasUnequalDayLists(*row) && HasMismatchedPeriods(*row)) {
      view.Platform().ShowMessage(Txt("Save",
                                      "Строка № %1: дни вылета (%2) и дни возврата (%3) не совпадают: период "
                                      "(1234567, 12Hr, 8Hr, 6Hr или 4Hr) должен стоять в обеих колонках. "
                                      "Исправьте их; файл не записан.")
                                      .Arg(Cp1251ToUtf8(row->m_strNumber))
                                      .Arg(Cp1251ToUtf8(row->GetCellText(COL_DAYS_OUT)))
                                      .Arg(Cp1251ToUtf8(row->GetCellText(COL_DAYS_RET))));
      return false;
    }
    if (!HasUnequalDayLists(*row)) continue;
    view.Platform().ShowMessage(
        Txt("Save",
            "Строка № %1: дни вылета (%2) и дни возврата (%3) различаются по числу дней. Исправьте их; "
            "файл не записан.")
            .Arg(Cp1251ToUtf8(row->m_strNumber))
            .Arg(Cp1251ToUtf8(row->GetCellText(COL_DAYS_OUT)))
            .Arg(Cp1251ToUtf8(row->GetCellText(COL_DAYS_RET))));
    return false;
  }
  return true;
}
