// A Save over the file the timetable was read from, when another program (an import --append, a
// second window, a text editor) has changed that file since: nothing it wrote is lost unasked.

#include <gtest/gtest.h>

#include <string>

#include "tests/core/timetable/TrafficFixture.h"

namespace {

const std::string kRow =
    "AC#13,N2,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3,UUDD,07:00:00,09:00:00,310,F,4,UUEE\r\n";
const std::string kOther =
    "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,KJFK\r\n";
// What another writer adds meanwhile: a row of the home airport.
const std::string kAdded =
    "AC#40,N3,50%,24Hr,IFR,05:00:00,07:00:00,310,F,5,UUDD,08:00:00,10:00:00,310,F,6,UUEE\r\n";

class ChangedOnDiskTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    WriteFileBytes("plans.txt", kOther + kRow);
    ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
    ASSERT_EQ(m_grid.GetItemCount(), 1);
    m_platform.m_calls.clear();
  }
  size_t Questions() const { return m_platform.CallsOf("yesnocancel").size(); }
};

TEST_F(ChangedOnDiskTest, AnUnchangedFileIsSavedWithoutAQuestionAgainAndAgain) {
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_EQ(Questions(), 0u);
  EXPECT_TRUE(BytesEqual(kOther + kRow, ReadFileBytes("plans.txt")));
}

TEST_F(ChangedOnDiskTest, ASaveOverAFileChangedSinceItWasReadAsksFirst) {
  const struct {
    const char* how;
    std::string changed;  // the file as the other program left it
  } changes[] = {
      {"a row appended", kOther + kRow + kAdded},
      {"shortened", kOther},
      {"the same length, other bytes", kOther + std::string(kRow).replace(kRow.find("N2"), 2, "N9")},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));  // the file is the timetable's again
    WriteFileBytes("plans.txt", c.changed);
    m_platform.m_calls.clear();
    // Cancel: nothing written.
    EXPECT_FALSE(m_view.WriteTrafficPlan("plans.txt", false));
    EXPECT_EQ(Questions(), 1u);
    EXPECT_NE(m_platform.CallsOf("yesnocancel")[0].find("изменен другой программой после загрузки"),
              std::string::npos);
    EXPECT_EQ(m_platform.m_lastEnterAnswer, YesNoCancel::Cancel);
    EXPECT_TRUE(BytesEqual(c.changed, ReadFileBytes("plans.txt")));
    // No: written over, as the user chose (the other lines of the file as it is now are kept).
    m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::No);
    EXPECT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
    EXPECT_TRUE(BytesEqual(kOther + kRow, ReadFileBytes("plans.txt")));
  }
}

TEST_F(ChangedOnDiskTest, YesReadsTheFileAgainAndWritesNothing) {
  m_view.SetModified(true);
  WriteFileBytes("plans.txt", kOther + kRow + kAdded);
  m_platform.m_yesNoCancelAnswers.push_back(YesNoCancel::Yes);
  EXPECT_FALSE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_TRUE(BytesEqual(kOther + kRow + kAdded, ReadFileBytes("plans.txt")));
  EXPECT_EQ(m_grid.GetItemCount(), 2);
  EXPECT_FALSE(m_view.IsModified());
  // Now the timetable is the file's: the next Save keeps the other program's row.
  EXPECT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_EQ(Questions(), 1u);
  EXPECT_TRUE(BytesEqual(kOther + kRow + kAdded, ReadFileBytes("plans.txt")));
}

TEST_F(ChangedOnDiskTest, AnAppendKeepsWhatTheOtherProgramWroteAndTheNextSaveStillAsks) {
  WriteFileBytes("plans.txt", kOther + kRow + kAdded);
  EXPECT_TRUE(m_view.WriteTrafficPlan("plans.txt", true));
  EXPECT_EQ(Questions(), 0u);
  EXPECT_TRUE(BytesEqual(kOther + kRow + kAdded + kRow, ReadFileBytes("plans.txt")));
  EXPECT_FALSE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_EQ(Questions(), 1u);
}

TEST_F(ChangedOnDiskTest, ANewTimetableOrAnotherFileAsksNothing) {
  WriteFileBytes("plans.txt", kOther + kRow + kAdded);
  ASSERT_TRUE(m_view.WriteTrafficPlan("other.txt", false));
  m_view.ForgetLoadedFile();
  ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
  EXPECT_EQ(Questions(), 0u);
}

}  // namespace
