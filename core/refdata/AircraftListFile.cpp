// The aircraft list aircraft.txt: loading the titles and numbers, and appending new aircraft.

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/base/FileAccess.h"
#include "core/base/FileReplace.h"
#include "core/base/LineReader.h"
#include "core/base/TextUtil.h"
#include "core/refdata/Loaders.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

void ReadAircraftRecords(CFile& file, AircraftList& list) {
  const SeparatorSet hash{'#'};
  const SeparatorSet comma{','};
  const SeparatorSet none;
  const SeparatorSet quote{'"'};
  CLineReader lines(file);
  std::string line;
  while (lines.ReadLine(line)) {
    // Empty lines are skipped, as they are before the prefix of a record.
    if (line.empty()) continue;
    std::string_view rest = line;
    TakeLineField(rest, hash);  // the "AC" prefix, whatever it holds
    const int number = AtoI(TakeLineField(rest, comma));
    TakeLineField(rest, comma);  // the cruise speed belongs to the catalogue, not to the list
    // The title runs to the end of its line, commas included.
    std::string title(TakeLineField(rest, none));
    StripCharacters(title, quote);
    list.Insert(title, number);
  }
}

bool COrlentaView::LoadAircraftList() {
  CFile file;
  std::string failure;
  if (!OpenForReading(file, m_paths.aircraft, failure)) {
    m_strStartupError = failure;
    return false;
  }
  ReadAircraftRecords(file, g_AircraftList);
  file.Close();
  return true;
}

bool COrlentaView::AppendNewAircraft() {
  // aircraft.txt is never created: without a readable one nothing is numbered.
  {
    CFile probe;
    if (!probe.OpenRead(m_paths.aircraft)) return false;
    probe.Close();
  }

  // New numbers go after every number aircraft.txt already holds and after those handed out
  // earlier in this run, so that no two titles ever share a number.
  const int listed = static_cast<int>(std::min<size_t>(g_AircraftList.Size(), INT_MAX));
  int counter = std::max({listed, g_AircraftList.HighestNumber(), m_nNextAircraftNumber});

  std::string lines;
  std::map<std::string, int> appended;
  std::vector<std::pair<AircraftVariant*, int>> numbered;
  const SeparatorSet quote{'"'};
  for (auto& [name, type] : g_AircraftCatalogue.Types()) {
    for (AircraftVariant& variant : type.m_variants) {
      if (variant.m_nNumber != 0) continue;
      // Titles are remembered as aircraft.txt reads them back, without quote characters, so that
      // two spellings of one title never get two numbers.
      std::string listed = variant.m_strTitle;
      StripCharacters(listed, quote);
      int number = 0;
      if (const auto earlier = m_appendedAircraft.find(listed); earlier != m_appendedAircraft.end()) {
        number = earlier->second;
      } else if (const auto now = appended.find(listed); now != appended.end()) {
        number = now->second;
      } else {
        if (counter == INT_MAX) continue;  // no number left; the variant stays unnumbered
        number = ++counter;
        appended.emplace(listed, number);
        lines += FormatAircraftLine(number, type.m_nCruiseSpeed, variant.m_strTitle);
      }
      numbered.emplace_back(&variant, number);
    }
  }
  // Taken before writing: numbers of lines that reached the file are never handed out again,
  // even when the write fails part way.
  m_nNextAircraftNumber = counter;
  // The list is rewritten whole (its old bytes, then the new lines), so that a full disk or a
  // killed program can never leave a torn line at its end.
  if (!lines.empty() && !AppendLinesToFile(m_paths.aircraft, lines)) return false;

  // Only a complete append gives the variants their numbers.
  for (auto& [variant, number] : numbered) variant->m_nNumber = number;
  m_appendedAircraft.merge(appended);
  return true;
}
