/*
 * Checks how aircraft.txt records become a map from title to number, and how catalogue variants
 * without a number get one together with a new line in the file. The parsing cases run on bytes in
 * memory through ReadAircraftRecords. The appending tests work on a real file: Load fills the
 * global list, AddType fills the global catalogue, AppendNewAircraft joins the two, and then the
 * catalogue and the file's bytes are compared. Since list and catalogue outlive a call, a test
 * that replays a start-up calls ResetProcessState first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/refdata/Loaders.h"
#include "tests/core/refdata/RefDataFixture.h"

namespace {

struct AircraftCase {
  const char* name;
  std::string bytes;
  std::map<std::string, int> entries;  // title to number, the whole list afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AircraftCase. A failing case is then shown by its name and not by a dump of its fields.
void PrintTo(const AircraftCase& c, std::ostream* os) {
  *os << c.name;
}

class AircraftRecords : public ::testing::TestWithParam<AircraftCase> {};

// Comparing the whole map makes an extra entry fail just as a missing one does.
TEST_P(AircraftRecords, GiveExactlyTheseEntries) {
  AircraftList list;
  CFile file = CFile::FromMemory(GetParam().bytes);
  ReadAircraftRecords(file, list);
  EXPECT_EQ(list.Entries(), GetParam().entries);
}

// In FirstOfTwoSameTitlesWins, A is stored with 1, the later record with 5 changes nothing, and B
// follows with 2. A record cut short still gives an entry: "AC#1" alone yields the empty title
// with number 1, and "AC#," yields number 0. The last argument turns the case name into the test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AircraftRecords,
    ::testing::Values(
        AircraftCase{"SpeedIsIgnored", "AC#7,300,\"Jet B\"\r\n", {{"Jet B", 7}}},
        AircraftCase{"EveryQuoteIsRemoved", "AC#1,300,\"The \"Big\" Jet\"\r\n", {{"The Big Jet", 1}}},
        AircraftCase{"CommaStaysInTheTitle", "AC#2,300,\"Jet, Cargo\"\r\n", {{"Jet, Cargo", 2}}},
        AircraftCase{"FirstOfTwoSameTitlesWins",
                     "AC#1,1,\"A\"\r\nAC#5,1,\"A\"\r\nAC#2,1,\"B\"\r\n",
                     {{"A", 1}, {"B", 2}}},
        AircraftCase{"EmptyLinesAreSkipped", "\r\nAC#1,1,\"A\"\r\n\r\n\n", {{"A", 1}}},
        // Every line end ends a line: LF alone, CR alone, mixed, and a last line without one.
        AircraftCase{"LineFeedAloneEndsTheLine", "AC#1,1,\"A\"\nAC#2,1,\"B\"\n", {{"A", 1}, {"B", 2}}},
        AircraftCase{"CarriageReturnAloneEndsTheLine",
                     "AC#1,1,\"A\"\rAC#2,1,\"B\"\r\nAC#3,1,\"C\"\nAC#4,1,\"D\"",
                     {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}},
        AircraftCase{"MissingFieldsStayInTheirLine", "AC#1\r\nAC#2,1,\"B\"\r\n", {{"", 1}, {"B", 2}}},
        AircraftCase{"MissingNumberIsZero", "AC#,1,\"A\"\r\n", {{"A", 0}}},
        AircraftCase{"AnyPrefixIsSkipped", "\r\nXY#3,1,\"C\"\r\n", {{"C", 3}}},
        AircraftCase{
            "LastLineWithoutBreakKeepsItsLastByte", "AC#1,1,\"A\"\r\nAC#3,1,C", {{"A", 1}, {"C", 3}}},
        AircraftCase{"DoubleSlashEndsTheTitle", "AC#4,1,\"A//B\"\r\n", {{"A", 4}}},
        AircraftCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the writer to the reader: whatever FormatAircraftLine puts out must come back as the same
// title and number. The two lines read back cover a comma inside the title, which must not split
// it, and a negative number.
TEST(AircraftLineFormat, IsTheOneTheListReadsBack) {
  EXPECT_EQ(FormatAircraftLine(12, 250, "Jet A"), "AC#12,250,\"Jet A\"\r\n");
  AircraftList list;
  CFile file = CFile::FromMemory(FormatAircraftLine(12, 250, "Jet, A") + FormatAircraftLine(-3, 0, "B"));
  ReadAircraftRecords(file, list);
  EXPECT_EQ(list.Entries(), (std::map<std::string, int>{{"Jet, A", 12}, {"B", -3}}));
}

// Appending new aircraft to a real aircraft.txt.
class AppendNewAircraftTest : public RefDataFileTest {
 protected:
  // Loads aircraft.txt as start-up does.
  void Load(const std::string& bytes) {
    WriteFileBytes("aircraft.txt", bytes);
    // An ASSERT in a helper leaves only the helper, so after a failed load the calling test still
    // runs on.
    ASSERT_TRUE(m_view.LoadAircraftList());
  }
  // A type with variants of the given titles, all without number.
  static void AddType(const std::string& name, int speed, std::initializer_list<const char*> titles) {
    // Number 0 marks a variant as not yet numbered, which is what AppendNewAircraft looks for. The
    // "V " in front of the second text keeps it apart from the title in the catalogue dump, as in
    // B2/V B2/42.
    AircraftType type;
    type.m_nCruiseSpeed = speed;
    for (const char* title : titles) type.m_variants.push_back({title, std::string("V ") + title, 0});
    g_AircraftCatalogue.Insert(name, std::move(type));
  }
};

// Types are taken in name order, not in the order they were added, while variants keep their order
// within the type. After 40 entries A1 therefore gets 41 although Boeing was added first, then B2
// gets 42 and B1 gets 43.
TEST_F(AppendNewAircraftTest, ContinuesAfterFortyEntriesInTypeThenVariantOrder) {
  std::string old;
  for (int n = 1; n <= 40; ++n) old += FormatAircraftLine(n, 300, "Old " + std::to_string(n));
  Load(old);
  AddType("Boeing", 450, {"B2", "B1"});
  AddType("Airbus", 430, {"A1"});
  // This variant already has its number, so it must keep 7 and add no line to the file.
  g_AircraftCatalogue.Types().at("Boeing").m_variants.push_back({"Old 7", "known", 7});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue),
            "Airbus(430): A1/V A1/41; Boeing(450): B2/V B2/42 B1/V B1/43 Old 7/known/7; ");
  EXPECT_TRUE(BytesEqual(old + "AC#41,430,\"A1\"\r\nAC#42,450,\"B2\"\r\nAC#43,450,\"B1\"\r\n",
                         ReadFileBytes("aircraft.txt")));
  EXPECT_EQ(g_AircraftList.Size(), 40u) << "the list itself is not changed";
}

// Another program (a second window, a catalogue run) numbers titles after this one read the list:
// the numbers come from the list as it is under the lock, and a title numbered meanwhile keeps its
// number instead of getting a second one.
TEST_F(AppendNewAircraftTest, NumbersComeFromTheListAsItIsUnderTheLock) {
  Load("AC#1,300,\"A\"\r\n");
  AddType("Jet", 450, {"B", "C"});
  // The list in memory still knows A alone, while the file now holds numbers up to 3. B must take
  // over 2 from the file without a new line, and C gets 3 + 1 = 4.
  WriteFileBytes("aircraft.txt", "AC#1,300,\"A\"\r\nAC#2,450,\"B\"\r\nAC#3,100,\"Other\"\r\n");
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "Jet(450): B/V B/2 C/V C/4; ");
  EXPECT_TRUE(BytesEqual("AC#1,300,\"A\"\r\nAC#2,450,\"B\"\r\nAC#3,100,\"Other\"\r\nAC#4,450,\"C\"\r\n",
                         ReadFileBytes("aircraft.txt")));
  // Nothing left to number: the list is not written again.
  WriteFileBytes("aircraft.txt", "changed");
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(ReadFileBytes("aircraft.txt"), "changed");
}

// The first new number is one above the larger of the highest number and the entry count. With 1,
// 2 and 90 the highest decides and gives 91. With -5, a missing number and 0 the highest is only
// 0, so the three entries decide and give 4.
TEST_F(AppendNewAircraftTest, NewNumbersNeverCollideWithNumbersInTheFile) {
  struct Case {
    const char* file;
    int first;
  };
  const Case cases[] = {
      {"AC#1,1,\"A\"\r\nAC#2,1,\"B\"\r\nAC#90,1,\"C\"\r\n", 91},  // a gap: the highest number counts
      {"AC#5,1,\"A\"\r\nAC#5,1,\"B\"\r\n", 6},                    // a number used twice
      {"AC#1,1,\"A\"\r\nAC#2,1,\"A\"\r\nAC#3,1,\"B\"\r\n", 4},    // a title twice counts once
      {"AC#1,1,\"A\"\r\n\r\n", 2},                                // an empty line is no entry
      {"AC#-5,1,\"A\"\r\nAC#,1,\"B\"\r\nAC#0,1,\"C\"\r\n", 4},    // the entry count counts
  };
  for (const Case& c : cases) {
    ResetProcessState();
    // The view lives through the whole loop and remembers what it handed out. Without clearing
    // both members, the 91 of the first case would push the second one past its expected 6.
    m_view.m_nNextAircraftNumber = 0;
    m_view.m_appendedAircraft.clear();
    Load(c.file);
    AddType("T", 100, {"New"});
    ASSERT_TRUE(m_view.AppendNewAircraft());
    EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, c.first) << c.file;
    EXPECT_TRUE(BytesEqual(c.file + FormatAircraftLine(c.first, 100, "New"), ReadFileBytes("aircraft.txt")));
  }
}

// New 2 comes back without a number after the catalogue is cleared, yet must get its 3 again, and
// only New 3 moves on to 4. The line of New 2 also keeps the speed 100 of type T, since a known
// title is not written again for U.
TEST_F(AppendNewAircraftTest, SecondRunInTheSameSessionNeitherReusesNumbersNorRepeatsTitles) {
  Load("AC#1,1,\"A\"\r\n");
  AddType("T", 100, {"New 1", "New 2"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  // A rebuild from another folder finds one of them again and one more.
  g_AircraftCatalogue.Clear();
  AddType("U", 200, {"New 2", "New 3"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "U(200): New 2/V New 2/3 New 3/V New 3/4; ");
  EXPECT_TRUE(BytesEqual("AC#1,1,\"A\"\r\nAC#2,100,\"New 1\"\r\nAC#3,100,\"New 2\"\r\nAC#4,200,\"New 3\"\r\n",
                         ReadFileBytes("aircraft.txt")));
}

// T comes first, so the single line carries its speed of 100. U takes over number 2 and its speed
// 200 is not written.
TEST_F(AppendNewAircraftTest, OneTitleInTwoTypesGetsOneNumberAndOneLine) {
  Load("AC#1,1,\"A\"\r\n");
  AddType("T", 100, {"Same"});
  AddType("U", 200, {"Same"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue), "T(100): Same/V Same/2; U(200): Same/V Same/2; ");
  EXPECT_TRUE(BytesEqual("AC#1,1,\"A\"\r\nAC#2,100,\"Same\"\r\n", ReadFileBytes("aircraft.txt")));
}

// aircraft.txt drops quote characters from its titles, so "Big" Jet and Big Jet are one title there.
TEST_F(AppendNewAircraftTest, QuotedAndPlainFormsOfOneTitleShareOneNumber) {
  Load("AC#1,1,\"A\"\r\n");
  AddType("T", 100, {"\"Big\" Jet"});
  AddType("U", 200, {"Big Jet"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(DumpCatalogue(g_AircraftCatalogue),
            "T(100): \"Big\" Jet/V \"Big\" Jet/2; U(200): Big Jet/V Big Jet/2; ");
  // The line is written with the quotes of the catalogue title, and they are dropped only when
  // titles are read or compared. That is why both spellings end up with number 2.
  const std::string appended = "AC#1,1,\"A\"\r\nAC#2,100,\"\"Big\" Jet\"\r\n";
  EXPECT_TRUE(BytesEqual(appended, ReadFileBytes("aircraft.txt")));
  // A rebuild later in the run that finds the title quoted differently gets the same number.
  g_AircraftCatalogue.Clear();
  AddType("V", 300, {"Big \"Jet\""});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 2);
  EXPECT_TRUE(BytesEqual(appended, ReadFileBytes("aircraft.txt")));
}

// Without the added line break, the record for C would run on in the line of B and be lost as an
// entry.
TEST_F(AppendNewAircraftTest, UnfinishedLastLineIsEndedBeforeTheFirstNewLine) {
  Load("AC#1,1,\"A\"\r\nAC#2,1,\"B\"");
  AddType("T", 100, {"C"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_TRUE(
      BytesEqual("AC#1,1,\"A\"\r\nAC#2,1,\"B\"\r\nAC#3,100,\"C\"\r\n", ReadFileBytes("aircraft.txt")));
  // Emptying the globals first makes sure the three entries come from the file and not from the
  // earlier load.
  ResetProcessState();
  ASSERT_TRUE(m_view.LoadAircraftList());
  EXPECT_EQ(g_AircraftList.Entries(), (std::map<std::string, int>{{"A", 1}, {"B", 2}, {"C", 3}}));
}

// The missing line break at the end is added only along with a new record, so with nothing to
// append the file stays as it is, byte for byte.
TEST_F(AppendNewAircraftTest, EmptyCatalogueAppendsNothing) {
  Load("AC#1,1,\"A\"");
  EXPECT_TRUE(m_view.AppendNewAircraft());
  EXPECT_TRUE(BytesEqual("AC#1,1,\"A\"", ReadFileBytes("aircraft.txt")));
}

// A missing file is answered with false, without an exception and without any call to the
// platform. The file is removed after Load because loading needs it.
TEST_F(AppendNewAircraftTest, MissingFileIsNotCreatedAndNothingIsNumbered) {
  Load("AC#1,1,\"A\"\r\n");
  std::filesystem::remove("aircraft.txt");
  AddType("T", 100, {"New"});
  EXPECT_FALSE(m_view.AppendNewAircraft());
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 0);
  EXPECT_FALSE(CFile::Exists("aircraft.txt"));
  EXPECT_TRUE(m_platform.m_calls.empty());
}

// The failed attempt uses up number 2, so the retry continues with 3 and the file keeps a gap. The
// variant itself stays at 0 until its line is written, which is how the retry finds it again.
TEST_F(AppendNewAircraftTest, FailedWriteNumbersNothingAndItsNumbersAreNotHandedOutAgain) {
  Load("AC#1,1,\"A\"\r\n");
  AddType("T", 100, {"New"});
  CFileFaults::FailNth(FileOp::Write, 1);
  EXPECT_THROW(m_view.AppendNewAircraft(), CFileError);
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 0);
  // The fault has to be lifted before the retry, which needs working writes.
  CFileFaults::Reset();
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 3);
  EXPECT_TRUE(BytesEqual("AC#1,1,\"A\"\r\nAC#3,100,\"New\"\r\n", ReadFileBytes("aircraft.txt")));
}

// Relies on an account that file permissions bind, which a Unix superuser is not. Unlike a missing
// file, this one raises CFileError.
TEST_F(AppendNewAircraftTest, WriteProtectedFileIsAFileErrorAndNothingIsNumbered) {
  Load("AC#1,1,\"A\"\r\n");
  AddType("T", 100, {"New"});
  std::filesystem::permissions("aircraft.txt", std::filesystem::perms::owner_read);
  EXPECT_THROW(m_view.AppendNewAircraft(), CFileError);
  std::filesystem::permissions("aircraft.txt", std::filesystem::perms::owner_all);
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 0);
  EXPECT_TRUE(BytesEqual("AC#1,1,\"A\"\r\n", ReadFileBytes("aircraft.txt")));
}

// The number in the file is beyond a 32-bit int, so no higher one is left to give. The call still
// returns true, but the variant stays at 0 and the file does not grow.
TEST_F(AppendNewAircraftTest, NoNumberIsHandedOutBeyondTheLargestInteger) {
  Load("AC#99999999999,1,\"A\"\r\n");
  AddType("T", 100, {"New"});
  ASSERT_TRUE(m_view.AppendNewAircraft());
  EXPECT_EQ(g_AircraftCatalogue.VariantAt(0, 0)->m_nNumber, 0);
  EXPECT_TRUE(BytesEqual("AC#99999999999,1,\"A\"\r\n", ReadFileBytes("aircraft.txt")));
}

}  // namespace
