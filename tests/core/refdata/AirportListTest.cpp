/*
 * Checks which codes ReadAirportRecords takes from raw bytes, then runs the view's whole
 * reference-data load on real files in a temporary folder. The parser tests use a table of their
 * own, while the load tests look into the global g_AirportTable and g_AircraftList, which need a
 * clean state first. The airports must be loaded before the zones, since a zone record only sets
 * the offset of a code already in the table. A load that fails returns false and leaves its reason
 * in m_strStartupError.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/refdata/Loaders.h"
#include "tests/core/refdata/RefDataFixture.h"

namespace {

// The input is a std::string, not a char pointer, so that a case can hold a zero byte. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct AirportCase {
  const char* name;
  std::string bytes;
  std::set<std::string> codes;  // every key of the table afterwards
};

// gtest finds this overload through the argument's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const AirportCase& c, std::ostream* os) {
  *os << c.name;
}

class AirportRecords : public ::testing::TestWithParam<AirportCase> {};

TEST_P(AirportRecords, GiveExactlyTheseCodes) {
  AirportTable table;
  CFile file = CFile::FromMemory(GetParam().bytes);
  ReadAirportRecords(file, table);
  std::set<std::string> codes;
  // The set of codes loses the offsets, so they are checked here: reading the list gives no
  // airport a zone.
  for (const auto& [code, offset] : table.Entries()) {
    codes.insert(code);
    EXPECT_EQ(offset, NO_TIME_ZONE) << code;
  }
  EXPECT_EQ(codes, GetParam().codes);
}

// A code ends at a comma, a slash pair or a line end, so "UUDD\r\nUUEE,b" gives two codes and not
// one that runs on to the comma. CR LF counts as one line end; otherwise every such file would
// also yield the empty code, as an empty line does. In the last case the length 7 is needed
// because the text would otherwise stop at its zero byte, and the literal is split because D would
// be read as a further digit of \xC0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AirportRecords,
    ::testing::Values(
        AirportCase{"CodeBeforeComma", "UUDD,Domodedovo,55.4,37.9\r\n", {"UUDD"}},
        AirportCase{"RecordsBackToBack", "UUDD,a\r\nUUEE,b\r\nULLI,c\r\n", {"UUDD", "UUEE", "ULLI"}},
        AirportCase{"NoCommaStaysInItsLine", "UUDD\r\nUUEE,b\r\n", {"UUDD", "UUEE"}},
        AirportCase{"EmptyLineGivesTheEmptyCode", "\r\nUUDD,a\r\n", {"", "UUDD"}},
        AirportCase{"DoubleSlashLineGivesEmptyCode", "//comment, more\r\nUUDD,a\r\n", {"", "UUDD"}},
        AirportCase{"ZeroBytesGiveNothing", "", {}},
        AirportCase{"DuplicatesGiveOneEntry", "UUDD,a\r\nUUDD,b\r\n", {"UUDD"}},
        AirportCase{"LowerCaseKeptAsItIs", "uudd,a\r\n", {"uudd"}},
        AirportCase{"LastLineWithCommaWithoutLineFeed", "UUDD,a\r\nUUEE,b", {"UUDD", "UUEE"}},
        AirportCase{"BareLastCodeKeepsItsLastByte", "UUDD,a\r\nUUEE", {"UUDD", "UUEE"}},
        AirportCase{"LineFeedAloneEndsRecords", "UUDD,a\nUUEE,b\n", {"UUDD", "UUEE"}},
        AirportCase{"CarriageReturnAloneEndsRecords", "UUDD,a\rUUEE,b\r", {"UUDD", "UUEE"}},
        AirportCase{"MixedLineEnds", "UUDD,a\rUUEE,b\nULLI,c\r\nURSS", {"UUDD", "UUEE", "ULLI", "URSS"}},
        AirportCase{"BytesKeptUnchanged",
                    std::string("U\0\xC0"
                                "D,a\n",
                                7),
                    {std::string("U\0\xC0"
                                 "D",
                                 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

// No lookup folds case or matches a prefix, so a caller has to bring the code into the table's
// letter case itself.
TEST(AirportRecordsLookup, IsExactAndCaseSensitive) {
  AirportTable table;
  CFile file = CFile::FromMemory("UUDD,a\r\nuuee,b\r\n");
  ReadAirportRecords(file, table);
  EXPECT_NE(table.Find("UUDD"), nullptr);
  EXPECT_EQ(table.Find("uudd"), nullptr);
  EXPECT_EQ(table.Find("UUEE"), nullptr);
  EXPECT_EQ(table.Find("UUD"), nullptr);
}

// The start-up's reference data, with real files in a temporary folder.
class LoadReferenceDataTest : public RefDataFileTest {
 protected:
  // UUDD has a zone record and UUEE has none, so one load shows both a set and an unset offset.
  // Tests call this first and then spoil a single file.
  void WriteAll() {
    WriteFileBytes("airports.txt", "UUDD,a\r\nUUEE,b\r\n");
    WriteFileBytes("gmttime.dat", "UUDD,3\r\n");
    WriteFileBytes("aircraft.txt", "AC#1,250,\"Jet A\"\r\n");
  }
};

TEST_F(LoadReferenceDataTest, LoadsAllThreeFilesWithoutAnyDialog) {
  WriteAll();
  ASSERT_TRUE(m_view.LoadReferenceData());
  // The scripted platform records questions, messages and program runs alike, so an empty list
  // rules out all of them.
  EXPECT_TRUE(m_platform.m_calls.empty());
  EXPECT_EQ(g_AirportTable.Size(), 2u);
  EXPECT_EQ(*g_AirportTable.Find("UUDD"), 3);
  EXPECT_EQ(*g_AirportTable.Find("UUEE"), NO_TIME_ZONE);
  EXPECT_EQ(g_AircraftList.Lookup("Jet A"), 1);
  EXPECT_TRUE(m_view.m_strStartupError.empty());
}

// The files under the default names are not written here, so the load can succeed only through
// m_paths.
TEST_F(LoadReferenceDataTest, ReadsThePathsOfTheSettings) {
  std::filesystem::create_directory("data");
  WriteFileBytes("data/ap.txt", "ULLI,x\r\n");
  WriteFileBytes("data/tz.dat", "ULLI,3\r\n");
  WriteFileBytes("data/ac.txt", "AC#4,250,\"Jet D\"\r\n");
  m_view.m_paths.airports = "data/ap.txt";
  m_view.m_paths.gmttime = "data/tz.dat";
  m_view.m_paths.aircraft = "data/ac.txt";
  ASSERT_TRUE(m_view.LoadReferenceData());
  EXPECT_EQ(*g_AirportTable.Find("ULLI"), 3);
  EXPECT_EQ(g_AircraftList.Lookup("Jet D"), 4);
}

// An empty list opens normally and just holds no records, so it is no failure. The record for UUDD
// in gmttime.dat then finds no airport and adds none.
TEST_F(LoadReferenceDataTest, EmptyAirportListStillStarts) {
  WriteAll();
  WriteFileBytes("airports.txt", "");
  ASSERT_TRUE(m_view.LoadReferenceData());
  EXPECT_EQ(g_AirportTable.Size(), 0u);
}

TEST_F(LoadReferenceDataTest, MissingAirportsAnsweredNoFailsWithTheFileNamed) {
  WriteAll();
  std::filesystem::remove("airports.txt");
  m_platform.m_yesNoAnswers = {false};
  // Clears the counts just before the load, so that the two opens below are its own.
  CFileFaults::Reset();
  EXPECT_FALSE(m_view.LoadReferenceData());
  EXPECT_EQ(CFileFaults::Count(FileOp::Open), 2) << "the list is opened again after the question";
  EXPECT_EQ(m_platform.m_calls, (std::vector<std::string>{"yesno: Вы хотите декомпилировать расписание?"}));
  EXPECT_EQ(m_view.m_strStartupError, "airports.txt: не удается открыть (No such file or directory)");
  EXPECT_EQ(g_AirportTable.Size(), 0u);
}

// The order of the calls matters: question, attempt to run, then the message. The load still ends
// with the airport list named as the reason.
TEST_F(LoadReferenceDataTest, DecompilerThatCannotStartIsReportedThenStartupFails) {
  WriteAll();
  std::filesystem::remove("airports.txt");
  m_platform.m_yesNoAnswers = {true};
  m_platform.m_programResults = {false};
  EXPECT_FALSE(m_view.LoadReferenceData());
  EXPECT_EQ(
      m_platform.m_calls,
      (std::vector<std::string>{"yesno: Вы хотите декомпилировать расписание?", "run: TDecompiler.exe",
                                "message: Не могу запустить ДЕКОМПИЛЯТОР !!!\n\nПрограмма: TDecompiler.exe\n"
                                "Причина: программа не найдена или не запускается"}));
  EXPECT_NE(m_view.m_strStartupError.find("airports.txt"), std::string::npos);
}

// A decompiler that writes the airport list while start-up waits for it.
class CDecompilingPlatform : public CScriptedPlatform {
 public:
  bool RunProgramAndWait(const std::string& program) override {
    // Called for its record of the run, which CallsOf reads later; its result is dropped, as this
    // program counts as started. The list has to exist before the return, because the load opens
    // it again afterwards.
    CScriptedPlatform::RunProgramAndWait(program);
    WriteFileBytes("airports.txt", "UUWW,Vnukovo\r\n");
    return true;
  }
};

// The fixture builds its view on a plain CScriptedPlatform, so this test sets up its own folder,
// platform and view and resets the global state itself.
TEST(LoadReferenceDataDecompiler, AirportListMadeByTheDecompilerIsLoaded) {
  ResetProcessState();
  CTempDir dir;
  WriteFileBytes("gmttime.dat", "UUWW,3\r\n");
  WriteFileBytes("aircraft.txt", "AC#1,250,\"Jet A\"\r\n");
  // Declared before the view that uses it, so it is also destroyed after it.
  CDecompilingPlatform platform;
  platform.m_yesNoAnswers = {true};
  COrlentaView view(platform);
  ASSERT_TRUE(view.LoadReferenceData());
  EXPECT_EQ(platform.CallsOf("run"), std::vector<std::string>{"TDecompiler.exe"});
  // Stops the test on a null result, which the next line would dereference.
  ASSERT_NE(g_AirportTable.Find("UUWW"), nullptr);
  EXPECT_EQ(*g_AirportTable.Find("UUWW"), 3);
}

// Unlike the airport list, these two files bring up no question. Both passes share one view and
// platform, so the tables, calls and error text of the first are cleared by hand, and WriteAll
// puts back the file it removed.
TEST_F(LoadReferenceDataTest, MissingTimeZonesOrAircraftFailSilentlyNamingTheFile) {
  for (const std::string missing : {"gmttime.dat", "aircraft.txt"}) {
    ResetProcessState();
    m_platform.m_calls.clear();
    m_view.m_strStartupError.clear();
    WriteAll();
    std::filesystem::remove(missing);
    EXPECT_FALSE(m_view.LoadReferenceData()) << missing;
    EXPECT_TRUE(m_platform.m_calls.empty()) << missing;
    EXPECT_EQ(m_view.m_strStartupError, missing + ": не удается открыть (No such file or directory)");
    EXPECT_EQ(g_AirportTable.Size(), 2u) << "the airports stay loaded";
  }
}

TEST_F(LoadReferenceDataTest, FolderInPlaceOfTheFileIsNamedAsSuch) {
  WriteAll();
  // The file has to go first, since create_directory does not replace it. The reason in the error
  // text then differs from that of an absent file.
  std::filesystem::remove("aircraft.txt");
  std::filesystem::create_directory("aircraft.txt");
  EXPECT_FALSE(m_view.LoadReferenceData());
  EXPECT_EQ(m_view.m_strStartupError, "aircraft.txt: не удается открыть (Is a directory)");
}

}  // namespace
