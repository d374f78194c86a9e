// Load then Save without edits keeps every line's bytes, over generated files of real-world-shaped
// lines with random line ends, in both time modes.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/core/timetable/TrafficFixture.h"
#include "tests/support/TrafficRoundTrip.h"

namespace {

// Lines as traffic files hold them: rows, plans the grid cannot show, other airports, comments.
const char* const kPieces[] = {
    "AC#12,N86000,50%,24Hr,IFR,04:00:00,06:00:00,310,F,3831,UUDD,07:00:00,09:00:00,310,F,3832,UUEE",
    "AC#40,RA-85600,30%,12Hr,VFR,10:00:00,@11:00:00,290,R,101,URSS,12:00:00,@13:00:00,290,F,102,UUEE",
    "AC#20,VP-BWA,40%,WEEK,IFR,1/10:00:00,1/@12:00:00,350,F,SU200,UUDD,1/13:00:00,1/"
    "@15:00:00,350,F,SU201,UUEE,"
    "4/10:00:00,4/@12:00:00,350,F,SU200,UUDD,4/13:00:00,4/@15:00:00,350,F,SU201,UUEE",
    "AC#12,RA-85014,60%,WEEK,IFR,02/22:30,02/23:30,310,F,41,UUDD,03/01:00,03/02:00,310,F,42,uuee,"
    "05/22:30,05/23:30,310,F,41,UUDD,06/01:00,06/02:00,310,F,42,uuee // nightly",
    "AC#30,N1,75,WEEK,IFR,00/23:00,01/01:00,310,F,1,KJFK,01/03:00,01/11:00,310,F,2,UUEE",
    "AC#12,RA-85016,50%,WEEK,IFR,03/22:00,03/23:30,310,F,71,UUDD,04/01:00,04/02:30,310,F,72,UUEE,"
    "06/22:00,06/23:30,310,F,71,UUDD,00/01:00,00/02:30,310,F,72,UUEE",
    "AC#12,RA-85006,100%,24Hr,IFR,06:00:00,08:00:00,330,F,501,URSS,09:00:00,11:00:00,330,F,502,UUEE,"
    "12:00:00,14:00:00,330,F,503,UUDD",
    "AC#99,RA-85018,50%,24Hr,IFR,04:00:00,06:00:00,310,F,1,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
    "AC#13,UUEE02,100%,24Hr,IFR,05:00:00,06:10:00,270,F,7101,UUDD,07:00:00,08:10:00,270,F,7102,URSS",
    "AC#12,RA-85005,50%,24Hr,IFR,04:00:00,06:00:00,310,F,11,URSS,07:00:00,09:00:00,310,F,12,UUDD // to UUEE",
    "// UUEE Sheremetyevo, summer 2026",
    "",
    "   ",
    "AC#12,N1,50%,24Hr,IFR,04:00:00,06:00:00,310,F,UUDD,07:00:00,09:00:00,310,F,2,UUEE",
};

// A file of random pieces, now and then with a byte changed, dropped or doubled, with random line
// ends and sometimes no final line end.
std::string GenerateFile(std::mt19937& random) {
  // A bare CR followed by an empty piece ended by LF puts CR LF into the file, so two line ends
  // can merge into one.
  const char* const ends[] = {"\r\n", "\n", "\r"};
  // Separators, digits, letters of the home code and one byte outside ASCII, so that a single
  // change can break a field or a code. A brace list of chars has no terminating null, so sizeof
  // noise is its number of elements.
  const char noise[] = {',', '/', '@', ':', '%', '#', ' ', '0', '7', 'U', 'E', '\xC0'};
  std::string file;
  // 0 to 29 lines; 0 gives an empty file, which has to survive the round trip too.
  const int lines = static_cast<int>(random() % 30);
  for (int i = 0; i < lines; ++i) {
    std::string line = kPieces[random() % std::size(kPieces)];
    // The test for an empty line comes first because the modulo by line.size() below would divide
    // by zero. About one in four of the other lines is altered.
    if (!line.empty() && random() % 4 == 0) {
      const size_t at = random() % line.size();
      switch (random() % 3) {
        case 0:
          line[at] = noise[random() % sizeof noise];
          break;
        case 1:
          line.erase(at, 1);
          break;
        default:
          line.insert(at, 1, line[at]);
          break;
      }
    }
    file += line;
    // Lines before the last need an end to stay separate; the last goes without one in about one
    // file of three.
    if (i + 1 < lines || random() % 3 != 0) file += ends[random() % 3];
  }
  return file;
}

class TrafficRoundTripTest : public TrafficTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrafficRoundTripTest, SaveWithoutEditsKeepsEveryLine) {
  m_view.m_bGmtTime = GetParam();
  // Fixed seeds make mt19937 give the same files on every run, so the round number in a failure is
  // enough to find the file again.
  std::mt19937 random(GetParam() ? 2002u : 1506u);
  int rows = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string source = GenerateFile(random);
    WriteFileBytes("plans.txt", source);
    m_grid.FreeAllRows();
    m_grid.DeleteAllItems();
    ASSERT_TRUE(m_view.LoadTrafficPlan("plans.txt"));
    std::vector<std::string> rowLines;
    // Copied before the save; they tell RoundTripProblem which source lines became rows.
    for (int i = 0; i < m_grid.GetItemCount(); ++i) rowLines.push_back(m_grid.GetRowAt(i)->m_strSourceLine);
    rows += m_grid.GetItemCount();
    m_view.AttachGridRegistry();
    ASSERT_TRUE(m_view.WriteTrafficPlan("plans.txt", false));
    // An empty string means that no problem was found; any other text is shown in the failure. The
    // comparison takes source from memory, since plans.txt now holds the saved bytes.
    ASSERT_EQ("", traffic_round_trip::RoundTripProblem(source, ReadFileBytes("plans.txt"), rowLines))
        << "round " << round;
  }
  // Without this bound a loader that made no rows could pass the loop with kept lines alone.
  EXPECT_GT(rows, 300);  // the generated files do hold rows
}

INSTANTIATE_TEST_SUITE_P(TimeModes, TrafficRoundTripTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Gmt" : "Local";
                         });

}  // namespace
