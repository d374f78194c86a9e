#pragma once
// Building new rows and checking every edit of a cell.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/rows/TimetableRow.h"

// A row with the editor kinds of every timetable row and ValidateCell as its callback; no texts.
std::unique_ptr<TimetableRow> CreateTimetableRow();

// Fills the choice list of column 6 with every catalogue type and column 7 with the variants of
// the type chosen in column 6 (indexes as they are).
void FillAircraftChoices(TimetableRow& row);

// The validation callback of every row: true accepts, m_strOut then holds the text to store.
bool ValidateCell(CellEditInfo* pInfo);
// Why ValidateCell refuses the text (cell bytes) in the column, as a sentence for the user
// (UTF-8): what the column takes.
std::string CellRefusalReason(int col, const std::string& text);

// One or more ASCII digits and nothing else.
bool IsDigitsText(std::string_view text);
// A flight number as the editor takes it: 1 to 99999, alone or after an airline's code of two or
// three letters and digits with at least one letter ("835", "SU1101", "U6263"), in any letter case.
bool IsFlightNumberText(std::string_view text);
// A flight number with an airline's code in front, as it is stored (in capitals); none for a plain
// number (stored by the number rules of each editor) or for what is no flight number.
std::optional<std::string> AirlineFlightText(std::string_view text);
