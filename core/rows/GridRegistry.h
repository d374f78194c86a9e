#pragma once
// The registry through which the engine and the commands reach the grid.

#include <map>
#include <memory>

#include "core/rows/GridRowList.h"

// Key of the timetable grid.
constexpr int TIMETABLE_GRID_KEY = 505;

// Map from a key to a grid, with a one-entry cache of the last look-up.
class GridRegistry {
 public:
  // Enters the grid under the key, replacing an earlier entry; a cached look-up of that key follows.
  void Register(int key, CGridRowList* grid);
  // The grid under the key, or null.
  CGridRowList* Find(int key);
  // The record of item index of the grid under the key, or null.
  TimetableRow* GetRow(int key, int index);
  // Appends the row to the grid under the key; its index, or -1 (the row is then dropped) when
  // there is no such grid.
  int AppendRow(int key, std::unique_ptr<TimetableRow> row);

 private:
  std::map<int, CGridRowList*> m_grids;  // the registered grids by key
  int m_nLastKey = 0;                    // key of the last successful look-up (0 at first)
  CGridRowList* m_pLastGrid = nullptr;   // grid of the last successful look-up (none at first)
};
