// The aircraft list aircraft.txt: loading the titles and numbers, and appending new aircraft.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "core/base/FileAccess.h"
#include "core/base/FileError.h"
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
  const SeparatorSet quote{'"'};
  // Titles are remembered as aircraft.txt reads them back, without quote characters, so that two
  // spellings of one title never get two numbers.
  const auto listedTitle = [&](const AircraftVariant& variant) {
    std::string listed = variant.m_strTitle;
    StripCharacters(listed, quote);
    return listed;
  };
  // The variants still without a number that this run has not numbered before.
  std::vector<std::pair<AircraftVariant*, int>> unnumbered;  // with their type's cruise speed
  for (auto& [name, type] : g_AircraftCatalogue.Types()) {
    for (AircraftVariant& variant : type.m_variants) {
      if (variant.m_nNumber != 0) continue;
      if (const auto earlier = m_appendedAircraft.find(listedTitle(variant));
          earlier != m_appendedAircraft.end()) {
        variant.m_nNumber = earlier->second;
      } else {
        unnumbered.emplace_back(&variant, type.m_nCruiseSpeed);
      }
    }
  }
  if (unnumbered.empty()) return true;

  // New numbers are handed out under the list's lock, from the list as it is then: another
  // program (a second window, a catalogue run) may have numbered titles since it was read.
  CFileReplacement file(m_paths.aircraft);
  if (!file.TargetExists()) return false;
  AircraftList current;
  {
    CFile in;
    errno = 0;
    if (!in.OpenRead(file.TargetPath()))
      throw CFileError(FileOp::Open, m_paths.aircraft, OpenFailureReason(file.TargetPath()));
    RefuseWideText(in);
    ReadAircraftRecords(in, current);
  }
  // New numbers go after every number aircraft.txt holds and after those handed out earlier in
  // this run, so that no two titles ever share a number.
  const int listed = static_cast<int>(std::min<size_t>(current.Size(), INT_MAX));
  int counter = std::max({listed, current.HighestNumber(), m_nNextAircraftNumber});
  std::string lines;
  std::map<std::string, int> appended;
  std::vector<std::pair<AircraftVariant*, int>> numbered;
  std::map<AircraftVariant*, int> meanwhile;  // titles numbered by another program since start-up
  for (const auto& [variant, speed] : unnumbered) {
    const std::string title = listedTitle(*variant);
    if (const int number = current.Lookup(title); number != 0) {
      meanwhile.emplace(variant, number);
      continue;
    }
    int number = 0;
    if (const auto now = appended.find(title); now != appended.end()) {
      number = now->second;
    } else {
      if (counter == INT_MAX) continue;  // no number left; the variant stays unnumbered
      number = ++counter;
      appended.emplace(title, number);
      lines += FormatAircraftLine(number, speed, variant->m_strTitle);
    }
    numbered.emplace_back(variant, number);
  }
  // Taken before writing: numbers of lines that reached the file are never handed out again,
  // even when the write fails part way.
  m_nNextAircraftNumber = counter;
  for (const auto& [variant, number] : meanwhile) variant->m_nNumber = number;
  if (!lines.empty()) {
    // The list is rewritten whole (its old bytes, then the new lines), so that a full disk or a
    // killed program can never leave a torn line at its end.
    bool atLineStart = true;
    if (!CopyFileBytes(file.TargetPath(), file.Output(), atLineStart))
      throw CFileError(FileOp::Open, m_paths.aircraft, OpenFailureReason(file.TargetPath()));
    if (!atLineStart) file.Output().Write("\r\n");
    file.Output().Write(lines);
    file.Commit();
  }
  // Only a complete append gives the variants their numbers (the list read at start-up stays as
  // it was read; the titles appended are remembered for this run).
  for (auto& [variant, number] : numbered) variant->m_nNumber = number;
  m_appendedAircraft.merge(appended);
  return true;
}
