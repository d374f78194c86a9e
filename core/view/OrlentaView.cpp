/*
 * Holds the view reachable through a global pointer while it lives, starts it from the settings
 * and then the reference data, and keeps the state of the row commands, the grid registry and
 * unsaved changes.
 */
#include "core/view/OrlentaView.h"

#include "core/base/NativePath.h"
#include "core/base/Texts.h"

COrlentaView* g_pTimetableView = nullptr;

COrlentaView::COrlentaView(CPlatform& platform) : m_platform(platform) {
  g_pTimetableView = this;
}

COrlentaView::~COrlentaView() {
  // A view created later may have taken the pointer over, and must keep it.
  if (g_pTimetableView == this) g_pTimetableView = nullptr;
}

bool COrlentaView::OnCreate() {
  m_strStartupError.clear();
  if (!ReadSettings(m_strSettingsPath)) {
    // A reason left by ReadSettings is more exact, so it is not overwritten.
    if (m_strStartupError.empty())
      m_strStartupError = Txt("Startup", "%1: не удается прочитать").Arg(PathText(m_strSettingsPath));
    return false;
  }
  return LoadReferenceData();
}

bool COrlentaView::IsCommandEnabled(int id) const {
  switch (id) {
    case ID_ADD_ROW:
      return m_bCanAddRow;
    case ID_DELETE_ROW:
      return m_bCanDeleteRow;
    default:
      return true;
  }
}

void COrlentaView::SetEditingEnabled(bool enabled) {
  m_bCanAddRow = enabled;
  m_bCanDeleteRow = enabled;
}

bool COrlentaView::AttachGridRegistry() {
  if (!m_pGridRegistry) m_pGridRegistry = m_pFrameRegistry;
  return m_pGridRegistry != nullptr;
}

void COrlentaView::SetModified(bool modified) {
  if (m_bModified == modified) return;
  // Stored before the hook runs, so a hook calling IsModified sees the new mark.
  m_bModified = modified;
  if (m_fnModifiedChanged) m_fnModifiedChanged();
}
