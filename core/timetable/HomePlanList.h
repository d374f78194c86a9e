#pragma once
// The plans of the home airport that the grid cannot hold (tours, weekly plans that differ by day,
// plans of aircraft not installed), as a Load found them and as the user has edited them since:
// each with its line as loaded and its values now. A Save writes an edited plan over its own line
// with the minimal edit, leaves a deleted one out and adds the new ones after the rows.

#include <functional>
#include <string>
#include <vector>

#include "core/timetable/HomePlans.h"
#include "core/timetable/PlanEdit.h"

// One plan of the list.
struct HomePlanEntry {
  std::optional<HomePlan> m_source;  // the plan as loaded; none for a plan added since
  PlanValues m_values;               // its values now
  bool m_bDeleted = false;           // deleted since the Load

  // True when a Save must change the file for it.
  bool IsChanged() const;
  // The line it is saved as (without its line end): its source line edited, or a new line.
  std::string SavedLine() const;
};

// The list of the view's timetable.
class CHomePlanList {
 public:
  // Forgets every plan (a new timetable; no change of the user's).
  void Clear();
  // Takes the plans a Load found that are no rows.
  void Add(HomePlan plan);
  // Adds a plan of the values (a new plan or a copy); returns its index.
  size_t AddNew(PlanValues values);
  // The number of plans, deleted ones included (they keep their place until the next Load).
  size_t Size() const { return m_entries.size(); }
  const HomePlanEntry& At(size_t index) const { return m_entries[index]; }
  // Gives a plan new values.
  void SetValues(size_t index, PlanValues values);
  // Deletes a plan or brings a deleted one back.
  void SetDeleted(size_t index, bool deleted);
  // After a Save: every plan as the file now holds it (the deleted ones gone).
  void Saved();
  // True when any plan must be saved otherwise than it was loaded.
  bool AnyChanged() const;
  // The values of the plans that are not deleted.
  std::vector<const PlanValues*> LivePlans() const;
  // Called after every change the user makes (the window redraws and marks the timetable changed).
  void SetChangedHook(std::function<void()> hook) { m_fnChanged = std::move(hook); }
  // Counts the changes of the list that are not the user's (a Load, a New, a Save), so that a
  // window can tell when to read the whole list again.
  unsigned Generation() const { return m_nGeneration; }

 private:
  void Changed() {
    if (m_fnChanged) m_fnChanged();
  }
  std::vector<HomePlanEntry> m_entries;
  std::function<void()> m_fnChanged;
  unsigned m_nGeneration = 0;
};
