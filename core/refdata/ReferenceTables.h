#pragma once
// The process-wide reference tables: airports with their GMT offsets, the titles of aircraft.txt,
// and the catalogue of the aircraft installed in the simulator.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/rows/TimetableRow.h"
#include "core/time/WeekTime.h"

// The offset of an airport whose time zone is not set.
constexpr int NO_TIME_ZONE = -25;

// Where an airport lies, as airports.txt gives it after the code.
struct AirportPosition {
  double m_dLatitude = 0;   // degrees, north positive
  double m_dLongitude = 0;  // degrees, east positive
  int m_nElevation = 0;     // feet above sea level
};

// Airport code (exact bytes) to GMT offset in whole hours (local = GMT + offset), and the position
// of the airports whose record gave one.
class AirportTable {
 public:
  // Inserts the code with NO_TIME_ZONE unless it is already there; true when it was new.
  bool Insert(const std::string& code) { return m_entries.emplace(code, NO_TIME_ZONE).second; }
  // The offset entry of the code (exact, case-sensitive), or null.
  int* Find(const std::string& code);
  // The offset every time conversion uses for the code (exact, case-sensitive): the entry's offset,
  // none for NO_TIME_ZONE or an unknown code. Asks nobody: a caller that wants a missing zone
  // asked for does so before it converts.
  ZoneOffset ZoneOffsetOf(const std::string& code) const;
  // Number of airports.
  size_t Size() const { return m_entries.size(); }
  // Number of airports whose offset is set.
  size_t CountWithTimeZone() const;
  // Empties the table, positions included.
  void Clear() {
    m_entries.clear();
    m_positions.clear();
  }
  // The entries in byte order of their codes.
  const std::map<std::string, int>& Entries() const { return m_entries; }
  // Gives the code its position (the first one given stays).
  void SetPosition(const std::string& code, const AirportPosition& position) {
    m_positions.emplace(code, position);
  }
  // The position of the code (exact, case-sensitive), or null when its record gave none.
  const AirportPosition* FindPosition(const std::string& code) const;

 private:
  std::map<std::string, int> m_entries;
  std::map<std::string, AirportPosition> m_positions;  // only codes whose position was read
};

// Aircraft title (exact bytes) to its number in aircraft.txt.
class AircraftList {
 public:
  // Inserts the title unless it is already there (the first line wins).
  void Insert(const std::string& title, int number) { m_entries.emplace(title, number); }
  // The number of the title, or 0 when it is absent.
  int Lookup(const std::string& title) const;
  // Number of titles.
  size_t Size() const { return m_entries.size(); }
  // The highest number of any entry (0 for an empty list).
  int HighestNumber() const;
  // Empties the list.
  void Clear() { m_entries.clear(); }
  // The entries in byte order of their titles.
  const std::map<std::string, int>& Entries() const { return m_entries; }

 private:
  std::map<std::string, int> m_entries;
};

// One installed aircraft of a type: shown in the grid as the airline.
struct AircraftVariant {
  std::string m_strTitle;      // the title value of aircraft.cfg
  std::string m_strVariation;  // the ui_variation value, shown as the airline
  int m_nNumber = 0;           // number in aircraft.txt; 0 while it has none
};

// An installed aircraft type: its variants in the order found, and its cruise speed.
struct AircraftType {
  std::vector<AircraftVariant> m_variants;  // in the order the scan found them
  int m_nCruiseSpeed = 0;                   // cruise_speed of aircraft.cfg
};

// Type name (ui_type, exact bytes) to its type, ascending by bytes. Rows name their aircraft by
// the type's position in this order and the variant's position in its type.
class AircraftCatalogue {
 public:
  // Inserts the type; when the name is already there (another package of the same type), its
  // variants join those there, a title already there is not taken twice and the first cruise
  // speed stays.
  void Insert(const std::string& name, AircraftType type);
  // Empties the catalogue.
  void Clear() {
    m_types.clear();
    m_pChoices.reset();
  }
  // Number of types.
  int TypeCount() const { return static_cast<int>(m_types.size()); }
  // The type at a position in ascending order (name and type), or null when outside.
  const std::pair<const std::string, AircraftType>* TypeAt(int index) const;
  // The variant at the positions, or null when either is outside.
  const AircraftVariant* VariantAt(int typeIndex, int variantIndex) const;
  // The types in ascending order.
  const std::map<std::string, AircraftType>& Types() const { return m_types; }
  // Mutable access for the numbering of new aircraft.
  std::map<std::string, AircraftType>& Types() {
    m_pChoices.reset();
    return m_types;
  }

  // The type names as a drop-down's choices, and the airlines (variations) of the type at a
  // position (none outside): held once and shared by every row that shows them.
  const CellItems& TypeChoices() const;
  const CellItems& AirlineChoices(int typeIndex) const;
  // The positions (type, variant) of the installed aircraft with the number, in catalogue order.
  const std::vector<std::pair<int, int>>& VariantsOfNumber(int number) const;

 private:
  // What the choices are built from the types, until the types change.
  struct Choices {
    CellItems m_types;
    std::vector<CellItems> m_airlines;
    std::vector<const std::pair<const std::string, AircraftType>*> m_byIndex;
    std::unordered_map<int, std::vector<std::pair<int, int>>> m_numbers;
  };
  const Choices& BuiltChoices() const;

  std::map<std::string, AircraftType> m_types;
  mutable std::shared_ptr<const Choices> m_pChoices;  // null until asked for after a change
};

// The process-wide tables, created empty at program start and alive until it ends.
extern AirportTable g_AirportTable;
// Titles of aircraft.txt with their numbers.
extern AircraftList g_AircraftList;
// Aircraft installed in the simulator.
extern AircraftCatalogue g_AircraftCatalogue;

// Empties the three process-wide tables (airports with their zones and positions, the aircraft
// list, the catalogue), as they are before start-up reads them.
void ResetReferenceTables();
