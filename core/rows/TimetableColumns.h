#pragma once
// The fifteen columns of the timetable: the grid's header and the command line's CSV header both
// take their titles from here, and the grid its widths.

#include <array>

#include "core/base/Texts.h"
#include "core/rows/TimetableRow.h"

// Title (UTF-8) and width in pixels of the dialog font of one column.
struct TimetableColumn {
  const char* m_pszTitle;  // the header's text (the CSV header's as it stands; the grid translates it)
  int m_nWidth;            // the column's width before the font's scaling
};

// The columns in their order: number, outbound leg, aircraft, destination, return leg, traffic.
inline constexpr std::array<TimetableColumn, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TABLE = {{
    {TEXT_NOOP("Columns", "№"), 36},
    {TEXT_NOOP("Columns", "День"), 60},
    {TEXT_NOOP("Columns", "Вылет"), 42},
    {TEXT_NOOP("Columns", "Прилет"), 46},
    {TEXT_NOOP("Columns", "Рейс"), 42},
    {TEXT_NOOP("Columns", "Высота"), 50},
    {TEXT_NOOP("Columns", "Тип ВС"), 70},
    {TEXT_NOOP("Columns", "Авиакомпания"), 116},
    {TEXT_NOOP("Columns", "Аэропорт"), 58},
    {TEXT_NOOP("Columns", "День"), 60},
    {TEXT_NOOP("Columns", "Вылет"), 42},
    {TEXT_NOOP("Columns", "Прилет"), 46},
    {TEXT_NOOP("Columns", "Рейс"), 42},
    {TEXT_NOOP("Columns", "Высота"), 50},
    {TEXT_NOOP("Columns", "Траф %"), 46},
}};
