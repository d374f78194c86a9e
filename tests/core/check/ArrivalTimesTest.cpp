// Arrival times from distance, cruise speed and the allowance, in the arrival airport's time.

#include <gtest/gtest.h>

#include "core/check/ArrivalTimes.h"
#include "tests/core/check/CheckFixture.h"

namespace {

struct ArrivalCase {
  const char* name;
  std::string depOut, depRet;  // departures at UUEE and at ULLI
  int ulliOffset;              // ULLI's zone
  // True reads all times as GMT, so ulliOffset must then have no effect.
  bool gmt;
  std::string arrOut, arrRet;  // expected arrivals at ULLI and at UUEE
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of a dump of the struct.
void PrintTo(const ArrivalCase& c, std::ostream* os) {
  *os << c.name;
}

// CheckTest already brings the GoogleTest base class, so only the parameter interface is added
// here; TestWithParam would bring in a second one.
class Arrivals : public CheckTest, public ::testing::WithParamInterface<ArrivalCase> {};

// UUEE - ULLI is 599 km: 43.1 minutes at the A320's 450 knots, 63.1 minutes with the allowance.
TEST_P(Arrivals, AreDistanceAtCruiseSpeedRoundedToFiveMinutes) {
  const ArrivalCase& c = GetParam();
  *g_AirportTable.Find("ULLI") = c.ulliOffset;
  // The "00:00" arrivals are mere fillers; the expected times follow from the departures alone.
  const auto row = MakeRow(Trip(EVERY_DAY, c.depOut, "00:00", "ULLI", EVERY_DAY, c.depRet, "00:00"));
  const ArrivalTimes times = ComputeArrivalTimes(*row, Facts(c.gmt));
  ASSERT_EQ(times.m_status, ArrivalTimes::OK);
  EXPECT_EQ(times.m_strArrOut, c.arrOut);
  EXPECT_EQ(times.m_strArrRet, c.arrRet);
}

// It is the arrival that is rounded, not the duration: 06:58 plus 63.1 minutes is 08:01 and gives
// 08:00, while a duration rounded to 65 would give 08:03. With ULLI at +2 and UUEE at +3, 07:00 is
// 04:00 GMT, the landing is 05:03 GMT or 07:03 at ULLI, and the result is 07:05.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arrivals,
    ::testing::Values(ArrivalCase{"SameZoneRoundsUp", "07:00", "09:00", 3, false, "08:05", "10:05"},
                      ArrivalCase{"SameZoneRoundsDown", "06:58", "09:12", 3, false, "08:00", "10:15"},
                      ArrivalCase{"ZonesApart", "07:00", "09:00", 2, false, "07:05", "11:05"},
                      ArrivalCase{"GmtModeIgnoresZones", "07:00", "09:00", 2, true, "08:05", "10:05"},
                      ArrivalCase{"OverMidnight", "23:30", "23:00", 3, false, "00:35", "00:05"},
                      ArrivalCase{"BackOverMidnightInTheZone", "00:30", "22:00", -2, false, "20:35",
                                  "04:05"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckTest, ArrivalsAreRefusedWithoutPositionOrSpeed) {
  const auto noPosition = MakeRow(Trip(EVERY_DAY, "07:00", "00:00", "UUWW", EVERY_DAY, "09:00", "00:00"));
  ArrivalTimes times = ComputeArrivalTimes(*noPosition, Facts());
  EXPECT_EQ(times.m_status, ArrivalTimes::NO_POSITION);
  EXPECT_EQ(times.m_strMissing, "UUWW");
  EXPECT_EQ(ArrivalRefusal(times, "4"),
            "Строка 4: для аэропорта UUWW в airports.txt нет координат, время прилета не рассчитать");

  // Type index 2 is the TU154, which the fixture leaves without a cruise speed; ULLI has a
  // position, so the speed is the only thing missing.
  const auto noSpeed = MakeRow(Trip(EVERY_DAY, "07:00", "00:00", "ULLI", EVERY_DAY, "09:00", "00:00"), 2);
  times = ComputeArrivalTimes(*noSpeed, Facts());
  EXPECT_EQ(times.m_status, ArrivalTimes::NO_SPEED);
  EXPECT_EQ(times.m_strMissing, "TU154");
  EXPECT_NE(ArrivalRefusal(times, "4").find("крейсерская скорость"), std::string::npos);

  // Now the home airport's position and the speed are both missing, and the position is the one
  // reported.
  TimetableFacts homeless = Facts();
  homeless.m_strHome = "EGLL";
  times = ComputeArrivalTimes(*noSpeed, homeless);
  EXPECT_EQ(times.m_status, ArrivalTimes::NO_POSITION);
  EXPECT_EQ(times.m_strMissing, "EGLL");
}

}  // namespace
