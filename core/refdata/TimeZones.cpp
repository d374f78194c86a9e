// The time-zone table gmttime.dat: loading the offsets and asking for a missing one.

#include "core/base/FileAccess.h"
#include "core/base/FileReplace.h"
#include "core/base/LineReader.h"
#include "core/base/TextUtil.h"
#include "core/refdata/Loaders.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

void ReadTimeZoneRecords(CFile& file, AirportTable& table) {
  const SeparatorSet comma{','};
  const SeparatorSet none;
  CLineReader lines(file);
  std::string line;
  while (lines.ReadLine(line)) {
    std::string_view rest = line;
    const std::string code(TakeLineField(rest, comma));
    const std::string_view offset = TakeLineField(rest, none);
    if (int* entry = table.Find(code)) *entry = AtoI(offset);
  }
}

bool COrlentaView::LoadTimeZones() {
  CFile file;
  std::string failure;
  if (!OpenForReading(file, m_paths.gmttime, failure)) {
    m_strStartupError = failure;
    return false;
  }
  ReadTimeZoneRecords(file, g_AirportTable);
  file.Close();
  return true;
}

void COrlentaView::EnsureTimeZone(const std::string& code) {
  const std::string upper = ToUpperAscii(code);
  if (m_bGmtTime) return;
  int* entry = g_AirportTable.Find(upper);
  if (!entry || *entry != NO_TIME_ZONE) return;
  // Cancelled once for this timetable: the airport is not asked for again until the next one.
  if (m_zonePromptsCancelled.count(upper) != 0) return;
  // The prompt is only worth showing when its answer can be kept.
  if (!CanReplaceFile(m_paths.gmttime)) return;
  int offset = 0;
  if (Platform().RunGmtTimeDialog(upper, offset)) {
    *entry = offset;
    // The table is rewritten whole with the record at its end, never joined to an unended last line.
    AppendLinesToFile(m_paths.gmttime, FormatTimeZoneRecord(upper, offset));
  } else {
    m_zonePromptsCancelled.insert(upper);
  }
}
