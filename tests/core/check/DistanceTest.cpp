// Great-circle distances and the flight time they give.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/check/CheckFixture.h"

namespace {

struct DistanceCase {
  const char* name;
  AirportPosition from;
  AirportPosition to;
  double km;         // the known distance
  double tolerance;  // relative
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << c.name;
}

class GreatCircle : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(GreatCircle, MatchesTheKnownDistanceBothWays) {
  const DistanceCase& c = GetParam();
  const double there = GreatCircleKm(c.from, c.to);
  const double back = GreatCircleKm(c.to, c.from);
  EXPECT_NEAR(there, c.km, std::max(0.001, c.km * c.tolerance));
  EXPECT_NEAR(there, back, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Known, GreatCircle,
    ::testing::Values(DistanceCase{"SheremetyevoPulkovoFromTheDemo", PositionOf(UUEE_FIELDS),
                                   PositionOf(ULLI_FIELDS), 599, 0.005},
                      DistanceCase{"OneDegreeOfTheEquator", {0, 0, 0}, {0, 1, 0}, 111.195, 0.0005},
                      DistanceCase{"OneDegreeOfAMeridian", {45, 20, 0}, {46, 20, 0}, 111.195, 0.0005},
                      DistanceCase{"PoleToEquator", {90, 0, 0}, {0, 77, 0}, 10007.5, 0.0005},
                      DistanceCase{
                          "AntipodesAcrossTheDateLine", {10, 179.5, 0}, {-10, -0.5, 0}, 20015.1, 0.0005},
                      DistanceCase{"SamePlace", PositionOf(UUDD_FIELDS), PositionOf(UUDD_FIELDS), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpectedFlightTime, IsDistanceAtCruiseSpeedPlusTheAllowance) {
  // 599 km are 323.4 nautical miles: 43.1 minutes at 450 knots, and the allowance on top.
  EXPECT_NEAR(ExpectedFlightMinutes(599, 450, 20), 63.1, 0.1);
  EXPECT_NEAR(ExpectedFlightMinutes(111.12, 60, 0), 60.0, 1e-9);  // 60 nautical miles at 60 knots
  EXPECT_EQ(ExpectedFlightMinutes(599, 0, 20), 20);
}

}  // namespace
