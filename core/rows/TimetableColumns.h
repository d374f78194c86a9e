#pragma once
// The fifteen columns of the timetable: the grid's header and the command line's CSV header both
// take their titles from here, and the grid its widths.

#include <array>

#include "core/rows/TimetableRow.h"

// Title (UTF-8) and width in pixels of the dialog font of one column.
struct TimetableColumn {
  const char* m_pszTitle;  // the header's text
  int m_nWidth;            // the column's width before the font's scaling
};

// The columns in their order: number, outbound leg, aircraft, destination, return leg, traffic.
inline constexpr std::array<TimetableColumn, TIMETABLE_COLUMNS> TIMETABLE_COLUMN_TABLE = {{
    {"№", 36},
    {"День", 60},
    {"Вылет", 42},
    {"Прилет", 46},
    {"Рейс", 42},
    {"Высота", 50},
    {"Тип ВС", 70},
    {"Авиакомпания", 116},
    {"Аэропорт", 58},
    {"День", 60},
    {"Вылет", 42},
    {"Прилет", 46},
    {"Рейс", 42},
    {"Высота", 50},
    {"Траф %", 46},
}};
