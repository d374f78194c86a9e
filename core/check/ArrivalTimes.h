#pragma once
// Arrival times from distance and speed: both arrival cells of a row worked out from the departure
// times, the great-circle distance, the type's cruise speed and the allowance.

#include <string>

#include "core/check/TimetableFacts.h"

// Arrival times are given in steps of this many minutes.
inline constexpr int ARRIVAL_ROUNDING_MINUTES = 5;

// What working out the arrivals of a row gave.
struct ArrivalTimes {
  enum Status {
    OK,           // both arrivals are set
    NO_POSITION,  // an airport has no position (m_strMissing is its code)
    NO_SPEED,     // the aircraft type has no cruise speed (m_strMissing is the type)
    NO_TIME,      // a departure cell does not hold a time
  };
  Status m_status = OK;
  std::string m_strArrOut;   // column 3 (destination's time), HH:MM
  std::string m_strArrRet;   // column 11 (home airport's time), HH:MM
  std::string m_strMissing;  // the airport code or type name that is missing, as the cell holds it
};

// Works out both arrival times of the row; each is the departure plus the expected flight time,
// carried into the arrival airport's time and rounded to ARRIVAL_ROUNDING_MINUTES.
ArrivalTimes ComputeArrivalTimes(const TimetableRow& row, const TimetableFacts& facts,
                                 int allowanceMinutes = FLIGHT_ALLOWANCE_MINUTES);

// Why the arrivals of the row (its column-0 number) could not be worked out, as a sentence (UTF-8).
std::string ArrivalRefusal(const ArrivalTimes& result, const std::string& rowNumber);
