#pragma once
// Writing the timetable into a traffic flight-plan file: one plan line per row, the other
// airports' lines kept on Save; the file is replaced whole, so a Save or an Append never tears it.

#include <optional>
#include <string>

#include "core/timetable/PlanEdit.h"

class CFile;
class COrlentaView;
struct TimetableRow;

// The plan line of one row, CR LF included, with its times turned into GMT for the home airport
// and the row's destination. The row is not changed.
std::string FormatPlanLine(const TimetableRow& row, int aircraftNumber, const std::string& homeAirport);

// The line a Save writes for a row: a loaded row that is not edited gives its source line as it was;
// an edited one its source line with the fields the edit changed (EditRowLine); a row added in the
// grid the plan line alone. CR LF included.
std::string FormatRowForSave(const TimetableRow& row, int aircraftNumber, const std::string& homeAirport);

// The plan a Save would write for the row, as values (times in GMT, file days); none when the row
// names no installed aircraft or its line does not read as a plan.
std::optional<PlanValues> RowPlanValues(const TimetableRow& row, const std::string& homeAirport);

// Copies every line of the source that a Load would not make a row of for the view's home airport
// into the open output, each with its bytes as they were and ended by CR LF, but the plans of the
// view's plan list as they are now (a deleted one left out); false when the source cannot be opened.
// The loaded line number of a changed plan not found in the source goes to missingPlan (0: none).
bool CopyOtherAirportPlans(COrlentaView& view, const std::string& source, CFile& output,
                           int64_t* missingPlan = nullptr);
