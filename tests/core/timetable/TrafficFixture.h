#pragma once
// The setting the traffic file tests share: a view on a scripted platform with a registered grid,
// a few airports with their zones, and a small aircraft catalogue, all inside a fresh folder.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/File.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/view/OrlentaView.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

// The texts of the text columns 1-5 and 8-14 of a row, in column order (column 6 and 7 excluded).
struct RowTexts {
  std::string days1, dep1, arr1, flight1, alt1, airport, days9, dep9, arr9, flight9, alt9, traffic;
  bool operator==(const RowTexts&) const = default;
};

// The row of the examples: UUDD, flights 3831 and 3832 at 310, traffic 50.
inline RowTexts Example(const std::string& days1, const std::string& dep1, const std::string& arr1,
                        const std::string& days9, const std::string& dep9, const std::string& arr9) {
  return {days1, dep1, arr1, "3831", "310", "UUDD", days9, dep9, arr9, "3832", "310", "50"};
}

// Test base: home airport UUEE (+3), UUDD (+3), KJFK (-5), EGLL (0), UUWW (no zone).
class TrafficTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes("gmttime.dat", "");
    for (const char* code : {"UUEE", "UUDD", "KJFK", "EGLL", "UUWW"}) g_AirportTable.Insert(code);
    *g_AirportTable.Find("UUEE") = 3;
    *g_AirportTable.Find("UUDD") = 3;
    *g_AirportTable.Find("KJFK") = -5;
    *g_AirportTable.Find("EGLL") = 0;
    // Positions in byte order: A320 0, B737 1, TU154 2. Number 30 is carried by two types.
    g_AircraftCatalogue.Insert("TU154", MakeType({{"Pulkovo", 40}}));
    g_AircraftCatalogue.Insert("A320", MakeType({{"Aeroflot", 12}, {"S7", 13}, {"Siberia", 30}}));
    g_AircraftCatalogue.Insert("B737", MakeType({{"UTair", 20}, {"Transaero", 30}}));
    m_registry.Register(TIMETABLE_GRID_KEY, &m_grid);
    m_view.SetFrameRegistry(&m_registry);
    m_view.m_strAirport = "UUEE";
    m_view.m_nDefaultTraffic = 50;
  }
  static AircraftType MakeType(const std::vector<std::pair<std::string, int>>& variants) {
    AircraftType type;
    for (const auto& [variation, number] : variants)
      type.m_variants.push_back({"title " + variation, variation, number});
    return type;
  }

  // A row with the texts, the editors and the callback of every row, and the aircraft chosen by
  // positions.
  static std::unique_ptr<TimetableRow> MakeRow(const RowTexts& t, int typeIndex = 0, int variantIndex = 0) {
    auto row = CreateTimetableRow();
    const std::array<std::pair<int, const std::string*>, 12> cells = {{
        {COL_DAYS_OUT, &t.days1},
        {COL_DEP_OUT, &t.dep1},
        {COL_ARR_OUT, &t.arr1},
        {COL_FLIGHT_OUT, &t.flight1},
        {COL_ALT_OUT, &t.alt1},
        {COL_AIRPORT, &t.airport},
        {COL_DAYS_RET, &t.days9},
        {COL_DEP_RET, &t.dep9},
        {COL_ARR_RET, &t.arr9},
        {COL_FLIGHT_RET, &t.flight9},
        {COL_ALT_RET, &t.alt9},
        {COL_TRAFFIC, &t.traffic},
    }};
    for (const auto& [col, text] : cells) row->m_cells[col].SetText(*text);
    row->m_cells[COL_TYPE].m_nIndex = typeIndex;
    FillAircraftChoices(*row);
    row->m_cells[COL_AIRLINE].m_nIndex = variantIndex;
    return row;
  }

  void AddRow(const RowTexts& t, int typeIndex = 0, int variantIndex = 0) {
    m_grid.AppendRow(MakeRow(t, typeIndex, variantIndex));
  }

  static RowTexts TextsOf(const TimetableRow& row) {
    return {row.GetCellText(COL_DAYS_OUT),   row.GetCellText(COL_DEP_OUT), row.GetCellText(COL_ARR_OUT),
            row.GetCellText(COL_FLIGHT_OUT), row.GetCellText(COL_ALT_OUT), row.GetCellText(COL_AIRPORT),
            row.GetCellText(COL_DAYS_RET),   row.GetCellText(COL_DEP_RET), row.GetCellText(COL_ARR_RET),
            row.GetCellText(COL_FLIGHT_RET), row.GetCellText(COL_ALT_RET), row.GetCellText(COL_TRAFFIC)};
  }

  // Every regular file of the current folder with its bytes.
  std::map<std::string, std::string> FolderContents() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
      files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    }
    return files;
  }

  CTempDir m_dir;
  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
  CGridRowList m_grid;
  GridRegistry m_registry;
};

inline std::ostream& operator<<(std::ostream& os, const RowTexts& t) {
  return os << "[" << t.days1 << "|" << t.dep1 << "|" << t.arr1 << "|" << t.flight1 << "|" << t.alt1 << "|"
            << t.airport << "|" << t.days9 << "|" << t.dep9 << "|" << t.arr9 << "|" << t.flight9 << "|"
            << t.alt9 << "|" << t.traffic << "]";
}
