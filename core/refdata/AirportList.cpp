// The airport list airports.txt and the start-up's loading of all reference data.

#include "core/base/FileAccess.h"
#include "core/refdata/AirportPosition.h"
#include "core/refdata/Loaders.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"
#include "core/base/TokenReader.h"

void ReadAirportRecords(CFile& file, AirportTable& table) {
  const SeparatorSet comma{','};
  const SeparatorSet lineFeed{'\n'};
  const uint64_t length = file.GetLength();
  for (;;) {
    const uint64_t start = file.GetPosition();
    std::string code = ReadToken(file, comma);
    const std::string rest = ReadToken(file, lineFeed);
    AirportPosition position;
    if (table.Insert(code) && ReadAirportPosition(rest, position)) table.SetPosition(code, position);
    // A record that consumed nothing means the file ended early (it shrank while being read).
    if (file.GetPosition() >= length || file.GetPosition() == start) break;
  }
}

bool COrlentaView::LoadReferenceData() {
  CFile file;
  std::string failure;
  if (!OpenForReading(file, m_paths.airports, failure)) {
    // The decompiler writes the traffic text files, the airport list among them.
    RunDecompiler();
    if (!OpenForReading(file, m_paths.airports, failure)) {
      m_strStartupError = failure;
      return false;
    }
  }
  ReadAirportRecords(file, g_AirportTable);
  file.Close();
  if (!LoadTimeZones()) return false;
  return LoadAircraftList();
}
