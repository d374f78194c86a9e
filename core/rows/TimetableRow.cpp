#include "core/rows/TimetableRow.h"

namespace {
const std::string kEmpty;
}

const std::string& GridCell::GetText() const {
  if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= m_items.size()) return kEmpty;
  return m_items[static_cast<size_t>(m_nIndex)];
}

void GridCell::SetText(const std::string& text) {
  if (m_items.empty()) {
    m_items.push_back(text);
  } else if (m_nIndex >= 0 && static_cast<size_t>(m_nIndex) < m_items.size()) {
    m_items[static_cast<size_t>(m_nIndex)] = text;
  }
}

const std::string& TimetableRow::GetCellText(int col) const {
  if (col == 0) return m_strNumber;
  if (col < 0 || col >= TIMETABLE_COLUMNS) return kEmpty;
  return m_cells[col].GetText();
}
