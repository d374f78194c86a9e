// Great-circle distances and the flight time they give.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/check/TimetableCheck.h"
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

// Block times of real sectors, in the shape airlines publish them (gate to gate, the typical
// type's cruise speed), none of which is an error; and legs that are.
TEST(BlockTimes, RealSectorsPassAndImpossibleOnesAreFound) {
  struct Sector {
    const char* name;
    double km;
    int knots;
    int minutes;
    const char* verdict;  // "" for a sound leg
  };
  const Sector sectors[] = {
      {"FrankfurtStuttgartRegionalJet", 156, 424, 45, ""},
      {"FrankfurtMunich", 300, 450, 55, ""},
      {"BostonLaGuardiaPadded", 297, 450, 95, ""},
      {"FrankfurtHamburg", 413, 450, 65, ""},
      {"FrankfurtHamburgIn75Minutes", 412, 450, 75, ""},
      {"FrankfurtHeathrow", 654, 450, 100, ""},
      {"TurbopropShortHop", 150, 275, 50, ""},
      {"FrankfurtPalma", 1050, 450, 120, ""},
      {"FrankfurtDubai", 4840, 470, 400, ""},
      {"JfkFrankfurtWithTheJetStream", 6200, 490, 450, ""},
      {"FrankfurtJfkAgainstIt", 6200, 490, 525, ""},
      {"FrankfurtChicago", 6980, 460, 580, ""},
      {"SingaporeFrankfurt", 10260, 470, 780, ""},
      {"TenMinutesToHamburg", 413, 450, 10, "слишком короткое"},
      {"FasterThanTheAircraftFlies", 6200, 490, 330, "слишком короткое"},
      {"ViennaTwoAndAHalfTimesTooLong", 620, 450, 195, "слишком длинное"},
      {"MunichInThreeHours", 300, 450, 180, "слишком длинное"},
  };
  for (const Sector& s : sectors) {
    SCOPED_TRACE(s.name);
    const std::string finding = BlockTimeFinding(s.km, s.knots, s.minutes);
    if (*s.verdict == '\0') {
      EXPECT_EQ(finding, "");
    } else {
      EXPECT_NE(finding.find(s.verdict), std::string::npos) << finding;
    }
  }
  // The bounds themselves: 300 km at 450 knots are 21.6 minutes at cruise speed.
  const BlockTimes munich = BlockTimesOf(300, 450);
  EXPECT_NEAR(munich.m_dCruise, 21.6, 0.05);
  EXPECT_NEAR(munich.m_dExpected, 21.6 * 1.06 + 30, 0.1);
  EXPECT_NEAR(munich.m_dShortest, 21.6 * 0.85 + 10, 0.1);
  EXPECT_NEAR(munich.m_dLongest, munich.m_dExpected * 1.5 + 30, 1e-9);
}

}  // namespace
