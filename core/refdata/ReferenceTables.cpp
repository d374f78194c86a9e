/*
 * Keeps the airport, aircraft and catalogue tables that the loaders fill and the view reads. The
 * catalogue answers its look-ups by position and by number from an index built on first demand,
 * which a change to the types discards. Positions are therefore only meaningful until the next
 * type is inserted.
 */
#include "core/refdata/ReferenceTables.h"

#include <algorithm>
#include <iterator>

AirportTable g_AirportTable;
AircraftList g_AircraftList;
AircraftCatalogue g_AircraftCatalogue;

// The pointer leads into the table itself, so callers set an offset by writing through it. A known
// airport without a zone gives a pointer to NO_TIME_ZONE, not null.
int* AirportTable::Find(const std::string& code) {
  const auto it = m_entries.find(code);
  return it == m_entries.end() ? nullptr : &it->second;
}

ZoneOffset AirportTable::ZoneOffsetOf(const std::string& code) const {
  const auto it = m_entries.find(code);
  if (it == m_entries.end() || it->second == NO_TIME_ZONE) return {};
  return {it->second};
}

const AirportPosition* AirportTable::FindPosition(const std::string& code) const {
  const auto it = m_positions.find(code);
  return it == m_positions.end() ? nullptr : &it->second;
}

size_t AirportTable::CountWithTimeZone() const {
  size_t n = 0;
  for (const auto& [code, offset] : m_entries) {
    if (offset != NO_TIME_ZONE) ++n;
  }
  return n;
}

int AircraftList::Lookup(const std::string& title) const {
  const auto it = m_entries.find(title);
  return it == m_entries.end() ? 0 : it->second;
}

int AircraftList::HighestNumber() const {
  // Starting at 0 means negative numbers never show in the result.
  int highest = 0;
  for (const auto& [title, number] : m_entries) {
    if (number > highest) highest = number;
  }
  return highest;
}

void AircraftCatalogue::Insert(const std::string& name, AircraftType type) {
  m_pChoices.reset();
  // An empty type is emplaced first so that the argument is still whole for the merge below when
  // the name is already taken.
  const auto [it, inserted] = m_types.emplace(name, AircraftType{});
  if (inserted) {
    it->second = std::move(type);
    return;
  }
  std::vector<AircraftVariant>& variants = it->second.m_variants;
  for (AircraftVariant& variant : type.m_variants) {
    // Titles appended earlier in this loop count as known too, so a repeat within the incoming
    // type is dropped here; a type inserted under a new name keeps its repeats.
    const bool known = std::any_of(variants.begin(), variants.end(), [&](const AircraftVariant& v) {
      return v.m_strTitle == variant.m_strTitle;
    });
    if (!known) variants.push_back(std::move(variant));
  }
}

const std::pair<const std::string, AircraftType>* AircraftCatalogue::TypeAt(int index) const {
  if (index < 0 || index >= TypeCount()) return nullptr;
  return BuiltChoices().m_byIndex[static_cast<size_t>(index)];
}

// References handed out from the index last only until Insert, Clear or the mutable Types() resets
// it.
const AircraftCatalogue::Choices& AircraftCatalogue::BuiltChoices() const {
  if (m_pChoices) return *m_pChoices;
  auto choices = std::make_shared<Choices>();
  std::vector<std::string> names;
  names.reserve(m_types.size());
  int t = 0;
  for (const auto& entry : m_types) {
    names.push_back(entry.first);
    // Map elements stay where they are when others are added, so their addresses can be kept.
    choices->m_byIndex.push_back(&entry);
    std::vector<std::string> airlines;
    for (size_t v = 0; v < entry.second.m_variants.size(); ++v) {
      const AircraftVariant& variant = entry.second.m_variants[v];
      airlines.push_back(variant.m_strVariation);
      // Unnumbered variants are left out, so looking up 0 finds nothing. If type 2 holds variants
      // numbered 7 and 0, only 7 is entered, with the pair (2, 0).
      if (variant.m_nNumber != 0) choices->m_numbers[variant.m_nNumber].emplace_back(t, static_cast<int>(v));
    }
    choices->m_airlines.emplace_back(std::move(airlines));
    ++t;
  }
  choices->m_types = CellItems(std::move(names));
  m_pChoices = std::move(choices);
  return *m_pChoices;
}

const CellItems& AircraftCatalogue::TypeChoices() const {
  return BuiltChoices().m_types;
}

const CellItems& AircraftCatalogue::AirlineChoices(int typeIndex) const {
  // Static because the caller receives a reference that must outlive the call.
  static const CellItems none;
  const Choices& choices = BuiltChoices();
  if (typeIndex < 0 || static_cast<size_t>(typeIndex) >= choices.m_airlines.size()) return none;
  return choices.m_airlines[static_cast<size_t>(typeIndex)];
}

const std::vector<std::pair<int, int>>& AircraftCatalogue::VariantsOfNumber(int number) const {
  static const std::vector<std::pair<int, int>> none;
  const Choices& choices = BuiltChoices();
  const auto found = choices.m_numbers.find(number);
  return found == choices.m_numbers.end() ? none : found->second;
}

const AircraftVariant* AircraftCatalogue::VariantAt(int typeIndex, int variantIndex) const {
  const auto* type = TypeAt(typeIndex);
  if (!type || variantIndex < 0 || variantIndex >= static_cast<int>(type->second.m_variants.size()))
    return nullptr;
  return &type->second.m_variants[static_cast<size_t>(variantIndex)];
}

void ResetReferenceTables() {
  g_AirportTable.Clear();
  g_AircraftList.Clear();
  g_AircraftCatalogue.Clear();
}
