#pragma once
// The parsers of the reference files. They read an already open file, so the view's loaders
// (which open the files by path) and the tests and fuzz targets (which feed bytes from memory)
// share one reading of every byte.

#include <string>

#include "core/base/File.h"
#include "core/refdata/ReferenceTables.h"

// Reads airports.txt line by line up to the end of the file and inserts each line's code with
// NO_TIME_ZONE (a code already there keeps its entry).
void ReadAirportRecords(CFile& file, AirportTable& table);

// Reads gmttime.dat line by line up to the end of the file and sets the offset of every code found in
// the table; later records overwrite earlier ones, codes not in the table are ignored.
void ReadTimeZoneRecords(CFile& file, AirportTable& table);

// Reads aircraft.txt line by line up to the end of the file into the list (the first line of a
// title wins; empty lines are skipped).
void ReadAircraftRecords(CFile& file, AircraftList& list);

// Reads one aircraft.cfg: the variants before [General] (numbered from the list, 0 when the
// title is not in it), then the cruise_speed after it, and inserts the type into the catalogue.
// True when the type was inserted (or was already there); false when the file ends first.
bool ParseAircraftConfig(CFile& file, const AircraftList& list, AircraftCatalogue& catalogue);

// The line that announces a new aircraft in aircraft.txt: AC#number,speed,"title" CR LF.
std::string FormatAircraftLine(int number, int cruiseSpeed, const std::string& title);

// The record the zone prompt appends to gmttime.dat: CODE,offset CR LF.
std::string FormatTimeZoneRecord(const std::string& code, int offset);
