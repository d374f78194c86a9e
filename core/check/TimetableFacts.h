#pragma once
// What the timetable tools read besides the rows: the home airport, the time mode, the airports'
// zones and positions and the types' cruise speeds; with the time and distance arithmetic they
// share.

#include <string>
#include <vector>

#include "core/refdata/ReferenceTables.h"
#include "core/rows/TimetableRow.h"
#include "core/time/WeekTime.h"

class COrlentaView;

// Minutes added to the time at cruise speed for taxiing, climb and descent.
inline constexpr int FLIGHT_ALLOWANCE_MINUTES = 20;

// The timetable's setting around its rows.
struct TimetableFacts {
  std::string m_strHome;                            // the home airport, upper case
  bool m_bGmtTime = false;                          // true: the grid's times are GMT
  const AirportTable* m_pAirports = nullptr;        // zones and positions
  const AircraftCatalogue* m_pCatalogue = nullptr;  // cruise speeds by type

  // The zone the grid's times of the airport carry, as the writer converts them (the code in upper
  // case): none in GMT mode, for an airport without zone and for an unknown code.
  ZoneOffset ZoneOf(const std::string& code) const;
  // ZoneOf in minutes.
  int OffsetMinutes(const std::string& code) const { return ZoneOf(code).Minutes(); }
  // The airport's position (the code as the cell holds it, or in upper case), or null.
  const AirportPosition* Position(const std::string& code) const;
  // The cruise speed in knots of the row's aircraft type, 0 when it is not known.
  int CruiseSpeed(const TimetableRow& row) const;
  // The name and type of the installed aircraft with the number (from aircraft.txt), or null.
  const std::pair<const std::string, AircraftType>* TypeOfNumber(int number) const;
  // True when the airport is the home airport (letter case ignored).
  bool IsHome(const std::string& code) const;
};

// The facts of the view's timetable over the process-wide tables.
TimetableFacts FactsOfView(const COrlentaView& view);

// A duration as the messages write it: "1 ч 05 мин", "45 мин".
std::string FormatDuration(int minutes);

// The great-circle distance in kilometres between two positions (mean earth radius).
double GreatCircleKm(const AirportPosition& from, const AirportPosition& to);
// The minutes a flight of the distance takes at the cruise speed (knots), allowance included.
double ExpectedFlightMinutes(double km, int knots, int allowanceMinutes);

// The block times (gate to gate, in minutes) a leg of a distance flown by a type of a cruise speed
// may have. Real timetables give a short sector far more than distance over cruise speed (taxiing,
// climb, descent, the approach and the airline's padding), a long one a few per cent more (routing
// and winds): expected = cruise time + 30 min + 6 % of the cruise time. A leg is too long beyond
// one and a half times that plus 30 minutes, too short below what the aircraft needs at cruise
// speed with a tail wind of 15 % of it and 10 minutes for take-off and landing.
struct BlockTimes {
  double m_dCruise = 0;    // the distance at cruise speed
  double m_dExpected = 0;  // what timetables usually give
  double m_dShortest = 0;  // the least a leg may take
  double m_dLongest = 0;   // the most a leg may take
};
BlockTimes BlockTimesOf(double km, int knots);

// A row's two legs as the traffic file gets them: plan kind, GMT times and flight times.
struct RowLegs {
  bool m_bPeriod = false;            // a plan with a period (24Hr, 12Hr ...) rather than a week
  int m_nPeriod = MINUTES_PER_DAY;   // its period in minutes
  bool m_bTimesRead = false;         // all four times are grid times
  int m_nDepOut = 0, m_nArrOut = 0;  // outbound departure and arrival, GMT minutes of the day
  int m_nDepRet = 0, m_nArrRet = 0;  // return departure and arrival, GMT minutes of the day
  int m_nFlightOut = 0;              // outbound arrival after departure, 0..1439 minutes
  int m_nFlightRet = 0;              // return arrival after departure, 0..1439 minutes
  std::vector<int> m_outDepartures;  // weekly: outbound departures, GMT minutes of the week from
                                     // Sunday 00:00, ascending (the order the file pairs them in)
  std::vector<int> m_retDepartures;  // weekly: return departures, the same way
  size_t m_nPairs = 0;               // weekly: the leg pairs written (the shorter day list)
};

// Works out the row's legs; m_bTimesRead false when a time cell does not hold a grid time.
RowLegs ReadRowLegs(const TimetableRow& row, const TimetableFacts& facts);
