#pragma once
// One round trip of the timetable: the record behind one grid item, its fifteen cells and the
// record handed to its validation callback.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Editor kinds of a cell.
enum : int { CELL_NONE = 0, CELL_EDIT = 1, CELL_COMBO = 2 };

// Number of columns of every row.
constexpr int TIMETABLE_COLUMNS = 15;

// The strings of a cell. Copies share them until one changes its own, so the choices of a drop-down
// (every installed type, every airline of a type) are held once for all the rows that show them.
class CellItems {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  CellItems() = default;
  CellItems(std::initializer_list<std::string> items) { Assign(std::vector<std::string>(items)); }
  explicit CellItems(std::vector<std::string> items) { Assign(std::move(items)); }
  CellItems& operator=(std::initializer_list<std::string> items) {
    Assign(std::vector<std::string>(items));
    return *this;
  }
  CellItems& operator=(std::vector<std::string> items) {
    Assign(std::move(items));
    return *this;
  }

  // The strings, read only.
  const std::vector<std::string>& Items() const { return m_pItems ? *m_pItems : Empty(); }
  operator const std::vector<std::string>&() const { return Items(); }
  size_t size() const { return Items().size(); }
  bool empty() const { return Items().empty(); }
  const std::string& operator[](size_t index) const { return Items()[index]; }
  const_iterator begin() const { return Items().begin(); }
  const_iterator end() const { return Items().end(); }
  // True when the strings are shared with another copy (not copied for this cell).
  bool SharesWith(const CellItems& other) const { return m_pItems && m_pItems == other.m_pItems; }

  // Changes of this cell's own strings (the others sharing them keep theirs).
  void clear() { m_pItems.reset(); }
  void push_back(std::string text) { Own().push_back(std::move(text)); }
  void Set(size_t index, std::string text) { Own()[index] = std::move(text); }

  bool operator==(const CellItems& other) const { return SharesWith(other) || Items() == other.Items(); }
  bool operator==(const std::vector<std::string>& other) const { return Items() == other; }

 private:
  static const std::vector<std::string>& Empty();
  void Assign(std::vector<std::string> items) {
    m_pItems = items.empty() ? nullptr : std::make_shared<std::vector<std::string>>(std::move(items));
  }
  std::vector<std::string>& Own();
  std::shared_ptr<std::vector<std::string>> m_pItems;  // null while empty
};

// The contents of one cell: one string for a text cell, the whole choice list for a drop-down.
struct GridCell {
  CellItems m_items;  // the cell's strings
  int m_nIndex = 0;   // index of the current string (0 for text cells)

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
