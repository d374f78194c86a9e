// Feeds arbitrary bytes, as an old traffic file, to the copy of the other airports' lines that a
// Save writes before the timetable. Whatever the bytes, the copy ends and writes exactly the old
// file's lines that a Load does not make rows of, each with its bytes and ended by CR LF, in their
// order.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/FileError.h"
#include "core/refdata/ReferenceTables.h"
#include "core/timetable/TrafficLines.h"
#include "core/timetable/TrafficWriter.h"
#include "core/view/OrlentaView.h"
#include "fuzz/FuzzPlatform.h"
#include "tests/support/TrafficRoundTrip.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The two files of one run, in its scratch folder.
std::string TempPath(const char* what) {
  return (FuzzScratchFolder() / what).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CCancellingPlatform platform;
  static COrlentaView view(platform);
  static const std::string source = TempPath("old.txt");
  static const std::string copy = TempPath("new.txt");
  static const bool catalogue = [] {
    // Installed aircraft, so that some lines are rows and are left out of the copy.
    AircraftType a320;
    a320.m_variants = {{"A320 Aeroflot", "Aeroflot", 1}, {"A320 S7", "S7", 2}};
    g_AircraftCatalogue.Insert("A320", a320);
    return true;
  }();
  (void)catalogue;
  if (size < 1) return 0;
  // Now and then a home code that the inputs can hit more easily.
  view.m_strAirport = (data[0] & 1) ? "UUEE" : "U";
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::ofstream(source, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::remove(copy);

  CFile out;
  out.CreateNew(copy, copy);
  if (WideTextEncoding(bytes)) {
    // Text in a wide encoding is refused before a line is copied.
    bool refused = false;
    try {
      CopyOtherAirportPlans(view, source, out);
    } catch (const CFileError& error) {
      refused = error.Reason().rfind(REASON_WIDE_TEXT, 0) == 0;
    }
    Check(refused);
    out.Close();
    return 0;
  }
  Check(CopyOtherAirportPlans(view, source, out));
  out.Close();

  CFile in;
  Check(in.OpenRead(copy));
  std::string written(static_cast<size_t>(in.GetLength()), '\0');
  Check(in.Read(written.data(), written.size()) == written.size());
  in.Close();

  const CTrafficLineRules rules(view.m_strAirport, g_AircraftCatalogue);
  TrafficPlan plan;
  HiddenReason reason = HiddenReason::Unreadable;
  std::string expected;
  for (const std::string& line : traffic_round_trip::SplitLines(bytes)) {
    if (rules.Classify(line, plan, reason) != TrafficLineKind::Row) expected += line + "\r\n";
  }
  Check(written == expected);
  return 0;
}
