/*
 * Runs the free conversion functions between local "HH:MM" and GMT "HH:MM:SS" against a table of
 * airport zones, and checks the text, the airport code and the day change they give back. The
 * offset comes from the global airport table and the mode from the view's m_bGmtTime, so a test
 * sets both before it converts. Both conversions rewrite their arguments in place and return the
 * day change. Neither asks the user for a missing zone: PrepareZone does that and has to run
 * first. The scripted platform records each prompt, which lets a test show that none came up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/refdata/ReferenceTables.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

namespace {

class TimeCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The zone prompt is shown only when its answer can be appended to the zone file.
    WriteFileBytes("gmttime.dat", "");
  }

  // Enters the airport with the offset.
  static void SetZone(const std::string& code, int offset) {
    // Find is dereferenced unchecked, so the code must be inserted first. The assignment then
    // replaces the offset of an earlier call, which lets a loop reuse one airport.
    g_AirportTable.Insert(code);
    *g_AirportTable.Find(code) = offset;
  }

  // The order of declaration matters: m_view is constructed with m_platform, so the platform has
  // to exist before the view and outlive it.
  CTempDir m_dir;
  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
};

enum class Direction { ToGmt, ToLocal };

struct ConversionCase {
  Direction direction;
  bool gmtMode;
  int offset;
  std::string in;
  std::string out;
  // Days the date moves: -1, 0 or +1.
  DayChange change;
};

// Gives the failure trace the inputs of a case; the expected values are left out because the
// assertions print them.
std::ostream& operator<<(std::ostream& os, const ConversionCase& c) {
  return os << (c.direction == Direction::ToGmt ? "LocalToGmt" : "GmtToLocal")
            << (c.gmtMode ? " GMT" : " local") << " offset " << c.offset << " '" << c.in << "'";
}

TEST_F(TimeCodesTest, ConversionsMoveTheHourByTheZoneAndReportTheDay) {
  // To GMT the offset is subtracted, to local it is added, and the hour wraps into 00..23. With
  // +3, 01:30 local gives 1 - 3 = -2, hence 22:30:00 on the previous day. The day change shows
  // only the direction of the wrap: offset 30 at 01:00 gives -29, which needs two days added to
  // reach 19, yet reports -1.
  const ConversionCase cases[] = {
      {Direction::ToGmt, false, 3, "01:30", "22:30:00", -1},
      {Direction::ToGmt, false, 3, "23:30", "20:30:00", 0},
      {Direction::ToGmt, false, -5, "22:00", "03:00:00", +1},
      {Direction::ToLocal, false, -5, "02:00:00", "21:00", -1},
      {Direction::ToLocal, false, 3, "22:30:00", "01:30", +1},
      {Direction::ToLocal, false, 3, "07:00", "10:00", 0},
      {Direction::ToGmt, false, 13, "00:00", "11:00:00", -1},
      {Direction::ToGmt, false, -13, "23:59", "12:59:00", +1},
      {Direction::ToLocal, false, 0, "00:00:00", "00:00", 0},
      // GMT mode: the zone is never looked at.
      {Direction::ToGmt, true, 3, "07:30", "07:30:00", 0},
      {Direction::ToLocal, true, 3, "07:30:00", "07:30", 0},
      // The third character is not looked at, the minutes are copied as they are.
      {Direction::ToGmt, false, 0, "07.3x", "07:3x:00", 0},
      // Texts too short for HH:MM: the hour from what is there, no minutes read as 00.
      {Direction::ToGmt, false, 0, "", "00:00:00", 0},
      {Direction::ToGmt, false, 0, "7", "07:00:00", 0},
      {Direction::ToGmt, false, 3, "07:3", "04:00:00", 0},
      {Direction::ToLocal, true, 0, "12:", "12:00", 0},
      // Offsets from an unchecked zone file and odd hours of a traffic file still give 00..23,
      // with the day change kept to the one day the callers know.
      {Direction::ToGmt, false, 30, "01:00", "19:00:00", -1},
      {Direction::ToLocal, false, -40, "05:00:00", "13:00", -1},
      {Direction::ToLocal, false, 40, "05:00:00", "21:00", +1},
      {Direction::ToGmt, false, -24, "05:00", "05:00:00", +1},
      {Direction::ToLocal, false, 0, "99:15:00", "03:15", +1},
      {Direction::ToLocal, false, 0, "-9:15:00", "15:15", -1},
      {Direction::ToLocal, false, 0, "ab:15:00", "00:15", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    // Set even for the GMT cases, whose offset of 3 would shift the hour if it were used.
    SetZone("UUEE", c.offset);
    m_view.m_bGmtTime = c.gmtMode;
    std::string time = c.in;
    std::string airport = "UUEE";
    const DayChange change =
        c.direction == Direction::ToGmt ? LocalToGmt(time, airport) : GmtToLocal(time, airport);
    EXPECT_EQ(time, c.out);
    EXPECT_EQ(change, c.change);
  }
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

TEST_F(TimeCodesTest, LocalModeUpperCasesTheAirportGmtModeLeavesIt) {
  struct Case {
    Direction direction;
    bool gmtMode;
    std::string airportIn;
    std::string airportOut;
    std::string in;
    std::string out;
    DayChange change;
  };
  const Case cases[] = {
      {Direction::ToGmt, false, "uuee", "UUEE", "01:30", "22:30:00", -1},
      {Direction::ToLocal, false, "uUeE", "UUEE", "22:30:00", "01:30", +1},
      // An airport that is not in the table converts with 0 and brings up no prompt.
      {Direction::ToGmt, false, "xxxx", "XXXX", "01:30", "01:30:00", 0},
      {Direction::ToLocal, false, "xxxx", "XXXX", "22:30:00", "22:30", 0},
      {Direction::ToGmt, true, "uuee", "uuee", "07:30", "07:30:00", 0},
      {Direction::ToLocal, true, "uuee", "uuee", "07:30:00", "07:30", 0},
  };
  // Only the upper-case code is entered, so "uuee" can convert by 3 hours only if it is
  // upper-cased before the lookup.
  SetZone("UUEE", 3);
  for (const auto& c : cases) {
    SCOPED_TRACE((c.direction == Direction::ToGmt ? "LocalToGmt " : "GmtToLocal ") + c.airportIn +
                 (c.gmtMode ? " GMT" : " local"));
    m_view.m_bGmtTime = c.gmtMode;
    std::string time = c.in;
    std::string airport = c.airportIn;
    const DayChange change =
        c.direction == Direction::ToGmt ? LocalToGmt(time, airport) : GmtToLocal(time, airport);
    EXPECT_EQ(airport, c.airportOut);
    EXPECT_EQ(time, c.out);
    EXPECT_EQ(change, c.change);
  }
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

TEST_F(TimeCodesTest, ZoneOffsetCountsUnsetAndUnknownAirportsAsZero) {
  SetZone("UUEE", -7);
  SetZone("UUDD", NO_TIME_ZONE);
  EXPECT_EQ(ZoneOffsetOf("UUEE"), -7);
  EXPECT_EQ(ZoneOffsetOf("UUDD"), 0);
  EXPECT_EQ(ZoneOffsetOf("XXXX"), 0);
  EXPECT_EQ(ZoneOffsetOf("uuee"), 0);  // the table is exact
  // The same airport gave -7 above; GMT mode alone turns it into 0.
  m_view.m_bGmtTime = true;
  EXPECT_EQ(ZoneOffsetOf("UUEE"), 0);
}

TEST_F(TimeCodesTest, LocalToGmtNeverPromptsForAMissingZone) {
  SetZone("UUDD", NO_TIME_ZONE);
  // An answer lies ready, so a prompt would show in the result as well: with 5 the time would
  // become 02:00:00.
  m_platform.m_zoneAnswers.push_back(5);
  std::string time = "07:00";
  std::string airport = "uudd";
  EXPECT_EQ(LocalToGmt(time, airport), 0);
  EXPECT_EQ(time, "07:00:00");
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
  EXPECT_EQ(*g_AirportTable.Find("UUDD"), NO_TIME_ZONE);
}

TEST_F(TimeCodesTest, GmtToLocalNeverPromptsForAMissingZone) {
  SetZone("UUDD", NO_TIME_ZONE);
  // If this answer were used, the time would come out as 12:00.
  m_platform.m_zoneAnswers.push_back(5);
  std::string time = "07:00:00";
  std::string airport = "uudd";
  EXPECT_EQ(GmtToLocal(time, airport), 0);
  EXPECT_EQ(time, "07:00");
  EXPECT_EQ(airport, "UUDD");
  EXPECT_TRUE(m_platform.CallsOf("zone").empty());
}

TEST_F(TimeCodesTest, PrepareZoneAsksForAMissingZoneAndTheConversionUsesTheAnswer) {
  struct Case {
    std::optional<int> answer;
    std::string out;
    DayChange change;
  };
  // An answer of 3 turns 07:00 into 10:00. No answer leaves the zone unset, which counts as 0.
  // With -8 the hour is 7 - 8 = -1, hence 23:00 on the day before.
  const Case cases[] = {{3, "10:00", 0}, {std::nullopt, "07:00", 0}, {-8, "23:00", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    SetZone("UUDD", NO_TIME_ZONE);
    m_platform.m_calls.clear();
    m_platform.m_zoneAnswers = {c.answer};
    // Cleared with the zone and the recorded calls so that the cancelled prompt of the second case
    // cannot affect the third.
    m_view.m_zonePromptsCancelled.clear();
    std::string time = "07:00:00";
    std::string airport = "uudd";
    // Must come before the conversion, which would otherwise count the unset zone as 0.
    PrepareZone(airport);
    EXPECT_EQ(GmtToLocal(time, airport), c.change);
    EXPECT_EQ(time, c.out);
    // Exactly one prompt, under the upper-case code although "uudd" was passed in; the conversion
    // adds none.
    EXPECT_EQ(m_platform.CallsOf("zone"), std::vector<std::string>{"UUDD"});
    EXPECT_EQ(*g_AirportTable.Find("UUDD"), c.answer.value_or(NO_TIME_ZONE));
  }
}

}  // namespace
