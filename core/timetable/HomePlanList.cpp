/*
 * Holds each plan's current values beside the plan as loaded, and finds changes by comparing the
 * two, so an edit that is undone by hand no longer counts. User edits call the hook, while Clear,
 * Add and Saved raise the generation. Saved belongs after the file is written, because it makes
 * the current values the new source.
 */
#include "core/timetable/HomePlanList.h"

bool HomePlanEntry::IsChanged() const {
  // A plan that was added and then deleted was never in the file, so it needs no save.
  if (!m_source) return !m_bDeleted;
  return m_bDeleted || !(m_values == ValuesOfPlan(*m_source));
}

std::string HomePlanEntry::SavedLine() const {
  return m_source ? EditPlanLine(*m_source, m_values) : FormatNewPlanLine(m_values);
}

void CHomePlanList::Clear() {
  m_entries.clear();
  ++m_nGeneration;
}

void CHomePlanList::Add(HomePlan plan) {
  HomePlanEntry entry;
  // The values must be read before the plan is moved away on the next line.
  entry.m_values = ValuesOfPlan(plan);
  entry.m_source = std::move(plan);
  m_entries.push_back(std::move(entry));
  ++m_nGeneration;
}

size_t CHomePlanList::AddNew(PlanValues values) {
  // A copy can bring leg origins from another plan; this entry has no source, so they are reset.
  for (PlanLegValues& leg : values.m_legs) leg.m_nFrom = -1;
  HomePlanEntry entry;
  entry.m_values = std::move(values);
  m_entries.push_back(std::move(entry));
  Changed();
  return m_entries.size() - 1;
}

void CHomePlanList::SetValues(size_t index, PlanValues values) {
  if (index >= m_entries.size()) return;
  m_entries[index].m_values = std::move(values);
  Changed();
}

void CHomePlanList::SetDeleted(size_t index, bool deleted) {
  if (index >= m_entries.size()) return;
  m_entries[index].m_bDeleted = deleted;
  Changed();
}

void CHomePlanList::Saved() {
  std::vector<HomePlanEntry> kept;
  for (HomePlanEntry& entry : m_entries) {
    if (entry.m_bDeleted) continue;
    if (entry.IsChanged()) {
      const int64_t line = entry.m_source ? entry.m_source->m_nLine : 0;
      std::optional<HomePlan> saved = PlanOfLine(entry.SavedLine(), line);
      if (saved) {
        // PlanOfLine does not set the hidden reason, so it is carried over from the old source.
        saved->m_hidden = entry.m_source ? entry.m_source->m_hidden : std::nullopt;
        entry.m_values = ValuesOfPlan(*saved);
        entry.m_source = std::move(saved);
      }
    }
    kept.push_back(std::move(entry));
  }
  m_entries = std::move(kept);
  ++m_nGeneration;
}

bool CHomePlanList::AnyChanged() const {
  for (const HomePlanEntry& entry : m_entries) {
    if (entry.IsChanged()) return true;
  }
  return false;
}

// The pointers lead into m_entries, so use them before the list is next changed.
std::vector<const PlanValues*> CHomePlanList::LivePlans() const {
  std::vector<const PlanValues*> live;
  for (const HomePlanEntry& entry : m_entries) {
    if (!entry.m_bDeleted) live.push_back(&entry.m_values);
  }
  return live;
}
