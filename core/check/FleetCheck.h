#pragma once
// The check across the rows and plans of a timetable: flight numbers of one airline used twice on a
// day, and aircraft (the tail number) that leave from where they did not land or are on two legs
// at once.

#include <vector>

#include "core/check/TimetableCheck.h"

// Adds the findings across the rows and the plans that are not deleted (either may be null) to
// findings, unsorted.
void CheckAcross(const CGridRowList* rows, const CHomePlanList* plans, const TimetableFacts& facts,
                 const CheckSettings& settings, std::vector<CheckFinding>& findings);
