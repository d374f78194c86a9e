#include "core/timetable/TimeCodes.h"

#include "core/base/TextUtil.h"
#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"

namespace {
// Without a view there is no time mode to honour; times then pass through unchanged.
bool InGmtMode() {
  return g_pTimetableView == nullptr || g_pTimetableView->m_bGmtTime;
}

// The zone of the airport in local-time mode, the code upper-cased in place first.
ZoneOffset ZoneOfAirport(std::string& airport) {
  if (InGmtMode()) return {};
  MakeUpperAscii(airport);
  return {ZoneOffsetOf(airport)};
}
}  // namespace

int ZoneOffsetOf(const std::string& code) {
  if (InGmtMode()) return 0;
  return g_AirportTable.ZoneOffsetOf(code).m_nHours;
}

DayChange LocalToGmt(std::string& time, std::string& airport) {
  return TimeTextToGmt(time, ZoneOfAirport(airport));
}

DayChange GmtToLocal(std::string& time, std::string& airport) {
  return TimeTextToLocal(time, ZoneOfAirport(airport));
}

void PrepareZone(std::string& airport) {
  if (InGmtMode()) return;
  MakeUpperAscii(airport);
  g_pTimetableView->EnsureTimeZone(airport);
}
