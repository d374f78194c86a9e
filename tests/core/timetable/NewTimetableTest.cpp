/*
 * Drives the view's New and Load commands through a scripted platform that hands out dialog
 * answers from queues and records each call in order. New makes sure of the aircraft folder, shows
 * the settings dialog, writes the legend, asks for a missing time zone, builds the catalogue and
 * then allows or forbids editing; Load puts a file dialog first and reads the plans last. Answers
 * must be queued before the command that uses them, and an empty queue acts as Cancel. The airport
 * table and aircraft catalogue are globals, while data files live in a temporary working folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/view/OrlentaView.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

namespace {

using FormTexts = std::vector<std::pair<int, std::string>>;

// The two tabs are part of the sentence and are compared as such.
const char kTrafficSentence75[] =
    "AI flight will only appear if \t\tthe traffic percent control is 75% or greater";
const char kFolderTitle[] = "Выберите папку AIRCRAFT в каталоге FS2002";
const char kNoFolder[] = "Не выбран путь к папке AIRCRAFT";
const char kEmptyCatalogue[] = "Возможно введен неправильный путь к папке AIRCRAFT";

// One aircraft with two airlines, as aircraft.cfg holds it.
const char kAircraftConfig[] =
    "[fltsim.0]\r\ntitle=B737 Aeroflot\r\nui_type=Boeing 737\r\nui_variation=Aeroflot\r\n\r\n"
    "[fltsim.1]\r\ntitle=B737 KLM\r\nui_type=Boeing 737\r\nui_variation=KLM\r\n\r\n"
    "[General]\r\natc_type=BOEING\r\n[Reference Speeds]\r\ncruise_speed=250\r\n";

// One plan between UUEE and UUDD, in GMT.
const char kPlanLine[] =
    "AC#1,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3831,UUDD,07:00:00,09:00:00,310,F,3832,UUEE\r\n";

// The scripted platform that also keeps the values each settings dialog was opened with.
class CCapturingPlatform : public CScriptedPlatform {
 public:
  std::vector<EnterDialogValues> m_shownValues;

  bool RunEnterDialog(EnterDialogValues& values) override {
    // The values are copied before the base class runs, because a scripted answer is written into
    // the same object and would hide what the dialog opened with.
    m_shownValues.push_back(values);
    return CScriptedPlatform::RunEnterDialog(values);
  }
};

EnterDialogValues Values(const std::string& code, unsigned percent, bool gmt) {
  EnterDialogValues values;
  values.m_strCode = code;
  values.m_nPercent = percent;
  values.m_bGmtMode = gmt;
  return values;
}

// A view on the scripted platform in a working folder with the data files, an AIRCRAFT folder
// holding one aircraft, and a grid the frame has registered.
class NewTimetable : public ::testing::Test {
 protected:
  // UUEE has zone 3 both in the table and in gmttime.dat, while UUDD has none. Tests that want a
  // zone prompt therefore use UUDD, and the others can use UUEE without one.
  void SetUp() override {
    g_AirportTable.Insert("UUDD");
    g_AirportTable.Insert("UUEE");
    *g_AirportTable.Find("UUEE") = 3;
    WriteFileBytes("gmttime.dat", "UUEE,3\r\n");
    WriteFileBytes("aircraft.txt", "");
    std::filesystem::create_directories(m_dir.Path() / "Aircraft" / "B737");
    // A folder without aircraft, for the tests that need an empty catalogue.
    std::filesystem::create_directories(m_dir.Path() / "Empty");
    WriteFileBytes(m_dir / "Aircraft/B737/aircraft.cfg", kAircraftConfig);
    m_view.m_paths.fullpath = m_dir / "Aircraft";
    m_registry.Register(TIMETABLE_GRID_KEY, &m_grid);
    // The view finds the grid through this registry, by the key it was registered under.
    m_view.SetFrameRegistry(&m_registry);
  }
  // Puts rows into the grid as if they had been added, so the view reaches the grid.
  void FillGrid(int rows) {
    ASSERT_TRUE(m_view.AttachGridRegistry());
    // Rows added straight to the grid do not mark the timetable as changed, so no save question
    // comes before New or Load.
    for (int i = 0; i < rows; ++i) m_grid.AppendRow(std::make_unique<TimetableRow>());
  }

  CTempDir m_dir;
  // Declared before the view, which takes a reference to it when it is constructed.
  CCapturingPlatform m_platform;
  COrlentaView m_view{m_platform};
  GridRegistry m_registry;
  CGridRowList m_grid;
};

TEST_F(NewTimetable, ConfirmedDialogSetsTheViewAndTheLegendInOrder) {
  m_platform.m_enterAnswers.push_back(Values("UUEE", 75, false));
  m_view.OnNewTimetable();

  EXPECT_EQ(m_view.m_strAirport, "UUEE");
  EXPECT_EQ(m_view.m_nDefaultTraffic, 75u);
  EXPECT_FALSE(m_view.m_bGmtTime);
  // The comparison covers the order as well as the texts: traffic, airport, time.
  EXPECT_EQ(m_platform.m_formTexts, (FormTexts{{IDC_LEGEND_TRAFFIC, kTrafficSentence75},
                                               {IDC_LEGEND_AIRPORT, "Аэропорт UUEE"},
                                               {IDC_LEGEND_TIME, "ВРЕМЯ МЕСТНОЕ"}}));
  // UUEE has its zone already.
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

TEST_F(NewTimetable, LegendShowsARussianCodeDecoded) {
  g_AirportTable.Insert("\xC0\xC1\xC2\xC3");
  m_platform.m_enterAnswers.push_back(Values("\xC0\xC1\xC2\xC3", 0, true));
  ASSERT_TRUE(m_view.BeginNewTimetable());
  ASSERT_EQ(m_platform.m_formTexts.size(), 3u);
  EXPECT_EQ(m_platform.m_formTexts[1], (std::pair<int, std::string>{IDC_LEGEND_AIRPORT, "Аэропорт АБВГ"}));
  // Decoding is for the legend alone; the view keeps the code's original bytes, which are what the
  // airport table is searched by.
  EXPECT_EQ(m_view.m_strAirport, "\xC0\xC1\xC2\xC3");
}

TEST_F(NewTimetable, GmtModeNeverPromptsForAZone) {
  // UUDD has no zone, so it is the GMT mode that holds the prompt back here.
  m_platform.m_enterAnswers.push_back(Values("UUDD", 50, true));
  ASSERT_TRUE(m_view.BeginNewTimetable());

  EXPECT_TRUE(m_view.m_bGmtTime);
  ASSERT_EQ(m_platform.m_formTexts.size(), 3u);
  EXPECT_EQ(m_platform.m_formTexts[2], (std::pair<int, std::string>{IDC_LEGEND_TIME, "ВРЕМЯ ПО ГРИНВИЧУ"}));
  EXPECT_EQ(m_platform.m_formTexts[0].second,
            "AI flight will only appear if \t\tthe traffic percent control is 50% or greater");
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
  EXPECT_EQ(*g_AirportTable.Find("UUDD"), NO_TIME_ZONE);
  // Neither the table nor the zone file gains an entry for UUDD.
  EXPECT_EQ(ReadFileBytes("gmttime.dat"), "UUEE,3\r\n");
}

TEST_F(NewTimetable, LocalModePromptsForTheZoneAfterTheDialog) {
  m_platform.m_enterAnswers.push_back(Values("UUDD", 100, false));
  m_platform.m_zoneAnswers.push_back(3);
  ASSERT_TRUE(m_view.BeginNewTimetable());

  std::vector<std::string> order;
  for (const auto& call : m_platform.m_calls) {
    // Only dialog, zone and form calls are kept, so other platform calls cannot disturb the order
    // under test. rfind at position 0 tests for a prefix.
    if (call.rfind("enter dialog", 0) == 0 || call.rfind("zone", 0) == 0 || call.rfind("form", 0) == 0) {
      order.push_back(call);
    }
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{
                "enter dialog: UUDD",
                "form: 1007 AI flight will only appear if \t\tthe traffic percent control is 100% or greater",
                "form: 1009 Аэропорт UUDD", "form: 1006 ВРЕМЯ МЕСТНОЕ", "zone: UUDD"}));
  EXPECT_EQ(*g_AirportTable.Find("UUDD"), 3);
  // The answer is stored in the table and also added as a new line to the file, after the line
  // that was there.
  EXPECT_EQ(ReadFileBytes("gmttime.dat"), "UUEE,3\r\nUUDD,3\r\n");
}

TEST_F(NewTimetable, CancelledZonePromptStillBeginsTheTimetable) {
  // No zone answer is queued, so the prompt counts as cancelled.
  m_platform.m_enterAnswers.push_back(Values("UUDD", 100, false));
  EXPECT_TRUE(m_view.BeginNewTimetable());
  EXPECT_EQ(m_platform.CallsOf("zone"), std::vector<std::string>{"UUDD"});
  EXPECT_EQ(m_view.m_strAirport, "UUDD");
  EXPECT_TRUE(m_view.m_bCatalogueBuilt);
}

TEST_F(NewTimetable, CancelledDialogChangesNothing) {
  FillGrid(2);
  // These settings differ from the dialog's defaults (UUDD, 100, local time), so taking those over
  // by mistake would show.
  m_view.m_strAirport = "UUEE";
  m_view.m_nDefaultTraffic = 50;
  m_view.m_bGmtTime = true;
  m_view.SetEditingEnabled(true);

  m_view.OnNewTimetable();

  EXPECT_EQ(m_platform.CallsOf("enter dialog").size(), 1u);
  EXPECT_EQ(m_view.m_strAirport, "UUEE");
  EXPECT_EQ(m_view.m_nDefaultTraffic, 50u);
  EXPECT_TRUE(m_view.m_bGmtTime);
  EXPECT_TRUE(m_view.m_bCanAddRow && m_view.m_bCanDeleteRow);
  EXPECT_TRUE(m_platform.m_formTexts.empty());
  EXPECT_EQ(m_grid.GetItemCount(), 2);
  // The catalogue is built after the dialog is confirmed, so a cancel must not start the slow
  // folder scan or its progress display.
  EXPECT_FALSE(m_view.m_bCatalogueBuilt);
  EXPECT_TRUE(m_platform.m_progress.empty());
}

TEST_F(NewTimetable, ConfirmedDialogEmptiesTheGrid) {
  FillGrid(3);
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  ASSERT_TRUE(m_view.BeginNewTimetable());
  EXPECT_EQ(m_grid.GetItemCount(), 0);
}

TEST_F(NewTimetable, DialogOpensWithTheValuesLastConfirmedInThisRun) {
  m_platform.m_enterAnswers.push_back(std::nullopt);
  m_platform.m_enterAnswers.push_back(Values("UUEE", 50, true));
  m_platform.m_enterAnswers.push_back(std::nullopt);
  m_platform.m_enterAnswers.push_back(std::nullopt);
  m_view.OnNewTimetable();  // the first time: the fixed defaults; cancelled, nothing is kept
  m_view.OnNewTimetable();  // confirmed with UUEE, 50, GMT
  m_view.OnNewTimetable();  // opens with them, and is cancelled
  // Load asks for a file before its settings dialog, so it needs a name to get that far. The file
  // need not exist, as the settings dialog is then cancelled.
  m_platform.m_openFileAnswers.push_back(std::string("flightplans.txt"));
  m_view.OnLoadTimetable();  // Load's dialog too
  ASSERT_EQ(m_platform.m_shownValues.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Openings 0 and 1 come before any confirmation and show the defaults; 2 and 3 follow the
    // confirmed UUEE, 50, GMT.
    const bool confirmedBefore = i >= 2;
    EXPECT_EQ(m_platform.m_shownValues[i].m_strCode, confirmedBefore ? "UUEE" : "UUDD") << i;
    EXPECT_EQ(m_platform.m_shownValues[i].m_nPercent, confirmedBefore ? 50u : 100u) << i;
    EXPECT_EQ(m_platform.m_shownValues[i].m_bGmtMode, confirmedBefore) << i;
  }
}

// The question before unsaved rows are dropped: the answer, what is asked next, whether the New
// goes on, and the file written on Yes.
struct SaveQuestionCase {
  const char* name;
  YesNoCancel answer;
  std::optional<std::string> saveAs;  // the save dialog's answer after Yes
  bool begins;                        // the new timetable's dialog is shown
  bool saved;                         // saved.txt holds the rows
};

class SaveQuestionTest : public NewTimetable, public ::testing::WithParamInterface<SaveQuestionCase> {};

TEST_P(SaveQuestionTest, NewAsksBeforeDroppingUnsavedRows) {
  const SaveQuestionCase& c = GetParam();
  // The first New has to be confirmed, because its catalogue is what enables adding the row below.
  m_platform.m_enterAnswers.push_back(Values("UUEE", 100, true));
  m_view.OnNewTimetable();
  EXPECT_FALSE(m_view.IsModified());
  m_view.OnAddRow();
  EXPECT_TRUE(m_view.IsModified());

  m_platform.m_calls.clear();
  m_platform.m_yesNoCancelAnswers.push_back(c.answer);
  // Without a queued name the save dialog is cancelled, which must also stop the New.
  if (c.saveAs) m_platform.m_saveFileAnswers.push_back(*c.saveAs);
  // Cancels the settings dialog where New gets that far, so the row stays and the modified mark
  // can still be checked.
  m_platform.m_enterAnswers.push_back(std::nullopt);
  m_view.OnNewTimetable();
  EXPECT_EQ(m_platform.CallsOf("save changes"), std::vector<std::string>{"Сохранить изменения?"});
  EXPECT_EQ(m_platform.CallsOf("enter dialog").size(), c.begins ? 1u : 0u);
  EXPECT_EQ(std::filesystem::exists("saved.txt"), c.saved);
  EXPECT_EQ(m_grid.GetItemCount(), 1);  // the New was cancelled at its dialog or before
  // Only a Save takes the mark away.
  EXPECT_EQ(m_view.IsModified(), !c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestionTest,
    ::testing::Values(SaveQuestionCase{"Yes", YesNoCancel::Yes, std::string("saved.txt"), true, true},
                      SaveQuestionCase{"YesThenSaveCancelled", YesNoCancel::Yes, std::nullopt, false, false},
                      SaveQuestionCase{"No", YesNoCancel::No, std::nullopt, true, false},
                      SaveQuestionCase{"Cancel", YesNoCancel::Cancel, std::nullopt, false, false}),
    [](const ::testing::TestParamInfo<SaveQuestionCase>& info) { return std::string(info.param.name); });

TEST_F(NewTimetable, NoQuestionWithoutChangesAndNoneAfterASave) {
  m_platform.m_enterAnswers.push_back(Values("UUEE", 100, true));
  m_view.OnNewTimetable();
  m_view.OnAddRow();
  m_platform.m_saveFileAnswers.push_back(std::string("saved.txt"));
  m_view.OnSaveTimetable();
  EXPECT_FALSE(m_view.IsModified());
  m_platform.m_enterAnswers.push_back(Values("UUEE", 100, true));
  m_platform.m_openFileAnswers.push_back(std::string("saved.txt"));
  m_view.OnLoadTimetable();
  // The save cleared the mark, so the load that followed had nothing to ask about.
  EXPECT_TRUE(m_platform.CallsOf("save changes").empty());
  EXPECT_EQ(m_grid.GetItemCount(), 1);
  EXPECT_FALSE(m_view.IsModified());
  // A delete is a change again; Load asks before its file dialog.
  m_view.OnDeleteRow();
  EXPECT_TRUE(m_view.IsModified());
  m_platform.m_calls.clear();
  // The question comes first and is cancelled, so the file dialog never opens and the list of
  // calls holds one entry.
  m_view.OnLoadTimetable();  // Cancel (unscripted)
  // The question names the file the timetable is now.
  EXPECT_EQ(m_platform.m_calls,
            std::vector<std::string>{"save changes: Сохранить изменения в файле \"saved.txt\"?"});
}

TEST_F(NewTimetable, AZonePromptCancelledInOneTimetableIsAskedAgainInTheNext) {
  // Each round asks once: New prompts for UUDD, and the later EnsureTimeZone stays silent because
  // this timetable has already had its refusal. Two rounds therefore give two prompts, not four.
  for (int i = 0; i < 2; ++i) {
    m_platform.m_enterAnswers.push_back(Values("UUDD", 100, false));
    m_view.OnNewTimetable();
    m_view.EnsureTimeZone("UUDD");  // as a row's destination: already cancelled above
  }
  EXPECT_EQ(m_platform.CallsOf("zone"), (std::vector<std::string>{"UUDD", "UUDD"}));
}

TEST_F(NewTimetable, EmptyFolderPathCancelledShowsTheMessageAndNoDialog) {
  m_view.m_paths.fullpath.clear();
  EXPECT_FALSE(m_view.BeginNewTimetable());
  // The exact list of calls also proves that the settings dialog did not open after the folder was
  // refused.
  EXPECT_EQ(m_platform.m_calls, (std::vector<std::string>{std::string("folder: ") + kFolderTitle,
                                                          std::string("message: ") + kNoFolder}));
  EXPECT_TRUE(m_view.m_paths.fullpath.empty());
}

TEST_F(NewTimetable, FolderPickedBeforeTheDialogStaysForTheRunOnly) {
  // An ini file with an empty path, to show that the picked folder is not written back to it.
  WriteFileBytes("timetable.ini", "[begin]\r\nfullpath=\r\n[end]\r\n");
  m_view.m_paths.fullpath.clear();
  m_platform.m_folderAnswers.push_back(m_dir / "Aircraft");
  // Cancelled at the dialog: only the folder has changed.
  EXPECT_FALSE(m_view.BeginNewTimetable());
  // The folder is stored before the settings dialog opens, so cancelling that dialog does not undo
  // the choice.
  EXPECT_EQ(m_view.m_paths.fullpath, m_dir / "Aircraft");
  ASSERT_EQ(m_platform.m_calls.size(), 2u);
  EXPECT_EQ(m_platform.m_calls[0], std::string("folder: ") + kFolderTitle);
  EXPECT_EQ(m_platform.m_calls[1], "enter dialog: UUDD");
  EXPECT_EQ(ReadFileBytes("timetable.ini"), "[begin]\r\nfullpath=\r\n[end]\r\n");

  // The next run does not ask again.
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  EXPECT_TRUE(m_view.BeginNewTimetable());
  // Still the one prompt from the first attempt.
  EXPECT_EQ(m_platform.CallsOf("folder").size(), 1u);
}

TEST_F(NewTimetable, NewEnablesEditingWhenTheCatalogueHoldsATypeAndBuildsItOnce) {
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  m_view.OnNewTimetable();
  EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 1);
  EXPECT_TRUE(m_view.m_bCanAddRow && m_view.m_bCanDeleteRow);
  // A copy of the progress calls so far; a second scan would add to them and break the comparison
  // below.
  const auto progressAfterFirst = m_platform.m_progress;
  EXPECT_FALSE(progressAfterFirst.empty());

  // A second new timetable keeps the catalogue that stands for the folder.
  m_platform.m_enterAnswers.push_back(Values("UUDD", 20, true));
  m_view.OnNewTimetable();
  EXPECT_EQ(m_platform.m_progress, progressAfterFirst);
  EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 1);
}

TEST_F(NewTimetable, NewWithAnEmptyCatalogueDisablesEditing) {
  m_view.m_paths.fullpath = m_dir / "Empty";
  // Editing is switched on beforehand, otherwise a New that left the flags alone would pass as
  // well.
  m_view.SetEditingEnabled(true);
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  m_view.OnNewTimetable();
  EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 0);
  EXPECT_FALSE(m_view.m_bCanAddRow || m_view.m_bCanDeleteRow);
  EXPECT_EQ(m_platform.CallsOf("message"), std::vector<std::string>{kEmptyCatalogue});
}

TEST_F(NewTimetable, LoadCancelledInTheFileDialogChangesNothing) {
  FillGrid(1);
  // The last used plan path is what the file dialog opens with.
  m_view.m_paths.flightplan = "plans/my plans.txt";
  m_view.OnLoadTimetable();
  EXPECT_EQ(m_platform.m_calls, std::vector<std::string>{"open file: plans/my plans.txt"});
  EXPECT_EQ(m_grid.GetItemCount(), 1);
  EXPECT_FALSE(m_view.m_bCanAddRow);
  EXPECT_FALSE(m_view.m_bCatalogueBuilt);
}

TEST_F(NewTimetable, LoadCancelledInTheSettingsDialogReadsNothing) {
  WriteFileBytes("flightplans.txt", kPlanLine);
  m_platform.m_openFileAnswers.push_back(m_dir / "flightplans.txt");
  m_view.OnLoadTimetable();
  EXPECT_EQ(m_platform.CallsOf("enter dialog").size(), 1u);
  EXPECT_EQ(m_grid.GetItemCount(), 0);
  EXPECT_FALSE(m_view.m_bCanAddRow);
  // An unwritten legend shows that the load stopped before it began a new timetable.
  EXPECT_TRUE(m_platform.m_formTexts.empty());
}

TEST_F(NewTimetable, LoadWithAnEmptyCatalogueClearsTheGridAndReadsNothing) {
  FillGrid(2);
  m_view.SetEditingEnabled(true);
  m_view.m_paths.fullpath = m_dir / "Empty";
  WriteFileBytes("flightplans.txt", kPlanLine);
  m_platform.m_openFileAnswers.push_back(m_dir / "flightplans.txt");
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  m_view.OnLoadTimetable();
  EXPECT_EQ(m_grid.GetItemCount(), 0);
  EXPECT_FALSE(m_view.m_bCanAddRow || m_view.m_bCanDeleteRow);
  // The settings were confirmed, so the legend is written and the old rows go; the load stops at
  // the empty catalogue, before the plans are read.
  EXPECT_EQ(m_platform.m_formTexts.size(), 3u);
}

TEST_F(NewTimetable, LoadWithACatalogueEnablesEditingAndReadsThePlans) {
  WriteFileBytes("flightplans.txt", kPlanLine);
  m_platform.m_openFileAnswers.push_back(m_dir / "flightplans.txt");
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  m_view.OnLoadTimetable();
  EXPECT_TRUE(m_view.m_bCanAddRow && m_view.m_bCanDeleteRow);
  // The plan flies to UUEE, the chosen airport, so it becomes a row.
  EXPECT_EQ(m_grid.GetItemCount(), 1);
  // The file dialog comes before the settings dialog.
  ASSERT_GE(m_platform.m_calls.size(), 2u);
  EXPECT_EQ(m_platform.m_calls[0], "open file: flightplans.txt");
  EXPECT_EQ(m_platform.m_calls[1], "enter dialog: UUDD");
}

TEST_F(NewTimetable, LoadOfANameThatCannotBeOpenedIsReported) {
  // The file dialog takes any name; one typed next to the name it shows (wine's dialog shows that
  // name unselected) names no file. The grid stays empty, and the user hears why.
  FillGrid(2);
  WriteFileBytes("flightplans.txt", kPlanLine);
  const std::string typed = m_dir / "flightplans.txtflightplans.txt";
  m_platform.m_openFileAnswers.push_back(typed);
  m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
  try {
    m_view.OnLoadTimetable();
    // Reached only when the load does not throw.
    ADD_FAILURE() << "the load ended as if the file had been read";
  } catch (const CFileError& error) {
    EXPECT_EQ(error.Op(), FileOp::Open);
    EXPECT_EQ(error.Path(), typed);
    EXPECT_EQ(error.Reason(), std::strerror(ENOENT));
  }
  EXPECT_EQ(m_grid.GetItemCount(), 0);
  EXPECT_FALSE(m_view.IsModified());
  // The catalogue is built before the plan file is opened, so it stays filled after the failure.
  EXPECT_GT(g_AircraftCatalogue.TypeCount(), 0u);
}

TEST_F(NewTimetable, LoadThatFailsWhileReadingLeavesAnEmptyGrid) {
  // Several read-ahead buffers of plans, so that rows are in the grid when the last read fails.
  std::string plans;
  // A plan line is 94 bytes, so 1500 of them make 141000 bytes.
  for (int i = 0; i < 1500; ++i) plans += kPlanLine;
  WriteFileBytes("flightplans.txt", plans);
  // Each load uses up one answer from both queues, so they are filled again on every call.
  auto load = [this] {
    m_platform.m_openFileAnswers.push_back(m_dir / "flightplans.txt");
    m_platform.m_enterAnswers.push_back(Values("UUEE", 10, true));
    m_view.OnLoadTimetable();
  };
  load();  // builds the catalogue, so that the next loads read the same files
  CFileFaults::Reset();
  load();
  // The reads of one successful load. Failing exactly that number in the next load hits its last
  // read, when rows are already in the grid.
  const int reads = CFileFaults::Count(FileOp::Read);
  ASSERT_EQ(m_grid.GetItemCount(), 1500);
  CFileFaults::FailNth(FileOp::Read, reads);
  EXPECT_THROW(load(), CFileError);
  // Switches the fault off, so that it cannot reach file reads made after this.
  CFileFaults::Reset();
  // The rows read before the failure must be gone too, so that a later save cannot write half a
  // timetable.
  EXPECT_EQ(m_grid.GetItemCount(), 0);
  EXPECT_FALSE(m_view.IsModified());
}

}  // namespace
