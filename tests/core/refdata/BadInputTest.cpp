// Whatever bytes a reference file holds, every parser reads it to its end without harm.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/refdata/Loaders.h"

namespace {

// A line that spans several fills of the file object's read-ahead buffer (64 KB) and ends in
// none of them: the smallest line on which a reader that keeps its token in a fixed buffer, or
// loses the bytes between two fills, goes wrong.
constexpr size_t kLongLine = 3 * 64 * 1024 + 1;

// The airport list is the loader whose key keeps a whole line.
TEST(RefDataBadInput, LineLongerThanTheReadBuffer) {
  const size_t size = kLongLine;
  AirportTable table;
  CFile file = CFile::FromMemory(std::string(size, 'A'));
  ReadAirportRecords(file, table);
  ASSERT_EQ(table.Size(), 1u);
  EXPECT_EQ(table.Entries().begin()->first.size(), size) << "every byte of the line";
}

TEST(RefDataBadInput, LongSingleLineForTheOtherParsers) {
  const std::string line(kLongLine, 'A');
  {
    AirportTable table;
    table.Insert("AAAA");
    CFile file = CFile::FromMemory(line);
    ReadTimeZoneRecords(file, table);
    EXPECT_EQ(*table.Find("AAAA"), NO_TIME_ZONE);
  }
  {
    AircraftList list;
    CFile file = CFile::FromMemory(line);
    ReadAircraftRecords(file, list);
    EXPECT_EQ(list.Entries(), (std::map<std::string, int>{{"", 0}}));
  }
  {
    AircraftCatalogue catalogue;
    CFile file = CFile::FromMemory(line);
    EXPECT_FALSE(ParseAircraftConfig(file, AircraftList{}, catalogue));
    EXPECT_EQ(catalogue.TypeCount(), 0);
  }
}

TEST(RefDataBadInput, RandomBytesAreReadToTheEnd) {
  std::mt19937 random(20020);
  const char alphabet[] = {'\0', '\r', '\n', ',', '#', '"', '=', '/', ' ', 'A', '1', '-', '[', ']', '\xFF'};
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 2000, '\0');
    for (char& c : bytes) c = alphabet[random() % sizeof alphabet];
    AirportTable table;
    CFile airports = CFile::FromMemory(bytes);
    ReadAirportRecords(airports, table);
    EXPECT_EQ(airports.GetPosition(), airports.GetLength());
    CFile zones = CFile::FromMemory(bytes);
    ReadTimeZoneRecords(zones, table);
    EXPECT_EQ(zones.GetPosition(), zones.GetLength());
    AircraftList list;
    CFile aircraft = CFile::FromMemory(bytes);
    ReadAircraftRecords(aircraft, list);
    EXPECT_EQ(aircraft.GetPosition(), aircraft.GetLength());
    EXPECT_GE(list.Size(), 1u);
    AircraftCatalogue catalogue;
    CFile config = CFile::FromMemory(bytes);
    const bool inserted = ParseAircraftConfig(config, list, catalogue);
    EXPECT_EQ(catalogue.TypeCount(), inserted ? 1 : 0);
  }
}

}  // namespace
