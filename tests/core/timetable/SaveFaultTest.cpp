// Every file operation of a Save or an Append is made to fail in turn, a write is cut short, the
// disk fills after any number of bytes: the traffic file then holds its old content, no other file
// of the folder changed or was left behind, and the failure was reported. The folder's and the
// file's write protection, a temporary name that is taken and an old backup name are tried too.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/base/FileError.h"
#include "core/base/FileReplace.h"
#include "core/timetable/TrafficWriter.h"
#include "tests/core/timetable/TrafficFixture.h"
#include "tests/support/FileFaults.h"

namespace {

using Folder = std::map<std::string, std::string>;

const std::string kOldPlans =
    "AC#1,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n"
    "AC#2,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n"
    "AC#3,N3,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,EGLL,01/07:00,01/09:00,310,F,2,URSS\r\n";

constexpr FileOp kAllOps[] = {FileOp::Open,    FileOp::Create, FileOp::Read, FileOp::Write, FileOp::Delete,
                              FileOp::Replace, FileOp::Close,  FileOp::Sync, FileOp::Lock};

struct Scenario {
  const char* name;
  bool fileExists;
  bool append;
  friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

class SaveFaultTest : public TrafficTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    m_view.AttachGridRegistry();
    AddRow(Example("1234567", "07:00", "09:00", "1234567", "10:00", "12:00"));
    AddRow(Example("135", "01:30", "03:30", "246", "22:00", "23:30"), 1, 1);
    AddRow(Example("12Hr", "07:00", "09:00", "12Hr", "10:00", "12:00"), 2, 0);
  }
  void TearDown() override {
    CFileFaults::Reset();
    TrafficTest::TearDown();
  }

  // Puts the folder back into the state every attempt starts from.
  void PrepareFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
      std::filesystem::remove_all(entry);
    WriteFileBytes("gmttime.dat", "UUEE,3\r\n");
    WriteFileBytes("other.txt", "someone else's plans, UUEE\r\n");
    if (GetParam().fileExists) WriteFileBytes("plans.txt", kOldPlans);
  }

  // Runs the command with the seam armed by arm; true when it succeeded without any report.
  template <typename Arm>
  bool Attempt(Arm arm, bool& reported) {
    const size_t reportsBefore = m_platform.CallsOf("file error").size();
    CFileFaults::Reset();
    // Each attempt saves over the folder as prepared, not over a file this view wrote before.
    m_view.ForgetLoadedFile();
    arm();
    bool ok = false;
    bool threw = false;
    try {
      ok = m_view.WriteTrafficPlan("plans.txt", GetParam().append);
    } catch (const CFileError&) {
      threw = true;
    }
    CFileFaults::Reset();
    reported = threw || m_platform.CallsOf("file error").size() > reportsBefore;
    return ok && !reported;
  }
};

TEST_P(SaveFaultTest, EveryFailingOperationLeavesTheOldFolder) {
  PrepareFolder();
  const Folder before = FolderContents();
  bool reported = false;
  ASSERT_TRUE(Attempt([] {}, reported));
  Folder after = before;
  after["plans.txt"] = FolderContents()["plans.txt"];
  ASSERT_EQ(after, FolderContents()) << "a successful run changes the traffic file alone";
  ASSERT_NE(before.count("plans.txt") ? before.at("plans.txt") : "", after["plans.txt"]);

  // The operations of a successful run, counted once more with nothing armed.
  PrepareFolder();
  CFileFaults::Reset();
  m_view.ForgetLoadedFile();
  m_view.WriteTrafficPlan("plans.txt", GetParam().append);
  std::map<FileOp, int> counts;
  for (const FileOp op : kAllOps) counts[op] = CFileFaults::Count(op);
  CFileFaults::Reset();
  EXPECT_GT(counts[FileOp::Write], 1);
  EXPECT_GT(counts[FileOp::Open], 0);

  int attempts = 0;
  for (const FileOp op : kAllOps) {
    for (int n = 1; n <= counts[op]; ++n) {
      SCOPED_TRACE(std::string(FileOpName(op)) + " #" + std::to_string(n));
      PrepareFolder();
      const bool ok = Attempt([op, n] { CFileFaults::FailNth(op, n); }, reported);
      EXPECT_FALSE(ok);
      EXPECT_TRUE(reported);
      EXPECT_EQ(before, FolderContents());
      ++attempts;
    }
  }
  EXPECT_GT(attempts, 5);

  // A write the system cuts short, at every write.
  for (int n = 1; n <= counts[FileOp::Write]; ++n) {
    SCOPED_TRACE("write #" + std::to_string(n) + " cut short");
    PrepareFolder();
    EXPECT_FALSE(Attempt([n] { CFileFaults::ShortWrite(n); }, reported));
    EXPECT_TRUE(reported);
    EXPECT_EQ(before, FolderContents());
  }

  // A full disk after any number of bytes: the whole new content is written, an Append's old bytes
  // included.
  const size_t written = after["plans.txt"].size();
  for (size_t bytes = 0; bytes < written; bytes += 7) {
    SCOPED_TRACE("disk full after " + std::to_string(bytes) + " bytes");
    PrepareFolder();
    EXPECT_FALSE(Attempt([bytes] { CFileFaults::FailAfterBytes(bytes); }, reported));
    EXPECT_TRUE(reported);
    EXPECT_EQ(before, FolderContents());
  }
}

TEST_P(SaveFaultTest, AFileUnderTheOldBackupNameIsNeitherUsedNorTouched) {
  PrepareFolder();
  WriteFileBytes("plans.bak", "an older backup\r\n");
  const Folder before = FolderContents();
  bool reported = false;
  EXPECT_TRUE(Attempt([] {}, reported));
  Folder after = FolderContents();
  EXPECT_EQ(before.at("plans.bak"), after.at("plans.bak"));
  after.erase("plans.txt");
  Folder others = before;
  others.erase("plans.txt");
  EXPECT_EQ(others, after);
}

TEST_P(SaveFaultTest, AWriteProtectedFileOrFolderIsRefusedAndLeftAlone) {
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  if (GetParam().fileExists) {
    PrepareFolder();
    fs::permissions("plans.txt", readOnly);
    const Folder before = FolderContents();
    bool reported = false;
    EXPECT_FALSE(Attempt([] {}, reported));
    EXPECT_TRUE(reported);
    EXPECT_EQ(before, FolderContents());
    EXPECT_EQ(readOnly, fs::status("plans.txt").permissions() & fs::perms::all);
    fs::permissions("plans.txt", fs::perms::owner_all);
  }
#ifndef _WIN32
  // On Windows the read-only mark of a folder says nothing about its files, and a save there goes
  // ahead; elsewhere a folder its owner may not write is left alone.
  PrepareFolder();
  const Folder before = FolderContents();
  fs::permissions(m_dir.Path(),
                  readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  bool reported = false;
  const bool ok = Attempt([] {}, reported);
  fs::permissions(m_dir.Path(), fs::perms::owner_all);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(reported);
  EXPECT_EQ(before, FolderContents());
#endif
}

TEST_P(SaveFaultTest, TheTemporaryNameIsOursOrTheWriteIsRefused) {
  // Left by a run that was killed: replaced, and gone afterwards.
  PrepareFolder();
  const Folder before = FolderContents();
  WriteFileBytes(TemporaryPathOf("plans.txt"), "half a plan li");
  bool reported = false;
  EXPECT_TRUE(Attempt([] {}, reported));
  EXPECT_FALSE(CFile::Exists(TemporaryPathOf("plans.txt")));
  Folder others = FolderContents();
  others.erase("plans.txt");
  Folder expected = before;
  expected.erase("plans.txt");
  EXPECT_EQ(expected, others);
  EXPECT_NE(std::string::npos, FolderContents().at("plans.txt").find("AC#12,N86000,50%,24Hr,IFR"));

  // A folder under the name is nobody's temporary file: the write is refused.
  PrepareFolder();
  std::filesystem::create_directory(TemporaryPathOf("plans.txt"));
  const Folder withFolder = FolderContents();
  EXPECT_FALSE(Attempt([] {}, reported));
  EXPECT_TRUE(reported);
  EXPECT_EQ(withFolder, FolderContents());
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveFaultTest,
                         ::testing::Values(Scenario{"SaveOverAnExistingFile", true, false},
                                           Scenario{"SaveToANewFile", false, false},
                                           Scenario{"AppendToAnExistingFile", true, true},
                                           Scenario{"AppendToANewFile", false, true}),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
