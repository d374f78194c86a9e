// orlenta-cli plans on a copy of the demo data: every plan of the home airport, one CSV line per
// leg, whatever the grid can hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/timetable/HomePlans.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/PlanLineGenerator.h"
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

// The CSV lines plans printed, each with one change made by the function (given the fields).
std::string Edited(const std::string& csv, const std::function<void(std::vector<std::string>&)>& change) {
  std::string out;
  size_t start = 0;
  while (start < csv.size()) {
    const size_t end = csv.find('\n', start);
    std::vector<std::string> fields;
    std::string field;
    for (const char c : csv.substr(start, end - start)) {
      if (c == ',') {
        fields.push_back(field);
        field.clear();
      } else {
        field += c;
      }
    }
    fields.push_back(field);
    change(fields);
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    if (!fields.empty()) out += "\n";
    start = end + 1;
  }
  return out;
}

class UpdateTest : public PlansTest {
 protected:
  // The plans of the file in local time, as CSV.
  std::string Plans() {
    const CliResult result = RunCli({"plans", "--airport", "UUEE", "plans.txt"});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  }
  // Writes the CSV and applies it to the file.
  CliResult Update(const std::string& csv) {
    WriteFileBytes("plans.csv", csv);
    return RunCli({"update", "--airport", "UUEE", "plans.csv", "plans.txt"});
  }
  // The line (from 1) of the file, without its line end.
  static std::string LineOf(const std::string& file, int number) {
    size_t start = 0;
    for (int i = 1; i < number; ++i) start = file.find("\r\n", start) + 2;
    return file.substr(start, file.find("\r\n", start) - start);
  }
};

TEST_F(UpdateTest, AnUnchangedCsvLeavesTheFileByteForByte) {
  WriteFileBytes("plans.txt", kFile);
  const CliResult result = Update(Plans());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(BytesEqual(kFile, ReadFileBytes("plans.txt")));
}

TEST_F(UpdateTest, AChangedFieldChangesThatFieldOnItsOwnLine) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> change;
    int line;
    std::string after;
  };
  const Case cases[] = {
      // The tour: its second leg leaves ULLI 11:30 local (08:30 GMT); now 11:45.
      {"TimeInATour",
       [](auto& f) {
         if (f[0] == "2" && f[6] == "2") f[8] = "11:45";
       },
       2,
       "AC#1,RA-85600,50%,WEEK,IFR,01/06:00,01/07:30,310,F,101,ULLI,01/08:45,01/10:00,310,F,102,UWWW,"
       "01/11:00,01/13:00,320,F,103,UUEE"},
      // The weekly plan whose legs differ by day: its third leg flies on Thursday instead.
      {"DayInADayVaryingWeeklyPlan",
       [](auto& f) {
         if (f[0] == "5" && f[6] == "3") f[7] = f[9] = "4";
       },
       5,
       "AC#1,N2,60%,WEEK,IFR,00/23:00,01/01:00,300,F,11,ULLI,01/02:00,01/04:00,300,F,12,UUEE,"
       "04/07:00,04/09:00,300,F,13,ULLI,03/10:00,03/12:00,300,F,14,UUEE"},
      {"PercentOfAPlanWhoseAircraftIsNotInstalled",
       [](auto& f) {
         if (f[0] == "4") f[3] = "45";
       },
       4, "AC#999,N1,45%,24Hr,VFR,05:00:00,06:00:00,100,R,7,ULLI,07:00:00,08:00:00,100,R,8,UUEE // club"},
      {"DestinationAndFlight",
       [](auto& f) {
         if (f[0] == "7" && f[6] == "2") {
           f[14] = "uwww";
           f[13] = "0845";
         }
       },
       7,
       // UWWW is GMT+4: the same local times are an hour earlier in GMT, the arrival there and the
       // first leg's departure from there alike; 0845 is the flight number 845 it was.
       "AC#1,N4,100%,24Hr,IFR,04:30:00,06:50:00,290,F,846,UUEE,17:30:00,17:50:00,300,F,845,UWWW"},
      // Without the leg to UWWW the last leg leaves ULLI (GMT+3) at the same local time 15:00.
      {"ALegRemoved",
       [](auto& f) {
         if (f[0] == "2" && f[6] == "2") f = {};
       },
       2, "AC#1,RA-85600,50%,WEEK,IFR,01/06:00,01/07:30,310,F,101,ULLI,01/12:00,01/13:00,320,F,103,UUEE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes("plans.txt", kFile);
    const std::string before = ReadFileBytes("plans.txt");
    const CliResult result = Update(Edited(Plans(), c.change));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string after = ReadFileBytes("plans.txt");
    EXPECT_EQ(LineOf(after, c.line), c.after);
    // Every other line as it was.
    for (int line = 1; line <= 7; ++line) {
      if (line != c.line) {
        EXPECT_EQ(LineOf(after, line), LineOf(before, line)) << line;
      }
    }
  }
}

TEST_F(UpdateTest, NewPlansGoAtTheEndAndDeletedOnesGo) {
  WriteFileBytes("plans.txt", kFile);
  const std::string csv = Edited(Plans(),
                                 [](auto& f) {
                                   if (f[0] == "4") f[6] = "delete";
                                 }) +
                          ",AC#1,RA-1,20,24Hr,IFR,1,,08:00,,09:00,310,F,501,ULLI\n"
                          ",AC#1,RA-1,20,24Hr,IFR,2,,10:00,,11:00,310,F,502,UUEE\n";
  const CliResult result = Update(csv);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string after = ReadFileBytes("plans.txt");
  // Line 4 (the plan of AC#999) goes with its line end; the new plan comes after the last line.
  std::string expected = kFile;
  const size_t four = expected.find("AC#999");
  expected.erase(four, expected.find("\r\n", four) + 2 - four);
  expected += "AC#1,RA-1,20%,24Hr,IFR,05:00:00,06:00:00,310,F,501,ULLI,07:00:00,08:00:00,310,F,502,UUEE\r\n";
  EXPECT_TRUE(BytesEqual(expected, after));
}

TEST_F(UpdateTest, ARefusedCellOrAChangedFileWritesNothing) {
  WriteFileBytes("plans.txt", kFile);
  const std::string plans = Plans();
  const CliResult refused = Update(Edited(plans, [](auto& f) {
    if (f[0] == "2" && f[6] == "1") f[8] = "25:00";
    if (f[0] == "7" && f[6] == "1") f[14] = "XXXX";
  }));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("строка 2, колонка \"dep\": \"25:00\" — не время ЧЧ:ММ"), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("колонка \"destination\": \"XXXX\" — нет в списке аэропортов"),
            std::string::npos)
      << refused.err;
  EXPECT_TRUE(BytesEqual(kFile, ReadFileBytes("plans.txt")));

  // Another writer put a line in front: line 7 now holds another plan.
  const std::string moved =
      "AC#1,N9,10%,24Hr,IFR,01:00:00,02:00:00,300,F,1,ULLI,03:00:00,04:00:00,300,F,2,UUEE\r\n" +
      std::string(kFile);
  WriteFileBytes("plans.txt", moved);
  const CliResult stale = Update(Edited(plans, [](auto& f) {
    if (f[0] == "7") f[3] = "90";
  }));
  EXPECT_EQ(stale.status, 1);
  EXPECT_NE(stale.err.find("в строке 7 файла plans.txt уже нет плана"), std::string::npos) << stale.err;
  EXPECT_TRUE(BytesEqual(moved, ReadFileBytes("plans.txt")));
}

TEST_F(PlansTest, WeekAndCheckTakeThePlansTheGridCannotHold) {
  WriteFileBytes("plans.txt", kFile);
  // The tour 2 movements, the plan of the aircraft not installed 14, the day-varying weekly plan 4,
  // the row 14.
  const CliResult week = RunCli({"week", "--airport", "UUEE", "--csv", "plans.txt"});
  ASSERT_EQ(week.status, 0) << week.err;
  EXPECT_EQ(week.out.substr(week.out.rfind(',') + 1), "34\n");
  // The 00/23:00 GMT departure of line 5 leaves home at Monday 02:00 local.
  EXPECT_EQ(week.out.substr(week.out.find("\n1,") + 1, 12), "1,0,0,1,0,0,");
  // The day-varying weekly plan stands an hour at ULLI before its second leg: too short for a
  // minimum of 90 minutes. Plans' findings come after the rows' with the line, no row and the leg; the load
  // message names only line 6, which does not read as a plan.
  const CliResult check = RunCli({"check", "--airport", "UUEE", "--turnaround", "90", "plans.txt"});
  EXPECT_EQ(check.status, 3);
  EXPECT_NE(
      check.out.find(
          "5,,2,turnaround,\"Перелет 2 (рейс 12) вылетает из ULLI через 1 ч 00 мин после прилета перелета 1, "
          "меньше минимального времени оборота 1 ч 30 мин\"\n"),
      std::string::npos)
      << check.out;
  EXPECT_NE(check.err.find("(строка 6)"), std::string::npos) << check.err;
  EXPECT_EQ(check.err.find("туры"), std::string::npos) << check.err;
}

// Over a generated file: plans and an unchanged update keep every byte; a change of one field changes
// that field's bytes on that plan's line and nothing else.
TEST_F(UpdateTest, OnAGeneratedFileOneChangedFieldChangesOnlyItsBytes) {
  CPlanLineGenerator generator(7);
  std::string file = "\xEF\xBB\xBF// generated\r\n";
  for (int i = 0; i < 120; ++i) {
    file += generator.Line() + (i % 3 == 0 ? "\n" : "\r\n");
    if (i % 10 == 0)
      file +=
          "AC#1,N86000,100%,24Hr,IFR,05:10:00,06:30:00,300,F,835,ULLI,07:40:00,09:00:00,290,F,836,UWWW\r\n";
  }
  WriteFileBytes("plans.txt", file);
  const std::string csv = Plans();
  ASSERT_EQ(Update(csv).status, 0);
  ASSERT_TRUE(BytesEqual(file, ReadFileBytes("plans.txt")));

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    WriteFileBytes("plans.txt", file);
    // A leg of a plan, and one of its fields.
    const int target = 2 + generator.Below(100);
    int dataLine = 0;
    std::string planLine, leg;
    const int kind = generator.Below(4);
    Edited(csv, [&](std::vector<std::string>& f) {
      if (f.size() == 15 && f[0] != "line" && ++dataLine == target) {
        planLine = f[0];
        leg = f[6];
      }
    });
    const std::string edited = Edited(csv, [&](std::vector<std::string>& f) {
      if (f.size() < 15 || f[0] != planLine) return;
      if (kind == 0 && f[6] == leg) f[8] = f[8] == "12:34" ? "12:35" : "12:34";
      if (kind == 1 && f[6] == leg) f[13] = "4321";
      if (kind == 2 && f[6] == leg) f[11] = f[11] == "123" ? "124" : "123";
      if (kind == 3) f[3] = f[3] == "77" ? "78" : "77";
    });
    ASSERT_FALSE(planLine.empty());
    const CliResult result = Update(edited);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string after = ReadFileBytes("plans.txt");
    // Only that line differs, in one stretch that lies inside the field.
    const int number = std::stoi(planLine);
    size_t start = 0;
    for (int i = 1; i < number; ++i) start = file.find('\n', start) + 1;
    ASSERT_EQ(after.compare(0, start, file, 0, start), 0);
    const size_t end = file.find('\n', start);
    std::string old = file.substr(start, end - start);
    if (!old.empty() && old.back() == '\r') old.pop_back();
    const size_t newEnd = after.find('\n', start);
    ASSERT_EQ(after.substr(newEnd), file.substr(end));
    std::string now = after.substr(start, newEnd - start);
    if (!now.empty() && now.back() == '\r') now.pop_back();
    ASSERT_NE(now, old);
    size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
      ++suffix;
    const std::optional<HomePlan> plan = PlanOfLine(old, number);
    ASSERT_TRUE(plan.has_value());
    const HomePlanLeg& legSpans = plan->m_legs[static_cast<size_t>(std::stoi(leg) - 1)];
    const FieldSpan span = kind == 0   ? legSpans.m_dep
                           : kind == 1 ? legSpans.m_flight
                           : kind == 2 ? legSpans.m_alt
                                       : plan->m_head[2];
    EXPECT_GE(prefix, span.m_nBegin) << old << "\n" << now;
    EXPECT_LE(old.size() - suffix, span.m_nBegin + span.m_nLength) << old << "\n" << now;
  }
}

TEST_F(PlansTest, FailsLikeTheOtherCommands) {
  EXPECT_EQ(RunCli({"plans", "--airport", "UUEE", "missing.txt"}).status, 1);
  EXPECT_EQ(RunCli({"plans", "flightplans.txt"}).status, 2);
  EXPECT_EQ(RunCli({"plans", "--airport", "ZZZZ", "flightplans.txt"}).status, 2);
}

}  // namespace
