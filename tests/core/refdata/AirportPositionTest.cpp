// Airport positions read from the rest of an airports.txt record, beside the code.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/base/File.h"
#include "core/refdata/AirportPosition.h"
#include "core/refdata/Loaders.h"

namespace {

struct PositionCase {
  const char* name;
  std::string fields;                       // what follows the code's comma
  std::optional<AirportPosition> expected;  // none: the record has no position
};

void PrintTo(const PositionCase& c, std::ostream* os) {
  *os << c.name;
}

class AirportPositions : public ::testing::TestWithParam<PositionCase> {};

// The position starts as 1, 2, 3 and the same values are expected when reading fails. That shows a
// rejected record leaves the caller's position untouched, even if its latitude alone was readable.
TEST_P(AirportPositions, ReadAsWrittenOrNotAtAll) {
  const PositionCase& c = GetParam();
  AirportPosition position{1, 2, 3};
  const bool read = ReadAirportPosition(c.fields, position);
  ASSERT_EQ(read, c.expected.has_value());
  const AirportPosition expected = c.expected.value_or(AirportPosition{1, 2, 3});
  EXPECT_NEAR(position.m_dLatitude, expected.m_dLatitude, 1e-9);
  EXPECT_NEAR(position.m_dLongitude, expected.m_dLongitude, 1e-9);
  EXPECT_EQ(position.m_nElevation, expected.m_nElevation);
}

// Degrees and minutes add up as degrees + minutes / 60, so E002* 30' is 2.5, and S or W turns the
// sum negative. The blank after the star is optional, a trailing carriage return does no harm and
// a missing elevation reads as 0. Minutes must stay below 60, and the limits apply to the sum:
// N90* 00.01' is already past the pole. WholeMinutes divides by 60.0 because 5 / 60 in integers
// would give 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, AirportPositions,
    ::testing::Values(
        PositionCase{"DemoRecord", "N55* 58.37',E37* 24.89',622\r",
                     AirportPosition{55 + 58.37 / 60, 37 + 24.89 / 60, 622}},
        PositionCase{"SouthAndWestAreNegative", "S33* 56.76',W151* 10.63',21",
                     AirportPosition{-(33 + 56.76 / 60), -(151 + 10.63 / 60), 21}},
        PositionCase{"NoBlankAfterStar", "N59*48.02',E30*15.75',78",
                     AirportPosition{59 + 48.02 / 60, 30 + 15.75 / 60, 78}},
        PositionCase{"WholeMinutes", "N01* 05',E002* 30',-11", AirportPosition{1 + 5 / 60.0, 2.5, -11}},
        PositionCase{"ElevationMissing", "N55* 58.37',E37* 24.89'",
                     AirportPosition{55 + 58.37 / 60, 37 + 24.89 / 60, 0}},
        PositionCase{"FreeTextAfterTheCode", "Domodedovo,55.4,37.9", std::nullopt},
        PositionCase{"EmptyRest", "", std::nullopt},
        PositionCase{"LowerCaseHemisphere", "n55* 58.37',E37* 24.89',622", std::nullopt},
        PositionCase{"LatitudeAndLongitudeSwapped", "E37* 24.89',N55* 58.37',622", std::nullopt},
        PositionCase{"NoStar", "N55 58.37',E37* 24.89',622", std::nullopt},
        PositionCase{"NoApostrophe", "N55* 58.37,E37* 24.89',622", std::nullopt},
        PositionCase{"SixtyMinutes", "N55* 60.00',E37* 24.89',622", std::nullopt},
        PositionCase{"PastThePole", "N90* 00.01',E37* 24.89',622", std::nullopt},
        PositionCase{"PastTheDateLine", "N55* 58.37',E181* 00.00',622", std::nullopt},
        PositionCase{"LongitudeMissing", "N55* 58.37',622", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A record without a readable position still counts as an airport. The four records give three
// codes, all without an offset, and XXXX merely has no position to find.
TEST(AirportPositionRecords, PositionsSitBesideCodesThatReadAsBefore) {
  AirportTable table;
  CFile file = CFile::FromMemory(
      "UUEE,N55* 58.37',E37* 24.89',622\r\n"
      "XXXX,no position here\r\n"
      "UUEE,N10* 00.00',E10* 00.00',1\r\n"  // a duplicate keeps the first record's position
      "ULLI,N59* 48.02',E30* 15.75',78\n");
  ReadAirportRecords(file, table);
  ASSERT_EQ(table.Size(), 3u);
  for (const char* code : {"UUEE", "XXXX", "ULLI"}) {
    ASSERT_NE(table.Find(code), nullptr) << code;
    EXPECT_EQ(*table.Find(code), NO_TIME_ZONE) << code;
  }
  EXPECT_EQ(table.FindPosition("XXXX"), nullptr);
  ASSERT_NE(table.FindPosition("UUEE"), nullptr);
  // The second UUEE record would give latitude 10 and elevation 1, so these two values tell which
  // record was kept.
  EXPECT_NEAR(table.FindPosition("UUEE")->m_dLatitude, 55 + 58.37 / 60, 1e-9);
  EXPECT_EQ(table.FindPosition("UUEE")->m_nElevation, 622);
  ASSERT_NE(table.FindPosition("ULLI"), nullptr);
  EXPECT_EQ(table.FindPosition("ULLI")->m_nElevation, 78);
  EXPECT_EQ(table.FindPosition("ulli"), nullptr);  // exact, like the codes
  // Clearing must drop the positions along with the codes, or a later load could find a position
  // left from the earlier list.
  table.Clear();
  EXPECT_EQ(table.FindPosition("UUEE"), nullptr);
}

}  // namespace
