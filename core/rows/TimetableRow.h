#pragma once
// One round trip of the timetable: the record behind one grid item, its fifteen cells and the
// record handed to its validation callback.

#include <cstdint>
#include <string>
#include <vector>

// Editor kinds of a cell.
enum : int { CELL_NONE = 0, CELL_EDIT = 1, CELL_COMBO = 2 };

// Number of columns of every row.
constexpr int TIMETABLE_COLUMNS = 15;

// The contents of one cell: one string for a text cell, the whole choice list for a drop-down.
struct GridCell {
  std::vector<std::string> m_items;  // the cell's strings
  int m_nIndex = 0;                  // index of the current string (0 for text cells)

  // The shown text: the current string, or nothing when the list is empty or the index is outside.
  const std::string& GetText() const;
  // Replaces the current string, or makes the text the first one of an empty list.
  void SetText(const std::string& text);
};

// Declared below; the callback type needs only its name.
struct CellEditInfo;

// The validation callback of a row: true accepts (m_strOut is then stored).
using ValidateCellFn = bool (*)(CellEditInfo* pInfo);

// The record behind one grid item.
struct TimetableRow {
  int m_nCellType[TIMETABLE_COLUMNS] = {};  // CELL_NONE, CELL_EDIT or CELL_COMBO per column
  GridCell m_cells[TIMETABLE_COLUMNS];      // the cells' contents
  std::string m_strNumber;                  // text of column 0, set by the grid's AppendRow
  ValidateCellFn m_pfnValidate = nullptr;   // called when a cell's edit ends; may be null
  bool m_bLoaded = false;                   // read from a traffic file (not added in the grid)
  std::string m_strSourceLine;              // loaded rows: the file's line, without its line end
  int64_t m_nSourceLine = 0;                // loaded rows: its line number in the file, from 1
  std::string m_strLoadedCells;             // loaded rows: the cells right after loading, packed

  // The shown text of a column (column 0 is the row number).
  const std::string& GetCellText(int col) const;
  // Marks the row as read from the line and remembers its cells as they are now.
  void RememberSource(const std::string& line);
  // True for a loaded row whose cells (texts and choices) are those it had right after loading.
  bool IsUnedited() const;
};

// What the grid hands to the validation callback when an edit ends.
struct CellEditInfo {
  std::string m_strIn;             // the text to validate
  std::string m_strOut;            // empty on entry; the text to store when accepted
  std::string m_strReason;         // when refused: why, a sentence for the user (UTF-8), or empty
  TimetableRow* m_pRow = nullptr;  // the row being edited
  int m_nCol = 0;                  // the column being edited
};
