/*
 * Checks how the paths in timetable.ini are parsed, formatted and replaced on disk. A table of
 * byte strings goes through ReadSettingsFrom in memory, and FormatSettings is checked by exact
 * bytes and then by reading its text back. The remaining tests drive a COrlentaView over real
 * files, with a scripted platform supplying the folder dialog's answers and recording the calls
 * made to it. File faults are armed through static calls and outlive the statement that sets them,
 * so they have to be reset before the next file access that should succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/base/File.h"
#include "core/base/FileReplace.h"
#include "core/base/NativePath.h"
#include "core/view/OrlentaView.h"
#include "core/view/Settings.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace std::string_literals;

// The six paths as one comparable text, so that a failing case shows every value.
std::string Describe(const DataPaths& p) {
  // The brackets make an empty value, or a blank at either end of one, visible in the failure
  // text.
  return "fullpath=[" + p.fullpath + "] aircfg=[" + p.aircfg + "] airports=[" + p.airports + "] aircraft=[" +
         p.aircraft + "] flightplan=[" + p.flightplan + "] gmttime=[" + p.gmttime + "]";
}

// The members not named keep their defaults, so a comparison with the result also proves that
// reading one key left the other five paths alone.
DataPaths With(std::string DataPaths::*member, std::string value) {
  DataPaths paths;
  paths.*member = std::move(value);
  return paths;
}

// The input is a std::string because one case holds a zero byte, which a plain character pointer
// would take as the end of the text.
struct ReadCase {
  const char* name;
  std::string bytes;
  bool accepted;
  DataPaths expected;  // what the paths hold afterwards (checked when accepted)
};

// The end marker together with its line end. Cases about a marker that is not terminated spell it
// out instead.
const std::string kEnd = "[end]\r\n";

class SettingsReadTest : public ::testing::TestWithParam<ReadCase> {};

// Reading starts from default paths, so a key missing from the input must show its default
// afterwards.
TEST_P(SettingsReadTest, ReadsAsTheProgramExpects) {
  const ReadCase& c = GetParam();
  CFile file = CFile::FromMemory(c.bytes);
  DataPaths paths;
  EXPECT_EQ(ReadSettingsFrom(file, paths), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(Describe(paths), Describe(c.expected));
  }
}

// The cases pin down when a file counts as complete: a line "[end]", in either letter case,
// directly followed by a carriage return or a line feed. One of the two is enough, so "[end]\r" is
// accepted, while "[end]" at the end of the file or "[end] " is refused even if every key was
// read. In the eight-bit case the s suffix keeps the bytes after \0; without it the literal would
// stop there and lose its line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    ::testing::Values(
        ReadCase{"OnlyBeginAndEndGiveDefaults", "[begin]\r\n" + kEnd, true, DataPaths{}},
        ReadCase{"KeyInCapitals", "FULLPATH=C:\\FS\\Aircraft\r\n" + kEnd, true,
                 With(&DataPaths::fullpath, "C:\\FS\\Aircraft")},
        ReadCase{"OtherOrderWithoutBegin", "gmttime=z.dat\r\nairports=a.txt\r\ngmttime=g.dat\r\n" + kEnd,
                 true,
                 [] {
                   // Two members differ from the defaults, one more than With can set.
                   DataPaths p;
                   p.gmttime = "g.dat";  // the later value wins
                   p.airports = "a.txt";
                   return p;
                 }()},
        ReadCase{"ValueCutAtEquals", "fullpath=C:\\a=b\r\n" + kEnd, true,
                 With(&DataPaths::fullpath, "C:\\a")},
        ReadCase{"ValueCutBeforeDoubleSlash", "aircraft=list.txt//old one\r\n" + kEnd, true,
                 With(&DataPaths::aircraft, "list.txt")},
        ReadCase{"SingleSlashKept", "fullpath=/home/fs/Aircraft\r\n" + kEnd, true,
                 With(&DataPaths::fullpath, "/home/fs/Aircraft")},
        ReadCase{"EmptyValue", "aircfg=\r\n" + kEnd, true, With(&DataPaths::aircfg, "")},
        ReadCase{"BlanksAroundEqualsAreNotAKey", "aircfg = x.cfg\r\n" + kEnd, true, DataPaths{}},
        ReadCase{"EndAsAValueIsAValue", "flightplan=[end]\r\n" + kEnd, true,
                 With(&DataPaths::flightplan, "[end]")},
        ReadCase{"EndInOtherCaseFollowedByOneByte", "airports=x\r\n[END]\nZ", true,
                 With(&DataPaths::airports, "x")},
        ReadCase{"BytesAfterEndAreNotRead", kEnd + "fullpath=ignored\r\n", true, DataPaths{}},
        ReadCase{"EightBitBytesKept", "fullpath=C:\\\xC8\xE3\xF0\xFB\0x\r\n"s + kEnd, true,
                 With(&DataPaths::fullpath, "C:\\\xC8\xE3\xF0\xFB\0x"s)},
        ReadCase{"EndWithoutLineEnd", "fullpath=x\r\n[end]", false, {}},
        // A file cut short right after "[end]" by a byte that is no line end is refused too.
        ReadCase{"EndAndABlankWithoutLineEnd", "fullpath=x\r\n[end] ", false, {}},
        ReadCase{"EndAndALetterWithoutLineEnd", "fullpath=x\r\n[end]x", false, {}},
        ReadCase{"EndAndAnEqualsSign", "fullpath=x\r\n[end]=", false, {}},
        ReadCase{"EndWithCarriageReturnOnly", "fullpath=x\r\n[end]\r", true, With(&DataPaths::fullpath, "x")},
        ReadCase{"LineFeedOnlyFile", "fullpath=x\n[end]\n", true, With(&DataPaths::fullpath, "x")},
        ReadCase{"AllKeysWithoutEnd",
                 "fullpath=a\r\naircfg=b\r\nairports=c\r\naircraft=d\r\nflightplan=e\r\ngmttime=f\r\n",
                 false,
                 {}},
        ReadCase{"EmptyFile", "", false, {}}, ReadCase{"ValueRunsToTheEnd", "fullpath=[end]", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact comparison fixes key order, CR LF line ends and the line written for an empty value,
// which reading back alone would not show.
TEST(SettingsFormat, WritesTheEightLinesAndReadsThemBack) {
  DataPaths paths;
  paths.fullpath = "C:\\Program Files\\FS2002\\Aircraft";
  paths.aircfg = "Aircraft.cfg";
  paths.airports = "data/airports.txt";
  paths.aircraft = "\xC0\xE2\xE8\xE0.txt";  // Windows-1251 bytes stay bytes
  paths.flightplan = "";
  paths.gmttime = "a/b.dat";
  const std::string text = FormatSettings(paths);
  EXPECT_TRUE(
      BytesEqual("[begin]\r\nfullpath=C:\\Program Files\\FS2002\\Aircraft\r\naircfg=Aircraft.cfg\r\n"
                 "airports=data/airports.txt\r\naircraft=\xC0\xE2\xE8\xE0.txt\r\nflightplan=\r\n"
                 "gmttime=a/b.dat\r\n[end]\r\n",
                 text));
  CFile file = CFile::FromMemory(text);
  DataPaths back;
  // Starts out non-empty, so the last comparison passes only if the line "flightplan=" really
  // overwrites the member with an empty value.
  back.flightplan = "not yet read";
  ASSERT_TRUE(ReadSettingsFrom(file, back));
  EXPECT_EQ(Describe(back), Describe(paths));
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Comes first so that an armed fault cannot reach the next test.
    CFileFaults::Reset();
    std::error_code ec;
    // Undoes the read-only setting of the write protection test. The error_code overload keeps
    // tests that have no timetable.ini from throwing here.
    std::filesystem::permissions("timetable.ini", std::filesystem::perms::owner_all, ec);
  }
  CTempDir m_dir;
  // Must stay declared before m_view, which is constructed from it.
  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
};

TEST_F(SettingsFileTest, ReadSettingsTakesThePathsOnlyFromAnAcceptedFile) {
  WriteFileBytes("timetable.ini", "airports=a.txt\r\n" + kEnd);
  EXPECT_TRUE(m_view.ReadSettings("timetable.ini"));
  EXPECT_EQ(m_view.m_paths.airports, "a.txt");

  // Both keys are well formed and only the line end after the marker is absent, so the checks
  // below show that values already parsed are dropped with the refused file.
  WriteFileBytes("broken.ini", "airports=b.txt\r\ngmttime=g.dat\r\n[end]");
  EXPECT_FALSE(m_view.ReadSettings("broken.ini"));
  EXPECT_EQ(m_view.m_paths.airports, "a.txt");
  EXPECT_EQ(m_view.m_paths.gmttime, "gmttime.dat");
  EXPECT_NE(m_view.m_strStartupError.find("broken.ini"), std::string::npos) << m_view.m_strStartupError;
  // The failure is left in m_strStartupError; no dialog is shown.
  EXPECT_TRUE(m_platform.m_calls.empty());
}

TEST_F(SettingsFileTest, ReadSettingsFailsOnAMissingOrUnreadableFile) {
  EXPECT_FALSE(m_view.ReadSettings("timetable.ini"));
  EXPECT_NE(m_view.m_strStartupError.find("timetable.ini"), std::string::npos);

  WriteFileBytes("timetable.ini", "airports=a.txt\r\n" + kEnd);
  CFileFaults::FailNth(FileOp::Read, 1);
  // The first half left the same file name in the text, so without clearing, the next search could
  // succeed on the old message.
  m_view.m_strStartupError.clear();
  EXPECT_FALSE(m_view.ReadSettings("timetable.ini"));
  EXPECT_NE(m_view.m_strStartupError.find("timetable.ini"), std::string::npos);
  EXPECT_EQ(m_view.m_paths.airports, "airports.txt");
  EXPECT_TRUE(m_platform.m_calls.empty());
}

TEST_F(SettingsFileTest, ChangeDirectoryWithCancelChangesNothing) {
  // Remarks, mixed line ends, a key in mixed case and text after the marker would not survive
  // being formatted anew, so equal bytes prove that nothing was rewritten.
  const std::string before =
      "; my notes\r\ngmttime=zones.dat\nFullPath=D:\\FS\\Aircraft\r\n\r\n" + kEnd + "tail";
  WriteFileBytes("timetable.ini", before);
  ASSERT_TRUE(m_view.ReadSettings("timetable.ini"));
  m_view.m_bCatalogueBuilt = true;
  m_view.OnChangeDirectory();  // no answer queued: Cancel
  EXPECT_EQ(m_platform.CallsOf("folder"),
            std::vector<std::string>{"Выберите папку AIRCRAFT в каталоге FS2002"});
  EXPECT_TRUE(m_view.m_bCatalogueBuilt);
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("timetable.ini")));
  EXPECT_FALSE(CFile::Exists(TemporaryPathOf("timetable.ini")));
}

TEST_F(SettingsFileTest, ChangeDirectoryClearsTheCatalogueFlagOnlyForAnotherFolder) {
  struct Case {
    const char* answer;  // nullptr cancels
    bool changed;
  };
  // "/fs/AIRCRAFT" counts as another folder than "/fs/Aircraft": the comparison respects letter
  // case.
  for (const Case& c : {Case{"/fs/Aircraft", false}, Case{"/fs/AIRCRAFT", true}, Case{"/fs/Other", true},
                        Case{nullptr, false}, Case{"", false}}) {
    SCOPED_TRACE(c.answer ? c.answer : "(cancel)");
    // Written without a fullpath line, so an empty fullpath read back at the end of the pass means
    // that the file was not rewritten.
    WriteFileBytes("timetable.ini", "[begin]\r\n" + kEnd);
    // The view is shared by all passes, so path, flag and queued answers are set anew each time.
    m_view.m_paths.fullpath = "/fs/Aircraft";
    m_view.m_bCatalogueBuilt = true;
    m_platform.m_folderAnswers.clear();
    m_platform.m_folderAnswers.push_back(c.answer ? std::optional<std::string>(c.answer) : std::nullopt);
    m_view.OnChangeDirectory();
    const std::string expected = c.changed ? c.answer : "/fs/Aircraft";
    EXPECT_EQ(m_view.m_paths.fullpath, expected);
    EXPECT_EQ(m_view.m_bCatalogueBuilt, !c.changed);
    DataPaths written;
    CFile file;
    ASSERT_TRUE(file.OpenRead("timetable.ini"));
    ASSERT_TRUE(ReadSettingsFrom(file, written));
    // A chosen folder is written (also the same one, as the file's normal form); Cancel and an
    // empty answer leave the file as it was.
    EXPECT_EQ(written.fullpath, c.answer && *c.answer ? expected : std::string());
  }
}

// A folder chosen in the dialog whose name the system code page cannot write (Windows hands it over
// in the marked Unicode form) could not come back from timetable.ini: it is refused with a word.
TEST_F(SettingsFileTest, AFolderNameTheSettingsFileCannotHoldIsRefused) {
  const std::string before = "FullPath=D:\\FS\\Aircraft\r\n" + kEnd;
  WriteFileBytes("timetable.ini", before);
  ASSERT_TRUE(m_view.ReadSettings("timetable.ini"));
  m_view.m_bCatalogueBuilt = true;
  // The mark in front selects the Unicode form. The message expected below has the folder name
  // directly after the quote, without the mark.
  m_platform.m_folderAnswers.push_back(std::string(1, UNICODE_PATH_MARK) + "D:\\FS\\飞机");
  m_view.OnChangeDirectory();
  ASSERT_EQ(m_platform.CallsOf("message").size(), 1u);
  EXPECT_NE(m_platform.CallsOf("message")[0].find("Папку \"D:\\FS\\飞机\" нельзя записать в timetable.ini"),
            std::string::npos)
      << m_platform.CallsOf("message")[0];
  EXPECT_EQ(m_view.m_paths.fullpath, "D:\\FS\\Aircraft");
  EXPECT_TRUE(m_view.m_bCatalogueBuilt);
  EXPECT_TRUE(BytesEqual(before, ReadFileBytes("timetable.ini")));
}

TEST_F(SettingsFileTest, WriteProtectedSettingsStayUnchangedAndReportAFileError) {
  const std::string old = "fullpath=/old\r\n" + kEnd;
  WriteFileBytes("timetable.ini", old);
  std::filesystem::permissions("timetable.ini", std::filesystem::perms::owner_read);
  m_platform.m_folderAnswers.push_back("/new");
  EXPECT_THROW(m_view.OnChangeDirectory(), CFileError);
  // The path is therefore set before the write is tried, and a failed write does not roll it back.
  EXPECT_EQ(m_view.m_paths.fullpath, "/new");  // the choice is kept in memory
  EXPECT_TRUE(BytesEqual(old, ReadFileBytes("timetable.ini")));
  EXPECT_FALSE(CFile::Exists(TemporaryPathOf("timetable.ini")));
}

TEST_F(SettingsFileTest, MissingSettingsFileIsReportedAndNotCreated) {
  m_platform.m_folderAnswers.push_back("/new");
  try {
    m_view.OnChangeDirectory();
    FAIL() << "no file error";
  } catch (const CFileError& error) {
    // The error names the settings file itself, not the temporary one.
    EXPECT_EQ(error.Path(), "timetable.ini");
  }
  EXPECT_FALSE(CFile::Exists("timetable.ini"));
  EXPECT_FALSE(CFile::Exists(TemporaryPathOf("timetable.ini")));
}

TEST_F(SettingsFileTest, AFailureWhileWritingLeavesTheOldFileWhole) {
  const std::string old = "[begin]\r\nfullpath=/old\r\n" + kEnd;
  struct Fault {
    const char* name;
    FileOp op;  // FileOp::Open with bytes > 0 means a byte limit instead
    uint64_t bytes;
  };
  // The last case stops inside the new path: "[begin]" with its line end takes 9 bytes and
  // "fullpath=" another 9, so a limit of 20 lets through just "/a" of the value.
  for (const Fault& f : {Fault{"create", FileOp::Create, 0}, Fault{"open", FileOp::Open, 0},
                         Fault{"write", FileOp::Write, 0}, Fault{"close", FileOp::Close, 0},
                         Fault{"replace", FileOp::Replace, 0}, Fault{"disk full", FileOp::Open, 20}}) {
    SCOPED_TRACE(f.name);
    WriteFileBytes("timetable.ini", old);
    // Longer than the old value, so writing over the old file in place would show in the byte
    // comparison.
    m_view.m_paths.fullpath = "/a/much/longer/folder/than/before";
    CFileFaults::Reset();
    if (f.bytes) {
      CFileFaults::FailAfterBytes(f.bytes);
    } else {
      CFileFaults::FailNth(f.op, 1);
    }
    EXPECT_THROW(m_view.WriteSettings(), CFileError);
    // Disarmed before the checks, which read files themselves and must not run into the fault.
    CFileFaults::Reset();
    EXPECT_TRUE(BytesEqual(old, ReadFileBytes("timetable.ini")));
    EXPECT_FALSE(CFile::Exists(TemporaryPathOf("timetable.ini")));
  }
}

TEST_F(SettingsFileTest, ChooseAircraftFolderLeavesThePathOnCancel) {
  std::string path = "/kept";
  EXPECT_FALSE(m_view.ChooseAircraftFolder(path));
  EXPECT_EQ(path, "/kept");
  // Queued only after the first call, which needs an empty queue to count as Cancel.
  m_platform.m_folderAnswers.push_back("/picked");
  EXPECT_TRUE(m_view.ChooseAircraftFolder(path));
  EXPECT_EQ(path, "/picked");
}

}  // namespace
