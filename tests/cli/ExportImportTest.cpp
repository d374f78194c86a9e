// orlenta-cli export and import end to end: the program runs in a temporary working folder with a
// small data set, the demo data or a generated one, and its status, output and files are checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/TrafficGenerator.h"
#include "core/base/FileReplace.h"
#include "core/base/NativePath.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

const std::string kHeader =
    "№,День,Вылет,Прилет,Рейс,Высота,Тип ВС,Авиакомпания,Аэропорт,День,Вылет,Прилет,Рейс,Высота,Траф %\n";
const std::string kDailyLine =
    "AC#1,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3831,UUDD,07:00:00,09:00:00,310,F,3832,UUEE\r\n";
const std::string kWeeklyLine =
    "AC#3,N86000,75%,WEEK,IFR,01/04:00,01/06:00,310,F,100,UUDD,03/07:00,03/09:00,320,F,101,UUEE,"
    "03/04:00,03/06:00,310,F,100,UUDD,05/07:00,05/09:00,320,F,101,UUEE\r\n";
const std::string kOtherLine =
    "AC#2,N1,40%,24Hr,IFR,04:00:00,06:00:00,310,F,1,URSS,07:00:00,09:00:00,310,F,2,ULLI\r\n";
const std::string kRows =
    "0,1234567,07:00,09:00,3831,310,Tu-154M,Аэрофлот,UUDD,1234567,10:00,12:00,3832,310,50\n"
    "1,13,07:00,09:00,100,310,Boeing 737-400,\"Transaero, Moscow\",UUDD,35,10:00,12:00,101,320,75\n";

// Four airports (ULLI without a zone), two types with three aircraft, one in Windows-1251.
void WriteDataSet() {
  WriteFileBytes("timetable.ini",
                 "[begin]\r\nfullpath=Aircraft\r\naircfg=aircraft.cfg\r\nairports=airports.txt\r\naircraft="
                 "aircraft.txt\r\n"
                 "flightplan=flightplans.txt\r\ngmttime=gmttime.dat\r\n[end]\r\n");
  WriteFileBytes(
      "airports.txt",
      "UUEE,55.97,37.41,622\r\nUUDD,55.40,37.90,588\r\nULLI,59.80,30.26,78\r\nURSS,43.4,39.9,27\r\n");
  WriteFileBytes("gmttime.dat", "UUEE,3\r\nUUDD,3\r\nURSS,4\r\n");
  WriteFileBytes("aircraft.txt",
                 "AC#1,480,\"Tupolev Tu-154M Aeroflot\"\r\nAC#2,480,\"Tupolev Tu-154M Pulkovo\"\r\n"
                 "AC#3,430,\"Boeing 737-400 Transaero\"\r\n");
  fs::create_directories("Aircraft/TU154");
  fs::create_directories("Aircraft/B737");
  WriteFileBytes(
      "Aircraft/TU154/aircraft.cfg",
      "[fltsim.0]\r\ntitle=Tupolev Tu-154M "
      "Aeroflot\r\nui_type=Tu-154M\r\nui_variation=\xC0\xFD\xF0\xEE\xF4\xEB\xEE\xF2\r\n\r\n"
      "[fltsim.1]\r\ntitle=Tupolev Tu-154M Pulkovo\r\nui_type=Tu-154M\r\nui_variation=Pulkovo\r\n\r\n"
      "[General]\r\ncruise_speed=480\r\n");
  WriteFileBytes("Aircraft/B737/aircraft.cfg",
                 "[fltsim.0]\r\ntitle=Boeing 737-400 Transaero\r\nui_type=Boeing "
                 "737-400\r\nui_variation=Transaero, Moscow\r\n\r\n"
                 "[General]\r\natc_type=BOEING\r\n\r\n[flight_tuning]\r\ncruise_speed=430\r\n");
  WriteFileBytes("plans.txt", kDailyLine + kOtherLine + kWeeklyLine);
}

class ExportImportTest : public ::testing::Test {
 protected:
  CTempDir m_dir;
};

TEST_F(ExportImportTest, ExportPrintsTheRowsAsTheGridShowsThem) {
  WriteDataSet();
  const CliResult r = RunCli({"export", "--airport", "uuee", "plans.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kHeader + kRows, r.out));
  EXPECT_EQ("", r.err);
  // GMT mode: the file's times as they are.
  const CliResult gmt = RunCli({"export", "--airport=UUEE", "--gmt", "plans.txt"});
  EXPECT_EQ(0, gmt.status) << gmt.err;
  EXPECT_NE(std::string::npos, gmt.out.find("0,1234567,04:00,06:00,3831,310,")) << gmt.out;
}

TEST_F(ExportImportTest, RefusalsAndTheirStatuses) {
  WriteDataSet();
  fs::create_directories("NoAircraft");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // a part of standard error
  };
  const std::vector<Case> cases = {
      {{"export", "--airport", "XXXX", "plans.txt"}, 2, "Введенный аэропорт не найден!"},
      {{"import", "--airport", "XXXX", "a.csv", "plans.txt"}, 2, "Введенный аэропорт не найден!"},
      {{"export", "plans.txt"}, 2, "использование: orlenta-cli export"},
      {{"export", "--airport", "UUEE"}, 2, "использование: orlenta-cli export"},
      {{"export", "--airport", "UUEE", "--append", "plans.txt"}, 2, "неизвестный параметр '--append'"},
      {{"import", "--airport", "UUEE", "plans.txt"}, 2, "использование: orlenta-cli import"},
      {{"export", "--airport", "UUEE", "--aircraft-folder", "", "plans.txt"}, 2, "папка AIRCRAFT не задана"},
      {{"export", "--airport", "UUEE", "missing.txt"}, 1, "не удается открыть 'missing.txt'"},
      {{"import", "--airport", "UUEE", "missing.csv", "plans.txt"}, 1, "не удается открыть 'missing.csv'"},
      // No aircraft: export shows the header alone, import adds nothing.
      {{"export", "--airport", "UUEE", "--aircraft-folder", "NoAircraft", "plans.txt"},
       0,
       "Возможно введен неправильный путь к папке AIRCRAFT"},
      {{"import", "--airport", "UUEE", "--aircraft-folder", "NoAircraft", "missing.csv", "plans.txt"},
       1,
       "Возможно введен неправильный путь к папке AIRCRAFT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(c.status, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.err)) << r.err;
    EXPECT_EQ(c.status == 0 ? kHeader : "", r.out);
  }
  EXPECT_TRUE(BytesEqual(kDailyLine + kOtherLine + kWeeklyLine, ReadFileBytes("plans.txt")));
}

// Text of one byte per character in a wide encoding: each byte widened to width bytes, the byte
// itself first (little endian) or last (big endian), after the mark.
std::string Widened(const std::string& text, size_t width, bool little, const std::string& mark) {
  std::string wide = mark;
  for (char c : text) {
    std::string ch(width, '\0');
    ch[little ? 0 : width - 1] = c;
    wide += ch;
  }
  return wide;
}

// A traffic file or an airport list in UTF-16 or UTF-32 is refused by name, and nothing is
// written over it or after it; UTF-8 with its mark is read.
TEST_F(ExportImportTest, WideEncodingsAreRefusedByNameAndNothingIsWritten) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  const std::string text = kDailyLine + kOtherLine + kWeeklyLine;
  const struct {
    const char* encoding;
    std::string bytes;
  } cases[] = {
      {"UTF-16LE", Widened(text, 2, true, "\xFF\xFE")},
      {"UTF-16LE", Widened(text, 2, true, "")},
      {"UTF-16BE", Widened(text, 2, false, "\xFE\xFF")},
      {"UTF-16BE", Widened(text, 2, false, "")},
      {"UTF-32LE", Widened(text, 4, true, std::string("\xFF\xFE\0\0", 4))},
      {"UTF-32BE", Widened(text, 4, false, "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.encoding) +
                 (c.bytes[0] == '\0' || c.bytes[1] == '\0' ? "" : " with its mark"));
    WriteFileBytes("wide.txt", c.bytes);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"export", "--airport", "UUEE", "wide.txt"},
             {"resave", "--airport", "UUEE", "wide.txt"},
             {"plans", "--airport", "UUEE", "wide.txt"},
             {"import", "--airport", "UUEE", "rows.csv", "wide.txt"},
             {"import", "--airport", "UUEE", "--append", "rows.csv", "wide.txt"}}) {
      const CliResult r = RunCli(args);
      EXPECT_EQ(1, r.status) << args[0] << ": " << r.err;
      EXPECT_NE(std::string::npos, r.err.find(std::string("(") + c.encoding + ")"))
          << args[0] << ": " << r.err;
      EXPECT_TRUE(BytesEqual(c.bytes, ReadFileBytes("wide.txt"))) << args[0];
    }
  }
  // A CSV saved as "Unicode text" by a spreadsheet is named too.
  WriteFileBytes("wide.csv", Widened(kHeader, 2, true, "\xFF\xFE"));
  const CliResult csv = RunCli({"import", "--airport", "UUEE", "wide.csv", "plans.txt"});
  EXPECT_EQ(1, csv.status);
  EXPECT_NE(std::string::npos, csv.err.find("(UTF-16LE)")) << csv.err;
  EXPECT_TRUE(BytesEqual(text, ReadFileBytes("plans.txt")));

  WriteFileBytes("bom.txt", "\xEF\xBB\xBF" + text);
  const CliResult bom = RunCli({"export", "--airport", "UUEE", "bom.txt"});
  EXPECT_EQ(0, bom.status) << bom.err;
  EXPECT_TRUE(BytesEqual(kHeader + kRows, bom.out));

  // A reference file: the start-up names it and its encoding.
  const std::string airports = ReadFileBytes("airports.txt");
  WriteFileBytes("airports.txt", Widened(airports, 2, true, "\xFF\xFE"));
  const CliResult startup = RunCli({"export", "--airport", "UUEE", "plans.txt"});
  EXPECT_EQ(2, startup.status);  // as every failed start-up
  EXPECT_NE(std::string::npos,
            startup.err.find("airports.txt: не удается прочитать (файл в широкой кодировке Юникода"))
      << startup.err;
  EXPECT_NE(std::string::npos, startup.err.find("(UTF-16LE)")) << startup.err;
  EXPECT_TRUE(BytesEqual(Widened(airports, 2, true, "\xFF\xFE"), ReadFileBytes("airports.txt")));
}

// Commands that only read a timetable go on when aircraft.txt cannot take the new aircraft, with
// one warning; a command that writes a timetable stops as before.
TEST_F(ExportImportTest, ReadingCommandsGoOnWhenTheAircraftListCannotBeWritten) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  fs::create_directories("Aircraft/IL86");
  WriteFileBytes("Aircraft/IL86/aircraft.cfg",
                 "[fltsim.0]\r\ntitle=Il-86 New\r\nui_type=Il-86\r\nui_variation=Aeroflot\r\n"
                 "[General]\r\ncruise_speed=450\r\n");
  const std::string list = ReadFileBytes("aircraft.txt");
  const std::vector<std::vector<std::string>> commands = {{"export", "--airport", "UUEE", "plans.txt"},
                                                          {"check", "--airport", "UUEE", "plans.txt"},
                                                          {"week", "--airport", "UUEE", "--csv", "plans.txt"},
                                                          {"plans", "--airport", "UUEE", "plans.txt"}};
  // What each prints with an aircraft list it can write (which then numbers the new aircraft).
  std::vector<CliResult> expected;
  for (const auto& args : commands) {
    expected.push_back(RunCli(args));
    WriteFileBytes("aircraft.txt", list);
  }
  const auto tryEveryCommand = [&](const char* how) {
    SCOPED_TRACE(how);
    for (size_t i = 0; i < commands.size(); ++i) {
      const CliResult r = RunCli(commands[i]);
      EXPECT_EQ(expected[i].status, r.status) << commands[i][0] << ": " << r.err;
      EXPECT_TRUE(BytesEqual(expected[i].out, r.out)) << commands[i][0];
      EXPECT_NE(std::string::npos, r.err.find("Новые ВС не пронумерованы"))
          << commands[i][0] << ": " << r.err;
    }
    const CliResult import = RunCli({"import", "--airport", "UUEE", "rows.csv", "plans.txt"});
    EXPECT_EQ(1, import.status) << import.err;
    EXPECT_TRUE(BytesEqual(list, ReadFileBytes("aircraft.txt")));
  };
  fs::permissions("aircraft.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  tryEveryCommand("write-protected");
  fs::permissions("aircraft.txt", fs::perms::owner_write, fs::perm_options::add);
  {
    CFileReplacement other("aircraft.txt");  // another program in the middle of its write
    tryEveryCommand("locked");
  }
  EXPECT_TRUE(BytesEqual(list, ReadFileBytes("aircraft.txt")));
}

// A file's bytes reach the terminal without their control characters: a plan whose flight number
// carries an escape sequence is no row, and where its text is printed (plans) the escape shows as
// \x1b. "--" ends the options, and a full standard output is a failed command.
TEST_F(ExportImportTest, HostileCellsStayInTheFileAndOutputCarriesNoControlCharacters) {
  WriteDataSet();
  const std::string hostileRow =
      "AC#1,N9,50%,24Hr,IFR,04:00:00,06:00:00,310,F,\x1b[2J1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n";
  const std::string hostileTour =
      "AC#1,N8,50%,24Hr,IFR,04:00:00,05:00:00,310,F,\x1b]0;x\x07,UUDD,06:00:00,07:00:00,310,F,8,ULLI,"
      "08:00:00,09:00:00,310,F,9,UUEE\r\n";
  WriteFileBytes("-plans.txt", kDailyLine + hostileRow + hostileTour);
  const CliResult exported = RunCli({"export", "--airport", "UUEE", "--", "-plans.txt"});
  EXPECT_EQ(0, exported.status) << exported.err;
  EXPECT_EQ(std::string::npos, exported.out.find('\x1b'));
  EXPECT_EQ(2, CountLines(exported.out)) << exported.out;  // the header and the plain row
  EXPECT_NE(std::string::npos, exported.err.find("поля не читаются как план: 1 (строка 2)")) << exported.err;
  const CliResult plans = RunCli({"plans", "--airport", "UUEE", "--", "-plans.txt"});
  EXPECT_EQ(0, plans.status) << plans.err;
  EXPECT_EQ(std::string::npos, plans.out.find('\x1b'));
  EXPECT_EQ(std::string::npos, plans.out.find('\x07'));
  EXPECT_NE(std::string::npos, plans.out.find("\\x1b]0;x\\x07")) << plans.out;
  // Through a resave the two lines stay as they were, among the other lines before the rows.
  EXPECT_EQ(0, RunCli({"resave", "--airport", "UUEE", "--", "-plans.txt"}).status);
  EXPECT_TRUE(BytesEqual(hostileRow + hostileTour + kDailyLine, ReadFileBytes("-plans.txt")));
  // Without "--" the name is an unknown option.
  EXPECT_EQ(2, RunCli({"export", "--airport", "UUEE", "-plans.txt"}).status);
#ifndef _WIN32
  if (fs::exists("/dev/full")) {
    const std::string command =
        ShellQuote(ORLENTA_CLI_PATH) + " export --airport UUEE plans.txt >/dev/full 2>err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status));
    EXPECT_NE(std::string::npos, ReadFileBytes("err.txt").find("не удается писать в стандартный вывод"))
        << ReadFileBytes("err.txt");
  }
#endif
}

TEST_F(ExportImportTest, ImportSavesAndAppendsAsTheWindowProgramDoes) {
  WriteDataSet();
  // CR LF line ends and a blank line are taken too; column 0 is ignored.
  WriteFileBytes("rows.csv", kHeader + "\r\n" + "7" + kRows.substr(1, kRows.find('\n')) + "\r\n" +
                                 kRows.substr(kRows.find('\n') + 1));
  CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", "plans.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine, ReadFileBytes("plans.txt")));
  EXPECT_FALSE(fs::exists("plans.bak"));

  r = RunCli({"import", "--airport", "UUEE", "--append", "rows.csv", "plans.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine + kDailyLine + kWeeklyLine,
                         ReadFileBytes("plans.txt")));

  // A CSV without rows saves an empty timetable: only the other airports' lines stay.
  WriteFileBytes("empty.csv", kHeader);
  r = RunCli({"import", "--airport", "UUEE", "empty.csv", "plans.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kOtherLine, ReadFileBytes("plans.txt")));

  // A new file gets the rows alone.
  r = RunCli({"import", "--airport", "UUEE", "rows.csv", "new.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kDailyLine + kWeeklyLine, ReadFileBytes("new.txt")));
}

// A file another tool wrote: LF line ends, a comment, a tour, an aircraft nobody installed, no final
// line end.
const std::string kForeignFile =
    "// Sheremetyevo\n"
    "AC#1,RA-85600,30%,24Hr,IFR,04:00:00,@06:00:00,310,R,SU1,UUDD,07:00:00,@09:00:00,310,F,SU2,UUEE\n"
    "AC#2,RA-85601,50%,24Hr,IFR,06:00:00,08:00:00,330,F,1,URSS,09:00:00,11:00:00,330,F,2,UUEE,"
    "12:00:00,14:00:00,330,F,3,ULLI\n" +
    kOtherLine.substr(0, kOtherLine.size() - 2) +
    "\n"
    "AC#7,RA-85602,50%,24Hr,IFR,04:00:00,06:00:00,310,F,5,UUDD,07:00:00,09:00:00,310,F,6,UUEE";
const std::string kForeignMessage =
    "Планы аэропорта UUEE, не показанные в таблице: 2.\n"
    "- больше двух перелетов (туры): 1 (строка 3)\n"
    "- ВС с этим номером не установлен: 1 (строка 5)\n"
    "При сохранении эти строки останутся в файле без изменений.\n";

TEST_F(ExportImportTest, ExportNamesThePlansNotShownOnStandardError) {
  WriteDataSet();
  WriteFileBytes("foreign.txt", kForeignFile);
  const CliResult r = RunCli({"export", "--airport", "UUEE", "foreign.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(kForeignMessage, r.err);
  EXPECT_EQ(2, std::count(r.out.begin(), r.out.end(), '\n'));
}

TEST_F(ExportImportTest, ResaveKeepsEveryLineOfTheFile) {
  WriteDataSet();
  for (const bool gmt : {false, true}) {
    SCOPED_TRACE(gmt);
    WriteFileBytes("foreign.txt", kForeignFile);
    std::vector<std::string> args = {"resave", "--airport", "UUEE", "foreign.txt"};
    if (gmt) args.insert(args.begin() + 1, "--gmt");
    const CliResult r = RunCli(args);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(kForeignMessage, r.err);
    EXPECT_EQ("", r.out);
    // The lines with CR LF, the row's line after the others.
    const std::vector<std::string> lines = {
        "// Sheremetyevo",
        "AC#2,RA-85601,50%,24Hr,IFR,06:00:00,08:00:00,330,F,1,URSS,09:00:00,"
        "11:00:00,330,F,2,UUEE,12:00:00,14:00:00,330,F,3,ULLI",
        kOtherLine.substr(0, kOtherLine.size() - 2),
        "AC#7,RA-85602,50%,24Hr,IFR,04:00:00,06:00:00,310,F,5,UUDD,07:00:00,"
        "09:00:00,310,F,6,UUEE",
        "AC#1,RA-85600,30%,24Hr,IFR,04:00:00,@06:00:00,310,R,SU1,UUDD,07:00:"
        "00,@09:00:00,310,F,SU2,UUEE"};
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_TRUE(BytesEqual(expected, ReadFileBytes("foreign.txt")));
    EXPECT_FALSE(fs::exists("foreign.bak"));
  }
  // Files Orlenta writes come back byte for byte.
  const std::string own = ReadFileBytes("plans.txt");
  EXPECT_EQ(0, RunCli({"resave", "--airport", "UUEE", "plans.txt"}).status);
  EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine, ReadFileBytes("plans.txt")));
  EXPECT_EQ(0, RunCli({"resave", "--airport", "UUEE", "plans.txt"}).status);
  EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine, ReadFileBytes("plans.txt")));
  EXPECT_TRUE(BytesEqual(kDailyLine + kOtherLine + kWeeklyLine, own));

  const CliResult missing = RunCli({"resave", "--airport", "UUEE", "missing.txt"});
  EXPECT_EQ(1, missing.status);
  EXPECT_NE(std::string::npos, missing.err.find("не удается открыть 'missing.txt'")) << missing.err;
  EXPECT_EQ(2, RunCli({"resave", "--airport", "UUEE"}).status);
  EXPECT_EQ(2, RunCli({"resave", "--airport", "UUEE", "--append", "plans.txt"}).status);
}

TEST_F(ExportImportTest, AZonePromptIsAnsweredCancelAndNamedOnce) {
  WriteDataSet();
  WriteFileBytes("rows.csv",
                 kHeader + "0,1234567,07:00,09:00,1,310,Tu-154M,Pulkovo,ULLI,1234567,10:00,12:00,2,310,50\n" +
                     "1,1234567,08:00,09:00,1,310,Tu-154M,Pulkovo,ulli,1234567,10:00,12:00,2,310,50\n");
  const CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", "new.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("для аэропорта ULLI не задан часовой пояс, время пересчитано с GMT+0\n", r.err);
  // ULLI is converted with offset 0, UUEE with +3.
  EXPECT_TRUE(
      BytesEqual("AC#2,N86000,50%,24Hr,IFR,04:00:00,09:00:00,310,F,1,ULLI,10:00:00,09:00:00,310,F,2,UUEE\r\n"
                 "AC#2,N86000,50%,24Hr,IFR,05:00:00,09:00:00,310,F,1,ULLI,10:00:00,09:00:00,310,F,2,UUEE\r\n",
                 ReadFileBytes("new.txt")));
}

TEST_F(ExportImportTest, ImportNamesEveryProblemAndWritesNothing) {
  SetCliLocale("en_US.UTF-8");  // the command line's own English texts
  WriteDataSet();
  const std::string good =
      "1234567,07:00,09:00,3831,310,Tu-154M,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,50";
  WriteFileBytes("bad.csv",
                 kHeader +  // line 1
                     "0,1234567,25:00,09:00,3831,310,Tu-154M,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,50\n"
                     "\n"  // line 3
                     "0,1234567,07:00,09:00,3831,310,Il-86,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,50\n"
                     "0,1234567,07:00,09:00,3831,310,Tu-154M,KLM,XXXX,1234567,10:00,12:00,3832,310,0\n"
                     "0,1234567,07:00\n"  // line 6
                     "0,1234567,07:00,09:00,日本,310,Tu-154M,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,50\n"
                     // No cell can hold a line break: it would end the plan line early.
                     "0,1234567,07:00,09:00,3831,310,Tu-154M,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,"
                     "\"50\r\nAC#1,N1\"\n"
                     "0," +
                     good + "\n");
  const std::string before = ReadFileBytes("plans.txt");
  const CliResult r = RunCli({"import", "--airport", "UUEE", "bad.csv", "plans.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("", r.out);
  // One line per problem, naming the CSV line, the column and the text.
  EXPECT_TRUE(
      BytesEqual("orlenta-cli import: line 6: 3 fields, 15 expected\n"
                 "orlenta-cli import: nothing was written\n",
                 r.err));
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));

  // With the short line gone, every cell problem is named.
  std::string csv = ReadFileBytes("bad.csv");
  csv.erase(csv.find("0,1234567,07:00\n"), 16);
  WriteFileBytes("bad.csv", csv);
  const CliResult cells = RunCli({"import", "--airport", "UUEE", "bad.csv", "plans.txt"});
  EXPECT_EQ(1, cells.status);
  EXPECT_TRUE(BytesEqual(
      "orlenta-cli import: line 2, column \"Вылет\": \"25:00\" is refused\n"
      "orlenta-cli import: line 4, column \"Тип ВС\": \"Il-86\" is not a type of the aircraft catalogue\n"
      "orlenta-cli import: line 5, column \"Авиакомпания\": \"KLM\" is not an airline of type \"Tu-154M\"\n"
      "orlenta-cli import: line 5, column \"Аэропорт\": \"XXXX\" is refused\n"
      "orlenta-cli import: line 5, column \"Траф %\": \"0\" is refused\n"
      "orlenta-cli import: line 6, column \"Рейс\": \"日本\" cannot be written in Windows-1251\n"
      "orlenta-cli import: line 7, column \"Траф %\": \"50\\r\\nAC#1,N1\" holds a line break, which no "
      "cell can hold\n"
      "orlenta-cli import: nothing was written\n",
      cells.err));
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));

  // Without the header line nothing is read at all; a quoted field must be closed.
  WriteFileBytes("noheader.csv", "0," + good + "\n");
  WriteFileBytes("open.csv", kHeader + "0,\"1234567\n");
  for (const char* file : {"noheader.csv", "open.csv"}) {
    const CliResult h = RunCli({"import", "--airport", "UUEE", file, "plans.txt"});
    EXPECT_EQ(1, h.status);
    EXPECT_NE(std::string::npos, h.err.find(file[0] == 'n' ? "line 1: the header line is missing"
                                                           : "line 2: a quoted field is not closed"))
        << h.err;
  }
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));
}

// File and folder names beyond ASCII: the program takes them as 8-bit text (on Windows in the
// system code page, as the command line hands them over) and must find the same file that the
// system shows under that name. Saving into an existing file keeps the other airports' lines, and an
// AIRCRAFT folder so named gives its aircraft. Each name is tried where the code page can write it.
TEST_F(ExportImportTest, NamesBeyondAsciiReachTheExistingFilesAndFolders) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  const auto countFiles = [] {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(".")) files += entry.is_regular_file() ? 1 : 0;
    return files;
  };
  const int filesBefore = countFiles();
  int tried = 0;
  for (const fs::path& name : {fs::path(u8"План 2"), fs::path(u8"Flygplän 2")}) {
    std::string narrow;
    if (!NarrowPath(name, narrow)) continue;
    SCOPED_TRACE(narrow);
    ++tried;
    fs::path traffic = name;
    traffic += ".txt";
    CopyReplacing("plans.txt", traffic);
    const CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", narrow + ".txt"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine, ReadFileBytes(narrow + ".txt")));

    fs::create_directories(name / "TU154");
    CopyReplacing("Aircraft/TU154/aircraft.cfg", name / "TU154" / "aircraft.cfg");
    const CliResult catalogue = RunCli({"catalogue", "--aircraft-folder", narrow});
    EXPECT_EQ(0, catalogue.status) << catalogue.err;
    EXPECT_NE(std::string::npos, catalogue.out.find("Tupolev Tu-154M Pulkovo")) << catalogue.out;
  }
  EXPECT_GT(tried, 0) << "the system code page writes none of the names";
  // Nothing was saved under a second, mangled name beside them.
  EXPECT_EQ(countFiles(), filesBefore + tried);
}

// A period in one day column and days or another period in the other: the file would get the
// period alone, so nothing is written and the row is named.
TEST_F(ExportImportTest, ImportRefusesAPeriodFacingOtherDays) {
  WriteDataSet();
  const std::string before = ReadFileBytes("plans.txt");
  for (const char* days : {"12Hr,07:00,09:00,3831,310,Tu-154M,Аэрофлот,UUDD,135",
                           "1234567,07:00,09:00,3831,310,Tu-154M,Аэрофлот,UUDD,12Hr"}) {
    SCOPED_TRACE(days);
    WriteFileBytes("rows.csv", kHeader + "0," + days + ",10:00,12:00,3832,310,50\n");
    const CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", "plans.txt"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Строка № 0"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("файл не записан"), std::string::npos) << r.err;
    EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));
  }
}

TEST_F(ExportImportTest, AFileUnderTheOldBackupNameIsLeftAlone) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  WriteFileBytes("plans.bak", "keep me\r\n");
  const CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", "plans.txt"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(BytesEqual(kOtherLine + kDailyLine + kWeeklyLine, ReadFileBytes("plans.txt")));
  EXPECT_EQ("keep me\r\n", ReadFileBytes("plans.bak"));
}

TEST_F(ExportImportTest, AControlCharacterInACellIsRefusedAndALongCellIsQuotedShort) {
  SetCliLocale("en_US.UTF-8");  // the command line's own English texts
  WriteDataSet();
  const std::string before = ReadFileBytes("plans.txt");
  const std::string row =
      "0,1234567,07:00,09:00,FLIGHT,310,Tu-154M,Pulkovo,UUDD,1234567,10:00,12:00,3832,310,50\n";
  const auto withFlight = [&row](const std::string& flight) {
    std::string line = row;
    return line.replace(line.find("FLIGHT"), 6, flight);
  };
  struct Case {
    std::string cell;
    std::string shown;  // as standard error quotes it
    std::string what;
  };
  const std::vector<Case> cases = {
      {std::string("8\0 5", 4), "8\\x00 5", "holds a control character, which no cell can hold"},
      {"38\x1B[31m31", "38\\x1B[31m31", "holds a control character, which no cell can hold"},
      {"\"3831\x7F\"", "3831\\x7F", "holds a control character, which no cell can hold"},
      {std::string(1000000, '7'), std::string(60, '7') + "...", "is refused"},
      {"\"" + std::string(70, 'x') + "\n1\"", std::string(60, 'x') + "...",
       "holds a line break, which no cell can hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    WriteFileBytes("bad.csv", kHeader + withFlight(c.cell));
    const CliResult r = RunCli({"import", "--airport", "UUEE", "bad.csv", "plans.txt"});
    EXPECT_EQ(1, r.status);
    EXPECT_TRUE(BytesEqual("orlenta-cli import: line 2, column \"Рейс\": \"" + c.shown + "\" " + c.what +
                               "\norlenta-cli import: nothing was written\n",
                           r.err));
    EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));
  }
  // A tab is text like any other: the cell goes to the grid's own rule for flight numbers.
  WriteFileBytes("tab.csv", kHeader + withFlight("38\t31"));
  const CliResult tab = RunCli({"import", "--airport", "UUEE", "tab.csv", "plans.txt"});
  EXPECT_EQ(std::string::npos, tab.err.find("control character")) << tab.err;
}

TEST_F(ExportImportTest, AnImportWhileAnotherWriterHoldsTheFileIsRefused) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  const std::string before = ReadFileBytes("plans.txt");
  {
    // This test stands for a window program in the middle of its Save.
    CFileReplacement save("plans.txt");
    save.Output().Write("the window's Save\r\n");
    for (const bool append : {false, true}) {
      std::vector<std::string> args = {"import", "--airport", "UUEE", "rows.csv", "plans.txt"};
      if (append) args.insert(args.begin() + 1, "--append");
      const CliResult r = RunCli(args);
      EXPECT_EQ(1, r.status);
      EXPECT_NE(
          std::string::npos,
          r.err.find(
              "не удалось заблокировать 'plans.txt': этот файл сейчас записывает другая программа Orlenta"))
          << r.err;
      EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));
    }
    save.Commit();
  }
  EXPECT_EQ("the window's Save\r\n", ReadFileBytes("plans.txt"));
  const CliResult after = RunCli({"import", "--airport", "UUEE", "--append", "rows.csv", "plans.txt"});
  EXPECT_EQ(0, after.status) << after.err;
  EXPECT_TRUE(BytesEqual("the window's Save\r\n" + kDailyLine + kWeeklyLine, ReadFileBytes("plans.txt")));
}

#ifndef _WIN32
TEST_F(ExportImportTest, AReadOnlyTrafficFileIsRefusedAndKeepsItsBits) {
  WriteDataSet();
  WriteFileBytes("rows.csv", kHeader + kRows);
  const std::string before = ReadFileBytes("plans.txt");
  fs::permissions("plans.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const CliResult r = RunCli({"import", "--airport", "UUEE", "rows.csv", "plans.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.err.find("не удалось заменить 'plans.txt': файл защищен от записи"))
      << r.err;
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("plans.txt")));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
            fs::status("plans.txt").permissions() & fs::perms::all);
  fs::permissions("plans.txt", fs::perms::owner_all);
}
#endif

// export, import into a copy, export again and import again: the second round changes nothing,
// so an exported file that the writer wrote comes back byte for byte.
void ExpectRoundTrip(const std::string& traffic, const std::vector<std::string>& mode,
                     std::string* firstErr = nullptr) {
  auto args = [&mode](std::vector<std::string> a) {
    a.insert(a.begin() + 1, mode.begin(), mode.end());
    return a;
  };
  const CliResult first = RunCli(args({"export", traffic}));
  ASSERT_EQ(0, first.status) << first.err;
  WriteFileBytes("first.csv", first.out);
  if (firstErr) *firstErr = first.err;
  CopyReplacing(traffic, "written.txt");
  const CliResult saved = RunCli(args({"import", "first.csv", "written.txt"}));
  ASSERT_EQ(0, saved.status) << saved.err;
  const CliResult second = RunCli(args({"export", "written.txt"}));
  ASSERT_EQ(0, second.status) << second.err;
  EXPECT_TRUE(BytesEqual(first.out, second.out));
  WriteFileBytes("second.csv", second.out);
  CopyReplacing("written.txt", "again.txt");
  const CliResult again = RunCli(args({"import", "second.csv", "again.txt"}));
  ASSERT_EQ(0, again.status) << again.err;
  EXPECT_TRUE(BytesEqual(ReadFileBytes("written.txt"), ReadFileBytes("again.txt")));
}

TEST_F(ExportImportTest, RoundTripOnTheDemoData) {
  CopyReplacing(ORLENTA_DEMO_DIR, m_dir.Path());
  ASSERT_TRUE(fs::exists("flightplans.txt"));
  for (const auto& mode : std::vector<std::vector<std::string>>{
           {"--airport", "UUEE"}, {"--airport", "UUEE", "--gmt"}, {"--airport", "ULLI"}}) {
    SCOPED_TRACE(mode.back());
    ExpectRoundTrip("flightplans.txt", mode);
    const std::string csv = ReadFileBytes("first.csv");
    EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 2);
  }
}

// The 49-line file of the usual variety on the demo data, with each kind of line end: a resave
// gives every line back, with CR LF.
TEST_F(ExportImportTest, ResaveOfARealWorldFileWithAnyLineEnds) {
  CopyReplacing(ORLENTA_DEMO_DIR, m_dir.Path());
  const std::string data = std::string(ORLENTA_TEST_DATA) + "/traffic/";
  const std::string crlf = ReadFileBytes(data + "real-world-49.txt");
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(end[0] == '\r' ? (end[1] ? "CR LF" : "CR") : "LF");
    std::string bytes;
    for (size_t i = 0; i < crlf.size(); ++i) {
      if (crlf.compare(i, 2, "\r\n") == 0) {
        bytes += end;
        ++i;
      } else {
        bytes += crlf[i];
      }
    }
    WriteFileBytes("real.txt", bytes);
    const CliResult r = RunCli({"resave", "--airport", "UUEE", "real.txt"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("не показанные в таблице: 7.")) << r.err;
    EXPECT_TRUE(BytesEqual(ReadFileBytes(data + "real-world-49-saved.txt"), ReadFileBytes("real.txt")));
  }
}

TEST_F(ExportImportTest, RoundTripOnGeneratedFiles) {
  for (const uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    TrafficDataSetOptions options;
    options.m_nPlanLines = 3000;
    options.m_nHomeInterval = 20;
    options.m_nSeed = seed;
    options.m_bZonesForAll = seed != 3;  // some airports without a zone: prompts answered Cancel
    const size_t homeLines = WriteTrafficDataSet(m_dir.Path(), options);
    for (const auto& mode :
         std::vector<std::vector<std::string>>{{"--airport", "UUEE"}, {"--airport", "UUEE", "--gmt"}}) {
      std::string err;
      ExpectRoundTrip("flightplans.txt", mode, &err);
      const std::string csv = ReadFileBytes("first.csv");
      EXPECT_EQ(homeLines + 1, static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')));
      EXPECT_EQ(std::string::npos, err.find("не показанные в таблице")) << err;
    }
  }
}

}  // namespace
