// Feeds arbitrary bytes to the traffic plan reader as a whole file, in the time mode the first byte
// chooses, and writes every row it gave back as a plan line. Whatever the bytes, every row must
// have the shape of a timetable row and a time text the writer can use, and a Save without edits
// must give back every line of the file with its bytes: the other lines in their order, then the
// rows' lines.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "core/base/File.h"
#include "core/base/FileAccess.h"
#include "core/base/FileError.h"
#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/rows/GridRegistry.h"
#include "core/timetable/HomePlans.h"
#include "core/timetable/RowEditing.h"
#include "core/timetable/TimeCodes.h"
#include "core/timetable/TrafficReader.h"
#include "core/timetable/TrafficWriter.h"
#include "core/view/OrlentaView.h"
#include "fuzz/FuzzPlatform.h"
#include "tests/support/TrafficRoundTrip.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// A converted time starts with a two-digit hour 00..23 and a colon.
void CheckTime(const std::string& time) {
  Check(time.size() == 5 && time[2] == ':');
  Check(time[0] >= '0' && time[0] <= '2' && time[1] >= '0' && time[1] <= (time[0] == '2' ? '3' : '9'));
}

struct Fixture {
  CCancellingPlatform platform;
  COrlentaView view{platform};
  CGridRowList grid;
  GridRegistry registry;

  Fixture() {
    // The zone prompt is shown only when its answer could be kept; Cancel leaves the file alone.
    const auto zones = FuzzScratchFolder() / "gmttime.dat";
    std::ofstream(zones, std::ios::binary | std::ios::app).flush();
    view.m_paths.gmttime = zones.string();
    const std::pair<const char*, int> airports[] = {
        {"UUEE", 3}, {"UUDD", NO_TIME_ZONE}, {"KJFK", -5}, {"ZZ30", 30}};
    for (const auto& [code, offset] : airports) {
      g_AirportTable.Insert(code);
      *g_AirportTable.Find(code) = offset;
    }
    AircraftType a320;
    a320.m_variants = {{"A320 Aeroflot", "Aeroflot", 1}, {"A320 S7", "S7", 2}};
    AircraftType b737;
    b737.m_variants = {{"B737 UTair", "UTair", 2}};
    g_AircraftCatalogue.Insert("A320", a320);
    g_AircraftCatalogue.Insert("B737", b737);
    registry.Register(TIMETABLE_GRID_KEY, &grid);
    view.SetFrameRegistry(&registry);
    view.m_strAirport = "UUEE";
    view.AttachGridRegistry();
  }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  // A file of this process alone, in its scratch folder.
  const std::filesystem::path plans = FuzzScratchFolder() / "plans.txt";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  if (size < 1) return 0;
  fixture.view.m_bGmtTime = (data[0] & 1) != 0;
  // Now and then a home code that the inputs can hit more easily.
  fixture.view.m_strAirport = (data[0] & 2) ? "UUEE" : "U";
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  CFile file = CFile::FromMemory(bytes);
  ReadTrafficPlan(fixture.view, file);
  Check(file.GetPosition() == file.GetLength());
  Check(static_cast<size_t>(fixture.grid.GetItemCount()) <= bytes.size() + 1);

  for (int i = 0; i < fixture.grid.GetItemCount(); ++i) {
    const TimetableRow& row = *fixture.grid.GetRowAt(i);
    Check(row.m_pfnValidate == &ValidateCell);
    Check(row.m_cells[COL_TYPE].m_items.size() == 2);
    for (const int col : {COL_DEP_OUT, COL_ARR_OUT, COL_DEP_RET, COL_ARR_RET})
      CheckTime(row.GetCellText(col));
    const AircraftVariant* variant =
        g_AircraftCatalogue.VariantAt(row.m_cells[COL_TYPE].m_nIndex, row.m_cells[COL_AIRLINE].m_nIndex);
    const std::string line = FormatPlanLine(row, variant ? variant->m_nNumber : 0, fixture.view.m_strAirport);
    Check(line.rfind("AC#", 0) == 0 && line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0);
  }

  // Save without edits over a file holding the bytes.
  std::vector<std::string> rowLines;
  for (int i = 0; i < fixture.grid.GetItemCount(); ++i)
    rowLines.push_back(fixture.grid.GetRowAt(i)->m_strSourceLine);
  { std::ofstream(fixture.plans, std::ios::binary | std::ios::trunc) << bytes; }
  // The file is new to the view (not the one it wrote for the input before).
  fixture.view.ForgetLoadedFile();
  if (WideTextEncoding(bytes)) {
    // A file in a wide encoding is refused before anything is written.
    bool refused = false;
    try {
      fixture.view.WriteTrafficPlan(fixture.plans.string(), false);
    } catch (const CFileError& error) {
      refused = error.Reason().rfind(REASON_WIDE_TEXT, 0) == 0;
    }
    Check(refused);
    fixture.grid.FreeAllRows();
    fixture.grid.DeleteAllItems();
    return 0;
  }
  Check(fixture.view.WriteTrafficPlan(fixture.plans.string(), false));
  std::ifstream in(fixture.plans, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Check(traffic_round_trip::RoundTripProblem(bytes, saved, rowLines).empty());

  // Every plan of the home airport: the rows among them, every span inside its line, every time
  // a time of the day and every day a day of the week.
  CFile again = CFile::FromMemory(bytes);
  const CTrafficLineRules rules(fixture.view.m_strAirport, g_AircraftCatalogue);
  int unreadable = 0;
  std::vector<int64_t> unreadableLines;
  const std::vector<HomePlan> plans = ReadHomePlans(again, rules, unreadable, unreadableLines);
  size_t rowPlans = 0;
  for (const HomePlan& plan : plans) {
    rowPlans += plan.m_bRow ? 1 : 0;
    Check(plan.m_head.size() == 5 && !plan.m_legs.empty() && plan.m_bRow != plan.m_hidden.has_value());
    for (const FieldSpan& span : plan.m_head) Check(span.m_nBegin + span.m_nLength <= plan.m_nPlanEnd);
    for (const HomePlanLeg& leg : plan.m_legs) {
      Check(leg.m_dest.m_nBegin + leg.m_dest.m_nLength <= plan.m_nPlanEnd);
      Check(plan.m_nPlanEnd <= plan.m_strSource.size());
      Check(leg.m_depTime.m_nValue < MINUTES_PER_DAY && leg.m_arrTime.m_nValue < MINUTES_PER_DAY);
      Check(plan.m_bWeekly ? leg.m_nDepDay >= 0 && leg.m_nDepDay < DAYS_PER_WEEK : leg.m_nDepDay == -1);
    }
  }
  Check(rowPlans == static_cast<size_t>(fixture.grid.GetItemCount()));

  fixture.grid.FreeAllRows();
  fixture.grid.DeleteAllItems();
  return 0;
}
