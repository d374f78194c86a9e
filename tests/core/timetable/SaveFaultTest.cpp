// Every file operation of a Save or an Append is made to fail in turn: the traffic file then holds
// its old content (or the complete new one), no other file of the folder changed, and the failure
// was reported.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/base/FileError.h"
#include "core/base/FileFaults.h"
#include "tests/core/timetable/TrafficFixture.h"
#include "core/timetable/TrafficWriter.h"

namespace {

using Folder = std::map<std::string, std::string>;

const std::string kOldPlans =
    "AC#1,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE\r\n"
    "AC#2,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,URSS\r\n"
    "AC#3,N3,50%,WEEK,IFR,01/04:00,01/06:00,310,F,1,EGLL,01/07:00,01/09:00,310,F,2,URSS\r\n";

constexpr FileOp kAllOps[] = {FileOp::Open,   FileOp::Create, FileOp::Read,    FileOp::Write,
                              FileOp::Rename, FileOp::Delete, FileOp::Replace, FileOp::Close};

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

  // A full disk after any number of bytes.
  const size_t written = GetParam().append || !GetParam().fileExists
                             ? after["plans.txt"].size() - (before.count("plans.txt") ? kOldPlans.size() : 0)
                             : after["plans.txt"].size();
  for (size_t bytes = 0; bytes < written; bytes += 7) {
    SCOPED_TRACE("disk full after " + std::to_string(bytes) + " bytes");
    PrepareFolder();
    EXPECT_FALSE(Attempt([bytes] { CFileFaults::FailAfterBytes(bytes); }, reported));
    EXPECT_TRUE(reported);
    EXPECT_EQ(before, FolderContents());
  }
}

TEST_P(SaveFaultTest, AnExistingBackupIsNeverReplaced) {
  PrepareFolder();
  WriteFileBytes("plans.bak", "an older backup\r\n");
  const Folder before = FolderContents();
  bool reported = false;
  const bool ok = Attempt([] {}, reported);
  if (GetParam().fileExists && !GetParam().append) {
    EXPECT_FALSE(ok);
    EXPECT_TRUE(reported);
    EXPECT_EQ(before, FolderContents());
  } else {
    // Without a rename the backup name plays no part.
    EXPECT_TRUE(ok);
    EXPECT_EQ(before.at("plans.bak"), FolderContents().at("plans.bak"));
  }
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
