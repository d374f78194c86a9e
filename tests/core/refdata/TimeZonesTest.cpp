/*
 * Checks how zone records change the offsets of airports already in a table, then how the view
 * asks for a zone that is still unset. A confirmed answer goes both into g_AirportTable and, as a
 * new line, into gmttime.dat. EnsureTimeZone asks only if GMT mode is off, the airport is known
 * and unset, its prompt was not cancelled before and the file can be written. The prompt tests
 * share that global table, the scripted answers and the file, so the order of steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/refdata/Loaders.h"
#include "tests/core/refdata/RefDataFixture.h"

namespace {

// Airports left out of the offsets are expected to stay at NO_TIME_ZONE, so an empty map means
// that the bytes change nothing.
struct ZoneCase {
  const char* name;
  std::string bytes;
  std::map<std::string, int> offsets;  // of the airports UUDD, UUEE and ULLI afterwards
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeZoneRecords : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZoneRecords, SetTheseOffsets) {
  AirportTable table;
  // Zone records add no airports, so the codes must be there first. Comparing the whole table
  // below also shows that an unknown code such as EGLL leaves no entry behind.
  for (const char* code : {"UUDD", "UUEE", "ULLI"}) table.Insert(code);
  CFile file = CFile::FromMemory(GetParam().bytes);
  ReadTimeZoneRecords(file, table);
  std::map<std::string, int> expected{{"UUDD", NO_TIME_ZONE}, {"UUEE", NO_TIME_ZONE}, {"ULLI", NO_TIME_ZONE}};
  for (const auto& [code, offset] : GetParam().offsets) expected[code] = offset;
  EXPECT_EQ(table.Entries(), expected);
}

constexpr int U = NO_TIME_ZONE;

// An offset without digits reads as 0, which is a set zone and not an unset one: "UUDD\r\nUUEE,4"
// gives UUDD 0 and UUEE 4, because the number is not looked for in the next line. Only -25 reads
// as unset; other values are stored without a range check, as 20 shows. A blank is skipped before
// the number, but before the code it becomes part of the code, which then matches no airport.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TimeZoneRecords,
    ::testing::Values(
        ZoneCase{"WrittenRecords", "UUDD,3\r\nUUEE,-12\r\n", {{"UUDD", 3}, {"UUEE", -12}}},
        ZoneCase{"BlankAfterCommaIsSkipped", "UUDD, 5\r\n", {{"UUDD", 5}}},
        ZoneCase{"PlusSignAccepted", "UUDD,+03\r\n", {{"UUDD", 3}}},
        ZoneCase{"BlankBeforeCodeNamesNoAirport", " UUDD,5\r\n", {}},
        ZoneCase{"LowerCaseCodeNamesNoAirport", "uudd,5\r\n", {}},
        ZoneCase{"MinusTwentyFiveMeansUnset", "UUDD,-25\r\n", {{"UUDD", U}}},
        ZoneCase{"LaterRecordWins", "UUDD,1\r\nUUDD,2\r\n", {{"UUDD", 2}}},
        ZoneCase{"EmptyLineIsSkipped",
                 "UUEE,2\r\n\r\nUUDD,4\r\nULLI,3\r\n",
                 {{"UUEE", 2}, {"UUDD", 4}, {"ULLI", 3}}},
        ZoneCase{"LastRecordKeepsItsLastByte", "UUEE,2\r\nUUDD,-12", {{"UUEE", 2}, {"UUDD", -12}}},
        ZoneCase{"CarriageReturnAloneEndsRecords", "UUDD,3\rUUEE,4\r", {{"UUDD", 3}, {"UUEE", 4}}},
        ZoneCase{"MissingOffsetStaysInItsLine", "UUDD\r\nUUEE,4\r\n", {{"UUDD", 0}, {"UUEE", 4}}},
        ZoneCase{"EmptyFile", "", {}},
        ZoneCase{"OutOfDialogRangeTakenAsItStands", "UUDD,20\r\n", {{"UUDD", 20}}},
        ZoneCase{"NoDigitsGiveZero", "UUDD,x\r\n", {{"UUDD", 0}}},
        ZoneCase{"DoubleSlashLineIsSkipped", "//UUDD,9\r\nUUEE,1\r\n", {{"UUEE", 1}}},
        ZoneCase{"UnknownCodeIgnored", "EGLL,0\r\nUUDD,3\r\n", {{"UUDD", 3}}},
        ZoneCase{"LineFeedAloneEndsRecords", "UUDD,3\nUUEE,4\n", {{"UUDD", 3}, {"UUEE", 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone prompt with a real gmttime.dat in a temporary folder.
class EnsureTimeZoneTest : public RefDataFileTest {
 protected:
  // Both airports start unset although the file holds a zone for UUEE, because nothing reads the
  // file until LoadTimeZones is called.
  void SetUp() override {
    RefDataFileTest::SetUp();
    g_AirportTable.Insert("UUDD");
    g_AirportTable.Insert("UUEE");
    WriteFileBytes("gmttime.dat", kOld);
  }
  // The code must be in the table, as the result of Find is dereferenced unchecked.
  int Offset(const char* code) { return *g_AirportTable.Find(code); }

  // Ends with a line break, so an appended record follows it directly.
  const std::string kOld = "UUEE,3\r\n";
};

TEST_F(EnsureTimeZoneTest, ConfirmedAnswerIsStoredAndAppendedInUpperCase) {
  // Each round puts back the unset zone, without which no question would come, and the old file,
  // which would otherwise still hold the previous answer. For -12 the file ends up as
  // "UUEE,3\r\nUUDD,-12\r\n".
  for (const int answer : {3, -12, 13, -13, 0}) {
    *g_AirportTable.Find("UUDD") = NO_TIME_ZONE;
    WriteFileBytes("gmttime.dat", kOld);
    m_platform.m_calls.clear();
    m_platform.m_zoneAnswers = {answer};
    const std::string code = "uudd";
    m_view.EnsureTimeZone(code);
    EXPECT_EQ(code, "uudd") << "the caller's text stays as it was";
    EXPECT_EQ(m_platform.m_calls, std::vector<std::string>{"zone: UUDD"});
    EXPECT_EQ(Offset("UUDD"), answer);
    EXPECT_TRUE(BytesEqual(kOld + "UUDD," + std::to_string(answer) + "\r\n", ReadFileBytes("gmttime.dat")));
  }
}

TEST_F(EnsureTimeZoneTest, CancelLeavesFileAndEntryAndAsksOnceUntilTheNextTimetable) {
  // No answer is scripted yet, which the platform treats as a cancelled prompt.
  m_view.EnsureTimeZone("UUDD");
  EXPECT_EQ(Offset("UUDD"), NO_TIME_ZONE);
  EXPECT_TRUE(BytesEqual(kOld, ReadFileBytes("gmttime.dat")));
  // Cancelled once, the airport is not asked for again (in either letter case) ...
  m_platform.m_zoneAnswers = {4};
  // An answer is now waiting, so a repeated question would show both in the calls and in the
  // offset. It stays unused until the cancelled prompts are cleared.
  m_view.EnsureTimeZone("UUDD");
  m_view.EnsureTimeZone("uudd");
  EXPECT_EQ(m_platform.CallsOf("zone"), (std::vector<std::string>{"UUDD"}));
  // ... until the next timetable begins, which forgets the cancelled prompts.
  m_view.m_zonePromptsCancelled.clear();
  m_view.EnsureTimeZone("UUDD");
  EXPECT_EQ(m_platform.CallsOf("zone"), (std::vector<std::string>{"UUDD", "UUDD"}));
  EXPECT_EQ(Offset("UUDD"), 4);
  // Once set, the airport is never asked for again.
  m_view.EnsureTimeZone("UUDD");
  EXPECT_EQ(m_platform.CallsOf("zone").size(), 2u);
}

TEST_F(EnsureTimeZoneTest, NoPromptInGmtModeForASetZoneOrAnUnknownAirport) {
  // UUDD is still unset and known, so GMT mode alone holds the question back here.
  m_view.m_bGmtTime = true;
  m_view.EnsureTimeZone("UUDD");
  m_view.m_bGmtTime = false;
  *g_AirportTable.Find("UUEE") = 0;  // a zone of 0 hours is set, too
  m_view.EnsureTimeZone("UUEE");
  m_view.EnsureTimeZone("EGLL");
  m_view.EnsureTimeZone("");
  // The calls add up over the test, so this one check covers all four attempts.
  EXPECT_TRUE(m_platform.m_calls.empty());
  EXPECT_EQ(Offset("UUDD"), NO_TIME_ZONE);
  EXPECT_TRUE(BytesEqual(kOld, ReadFileBytes("gmttime.dat")));
}

// An answer is ready, yet it is never asked for: the file is tried before the question, and trying
// it must not create it.
TEST_F(EnsureTimeZoneTest, MissingFileMeansNoPromptAndNoNewFile) {
  std::filesystem::remove("gmttime.dat");
  m_platform.m_zoneAnswers = {3};
  m_view.EnsureTimeZone("UUDD");
  EXPECT_TRUE(m_platform.m_calls.empty());
  EXPECT_EQ(Offset("UUDD"), NO_TIME_ZONE);
  EXPECT_FALSE(CFile::Exists("gmttime.dat"));
}

TEST_F(EnsureTimeZoneTest, WriteProtectedFileMeansNoPromptAndNoChange) {
  WriteFileBytes("gmttime.dat", "UUEE,3\r\n");
  // The test needs a user bound by the permission bits; a superuser could still open the file for
  // writing.
  std::filesystem::permissions("gmttime.dat", std::filesystem::perms::owner_read);
  m_platform.m_zoneAnswers = {3};
  m_view.EnsureTimeZone("UUDD");
  // Write access comes back before the checks, so the file is not left protected whatever they
  // find.
  std::filesystem::permissions("gmttime.dat", std::filesystem::perms::owner_all);
  EXPECT_TRUE(m_platform.m_calls.empty());
  EXPECT_EQ(Offset("UUDD"), NO_TIME_ZONE);
  EXPECT_TRUE(BytesEqual("UUEE,3\r\n", ReadFileBytes("gmttime.dat")));
}

// The missing line break is written only together with a record. Without it the two would merge
// into "UUEE,3UUDD,-5", and UUDD would have no record of its own.
TEST_F(EnsureTimeZoneTest, RecordIsNeverJoinedToAnUnfinishedLastLine) {
  WriteFileBytes("gmttime.dat", "UUEE,3");
  m_view.EnsureTimeZone("UUDD");  // cancelled: nothing is added, not even a line break
  EXPECT_TRUE(BytesEqual("UUEE,3", ReadFileBytes("gmttime.dat")));
  m_platform.m_zoneAnswers = {-5};
  m_view.m_zonePromptsCancelled.clear();
  m_view.EnsureTimeZone("UUDD");
  EXPECT_TRUE(BytesEqual("UUEE,3\r\nUUDD,-5\r\n", ReadFileBytes("gmttime.dat")));
  // Read back at the next start, both airports have their zone.
  ResetProcessState();
  // The reset emptied the table, and the zone records apply only to codes inserted before the
  // load.
  g_AirportTable.Insert("UUDD");
  g_AirportTable.Insert("UUEE");
  ASSERT_TRUE(m_view.LoadTimeZones());
  EXPECT_EQ(Offset("UUDD"), -5);
  EXPECT_EQ(Offset("UUEE"), 3);
}

TEST_F(EnsureTimeZoneTest, FailedWriteIsRaisedForTheErrorReport) {
  m_platform.m_zoneAnswers = {3};
  // Set after SetUp has written its file, so the write that fails is that of the new record.
  CFileFaults::FailNth(FileOp::Write, 1);
  EXPECT_THROW(m_view.EnsureTimeZone("UUDD"), CFileError);
}

TEST_F(EnsureTimeZoneTest, LoadTimeZonesReadsTheSettingsPath) {
  WriteFileBytes("zones.dat", "UUDD,-3\r\n");
  m_view.m_paths.gmttime = "zones.dat";
  ASSERT_TRUE(m_view.LoadTimeZones());
  EXPECT_EQ(Offset("UUDD"), -3);
  // The default gmttime.dat gives UUEE 3, so an unset UUEE proves that only zones.dat was read.
  EXPECT_EQ(Offset("UUEE"), NO_TIME_ZONE);
  m_view.m_paths.gmttime = "none.dat";
  EXPECT_FALSE(m_view.LoadTimeZones());
  EXPECT_EQ(m_view.m_strStartupError, "none.dat: не удается открыть (No such file or directory)");
}

}  // namespace
