/*
 * Starts a COrlentaView on a small set of files in a temporary folder and checks what OnCreate
 * loads, asks and reports. Each test writes the full set first and then removes or replaces single
 * files before creating the view. Success is judged by the global reference tables, failure by the
 * file named in m_strStartupError, and the dialogs by the ordered call log of the scripted
 * platform. The tables are global and outlive each view.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

namespace {

// Must match the program's question exactly, because the tests compare it with the logged call
// after "yesno: ".
const char* const kDecompileQuestion = "Вы хотите декомпилировать расписание?";

// A platform whose decompiler writes the airport list, as the real tool does.
class CDecompilingPlatform : public CScriptedPlatform {
 public:
  // Calls the base first so that the run is still logged, then drops its result and reports
  // success. The single UUEE row is enough for start-up to go on.
  bool RunProgramAndWait(const std::string& program) override {
    CScriptedPlatform::RunProgramAndWait(program);
    WriteFileBytes("airports.txt", "UUEE,55.97,37.41\r\n");
    return true;
  }
};

class StartupTest : public ::testing::Test {
 protected:
  CTempDir m_dir;
};

TEST_F(StartupTest, AllFilesPresentStartsWithoutAnyDialog) {
  WriteStartupFiles();
  CScriptedPlatform platform;
  COrlentaView view(platform);
  ASSERT_TRUE(view.OnCreate()) << view.m_strStartupError;
  EXPECT_TRUE(platform.m_calls.empty());
  // Three airports but only two with a time zone: an airport without one stays in the table and
  // does not stop start-up.
  EXPECT_EQ(g_AirportTable.Size(), 3u);
  EXPECT_EQ(g_AirportTable.CountWithTimeZone(), 2u);
  EXPECT_EQ(g_AircraftList.Size(), 2u);
  EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 0);  // the catalogue waits for the first timetable
  EXPECT_FALSE(view.m_bCatalogueBuilt);
  EXPECT_FALSE(view.IsCommandEnabled(ID_ADD_ROW));
  EXPECT_EQ(g_pTimetableView, &view);
}

TEST_F(StartupTest, SettingsWithOnlyBeginAndEndUseTheDefaultPaths) {
  WriteStartupFiles();
  WriteFileBytes("timetable.ini", "[begin]\r\n[end]\r\n");
  CScriptedPlatform platform;
  COrlentaView view(platform);
  ASSERT_TRUE(view.OnCreate()) << view.m_strStartupError;
  EXPECT_EQ(view.m_paths.airports, "airports.txt");
  // An empty aircraft folder is no start-up error.
  EXPECT_EQ(view.m_paths.fullpath, "");
  EXPECT_EQ(g_AirportTable.Size(), 3u);
}

TEST_F(StartupTest, RelativePathsResolveAgainstTheWorkingFolder) {
  WriteStartupFiles();
  std::filesystem::create_directory("data");
  // Moved rather than copied, so that nothing is left under the default name and start-up can
  // succeed only by following the setting.
  std::filesystem::rename("gmttime.dat", "data/zones.dat");
  WriteFileBytes("timetable.ini", "[begin]\r\ngmttime=data/zones.dat\r\n[end]\r\n");
  CScriptedPlatform platform;
  COrlentaView view(platform);
  ASSERT_TRUE(view.OnCreate()) << view.m_strStartupError;
  EXPECT_EQ(*g_AirportTable.Find("UUEE"), 3);
}

TEST_F(StartupTest, AFailingFileEndsStartUpAndIsNamed) {
  struct Case {
    const char* name;
    const char* remove;    // the file taken away
    const char* settings;  // replacement settings bytes, or nullptr
    const char* named;     // what the error must name
    bool asksToDecompile;
  };
  for (const Case& c :
       {Case{"no settings", "timetable.ini", nullptr, "timetable.ini", false},
        Case{"settings without end", nullptr, "airports=airports.txt\r\n", "timetable.ini", false},
        Case{"settings end without line end", nullptr, "[begin]\r\n[end]", "timetable.ini", false},
        Case{"no airport list", "airports.txt", nullptr, "airports.txt", true},
        Case{"no time zones", "gmttime.dat", nullptr, "gmttime.dat", false},
        Case{"no aircraft list", "aircraft.txt", nullptr, "aircraft.txt", false},
        Case{"settings name a missing file", nullptr, "[begin]\r\naircraft=gone.txt\r\n[end]\r\n", "gone.txt",
             false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Restores what the previous pass removed or replaced, so that each case has just its own
    // fault.
    WriteStartupFiles();
    if (c.remove) std::filesystem::remove(c.remove);
    if (c.settings) WriteFileBytes("timetable.ini", c.settings);
    CScriptedPlatform platform;  // the decompile question is answered No
    COrlentaView view(platform);
    EXPECT_FALSE(view.OnCreate());
    EXPECT_NE(view.m_strStartupError.find(c.named), std::string::npos) << view.m_strStartupError;
    // The whole log is compared, so after the answer No neither a program run nor a message may
    // follow.
    const std::vector<std::string> expectedCalls =
        c.asksToDecompile ? std::vector<std::string>{std::string("yesno: ") + kDecompileQuestion}
                          : std::vector<std::string>{};
    EXPECT_EQ(platform.m_calls, expectedCalls);
  }
}

TEST_F(StartupTest, TheDecompilerCanSupplyTheMissingAirportList) {
  WriteStartupFiles();
  std::filesystem::remove("airports.txt");
  CDecompilingPlatform platform;
  platform.m_yesNoAnswers.push_back(true);
  COrlentaView view(platform);
  ASSERT_TRUE(view.OnCreate()) << view.m_strStartupError;
  // The order is part of the check: question, run, then the closing message. Start-up succeeds
  // afterwards because the list written during the run is loaded.
  EXPECT_EQ(platform.m_calls,
            (std::vector<std::string>{std::string("yesno: ") + kDecompileQuestion, "run: TDecompiler.exe",
                                      "message: ДЕКОМПИЛЯТОР закончил работу (код завершения 0)."}));
  EXPECT_NE(g_AirportTable.Find("UUEE"), nullptr);
}

TEST_F(StartupTest, ADecompilerThatCannotStartIsReportedAndStartUpFails) {
  WriteStartupFiles();
  std::filesystem::remove("airports.txt");
  CScriptedPlatform platform;
  platform.m_yesNoAnswers.push_back(true);
  // Makes the scripted launch fail after the user has agreed to it.
  platform.m_programResults.push_back(false);
  COrlentaView view(platform);
  EXPECT_FALSE(view.OnCreate());
  // Stops the test here if there is no message, as the next check indexes the first one.
  ASSERT_EQ(platform.CallsOf("message").size(), 1u);
  // With start position 0, rfind can match only at the beginning, so this tests a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(platform.CallsOf("message")[0].rfind(
                "Не могу запустить ДЕКОМПИЛЯТОР !!!\n\nПрограмма: TDecompiler.exe", 0),
            0u);
  EXPECT_NE(view.m_strStartupError.find("airports.txt"), std::string::npos);
}

TEST_F(StartupTest, AnEmptyAirportListDoesNotFailStartUp) {
  WriteStartupFiles();
  WriteFileBytes("airports.txt", "");
  CScriptedPlatform platform;
  COrlentaView view(platform);
  EXPECT_TRUE(view.OnCreate()) << view.m_strStartupError;
  EXPECT_TRUE(platform.m_calls.empty());
}

}  // namespace
