// orlenta-cli end to end: the built program runs in a temporary working folder holding a small data
// set (or a copy of the demo data), and its status, standard output and standard error are checked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/base/NativePath.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program through RunCli and holds its status, standard output and standard error
// against exact expectations. Tests that need data first write it with WriteDataSet, or copy the
// demo data, using relative paths, so the temporary folder has to exist before that. The expected
// texts depend on one another: kCatalogue follows from the aircraft folders together with the
// numbers in kAircraftList. A change to the data set therefore has to be carried into those
// constants and the counts the tests expect. Several tests also read the input files back, to show
// which of them a command leaves alone.
int CountLines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

// flightplans.txt is named here but WriteDataSet does not create it, so info and catalogue have to
// succeed without it. The catalogue test also compares these bytes with the file afterwards.
const std::string kSettings =
    "[begin]\r\nfullpath=Aircraft\r\naircfg=aircraft.cfg\r\nairports=airports.txt\r\naircraft=aircraft."
    "txt\r\n"
    "flightplan=flightplans.txt\r\ngmttime=gmttime.dat\r\n[end]\r\n";
// Numbers 1 and 2 are taken, so new aircraft start at 3. The Il-86 has no aircraft folder, hence
// no row in kCatalogue.
const std::string kAircraftList = "AC#1,480,\"Tupolev Tu-154M\"\r\nAC#2,450,\"Ilyushin Il-86\"\r\n";

// A small data set: three airports, two time zones, two listed aircraft and three aircraft folders
// (one with a Windows-1251 airline, a comma and quote characters; one type without variants).
void WriteDataSet() {
  WriteFileBytes("timetable.ini", kSettings);
  WriteFileBytes("airports.txt", "UUEE,55.97,37.41,622\r\nUUDD,55.40,37.90,588\r\nULLI,59.80,30.26,78\r\n");
  // Three lines, but info reports two time zones: XXXX is not in airports.txt. UUDD is left
  // without a zone.
  WriteFileBytes("gmttime.dat", "UUEE,3\r\nULLI,3\r\nXXXX,1\r\n");
  WriteFileBytes("aircraft.txt", kAircraftList);
  fs::create_directories("Aircraft/B737");
  fs::create_directories("Aircraft/TU154");
  fs::create_directories("Aircraft/glider");
  // The cruise speed stands in [flight_tuning] and not in [General], as it does for the other two
  // aircraft; the catalogue must still show 430.
  WriteFileBytes("Aircraft/B737/aircraft.cfg",
                 "[fltsim.0]\r\ntitle=Boeing 737-400 Aeroflot\r\nsim=b737\r\nui_type=Boeing 737-400\r\n"
                 "ui_variation=\xC0\xFD\xF0\xEE\xF4\xEB\xEE\xF2\r\n\r\n"
                 "[fltsim.1]\r\ntitle=Boeing 737-400 \"Classic\"\r\nui_type=Boeing 737-400\r\n"
                 "ui_variation=Transaero, Moscow\r\n\r\n"
                 "[General]\r\natc_type=BOEING\r\n\r\n[flight_tuning]\r\ncruise_speed=430\r\n");
  // The spaces around the equals sign must not reach the value: the expected speed is plain 480.
  WriteFileBytes("Aircraft/TU154/aircraft.cfg",
                 "[fltsim.0]\r\ntitle=Tupolev Tu-154M\r\nui_type=Tu-154M\r\nui_variation=Pulkovo\r\n"
                 "[General]\r\ncruise_speed = 480\r\n");
  // ui_type stands before any section and there is no [fltsim.N], which gives the row
  // "Glider,,,,60" with variation, title and number empty.
  WriteFileBytes("Aircraft/glider/aircraft.cfg", "ui_type=Glider\r\n[General]\r\ncruise_speed=60\r\n");
}

const std::string kHeader = "type,variation,title,number,cruise_speed\n";
// Rows are ordered by type, not by number: 3, 4, none, 1. A field with a comma or quotes is quoted
// and its inner quotes are doubled, and the Windows-1251 airline comes out in UTF-8.
const std::string kCatalogue =
    kHeader +
    "Boeing 737-400,Аэрофлот,Boeing 737-400 Aeroflot,3,430\n"
    "Boeing 737-400,\"Transaero, Moscow\",\"Boeing 737-400 \"\"Classic\"\"\",4,430\n"
    "Glider,,,,60\n"
    "Tu-154M,Pulkovo,Tupolev Tu-154M,1,480\n";

class CliTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees files left by another.
  CTempDir m_dir;
};

// No data set is written here: help has to work in a folder without timetable.ini.
TEST_F(CliTest, HelpListsTheCommandsAndTheirOptions) {
  SetCliLocale("en_US.UTF-8");
  const CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"info", "catalogue", "--aircraft-folder DIR"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(help.err, "");
  const CliResult commandHelp = RunCli({"catalogue", "--help"});
  EXPECT_EQ(commandHelp.status, 0);
  EXPECT_NE(commandHelp.out.find("usage: orlenta-cli catalogue [--aircraft-folder DIR]"), std::string::npos);
  // In a Russian locale the help is Russian; the commands and options stay as they are typed.
  SetCliLocale("ru_RU.UTF-8");
  const CliResult russian = RunCli({"--help"});
  // rfind with position 0 can match only at the very start, so this checks what the output begins
  // with.
  EXPECT_EQ(russian.out.rfind("использование: orlenta-cli КОМАНДА [ПАРАМЕТРЫ]\n", 0), 0u) << russian.out;
  EXPECT_NE(russian.out.find("\nкоманды:\n  info\n      запуститься в рабочей папке"), std::string::npos)
      << russian.out;
  EXPECT_NE(russian.out.find("код выхода: 0 — выполнено"), std::string::npos) << russian.out;
  EXPECT_NE(RunCli({"catalogue", "--help"})
                .out.find("использование: orlenta-cli catalogue [--aircraft-folder DIR]"),
            std::string::npos);
}

TEST_F(CliTest, UsageErrorsPrintTheUsageAndExitWithTwo) {
  SetCliLocale("en_US.UTF-8");
  // With a complete data set in place, status 2 can only come from the arguments and not from a
  // failed start-up.
  WriteDataSet();
  // In order: no command, an unknown command, a surplus argument, an option without its value, an
  // unknown option.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"bogus"}, {"info", "extra"}, {"catalogue", "--aircraft-folder"}, {"catalogue", "--folder", "x"}};
  for (const auto& args : cases) {
    // back() on an empty vector is undefined, so the case without arguments gets a label of its
    // own.
    SCOPED_TRACE(args.empty() ? "(no arguments)" : args.back());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: orlenta-cli"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFileBytes("aircraft.txt"), kAircraftList);  // nothing ran
}

TEST_F(CliTest, InfoPrintsThePathsAndTheTableSizes) {
  WriteDataSet();
  const CliResult r = RunCli({"info"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The two titles are those of aircraft.txt; the unlisted Boeings in the aircraft folder are not
  // counted.
  EXPECT_EQ(
      r.out,
      "fullpath=Aircraft\naircfg=aircraft.cfg\nairports=airports.txt\naircraft=aircraft.txt\n"
      "flightplan=flightplans.txt\ngmttime=gmttime.dat\nairports: 3\ntime zones: 2\naircraft titles: 2\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, InfoPrintsPathsAsTheBytesRead) {
  WriteDataSet();
  // The bytes are the program's text; the file system's name for them is the system's business.
  fs::rename("airports.txt", NativePath("\xC0\xFD\xF0.txt"));
  // Only airports= is given. The run still succeeds, so the other file names fall back to
  // defaults, while fullpath stays empty.
  WriteFileBytes("timetable.ini", "[begin]\r\nairports=\xC0\xFD\xF0.txt\r\n[end]\r\n");
  const CliResult r = RunCli({"info"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The 36 characters are 10 for the fullpath line, 20 for the aircfg line and the 6 of "airpor".
  EXPECT_EQ(r.out.substr(0, 36), "fullpath=\naircfg=aircraft.cfg\nairpor");
  EXPECT_NE(r.out.find("\nairports=\xC0\xFD\xF0.txt\n"), std::string::npos);
}

TEST_F(CliTest, AFailedStartUpPrintsOneLineNamingTheFile) {
  struct Case {
    const char* name;
    const char* remove;    // the file taken away, or nullptr
    const char* settings;  // replacement settings bytes, or nullptr
    const char* named;     // the file the line must name
    const char* reason;    // and the reason it must give
  };
  // The Russian wording is expected although this test sets no locale, so it depends on the one
  // RunCli runs under.
  const char* const missing = "нет такого файла или папки";
  for (const Case& c :
       {Case{"no settings", "timetable.ini", nullptr, "timetable.ini", missing},
        Case{"settings without end", nullptr, "fullpath=Aircraft\r\n", "timetable.ini", "[end]"},
        Case{"no airport list", "airports.txt", nullptr, "airports.txt", missing},
        Case{"no time zones", "gmttime.dat", nullptr, "gmttime.dat", missing},
        Case{"no aircraft list", "aircraft.txt", nullptr, "aircraft.txt", missing}}) {
    // Both commands must fail alike, so even info needs every one of these files.
    for (const char* command : {"info", "catalogue"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + command);
      CTempDir dir;
      WriteDataSet();
      if (c.remove) fs::remove(c.remove);
      if (c.settings) WriteFileBytes("timetable.ini", c.settings);
      const CliResult r = RunCli({command});
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(CountLines(r.err), 1) << r.err;
      EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
  }
}

TEST_F(CliTest, CatalogueAppendsNewAircraftAndPrintsCsv) {
  WriteDataSet();
  const CliResult r = RunCli({"catalogue"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kCatalogue);
  EXPECT_EQ(r.err, "");
  // Numbering goes on from 2. Inner quotes are written undoubled here, unlike in the CSV, and the
  // glider, having no title, gets no line.
  EXPECT_TRUE(BytesEqual(kAircraftList + "AC#3,430,\"Boeing 737-400 Aeroflot\"\r\n"
                                         "AC#4,430,\"Boeing 737-400 \"Classic\"\"\r\n",
                         ReadFileBytes("aircraft.txt")));

  // A second run finds every title in aircraft.txt: same numbers, nothing appended.
  const std::string listed = ReadFileBytes("aircraft.txt");
  // This also shows that the title with inner quotes is read back whole; otherwise it would be
  // taken for new and get number 5.
  const CliResult again = RunCli({"catalogue"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, kCatalogue);
  EXPECT_TRUE(BytesEqual(listed, ReadFileBytes("aircraft.txt")));
  EXPECT_TRUE(BytesEqual(kSettings, ReadFileBytes("timetable.ini")));
}

TEST_F(CliTest, AircraftFolderOptionOverridesTheSettingsForOneRun) {
  WriteDataSet();
  fs::rename("Aircraft", "Planes");
  fs::remove_all("Planes/B737");
  // With fullpath empty, the folder can come only from the option.
  WriteFileBytes("timetable.ini", "[begin]\r\nfullpath=\r\n[end]\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"catalogue", "--aircraft-folder", "Planes"},
        std::vector<std::string>{"catalogue", "--aircraft-folder=Planes"}}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kHeader + "Glider,,,,60\nTu-154M,Pulkovo,Tupolev Tu-154M,1,480\n");
  }
  // The option must not be saved into the settings.
  EXPECT_EQ(ReadFileBytes("timetable.ini"), "[begin]\r\nfullpath=\r\n[end]\r\n");
}

TEST_F(CliTest, CatalogueWithoutAnAircraftFolderSaysHowToSetIt) {
  WriteDataSet();
  WriteFileBytes("timetable.ini", "[begin]\r\nfullpath=\r\n[end]\r\n");
  // An empty option value counts as no folder at all, the same as leaving the option out.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"catalogue"},
        std::vector<std::string>{"catalogue", "--aircraft-folder", ""}}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("fullpath="), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--aircraft-folder"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFileBytes("aircraft.txt"), kAircraftList);
}

TEST_F(CliTest, AnEmptyCatalogueWarnsAndPrintsTheHeaderAlone) {
  WriteDataSet();
  for (const char* folder : {"no-such-folder", "empty"}) {
    SCOPED_TRACE(folder);
    // Runs on both passes; create_directory just returns false when the folder is already there.
    fs::create_directory("empty");
    const CliResult r = RunCli({"catalogue", "--aircraft-folder", folder});
    // A wrong or empty folder is a warning, not a failure, and standard output remains a valid CSV
    // with no rows.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kHeader);
    EXPECT_EQ(r.err, "Возможно введен неправильный путь к папке AIRCRAFT\n");
  }
  EXPECT_EQ(ReadFileBytes("aircraft.txt"), kAircraftList);
}

// The bundled demo data, copied: both commands work on it and a second catalogue changes nothing.
TEST_F(CliTest, WorksOnACopyOfTheDemoData) {
  const fs::path demo = ORLENTA_DEMO_DIR;
  if (!fs::exists(demo / "timetable.ini")) GTEST_SKIP() << "no demo data";
  // A copy is needed because catalogue may append to aircraft.txt.
  CopyReplacing(demo, m_dir.Path());

  const CliResult info = RunCli({"info"});
  ASSERT_EQ(info.status, 0) << info.err;
  // Six settings lines and three counts.
  EXPECT_EQ(CountLines(info.out), 9);
  EXPECT_EQ(info.err, "");

  const CliResult first = RunCli({"catalogue"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out.rfind(kHeader, 0), 0u);
  EXPECT_GE(CountLines(first.out), 9);
  // Taken after the first run, which may add aircraft; only the second has to leave the file
  // unchanged.
  const std::string listed = ReadFileBytes("aircraft.txt");
  const CliResult second = RunCli({"catalogue"});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, first.out);
  EXPECT_TRUE(BytesEqual(listed, ReadFileBytes("aircraft.txt")));
}

}  // namespace
