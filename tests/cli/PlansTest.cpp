// orlenta-cli plans on a copy of the demo data: every plan of the home airport, one CSV line per
// leg, whatever the grid can hold.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/CliRunner.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class PlansTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ORLENTA_DEMO_DIR) / "timetable.ini")) GTEST_SKIP() << "no demo data";
    fs::copy(ORLENTA_DEMO_DIR, m_dir.Path(), fs::copy_options::recursive);
  }
  CTempDir m_dir;
};

const char* const kHeader =
    "line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,destination\n";

// A tour, a plan of another airport, a round trip of an aircraft not installed, a weekly plan whose
// legs differ by day, a line of the home airport that does not read as a plan, and a row.
const char* const kFile =
    "// merged by hand\r\n"
    "AC#1,RA-85600,50%,WEEK,IFR,01/06:00,01/07:30,310,F,101,ULLI,01/08:30,01/10:00,310,F,102,UWWW,"
    "01/11:00,01/13:00,320,F,103,UUEE\r\n"
    "AC#1,N86000,100%,24Hr,IFR,05:10:00,06:30:00,300,F,835,ULLI,07:40:00,09:00:00,290,F,836,UWWW\r\n"
    "AC#999,N1,80%,24Hr,VFR,05:00:00,06:00:00,100,R,7,ULLI,07:00:00,08:00:00,100,R,8,UUEE // club\r\n"
    "AC#1,N2,60%,WEEK,IFR,00/23:00,01/01:00,300,F,11,ULLI,01/02:00,01/04:00,300,F,12,UUEE,"
    "03/07:00,03/09:00,300,F,13,ULLI,03/10:00,03/12:00,300,F,14,UUEE\r\n"
    "AC#1,N3,60%,24Hr,IFR,xx,06:00:00,300,F,21,ULLI,07:00:00,08:00:00,300,F,22,UUEE\r\n"
    "AC#1,N4,100%,24Hr,IFR,05:30:00,06:50:00,290,F,846,UUEE,17:30:00,18:50:00,300,F,845,ULLI\r\n";

TEST_F(PlansTest, EveryPlanOfTheHomeAirportOneLineALegInGmt) {
  WriteFileBytes("plans.txt", kFile);
  const CliResult result = RunCli({"plans", "--airport", "uuee", "--gmt", "plans.txt"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, std::string(kHeader) +
                            "2,AC#1,RA-85600,50,WEEK,IFR,1,1,06:00,1,07:30,310,F,101,ULLI\n"
                            "2,AC#1,RA-85600,50,WEEK,IFR,2,1,08:30,1,10:00,310,F,102,UWWW\n"
                            "2,AC#1,RA-85600,50,WEEK,IFR,3,1,11:00,1,13:00,320,F,103,UUEE\n"
                            "4,AC#999,N1,80,24Hr,VFR,1,,05:00,,06:00,100,R,7,ULLI\n"
                            "4,AC#999,N1,80,24Hr,VFR,2,,07:00,,08:00,100,R,8,UUEE\n"
                            "5,AC#1,N2,60,WEEK,IFR,1,0,23:00,1,01:00,300,F,11,ULLI\n"
                            "5,AC#1,N2,60,WEEK,IFR,2,1,02:00,1,04:00,300,F,12,UUEE\n"
                            "5,AC#1,N2,60,WEEK,IFR,3,3,07:00,3,09:00,300,F,13,ULLI\n"
                            "5,AC#1,N2,60,WEEK,IFR,4,3,10:00,3,12:00,300,F,14,UUEE\n"
                            "7,AC#1,N4,100,24Hr,IFR,1,,05:30,,06:50,290,F,846,UUEE\n"
                            "7,AC#1,N4,100,24Hr,IFR,2,,17:30,,18:50,300,F,845,ULLI\n");
  // The line that does not read as a plan is named, and only it.
  EXPECT_NE(result.err.find("не читаются как план: 1 (строка 6)"), std::string::npos) << result.err;
}

TEST_F(PlansTest, LocalTimesAreThoseOfTheAirportWhereEachEventHappensWithTheDayCarried) {
  // UUEE and ULLI are GMT+3, UWWW GMT+4. A leg leaves from where the one before it landed; the first
  // leg from where the last one landed.
  WriteFileBytes("plans.txt", kFile);
  const CliResult result = RunCli({"plans", "--airport", "UUEE", "plans.txt"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("2,AC#1,RA-85600,50,WEEK,IFR,2,1,11:30,1,14:00,310,F,102,UWWW\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("2,AC#1,RA-85600,50,WEEK,IFR,3,1,15:00,1,16:00,320,F,103,UUEE\n"),
            std::string::npos)
      << result.out;
  // Sunday 23:00 GMT is Monday 02:00 at home.
  EXPECT_NE(result.out.find("5,AC#1,N2,60,WEEK,IFR,1,1,02:00,1,04:00,300,F,11,ULLI\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("7,AC#1,N4,100,24Hr,IFR,2,,20:30,,21:50,300,F,845,ULLI\n"), std::string::npos)
      << result.out;
}

TEST_F(PlansTest, FailsLikeTheOtherCommands) {
  EXPECT_EQ(RunCli({"plans", "--airport", "UUEE", "missing.txt"}).status, 1);
  EXPECT_EQ(RunCli({"plans", "flightplans.txt"}).status, 2);
  EXPECT_EQ(RunCli({"plans", "--airport", "ZZZZ", "flightplans.txt"}).status, 2);
}

}  // namespace
