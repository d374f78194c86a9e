#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/FileError.h"
#include "core/timetable/TrafficWriter.h"
#include "tests/core/timetable/TrafficFixture.h"

namespace {

const std::string kLeg1 = ",310,F,3831,UUDD";
const std::string kLeg2 = ",310,F,3832,UUEE";

struct PlanCase {
  const char* name;
  bool gmt;
  RowTexts row;
  std::string line;  // without CR LF
  friend void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }
};

class PlanLineTest : public TrafficTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanLineTest, FormatsTheRowsPlanLine) {
  const PlanCase& c = GetParam();
  m_view.m_bGmtTime = c.gmt;
  const auto row = MakeRow(c.row);
  // In local mode the file gets GMT times, so a formatter that converted the row itself would
  // leave shifted times in the grid. The texts are taken beforehand to catch that.
  const RowTexts before = TextsOf(*row);
  EXPECT_TRUE(BytesEqual(c.line + "\r\n", FormatPlanLine(*row, 12, "UUEE")));
  EXPECT_EQ(before, TextsOf(*row)) << "the row itself is not converted";
}

// The local cases use airports at +3, so 07:00 becomes 04:00. Days are paired by position: 13 out
// and 35 back pair 1 with 3 and 3 with 5, and each pair writes both legs. A weekly plan puts the
// day before the time (01/04:00), a period plan has no day but adds seconds (04:00:00). The return
// leg goes first when, days included, it ends before the outbound one starts and does not run over
// midnight: 07:00 to 09:00 precedes 10:00 to 11:00.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlanLineTest,
    ::testing::Values(
        PlanCase{
            "EveryDayExample", false, Example("1234567", "07:00", "09:00", "1234567", "10:00", "12:00"),
            "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3831,UUDD,07:00:00,09:00:00,310,F,3832,UUEE"},
        PlanCase{
            "WeeklyExample", false, Example("13", "07:00", "09:00", "35", "10:00", "12:00"),
            "AC#12,N86000,50%,WEEK,IFR,01/04:00,01/06:00,310,F,3831,UUDD,03/07:00,03/09:00,310,F,3832,UUEE,"
            "03/04:00,03/06:00,310,F,3831,UUDD,05/07:00,05/09:00,310,F,3832,UUEE"},
        // Column 9 alone makes it a period plan; the period is column 1's.
        PlanCase{"EveryDayOutWithDayListBack", false,
                 Example("1234567", "07:00", "09:00", "135", "10:00", "12:00"),
                 "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00" + kLeg1 + ",07:00:00,09:00:00" + kLeg2},
        PlanCase{"TwelveHoursOutSixBack", false, Example("12Hr", "07:00", "09:00", "6Hr", "10:00", "12:00"),
                 "AC#12,N86000,50%,12Hr,IFR,04:00:00,06:00:00" + kLeg1 + ",07:00:00,09:00:00" + kLeg2},
        // A day list never becomes the period field: the other column's period is taken.
        PlanCase{"DayListOutWithPeriodBack", false, Example("135", "07:00", "09:00", "8Hr", "10:00", "12:00"),
                 "AC#12,N86000,50%,8Hr,IFR,04:00:00,06:00:00" + kLeg1 + ",07:00:00,09:00:00" + kLeg2},
        PlanCase{"DayListOutEveryDayBack", false,
                 Example("135", "07:00", "09:00", "1234567", "10:00", "12:00"),
                 "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00" + kLeg1 + ",07:00:00,09:00:00" + kLeg2},
        // Letter case counts: 12hr is a day list for the writer, its letters day 0, sorted first.
        PlanCase{"PeriodInOtherCaseIsWeekly", true, Example("12hr", "07:00", "09:00", "1", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,00/07:00,00/09:00" + kLeg1 + ",01/10:00,01/12:00" + kLeg2},
        PlanCase{"ExtraDaysOfTheLongerListAreDropped", false,
                 Example("135", "07:00", "09:00", "24", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,01/04:00,01/06:00" + kLeg1 + ",02/07:00,02/09:00" + kLeg2 +
                     ",03/04:00,03/06:00" + kLeg1 + ",04/07:00,04/09:00" + kLeg2},
        PlanCase{"SundayIsFileDayZeroAndFirst", false,
                 Example("17", "07:00", "09:00", "17", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,00/04:00,00/06:00" + kLeg1 + ",00/07:00,00/09:00" + kLeg2 +
                     ",01/04:00,01/06:00" + kLeg1 + ",01/07:00,01/09:00" + kLeg2},
        // 01:30 local at +3 is 22:30 GMT of the day before; the arrival 00:30 GMT lands a day later.
        PlanCase{"DepartureMovesToThePreviousDay", false,
                 Example("13", "01:30", "03:30", "13", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,00/22:30,01/00:30" + kLeg1 + ",01/07:00,01/09:00" + kLeg2 +
                     ",02/22:30,03/00:30" + kLeg1 + ",03/07:00,03/09:00" + kLeg2},
        // 23:00 to 01:00 GMT arrives on the next day, Saturday's on Sunday; the return leg lies
        // wholly before it and goes first.
        PlanCase{"ArrivalOnTheNextDay", true, Example("3", "23:00", "01:00", "3", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,03/10:00,03/12:00" + kLeg2 + ",03/23:00,04/01:00" + kLeg1},
        PlanCase{"ArrivalOnSunday", true, Example("6", "23:00", "01:00", "6", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,06/10:00,06/12:00" + kLeg2 + ",06/23:00,00/01:00" + kLeg1},
        // Each arrival day stays paired with its departure day: Saturday's next day is Sunday, file
        // day 0, and is not sorted before Monday's.
        PlanCase{"ArrivalDaysKeepTheirPairs", true, Example("16", "23:00", "01:00", "16", "10:00", "12:00"),
                 "AC#12,N86000,50%,WEEK,IFR,01/10:00,01/12:00" + kLeg2 + ",01/23:00,02/01:00" + kLeg1 +
                     ",06/10:00,06/12:00" + kLeg2 + ",06/23:00,00/01:00" + kLeg1},
        // A return leg from Saturday into Sunday ends early in the week, yet its departure is later
        // than its arrival: the outbound leg goes first.
        PlanCase{"ReturnLegOverTheWeekEndGoesSecond", true,
                 Example("6", "10:00", "11:00", "6", "23:00", "01:00"),
                 "AC#12,N86000,50%,WEEK,IFR,06/10:00,06/11:00" + kLeg1 + ",06/23:00,00/01:00" + kLeg2},
        PlanCase{"ReturnLegBeforeTheOutboundGoesFirst", true,
                 Example("1234567", "10:00", "11:00", "1234567", "07:00", "09:00"),
                 "AC#12,N86000,50%,24Hr,IFR,07:00:00,09:00:00" + kLeg2 + ",10:00:00,11:00:00" + kLeg1},
        PlanCase{"ReturnLegOverMidnightGoesSecond", true,
                 Example("1234567", "10:00", "11:00", "1234567", "23:00", "01:00"),
                 "AC#12,N86000,50%,24Hr,IFR,10:00:00,11:00:00" + kLeg1 + ",23:00:00,01:00:00" + kLeg2}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// An old traffic file and what a Save for UUEE keeps of it: every line but those a Load makes rows of,
// byte for byte.
const std::string kOldFile =
    "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n"
    "AC#2,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n"
    "AC#13,N3,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUEE,07:00:00,09:00:00,310,F,2,URSS\n"
    "AC#12,N4,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,uuee,07:00:00,09:00:00,310,F,2,URSS\r"
    "AC#5,UUEE5,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS // UUEE, daily\r\n"
    "AC#99,N6,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n"
    "// UUEE plans\r\n"
    "\r\n"
    "AC#6,N6,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS";
// The lines of N1, N3 and N4 are gone: each has UUEE as a destination, in either letter case and
// with any of the three line ends. The AC#5 line has UUEE just in its second field and its
// comment. The AC#99 line does fly to UUEE, but no aircraft carries 99, so a load makes no row of
// it. The unended last line gains a CR LF, so that a timetable line can follow.
const std::string kKeptLines =
    "AC#2,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n"
    "AC#5,UUEE5,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS // UUEE, daily\r\n"
    "AC#99,N6,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n"
    "// UUEE plans\r\n"
    "\r\n"
    "AC#6,N6,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n";

const RowTexts kDaily = Example("1234567", "07:00", "09:00", "1234567", "10:00", "12:00");
const RowTexts kWeekly = Example("13", "07:00", "09:00", "35", "10:00", "12:00");

class WriteTrafficPlanTest : public TrafficTest {
 protected:
  // AttachGridRegistry has to come before a write: a view that has not reached the grid returns
  // false from WriteTrafficPlan. The order of the AddRow calls fixes the row indexes
  // TimetableLines relies on.
  void SetUp() override {
    TrafficTest::SetUp();
    m_view.AttachGridRegistry();
    AddRow(kDaily);
    AddRow(kWeekly, 1, 1);  // B737 Transaero, number 30
  }
  // The numbers 12 and 30 must match the aircraft SetUp gives to rows 0 and 1, and both rows must
  // still be in the grid.
  std::string TimetableLines() const {
    return FormatPlanLine(*m_grid.GetRowAt(0), 12, "UUEE") + FormatPlanLine(*m_grid.GetRowAt(1), 30, "UUEE");
  }
};

TEST_F(WriteTrafficPlanTest, SaveToANewPathWritesOnlyTheTimetable) {
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("plans.txt")));
  EXPECT_FALSE(CFile::Exists("plans.bak"));
}

TEST_F(WriteTrafficPlanTest, SaveKeepsTheOtherAirportsLinesAndDropsTheBackup) {
  WriteFileBytes("plans.txt", kOldFile);
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(kKeptLines + TimetableLines(), ReadFileBytes("plans.txt")));
  EXPECT_FALSE(CFile::Exists("plans.bak"));
  // The copy drives the progress indicator over the old file and ends at 0.
  ASSERT_GE(m_platform.m_progress.size(), 3u);
  // The range is the size of the old file alone; the timetable lines written after the copy add
  // nothing to it. No file is loaded before the save, so the first entry is the save's own.
  EXPECT_EQ("range " + std::to_string(kOldFile.size()), m_platform.m_progress[0]);
  EXPECT_EQ("step 1", m_platform.m_progress[1]);
  EXPECT_EQ("pos " + std::to_string(kOldFile.size()),
            m_platform.m_progress[m_platform.m_progress.size() - 2]);
  EXPECT_EQ("pos 0", m_platform.m_progress.back());
}

// An empty file has no last line to end, so no CR LF may come before the timetable.
TEST_F(WriteTrafficPlanTest, SaveOverAnEmptyFileAddsNoLine) {
  WriteFileBytes("plans.txt", "");
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("plans.txt")));
}

// Without the added CR LF the first timetable line would run on from Y and begin with YAC#12.
TEST_F(WriteTrafficPlanTest, AppendAddsAtTheEndAfterEndingAnUnendedLastLine) {
  WriteFileBytes("plans.txt", "X,UUEE\r\nY");
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", true));
  EXPECT_TRUE(BytesEqual("X,UUEE\r\nY\r\n" + TimetableLines(), ReadFileBytes("plans.txt")));
  EXPECT_FALSE(CFile::Exists("plans.bak"));
}

// Save removes the home airport's lines even with no row to take their place. Append leaves its
// file as it was to the byte: the last line of kOldFile has no line end and gains none, as nothing
// is written after it.
TEST_F(WriteTrafficPlanTest, EmptyGridSavesOnlyOtherAirportsAndAppendsNothing) {
  m_grid.FreeAllRows();
  m_grid.DeleteAllItems();
  WriteFileBytes("plans.txt", kOldFile);
  WriteFileBytes("more.txt", kOldFile);
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  ASSERT_TRUE(m_view.WriteTrafficPlan("more.txt", true));
  EXPECT_TRUE(BytesEqual(kKeptLines, ReadFileBytes("plans.txt")));
  EXPECT_TRUE(BytesEqual(kOldFile, ReadFileBytes("more.txt")));
}

// The registry is set but AttachGridRegistry is not called. Taking this state for an empty grid
// would make Save delete the home airport's lines, so the call has to return false and leave the
// file as it was.
TEST_F(WriteTrafficPlanTest, NothingHappensBeforeTheGridWasReached) {
  COrlentaView fresh(m_platform);
  fresh.SetFrameRegistry(&m_registry);
  WriteFileBytes("plans.txt", kOldFile);
  EXPECT_FALSE(fresh.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(kOldFile, ReadFileBytes("plans.txt")));
}

TEST_F(WriteTrafficPlanTest, AFileUnderTheOldBackupNameIsLeftAlone) {
  WriteFileBytes("plans.txt", kOldFile);
  WriteFileBytes("plans.bak", "someone else's file");
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(kKeptLines + TimetableLines(), ReadFileBytes("plans.txt")));
  EXPECT_EQ("someone else's file", ReadFileBytes("plans.bak"));
  // A path that was its own backup name is saved like any other.
  WriteFileBytes("old.bak", kOldFile);
  ASSERT_TRUE(m_view.WriteTrafficPlan("old.bak", false));
  EXPECT_TRUE(BytesEqual(kKeptLines + TimetableLines(), ReadFileBytes("old.bak")));
}

TEST_F(WriteTrafficPlanTest, AFolderUnderTheNameIsReportedAndLeftAlone) {
  std::filesystem::create_directory("plans.txt");
  for (const bool append : {false, true}) {
    EXPECT_THROW(m_view.WriteTrafficPlan("plans.txt", append), CFileError);
    EXPECT_TRUE(std::filesystem::is_directory("plans.txt"));
    // A temporary file left by the failed write would raise the count to three. A
    // default-constructed directory_iterator is the end.
    EXPECT_EQ(2,
              std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()))
        << "only gmttime.dat and the folder";
  }
}

// The write has to reach the file behind the link; putting a new file in the link's place would
// leave real/plans.txt with its old lines. On Windows the body is left out.
TEST_F(WriteTrafficPlanTest, ALinkIsFollowedAndStaysALinkWithTheFileBits) {
#ifndef _WIN32
  namespace fs = std::filesystem;
  fs::create_directory("real");
  WriteFileBytes("real/plans.txt", kOldFile);
  // This mode differs from the 0644 a new file gets under the common umask 022, so a save that
  // lost the old permissions would show.
  fs::permissions("real/plans.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real/plans.txt", "link.txt");
  ASSERT_TRUE(m_view.WriteTrafficPlan("link.txt", false));
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_TRUE(BytesEqual(kKeptLines + TimetableLines(), ReadFileBytes("real/plans.txt")));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
            fs::status("real/plans.txt").permissions() & fs::perms::all);
  ASSERT_TRUE(m_view.WriteTrafficPlan("link.txt", true));
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_TRUE(BytesEqual(kKeptLines + TimetableLines() + TimetableLines(), ReadFileBytes("real/plans.txt")));
  // Nothing is left beside the link or the file.
  EXPECT_EQ(1, std::distance(fs::directory_iterator("real"), fs::directory_iterator()));
#endif
}

// The two good rows from SetUp stand before the bad one, so a writer that checked each row as it
// wrote would already have changed the file. All rows have to pass before the first byte is
// written.
TEST_F(WriteTrafficPlanTest, ARowWithoutAnInstalledAircraftRefusesBeforeWriting) {
  struct Case {
    int type, variant;
  };
  // The test catalogue has types 0 to 2, and type 0 has variants 0 to 2. The cases are one past
  // the last variant, one past the last type, and a negative type.
  for (const Case c : {Case{0, 3}, Case{3, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.variant));
    // Emptied for each case because the count below expects three messages: two from the loop over
    // append and one from the new path.
    m_platform.m_calls.clear();
    AddRow(kDaily, c.type, c.variant);
    const std::string number = m_grid.GetRowAt(m_grid.GetItemCount() - 1)->m_strNumber;
    WriteFileBytes("plans.txt", kOldFile);
    for (const bool append : {false, true}) {
      EXPECT_FALSE(m_view.WriteTrafficPlan("plans.txt", append));
      EXPECT_TRUE(BytesEqual(kOldFile, ReadFileBytes("plans.txt")));
    }
    EXPECT_FALSE(m_view.WriteTrafficPlan("new.txt", false));
    EXPECT_FALSE(CFile::Exists("new.txt"));
    const auto messages = m_platform.CallsOf("message");
    ASSERT_EQ(3u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find("Строка № " + number + ":")) << messages[0];
    // The bad row is the last one. With it gone the next case again has a single bad row, and the
    // number in the message can mean just that row.
    m_grid.m_nCurRow = m_grid.GetItemCount() - 1;
    m_grid.DeleteCurrentRow();
  }
}

// Save writes straight into the timetable's own file and opens the dialog only while it has none
// (proposing the settings' flightplan file); Save As proposes the timetable's own file and asks
// before it replaces the home airport's lines of another file that exists; Append never proposes
// the timetable's own file and asks before it adds the timetable there a second time. Enter keeps
// the file as it is in both questions.
TEST_F(WriteTrafficPlanTest, SaveProposesTheTimetablesFileAndAsksBeforeAnotherAppendBeforeItsOwn) {
  m_view.m_paths.flightplan = "fp.txt";
  WriteFileBytes("other.txt", "// someone else's\r\n");
  m_platform.m_saveFileAnswers = {std::nullopt,
                                  std::string("saved.txt"),
                                  std::string("other.txt"),
                                  std::string("saved.txt"),
                                  std::string("saved.txt"),
                                  std::string("saved.txt"),
                                  std::string("fp.txt")};
  m_view.OnSaveTimetable();  // cancelled
  EXPECT_FALSE(CFile::Exists("fp.txt"));
  m_view.OnSaveTimetable();  // a new file: no question
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("saved.txt")));
  EXPECT_EQ(m_platform.m_strLastSaveTitle, "Сохранить расписание");
  m_view.SetModified(true);
  m_view.OnSaveTimetable();  // its own file now: written with no dialog
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("saved.txt")));
  EXPECT_FALSE(m_view.IsModified());
  EXPECT_EQ(m_platform.CallsOf("save file").size(), 2u);
  m_view.OnSaveTimetableAs();  // another file that exists: No (Enter) writes nothing
  EXPECT_EQ(m_platform.m_strLastSaveTitle, "Сохранить расписание как");
  EXPECT_TRUE(BytesEqual("// someone else's\r\n", ReadFileBytes("other.txt")));
  ASSERT_EQ(m_platform.CallsOf("yesno").size(), 1u);
  EXPECT_NE(m_platform.CallsOf("yesno")[0].find("other.txt\" уже есть, и расписание загружено не из него"),
            std::string::npos)
      << m_platform.CallsOf("yesno")[0];
  EXPECT_FALSE(m_platform.m_bLastEnterYes);
  m_view.OnSaveTimetableAs();  // its own file: no question
  EXPECT_EQ(m_platform.CallsOf("yesno").size(), 1u);
  m_view.OnAppendTimetable();  // its own file: No (Enter) writes nothing
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("saved.txt")));
  EXPECT_EQ(m_platform.m_strLastSaveTitle, "Добавить расписание к...");
  EXPECT_NE(m_platform.CallsOf("yesno").back().find("Добавить его туда еще раз?"), std::string::npos);
  EXPECT_FALSE(m_platform.m_bLastEnterYes);
  m_platform.m_yesNoAnswers.push_back(true);
  m_view.OnAppendTimetable();  // Yes: added a second time
  EXPECT_TRUE(BytesEqual(TimetableLines() + TimetableLines(), ReadFileBytes("saved.txt")));
  m_view.OnAppendTimetable();  // another file: no question
  EXPECT_TRUE(BytesEqual(TimetableLines(), ReadFileBytes("fp.txt")));
  EXPECT_EQ(m_platform.CallsOf("yesno").size(), 3u);
  const std::vector<std::string> proposed = {"fp.txt", "fp.txt", "saved.txt", "saved.txt",
                                             "fp.txt", "fp.txt", "fp.txt"};
  EXPECT_EQ(m_platform.CallsOf("save file"), proposed);
}

}  // namespace
