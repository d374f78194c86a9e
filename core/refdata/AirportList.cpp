// The airport list airports.txt and the start-up's loading of all reference data.

#include "core/base/FileAccess.h"
#include "core/base/LineReader.h"
#include "core/refdata/AirportPosition.h"
#include "core/refdata/Loaders.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

void ReadAirportRecords(CFile& file, AirportTable& table) {
  const SeparatorSet comma{','};
  CLineReader lines(file);
  std::string line;
  while (lines.ReadLine(line)) {
    // The code runs up to the first comma of its line; the rest of the line holds the position.
    std::string_view rest = line;
    const std::string code(TakeLineField(rest, comma));
    AirportPosition position;
    if (table.Insert(code) && ReadAirportPosition(rest, position)) table.SetPosition(code, position);
  }
}

bool COrlentaView::LoadReferenceData() {
  CFile file;
  std::string failure;
  bool opened = false;
  if (!OpenForReading(file, m_paths.airports, failure, &opened)) {
    // The decompiler writes the traffic text files, the airport list among them; a list that
    // opens but cannot be read (a wide encoding) is the user's to mend, not the decompiler's.
    if (opened || (RunDecompiler(), !OpenForReading(file, m_paths.airports, failure))) {
      m_strStartupError = failure;
      return false;
    }
  }
  ReadAirportRecords(file, g_AirportTable);
  file.Close();
  if (!LoadTimeZones()) return false;
  return LoadAircraftList();
}
