#include "core/rows/GridRegistry.h"

void GridRegistry::Register(int key, CGridRowList* grid) {
  m_grids[key] = grid;
  // A cached look-up of the same key would otherwise keep answering with the replaced grid.
  if (key == m_nLastKey) m_pLastGrid = grid;
}

CGridRowList* GridRegistry::Find(int key) {
  if (key == m_nLastKey) return m_pLastGrid;
  const auto it = m_grids.find(key);
  if (it == m_grids.end()) return nullptr;
  m_nLastKey = key;
  m_pLastGrid = it->second;
  return it->second;
}

TimetableRow* GridRegistry::GetRow(int key, int index) {
  CGridRowList* grid = Find(key);
  return grid ? grid->GetRowAt(index) : nullptr;
}

int GridRegistry::AppendRow(int key, std::unique_ptr<TimetableRow> row) {
  CGridRowList* grid = Find(key);
  return grid ? grid->AppendRow(std::move(row)) : -1;
}
