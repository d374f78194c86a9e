/*
 * Implements the shared cell strings, the text shown for a cell and the test for edited rows.
 * Copies of a string list share storage until one is written to. A loaded row keeps a packed
 * snapshot of its cells, which is later compared with a fresh packing.
 */
#include "core/rows/TimetableRow.h"

#include <string>

namespace {
const std::string kEmpty;

// The cells of columns 1 to 14 in one text: each shown text behind its length, and the choices of
// the drop-downs by index, so that no edit can look like another.
std::string PackCells(const TimetableRow& row) {
  std::string packed;
  for (int col = 1; col < TIMETABLE_COLUMNS; ++col) {
    const GridCell& cell = row.m_cells[col];
    const std::string& text = cell.GetText();
    // A cell showing AB at index 0 packs as 2:AB0; and an empty one as 0:0; when its index is 0.
    packed += std::to_string(text.size());
    packed += ':';
    packed += text;
    packed += std::to_string(cell.m_nIndex);
    packed += ';';
  }
  return packed;
}
}  // namespace

const std::vector<std::string>& CellItems::Empty() {
  static const std::vector<std::string> empty;
  return empty;
}

std::vector<std::string>& CellItems::Own() {
  // A sole owner writes in place; a shared list is cloned first, so other cells keep their
  // strings.
  if (!m_pItems)
    m_pItems = std::make_shared<std::vector<std::string>>();
  else if (m_pItems.use_count() > 1)
    m_pItems = std::make_shared<std::vector<std::string>>(*m_pItems);
  return *m_pItems;
}

const std::string& GridCell::GetText() const {
  if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= m_items.size()) return kEmpty;
  return m_items[static_cast<size_t>(m_nIndex)];
}

void GridCell::SetText(const std::string& text) {
  if (m_items.empty()) {
    m_items.push_back(text);
  } else if (m_nIndex >= 0 && static_cast<size_t>(m_nIndex) < m_items.size()) {
    // An index outside a filled list changes nothing.
    m_items.Set(static_cast<size_t>(m_nIndex), text);
  }
}

const std::string& TimetableRow::GetCellText(int col) const {
  if (col == 0) return m_strNumber;
  if (col < 0 || col >= TIMETABLE_COLUMNS) return kEmpty;
  return m_cells[col].GetText();
}

void TimetableRow::RememberSource(const std::string& line) {
  m_bLoaded = true;
  m_strSourceLine = line;
  // The cells must be filled before this call, since later changes count as edits.
  m_strLoadedCells = PackCells(*this);
}

bool TimetableRow::IsUnedited() const {
  // Contents are compared, so an edit that is reverted counts as unedited.
  return m_bLoaded && PackCells(*this) == m_strLoadedCells;
}
