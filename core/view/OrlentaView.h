#pragma once
// The main view's state and its command handlers: the one object that owns the work of a run.
// The window program's frame and the command line both drive it; it talks to the user only
// through the platform.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/base/FileAccess.h"
#include "core/base/Texts.h"
#include "core/platform/Platform.h"

class GridRegistry;
class CFile;
class CHomePlanList;

// The six data paths of timetable.ini.
struct DataPaths {
  std::string fullpath;                        // the simulator's AIRCRAFT folder
  std::string aircfg = "aircraft.cfg";         // configuration file name in each aircraft folder
  std::string airports = "airports.txt";       // airport list
  std::string aircraft = "aircraft.txt";       // aircraft list
  std::string flightplan = "flightplans.txt";  // traffic flight-plan file
  std::string gmttime = "gmttime.dat";         // per-airport GMT offsets
};

// Command ids of the menu, the toolbar and the keys.
enum : int {
  ID_NEW_TIMETABLE = 32773,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_APPEND_TIMETABLE = 32787,
  ID_CHANGE_DIRECTORY = 32778,
  ID_DECOMPILE = 32782,
  ID_COMPILE = 32783,
  ID_ADD_ROW = 32777,
  ID_DELETE_ROW = 32776,
  ID_HELP_WHY = 33140,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
};

// Legend items whose texts a new timetable rewrites.
enum : int { IDC_LEGEND_TIME = 1006, IDC_LEGEND_TRAFFIC = 1007, IDC_LEGEND_AIRPORT = 1009 };

// The titles of the save dialogs, the commands' names (translated where they are shown).
inline constexpr const char* SAVE_TITLE = TEXT_NOOP("FileDialogs", "Сохранить расписание");
inline constexpr const char* SAVE_AS_TITLE = TEXT_NOOP("FileDialogs", "Сохранить расписание как");
inline constexpr const char* APPEND_TITLE = TEXT_NOOP("FileDialogs", "Добавить расписание к...");

// The main view.
class COrlentaView {
 public:
  // Sets the initial values and points g_pTimetableView at this view.
  explicit COrlentaView(CPlatform& platform);
  // Clears g_pTimetableView.
  ~COrlentaView();
  COrlentaView(const COrlentaView&) = delete;
  COrlentaView& operator=(const COrlentaView&) = delete;

  // The start-up sequence of the view's creation: settings, then the reference data. False means
  // the program must end; m_strStartupError then names the file and the reason.
  bool OnCreate();

  // --- settings file and data paths
  // Reads the settings file; false when it is missing, unreadable or not terminated by "[end]".
  bool ReadSettings(const std::string& path);
  // Rewrites the settings file with the current paths.
  void WriteSettings();
  // Asks for the AIRCRAFT folder; true and path set when one was picked.
  bool ChooseAircraftFolder(std::string& path);
  // Change directory: pick the AIRCRAFT folder, then rewrite the settings file.
  void OnChangeDirectory();

  // --- reference data
  // Loads airports, time zones and the aircraft list, offering the decompiler when the airport
  // list is missing.
  bool LoadReferenceData();
  // Reads gmttime.dat into the airport table's offsets.
  bool LoadTimeZones();
  // Asks for and stores the time zone of an airport that has none (local-time mode only).
  void EnsureTimeZone(const std::string& code);
  // Reads aircraft.txt into the aircraft list.
  bool LoadAircraftList();
  // Numbers the catalogue's new aircraft and appends them to aircraft.txt.
  bool AppendNewAircraft();
  // Builds the aircraft catalogue from the AIRCRAFT folder unless it is already built.
  void RebuildAircraftCatalogue();

  // --- the timetable
  // New timetable.
  void OnNewTimetable();
  // Load timetable.
  void OnLoadTimetable();
  // Load timetable of the file given (a recent file), or of the one the file dialog gives.
  void LoadTimetable(std::optional<std::string> path);
  // The flow that begins a timetable: folder, settings dialog, legend, zone, grid, catalogue.
  bool BeginNewTimetable();
  // Removes every row of the timetable's grid (when the view has reached one).
  void EmptyTimetableGrid();
  // Reads the plans of the home airport from a traffic file into the grid, and remembers the file
  // as it was read (LoadedFile).
  bool LoadTrafficPlan(const std::string& path);
  // Empties the grid and reads the file again (the timetable then holds just what the file holds).
  void ReloadTimetable(const std::string& path);
  // The file the timetable was last read from or saved to, and its fingerprint then (empty path:
  // none since the last New).
  const std::string& LoadedPath() const { return m_strLoadedPath; }
  const FileFingerprint& LoadedFile() const { return m_loadedFile; }
  // The timetable stands for no file read any more (a New timetable): a Save asks nothing.
  void ForgetLoadedFile() {
    m_strLoadedPath.clear();
    m_loadedFile = {};
  }
  // Save timetable as: the save dialog (titled as the command that opens it) proposing
  // SaveProposal, a question before the home airport's lines of another existing file are
  // replaced, the write; true when the timetable was saved.
  bool SaveWithDialog(const char* title = SAVE_AS_TITLE);
  // Save timetable: straight into the file the timetable was loaded from or last saved to, and
  // through the save dialog while it has none; true when the timetable was saved.
  bool SaveTimetable();
  // The file a Save proposes: the one the timetable was loaded from or last saved to, else the
  // settings' flightplan file.
  std::string SaveProposal() const;
  // Save timetable.
  void OnSaveTimetable();
  // Save timetable as.
  void OnSaveTimetableAs();
  // Append timetable to another file.
  void OnAppendTimetable();
  // Writes the timetable into the file (replacing the home airport's lines, or appending). When
  // the file is the one the timetable was read from and another program has changed it since, a
  // Save asks first: Yes reads it again (and writes nothing), No writes over it, Cancel writes
  // nothing; the answer false means nothing was written.
  bool WriteTrafficPlan(const std::string& path, bool append);
  // Add row.
  void OnAddRow();
  // Delete row.
  void OnDeleteRow();
  // Decompile BGL.
  void RunDecompiler();
  // Compile BGL.
  void RunCompiler();
  // Help ("Зачем это нужно?").
  void OnHelp();

  // --- changes since the last Load, Save or New
  // True while the timetable holds changes that no Save has written.
  bool IsModified() const { return m_bModified; }
  // Marks the timetable changed or saved; the window hears of every change of the mark.
  void SetModified(bool modified);
  // Called whenever the mark changes (the window shows it in its title).
  void SetModifiedHook(std::function<void()> hook) { m_fnModifiedChanged = std::move(hook); }
  // Before the work is dropped: with unsaved changes asks "Сохранить изменения?"; Yes saves (a
  // cancelled or failed Save answers false), No drops them. False means: keep the timetable.
  bool QuerySaveChanges();

  // True when the command is enabled now.
  bool IsCommandEnabled(int id) const;
  // Sets the enable flags of add row and delete row together.
  void SetEditingEnabled(bool enabled);

  // The frame's registry, set by the frame once it exists; taken into m_pGridRegistry the first
  // time a row is added or a file is loaded.
  void SetFrameRegistry(GridRegistry* registry) { m_pFrameRegistry = registry; }
  // Takes the frame's registry into m_pGridRegistry if it is not yet set; false when there is none.
  bool AttachGridRegistry();
  // The plans the grid cannot hold, kept by the frame (or the command line's session) beside the
  // grid; without one a Load leaves them in the file unseen, as they always stay there unedited.
  void SetPlanList(CHomePlanList* plans) { m_pPlans = plans; }
  CHomePlanList* PlanList() const { return m_pPlans; }
  // The platform every user-facing call goes through.
  CPlatform& Platform() { return m_platform; }

  DataPaths m_paths;                                // the six data paths
  std::string m_strSettingsPath = "timetable.ini";  // the settings file, never changed
  std::string m_strAirport;                         // the home airport, upper case
  bool m_bGmtTime = false;                          // true: grid times are GMT
  uint32_t m_nDefaultTraffic = 0;                   // traffic percent of a new row
  bool m_bCanAddRow = false;                        // enable state of add row
  bool m_bCanDeleteRow = false;                     // enable state of delete row
  bool m_bCatalogueBuilt = false;                   // the catalogue stands for fullpath
  GridRegistry* m_pGridRegistry = nullptr;          // the frame's registry once reached
  std::string m_strStartupError;                    // why start-up failed (file and reason)
  int m_nNextAircraftNumber = 0;                    // last number handed to a new aircraft
  std::map<std::string, int> m_appendedAircraft;    // titles appended to aircraft.txt this run
  bool m_bNumberingOptional = false;                // a run that only reads: new aircraft that
                                                    // cannot be numbered are warned of, no error
  EnterDialogValues m_lastEnterValues;              // what the settings dialog last confirmed
  std::set<std::string> m_zonePromptsCancelled;     // airports whose zone prompt was cancelled
                                                    // since the last New or Load

 private:
  CPlatform& m_platform;
  GridRegistry* m_pFrameRegistry = nullptr;
  std::string m_strLoadedPath;   // see LoadedPath
  FileFingerprint m_loadedFile;  // see LoadedFile
  CHomePlanList* m_pPlans = nullptr;
  bool m_bModified = false;                   // changes not yet saved
  std::function<void()> m_fnModifiedChanged;  // the window's hook for the mark
};

// The one view of the run.
extern COrlentaView* g_pTimetableView;
