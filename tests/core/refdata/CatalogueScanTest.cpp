/*
 * Checks how aircraft configuration files become catalogue entries, first the parser alone, then
 * the scan over a folder of packages. The parser tests feed a CFile held in memory to
 * ParseAircraftConfig and compare the whole catalogue as one line of text from DumpCatalogue. The
 * folder tests build packages on disk, run RebuildAircraftCatalogue on the view and look at four
 * results: the global catalogue, the built flag, the calls and progress steps that the platform
 * recorded, and the bytes of aircraft.txt. Folder order matters throughout, since it decides which
 * new title gets which number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/refdata/CatalogueScan.h"
#include "core/refdata/Loaders.h"
#include "tests/core/refdata/RefDataFixture.h"

namespace {

// One configuration file and what must come of it. Where inserted is false the expected catalogue
// is the empty string, because a refused file leaves no type behind, not even one without
// variants.
struct ConfigCase {
  const char* name;
  std::string bytes;
  bool inserted;
  std::string catalogue;  // DumpCatalogue afterwards
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure,
// instead of a dump of the object's bytes.
void PrintTo(const ConfigCase& c, std::ostream* os) {
  *os << c.name;
}

class AircraftConfig : public ::testing::TestWithParam<ConfigCase> {};

// Runs once for each ConfigCase. The list knows just two titles, numbers 5 and 8, so a variant
// with any other title must show number 0.
TEST_P(AircraftConfig, GivesThisCatalogue) {
  AircraftList list;
  list.Insert("B737 KLM", 5);
  list.Insert("Big Jet", 8);
  AircraftCatalogue catalogue;
  CFile file = CFile::FromMemory(GetParam().bytes);
  EXPECT_EQ(ParseAircraftConfig(file, list, catalogue), GetParam().inserted);
  EXPECT_EQ(DumpCatalogue(catalogue), GetParam().catalogue);
}

// Ending shared by most cases. The speed is taken only after a [General] line, so that header has
// to stand before cruise_speed. The atc_type line does not name the type: cases without ui_type
// expect an empty type name, as in "(250): A/X/0; ".
const std::string kSpeed = "[General]\r\natc_type=BOEING\r\n[Reference Speeds]\r\ncruise_speed=250\r\n";

// The cases pin these rules. A variant is complete once both a title and a variation are held, in
// either order, and both are then used up: X, A, B, Y gives A/X and B/Y, while A, B, X gives only
// B/X. The last ui_type names the type for all variants. After [General] titles no longer count
// and the first cruise_speed ends the matter. Blanks are dropped around and inside the speed, so "
// 2 50" is 250, but they are kept in titles. Without a speed after [General] nothing is inserted.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AircraftConfig,
    ::testing::Values(
        ConfigCase{
            "ThreeVariantsUnderTheLastType",
            "[fltsim.0]\r\ntitle=B737 Aeroflot\r\nui_type=Boeing 737\r\nui_variation=Aeroflot\r\n\r\n"
            "[fltsim.1]\r\ntitle=B737 KLM\r\nui_type=Boeing 737\r\nui_variation=KLM\r\n\r\n"
            "[fltsim.2]\r\ntitle=B737 Pulkovo\r\nui_type=Boeing "
            "737-500\r\nui_variation=\xCF\xF3\xEB\r\n\r\n" +
                kSpeed,
            true,
            "Boeing 737-500(250): B737 Aeroflot/Aeroflot/0 B737 KLM/KLM/5 B737 Pulkovo/\xCF\xF3\xEB/0; "},
        ConfigCase{"TitleWithoutVariationIsLost", "title=A\r\ntitle=B\r\nui_variation=X\r\n" + kSpeed, true,
                   "(250): B/X/0; "},
        ConfigCase{"VariationLendsItselfToTheNextTitle",
                   "ui_variation=X\r\ntitle=A\r\ntitle=B\r\nui_variation=Y\r\n" + kSpeed, true,
                   "(250): A/X/0 B/Y/0; "},
        ConfigCase{"KeysIgnoreLetterCase",
                   "Title=A\r\nUI_TYPE=T\r\nUi_Variation=X\r\n[GENERAL]\r\nCRUISE_SPEED=5\r\n", true,
                   "T(5): A/X/0; "},
        ConfigCase{"BlankBeforeEqualsMatchesNoKey", "title =A\r\nui_variation=X\r\n" + kSpeed, true,
                   "(250):; "},
        ConfigCase{"ValuesKeepTheirBlanks", "title= A B \r\nui_variation=X \r\n" + kSpeed, true,
                   "(250):  A B /X /0; "},
        ConfigCase{"DoubleSlashEndsAValue", "title=A//note\r\nui_variation=X\r\n" + kSpeed, true,
                   "(250): A/X/0; "},
        ConfigCase{"QuotedTitleFindsItsNumber", "title=\"Big\" Jet\r\nui_variation=X\r\n" + kSpeed, true,
                   "(250): \"Big\" Jet/X/8; "},
        ConfigCase{"BlanksAroundTheSpeed", "[General]\r\ncruise_speed = 2 50\r\n", true, "(250):; "},
        ConfigCase{"SpeedBeforeGeneralIsIgnored", "cruise_speed=300\r\n[General]\r\ncruise_speed=250\r\n",
                   true, "(250):; "},
        ConfigCase{"OnlyTheFirstSpeedCounts", "[General]\r\ncruise_speed=1\r\ncruise_speed=2\r\n", true,
                   "(1):; "},
        ConfigCase{"SpeedWithoutDigitsIsZero", "[General]\r\ncruise_speed=fast\r\n", true, "(0):; "},
        ConfigCase{"GeneralFirstGivesNoVariants",
                   "ui_type=T\r\n[General]\r\ntitle=A\r\nui_variation=X\r\ncruise_speed=9\r\n", true,
                   "T(9):; "},
        ConfigCase{"NoSpeedAfterGeneral",
                   "title=A\r\nui_variation=X\r\ncruise_speed=300\r\n[General]\r\nx=1\r\n", false, ""},
        // The last line keeps its last byte, line end or not.
        ConfigCase{"LastSpeedWithoutLineBreak", "title=A\r\nui_variation=X\r\n[General]\r\ncruise_speed=430",
                   true, "(430): A/X/0; "},
        ConfigCase{"LastSpeedWithLineFeedAlone", "[General]\r\ncruise_speed=250\n", true, "(250):; "},
        ConfigCase{"LastKeyWithoutValue", "[General]\r\ncruise_speed", false, ""},
        ConfigCase{"LineFeedLineEndsWithSpeedNotLast",
                   "title=A\nui_variation=X\n[General]\ncruise_speed=7\nx=1\n", true, "(7): A/X/0; "},
        ConfigCase{"EndsBeforeGeneral", "title=A\r\nui_type=T\r\nui_variation=X\r\n", false, ""},
        ConfigCase{"GeneralMustBeTheWholeKey",
                   "title=A\r\nui_variation=X\r\n[General] \r\ncruise_speed=1\r\n", false, ""},
        ConfigCase{"EmptyFile", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two packages of one type (the default Boeing 737-400 beside an airline's): both packages'
// variants are installed; the first package's speed stays and a title is taken once.
TEST(AircraftConfigInsert, ASecondPackageOfATypeAddsItsVariants) {
  AircraftCatalogue catalogue;
  catalogue.Insert("T", AircraftType{{{"Old", "O", 1}}, 100});
  CFile file = CFile::FromMemory(
      "title=New\r\nui_type=T\r\nui_variation=N\r\n"
      "title=Old\r\nui_type=T\r\nui_variation=O2\r\n" +
      kSpeed);
  // The result is true although the type was there already. New gets number 0 because the aircraft
  // list passed in is empty, and the 250 from kSpeed does not replace the 100.
  EXPECT_TRUE(ParseAircraftConfig(file, AircraftList{}, catalogue));
  EXPECT_EQ(DumpCatalogue(catalogue), "T(100): Old/O/1 New/N/0; ");
}

// The expected order shows folding to upper case: '_' (0x5F) sorts after 'B' (0x42), where lower
// case 'b' (0x62) would put "_z" first. "A" and "a" are equal when folded, so their own bytes
// decide, which keeps the order the same on each run. "\xC0" comes last only if bytes compare as
// unsigned.
TEST(AircraftFolderOrder, FoldsAsciiLettersThenComparesBytes) {
  std::vector<std::string> names{"b", "a", "B_x", "A", "_z", "\xC0", "A1", "ab"};
  std::sort(names.begin(), names.end(), AircraftFolderLess);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "A1", "ab", "b", "B_x", "_z", "\xC0"}));
}

// A config file for one aircraft package: a type with the given titles (variation "V title").
std::string Config(const std::string& type, std::initializer_list<const char*> titles, int speed) {
  // Sections are numbered from 0 and each repeats the same ui_type, so one call yields one type.
  // Config("T", {"A"}, 5) reads back as "T(5): A/V A/...", the number depending on the aircraft
  // list.
  std::string out;
  int n = 0;
  for (const char* title : titles) {
    out += "[fltsim." + std::to_string(n++) + "]\r\ntitle=" + title + "\r\nui_type=" + type +
           "\r\nui_variation=V " + title + "\r\n\r\n";
  }
  return out + "[General]\r\natc_type=X\r\n\r\n[Reference Speeds]\r\ncruise_speed=" + std::to_string(speed) +
         "\r\n";
}

// The scan over a real AIRCRAFT folder.
class RebuildCatalogueTest : public RefDataFileTest {
 protected:
  // The base class goes first, then relative names are used for folder and list. Loading the list
  // gives "Known" number 1, so the first new title of a scan becomes number 2.
  void SetUp() override {
    RefDataFileTest::SetUp();
    std::filesystem::create_directory("Aircraft");
    m_view.m_paths.fullpath = "Aircraft";
    WriteFileBytes("aircraft.txt", "AC#1,300,\"Known\"\r\n");
    ASSERT_TRUE(m_view.LoadAircraftList());
  }
  // Writes one package below Aircraft. The file name is a parameter so that a test can use a name
  // other than the one the view looks for.
  void Package(const std::string& folder, const std::string& config,
               const std::string& file = "aircraft.cfg") {
    std::filesystem::create_directories("Aircraft/" + folder);
    WriteFileBytes("Aircraft/" + folder + "/" + file, config);
  }
};

// Also shows that the function appends: "kept" stays in front and takes no part in the sorting.
// Plain files, dot folders and folders further down are left out.
TEST(ListAircraftFoldersTest, TakesSubfoldersNotBeginningWithADotInFoldedOrder) {
  CTempDir dir;
  // Where the file system ignores letter case (Windows), "a" is the folder "A" again.
  bool caseKept = false;
  // "C" has to precede "C/inner", since create_directory makes one level only.
  for (const std::string name : {"b", "A", "a", ".hidden", "C", "C/inner"}) {
    const bool made = std::filesystem::create_directory(name);
    // create_directory returns false for a folder that exists already, which tells whether "a" and
    // "A" are two folders here.
    if (name == "a") caseKept = made;
  }
  WriteFileBytes("file.txt", "");
  std::vector<std::string> names{"kept"};
  ASSERT_TRUE(ListAircraftFolders(dir.Path().string(), names));
  const std::vector<std::string> expected = caseKept ? std::vector<std::string>{"kept", "A", "a", "b", "C"}
                                                     : std::vector<std::string>{"kept", "A", "b", "C"};
  EXPECT_EQ(names, expected);
}

// A missing folder, a plain file and an empty name all give false, and the output list stays
// empty.
TEST(ListAircraftFoldersTest, FolderThatCannotBeListedAddsNothing) {
  CTempDir dir;
  WriteFileBytes("file.txt", "");
  for (const std::string folder : {"missing", "file.txt", ""}) {
    std::vector<std::string> names;
    EXPECT_FALSE(ListAircraftFolders(folder, names)) << folder;
    EXPECT_TRUE(names.empty());
  }
}

// Numbers follow folder order and not the order of creation: A_first is scanned before b_second,
// so S1 becomes 2, S2 becomes 3 and Tu New 4, while Known keeps 1. The new titles are appended to
// aircraft.txt with the speed of the type they were installed under.
TEST_F(RebuildCatalogueTest, ScansEveryPackageNumbersAndAppendsTheNewAircraft) {
  Package("b_second", Config("Shared", {"S2"}, 2));
  Package("A_first", Config("Shared", {"S1"}, 1));
  Package("Tu154", Config("Tu-154", {"Known", "Tu New"}, 450));
  Package("NoConfig", "");
  // Leaves the folder in place without its configuration file. It still counts in the progress
  // range of 4 and gets its own step, but causes no message.
  std::filesystem::remove("Aircraft/NoConfig/aircraft.cfg");
  m_view.RebuildAircraftCatalogue();
  EXPECT_TRUE(m_view.m_bCatalogueBuilt);
  // Both packages of the shared type are installed; the first in listing order gives the speed.
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue),
            "Shared(1): S1/V S1/2 S2/V S2/3; Tu-154(450): Known/V Known/1 Tu New/V Tu New/4; ");
  EXPECT_EQ(m_platform.m_progress,
            (std::vector<std::string>{"range 4", "step 1", "stepit", "stepit", "stepit", "stepit", "pos 0"}));
  EXPECT_TRUE(m_platform.m_calls.empty());
  EXPECT_TRUE(BytesEqual("AC#1,300,\"Known\"\r\nAC#2,1,\"S1\"\r\nAC#3,1,\"S2\"\r\nAC#4,450,\"Tu New\"\r\n",
                         ReadFileBytes("aircraft.txt")));
}

// A configuration file that is there but cannot be read is named once, after the scan; a package
// without one is no error (many folders hold textures or tools).
TEST_F(RebuildCatalogueTest, ConfigsThatCannotBeReadAreNamedInOneMessage) {
  Package("A", Config("An-24", {"Known"}, 300));
  for (const char* name : {"B", "C"}) {
    // A folder bearing the configuration file's name exists but cannot be read as a file, which
    // gives a read failure without changing permissions.
    std::filesystem::create_directories(std::string("Aircraft/") + name + "/aircraft.cfg");
  }
  std::filesystem::create_directories("Aircraft/D");
  m_view.RebuildAircraftCatalogue();
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "An-24(300): Known/V Known/1; ");
  const auto path = [](const char* package) {
    return std::string("Aircraft") + AIRCRAFT_PATH_SEPARATOR + package + AIRCRAFT_PATH_SEPARATOR +
           "aircraft.cfg";
  };
  // D has no configuration file and is therefore neither counted nor named; the count of 2 covers
  // B and C.
  EXPECT_EQ(m_platform.CallsOf("message"),
            std::vector<std::string>{"Не удалось прочитать файлы ВС (2), их самолеты не в каталоге:\n" +
                                     path("B") + "\n" + path("C")});
}

TEST(UnreadableConfigsMessageTest, NamesTheFirstFiveAndCountsTheRest) {
  // An empty list gives empty text. With seven paths the first five are listed and the last line
  // counts 7 - 5 = 2 more.
  EXPECT_EQ(UnreadableConfigsMessage({}), "");
  EXPECT_EQ(UnreadableConfigsMessage({"1", "2", "3", "4", "5", "6", "7"}),
            "Не удалось прочитать файлы ВС (7), их самолеты не в каталоге:\n1\n2\n3\n4\n5\nи еще 2");
}

// Q holds only aircraft.cfg, which is not the configured name, so Il-96 must not appear. The
// second call finds the built flag set: it shows no progress and does not see package R.
TEST_F(RebuildCatalogueTest, UsesTheConfiguredFileNameAndRunsOnlyOnce) {
  m_view.m_paths.aircfg = "plane.cfg";
  Package("P", Config("Il-86", {"Il"}, 400), "plane.cfg");
  Package("Q", Config("Il-96", {"Il 96"}, 450), "aircraft.cfg");
  m_view.RebuildAircraftCatalogue();
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "Il-86(400): Il/V Il/2; ");
  Package("R", Config("Il-62", {"Il 62"}, 450), "plane.cfg");
  m_platform.m_progress.clear();
  m_view.RebuildAircraftCatalogue();
  EXPECT_TRUE(m_platform.m_progress.empty());
  EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 1);
}

TEST_F(RebuildCatalogueTest, WrongFolderGivesTheMessageAndAnEmptyCatalogue) {
  for (const std::string folder : {"Nowhere", "", "Aircraft"}) {  // missing, unset, without packages
    // The flag is cleared in each round because a finished scan sets it even when the folder was
    // wrong; without this the second and third folder would never be tried.
    m_view.m_paths.fullpath = folder;
    m_view.m_bCatalogueBuilt = false;
    m_platform.m_calls.clear();
    m_platform.m_progress.clear();
    m_view.RebuildAircraftCatalogue();
    EXPECT_TRUE(m_view.m_bCatalogueBuilt);
    EXPECT_EQ(g_AircraftCatalogue.TypeCount(), 0);
    EXPECT_EQ(m_platform.CallsOf("message"),
              std::vector<std::string>{"Возможно введен неправильный путь к папке AIRCRAFT"});
    EXPECT_EQ(m_platform.m_progress.back(), "pos 0");
  }
  EXPECT_TRUE(BytesEqual("AC#1,300,\"Known\"\r\n", ReadFileBytes("aircraft.txt")));
}

// An 1 and An 2 get 2 and 3 in the first scan. The second scan empties the catalogue but not the
// aircraft list, so An 2 is found again with 3 and An 3 gets 4. An 1 leaves the catalogue yet
// keeps its line in aircraft.txt.
TEST_F(RebuildCatalogueTest, RebuildAfterChangingTheFolderKeepsNumbersOfThisRun) {
  Package("A", Config("An-24", {"An 1", "An 2"}, 300));
  m_view.RebuildAircraftCatalogue();
  std::filesystem::create_directories("Other/B");
  WriteFileBytes("Other/B/aircraft.cfg", Config("An-24", {"An 2", "An 3"}, 300));
  m_view.m_paths.fullpath = "Other";
  m_view.m_bCatalogueBuilt = false;  // as Change directory leaves it
  m_view.RebuildAircraftCatalogue();
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "An-24(300): An 2/V An 2/3 An 3/V An 3/4; ");
  EXPECT_TRUE(
      BytesEqual("AC#1,300,\"Known\"\r\nAC#2,300,\"An 1\"\r\nAC#3,300,\"An 2\"\r\nAC#4,300,\"An 3\"\r\n",
                 ReadFileBytes("aircraft.txt")));
}

TEST_F(RebuildCatalogueTest, AReadErrorThatEndsTheScanStillResetsTheProgressBar) {
  Package("A", Config("An-24", {"An 1"}, 300));
  // Set after the package is written and the list is loaded, so that the first read to fail is the
  // scan's own.
  CFileFaults::FailNth(FileOp::Read, 1);
  EXPECT_THROW(m_view.RebuildAircraftCatalogue(), CFileError);
  // There is no "stepit", as the error strikes within the first package, but "pos 0" must still
  // follow.
  EXPECT_EQ(m_platform.m_progress, (std::vector<std::string>{"range 1", "step 1", "pos 0"}));
  EXPECT_FALSE(m_view.m_bCatalogueBuilt) << "the next timetable scans again";
  EXPECT_TRUE(BytesEqual("AC#1,300,\"Known\"\r\n", ReadFileBytes("aircraft.txt")));
}

// With aircraft.txt gone, Known keeps the 1 already loaded into memory. An 1 cannot be recorded,
// so it is installed with 0 instead of a number that the file does not hold, and the user sees no
// message.
TEST_F(RebuildCatalogueTest, UnwritableAircraftListLeavesNewVariantsUnnumbered) {
  Package("A", Config("An-24", {"Known", "An 1"}, 300));
  std::filesystem::remove("aircraft.txt");
  m_view.RebuildAircraftCatalogue();
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "An-24(300): Known/V Known/1 An 1/V An 1/0; ");
  EXPECT_TRUE(m_platform.m_calls.empty());
}

}  // namespace
