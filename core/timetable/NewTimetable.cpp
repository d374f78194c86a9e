// Beginning a timetable: the New and Load commands and the flow they share, which asks for the
// AIRCRAFT folder and the airport settings, rewrites the legend, makes sure the home airport has a
// time zone, empties the grid and has the aircraft catalogue built.

#include <cerrno>
#include <string>

#include "core/base/Cp1251.h"
#include "core/base/FileAccess.h"
#include "core/base/FileError.h"
#include "core/base/Texts.h"
#include "core/platform/Platform.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/HomePlanList.h"
#include "core/view/OrlentaView.h"

namespace {
// The legend's traffic sentence for the percent (the two tabs keep the original's spacing).
std::string TrafficLegendText(uint32_t percent) {
  return "AI flight will only appear if \t\tthe traffic percent control is " + std::to_string(percent) +
         "% or greater";
}
}  // namespace

bool COrlentaView::BeginNewTimetable() {
  // 1. Without the AIRCRAFT folder no catalogue can be built; the folder picked here stays for
  // this run only (Change directory is what stores it).
  if (m_paths.fullpath.empty() && !ChooseAircraftFolder(m_paths.fullpath)) {
    m_platform.ShowMessage(Txt("NewTimetable", "Не выбран путь к папке AIRCRAFT"));
    return false;
  }

  // 2. The dialog opens with what it last confirmed in this run (its fixed defaults the first
  // time), so that Enter begins the same airport again.
  EnterDialogValues values = m_lastEnterValues;
  if (!m_platform.RunEnterDialog(values)) return false;
  m_lastEnterValues = values;
  // A zone prompt cancelled for an airport is not asked again until the next timetable begins.
  m_zonePromptsCancelled.clear();

  // 3. to 5. The settings go to the view and the legend, in the legend's order 1007, 1009, 1006.
  m_nDefaultTraffic = values.m_nPercent;
  m_platform.SetFormText(IDC_LEGEND_TRAFFIC, TrafficLegendText(m_nDefaultTraffic));
  m_strAirport = values.m_strCode;
  m_platform.SetFormText(IDC_LEGEND_AIRPORT, Txt("Legend", "Аэропорт %1").Arg(Cp1251ToUtf8(m_strAirport)));
  m_bGmtTime = values.m_bGmtMode;
  if (m_bGmtTime) {
    m_platform.SetFormText(IDC_LEGEND_TIME, Txt("Legend", "ВРЕМЯ ПО ГРИНВИЧУ"));
  } else {
    m_platform.SetFormText(IDC_LEGEND_TIME, Txt("Legend", "ВРЕМЯ МЕСТНОЕ"));
    EnsureTimeZone(m_strAirport);
  }

  // 6. A grid the view has never reached has never held a row.
  EmptyTimetableGrid();

  // 7. Does nothing while the catalogue stands for the current folder.
  RebuildAircraftCatalogue();
  return true;
}

void COrlentaView::OnNewTimetable() {
  if (!QuerySaveChanges()) return;
  if (!BeginNewTimetable()) return;
  SetEditingEnabled(g_AircraftCatalogue.TypeCount() > 0);
  SetModified(false);
}

void COrlentaView::EmptyTimetableGrid() {
  if (m_pPlans) m_pPlans->Clear();
  ForgetLoadedFile();
  if (!m_pGridRegistry) return;
  if (CGridRowList* grid = m_pGridRegistry->Find(TIMETABLE_GRID_KEY)) {
    grid->FreeAllRows();
    grid->DeleteAllItems();
  }
}

void COrlentaView::ReloadTimetable(const std::string& path) {
  EmptyTimetableGrid();
  try {
    errno = 0;
    if (!LoadTrafficPlan(path)) throw CFileError(FileOp::Open, path, OpenFailureReason(path));
  } catch (const CFileError&) {
    EmptyTimetableGrid();
    SetModified(false);
    throw;
  }
  SetModified(false);
}

void COrlentaView::OnLoadTimetable() {
  LoadTimetable(std::nullopt);
}

void COrlentaView::LoadTimetable(std::optional<std::string> chosen) {
  if (!QuerySaveChanges()) return;
  std::string path;
  if (chosen)
    path = *chosen;
  else if (!m_platform.ChooseOpenFile(m_paths.flightplan, path))
    return;
  if (!BeginNewTimetable()) return;
  // Rows without an aircraft type cannot be shown, so an empty catalogue loads nothing.
  if (g_AircraftCatalogue.TypeCount() > 0) {
    SetEditingEnabled(true);
    try {
      // The file dialog takes any name, and a mistyped one (or one typed next to the name the
      // dialog shows) names no file: without a word, the empty grid would look like a file without
      // plans.
      errno = 0;
      if (!LoadTrafficPlan(path)) throw CFileError(FileOp::Open, path, OpenFailureReason(path));
    } catch (const CFileError&) {
      // Half a timetable looks whole, and saving it over its file would drop the plans that were
      // never read: the grid goes back to empty before the error is reported.
      EmptyTimetableGrid();
      SetModified(false);
      throw;
    }
  } else {
    SetEditingEnabled(false);
  }
  // The grid now holds just what the file holds.
  SetModified(false);
}
