#pragma once
// Reading a traffic flight-plan file into timetable rows: the fields of one plan line, the grid's
// day codes from the file's day numbers, and the load of a whole file, streamed line by line.

#include <string>
#include <string_view>

class CFile;
class COrlentaView;

// The fields the reader keeps from one plan line; every other field is read and dropped.
struct TrafficPlanFields {
  std::string m_strNumber;   // aircraft number (the text after "#")
  std::string m_strPercent;  // traffic percentage as written, such as "50%"
  std::string m_strPeriod;   // "WEEK", "24Hr" or another period such as "12Hr"
  std::string m_strDays1;    // weekly plans: one departure day digit of leg 1 per repetition
  std::string m_strDays2;    // weekly plans: one departure day digit of leg 2 per repetition
  std::string m_strDep1;     // leg 1 departure time
  std::string m_strArr1;     // leg 1 arrival time
  std::string m_strAlt1;     // leg 1 altitude
  std::string m_strFlight1;  // leg 1 flight number
  std::string m_strDest1;    // leg 1 arrival airport
  std::string m_strDep2;     // leg 2 departure time
  std::string m_strArr2;     // leg 2 arrival time
  std::string m_strAlt2;     // leg 2 altitude
  std::string m_strFlight2;  // leg 2 flight number
  std::string m_strDest2;    // leg 2 arrival airport (the rest of the line for other periods)
  std::string m_strDay;      // the reader's working text (weekly day fields)
};

// Reads the next plan line from the file's position into the fields (weekly or other-period
// layout by the period); the file is left just behind the last field the reader takes.
void ReadTrafficPlanFields(CFile& file, TrafficPlanFields& fields);

// True when the period selects the weekly layout: exactly "WEEK", letter case counts.
bool IsWeeklyPeriod(std::string_view period);

// Rewrites file day numbers as grid day codes shifted by whole days (values wrap 1..7), sorted if
// asked: file day 0 becomes 7.
void ShiftDayCodes(std::string& days, int shift, bool sort);

// Reads every plan line of the open file and appends one row per line that touches the view's home
// airport; drives the view's progress indicator. The file is read from its current position.
void ReadTrafficPlan(COrlentaView& view, CFile& file);
