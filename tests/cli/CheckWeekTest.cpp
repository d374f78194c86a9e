// orlenta-cli check and week on a copy of the demo data: findings as lines and the exit status,
// the week's counts as CSV and its picture as PNG.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliRunner.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class CheckWeekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ORLENTA_DEMO_DIR) / "timetable.ini")) GTEST_SKIP() << "no demo data";
    fs::copy(ORLENTA_DEMO_DIR, m_dir.Path(), fs::copy_options::recursive);
  }
  CTempDir m_dir;
};

TEST_F(CheckWeekTest, CheckPrintsOneLinePerFindingAndExitsWithThree) {
  const CliResult clean = RunCli({"check", "--airport", "UUEE", "flightplans.txt"});
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.out, "");

  // The demo's UUDD reuses 101/102 and 601/602 for other airlines: no finding. Two plans that take
  // them for the same airlines on the same days are.
  const CliResult other = RunCli({"check", "--airport", "UUDD", "flightplans.txt"});
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(other.out, "");
  {
    std::ofstream file("flightplans.txt", std::ios::binary | std::ios::app);
    file << "AC#18,N86001,60%,24Hr,IFR,12:00:00,16:30:00,370,F,102,UNKL,18:00:00,22:45:00,360,F,101,UUDD\r\n"
            "AC#32,N86002,60%,24Hr,IFR,04:00:00,06:45:00,350,F,602,LOWW,08:00:00,11:00:00,340,F,601,UUDD\r\n";
  }
  const CliResult found = RunCli({"check", "--airport", "UUDD", "flightplans.txt"});
  EXPECT_EQ(found.status, 3) << found.err;
  EXPECT_EQ(found.out,
            "71,20,4,duplicate,Рейс 102 (Красэйр) в день 1 уже есть в строке 3\n"
            "71,20,12,duplicate,Рейс 101 (Красэйр) в день 2 уже есть в строке 3\n"
            "72,21,4,duplicate,Рейс 602 (Austrian Airlines) в день 1 уже есть в строке 16\n"
            "72,21,12,duplicate,Рейс 601 (Austrian Airlines) в день 1 уже есть в строке 16\n");
  // The old columns for scripts that read them; --kinds leaves out the checks not asked for.
  const CliResult legacy = RunCli({"check", "--airport", "UUDD", "--legacy-columns", "flightplans.txt"});
  EXPECT_EQ(legacy.out.substr(0, legacy.out.find('\n')),
            "20,4,Рейс 102 (Красэйр) в день 1 уже есть в строке 3");
  const CliResult chosen =
      RunCli({"check", "--airport", "UUDD", "--kinds=block-time,overlap", "flightplans.txt"});
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_EQ(chosen.out, "");
  const CliResult unknown =
      RunCli({"check", "--airport", "UUDD", "--kinds", "duplicates", "flightplans.txt"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("не 'duplicates'"), std::string::npos) << unknown.err;
}

// The language follows LANG (LANGUAGE and LC_* first): the findings and the load message in English
// for any locale but a Russian one; the CSV columns and the exit status stay; export's header is
// English only when asked for, and import takes either header.
TEST_F(CheckWeekTest, FindingsFollowTheLocaleAndTheCsvStaysAsItIs) {
  WriteFileBytes("plans.txt",
                 "AC#1,N86000,100%,24Hr,IFR,07:00:00,07:00:00,300,F,9003,ULLI,"
                 "08:45:00,09:50:00,290,F,9004,UUEE\r\n"
                 "AC#1,N86000,100%,WEEK,IFR,0/07:00,0/08:00,300,F,1,ULLI,0/09:00,0/10:00,290,F,2,UUEE,"
                 "0/11:00,0/12:00,300,F,3,ULLI\r\n");
  const struct {
    const char* locale;
    const char* finding;
    const char* loadMessage;
  } cases[] = {
      {"en_US.UTF-8",
       "1,0,3,time-order,\"Outbound flight 9003: arrives at ULLI at the same time as it leaves UUEE, time "
       "zones "
       "taken into account\"\n",
       "Plans of the airport UUEE not shown in the table: 1."},
#ifndef _WIN32
      // No language asked for: English (Windows takes the user's interface language then).
      {"C", nullptr, "Plans of the airport UUEE not shown in the table: 1."},
#endif
      {"ru_RU.UTF-8",
       "1,0,3,time-order,\"Прямой рейс 9003: прилет в ULLI в то же время, что и вылет из UUEE, с учетом "
       "часовых поясов\"\n",
       "Планы аэропорта UUEE, не показанные в таблице: 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    SetCliLocale(c.locale);
    const CliResult check = RunCli({"check", "--airport", "UUEE", "--gmt", "plans.txt"});
    EXPECT_EQ(check.status, 3) << check.err;
    if (c.finding) {
      EXPECT_EQ(check.out, c.finding);
    }
    const CliResult exported = RunCli({"export", "--airport", "UUEE", "--gmt", "plans.txt"});
    EXPECT_EQ(exported.out.substr(0, exported.out.find(',')), "№");
    EXPECT_NE(exported.err.find(c.loadMessage), std::string::npos) << exported.err;
  }
  SetCliLocale("en_US.UTF-8");
  const CliResult english = RunCli({"export", "--airport", "UUEE", "--gmt", "--header", "en", "plans.txt"});
  ASSERT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(
      english.out.substr(0, english.out.find('\n')),
      "No.,Days out,Departure out,Arrival out,Flight out,Altitude out,Aircraft type,Airline,Airport,Days "
      "return,Departure return,Arrival return,Flight return,Altitude return,Traffic %");
  WriteFileBytes("rows.csv", english.out);
  WriteFileBytes("copy.txt", "");
  const CliResult imported = RunCli({"import", "--airport", "UUEE", "--gmt", "rows.csv", "copy.txt"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(ReadFileBytes("copy.txt").find(",F,9003,ULLI,"), std::string::npos);
  EXPECT_EQ(RunCli({"export", "--airport", "UUEE", "--header", "fr", "plans.txt"}).status, 2);
}

TEST_F(CheckWeekTest, CheckQuotesSentencesWithCommasAndTakesTheMinimumTurnaround) {
  // UUEE 10:00 to ULLI 11:05 local (07:00 to 08:05 GMT) and back 40 minutes after landing.
  WriteFileBytes("plans.txt",
                 "AC#1,N86000,100%,24Hr,IFR,07:00:00,08:05:00,300,F,9001,ULLI,"
                 "08:45:00,09:50:00,290,F,9002,UUEE\r\n"
                 "AC#1,N86000,100%,24Hr,IFR,07:00:00,07:00:00,300,F,9003,ULLI,"
                 "08:45:00,09:50:00,290,F,9004,UUEE\r\n");
  const CliResult normal = RunCli({"check", "--airport", "UUEE", "plans.txt"});
  EXPECT_EQ(normal.status, 3) << normal.err;
  EXPECT_EQ(normal.out,
            "2,1,3,time-order,\"Прямой рейс 9003: прилет в ULLI в то же время, что и вылет из UUEE, с учетом "
            "часовых "
            "поясов\"\n");
  const CliResult strict = RunCli({"check", "--airport", "UUEE", "--turnaround=45", "plans.txt"});
  EXPECT_EQ(strict.status, 3) << strict.err;
  EXPECT_EQ(strict.out.substr(0, strict.out.find('\n')),
            "1,0,10,turnaround,\"Обратный рейс 9002 вылетает из ULLI через 40 мин после прилета прямого "
            "рейса, меньше "
            "минимального времени оборота 45 мин\"");
}

TEST_F(CheckWeekTest, CheckFailsLikeTheOtherCommands) {
  EXPECT_EQ(RunCli({"check", "--airport", "UUEE", "missing.txt"}).status, 1);
  EXPECT_EQ(RunCli({"check", "flightplans.txt"}).status, 2);
  EXPECT_EQ(RunCli({"check", "--airport", "ZZZZ", "flightplans.txt"}).status, 2);
  const CliResult bad = RunCli({"check", "--airport", "UUEE", "--turnaround", "soon", "flightplans.txt"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--turnaround принимает целое число минут"), std::string::npos) << bad.err;
  // Without aircraft nothing is loaded, and nothing checked is no all-clear.
  fs::create_directory("NoAircraft");
  const CliResult none =
      RunCli({"check", "--airport", "UUEE", "--aircraft-folder", "NoAircraft", "flightplans.txt"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("Возможно введен неправильный путь к папке AIRCRAFT"), std::string::npos)
      << none.err;
}

TEST_F(CheckWeekTest, WeekPrintsTheCountsAsCsv) {
  const CliResult week = RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--csv"});
  ASSERT_EQ(week.status, 0) << week.err;
  EXPECT_EQ(week.out.substr(0, week.out.find('\n')),
            "day,00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,21,22,23,total");
  EXPECT_EQ(week.out.substr(week.out.rfind("total")),
            "total,7,0,0,7,7,0,0,20,14,34,12,17,20,6,12,24,40,11,7,18,13,5,7,7,288\n");
  int lines = 0;
  for (char c : week.out) lines += c == '\n';
  EXPECT_EQ(lines, 9);
}

TEST_F(CheckWeekTest, WeekDrawsThePictureWithoutADisplay) {
  const CliResult week = RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--png", "week.png"});
  // A command line built without Qt says so (in the test's Russian locale).
  if (week.status == 2 && week.err.find("без Qt") != std::string::npos) GTEST_SKIP() << "built without Qt";
  ASSERT_EQ(week.status, 0) << week.err;
  EXPECT_EQ(week.out, "");
  const std::string png = ReadFileBytes("week.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The picture speaks the command line's language: in English its words differ from the Russian ones.
  SetCliLocale("en_US.UTF-8");
  ASSERT_EQ(RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--png", "week-en.png"}).status, 0);
  const std::string english = ReadFileBytes("week-en.png");
  EXPECT_EQ(english.substr(0, 8), png.substr(0, 8));
  EXPECT_NE(english, png);
  SetCliLocale("ru_RU.UTF-8");
  // A folder that does not exist is a failed file operation, and nothing is left behind.
  EXPECT_EQ(RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--png", "no/such/week.png"}).status, 1);
  // The picture is written as every file of the program: a write-protected one is refused and
  // keeps its bytes and its mode, whoever runs the command.
  WriteFileBytes("old.png", "old");
  const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                        std::filesystem::perms::others_read;
  std::filesystem::permissions("old.png", readOnly);
  const CliResult refused = RunCli({"week", "--airport", "UUEE", "flightplans.txt", "--png", "old.png"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("файл защищен от записи"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadFileBytes("old.png"), "old");
  EXPECT_EQ(std::filesystem::status("old.png").permissions() & std::filesystem::perms::all, readOnly);
  std::filesystem::permissions("old.png", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST_F(CheckWeekTest, WeekNeedsAPictureOrTheCounts) {
  const CliResult week = RunCli({"week", "--airport", "UUEE", "flightplans.txt"});
  EXPECT_EQ(week.status, 2);
  EXPECT_NE(week.err.find("укажите --png FILE, --csv или оба"), std::string::npos) << week.err;
}

}  // namespace

// A hub as users' packages have it: several airlines that share flight numbers, regional, European
// and long-haul sectors with their published block times, one aircraft flying two plans, plans of
// other airports, tours and a weekly plan that differs by day; and eight errors put in. The check
// finds those eight and nothing else.
TEST(RealisticHubTest, CheckFindsTheErrorsPutInAndNothingElse) {
  const fs::path data = fs::path(ORLENTA_TEST_DATA) / "realistic-hub";
  if (!fs::exists(data / "hub.txt")) GTEST_SKIP() << "no realistic hub data";
  CTempDir dir;
  CopyReplacing(data, dir.Path());
  const CliResult check = RunCli({"check", "--airport", "EDDF", "hub.txt"});
  EXPECT_EQ(check.status, 3) << check.err;
  EXPECT_EQ(check.err, "");
  std::vector<std::string> found;  // file line and kind of each finding
  std::istringstream lines(check.out);
  for (std::string line; std::getline(lines, line);) {
    const size_t kind = line.find(',', line.find(',', line.find(',') + 1) + 1) + 1;
    found.push_back(line.substr(0, line.find(',')) + " " + line.substr(kind, line.find(',', kind) - kind));
  }
  const std::vector<std::string> expected = {"20 block-time", "21 turnaround", "22 time-order",
                                             "23 block-time", "24 duplicate",  "25 continuity",
                                             "26 overlap",    "27 turnaround"};
  EXPECT_EQ(found, expected) << check.out;
  EXPECT_NE(check.out.find("Рейс 100 (Lufthansa) в день 1 уже есть в строке 0"), std::string::npos);
  EXPECT_NE(check.out.find("вылетает из EDDF, когда это ВС еще летит рейсом 400 в KJFK по строке 7"),
            std::string::npos);
}
