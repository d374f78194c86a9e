#pragma once
// The setting of the check's tests: the traffic tests' airports, zones and catalogue, with the
// demo's positions of UUEE, ULLI and UUDD (ULLI also +3) and cruise speeds for the types.

#include "core/check/TimetableFacts.h"
#include "core/refdata/AirportPosition.h"
#include "tests/core/timetable/TrafficFixture.h"

// The demo's airports.txt fields of the three airports.
inline constexpr const char* UUEE_FIELDS = "N55* 58.37',E37* 24.89',622";
inline constexpr const char* ULLI_FIELDS = "N59* 48.02',E30* 15.75',78";
inline constexpr const char* UUDD_FIELDS = "N55* 24.50',E37* 54.37',588";

// The position airports.txt fields give.
inline AirportPosition PositionOf(const char* fields) {
  AirportPosition position;
  EXPECT_TRUE(ReadAirportPosition(fields, position)) << fields;
  return position;
}

// A round trip UUEE - destination with flights 100 and 101, aircraft A320 (position 0).
inline RowTexts Trip(const std::string& days1, const std::string& dep1, const std::string& arr1,
                     const std::string& airport, const std::string& days9, const std::string& dep9,
                     const std::string& arr9, const std::string& flight1 = "100",
                     const std::string& flight9 = "101") {
  return {days1, dep1, arr1, flight1, "310", airport, days9, dep9, arr9, flight9, "300", "50"};
}

// Test base: TrafficTest plus positions (none for KJFK, EGLL, UUWW) and speeds A320 450 kt,
// B737 430 kt, TU154 none.
class CheckTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    g_AirportTable.Insert("ULLI");
    *g_AirportTable.Find("ULLI") = 3;
    g_AirportTable.SetPosition("UUEE", PositionOf(UUEE_FIELDS));
    g_AirportTable.SetPosition("ULLI", PositionOf(ULLI_FIELDS));
    g_AirportTable.SetPosition("UUDD", PositionOf(UUDD_FIELDS));
    g_AircraftCatalogue.Types()["A320"].m_nCruiseSpeed = 450;
    g_AircraftCatalogue.Types()["B737"].m_nCruiseSpeed = 430;
  }

  // The facts of the fixture's timetable: home UUEE, local time unless gmt.
  TimetableFacts Facts(bool gmt = false) const {
    TimetableFacts facts;
    facts.m_strHome = "UUEE";
    facts.m_bGmtTime = gmt;
    facts.m_pAirports = &g_AirportTable;
    facts.m_pCatalogue = &g_AircraftCatalogue;
    return facts;
  }
};
